// The project details dialog: it shows the record, the options and (for a new project) the
// file name; what it collects goes through a save of the project lines and a read of them
// unchanged, captions and values with ";", "=", "{" and "}" included.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/project/ProjectFileWriter.h"
#include "platform/text/TextEncoding.h"
#include "shell/ProjectOptions.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace {

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

TPrjDetailsSetting Setting() {
  TPrjDetailsSetting s;
  s.Folder = "/home/eng/Projects/";
  s.DefaultExt = "TXV";
  s.Captions = {"Site; {address}=", "Job", "Client", "Job number"};
  return s;
}

// Saves the project lines of an empty list, as bytes on disk, and reads the "j" lines back.
void SaveAndRead(std::vector<std::string>* written) {
  TItemList list;
  TLines ts;
  AddProjectSaveLines(list, ts);
  const std::string bytes = ProjectFileBytes(ts);
  ProjectInfo = TPRJInfo{};
  ProjectOptions() = TProjectOptions{};
  for (std::string line : txp::DecodeTextLines(bytes).lines) {
    if (line.rfind("j", 0) != 0) continue;
    if (written != nullptr) written->push_back(line);
    ReadPrjOptionLine(line);
  }
}

TEST(ProjectDetailsDlg, FieldsAndOptionsSurviveASaveAndARead) {
  const auto savedCaption = ProjectContext().FieldCaption;
  ProjectContext().FieldCaption = [](int n) { return Setting().Captions[static_cast<std::size_t>(n - 1)]; };
  InstallProjectOptionProviders();
  TPRJInfo info;
  info.Field = {"12 Mill Lane", "", "", ""};
  info.LoadEntry = leDeadLive;
  TPrjDetailsDlg dlg(info, {"1 Dec 2026 by AB", 0, "/home/eng/Projects/Mill.txv"}, Setting());
  dlg.show();
  QApplication::processEvents();
  EXPECT_TRUE(dlg.grab().save(RenderFolder() + "/project_details_dialog.png"));
  EXPECT_EQ(dlg.windowTitle(), "PROJECT DETAILS AND OPTIONS");
  // A project with a file keeps its name: no folder or name edits, no field buttons.
  EXPECT_FALSE(dlg.FileNameEdit()->isVisible());
  EXPECT_FALSE(dlg.FieldButton(1)->isVisible());

  const std::string awkward[4] = {"Unit {A}; Mill Lane", "Job = loft; phase {2}", "}{;=", "  2026/017"};
  for (int n = 1; n <= 4; ++n) dlg.FieldEdit(n)->setText(QString::fromStdString(awkward[n - 1]));
  dlg.TotalButton()->setChecked(true);
  dlg.SummaryNotesBox()->setChecked(true);
  dlg.AutoOwBox()->setChecked(true);
  dlg.AdvanceButton(2)->setChecked(true);
  TPrjDetailsExtra extra;
  dlg.Collect(ProjectInfo, extra);
  EXPECT_EQ(extra.FileName, "/home/eng/Projects/Mill.txv");
  EXPECT_EQ(extra.Advance, 2);
  ProjectOptions().Advance = extra.Advance;

  std::vector<std::string> written;
  SaveAndRead(&written);
  ASSERT_GE(written.size(), 4u);
  // The caption is protected so that the line still parts at its first "=" and no brace
  // starts or ends a comment; the value keeps its own "=" and braces.
  EXPECT_EQ(written[0], "jt1 [Site\u00ac (address)-]=Unit {A}\u00ac Mill Lane");
  EXPECT_EQ(ProjectInfo.Field[0], awkward[0]);
  EXPECT_EQ(ProjectInfo.Field[1], awkward[1]);
  EXPECT_EQ(ProjectInfo.Field[2], awkward[2]);
  // Blanks at the start of a value come back too.
  EXPECT_EQ(written[3], "jt4% [Job number]=%20%202026/017");
  EXPECT_EQ(ProjectInfo.Field[3], awkward[3]);
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_TRUE(ProjectInfo.SummaryNotes);
  EXPECT_TRUE(ProjectInfo.NewBeamAutoOW);
  EXPECT_FALSE(ProjectInfo.PrtPrjIncSummary);
  EXPECT_EQ(ProjectOptions().Advance, 2);

  ProjectContext().FieldCaption = savedCaption;
  ProjectInfo = TPRJInfo{};
  ProjectOptions() = TProjectOptions{};
}

TEST(ProjectDetailsDlg, ANewProjectTakesItsFileNameFromAFieldOrTheNameEdit) {
  TPRJInfo info;
  TPrjDetailsDlg dlg(info, {"", 0, ""}, Setting());
  dlg.show();
  QApplication::processEvents();
  EXPECT_TRUE(dlg.grab().save(RenderFolder() + "/project_details_new.png"));
  EXPECT_EQ(dlg.FolderEdit()->text(), "/home/eng/Projects");
  EXPECT_EQ(dlg.FileNameEdit()->text(), "Noname.TXV");
  EXPECT_TRUE(dlg.FieldButton(2)->toolTip().isEmpty());

  dlg.FieldEdit(2)->setText("Mill: Lane?");
  EXPECT_EQ(dlg.FieldButton(2)->toolTip(), "Use field content as project filename");
  dlg.FieldButton(2)->click();
  EXPECT_EQ(dlg.FileNameEdit()->text(), "Mill Lane.TXV");

  TPrjDetailsExtra extra;
  dlg.FileNameEdit()->setText("Job 17");
  dlg.Collect(info, extra);
  EXPECT_EQ(extra.FileName, "/home/eng/Projects/Job 17.TXV");
  dlg.FileNameEdit()->setText("  ");
  dlg.Collect(info, extra);
  EXPECT_EQ(extra.FileName, "") << "an empty name leaves the project unnamed";
}

}  // namespace
