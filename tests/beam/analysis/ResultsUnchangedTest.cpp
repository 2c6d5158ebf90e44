// The analysis gives bit for bit the results it gave when data/analysis_results.txt was
// written: every envelope value and position, reaction, deflection and cantilever length,
// the moment and shear at the table stations, the analysis table, the load-table texts and
// the typed texts as evaluation left them, for a set of hand-picked beams and for seeded
// random beams in both load-entry modes, each also analysed again after a change of span,
// of a load text, of the load-entry mode and of the decimal separator.
//
// Each beam's record (floats as hexadecimal floats) is reduced to a 64-bit FNV-1a digest; the file
// holds one line per beam: its name and the digest. A changed digest names the beam and
// prints its record; the record of the earlier build is printed the same way by running
// that build with TX_WRITE_RESULTS=<file> (which also writes a new digest file there).
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BeamFixtures.h"

namespace {

// The exact value as a hexadecimal float, the same under any desktop locale.
std::string Hex(double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::uint64_t Fnv1a(const std::string& s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string DigestText(std::uint64_t h) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// A typed load.
struct LoadText {
  char type, dur;
  std::string w1, x1, w2, x2;
};

struct BeamCase {
  std::string name;
  TLoadEntry mode;
  float span;
  std::vector<LoadText> loads;
};

const TWhichLoads kEvery{duNA, duDead, duLive};

// Everything the analysis gives a reader of the beam, in a fixed order.
void Record(TestBeam& b, std::ostringstream& o, RecordingUserMessages& messages) {
  messages.Clear();
  b.RedoAll();
  for (const RecordedMessage& m : messages.Log()) o << "message " << m.AllText() << "\n";
  o << "fault " << b.GeometryFault() << "\n";
  o << "geom " << Hex(b.Span()) << ' ' << Hex(b.R1CantLen()) << ' ' << Hex(b.R2CantLen()) << ' ' << b.IsBeam
    << b.IsR1Cant << b.IsR2Cant << b.ConcenLoad << ' ' << Hex(b.SMaxM) << "\n";
  const TEnvelope* envs[] = {&b.MaxBMspan, &b.MaxBMspanU, &b.MaxBMcantR1, &b.MaxBMcantR2,
                             &b.MaxSFspan, &b.MaxSFspanU, &b.MaxSFcantR1, &b.MaxSFcantR2};
  for (const TEnvelope* e : envs) {
    o << "env";
    for (const TValPos& v : *e) o << ' ' << Hex(v.value) << ',' << Hex(v.pos);
    o << "\n";
  }
  o << "spandef";
  for (const TValPos* v : {&b.SpanDefDead, &b.SpanDefLLSpan, &b.SpanDefLLcant, &b.SpanDefAll})
    o << ' ' << Hex(v->value) << ',' << Hex(v->pos);
  o << "\ntips";
  for (float v : {b.CantR1DefDead, b.CantR1DefLLSpan, b.CantR1DefLLCant, b.CantR1DefAll, b.CantR2DefDead,
                  b.CantR2DefLLSpan, b.CantR2DefLLCant, b.CantR2DefAll})
    o << ' ' << Hex(v);
  o << "\nreact";
  for (int r = 1; r <= 2; ++r)
    for (const TWhichLoads& w : {kEvery, kDead, kLive}) {
      o << ' ' << Hex(b.React(r, w, eqNoFactor)) << ' ' << Hex(b.React(r, w, eqFactored)) << ' '
        << Hex(b.ReactLLSpanOnly(r, w, eqNoFactor)) << ' ' << Hex(b.MaxReact(r, w, eqNoFactor)) << ' '
        << Hex(b.MinReact(r, w, eqNoFactor));
    }
  o << "\nmaxdef";
  for (const auto& [w, p] : std::vector<std::pair<TWhichLoads, TLiveOn>>{
           {kDead, loSpanOnly}, {kLive, loSpanOnly}, {kLive, loCantOnly}, {kEvery, loAll}}) {
    const TValPos v = b.MaxSpanDeflection(w, p);
    o << ' ' << Hex(v.value) << ',' << Hex(v.pos);
  }
  o << "\n";
  for (const TWhichLoads& w : {kDead, kLive, kEvery}) {
    TArray20Single d{};
    b.GetSpanDef20(w, loAll, d);
    o << "def20";
    for (float v : d) o << ' ' << Hex(v);
    o << "\n";
  }
  // Moment and shear at the table stations and just beyond each support, every pattern.
  const float L = b.Span();
  std::vector<float> xs;
  for (int i = 0; i <= 20; ++i) xs.push_back(static_cast<float>(i) * L / 20);
  for (float x : {-b.R1CantLen(), -0.00001f, L + 0.00001f, L + b.R2CantLen()}) xs.push_back(x);
  for (int p = loSpanOnly; p <= loMax; ++p) {
    o << "at" << p;
    for (float x : xs)
      o << ' ' << Hex(b.BMat(x, kEvery, static_cast<TLiveOn>(p), eqNoFactor)) << ','
        << Hex(b.SFat(x, kEvery, static_cast<TLiveOn>(p), eqNoFactor));
    o << "\n";
  }
  o << "between " << Hex(b.LoadBetween(-1.0f, L / 3)) << ' ' << Hex(b.LoadBetween(L / 2, L + 5)) << "\n";
  for (TLoad* ld : b.Loads) {
    const BmDataRec d = ld->DataRec();
    o << "load " << d.TypChar << d.DurChar << '|' << d.LdName << '|' << d.Ld1XP << '|' << d.FromXP << '|' << d.Ld2XP
      << '|' << d.ThruXP << '|' << ld->TableLine() << '|' << ld->CantLine() << '|' << Hex(ld->From()) << ' '
      << Hex(ld->Thru()) << ' ' << Hex(ld->LdW1()) << ' ' << Hex(ld->LdW2()) << ' ' << Hex(ld->R1comp()) << ' '
      << Hex(ld->R2comp()) << ' ' << Hex(ld->R1compLLSpanOnly()) << ' ' << Hex(ld->R2compLLSpanOnly()) << ' '
      << Hex(ld->TotL) << ' ' << Hex(ld->Cent) << ' ' << Hex(ld->RoC()) << ' ' << ld->WhereActs();
    for (int w : ld->Txw) o << ' ' << w;
    o << "\n";
  }
  ABlock cb;
  cb.Z = 1234.5f;
  cb.SA = 2890.0f;
  cb.EI = 4797.0f;
  for (const std::string& line : b.AnalysisLines(cb)) o << "table " << line << "\n";
}

std::unique_ptr<TestBeam> Build(const BeamCase& c) {
  ProjectInfo.LoadEntry = c.mode;
  auto b = std::make_unique<TestBeam>(7);
  b->SetDeadLive(c.mode == leDeadLive);
  b->SetSpan(c.span);
  for (const LoadText& l : c.loads) b->Add(l.type, l.dur, l.w1, l.x1, l.w2, l.x2, "ld");
  return b;
}

// The beam as built, then after each change, every state recorded.
std::string Scenario(const BeamCase& c, RecordingUserMessages& messages) {
  std::ostringstream o;
  auto b = Build(c);
  o << "== as typed\n";
  Record(*b, o, messages);
  o << "== analysed again unchanged\n";
  Record(*b, o, messages);
  o << "== span changed\n";
  b->SetSpan(c.span + 0.75f);
  Record(*b, o, messages);
  if (!b->Loads.empty()) {
    o << "== first load changed\n";
    TLoad* ld = b->Loads.back();
    ld->SetLd1XP(ld->Typed().Ld1XP + "+0.5");
    b->SetEdited(true);
    Record(*b, o, messages);
  }
  o << "== other load-entry mode\n";
  const TLoadEntry other = c.mode == leDeadLive ? leTotal : leDeadLive;
  ProjectInfo.LoadEntry = other;
  b->SetDeadLive(other == leDeadLive);
  b->SetEdited(true);
  Record(*b, o, messages);
  o << "== decimal comma\n";
  {
    const ScopedNumberFormat comma(',', '.');
    b->SetEdited(true);
    Record(*b, o, messages);
  }
  o << "== decimal point again\n";
  b->SetEdited(true);
  Record(*b, o, messages);
  return o.str();
}

// Beams of the kinds the analysis tests use: every load kind, both cantilevers, a plain
// cantilever, span texts, brought-forward and faulty texts, reversed and missing positions.
std::vector<BeamCase> HandPicked() {
  std::vector<BeamCase> v;
  for (TLoadEntry m : {leTotal, leDeadLive}) {
    const std::string tag = m == leTotal ? "total " : "deadlive ";
    v.push_back({tag + "udl", m, 6, {{'U', 'D', "4", "", "", ""}}});
    v.push_back({tag + "udl dead live", m, 4, {{'U', 'D', "3", "", "", ""}, {'U', 'L', "1.5", "", "", ""}}});
    v.push_back({tag + "point mid", m, 5, {{'P', 'L', "10", "L/2", "", ""}}});
    v.push_back({tag + "point off", m, 5, {{'P', 'D', "8", "1.2", "", ""}, {'P', 'L', "6", "3.7", "", ""}}});
    v.push_back({tag + "part udl", m, 6, {{'R', 'D', "5", "1", "", "4"}}});
    v.push_back({tag + "varying", m, 6, {{'V', 'L', "2", "0", "8", "L"}}});
    v.push_back({tag + "varying down", m, 6, {{'V', 'D', "9", "1.5", "1", "5.25"}}});
    v.push_back({tag + "right cantilever", m, 6,
                 {{'U', 'D', "2", "", "", ""},
                  {'R', 'D', "2", "6", "", "8"},
                  {'U', 'L', "4", "", "", ""},
                  {'R', 'L', "5", "6", "", "8"}}});
    v.push_back({tag + "left cantilever", m, 5,
                 {{'U', 'D', "3", "", "", ""}, {'R', 'L', "2", "-1.5", "", "0"}, {'P', 'D', "4", "-1.5", "", ""}}});
    v.push_back({tag + "both cantilevers", m, 6,
                 {{'U', 'D', "2.5", "", "", ""},
                  {'R', 'L', "3", "-1.5", "", "2"},
                  {'V', 'D', "1", "-1.2", "4", "7"},
                  {'P', 'L', "12", "-1.5", "", ""},
                  {'P', 'D', "1", "7", "", ""}}});
    v.push_back({tag + "straddling varying", m, 4, {{'V', 'L', "3", "-1", "1", "5.5"}}});
    v.push_back({tag + "plain cantilever", m, 0, {{'P', 'D', "5", "2", "", ""}, {'R', 'L', "1", "0.5", "", "2"}}});
    v.push_back({tag + "plain cantilever varying", m, 0, {{'V', 'D', "4", "0", "0", "3"}}});
    v.push_back({tag + "span texts", m, 7.2f,
                 {{'R', 'D', "L/4", "L/3", "", "2L/3"}, {'P', 'L', "2*L", "L-1", "", ""}, {'V', 'D', "1", "l/4", "L", "3l"}}});
    v.push_back({tag + "hogging ends", m, 8,
                 {{'U', 'D', "1", "", "", ""}, {'P', 'D', "30", "-2", "", ""}, {'P', 'D', "30", "10", "", ""}}});
    v.push_back({tag + "uplift", m, 5, {{'U', 'D', "-2", "", "", ""}, {'P', 'L', "6", "6.5", "", ""}}});
    v.push_back({tag + "reversed", m, 5, {{'R', 'D', "3", "4", "", "1"}}});
    v.push_back({tag + "missing positions", m, 5, {{'R', 'D', "3", "", "", ""}, {'P', 'L', "2", "", "", ""}}});
    v.push_back({tag + "bad text", m, 5, {{'U', 'D', "3+", "", "", ""}, {'P', 'D', "2", "1.5", "", ""}}});
    v.push_back({tag + "unknown kind", m, 5, {{'X', 'D', "3", "", "", ""}, {'U', 'L', "2", "", "", ""}}});
    v.push_back({tag + "no loads", m, 5, {}});
    v.push_back({tag + "mm span", m, 4.0006f, {{'U', 'D', "3", "", "", ""}}});
    v.push_back({tag + "beyond the limit", m, 5, {{'P', 'D', "3", "200", "", ""}}});
    v.push_back({tag + "long span", m, 99, {{'U', 'D', "1", "", "", ""}, {'P', 'L', "50", "33.3", "", ""}}});
  }
  return v;
}

// A number text of a seeded value, with the decimals given.
std::string Number(std::mt19937& g, int lo, int hi, int decimals) {
  const int scale = decimals == 0 ? 1 : decimals == 1 ? 10 : decimals == 2 ? 100 : 1000;
  const int span = (hi - lo) * scale;
  const int n = lo * scale + static_cast<int>(g() % static_cast<unsigned>(span + 1));
  std::string s = std::to_string(n < 0 ? -n : n);
  if (decimals > 0) {
    while (static_cast<int>(s.size()) <= decimals) s.insert(0, "0");
    s.insert(s.size() - static_cast<std::size_t>(decimals), ".");
  }
  return n < 0 ? "-" + s : s;
}

std::vector<BeamCase> Random(TLoadEntry mode, int count, unsigned seed, int maxLoads = 12) {
  std::mt19937 g(seed);
  std::vector<BeamCase> v;
  for (int k = 0; k < count; ++k) {
    BeamCase c;
    c.name = std::string(mode == leTotal ? "random total " : "random deadlive ") + std::to_string(k);
    c.mode = mode;
    c.span = g() % 12 == 0 ? 0.0f : static_cast<float>(500 + g() % 11500) / 1000.0f;
    const int n = 1 + static_cast<int>(g() % static_cast<unsigned>(maxLoads));
    const bool leftCant = g() % 3 == 0, rightCant = g() % 3 == 0;
    const int lo = leftCant ? -3 : 0;
    const int hi = static_cast<int>(c.span) + (rightCant ? 3 : 0);
    for (int i = 0; i < n; ++i) {
      LoadText l;
      l.dur = g() % 2 == 0 ? 'D' : 'L';
      switch (g() % 4) {
        case 0:
          l.type = 'U';
          l.w1 = Number(g, 0, 12, 2);
          break;
        case 1: {
          l.type = 'R';
          l.w1 = Number(g, 0, 20, 2);
          const std::string a = Number(g, lo, hi, 3);
          l.x1 = a;
          l.x2 = g() % 5 == 0 ? "L" : Number(g, lo, hi + 1, 2);
          if (g() % 4 == 0) std::swap(l.x1, l.x2);
          break;
        }
        case 2:
          l.type = 'V';
          l.w1 = Number(g, 0, 15, 1);
          l.w2 = g() % 6 == 0 ? "L/2" : Number(g, 0, 15, 1);
          l.x1 = Number(g, lo, hi, 2);
          l.x2 = Number(g, lo, hi + 1, 2);
          break;
        default:
          l.type = 'P';
          l.w1 = g() % 10 == 0 ? "-" + Number(g, 0, 10, 1) : Number(g, 0, 60, 2);
          l.x1 = g() % 7 == 0 ? "L/3" : Number(g, lo, hi, 3);
          break;
      }
      c.loads.push_back(l);
    }
    v.push_back(c);
  }
  return v;
}

// TX_RESULTS_WIDER=<n> puts n more random beams of up to 40 loads in each mode into the
// records, for comparing two builds' records (they have no kept digests).
std::vector<BeamCase> AllCases() {
  std::vector<BeamCase> v = HandPicked();
  if (const char* wider = std::getenv("TX_RESULTS_WIDER"); wider != nullptr) {
    const int n = std::atoi(wider);
    for (BeamCase& c : Random(leDeadLive, n, 17, 40)) v.push_back(std::move(c));
    for (BeamCase& c : Random(leTotal, n, 71, 40)) v.push_back(std::move(c));
    for (std::size_t k = v.size() - 2 * static_cast<std::size_t>(n); k < v.size(); ++k) v[k].name = "wider " + v[k].name;
  }
  for (const BeamCase& c : Random(leDeadLive, 200, 20261214)) v.push_back(c);
  for (const BeamCase& c : Random(leTotal, 200, 14122026)) v.push_back(c);
  return v;
}

class ResultsUnchanged : public BeamTest {};

TEST_F(ResultsUnchanged, EveryBeamGivesTheResultsItGaveBefore) {
  const std::string path = std::string(TX_TEST_DATA_DIR) + "/analysis_results.txt";
  std::map<std::string, std::string> expected;
  {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t tab = line.rfind('\t');
      if (tab != std::string::npos) expected[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  const char* write = std::getenv("TX_WRITE_RESULTS");
  std::ofstream digests, records;
  if (write != nullptr) {
    digests.open(write, std::ios::binary);
    records.open(std::string(write) + ".records", std::ios::binary);
  }
  const std::vector<BeamCase> cases = AllCases();
  if (write == nullptr) {
    ASSERT_GE(expected.size(), HandPicked().size() + 400) << "no results kept in " << path;
  }
  for (const BeamCase& c : cases) {
    const std::string record = Scenario(c, messages_);
    const std::string digest = DigestText(Fnv1a(record));
    if (write != nullptr) {
      digests << c.name << '\t' << digest << '\n';
      records << "#### " << c.name << '\n' << record;
    }
    if (c.name.rfind("wider ", 0) == 0) continue;
    EXPECT_EQ(expected[c.name], digest) << c.name << "\n" << record;
  }
  ProjectInfo = TPRJInfo{};
}

}  // namespace
