// Opening a project: files that cannot be opened leave the open project as it was; a good
// file replaces it and brings its own project-started text.
#include "ShellLinesFixture.h"
#include "support/EachRow.h"

namespace {

class OpenFile : public ShellLinesFixture {
 protected:
  // Checks that the project set up by OpenProjectWithOneItem(9.0) is untouched: one item with
  // value 9, the name "/p/open.txv", no viewers released, nothing queued and Busy clear.
  void ExpectOpenProjectKept() {
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(0)->Value, 9.0);
    EXPECT_EQ(host.Name, "/p/open.txv");
    EXPECT_FALSE(host.Called("ReleaseViewers"));
    EXPECT_EQ(QueueCount(), 0u);
    EXPECT_FALSE(Busy());
  }
};

TEST_F(OpenFile, AFileThatIsNoProjectFileIsRefusedAndTheOpenProjectKept) {
  // Each refusal says why.
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;
  };
  // Each row holds a file's raw bytes and the reason the refusal must give. The binary and UTF-16
  // rows pass an explicit length so their zero bytes stay in the string.
  const Case files[] = {
      {"empty", "", "it is empty"},
      {"text", "Dear Sir,\r\nItem 1=L\r\n-\r\n",
       "its first line does not begin with a project file's version character (it reads \"Dear Sir,\")"},
      {"binary", std::string("\x00\x01\x02\x03\xff\xfe\r\n\x00", 9),
       "its first line does not begin with a project file's version character (it reads \"????\xc3\xbf\xc3\xbe\")"},
      {"byte-order mark before Windows-1252 text", "\xef\xbb\xbf\xf7 Torvex 7 project file\r\nItem 1=L\r\n-\r\n",
       "its first line does not begin with a project file's version character (it reads \"\xc3\xaf\xc2\xbb\xc2\xbf\xc3\xb7 "
       "Torvex 7 project file\")"},
      {"UTF-16", std::string("\xff\xfe\xf7\x00 \x00T\x00\r\x00\n\x00", 12),
       "it is UTF-16 text; a project file is Windows-1252 or UTF-8 text (save it as one of those)"},
      {"third product family", "\xb1 project file\r\n-\r\n",
       "its first line does not begin with a project file's version character (it reads \"\xc2\xb1 project file\")"},
      {"USA edition", "\xdb project file\r\n-\r\n",
       "its first line does not begin with a project file's version character (it reads \"\xc3\x9b project file\")"},
      {"first line empty", "\r\n\xf7 Torvex 7 project file\r\n-\r\n",
       "its first line is empty, where a project file names its program and version"},
  };
  // Each row starts again from the one-item project, writes the file, opens it and drains the
  // queue; exactly one warning must name the file and the reason.
  txtest::EachRow(files, [&](const auto& row_) {
    const auto& [what, bytes, why] = row_;
    SCOPED_TRACE(what);
    OpenProjectWithOneItem(9.0);
    const std::string f = Write("odd.txv", bytes);
    d.OpenFile(f);
    Run();
    ASSERT_EQ(messages.Dialogs().size(), 1u);
    EXPECT_EQ(messages.Dialogs()[0].message, f + " CANNOT BE READ BY TORVEX: " + why);
    EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtWarning);
    ExpectOpenProjectKept();
  });
}

TEST_F(OpenFile, AByteOrderMarkBeforeAFullHeaderReadsTheItemsUnnamed) {
  // Behind the mark the first line still names the product and "project file created":
  // the file is taken as an old text header of this program, but the line itself is no
  // version line, so it is reported and the project gets no name (saving asks for one).
  OpenProjectWithOneItem(9.0);
  const std::string f = Write("bom.txv",
                              "\xef\xbb\xbf\xf7 Torvex 7 project file created 1 Jan 2026\r\n"
                              "Item 1=L\r\nkv = 8\r\n- END OF FILE - [3 lines written]\r\n");
  d.OpenFile(f);
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 8.0);
  EXPECT_EQ(host.Name, "");
  ASSERT_TRUE(host.Called("ShowReport"));
  // The skipped first line, with its byte-order mark, is the report's last line.
  EXPECT_EQ(host.ReportLines.back(), Dec("\xef\xbb\xbf\xf7 Torvex 7 project file created 1 Jan 2026"));
}

// Answering No removes the name from the history, saves nothing and keeps the open project.
TEST_F(OpenFile, AMissingFileNotCreatedLeavesTheOpenProject) {
  OpenProjectWithOneItem(9.0);
  const std::string f = (dir / "nowhere.txv").string();
  messages.QueueAnswer(mrNo);
  d.OpenFile(f);
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "File " + f + " not found: CREATE?");
  EXPECT_TRUE(host.Called("HistoryDelete:" + f));
  EXPECT_TRUE(host.SavedProjects.empty());
  ExpectOpenProjectKept();
}

// Answering Yes empties the list, saves under the new name, clears NotSaved and fills in a started
// text at once.
TEST_F(OpenFile, AMissingFileCreatedStartsAnEmptyNamedProject) {
  OpenProjectWithOneItem(9.0);
  const std::string f = (dir / "fresh.txv").string();
  messages.QueueAnswer(mrYes);
  d.OpenFile(f);
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_EQ(host.SavedProjects, std::vector<std::string>{f});
  EXPECT_EQ(host.Name, f);
  EXPECT_FALSE(host.NotSaved);
  EXPECT_FALSE(ProjectStartedText.empty());
  EXPECT_FALSE(Busy());
}

// With NotSaved set and the save failing, FileSave is tried once and the open stops there;
// NotSaved is cleared only so the shared check can pass.
TEST_F(OpenFile, ASaveThatFailsStopsTheOpen) {
  OpenProjectWithOneItem(9.0);
  host.NotSaved = true;
  host.SaveSucceeds = false;
  const std::string f = Write("good.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\n-\r\n");
  messages.QueueAnswer(mrYes);
  d.OpenFile(f);
  Run();
  EXPECT_EQ(host.CountOf("FileSave"), 1);
  host.NotSaved = false;  // for the common checks
  ExpectOpenProjectKept();
}

// The project named "/p/NoName.txv" is saved with FileSaveAs and not FileSave, and the new file
// then replaces it with its one item of value 1.
TEST_F(OpenFile, AnUnnamedProjectIsSavedAsBeforeTheOpen) {
  OpenProjectWithOneItem(9.0, "/p/NoName.txv");
  host.NotSaved = true;
  const std::string f = Write("good.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\n-\r\n");
  messages.QueueAnswer(mrYes);
  d.OpenFile(f);
  Run();
  EXPECT_EQ(host.CountOf("FileSaveAs"), 1);
  EXPECT_EQ(host.CountOf("FileSave"), 0);
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
}

// The old started text is cleared as soon as OpenFile runs, before any line is read; the file's
// own line then sets it.
TEST_F(OpenFile, AGoodFileReplacesTheProjectWithItsOwnStartedText) {
  OpenProjectWithOneItem(9.0);
  ProjectStartedText = "old text";
  const std::string f = Write("good.txv",
                              "\xf7 Torvex 7 project file created\r\n"
                              "\xe0  [project started]=1 Feb 2026 by CD\r\n"
                              "jt1 [Site address]=Flat 2\xac 3 Mill Rd\r\n"
                              "Item 1=S\r\nkv = 1\r\nItem 2=T\r\n"
                              "- END OF FILE - [6 lines written]\r\n");
  // Kinds "S" and "T" come back as StlBeam and TimBeam, and the byte between "Flat 2" and " 3" in
  // the site address is read back as ";".
  d.OpenFile(f);
  EXPECT_TRUE(ProjectStartedText.empty()) << "the file's own line sets it";
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(ItemList->ItemAt(0)->What(), StlBeam);
  EXPECT_EQ(ItemList->ItemAt(1)->What(), TimBeam);
  EXPECT_EQ(ProjectStartedText, "1 Feb 2026 by CD");
  EXPECT_EQ(ProjectInfo.Field[0], "Flat 2; 3 Mill Rd");
  EXPECT_EQ(host.Name, f);
  EXPECT_FALSE(host.NotSaved);
  EXPECT_TRUE(messages.Dialogs().empty());
}

TEST_F(OpenFile, ASiblingFileCutShortIsNotLeftUnderItsOwnName) {
  // Saving would otherwise write this program's format over the other product's file.
  OpenProjectWithOneItem(9.0);
  // The file's first byte marks another product, and the last line "zz odd" has no end line after
  // it.
  const std::string f = Write("kelmar.kmp", "\xfc Kelmar project file\r\nItem 1=L\r\nkv = 3\r\nzz odd");
  d.OpenFile(f);
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 3.0);
  EXPECT_TRUE(messages.Contains("ends without its end line"));
  // Saving under this name would write this program's format over the other product's file, so the
  // name is left empty and ShowInvalidCodes is set.
  EXPECT_EQ(host.Name, "") << "saving must ask for a name";
  EXPECT_TRUE(d.ShowInvalidCodes);
}

}  // namespace
