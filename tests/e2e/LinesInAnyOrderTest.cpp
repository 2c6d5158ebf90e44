// An item's lines read in any order give the item its lines give in the order the program
// writes them. Each item kind is written once in that order with every field away from its
// starting value (a wet post, a glulam and a flitch member, diagrams printed, a column
// extending above with typed moments), then again in many orders within one project: every
// line (or load) moved to the front and to the end of the item, every line of a load moved to
// the front and to the end of its load, every order reversed, and shuffles of fixed seeds. A
// line that resets a field read before it shows in some pair of lines taken out of order,
// and each pair is out of order in one of the moves. The oracle is the item read in the
// written order, saved: each item of the other orders must save the very same lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/EachRow.h"
#include "ProbeCase.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using namespace txtest::probecase;

namespace {

// A part of an item that moves as one: a line, a load (its first line leads, the rest may
// change places among themselves), or the notes (which keep their order). The loads of a
// post or a column keep their order among themselves, which is the order of the loads.
struct TPart {
  std::vector<std::string> lines;
  bool innerMoves = false;
};

struct TKind {
  const char* name;
  std::string header;  // "Item 1=..." with the number left to the order
  std::string idKey;   // the unique id line's key, "t# [Unique ID]="
  std::vector<TPart> parts;
};

TPart Line(const std::string& l) { return {{l}, false}; }
TPart Load(std::vector<std::string> lines) { return {std::move(lines), true}; }
TPart Fixed(std::vector<std::string> lines) { return {std::move(lines), false}; }

std::vector<TPart> Lines(const std::vector<std::string>& lines) {
  std::vector<TPart> parts;
  for (const std::string& l : lines) parts.push_back(Line(l));
  return parts;
}

std::vector<TPart> Concat(std::vector<std::vector<TPart>> groups) {
  std::vector<TPart> all;
  for (auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return all;
}

// A beam's load lines, each a part of its own: every line names its load.
std::vector<TPart> BeamLoads() {
  return Lines({"ld1UD [new load]", "ld1de [load desc]=roof", "ld1w1 [load]=4", "ld2UL [new load]",
                "ld2de [load desc]=floor", "ld2w1 [load]=6", "ld3PD [new load]", "ld3de [load desc]=tank",
                "ld3w1 [load]=2", "ld3x1 [start pos]=1.5"});
}

TKind SteelBeam() {
  return {"steel beam", "=Steel beam: Beam S", "l# [Unique ID]=",
          Concat({Lines({"lz", "lj [location]=Beam S", "L: [span]=4.000"}), BeamLoads(),
                  Lines({"lg [options]=Loads/BM+SF/", "bg [steel grade]=50", "b2 [members]=2",
                         "bmsn [multi-sec note]=Y", "bu [sections]=BC", "be [span eff len]=0.5L",
                         "bl [span mex def]=L/360", "bo [check order]=0", "b? [flag %]=95", "bq [show details]=1",
                         "bn [check section]=203x133x25 UB", "bb1t [bearing type]=3 [bearing plate]",
                         "bb1+ [add desc]=wall over", "bb1+dead [add dead]=20", "bb1+live [add live]=10",
                         "bb1m [masonry desc]=brickwork", "bb1s [masonry strength]=0.7", "bb1w [width]=102",
                         "bb1l [length]=150", "bb1p [plate thickness]=10", "bb1f [load factor]=1.55"}),
                  {Fixed({"b/=steel note one", "b/=steel note two"}), Fixed({"l/=load note one", "l/=load note two"})},
                  Lines({"lp [print ops]=4", "lv [recalculate]"})})};
}

std::vector<TPart> TimberBeam(const char* name, const std::vector<std::string>& member) {
  return Concat({Lines({"lz", std::string("lj [location]=") + name, "L: [span]=3.000"}), BeamLoads(),
                 Lines({"lg [options]=BM+SF/"}), Lines(member), {Fixed({"t/=timber note one", "t/=timber note two"})},
                 Lines({"lp [print ops]=4", "lv [recalculate]"})});
}

TKind GlulamBeam() {
  return {"glulam beam", "=Timber beam: Beam G", "l# [Unique ID]=",
          TimberBeam("Beam G", {"tb [width]=90", "td [depth]=315", "te [E-value]=0", "tg [grade number]=34",
                                "tn [grade]=GL28h", "tl [span max def]=0.003L", "tm1 [cant max def]=0.006L",
                                "tm2 [cant max def]=0.006L", "tk [k3 value]=1.25", "tllclass [psi]=B",
                                "tw [wet]=1", "tq [details]=1", "t\u00F0 [number of members]=1",
                                "t? [flag %]=95", "tul [Glulam]=1", "tug [Grade]=GL28h", "tuct [Lam count]=7",
                                "tuthk [Lam thickness]=45"})};
}

TKind FlitchBeam() {
  return {"flitch beam", "=Timber beam: Beam F", "l# [Unique ID]=",
          TimberBeam("Beam F", {"tb [width]=75", "td [depth]=225", "te [E-value]=0", "tg [grade number]=1",
                                "tn [grade]=C24", "tl [span max def]=0.003L", "tm1 [cant max def]=0.006L",
                                "tm2 [cant max def]=0.006L", "tk [k3 value]=1.50", "tllclass [psi]=A",
                                "tw [wet]=1", "tq [details]=1", "t\u00F0 [number of members]=2",
                                "t? [flag %]=95", "tf [is flitch beam]", "fb [plate width]=10",
                                "fd [plate depth]=200", "fo [bolt diameter]=16", "fs [bolt offset]=50"})};
}

TKind Column() {
  return {"column", "=A column: Grid C3", "a# [Unique ID]=",
          Concat({Lines({"az", "aj [location]=Grid C3", "au [use section types]=CB", "ag [steel grade]=50"}),
                  {Load({"aln [load name]=floor", "ald [dead]=100", "all [live]=50", "alo [offset]=100",
                         "alp [position]=1"}),
                   Load({"aln [load name]=roof", "ald [dead]=40", "all [live]=15", "alo [offset]=N/A",
                         "alp [position]=A"})},
                  Lines({"alb [length]=4.000", "aex [eff length x]=1.0L", "aey [eff length y]=0.85L",
                         "ala [length above]=2.500", "amj [additional moment desc]=crane",
                         "amx [additional moments]=2.500", "amy [additional moments]=1.500",
                         "ampx [additional moments]=12.5", "ampy [additional moments]=1.5",
                         "aq [show details]=Y", "ao [check]=0", "an [user size]=203x203x60 UC", "ap [printops]=8",
                         "ab [base]=1", "af [conc fcu]=30.0", "at [plate thick]=20", "ax [base dim1]=350",
                         "ay [base dim2]=350"}),
                  {Fixed({"a/=column note one", "a/=column note two"})},
                  Lines({"a? [flag %]=95", "ac [recalc now]"})})};
}

TKind Post() {
  return {"post", "=Post or stud", "t# [Unique ID]=",
          Concat({Lines({"tj [location]=Post P1", "tl [length]=2.400"}),
                  {Load({"tln [load name]=floor", "tld [dead]=6", "tll [live]=3", "tlo [offset]=25",
                         "tlp [position]=1"}),
                   Load({"tln [load name]=roof", "tld [dead]=2", "tll [live]=1.5", "tlo [offset]=",
                         "tlp [position]=A"})},
                  Lines({"tb [width]=100", "td [depth]=100", "tw [wet]=1", "tg [grade number]=1", "tn [grade]=C24",
                         "tk [k3 value]=1.50", "tmj[Add moment desc]=eccentric", "tmx[x moment]=0.5",
                         "tmy[y moment]=0.25", "t\u00F0 [members]=2", "tx [le xx]=1.0L", "ty [le yy]=0.85L",
                         "tq [details]=1", "tp [print ops]=4", "t? [flag %]=95"}),
                  {Fixed({"t/=post note one", "t/=post note two"})}, Lines({"t!"})})};
}

template <class T>
void MoveTo(std::vector<T>& v, std::size_t from, std::size_t to) {
  T x = v[from];
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(from));
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(to), x);
}

// A shuffle of its own, so that the orders do not depend on the C++ library.
template <class T>
void Shuffle(std::vector<T>& v, std::mt19937& g) {
  for (std::size_t i = v.size(); i > 1; --i) MoveTo(v, static_cast<std::size_t>(g() % i), i - 1);
}

// The parts in the order of the indices, the loads (the parts whose lines move among
// themselves) kept in their own order at the places the indices give them.
std::vector<TPart> InOrder(const std::vector<TPart>& parts, std::vector<std::size_t> at) {
  std::vector<std::size_t> loads;
  for (std::size_t i : at)
    if (parts[i].innerMoves) loads.push_back(i);
  std::sort(loads.begin(), loads.end());
  std::size_t next = 0;
  std::vector<TPart> order;
  for (std::size_t& i : at) order.push_back(parts[parts[i].innerMoves ? loads[next++] : i]);
  return order;
}

// The orders tried: the written order first.
std::vector<std::vector<TPart>> Orders(const std::vector<TPart>& written) {
  const std::size_t n = written.size();
  std::vector<std::size_t> same(n);
  for (std::size_t i = 0; i < n; ++i) same[i] = i;
  std::vector<std::vector<TPart>> orders = {written};
  for (std::size_t i = 0; i < n; ++i) {
    for (const std::size_t to : {std::size_t{0}, n - 1}) {
      std::vector<std::size_t> at = same;
      MoveTo(at, i, to);
      orders.push_back(InOrder(written, at));
    }
    // Inside a load: its lines after its first one.
    const std::size_t m = written[i].lines.size();
    if (!written[i].innerMoves) continue;
    for (std::size_t j = 1; j < m; ++j)
      for (const std::size_t to : {std::size_t{1}, m - 1}) {
        orders.push_back(written);
        MoveTo(orders.back()[i].lines, j, to);
      }
  }
  std::vector<std::size_t> back(same.rbegin(), same.rend());
  std::vector<TPart> reversed = written;
  for (TPart& p : reversed)
    if (p.innerMoves) std::reverse(p.lines.begin() + 1, p.lines.end());
  orders.push_back(InOrder(reversed, back));
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::mt19937 g(seed);
    std::vector<TPart> inner = written;
    for (TPart& p : inner)
      if (p.innerMoves && p.lines.size() > 2) {
        std::vector<std::string> rest(p.lines.begin() + 1, p.lines.end());
        Shuffle(rest, g);
        std::copy(rest.begin(), rest.end(), p.lines.begin() + 1);
      }
    std::vector<std::size_t> at = same;
    Shuffle(at, g);
    orders.push_back(InOrder(inner, at));
  }
  return orders;
}

// The project of the item in every order, item k with unique id 5001 + k.
std::vector<std::string> ProjectOfOrders(const TKind& kind, const std::vector<std::vector<TPart>>& orders) {
  std::vector<std::string> lines = txtest::ProjectHeader("dead/live");
  lines.insert(lines.end(), {"{ITEM DATA}", ""});
  for (std::size_t k = 0; k < orders.size(); ++k) {
    lines.push_back("Item " + std::to_string(k + 1) + kind.header);
    bool idWritten = false;
    for (const TPart& p : orders[k])
      for (const std::string& l : p.lines) {
        lines.push_back(l);
        // The unique id after the item's first line, whichever it is.
        if (!idWritten) lines.push_back(kind.idKey + std::to_string(5001 + k));
        idWritten = true;
      }
    lines.push_back("");
  }
  lines.insert(lines.end(), {"", "- END OF FILE -"});
  return lines;
}

// The saved items, each without its header and unique id lines (which differ by design).
std::vector<std::string> SavedItems(const std::string& saved, const std::string& idKey) {
  std::vector<std::string> items;
  bool inItem = false;
  for (const std::string& raw : SplitLines(saved)) {
    std::string l = raw;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("Item ", 0) == 0) {
      items.emplace_back();
      inItem = true;
      continue;
    }
    // The line of "=" ends an item's lines.
    if (l.rfind("{=====", 0) == 0) inItem = false;
    if (!inItem || l.rfind(idKey, 0) == 0) continue;
    items.back() += l + "\n";
  }
  return items;
}

std::string Described(const std::vector<TPart>& order) {
  std::string s;
  for (const TPart& p : order)
    for (const std::string& l : p.lines) s += "  " + l + "\n";
  return s;
}

struct TAnyOrderCase {
  TKind kind;
  std::vector<std::string> written;  // texts the item in written order must save
};

}  // namespace

TEST(LinesInAnyOrder, EveryItemKindReadsAlikeInEveryOrderOfItsLines) {
  const TAnyOrderCase cases[] = {
      {SteelBeam(),
       {"lg [options]=Loads/BM+SF/", "bn [check section]=203x133x25 UB", "bb1+dead [add dead]=20",
        "l/=load note two", "b/=steel note two", "ld3x1 [start pos]=1.5"}},
      {GlulamBeam(), {"lg [options]=BM+SF/", "tw [wet]=1", "tul [Glulam]=1", "tug [Grade]=GL28h", "tuct [Lam count]=7", "t/=timber note two"}},
      {FlitchBeam(), {"tw [wet]=1", "tf [is flitch beam]", "fb [plate width]=10", "fd [plate depth]=200"}},
      {Column(),
       {"ala [length above]=2.500", "ampx [additional moments]=12.5", "an [user size]=203x203x60 UC",
        "au [use section types]=CB", "aln [load name]=roof", "all [live]=15", "a/=column note two"}},
      {Post(), {"tw [wet]=1", "tll [live]=3", "tll [live]=1.5", "tlo [offset]=25", "t/=post note two"}},
  };
  txtest::EachRow(cases, [&](const TAnyOrderCase& c) {
    SCOPED_TRACE(c.kind.name);
    const std::vector<std::vector<TPart>> orders = Orders(c.kind.parts);
    const fs::path dir = txtest::MakeTempDir("any-order");
    txtest::WriteProject(dir / "Orders.txv", ProjectOfOrders(c.kind, orders));
    Probe(dir / "Orders.txv", dir / "out");
    const std::vector<std::string> items =
        SavedItems(txp::DecodeWin1252(ReadText(dir / "out" / "Orders.txv")), c.kind.idKey);
    ASSERT_EQ(items.size(), orders.size());
    // The oracle holds the fields as written.
    for (const std::string& text : c.written) EXPECT_TRUE(Has(items[0], text + "\n")) << text << "\n" << items[0];
    for (std::size_t k = 1; k < orders.size(); ++k)
      EXPECT_EQ(items[0], items[k]) << "order " << k << ":\n" << Described(orders[k]);
  });
}
