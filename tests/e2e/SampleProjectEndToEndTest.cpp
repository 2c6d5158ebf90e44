// End to end over data/Sample.txv, the sample project shipped with the program: project_probe
// opens it as the program does (the line queue, the dispatcher, the item factory), every item
// analyses and designs without a single message, and the QA ini file, the sheets, the XML
// export and the project saved again are checked.
//
// The sample is entered as dead + live loads. Hand working, item by item:
//
// Item 1, loads-only roof beam, 4.0 m, dead 3 + live (snow) 1.5 kN/m = 4.5 kN/m:
//   R1 = R2 = 4.5 x 4/2 = 9.00 kN (dead 6.00, live 3.00); M = 4.5 x 4^2/8 = 9.00 kNm;
//   total deflection x EI = 5 x 4.5 x 4^4/384 = 15.0 kNm3. Its script prints R1 and MaxBM.
//
// Item 2, steel floor beam, 4.0 m, dead 4 + live 6 = 10 kN/m, 203x133x25 UB S275 checked
// (Z 230 cm3, t 5.7 mm, D 203.2 mm, I 2340 cm4), effective length 0:
//   M = 10 x 16/8 = 20 kNm, V = 20 kN; fbc = 20000/230 = 86.96 N/mm2, pbc = 180 (L/ry 0);
//   fs = 20000/(5.7 x 203.2) = 17.27 N/mm2, ps = 110;
//   EI = 205000 x 2340/1e5 = 4797 kNm2: live 5 x 6 x 256/384 = 20 kNm3 -> 4.17 mm,
//   total 5 x 10 x 256/384 = 33.33 kNm3 -> 6.95 mm; combined (86.96/180)^2 = 0.233.
//   Bearings: each end 1.4 x 8 + 1.6 x 12 = 30.40 kN factored. R1 padstone 440 x 215 on
//   0.5 N/mm2 masonry: 30400/(440 x 215) = 0.32 N/mm2. R2 bearing plate 100 wide on 1.0 N/mm2:
//   30400/(350 x 100) = 0.87 N/mm2 once the plate is 350 long (sizes as worked in the steel
//   bearing tests).
//
// Item 3, C24 joist 47 wide, depth to be designed, 3.0 m, dead 0.5 + live 1.0 = 1.5 kN/m:
//   M = 1.5 x 9/8 = 1.6875 kNm, V = 2.25 kN; limit 0.003 x 3000 = 9 mm.
//   175 deep: I = 47 x 175^3/12 = 2099 cm4, EI = 151.1 kNm2 (E 7200), deflection
//   5 x 1.5 x 81/(384 x 151.1) = 10.47 mm > 9: too shallow.
//   195 deep: Z = 47 x 195^2/6 = 297 862 mm3, fbc = 1 687 500/297 862 = 5.67 N/mm2
//   <= 7.5 x (300/195)^0.11 = 7.86; fs = 3 x 2250/(2 x 47 x 195) = 0.368 <= 0.71;
//   deflection 7.57 + shear 0.49 = 8.06 mm <= 9.
//
// Item 4, GL28h glulam 90 x 360 (8 laminations of 45), 5.0 m, dead 2 + live 3 = 5 kN/m:
//   M = 5 x 25/8 = 15.625 kNm, V = 12.5 kN; Z = 90 x 360^2/6 = 1 944 000 mm3,
//   fbc = 15 625 000/1 944 000 = 8.04 N/mm2; fs = 3 x 12 500/(2 x 90 x 360) = 0.579 N/mm2.
//
// Item 5, flitch beam 2No 47 x 225 C24 with a 10 x 200 plate, M12 bolts 50 off the centre
// line, 4.0 m, dead 2 + live 4 = 6 kN/m: M = 12 kNm, V = 12 kN.
//   Timber Z = 94 x 225^2/6 = 793 125 mm3, I = 8922.66 cm4; plate I = 666.67 cm4,
//   EI = 1366.67 kNm2. Share at E mean 10800: 963.65/(963.65 + 1366.67) = 0.4135; K8A 1.04;
//   hole factor (13 mm holes, h 225) 1.0662.
//   fbc = 0.41353 x 1.0662 x 12 000 000/793 125 = 6.67 N/mm2
//     <= 7.5 x (300/225)^0.11 x 1.04 = 8.05;
//   fs = 12 000 x 0.41353 x 3/(2 x 94 x 225) = 0.352 <= 0.71 x 1.04 = 0.738;
//   deflection at E min x K9 = 8208: share 0.34891, bending 9.53 + shear 0.46 = 9.99 mm
//   <= 12 mm.
//
// Item 6, 203x203x46 UC S275 column, 4.0 m, Le = 1.0L, carrying item 1's R2 (6 dead +
// 3 live) and a floor of 100 dead + 50 live: dead 106, live 53, total 159 kN.
//   lambda = 400/5.13 = 77.97, pc = 112.05 N/mm2 (Table 17a); Pc = 58.7 x 112.05/10 =
//   657.8 kN >= 159.
//
// Item 7, C24 post 100 x 100, 3.0 m, Le = 1.0L, carrying item 1's R1 (6 dead + 3 live) and
// 2 kN dead of its own: 11 kN. lambda = 3000 x sqrt(12)/100 = 103.9; K12 = 0.379;
//   sigma_c,adm = 7.9 x 0.37910 = 2.99 N/mm2; sigma_c,a = 11 000/10 000 = 1.10 N/mm2.
//
// Item 8 is a text page linked to item 2; item 9 an object page showing a file kept
// beside the project.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ProjectLines;
using txtest::ReadText;
using txtest::RunProbe;

namespace {

const fs::path kSampleDir = fs::path(TX_SOURCE_DIR) / "data";

// A copy of the sample (and the file its object page shows) in a folder of its own, opened
// by the probe; the folder the probe wrote into.
fs::path ProbeSample(const std::string& stem) {
  const fs::path dir = txtest::MakeTempDir(stem);
  fs::copy_file(kSampleDir / "Sample.txv", dir / "Sample.txv");
  fs::copy_file(kSampleDir / "SampleSketch.txt", dir / "SampleSketch.txt");
  const int rc = RunProbe(dir / "Sample.txv", dir / "out");
  EXPECT_EQ(rc, 0) << ReadText(fs::path((dir / "out").string() + ".stderr"));
  return dir / "out";
}

// The lines of one "[ITEM TXn]" section of a QA ini file.
std::string QASection(const std::string& qa, const std::string& uniqueId) {
  const std::string head = "[ITEM TX" + uniqueId + "]";
  const std::size_t at = qa.find(head);
  if (at == std::string::npos) return {};
  const std::size_t end = qa.find("\n[", at + head.size());
  return qa.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void ExpectAll(const std::string& text, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
}

// A sheet markup tag in a line meant as plain text: one character between "<" and ">"
// ("<->", "<s>", "<e>", "<n>", "<!>" ...), the way the sheet writes its tags.
bool HasSheetMarkup(const std::string& line) {
  for (std::size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1))
    if (at + 2 < line.size() && line[at + 2] == '>') return true;
  return false;
}

// The item list of a project file: its "{n: ...}" comment lines before the item data.
std::vector<std::string> ItemListLines(const std::vector<std::string>& project) {
  std::vector<std::string> list;
  bool inList = false;
  for (const std::string& l : project) {
    if (l == "{ ITEMS }") {
      inList = true;
    } else if (inList && l.rfind("{ITEM DATA", 0) == 0) {
      break;
    } else if (inList && !l.empty()) {
      list.push_back(l);
    }
  }
  return list;
}

}  // namespace

TEST(SampleProject, EveryItemIsDesignedAndGivesItsCheckingValues) {
  const fs::path out = ProbeSample("sample_qa");
  const std::string qa = ReadText(out / "Sample.TX702.ini");
  ASSERT_FALSE(qa.empty());
  struct Case {
    const char* uniqueId;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"1001", {"ItemType=Loads only beam", "Span=4.000", "MaxBM span=9.000", "SpanDefAll=15.00"}},
      {"1002",
       {"ItemType=Steel beam", "Steel section=203x133x25 UB", "Steel fbc=86.96", "Steel pbc=180.0", "Steel fs=17.27",
        "Steel ps=110.0", "Steel LL deflection=4.17", "Steel TL deflection=6.95", "Steel span MaxRatio=0.233",
        "Bearing 1=2,440,215,", "Bearing 2=3,350,100,"}},
      {"1003",
       {"Desc=Beam: Joist [3.0 m.] 47 x 195 C24", "MaxBM span=1.688", "Timber fbc=5.67", "Timber pbc=7.86",
        "Timber fs=0.368", "Timber ps=0.710", "Timber span def=8.06"}},
      {"1004",
       {"Desc=Beam: Glulam beam [5.0 m.] 90 x 360 GL28h Glulam (8 x 90 x 45 mm C30 laminations)\r\n",
        "MaxBM span=15.63", "Timber fbc=8.04", "Timber fs=0.579"}},
      {"1005",
       {"Desc=Beam: Flitch beam [4.0 m.] 2No 47 x 225 C24 + 10 x 200 flitch plate\r\n", "MaxBM span=12.00",
        "Timber fbc=6.67", "Timber pbc=8.05", "Timber fs=0.352", "Timber ps=0.738", "Timber span def=9.99"}},
      {"1006",
       {"ItemType=Column", "Section=203x203x46 UC", "Length=4.0", "DeadLoad=106.0", "LiveLoad=53.00"}},
      {"1007", {"ItemType=Timber post", "Load=11.0", "B=100", "D=100", "SR=104", "K12=0.379", "fc=1.10", "pc=2.99"}},
      {"1008", {"ItemType=Text page"}},
      {"1009", {"Desc=Roof sketch"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uniqueId);
    ExpectAll(QASection(qa, c.uniqueId), c.lines);
  }
}

TEST(SampleProject, SheetsShowTheDesignsAndTheirVerdicts) {
  const fs::path out = ProbeSample("sample_sheets");
  ExpectAll(ReadText(out / "item1.txt"), {"Total load: 18.00 kN 9.00 9.00", "Dead: 6.00 6.00", "Live: 3.00 3.00",
                                          "Maximum B.M. = 9.00 kNm at 2.00 m. from R1", "R1 = 9.00 kN",
                                          "MaxBM = 9.00 kNm"});
  ExpectAll(ReadText(out / "item2.steel.txt"),
            {"Use 203 x 133 x 25 UB S275", "fbc = 87.0 N/mm\u00B2 OK", "R1: 440 x 215 x 225h mm padstone",
             "Factored reaction = 8.00 x 1.4 + 12.00 x 1.6 = 30.40 kN",
             "Factored stress under padstone = 0.32 N/mm\u00B2", "Factored stress under plate = 0.87 N/mm\u00B2"});
  ExpectAll(ReadText(out / "item3.timber.txt"), {"Use 47 x 195 C24", "Maximum deflection = 8.06 mm"});
  ExpectAll(ReadText(out / "item4.timber.txt"), {"Use 90 x 360 GL28h", "sm,a = 8.0 N/mm\u00B2 OK"});
  ExpectAll(ReadText(out / "item5.timber.txt"),
            {"Timber applied bending stress, sm,a = 6.67 N/mm\u00B2 OK", "Maximum deflection = 9.99 mm"});
  ExpectAll(ReadText(out / "item6.txt"),
            {"[B/F] 6.00", "Axial load = 159.0 kN", "= 657.8 kN OK", "Use 250 x 250 x 5mm base plate"});
  ExpectAll(ReadText(out / "item7.txt"),
            {"roof beam [B/F] 6.00 3.00 9.00", "Total load 8.00 3.00 11.00",
             "Applied compressive stress, sc,a = 11.00 x 1000/10,000 = 1.10 N/mm\u00B2 OK"});
  // No design of the sample fails, nor carries a note that something is amiss.
  for (const auto& e : fs::directory_iterator(out)) {
    if (e.path().extension() != ".txt") continue;
    const std::string sheet = ReadText(e.path());
    for (const char* bad : {"FAIL", "Note:", "error", "Error"})
      EXPECT_FALSE(Has(sheet, bad)) << e.path().filename() << ": " << bad << "\n" << sheet;
  }
}

TEST(SampleProject, XmlExportOfEveryKindParsesBack) {
  const fs::path out = ProbeSample("sample_xml");
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file((out / "Sample.pvb").c_str());
  ASSERT_TRUE(parsed) << parsed.description();
  const pugi::xml_node root = doc.child("POLVANE");
  ASSERT_TRUE(root);
  EXPECT_STREQ(root.child("PROJECT").attribute("Count").value(), "9");
  struct Case {
    const char* element;
    const char* itemType;
    const char* design;  // the design child element, or nullptr
    const char* attribute;
    const char* value;
  };
  for (const Case& c : {Case{"ITEM_1", "Beam", nullptr, "Span", "4.000"},
                        Case{"ITEM_2", "Beam", "STEEL", "Section", "203x133x25 UB"},
                        Case{"ITEM_3", "Beam", "TIMBER", "Depth", "? 195"},
                        Case{"ITEM_4", "Beam", "TIMBER", "Glulam", "Y"},
                        Case{"ITEM_5", "Beam", "TIMBER", "Flitched", "Y"},
                        Case{"ITEM_6", "Column", nullptr, "Section", "203x203x46 UC"},
                        Case{"ITEM_7", "Post or stud", nullptr, "Location", "Post under roof beam"},
                        Case{"ITEM_8", "Project text", nullptr, "ItemType", "Project text"},
                        Case{"ITEM_9", "OLE page", nullptr, "ObjectDesc", "Roof sketch"}}) {
    SCOPED_TRACE(c.element);
    const pugi::xml_node item = root.child(c.element);
    ASSERT_TRUE(item);
    EXPECT_STREQ(item.attribute("ItemType").value(), c.itemType);
    const pugi::xml_node holder = c.design != nullptr ? item.child(c.design) : item;
    ASSERT_TRUE(holder);
    EXPECT_STREQ(holder.attribute(c.attribute).value(), c.value);
  }
  // The steel beam's bearings go with its design.
  const pugi::xml_node steel = root.child("ITEM_2").child("STEEL");
  EXPECT_STREQ(steel.child("BEARING_R1").attribute("Type").value(), "Padstone");
  EXPECT_STREQ(steel.child("BEARING_R2").attribute("Type").value(), "Bearing plate");

  // The column and the post carry item 1's reactions (R2 and R1: 6 dead + 3 live each). A
  // brought-forward load goes out as the reference to the whole reaction, "#1R2" (no "D"),
  // and its live part gets no element of its own, so the reader counts the 9 kN once; the
  // column's floor load goes as 100 dead and 50 live, the post's own load as 2 dead.
  struct Load {
    const char* item;
    const char* element;
    const char* dur;
    const char* xp;
  };
  for (const Load& l : {Load{"ITEM_6", "LOAD_1", "G", "#1R2"}, Load{"ITEM_6", "LOAD_2", "G", "100"},
                        Load{"ITEM_6", "LOAD_3", "QA", "50"}, Load{"ITEM_7", "LOAD_1", "G", "#1R1"},
                        Load{"ITEM_7", "LOAD_2", "G", "2"}}) {
    SCOPED_TRACE(std::string(l.item) + " " + l.element);
    const pugi::xml_node load = root.child(l.item).child(l.element);
    ASSERT_TRUE(load);
    EXPECT_STREQ(load.attribute("LoadDur").value(), l.dur);
    EXPECT_STREQ(load.attribute("LoadXP").value(), l.xp);
  }
  EXPECT_STREQ(root.child("ITEM_6").attribute("Loads").value(), "3");
  EXPECT_STREQ(root.child("ITEM_7").attribute("Loads").value(), "2");
}

// The item list of the project file and the QA file's descriptions are plain text: the
// glulam name's sheet markup (which ends a style on the sheet) shows in neither, and a
// project written before, whose item list still carries it, reads as ever (those lines are
// comments to the reader) and is saved back plain, with the same sheets.
TEST(SampleProject, ItemListAndQADescriptionsCarryNoSheetMarkup) {
  const fs::path out = ProbeSample("sample_plain");
  const std::vector<std::string> list = ItemListLines(ProjectLines(out / "Sample.txv"));
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list[3], "{4: Beam: Glulam beam [5.0 m.] 90 x 360 GL28h Glulam (8 x 90 x 45 mm C30 laminations)}");
  EXPECT_EQ(list[4], "{5: Beam: Flitch beam [4.0 m.] 2No 47 x 225 C24 + 10 x 200 flitch plate}");
  for (const std::string& l : list) EXPECT_FALSE(HasSheetMarkup(l)) << l;
  for (const std::string& l : ProjectLines(out / "Sample.TX702.ini")) {
    if (l.rfind("Desc=", 0) == 0) {
      EXPECT_FALSE(HasSheetMarkup(l)) << l;
    }
  }

  const fs::path old = txtest::MakeTempDir("sample_old_list");
  std::vector<std::string> lines = ProjectLines(kSampleDir / "Sample.txv");
  bool marked = false;
  for (std::string& l : lines) {
    if (l.rfind("{4: Beam: Glulam beam", 0) == 0) {
      l = "{4: Beam: Glulam beam [5.0 m.] 90 x 360 GL28h Glulam<-> (8 x 90 x 45 mm C30 laminations)}";
      marked = true;
    }
  }
  ASSERT_TRUE(marked);
  txtest::WriteProject(old / "Sample.txv", lines);
  fs::copy_file(kSampleDir / "SampleSketch.txt", old / "SampleSketch.txt");
  ASSERT_EQ(RunProbe(old / "Sample.txv", old / "out"), 0) << ReadText(fs::path((old / "out").string() + ".stderr"));
  EXPECT_EQ(ItemListLines(ProjectLines(old / "out" / "Sample.txv")), list);
  for (const char* sheet : {"item4.txt", "item4.timber.print.txt", "item4.timber.txt", "item5.timber.print.txt"})
    EXPECT_EQ(ReadText(old / "out" / sheet), ReadText(out / sheet)) << sheet;
}

// The sample is kept as the program saves it: read and saved again it gives the same lines
// (bar the date and time of writing), and the saved project reads back to the same sheets.
TEST(SampleProject, SavedProjectReadsBackToTheSameSheets) {
  const fs::path first = ProbeSample("sample_saved");
  const std::vector<std::string> shipped = ProjectLines(kSampleDir / "Sample.txv");
  const std::vector<std::string> saved = ProjectLines(first / "Sample.txv");
  ASSERT_EQ(saved.size(), shipped.size());
  for (std::size_t i = 1; i < saved.size(); ++i)
    if (saved[i].rfind("\u00e1", 0) != 0) {
      EXPECT_EQ(saved[i], shipped[i]) << "line " << i + 1;
    }

  const fs::path again = first.parent_path() / "again";
  fs::create_directories(again);
  fs::copy_file(first / "Sample.txv", again / "Sample.txv");
  fs::copy_file(kSampleDir / "SampleSketch.txt", again / "SampleSketch.txt");
  ASSERT_EQ(RunProbe(again / "Sample.txv", again / "out"), 0) << ReadText(fs::path((again / "out").string() + ".stderr"));
  int sheets = 0;
  for (const auto& e : fs::directory_iterator(first)) {
    if (e.path().extension() != ".txt") continue;
    ++sheets;
    EXPECT_EQ(ReadText(again / "out" / e.path().filename()), ReadText(e.path())) << e.path().filename();
  }
  EXPECT_GE(sheets, 9);
}
