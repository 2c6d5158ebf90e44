// TBeam: the calculation sheet (display and print lines), the QA lines and the notes or
// script output, rebuilt by every analysis run.
#include <array>
#include <cmath>
#include <exception>
#include <numeric>

#include "beam/item/Beam.h"
#include "core/UserMessages.h"
#include "core/model/NotesMerge.h"
#include "core/script/IScriptEngine.h"
#include "core/script/IsScript.h"
#include "core/script/ScriptEngine.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"

namespace {

constexpr const char* kPerEI = " x 10<8>/EI";
constexpr const char* kEIUnits = "E in N/mm<2>, I in cm<4>";

// Moments and shears: four figures from 10 up to 25, else three.
std::string R25(double v) {
  // Goes by magnitude: 12.3 and -12.3 get four significant figures, while 9.9 and 25 get three.
  // The lower bound 10 is inside the range and the upper bound 25 is not.
  const double a = std::fabs(v);
  return a >= 10 && a < 25 ? SigFig4Str(v) : SigFig3Str(v);
}
// Two decimal places; used for every table cell and total below.
std::string F2(double v) { return FloatToStrDec(2, false, v); }

// The integers of a tab line "!a,b,c".
std::vector<int> TabFields(const std::string& t) {
  // Drops the leading "!" and splits the rest on commas, skipping empty fields. So "!" or "" gives
  // no fields, and "!5,,-7" gives {5, -7}. std::stoi throws on a field that is not a number.
  std::vector<int> f;
  std::string s = t.size() > 1 ? t.substr(1) : std::string();
  std::size_t start = 0;
  // The <= lets a trailing comma end the loop cleanly: start then equals the size, the part is
  // empty and no comma is found.
  while (start <= s.size()) {
    const std::size_t comma = s.find(',', start);
    const std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) f.push_back(std::stoi(part));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return f;
}

}  // namespace

// Print lines get a blank line before the text; display lines do not.
void TBeam::BothPrintSpaced(const std::string& q) {
  DispLines.push_back(q);
  PrintLines.push_back("");
  PrintLines.push_back(q);
}

void TBeam::WriteResults() {
  // All three lists are rebuilt from scratch on every call, so nothing from an earlier run
  // survives.
  DispLines.clear();
  PrintLines.clear();
  QALines.clear();
  // With a geometry fault none of the result blocks, diagram lists, marker or notes are produced.
  if (!GeometryFault().empty()) {
    // No analysis: the sheet names the beam and says why, and the QA file gets no figures.
    BothLinesAdd("<e>Beam<->: <e>" + Location);
    BothLinesBlankAdd("<e>NOT ANALYSED: " + GeometryFault());
    MakeQALines();
    // MakeQALines pushes the ItemType line first, so cutting to one line keeps only the item type
    // before the reason is added.
    QALines.resize(1);
    QALines.push_back("Not analysed=" + GeometryFault());
    return;
  }
  HeadingLines();
  LoadTableLines();
  const bool dl = DeadLive();
  // Picks one result block. A span with no cantilevers, a span with one or two cantilevers, or a
  // cantilever alone (IsR2Cant without IsBeam). Dead + live mode takes the pattern variant. With
  // neither IsBeam nor IsR2Cant no block is written.
  if (IsBeam && !IsR1Cant && !IsR2Cant) {
    if (dl) SpanPatternLines(); else SpanResultLines();
  } else if (IsBeam) {
    if (dl) SpanCantPatternLines(); else SpanCantResultLines();
  } else if (IsR2Cant) {
    if (dl) CantPatternLines(); else CantResultLines();
  }
  // The chart lists are built only when there are loads.
  if (!Loads.empty()) BuildLoadDiagLists();
  // The marker goes after the results and before the notes; its index is remembered so it can be
  // replaced later without a rerun.
  DiagramMarkerLine();
  MakeQALines();
  NotesLines();
}

// ---- Heading ----

void TBeam::HeadingLines() {
  // Minimum widths of the nine columns. Each is raised to one more than the widest text any load
  // reports for that column in Txw.
  std::array<int, 9> W = {2, 2, 11, 11, 8, 11, 6, 7, 7};
  for (TLoad* ld : Loads)
    for (std::size_t i = 0; i < W.size(); ++i)
      if (ld->Txw[i] >= W[i]) W[i] = ld->Txw[i] + 1;
  const std::string H = Location + FloatToStrDec(3, false, fSpan) + " m.";
  // the stops follow a long location only as far as a printed row reaches: past it the
  // span goes after the location and the load table stays on the page
  constexpr int kWidestTable = 100;
  // The heading plus 14 characters sets the table width needed, capped at 100.
  const int need = std::min(Utf8Length(H) + 14, kWidestTable);
  // Widens columns one character at a time, starting with the last and moving left, wrapping from
  // column 0 back to 8, until the total reaches need. With the default widths (total 65) and need
  // 70, columns 8, 7, 6, 5 and 4 gain one each.
  for (int k = 8; std::accumulate(W.begin(), W.end(), 0) < need; k = k == 0 ? 8 : k - 1) ++W[static_cast<std::size_t>(k)];

  // The first six stops are running sums of columns 0 to 5. The last two are negated: right =
  // sixth stop + W[6] + W[7] + 2, then right + W[8] + 1 for a beam, or right again for a
  // cantilever. The default widths give "!2,4,15,26,34,45,-60,-68".
  std::string T = "!";
  int c = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    c += W[i];
    T += std::to_string(c) + ",";
  }
  const int right = c + W[6] + W[7] + 2;
  T += std::to_string(-right) + ",";
  T += std::to_string(IsBeam ? -(right + W[8] + 1) : -right);
  // Kept for LoadTableLines, which takes its stops from it.
  fTabLine = T;

  const std::string last = "!" + AfterLastComma(T);
  BothLinesAdd(last);
  if (IsBeam) {
    // A beam heading shows the location and the span to three decimals; the print copy gets a
    // blank line before it.
    const std::string L1 = "<e>Beam<->: <e>" + Location + "<->" + "<!><e>Span: " + FloatToStr3Dec(fSpan) + " m.";
    DispLines.push_back(L1);
    PrintLines.push_back("");
    PrintLines.push_back(L1);
    // A second heading line names any cantilevers with their lengths.
    if (IsR1Cant || IsR2Cant) {
      std::string L2 = "<!><e>";
      if (IsR1Cant) L2 += " + LH Cantilever: " + FloatToStr3Dec(fR1CantLen) + " m.";
      if (IsR2Cant) L2 += " + RH Cantilever: " + FloatToStr3Dec(fR2CantLen) + " m.";
      BothLinesAdd(L2);
    }
  } else {
    // A cantilever alone is headed by its R2 cantilever length.
    const std::string L1 = "<e>Cantilever: " + Location + "<->" + "<!><e>Length: " + FloatToStr3Dec(fR2CantLen) + " m.";
    DispLines.push_back(L1);
    PrintLines.push_back("");
    PrintLines.push_back(L1);
  }
  // The full tab line sets the stops for the lines that follow.
  BothLinesAdd(T);
}

// ---- Load table ----

void TBeam::LoadTableLines() {
  const std::string& T = fTabLine;
  BothLinesAdd("");
  BothLinesAdd(T);
  const std::string C = std::string("<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2") +
                        (IsBeam ? "<!>R1comp<!>R2comp" : "<!>Total kN");
  PrintLines.push_back("<I>" + C);
  DispLines.push_back(C);
  if (!Loads.empty()) {
    BothLinesAdd(T);
    for (TLoad* ld : Loads) BothLinesAdd(IsBeam ? ld->TableLine() : ld->CantLine());
  }
  // fn1 and fn are the last two stops of the tab line, -60 and -68 with the default widths.
  const std::vector<int> F = TabFields(T);
  const int fn1 = F.size() >= 2 ? F[F.size() - 2] : 0;
  const int fn = F.empty() ? 0 : F.back();
  const float r1 = AllReact(1), r2 = AllReact(2);
  if (DeadLive()) {
    // room left of R1's stop for its total, however many figures it has (in the emphasis
    // font), so that the totals stand under the values above them
    const int room = std::max(9, Utf8Length(F2(r1)) + 4);
    // A temporary tab line ending on the two reaction stops. Room is at least 9, and more when R1
    // is long: "1234.56" has 7 characters, so room is 11. With fn1 = -60 and room 9 the line is
    // "!-51,-60,-68".
    BothLinesAdd("!" + std::to_string(fn1 + room) + "," + std::to_string(fn1) + "," + std::to_string(fn));
    // The grand total of both reactions, followed by R1 (and R2 for a beam) set under their
    // columns.
    std::string tot = "<!>Total load: " + F2(static_cast<double>(r1) + r2) + " kN" + "<!><e><O>" + F2(r1) + "<o>";
    if (IsBeam) tot += "<!><e><O>" + F2(r2) + "<o>";
    BothLinesAdd(tot);
    // The dead and live rows split each reaction by duration, unfactored.
    const TWhichLoads dead{duDead}, live{duLive};
    std::string d = "<I><!>Dead:<!>" + F2(React(1, dead, eqNoFactor));
    if (IsBeam) d += "<!>" + F2(React(2, dead, eqNoFactor));
    BothLinesAdd(d);
    std::string l = "<I><!>Live:<!>" + F2(React(1, live, eqNoFactor));
    if (IsBeam) l += "<!>" + F2(React(2, live, eqNoFactor));
    BothLinesAdd(l);
  } else {
    std::string tot = "<!><!><!><!><!><!><!><O>" + F2(r1) + "<o>";
    if (IsBeam) tot += "<!><O>" + F2(r2) + "<o>";
    BothLinesAdd(tot);
    // One negated stop at the weighted mean (|fn1| + 9|fn|) / 10, using integer division: (60 + 9
    // * 68) / 10 = 67, giving "!-67".
    BothLinesAdd("!-" + std::to_string((std::abs(fn1) + 9 * std::abs(fn)) / 10));
    const std::string total = "<!><e>Total load: " + F2(static_cast<double>(r1) + r2) + " kN";
    DispLines.push_back(total);
    PrintLines.push_back("");
    PrintLines.push_back(total);
  }
  // Hold-down warnings come after the totals and before the legend.
  HoldDownLines();
  std::string legend = "<I><c>Load types: ";
  // The legend names only the load types the beam has.
  if (Count.udl > 0) legend += "U: UDL  ";
  if (Count.rl > 0) legend += "R: Part UDL  ";
  if (Count.vl > 0) legend += "V: Variable load  ";
  if (Count.pl > 0) legend += "P: PL  ";
  legend += " ";
  legend += DeadLive() ? "D: Dead;  L: Live" : "T: Total";
  legend += "    (positions in m. from R1)";
  // The legend goes to the print copy only.
  PrintLines.push_back("");
  PrintLines.push_back(legend);
  PrintLines.push_back("");
}

// A support whose reaction is upward under some arrangement of the live loads (or, in a
// project of total loads, upward) must hold the beam down: the sheet says so, with the largest
// upward reaction, so that the negative figure is not read as a small load.
void TBeam::HoldDownLines() {
  // A cantilever has one support and a beam has two.
  for (int r = 1; r <= (IsBeam ? 2 : 1); ++r) {
    const float least = MinReact(r, AllLoads(), eqNoFactor);
    // Only a least reaction below -0.005 kN is reported, so rounding noise near zero passes. A NaN
    // also fails the test and is skipped.
    if (!(least < -0.005f)) continue;
    BothLinesAdd("");
    BothLinesAdd("<e>R" + std::to_string(r) + " can act upward: the support must hold the beam down for " + F2(-least) +
                 " kN<->");
  }
}

// ---- Result blocks, total mode ----

void TBeam::SpanResultLines() {
  // Each figure and its position come from the loMax entry of its envelope.
  BothPrintSpaced("Maximum B.M. = " + R25(MaxBMspan[loMax].value) + " kNm" + SpanPos(MaxBMspan[loMax].pos));
  BothPrintSpaced("Maximum S.F. = " + R25(MaxSFspan[loMax].value) + " kN" + SpanPos(MaxSFspan[loMax].pos));
  const std::string d = "Total deflection = " + SigFig3Str(SpanDefAll.value) + kPerEI + SpanPos(SpanDefAll.pos);
  DispLines.push_back(d);
  PrintLines.push_back("");
  // The unit note goes to the print copy only.
  PrintLines.push_back(d + " <n>(" + kEIUnits + ")");
}

void TBeam::CantResultLines() {
  const TWhichLoads all = AllLoads();
  // The moment is read directly at x = fSpan under all loads, not taken from an envelope.
  BothLinesAdd("Maximum B.M. (RH cantilever) = " + SigFig34Str(BMat(fSpan, all, loAll, eqNoFactor)) + " kNm");
  BothPrintSpaced("Maximum S.F. = " + SigFig34Str(MaxSFspan[loMax].value) + " kN" + SpanPos(MaxSFcantR2[loMax].pos));
  BothPrintSpaced("Maximum deflection = " + SigFig34Str(CantR2DefAll) + kPerEI + "  <n>(" + kEIUnits + ")");
}

void TBeam::SpanCantResultLines() {
  const TWhichLoads all = AllLoads();
  const std::string tail = std::string(kPerEI) + "  <n>(" + kEIUnits + ")";
  // The stops for the label and "= value" columns used below.
  BothLinesAdd("!-24,25");
  BothPrintSpaced("<!>Maximum B.M. (span)<!>= " + R25(MaxBMspan[loMax].value) + " kNm" + SpanPos(MaxBMspan[loMax].pos));
  // The LH cantilever moment is read at x = 0 and the RH one at x = fSpan.
  if (IsR1Cant) BothLinesAdd("<!>(LH cantilever)<!>= " + R25(BMat(0, all, loAll, eqNoFactor)) + " kNm");
  if (IsR2Cant) BothLinesAdd("<!>(RH cantilever)<!>= " + SigFig34Str(BMat(fSpan, all, loAll, eqNoFactor)) + " kNm");
  BothPrintSpaced("<!>Maximum S.F. (span)<!>= " + R25(MaxSFspan[loMax].value) + " kN" + SpanPos(MaxSFspan[loMax].pos));
  if (IsR1Cant)
    BothPrintSpaced("<!>(LH cantilever)<!>= " + R25(MaxSFcantR1[loMax].value) + " kN" + SpanPos(MaxSFcantR1[loMax].pos));
  if (IsR2Cant)
    BothPrintSpaced("<!>(RH cantilever)<!>= " + R25(MaxSFcantR2[loMax].value) + " kN" + SpanPos(MaxSFcantR2[loMax].pos));
  BothPrintSpaced("<!>Maximum deflection (span)<!>= " + SigFig34Str(SpanDefAll.value) + kPerEI +
                  SpanPos(SpanDefAll.pos));
  if (IsR1Cant) BothLinesAdd("<!>(LH cantilever)<!>= " + SigFig34Str(CantR1DefAll) + tail);
  if (IsR2Cant) BothLinesAdd("<!>(RH cantilever)<!>= " + SigFig34Str(CantR2DefAll) + tail);
}

// ---- Result blocks, dead + live mode ----

void TBeam::SpanPatternLines() {
  BothPrintSpaced("Maximum B.M. = " + R25(MaxBMspan[loMax].value) + " kNm" + SpanPos(MaxBMspan[loMax].pos));
  // The value and its position are those of the one envelope entry.
  BothPrintSpaced("Maximum S.F. = " + R25(MaxSFspan[loMax].value) + " kN" + SpanPos(MaxSFspan[loMax].pos));
  // The live-load deflection is the envelope with live load on the span only.
  BothPrintSpaced("Live load deflection = " + SigFig3Str(SpanDefLLSpan.value) + kPerEI + SpanPos(SpanDefLLSpan.pos) +
                  " <n>(" + kEIUnits + ")");
  BothPrintSpaced("Total deflection = " + SigFig3Str(SpanDefAll.value) + kPerEI + SpanPos(SpanDefAll.pos));
}

void TBeam::CantPatternLines() {
  const TWhichLoads all = AllLoads();
  // Read at x = fSpan with live load on the cantilever only.
  BothLinesAdd("Maximum B.M. (R2 cantilever) = " + R25(BMat(fSpan, all, loCantOnly, eqNoFactor)) + " kNm");
  BothLinesAdd("Maximum S.F. = " + R25(MaxSFcantR2[loCantOnly].value) + " kN");
  const std::string h = "Deflection (mm) <I>(x 10<8>/EI: E in N/mm<2>, I in cm<4>)";
  // Both copies get a blank line first. Then the display gets the heading and a blank line, and
  // the print copy gets the heading alone.
  BothLinesAdd("");
  DispLines.push_back(h);
  DispLines.push_back("");
  PrintLines.push_back(h);
  BothLinesAdd("Live load deflection at RH cantilever end = " + R25(CantR2DefLLCant));
  BothLinesAdd("Total load deflection at RH cantilever end = " + R25(CantR2DefAll));
}

void TBeam::SpanCantPatternLines() {
  BothLinesAdd("");
  BothLinesAdd("!-39,-60,-82");
  // The header of the three live-load arrangements that form the columns below.
  BothLinesAdd("<I>Load case:    Dead load(s) +<!>LL on span<!>LL on cant(s)<!>LL on span+cant(s)");
  BothLinesAdd("!-30,31,-41,-53,-62,-73,-82");

  // A cell is emphasised when it is the envelope value; the span shear envelope holds the
  // size of the largest shear, so there the size is compared.
  auto E = [](const TEnvelope& env, TLiveOn p, bool bySize) {
    // With loMax = 12.5, a case value of 12.5 is always emphasised, while -12.5 is emphasised only
    // when bySize.
    const float y = env[p].value;
    const bool hit = y == env[loMax].value || (bySize && std::fabs(y) == env[loMax].value);
    return (hit ? "<e>" : "") + F2(y) + "<->";
  };
  auto P = [](const TEnvelope& env, TLiveOn p) { return F2(env[p].pos); };
  // A cantilever row gives value and position for each of the three arrangements, with an extra
  // empty column after the first value.
  auto cantRow = [&](const char* head, const TEnvelope& env) {
    BothLinesAdd(std::string(head) + E(env, loSpanOnly, false) + "<!><!>" + P(env, loSpanOnly) + "<!>" +
                 E(env, loCantOnly, false) + "<!>" + P(env, loCantOnly) + "<!>" + E(env, loAll, false) + "<!>" +
                 P(env, loAll));
  };

  // The span shear row also carries the units and "at" before each position.
  BothLinesAdd("Max S.F. (span)<!>" + E(MaxSFspan, loSpanOnly, true) + "<!>" + "kN" + "<!>" + "at " +
               P(MaxSFspan, loSpanOnly) + "<!>" + E(MaxSFspan, loCantOnly, true) + "<!>" + "at " +
               P(MaxSFspan, loCantOnly) + "<!>" + E(MaxSFspan, loAll, true) + "<!>" + "at " + P(MaxSFspan, loAll));
  if (IsR1Cant) cantRow("Max S.F. (LH cantilever)<!>", MaxSFcantR1);
  if (IsR2Cant) cantRow("Max S.F. (RH cantilever)<!>", MaxSFcantR2);
  BothLinesAdd("Max B.M. (span)<!>" + E(MaxBMspan, loSpanOnly, false) + "<!>" + "kNm" + "<!>" +
               P(MaxBMspan, loSpanOnly) + "<->" + "<!>" + E(MaxBMspan, loCantOnly, false) + "<!>" +
               P(MaxBMspan, loCantOnly) + "<!>" + E(MaxBMspan, loAll, false) + "<!>" + P(MaxBMspan, loAll));
  if (IsR1Cant) cantRow("Max B.M. (LH cantilever)<!>", MaxBMcantR1);
  if (IsR2Cant) cantRow("Max B.M. (RH cantilever)<!>", MaxBMcantR2);

  BothLinesAdd("");
  BothLinesAdd("!1028,1040,1055,1069,-72");
  const std::string h = "Deflections (mm)<I><!>Dead<!>LL span only<!>LL cant(s) only<!>All loads";
  DispLines.push_back(h);
  PrintLines.push_back("");
  PrintLines.push_back(h);
  BothLinesAdd("!-30,-44,-58,-72");
  // At mid-span the live-on-span column is emphasised; at the cantilever ends the
  // live-on-cantilever column is.
  BothLinesAdd("Mid-span:<!>" + F2(SpanDefDead.value) + "<!><e>" + F2(SpanDefLLSpan.value) + "<->" + "<!>" +
               F2(SpanDefLLcant.value) + "<!>" + F2(SpanDefAll.value));
  if (IsR1Cant)
    BothLinesAdd("LH cantilever end:<!>" + F2(CantR1DefDead) + "<!>" + F2(CantR1DefLLSpan) + "<!><e>" +
                 F2(CantR1DefLLCant) + "<->" + "<!>" + F2(CantR1DefAll));
  if (IsR2Cant)
    BothLinesAdd("RH cantilever end:<!>" + F2(CantR2DefDead) + "<!>" + F2(CantR2DefLLSpan) + "<!><e>" +
                 F2(CantR2DefLLCant) + "<->" + "<!>" + F2(CantR2DefAll));
  BothLinesAdd("!25");
  BothLinesAdd("<!><n>(Deflections x 10<8>/EI, E in N/mm<2>, I in cm<4>)");
}

// ---- Diagram marker, QA lines, notes ----

std::string TBeam::DiagramMarker() const {
  const std::string id = std::to_string(Id());
  // One control character shows which diagrams are printed, followed by the beam id. The result is
  // empty when neither diagram is printed.
  if (PrintLoadDiagram && PrintBMSFDiagram) return std::string(1, '\x12') + id;
  if (PrintLoadDiagram) return std::string(1, '\x10') + id;
  if (PrintBMSFDiagram) return std::string(1, '\x11') + id;
  return {};
}

void TBeam::DiagramMarkerLine() {
  // The index is recorded even when no marker is added, so NoteDiagramPrintChanged can insert one
  // at the same place later.
  fMarkerAt = PrintLines.size();
  const std::string marker = DiagramMarker();
  if (!marker.empty()) PrintLines.push_back(marker);
}

void TBeam::NoteDiagramPrintChanged() {
  // Skipped when the print lines have shrunk below the recorded index.
  if (fMarkerAt <= PrintLines.size()) {
    const auto at = PrintLines.begin() + static_cast<std::ptrdiff_t>(fMarkerAt);
    // The line at the index is removed only if it starts with one of the three marker characters,
    // so a notes line there is kept.
    if (at != PrintLines.end() && !at->empty() && (*at)[0] >= '\x10' && (*at)[0] <= '\x12') PrintLines.erase(at);
    const std::string marker = DiagramMarker();
    // Afterwards there is at most one marker at fMarkerAt, and none when neither diagram is
    // printed.
    if (!marker.empty()) PrintLines.insert(PrintLines.begin() + static_cast<std::ptrdiff_t>(fMarkerAt), marker);
  }
  // the choice is kept in the project file
  SendToMain(wmProjectChanged);
}

// The QA values are read by other programs: numbers in the file form, "." and no thousands
// separator, whatever the desktop's separators.
void TBeam::MakeQALines() {
  // The ItemType line must come first; WriteResults's fault path keeps only the first QA line.
  switch (What()) {
    case StlBeam: QALines.push_back("ItemType=Steel beam"); break;
    case TimBeam: QALines.push_back("ItemType=Timber beam"); break;
    case ABeam: QALines.push_back("ItemType=Steel/timber beam"); break;
    default: QALines.push_back("ItemType=Loads only beam"); break;
  }
  // The span is written to three decimals; results are written to four significant figures.
  QALines.push_back("Span=" + LocalToDotNumber(FloatToStrDec(3, false, fSpan)));
  QALines.push_back("MaxBM span=" + LocalToDotNumber(SigFig4Str(MaxBMspan[loMax].value)));
  QALines.push_back("MaxSF span=" + LocalToDotNumber(SigFig4Str(MaxSFspan[loMax].value)));
  // The beam's own span deflections, as its sheet shows them (read at mid-span in a dead +
  // live beam with a cantilever); what a design checks goes into the design's own keys.
  QALines.push_back("SpanDefDead=" + LocalToDotNumber(SigFig4Str(SpanDefDead.value)));
  QALines.push_back("SpanDefLLSpan=" + LocalToDotNumber(SigFig4Str(SpanDefLLSpan.value)));
  QALines.push_back("SpanDefLLCant=" + LocalToDotNumber(SigFig4Str(SpanDefLLcant.value)));
  QALines.push_back("SpanDefAll=" + LocalToDotNumber(SigFig4Str(SpanDefAll.value)));
  // Cantilever keys are written only for a right-hand cantilever.
  if (IsR2Cant) {
    QALines.push_back("CSpan=" + LocalToDotNumber(FloatToStrDec(3, false, fR2CantLen)));
    QALines.push_back("MaxBM cant=" + LocalToDotNumber(SigFig4Str(MaxBMcantR2[loMax].value)));
    QALines.push_back("MaxSF cant=" + LocalToDotNumber(SigFig4Str(MaxSFcantR2[loMax].value)));
    QALines.push_back("CantDefDead=" + LocalToDotNumber(SigFig4Str(CantR2DefDead)));
    QALines.push_back("CantDefLLSpan=" + LocalToDotNumber(SigFig4Str(CantR2DefLLSpan)));
    QALines.push_back("CantDefLLCant=" + LocalToDotNumber(SigFig4Str(CantR2DefLLCant)));
  }
}

void TBeam::NotesLines() {
  // The script texts of the last run are cleared before anything else.
  ClearScriptTexts(*this);
  // The summary lines are those of this run's script: notes that are no longer a script
  // leave none behind.
  if (!IsScript(Notes)) ScriptSummary.clear();
  // Empty notes add no lines to either list.
  if (Notes.empty()) return;
  try {
    TLines out;
    if (IsScript(Notes)) {
      try {
        // A script error is shown and the lines gathered so far are still merged; other errors,
        // such as one from MergeNotes, reach the outer handler.
        RunScript(&Notes, &out, &ScriptSummary);
      } catch (const std::exception& e) {
        WarningBox("Beam RedoAll error", std::string("RunScript error : ") + e.what());
      }
    } else {
      out = Notes;
    }
    PrintLines.push_back("");
    // The same output is merged into both lists, each after a blank line.
    MergeNotes(out, PrintLines, false, true);
    DispLines.push_back("");
    MergeNotes(out, DispLines, false, true);
  } catch (const std::exception& e) {
    WarningBox("Beam RedoAll error", std::string("Note processing error : ") + e.what());
  }
}

void TBeam::RunScript(const TLines* Source, TLines* Output, TLines* Summary) {
  // Returns without running when either list is missing.
  if (Source == nullptr || Output == nullptr) return;
  const std::string item = "Item " + std::to_string(Id());
  // The test is made on the item's Notes, not on Source.
  if (!IsScript(Notes)) {
    WarningBox("Beam RunScript error", "Script language must be Pascal", item);
    return;
  }
  IScriptEngine& engine = ScriptEngine();
  TLines A, B;
  // The lists live only for this run: the engine forgets them, its state and the source
  // however the run ends.
  struct Forget {
    IScriptEngine& engine;
    ~Forget() {
      engine.ClearState();
      engine.ClearSource();
    }
  } forget{engine};
  try {
    engine.AddStandardLibrary();
    SetScripterVars(&engine);
    engine.AddStringListObject("Output", &A);
    engine.AddStringListObject("Summary", &B);
    engine.SetSource(*Source);
  } catch (const std::exception& e) {
    // A setup failure is reported, but Execute is still tried.
    WarningBox("Beam RunScript error", std::string("RunScript setup error: ") + e.what(), item);
  }
  try {
    engine.Execute();
    // The script's lines are added after whatever Output already holds.
    Output->insert(Output->end(), A.begin(), A.end());
    ScriptSummary = B;
    // The copy is skipped when Summary is the member itself, as NotesLines passes it.
    if (Summary != nullptr && Summary != &ScriptSummary) *Summary = B;
  } catch (const std::exception& e) {
    // On failure the partial output is kept, and ScriptSummary is left as it was.
    Output->insert(Output->end(), A.begin(), A.end());
    WarningBox("Beam RunScript error", std::string("RunScript execute error: ") + e.what(), item);
  }
  // The bracketing lines are added whether the run succeeded or failed.
  Output->insert(Output->begin(), "<r>Script generated output follows");
  Output->push_back("<r>End of script generated output");
}
