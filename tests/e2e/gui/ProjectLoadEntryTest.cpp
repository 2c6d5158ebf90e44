// A post's loads read into the project's load entry: a project of total loads whose post
// lines are written dead and live (a file whose "jl" line says "total", an older file with no
// "jl" line, a "jl" line standing between a post and its loads) opens designed for all of
// its load, and the saved file opens again to the same design. Live parts are folded into
// the totals as changing the project's load entry folds them. The same for a post pasted
// from a dead + live project into a total one. Each is opened with File Open's command,
// saved with File Save, checked on disk and opened again.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PageEditorSession.h"
#include "TestEnvironment.h"
#include "shell/gui/ProjectManager.h"
#include "timber/TimberPost.h"

namespace fs = std::filesystem;

namespace {

// A project file of the given item lines (Windows-1252 bytes, CR LF); jl is the load-entry
// line, or "" for a file of an older version that has none.
void WriteProject(const fs::path& file, const std::string& jl, const std::vector<std::string>& items) {
  std::vector<std::string> lines = {"\xF7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                    "{Version 7.02}", "", "\xE0  [project started]=14 Dec 2026 by TX", ""};
  if (!jl.empty()) lines.push_back(jl);
  lines.emplace_back("");
  lines.insert(lines.end(), items.begin(), items.end());
  lines.emplace_back("");
  lines.push_back("- END OF FILE - [" + std::to_string(lines.size()) + " lines written]");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  txtest::WriteFileBytes(file, text);
}

// Item 1 of the sample: a 4 m loads-only beam with a UDL of 3 kN/m dead and 1.5 kN/m live.
const std::vector<std::string> kRoofBeam = {
    "Item 1=Loads only beam: Roof beam", "lz", "l# [Unique ID]=1001", "lj [location]=Roof beam",
    "L: [span]=4.000", "ld1UD [new load]", "ld1de [load desc]=roof dead", "ld1w1 [load]=3",
    "ld2UL [new load]", "ld2de [load desc]=snow", "ld2w1 [load]=1.5", "lg [options]=", "lv [recalculate]", ""};

// A 100 x 100 C24 post 3 m long, item n, with its load lines.
std::vector<std::string> Post(int n, const std::vector<std::string>& loads, const std::string& between = "") {
  std::vector<std::string> l = {"Item " + std::to_string(n) + "=Post or stud", "t# [Unique ID]=100" + std::to_string(n),
                                "tj [location]=Post", "tl [length]=3.000"};
  if (!between.empty()) l.push_back(between);
  l.insert(l.end(), loads.begin(), loads.end());
  for (const char* s : {"tb [width]=100", "td [depth]=100", "tw [wet]=0", "tn [grade]=C24", "tk [k3 value]=1.00",
                        "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1", "tp [print ops]=128", "t/=", "t!", ""})
    l.emplace_back(s);
  return l;
}

std::vector<std::string> Load(const std::string& name, const std::string& dead, const std::string& live) {
  return {"tln [load name]=" + name, "tld [dead]=" + dead, "tll [live]=" + live, "tlo [offset]=", "tlp [position]=A"};
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The load lines of item n in a saved project, one a line.
std::string LoadLinesOf(const std::string& text, int n) {
  const std::size_t from = text.find("Item " + std::to_string(n) + "=");
  if (from == std::string::npos) return "no item " + std::to_string(n);
  const std::size_t to = text.find("{=====", from);
  std::istringstream in(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
  std::string line, out;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("tld", 0) == 0 || line.rfind("tll", 0) == 0) out += line + "\n";
  }
  return out;
}

}  // namespace

class ProjectLoadEntry : public PageEditorSession {
 protected:
  std::string AllMessages() {
    std::string out;
    for (const RecordedMessage& m : Messages().Log()) out += m.AllText() + "\n";
    return out;
  }

  void Open(const fs::path& file, int items) {
    Win().OpenFile(file.string());
    ASSERT_TRUE(txtest::SpinUntil([items] { return Idle() && ItemCount() == items; }))
        << file << " items " << ItemCount() << " idle " << Idle() << "\n" << AllMessages();
    txtest::Settle();
  }

  // The axial load the post numbered n is designed for, kN.
  static float PostLoad(int n) {
    auto* post = dynamic_cast<TBasePost*>(ProjectItemWithId(n));
    EXPECT_NE(post, nullptr) << "item " << n << " is no post";
    if (post == nullptr) return -1;
    post->AutoSelect();
    return post->TotLoad;
  }
};

TEST_F(ProjectLoadEntry, APostsLiveLoadsInAProjectOfTotalsAreKeptThroughSaveAndOpen) {
  struct Case {
    const char* what;
    std::string jl;
    std::vector<std::string> items;
    int post;        // the post's item number
    float total;     // what it is designed for, kN (worked out below)
    const char* saved;  // its load lines in the saved file
  };
  const std::vector<std::string> loads = Join({Load("floor", "8", "6"), Load("wall", "2", "")});
  const Case cases[] = {
      // 8 dead + 6 live + 2 dead = 16 kN; the first load is saved as the total 8 + 6 = 14.
      {"jl total", "jl [load entry]=total", Post(1, loads), 1, 16.0f,
       "tld [total]=14.000\ntld [total]=2\n"},
      // An older file with no "jl" line is read in total entry: the same 16 kN.
      {"no jl line", "", Post(1, loads), 1, 16.0f, "tld [total]=14.000\ntld [total]=2\n"},
      // The roof beam's left reaction: dead 3 x 4 / 2 = 6 kN, live 1.5 x 4 / 2 = 3 kN, total
      // 9 kN; with the post's own 2 kN dead the post carries 11 kN. The "jl" line after the
      // post's heading makes its brought-forward rows one total reference (saved alone as
      // the dead part, the post would reopen with 6 + 2 = 8 kN).
      {"jl between a post and its loads", "",
       Join({kRoofBeam, Post(2, Join({Load("roof beam", "#1R1D", "#1R1L"), Load("own", "2", "")}),
                             "jl [load entry]=total")}),
       2, 11.0f, "tld [total]=#1R1\ntld [total]=2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = Folder() / "TotalPost.txv";
    WriteProject(file, c.jl, c.items);
    Open(file, c.post);
    EXPECT_FLOAT_EQ(PostLoad(c.post), c.total) << "as first opened";
    Trigger("acFileSave");
    const std::string saved = txtest::ReadFileBytes(file);
    EXPECT_NE(saved.find("jl [load entry]=total"), std::string::npos);
    EXPECT_EQ(LoadLinesOf(saved, c.post), c.saved);
    Open(file, c.post);
    EXPECT_FLOAT_EQ(PostLoad(c.post), c.total) << "opened again";
    EXPECT_FALSE(Win().PrjNotSaved());
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

// A file whose "jl" line of dead + live loads comes after a post (hand-edited, or lines moved):
// the post was read in total entry and its live parts folded, but the line governs the whole
// file, so the post takes back its loads as read, dead and live apart: 8 + 2 = 10 kN dead and
// 6 kN live, 16 kN in all, and the same split is saved and opened again.
TEST_F(ProjectLoadEntry, ALoadEntryOfDeadAndLiveReadAfterAPostKeepsItsLoadsApart) {
  const fs::path file = Folder() / "LateEntryPost.txv";
  WriteProject(file, "", Join({Post(1, Join({Load("floor", "8", "6"), Load("wall", "2", "")})),
                               {"jl [load entry]=dead/live", ""}}));
  for (const char* when : {"as first opened", "opened again"}) {
    SCOPED_TRACE(when);
    Open(file, 1);
    EXPECT_FLOAT_EQ(PostLoad(1), 16.0f);
    auto* post = dynamic_cast<TBasePost*>(ProjectItemWithId(1));
    ASSERT_NE(post, nullptr);
    EXPECT_FLOAT_EQ(post->TotLive, 6.0f);
    EXPECT_FLOAT_EQ(post->TotDead, 10.0f);
    Trigger("acFileSave");
    const std::string saved = txtest::ReadFileBytes(file);
    EXPECT_NE(saved.find("jl [load entry]=dead/live"), std::string::npos);
    EXPECT_EQ(LoadLinesOf(saved, 1), "tld [dead]=8\ntll [live]=6\ntld [dead]=2\ntll [live]=\n");
  }
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ProgramComplaints(), "");
}

// The sample's post (item 7: the roof beam's left reaction, 6 kN dead and 3 kN live, and 2 kN
// dead of its own) copied in the project manager and pasted into another project, of total
// loads, whose item 1 is a roof beam: the reference to the other project's beam is refused
// (marked, carrying nothing) rather than silently taking this project's item 1, and the
// post's own 2 kN is read into the total; saved and opened again it is the same.
TEST_F(ProjectLoadEntry, APostPastedIntoAProjectOfTotalsRefusesItsReferenceAndKeepsItsOwnLoad) {
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  QListWidget* list = manager->List();
  ASSERT_TRUE(txtest::SpinUntil([&] { return list->count() == 9; }));
  EXPECT_FLOAT_EQ(PostLoad(7), 11.0f) << "in the sample, dead + live";
  list->setCurrentRow(6);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  manager->CopyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));

  const fs::path file = Folder() / "TotalBeam.txv";
  WriteProject(file, "jl [load entry]=total", kRoofBeam);
  Open(file, 1);
  ASSERT_TRUE(manager->PasteButton()->isEnabled());
  manager->PasteButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 2; }));
  txtest::Settle();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) d->reject();
  txtest::Settle();
  EXPECT_FLOAT_EQ(PostLoad(2), 2.0f) << "as pasted";
  EXPECT_TRUE(Win().PrjNotSaved()) << "a pasted item is a change";
  Trigger("acFileSave");
  EXPECT_EQ(LoadLinesOf(txtest::ReadFileBytes(file), 2), "tld [total]=?#?R1\ntld [total]=2\n");
  Open(file, 2);
  EXPECT_FLOAT_EQ(PostLoad(2), 2.0f) << "opened again";
}
