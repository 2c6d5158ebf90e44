// Random projects whose items bring forward each other's reactions through every kind of load
// holder - beam loads, column loads, post loads and a steel beam's bearing additional loads -
// changed by a random run of the main window's commands: an applied edit of a beam's load,
// Cut, Move Up and Move Down, Copy and Paste, and the change of load entry. After the run,
// every item's sheet (each shown as the user shows it) must be the sheet that a fresh open of
// the saved file gives: an item that should have been worked out again, or a reference that
// one command followed and another forgot, shows as a difference. The oracle is the program's
// own fresh reading of the file, not its rule for following references.
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "ReopenedSheets.h"
#include "SampleSession.h"
#include "beam/Load.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "platform/channel/MainChannel.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace fs = std::filesystem;

namespace {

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
    for (int i = 1; i <= n; ++i) {
      const int from = i == 1 ? 0 : Pick(1, i - 1), reaction = Pick(1, 2);
      std::vector<std::string> item;
      switch (i == 1 ? 0 : Pick(0, 3)) {
        case 0: item = Beam(i, false, from, reaction, 0); break;
        case 1: item = Beam(i, true, Pick(0, 1) == 0 ? 0 : from, reaction, Pick(1, i - 1)); break;
        case 2: item = Column(i, from, reaction); break;
        default: item = Post(i, from, reaction); break;
      }
      lines.insert(lines.end(), item.begin(), item.end());
    }
    lines.emplace_back("- END OF FILE -");
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
};

// The references of a project file as pairs (unique id of the item holding one, unique id
// of the item it names), read from the file's own lines: items are numbered in the order
// their headers stand, and "#<n>R" in any value names item n. An oracle apart from the
// program's rule for following references: a command may refuse, or drop a reference with
// the item holding it, but a reference held before and after must name the same item.
std::set<std::pair<int, int>> ReferencePairs(const std::string& file) {
  static const std::regex uid(R"(^[lat]# \[Unique ID\]=(\d+))");
  static const std::regex ref(R"(#(\d+)R)");
  std::vector<int> uids;                 // by item number - 1
  std::vector<std::vector<int>> named;   // the item numbers each item names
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
        named.back().push_back(std::stoi((*it)[1].str()));
    }
  }
  std::set<std::pair<int, int>> pairs;
  for (std::size_t i = 0; i < uids.size(); ++i)
    for (int n : named[i])
      pairs.insert({uids[i], n >= 1 && n <= static_cast<int>(uids.size()) ? uids[static_cast<std::size_t>(n - 1)] : -n});
  return pairs;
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

  // Every item shown as the user shows it, in list order; its sheet and full print lines
  // and those of its designs.
  std::vector<std::vector<std::string>> Sheets() {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < ItemCount(); ++i) {
      SendToMain(wmRedisplayItem, ItemList->ItemAt(i)->Id(), 0);
      txtest::SpinUntil(Idle);
      TBaseItem* item = ItemList->ItemAt(i);
      std::vector<std::string> lines = {item->PrjMgrLine()};
      auto add = [&lines](const TBaseItem& it) {
        lines.insert(lines.end(), it.DispLines.begin(), it.DispLines.end());
        lines.insert(lines.end(), it.PrintLines.begin(), it.PrintLines.end());
      };
      add(*item);
      if (auto* beam = dynamic_cast<TBaseBeam*>(item)) {
        if (beam->CanShowStl() && beam->Stl() != nullptr) add(*beam->Stl());
        if (beam->CanShowTim() && beam->Tim() != nullptr) add(*beam->Tim());
      }
      out.push_back(std::move(lines));
    }
    return out;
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

  // One random command; what it was, for the failure message.
  std::string RandomCommand(TGenerator& g) {
    const int count = ItemCount();
    const int index = g.Pick(0, count - 1);
    switch (g.Pick(0, 5)) {
      case 0: {
        auto* beam = dynamic_cast<TAbstractBeam*>(ItemList->ItemAt(index));
        if (beam == nullptr || beam->Loads.empty()) return "no edit";
        const std::string w = g.Number();
        beam->Loads.front()->SetLd1XP(w);
        SendToMain(wmItemApplied, beam->Id(), 0);
        return "item " + std::to_string(beam->Id()) + " load 1 = " + w + " applied";
      }
      case 1:
        Messages().QueueAnswers({mrYes});
        SendToMain(wmCutItem, index);
        return "cut item at " + std::to_string(index);
      case 2:
        SendToMain(wmMoveItemUp, index);
        return "move up " + std::to_string(index);
      case 3:
        SendToMain(wmMoveItemDown, index);
        return "move down " + std::to_string(index);
      case 4:
        SendToMain(wmCopyItem, index);
        SendToMain(wmPasteItem);
        return "copy and paste " + std::to_string(index);
      default: {
        const bool toDeadLive = ProjectInfo.LoadEntry != leDeadLive;
        ChangeLoadEntry(toDeadLive);
        return toDeadLive ? "to dead + live" : "to totals";
      }
    }
  }
};

TEST_F(ReferencesFollow, EverySheetAfterAnyRunOfCommandsIsTheSheetOfTheSavedFile) {
  const fs::path file = fs::path(SampleFile()).parent_path() / "Random.txv";
  for (unsigned seed = 1; seed <= 100; ++seed) {
    TGenerator g(seed);
    const std::string project = g.Project();
    const auto referencedBefore = ReferencePairs(project);
    std::set<int> holdersBefore;
    for (const auto& p : referencedBefore) holdersBefore.insert(p.first);
    txtest::WriteFileBytes(file, project);
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file.string());
    ASSERT_NO_FATAL_FAILURE(Settled());
    Forget();
    std::string run;
    for (int k = 0; k < 5 && ItemCount() > 1; ++k) {
      run += RandomCommand(g) + "; ";
      ASSERT_NO_FATAL_FAILURE(Settled());
      Forget();  // an answer a refused command did not take answers nothing later
    }
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + run);
    const auto before = Sheets();
    Win().SetPrjNotSaved(true);
    Trigger("acFileSave");
    ASSERT_FALSE(Win().PrjNotSaved());
    Forget();
    // Every reference an item held from the start still names the item it named.
    for (const auto& p : ReferencePairs(txtest::ReadText(file))) {
      if (holdersBefore.count(p.first) == 0) continue;
      EXPECT_EQ(referencedBefore.count(p), 1u)
          << "the item of unique id " << p.first << " now names the item of unique id " << p.second;
    }
    Win().OpenFile(file.string());
    ASSERT_NO_FATAL_FAILURE(Settled());
    const auto again = Sheets();
    ASSERT_EQ(again.size(), before.size());
    std::vector<std::string> warnings;
    for (const RecordedMessage& m : Messages().Log()) {
      warnings.push_back(m.taskBox.content);
      warnings.push_back(m.dialog.message);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
      const auto d = txtest::CompareReopenedSheets(before[i], again[i], warnings);
      EXPECT_TRUE(d.same) << "item " << i + 1 << " line " << d.line << "\n after the commands: " << d.first
                          << "\n opened from the file:  " << d.again << "\n" << Warnings();
    }
  }
}
