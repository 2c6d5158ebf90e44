// The page heading editor offscreen: its commands on the grid, the checks of OK, import and
// export, and a picture of it for a reviewer.
#include <gtest/gtest.h>

#include <QDir>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

#include "TestEnvironment.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/print/HeadingEditDialog.h"
#include "support/PictureFolder.h"
#include "support/ScopedFileSizeLimit.h"

namespace {

THeadingEditContext Context() {
  THeadingEditContext c;
  c.fieldCaptions = {"Site address", "Job", "Client", "Job number"};
  c.fieldValues = {"12 High St", "", "Mrs Jones", "J2026/14"};
  c.fileName = "Office.txv";
  c.initials = "ABC";
  c.templateNames = {"Office", "Site"};
  return c;
}

THeadingTemplate Named(const std::string& name) {
  THeadingTemplate t;
  t.Name = name;
  return t;
}

class HeadingEditDialogTest : public ::testing::Test {
 protected:
  RecordingUserMessages messages_;
};

TEST_F(HeadingEditDialogTest, TheCommandsWorkOnTheSelectedBlock) {
  THeadingEditDlg dlg(Named("Mine"), Context());
  EXPECT_FALSE(dlg.HeadingChanged());
  // a bottom line under B5..C7 gives row 8 its top line
  dlg.SelectBlock({1, 2, 4, 6});
  dlg.SetLine(THeadingSide::Bottom, true);
  THeadingTemplate t = dlg.Template();
  EXPECT_TRUE(t.Cell(2, 6).BottomLine());
  EXPECT_TRUE(t.Cell(2, 7).TopLine());
  EXPECT_TRUE(dlg.HeadingChanged());
  // "Centre of page" needs a single cell
  dlg.CentreOfPage();
  EXPECT_TRUE(messages_.Contains("Only text in a single cell can be centered across the page"));
  dlg.SelectBlock({2, 2, 3, 3});
  dlg.CentreOfPage();
  t = dlg.Template();
  EXPECT_TRUE(t.Cell(0, 3).Extended());
  EXPECT_EQ(t.Cell(0, 3).Text, "Made by %I");
  dlg.SelectBlock({0, 3, 0, 0});
  dlg.ApplyFont(2);
  dlg.ApplyAlign(txRight);
  t = dlg.Template();
  EXPECT_EQ(t.Cell(3, 0).FontNo(), 2);
  EXPECT_EQ(t.Cell(0, 0).Align(), txRight);
  EXPECT_FALSE(t.Cell(0, 0).Extended());
  // the palette: "%N" gives "Page %N" in the current cell
  dlg.SelectBlock({3, 3, 7, 7});
  dlg.PutParam(3);
  EXPECT_EQ(dlg.Template().Cell(3, 7).Text, "Page %N");
}

TEST_F(HeadingEditDialogTest, OkRefusesNamesThatCannotBeKeptAndAsksBeforeOverwriting) {
  const struct {
    std::string name;
    int answer;    // to the overwrite question
    bool ok;
    const char* message;
  } cases[] = {
      {"", mrYes, false, "You must enter a name for"},
      {"Default", mrYes, false, "You cannot save a page heading template as"},
      {"a=b", mrYes, false, "cannot hold"},
      {"Mine ", mrYes, false, "begin or end with a blank"},
      {std::string(31, 'n'), mrYes, true, nullptr},  // the name field keeps 30 characters of it
      {"SITE", mrNo, false, "Heading SITE already exists\nOVERWRITE?"},
      {"SITE", mrYes, true, "Heading SITE already exists\nOVERWRITE?"},
      {"mine", mrNo, true, nullptr},  // its own name, in another case
      {"New", mrNo, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.Clear();
    messages_.QueueAnswer(c.answer);
    THeadingEditDlg dlg(Named("Mine"), Context());
    dlg.SetTemplateName(c.name);
    EXPECT_EQ(dlg.CheckOk(), c.ok);
    EXPECT_LE(dlg.Template().Name.size(), MaxHeadingNameLength);
    if (c.message) {
      EXPECT_TRUE(messages_.Contains(c.message));
    } else {
      EXPECT_EQ(messages_.BoxCount(), 0u);
    }
  }
}

TEST_F(HeadingEditDialogTest, ExportedHeadingsImportBack) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tx_heading_dialog";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "Mine.ARHeading").string();
  std::filesystem::remove(file);
  THeadingTemplate t = Named("Mine");
  t.Cell(1, 1).SetIniLine("2370,Checked %I");
  {
    THeadingEditDlg dlg(t, Context());
    ASSERT_TRUE(dlg.ExportFile(file));
  }
  THeadingEditDlg other(Named("Other"), Context());
  ASSERT_TRUE(other.ImportFile(file));
  EXPECT_EQ(other.Template().Name, "Mine");
  EXPECT_EQ(other.Template().Cell(1, 1).IniLine(), "2370,Checked %I");
  EXPECT_TRUE(other.HeadingChanged());

  const std::string empty = (dir / "empty.arheading").string();
  { std::ofstream(empty) << "[Headings]\n"; }
  EXPECT_FALSE(other.ImportFile(empty));
  EXPECT_TRUE(messages_.Contains("No heading data found in this file"));
}

// Exporting over a file when the write cannot be finished (a file-size limit stands in for
// a full disk): the file is there whole under its name, its backup holds it too, the user
// is told, and no temporary file is left.
TEST_F(HeadingEditDialogTest, AFailedExportLeavesTheOldFileWhole) {
  const std::filesystem::path dir = txtest::MakeTempDir("heading_export_full");
  const std::filesystem::path file = dir / "Mine.ARHeading";
  const std::string old = "[Headings]\r\nExported=old\r\n";
  txtest::WriteFileBytes(file, old);
  THeadingEditDlg dlg(Named("Mine"), Context());
  {
    txtest::ScopedFileSizeLimit limit(old.size() + 8);
    EXPECT_FALSE(dlg.ExportFile(file.string()));
  }
  EXPECT_EQ(txtest::ReadFileBytes(file), old);
  EXPECT_EQ(txtest::ReadFileBytes(dir / "Mine.~RHeading"), old);
  EXPECT_TRUE(messages_.Contains("Heading not exported")) << messages_.TaskBoxes().size();
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 2) << "a temporary file was left";
  // With room again the export replaces the file, which imports back.
  ASSERT_TRUE(dlg.ExportFile(file.string()));
  THeadingEditDlg other(Named("Other"), Context());
  ASSERT_TRUE(other.ImportFile(file.string()));
  EXPECT_EQ(other.Template().Name, "Mine");
}

TEST_F(HeadingEditDialogTest, PictureOfTheDialog) {
  THeadingEditDlg dlg(Named("Office"), Context());
  dlg.SelectBlock({2, 2, 4, 4});
  dlg.show();
  txtest::Settle();
  EXPECT_TRUE(dlg.grab().save(QDir(txtest::PictureFolder("print")).filePath("heading_dialog.png")));
  dlg.SetShowCurrent(true);
  txtest::Settle();
  EXPECT_TRUE(dlg.grab().save(QDir(txtest::PictureFolder("print")).filePath("heading_dialog_current.png")));
  dlg.SetShowCurrent(false);
  dlg.hide();
}

}  // namespace
