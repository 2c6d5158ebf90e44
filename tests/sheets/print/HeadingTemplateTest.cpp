// Heading templates in the settings file: the built-in "Default", writing and reading back,
// the "Headings" index and its rebuilding, export files and the names a template may take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/MemIniFile.h"
#include "sheets/print/HeadingTemplate.h"

namespace {

// An ini file held in memory only (never written: the name is never saved to).
struct MemIni : txp::TMemIniFile {
  // The default empty text gives a file with no sections at all, which the built-in template test
  // relies on.
  explicit MemIni(const std::string& text = "") : txp::TMemIniFile("/nonexistent/heading-test.ini") { SetText(text); }
};

// Flattens every cell into "key=IniLine" strings so whole templates compare in one EXPECT_EQ;
// columns are the outer loop, so the order runs A1..A8, then B1..B8, and so on.
std::vector<std::string> IniLines(const THeadingTemplate& t) {
  std::vector<std::string> v;
  for (int c = 0; c < HeadingCols; ++c)
    for (int r = 0; r < HeadingRows; ++r) v.push_back(HeadingCellKey(c, r) + "=" + t.Cell(c, r).IniLine());
  return v;
}

// Reading "Default" replaces every cell and clears the name list, even when the template and the
// list already hold something.
TEST(HeadingTemplateTest, TheBuiltInDefaultTemplate) {
  MemIni ini;
  THeadingTemplate t;
  // D8 is given junk so that the expected "D8=0," proves the read overwrote it.
  t.Cell(3, 7).SetIniLine("5,junk");
  // The file has no index section, so a list that still held "stale" afterwards would show the
  // read did not rebuild it.
  std::vector<std::string> names{"stale"};
  ReadHeadingTemplate(ini, "Default", t, names);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(t.LM, 45);
  EXPECT_EQ(t.PW, 480);
  EXPECT_EQ(t.RM, 20);
  EXPECT_EQ(t.ColWidths, (std::array<int, 4>{500, 10, 150, 35}));
  EXPECT_EQ(t.CopyAllocations[0], "File copy");
  EXPECT_EQ(t.CopyAllocations[1], "Client copy");
  EXPECT_EQ(t.CopyAllocations[2], "L.A. copy");
  EXPECT_EQ(t.CopyAllocations[3], "");
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(t.Fonts[static_cast<std::size_t>(n)].name, "Arial");
    // For n = 0..3 this gives sizes 8, 10, 12 and 14.
    EXPECT_EQ(t.Fonts[static_cast<std::size_t>(n)].size, 8 + 2 * n);
    EXPECT_TRUE(t.Fonts[static_cast<std::size_t>(n)].bold);
  }
  // Each value is a number, a comma, then the text. The text may hold % parameters that
  // HeadingText expands. Empty cells still carry their number.
  const std::vector<std::string> expected = {
      "A1=419,Your name goes here", "A2=162,Your address goes here", "A3=0,", "A4=1,Site: %1", "A5=1,Job: %2",
      "A6=513,Job number: %4", "A7=64,%F", "A8=0,",
      "B1=0,", "B2=0,", "B3=0,", "B4=1025,", "B5=1025,", "B6=1536,", "B7=0,", "B8=0,",
      "C1=0,", "C2=0,", "C3=0,", "C4=1,Made by %I", "C5=1,Page %N", "C6=513,%A", "C7=0,Printed %D %T", "C8=0,",
      "D1=0,", "D2=0,", "D3=0,", "D4=1,", "D5=1,", "D6=512,", "D7=0,", "D8=0,"};
  EXPECT_EQ(IniLines(t), expected);
  EXPECT_EQ(t.Cell(2, 4).Id, "C4");
}

// The margins and widths come from [Default], but its A1 is ignored and the cells come out built
// in; H_Other is never looked at.
TEST(HeadingTemplateTest, AnUnregisteredNameReadsTheDefaultSection) {
  // Not in the index: section "Default", whose margins and widths are used, cells built in.
  MemIni ini("[Default]\nLM=50\nA=1\nA1=3,ignored\n[H_Other]\nA1=3,other\n");
  THeadingTemplate t;
  std::vector<std::string> names;
  ReadHeadingTemplate(ini, "Missing", t, names);
  EXPECT_EQ(t.LM, 50);
  EXPECT_EQ(t.ColWidths[0], 4);  // a stored width of 1 becomes 4
  EXPECT_EQ(t.Cell(0, 0).IniLine(), "419,Your name goes here");
}

TEST(HeadingTemplateTest, ATemplateRoundTripsThroughTheSettingsFile) {
  THeadingTemplate t;
  // Cell (1, 2) is written under the key B3.
  t.Cell(1, 2).SetIniLine("2370,Checked %I");  // 2048 + 256 + 64 + 2
  // An ampersand and bytes outside ASCII test that free text survives writing and reading
  // unchanged.
  t.Cell(0, 0).Text = "Smith & Partners \xE2\x80\x94 Engineers";
  t.ColWidths = {300, 20, 100, 40};
  t.Fonts[2] = TFontSpec{"Times New Roman", 13, false, true, false, 0};
  t.CopyAllocations[4] = "Site copy";
  t.LM = 40;
  MemIni ini;
  std::string name = "Office";
  std::vector<std::string> names;
  // The name is passed by reference because the call may change it, as the empty-name case below
  // shows.
  WriteHeadingTemplate(ini, name, t, names, "14/12/2026 10:00");
  EXPECT_EQ(names, std::vector<std::string>{"Office"});  // "Last export" is no template
  EXPECT_EQ(ini.ReadString("Headings", "Office", ""), "H_Office");
  EXPECT_EQ(ini.ReadString("Headings", "Last export", ""), "H_Office");
  // the keys in writing order
  const std::vector<std::string> keys = ini.ReadSection("H_Office");
  ASSERT_EQ(keys.size(), 1u + 8u + 3u + 4u + 4u + 32u);
  EXPECT_EQ(keys[0], "Last updated");
  EXPECT_EQ(keys[1], "Copy 1");
  EXPECT_EQ(keys[9], "LM");
  EXPECT_EQ(keys[12], "Font 1");
  EXPECT_EQ(keys[16], "A");
  EXPECT_EQ(keys[20], "A1");
  EXPECT_EQ(keys.back(), "D8");

  // The settings are rebuilt from their text, so the round trip covers the written form and not
  // just the in-memory object.
  MemIni back(ini.GetText());
  THeadingTemplate r;
  // "Office" is found through the Headings index entry that points to H_Office.
  ReadHeadingTemplate(back, "Office", r, names);
  EXPECT_EQ(IniLines(r), IniLines(t));
  EXPECT_EQ(r.ColWidths, t.ColWidths);
  EXPECT_EQ(r.Fonts, t.Fonts);
  EXPECT_EQ(r.CopyAllocations, t.CopyAllocations);
  EXPECT_EQ(r.LM, 40);
  EXPECT_EQ(r.Name, "Office");

  // An empty name comes back as "Standard" and is appended after "Office".
  std::string empty;
  WriteHeadingTemplate(ini, empty, t, names, "now");
  EXPECT_EQ(empty, "Standard");
  EXPECT_EQ(names, (std::vector<std::string>{"Office", "Standard"}));
}

// RebuildHeadingList returns true only when it had to repair the index. It stamps the check key
// with the date, adding " (OK)" when nothing changed.
TEST(HeadingTemplateTest, TheIndexIsRebuiltFromTheTemplateSections) {
  // Three templates registered, three sections: only the check date.
  MemIni ok("[Headings]\nA=H_A\nB=H_B\nC=H_C\nLast export=H_C\n[H_A]\nA1=0,a\n[H_B]\nA1=0,b\n[H_C]\nA1=0,c\n");
  std::vector<std::string> names;
  EXPECT_FALSE(RebuildHeadingList(ok, names, "14/12/2026"));
  EXPECT_EQ(ok.ReadString("TorvexFamily", "Heading check", ""), "14/12/2026 (OK)");
  // "Last export" is an index key but not a template, so it is left out of the names.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));

  // A lost key, a stray empty "H_" section and a name longer than 30 characters.
  const std::string longName(35, 'L');
  // Only B is indexed. H_A and the long-named section are missing from the index, and "H_" is a
  // section whose template name would be empty.
  MemIni broken("[Headings]\nB=H_B\nLast export=H_B\n[H_]\nx=1\n[H_B]\nA1=0,b\n[H_A]\nA1=0,a\n[H_" + longName +
                "]\nA1=0,l\n");
  EXPECT_TRUE(RebuildHeadingList(broken, names, "14/12/2026"));
  EXPECT_FALSE(broken.SectionExists("H_"));
  EXPECT_EQ(broken.ReadString("TorvexFamily", "Heading check", ""), "14/12/2026");
  // A comes before B even though H_B appears first in the text.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", std::string(30, 'L')}));
  // The index key is cut to 30 characters, while its value keeps the full section name.
  EXPECT_EQ(broken.ReadString("Headings", std::string(30, 'L'), ""), "H_" + longName);
  EXPECT_EQ(broken.ReadString("Headings", "Last export", ""), "H_B");
}

TEST(HeadingTemplateTest, ExportFilesGoBackIntoATemplate) {
  THeadingTemplate t;
  t.Cell(0, 3).SetIniLine("1,Client: %3");
  t.Cell(3, 7).SetIniLine("2048,end");
  t.ColWidths = {400, 8, 120, 30};
  t.LM = 99;
  MemIni file;
  WriteHeadingExport(file, "Mine", t, "14 Dec 2026 4:10 PM");
  EXPECT_EQ(file.ReadString("Headings", "Description", ""), "Heading export file produced by Torvex 7");
  EXPECT_EQ(file.ReadString("Headings", "File created", ""), "14 Dec 2026 4:10 PM");
  EXPECT_FALSE(file.ValueExists("H_Mine", "LM"));  // no margins or allocations in an export
  EXPECT_FALSE(file.ValueExists("H_Mine", "Copy 1"));

  MemIni read(file.GetText());
  // The export's section is found from the Headings section of the file that was read.
  const std::string sec = HeadingExportSection(read);
  ASSERT_EQ(sec, "H_Mine");
  THeadingTemplate back;
  ASSERT_TRUE(LoadHeadingSection(read, sec, back));
  EXPECT_EQ(back.Name, "Mine");
  EXPECT_EQ(IniLines(back), IniLines(t));
  EXPECT_EQ(back.ColWidths, t.ColWidths);
  // Loading an export leaves the margins as the constructor set them.
  EXPECT_EQ(back.LM, 45);  // kept as it was

  // "Last export" names "Other", which has no section in this file.
  MemIni none("[Headings]\nLast export=Other\n");
  EXPECT_EQ(HeadingExportSection(none), "");
  EXPECT_FALSE(LoadHeadingSection(none, "Other", back));
}

// HeadingNameProblem returns an empty string for an acceptable name, and otherwise a message.
TEST(HeadingTemplateTest, TemplateNamesThatCannotBeKeptAreRefused) {
  const struct {
    std::string name;
    bool ok;
  } cases[] = {
      {"Office", true},
      {std::string(30, 'x'), true},
      {"", false},
      {"default", false},
      {std::string(31, 'x'), false},  // the index keeps 30 characters
      {"a=b", false},                 // would end the key early
      {"[Mine]", false},              // would read as a section
      {" Mine", false},
      {"Mine ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HeadingNameProblem(c.name).empty(), c.ok) << c.name;
}

TEST(HeadingTemplateTest, TheDefaultNameMessageNamesTheFieldTheDialogShows) {
  // The heading dialog's name field is labelled "Template name:".
  const std::string problem = HeadingNameProblem("DEFAULT");
  // "DEFAULT" is refused just as "default" is, so the check ignores case.
  EXPECT_NE(problem.find("'Template name' field"), std::string::npos) << problem;
  EXPECT_EQ(problem.find("Save template as"), std::string::npos) << problem;
}

TEST(HeadingTemplateTest, HeadingFilesAreFoundWhateverTheCaseOfTheirExtension) {
  EXPECT_TRUE(IsHeadingFileName("/home/a/Mine.arheading"));
  EXPECT_TRUE(IsHeadingFileName("Mine.ARHeading"));
  EXPECT_TRUE(IsHeadingFileName("Mine.ARHEADING"));
  // Only the last extension counts, and the name must have something before the dot.
  EXPECT_FALSE(IsHeadingFileName("Mine.arheading.bak"));
  EXPECT_FALSE(IsHeadingFileName(".arheading"));
}

}  // namespace
