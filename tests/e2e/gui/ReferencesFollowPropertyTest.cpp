// Random projects whose items bring forward each other's reactions through every kind of load
// holder - beam loads, column loads, post loads and a steel beam's bearing additional loads -
// changed by a random run of the main window's commands: an applied edit of a beam's load,
// Cut, Move Up and Move Down, Copy, Paste (each a command of its own, so that the items move
// while the clipboard holds one), and the change of load entry. After each command the
// project is saved, and three oracles of the test's own judge it:
//   - what Print Project prints in the window, taken as it stands (nothing is shown first, so
//     an item the command should have worked out again prints stale), must be what
//     project_probe, a program of its own started afresh, prints from the saved file;
//   - every reference an item held before the command must name the same item, by unique id,
//     read from the saved file's own lines: a reference one rule followed and another forgot
//     (Cut, Move, renumbering) names another item or is refused;
//   - an item pasted names the items (by unique id) its original named when it was copied or
//     cut, those still in the project; a reference whose item has gone is refused, and the
//     paste says so.
// The commands change, half the time, the items that bearings, posts and loads name, so that
// every kind of holder is exercised where it matters.
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "ReopenedSheets.h"
#include "SampleSession.h"
#include "beam/Load.h"
#include "core/items/ItemClipboard.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "platform/channel/MainChannel.h"
#include "platform/text/TextLines.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace fs = std::filesystem;

namespace {

// Random projects and commands on each: bounded, and the same on every run.
constexpr unsigned kSeeds = 40;
constexpr int kCommands = 5;

std::string Ref(int item, int reaction, char part) {
  return "#" + std::to_string(item) + "R" + std::to_string(reaction) + part;
}

struct TGenerator {
  std::mt19937 rnd;
  explicit TGenerator(unsigned seed) : rnd(seed) {}
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); }
  std::string Number() { return std::to_string(Pick(1, 9)) + "." + std::to_string(Pick(0, 9)); }

  // A 4 m beam (loads only or steel) numbered n: a typed UDL and, when from > 0, a point
  // load at 1 m bringing forward dead and live halves of item from's reaction; a steel beam
  // also carries a reaction of item bearingFrom on its first bearing.
  std::vector<std::string> Beam(int n, bool steel, int from, int reaction, int bearingFrom) {
    const std::string u = std::to_string(1000 + n);
    std::vector<std::string> l = {"Item " + std::to_string(n) + (steel ? "=Steel beam: B" : "=Loads only beam: B") + u,
                                  "lz", "l# [Unique ID]=" + u, "lj [location]=B" + u, "L: [span]=4.000", "",
                                  "ld1UD [new load]", "ld1de [load desc]=dead", "ld1w1 [load]=" + Number()};
    if (from > 0) {
      l.insert(l.end(), {"ld2PD [new load]", "ld2de [load desc]=bf dead", "ld2w1 [load]=" + Ref(from, reaction, 'D'),
                         "ld2x1 [start pos]=1", "ld3PL [new load]", "ld3de [load desc]=bf live",
                         "ld3w1 [load]=" + Ref(from, reaction, 'L'), "ld3x1 [start pos]=1"});
    }
    l.emplace_back("lg [options]=");
    if (steel) {
      l.insert(l.end(), {"bg [steel grade]=43", "b1 [members]=1", "bu [sections]=BC", "bo [check order]=0",
                         "b? [flag %]=99", "bq [show details]=1", "bn [check section]=203x133x25 UB",
                         "bb1t [bearing type]=3 [bearing plate]"});
      if (bearingFrom > 0)
        l.insert(l.end(), {"bb1+ [add desc]=bf", "bb1+dead [add dead]=" + Ref(bearingFrom, 1, 'D'),
                           "bb1+live [add live]=" + Ref(bearingFrom, 1, 'L')});
      l.insert(l.end(), {"bb1m [masonry desc]=", "bb1s [masonry strength]=1.000", "bb1w [width]=100",
                         "bb1l [length]=250", "bb1p [plate thickness]=15", "bb1f [load factor]=1.55", "bb1/=",
                         "bb2t [bearing type]=0 [none]", "bb2/="});
    }
    l.insert(l.end(), {"lp [print ops]=" + std::string(steel ? "4" : "2"), "lv [recalculate]", ""});
    return l;
  }

  std::vector<std::string> Column(int n, int from, int reaction) {
    const std::string u = std::to_string(1000 + n);
    return {"Item " + std::to_string(n) + "=A column: C" + u, "az", "a# [Unique ID]=" + u, "aj [location]=C" + u,
            "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=" + Number(), "all [live]=" + Number(),
            "alo [offset]=N/A", "alp [position]=A", "aln [load name]=bf", "ald [dead]=" + Ref(from, reaction, 'D'),
            "all [live]=" + Ref(from, reaction, 'L'), "alo [offset]=N/A", "alp [position]=A",
            "alb [length]=3.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y",
            "ao [check]=0", "an [user size]=203x203x46 UC", "ab [base]=0", "a/=", "a? [flag %]=99",
            "ac [recalc now]", ""};
  }

  std::vector<std::string> Post(int n, int from, int reaction) {
    const std::string u = std::to_string(1000 + n);
    return {"Item " + std::to_string(n) + "=Post or stud", "t# [Unique ID]=" + u, "tj [location]=P" + u,
            "tl [length]=2.400", "tln [load name]=bf", "tld [dead]=" + Ref(from, reaction, 'D'),
            "tll [live]=" + Ref(from, reaction, 'L'), "tlo [offset]=", "tlp [position]=A", "tb [width]=100",
            "td [depth]=100", "tw [wet]=0", "tn [grade]=C24", "tk [k3 value]=1.00", "tx [le xx]=1.0L",
            "ty [le yy]=1.0L", "tq [details]=1", "tp [print ops]=128", "t/=", "t!", ""};
  }

  std::string Project() {
    std::vector<std::string> lines = {"\xF7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                      "{Version 7.02}", "", "jl [load entry]=dead/live", ""};
    const int n = Pick(4, 6);
    std::vector<int> beams;  // the beams' item numbers, whose loads the commands change
    for (int i = 1; i <= n; ++i) {
      const int from = i == 1 ? 0 : Pick(1, i - 1), reaction = Pick(1, 2);
      // A bearing brings a beam's reaction forward more often than a column's or a post's.
      const int bearingFrom = beams.empty() || Pick(0, 3) == 0 ? Pick(1, std::max(1, i - 1))
                                                               : beams[static_cast<std::size_t>(Pick(0, static_cast<int>(beams.size()) - 1))];
      std::vector<std::string> item;
      switch (i == 1 ? 0 : Pick(0, 4)) {
        case 0: item = Beam(i, false, from, reaction, 0); break;
        case 1:
        case 2: item = Beam(i, true, Pick(0, 1) == 0 ? 0 : from, reaction, bearingFrom); break;
        case 3: item = Column(i, from, reaction); break;
        default: item = Post(i, from, reaction); break;
      }
      if (item.front().find("beam") != std::string::npos) beams.push_back(i);
      lines.insert(lines.end(), item.begin(), item.end());
    }
    lines.emplace_back("- END OF FILE -");
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
};

// The references of a project file, read from the file's own lines: items are numbered in
// the order their headers stand, and "#<n>R" in any value names item n. For each item (by
// unique id) the unique ids of the items it names (-n for a number that names no item), and
// apart the unique ids that a bearing's additional load names. An oracle apart from the
// program's rule for following references.
struct TReferences {
  std::map<int, std::multiset<int>> named;
  std::set<int> namedByBearings;
  std::set<int> namedByPosts;
  std::set<int> namedByAny;
};

TReferences ReadReferences(const std::string& file) {
  static const std::regex uid(R"(^[lat]# \[Unique ID\]=(\d+))");
  static const std::regex ref(R"(#(\d+)R)");
  std::vector<int> uids;  // by item number - 1
  std::vector<std::vector<std::pair<int, char>>> named;  // the item numbers each item names, by whom: 'b' a
                                                        // bearing, 'p' a post load, else ' ' 
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find('\n', at);
    if (end == std::string::npos) end = file.size();
    std::string line = file.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch m;
    if (line.rfind("Item ", 0) == 0) {
      uids.push_back(0);
      named.emplace_back();
    } else if (!uids.empty() && std::regex_search(line, m, uid)) {
      uids.back() = std::stoi(m[1].str());
    } else if (!uids.empty()) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string value = line.substr(eq + 1);
      for (auto it = std::sregex_iterator(value.begin(), value.end(), ref); it != std::sregex_iterator(); ++it)
        named.back().push_back({std::stoi((*it)[1].str()), line.rfind("bb", 0) == 0   ? 'b'
                                                           : line.rfind("tl", 0) == 0 ? 'p'
                                                                                      : ' '});
    }
  }
  TReferences r;
  for (std::size_t i = 0; i < uids.size(); ++i) {
    std::multiset<int>& mine = r.named[uids[i]];
    for (const auto& [n, by] : named[i]) {
      const int target = n >= 1 && n <= static_cast<int>(uids.size()) ? uids[static_cast<std::size_t>(n - 1)] : -n;
      mine.insert(target);
      r.namedByAny.insert(target);
      if (by == 'b') r.namedByBearings.insert(target);
      if (by == 'p') r.namedByPosts.insert(target);
    }
  }
  return r;
}

// The unique ids an item names, each once: a change of load entry may join a dead and a
// live reference into one total or part one into two, naming the same item.
std::set<int> Targets(const std::multiset<int>& named) { return {named.begin(), named.end()}; }

// The lines of a printed text, the blank lines at its end left out.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines = txp::SplitTextLines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

class ReferencesFollow : public SampleSession {
 protected:
  void Settled() {
    ASSERT_TRUE(txtest::SpinUntil(Idle, 20000));
    txtest::Settle();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) d->reject();
    txtest::Settle();
  }

  // What Print Project prints, as it stands: nothing is shown or worked out for it beyond
  // what printing itself does, so a sheet left stale by a command prints stale here.
  static std::vector<std::string> Printed() {
    std::string text;
    for (const auto& sheet : PrintProjectSheets())
      for (const std::string& line : sheet) text += line + "\n";
    return SplitLines(text);
  }

  // What a program of its own prints from the file: project_probe, started afresh on it.
  std::vector<std::string> PrintedApart(const fs::path& file) {
    const fs::path out = file.parent_path() / "apart";
    std::error_code ec;
    fs::remove_all(out, ec);
    txtest::RunProbe(file, out, "--printed");  // a box while reading shows as a sheet difference
    const std::string text = txtest::ReadText(out / "project.printed.txt");
    EXPECT_FALSE(text.empty()) << txtest::ReadText(out.string() + ".stderr");
    return SplitLines(text);
  }

  std::string Warnings() {
    std::string out;
    for (const RecordedMessage& m : Messages().Log()) out += m.AllText() + "\n";
    return out;
  }

  void ChangeLoadEntry(bool deadLive) {
    Win().Options().PrjDetailsAnswer = [deadLive](TPrjDetailsDlg& dlg) {
      for (QRadioButton* b : dlg.findChildren<QRadioButton*>())
        if (b->text().contains(deadLive ? QStringLiteral("Separate dead") : QStringLiteral("Total"))) b->setChecked(true);
      return static_cast<int>(QDialog::Accepted);
    };
    // "... CONTINUE?", and "... ARE YOU SURE?" over five items.
    Messages().QueueAnswer(mrYes);
    if (ItemCount() > 5) Messages().QueueAnswer(mrYes);
    Trigger("acPrjInfo");
    Win().Options().PrjDetailsAnswer = {};
  }

  // The list index of the item of unique id uid, -1 when none.
  static int IndexOf(int uid) {
    for (int i = 0; i < ItemCount(); ++i)
      if (ItemList->ItemAt(i)->UniqueId() == uid) return i;
    return -1;
  }

  // An item the saved file says is named by another (by a bearing when bearing): half the
  // time when there is one, so that the items whose users must follow are the ones changed.
  static int OftenNamed(TGenerator& g, const std::set<int>& named, int fallback) {
    if (named.empty() || g.Pick(0, 1) == 0) return fallback;
    auto it = named.begin();
    std::advance(it, g.Pick(0, static_cast<int>(named.size()) - 1));
    const int index = IndexOf(*it);
    return index >= 0 ? index : fallback;
  }

  // The items whose users are to follow: those a bearing, a post or any load names, in turn.
  static const std::set<int>& Holders(TGenerator& g, const TReferences& refs) {
    switch (g.Pick(0, 2)) {
      case 0: return refs.namedByBearings;
      case 1: return refs.namedByPosts;
      default: return refs.namedByAny;
    }
  }

  // What the clipboard holds, as the saved file said before it was filled: the unique ids
  // its item named.
  struct THeld {
    bool any = false;
    std::set<int> targets;
  };

  // The item at index goes to the clipboard (copied, or cut when it is gone after the
  // command): what it named is held.
  void Hold(int uid, const TReferences& refs) {
    const auto it = refs.named.find(uid);
    held_.any = true;
    held_.targets = it == refs.named.end() ? std::set<int>{} : Targets(it->second);
  }

  // One random command; what it was, for the failure message.
  std::string RandomCommand(TGenerator& g, const TReferences& refs) {
    const int count = ItemCount();
    const int any = g.Pick(0, count - 1);
    switch (g.Pick(0, 9)) {
      case 0:
      case 1:
      case 2: {
        const int index = OftenNamed(g, g.Pick(0, 1) == 0 ? refs.namedByBearings : refs.namedByAny, any);
        auto* beam = dynamic_cast<TAbstractBeam*>(ItemList->ItemAt(index));
        if (beam == nullptr || beam->Loads.empty()) return "no edit";
        const std::string w = g.Number();
        beam->Loads.front()->SetLd1XP(w);
        SendToMain(wmItemApplied, beam->Id(), 0);
        return "item " + std::to_string(beam->Id()) + " load 1 = " + w + " applied";
      }
      case 3: {
        const int index = OftenNamed(g, Holders(g, refs), any);
        const int uid = ItemList->ItemAt(index)->UniqueId();
        Messages().QueueAnswers({mrYes});
        SendToMain(wmCutItem, index);
        if (IndexOf(uid) < 0) Hold(uid, refs);
        return "cut item at " + std::to_string(index);
      }
      case 4: {
        // An item named moves: every reference to it must follow its new number.
        const int index = OftenNamed(g, Holders(g, refs), any);
        SendToMain(wmMoveItemUp, index);
        return "move up " + std::to_string(index);
      }
      case 5: {
        const int index = OftenNamed(g, Holders(g, refs), any);
        SendToMain(wmMoveItemDown, index);
        return "move down " + std::to_string(index);
      }
      case 6:
      case 7: {
        // Mostly an item that names others, so that what the clipboard holds must follow.
        int index = any;
        for (int tries = 0; tries < 4 && (refs.named.count(ItemList->ItemAt(index)->UniqueId()) == 0 ||
                                          refs.named.at(ItemList->ItemAt(index)->UniqueId()).empty());
             ++tries)
          index = g.Pick(0, count - 1);
        Hold(ItemList->ItemAt(index)->UniqueId(), refs);
        SendToMain(wmCopyItem, index);
        return "copy " + std::to_string(index);
      }
      case 8:
        if (!held_.any) return "no paste";
        SendToMain(wmPasteItem);
        pasted_ = true;
        return "paste";
      default: {
        const bool toDeadLive = ProjectInfo.LoadEntry != leDeadLive;
        ChangeLoadEntry(toDeadLive);
        return toDeadLive ? "to dead + live" : "to totals";
      }
    }
  }

  fs::path file_;
  THeld held_;
  bool pasted_ = false;
};

// After each command: what Print Project prints in the window is what a program of its own
// prints from the saved file, and every item that was there before the command names the
// same items (by unique id) as it did, none dropped or refused. The property holds for a
// reference that a rule follows; the run shows it for every kind of load holder because the
// items changed are, half the time, those that bearings and loads name.
TEST_F(ReferencesFollow, AfterEachCommandThePrintIsThatOfTheSavedFileAndEveryReferenceNamesItsItem) {
  file_ = fs::path(SampleFile()).parent_path() / "Random.txv";
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    TGenerator g(seed);
    const std::string project = g.Project();
    txtest::WriteFileBytes(file_, project);
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file_.string());
    ASSERT_NO_FATAL_FAILURE(Settled());
    std::vector<std::string> warnings;  // of the first reading, and of every command since
    auto keepWarnings = [&] {
      for (const RecordedMessage& m : Messages().Log()) {
        warnings.push_back(m.taskBox.content);
        warnings.push_back(m.dialog.message);
      }
    };
    keepWarnings();
    Forget();
    TReferences refs = ReadReferences(project);
    // Nothing held from the project of the seed before.
    held_ = {};
    CreateItemClipboard();
    std::string run;
    for (int k = 0; k < kCommands && ItemCount() > 1; ++k) {
      // A dialog put up while a command runs (the correction dialog of a reference that a
      // rule refused, say) is closed and counts as a failure; one that comes back again and
      // again would hold the run, which then ends at once, failed, saying so.
      std::string modal;
      int dialogs = 0;
      QTimer closer;
      QObject::connect(&closer, &QTimer::timeout, [&modal, &dialogs, &run, seed] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          modal += d->windowTitle().toStdString() + "; ";
          if (++dialogs > 5) {
            std::cerr << "FAILED: seed " << seed << ": " << run << "...: a dialog was put up again and again: " << modal
                      << std::endl;
            std::_Exit(1);
          }
          d->reject();
        }
      });
      closer.start(50);
      pasted_ = false;
      run += RandomCommand(g, refs) + "; ";
      closer.stop();
      ASSERT_EQ(modal, "") << "a dialog was put up by seed " << seed << ": " << run;
      ASSERT_NO_FATAL_FAILURE(Settled());
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + run);
      const std::vector<std::string> printed = Printed();
      Win().SetPrjNotSaved(true);
      Trigger("acFileSave");
      ASSERT_FALSE(Win().PrjNotSaved());
      const TReferences now = ReadReferences(txtest::ReadText(file_));
      int copies = 0;
      for (const auto& [holder, named] : now.named) {
        const auto before = refs.named.find(holder);
        if (before != refs.named.end()) {
          EXPECT_EQ(Targets(named), Targets(before->second)) << "the items the item of unique id " << holder << " names";
          continue;
        }
        // The pasted copy: it names what its original named when it went to the clipboard,
        // each item still in the project; one that has gone is refused, and the paste says so.
        ++copies;
        ASSERT_TRUE(pasted_) << "an item of unique id " << holder << " came from nowhere";
        std::set<int> kept;
        bool gone = false;
        for (const int t : held_.targets) {
          if (now.named.count(t) != 0)
            kept.insert(t);
          else
            gone = true;
        }
        EXPECT_EQ(Targets(named), kept) << "the items the pasted copy (unique id " << holder << ") names";
        if (gone) {
          EXPECT_NE(Warnings().find("no longer in the project"), std::string::npos)
              << "the paste did not say which references it could not keep";
        }
      }
      if (pasted_) {
        EXPECT_EQ(copies, 1) << "the paste made no item, or more than one";
      }
      const std::vector<std::string> apart = PrintedApart(file_);
      keepWarnings();
      const auto d = txtest::CompareReopenedSheets(printed, apart, warnings);
      ASSERT_TRUE(d.same) << "printed line " << d.line << "\n in the window:     " << d.first
                          << "\n from the saved file: " << d.again << "\n" << Warnings();
      Forget();  // an answer a refused command did not take answers nothing later
      refs = now;
    }
  }
}
