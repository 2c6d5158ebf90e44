// The data section of a column's calculation sheet: location and length, the load table
// with its totals, additional user moments, the section heading and properties, moments
// shared with the length above, the moment summary of the short sheet, and the QA lines.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/expr/Evaluate.h"
#include "core/text/TextHelpers.h"
#include "steel/StlSection.h"
#include "steel/column/Stanchion.h"

namespace {

std::string Fixed2(double x) { return FloatToStrDec(2, false, x); }
std::string Load2(double x) { return FloatToStrDec(2, true, x); }

// "Mxx = 12.00" when the text is an expression, else the value alone.
std::string MomentCell(const std::string& xp, double value, int decimals, bool thousands) {
  return (IsExpression(xp) ? xp + " = " : std::string()) + FloatToStrDec(decimals, thousands, value);
}

}  // namespace

// The load table: its stops, header, a row for each listed load, the totals and the stops
// of the lines below.
void TBaseStanchion::WriteLoadTable(const std::vector<const TStnLoad*>& loads) {
  const TStanchData& d = *Data;
  const bool dl = DeadLive();
  const bool userMoments = d.AddMomentX != 0 || d.AddMomentY != 0;
  // Column widths of the load table.
  std::array<int, 9> W = {0, 0, 5, 7, dl ? 8 : 0, dl ? 11 : 0, Reacts ? 8 : 2, 0, 0};
  if (Reacts || userMoments) {
    W[7] = 1 + Utf8Length(MomentCell(d.UserAddMxxXP, d.AddMomentX, 2, false));
    W[8] = 1 + Utf8Length(MomentCell(d.UserAddMyyXP, d.AddMomentY, 2, false));
  }
  for (const TStnLoad* l : loads)
    for (int i = 1; i <= 8; ++i)
      if (l->ColWid[i] >= W[i]) W[i] = l->ColWid[i] + 1;
  if (userMoments) {
    W[6] = std::max(W[6], 8);
    W[7] = std::max(W[7], 8);
  }
  // The tab line.
  std::string T = "!4";
  int s = W[2] + 6;
  for (int k = 3; k <= 8; ++k) {
    s += W[k];
    T += "," + std::to_string(-s);
  }
  if (Reacts) {
    s = std::min(s, 107);
    T += "," + std::to_string(-(s + 20));
  }
  BothLinesAdd(T);
  BothLinesAdd("");
  // The header.
  const std::string momentHeads = Reacts || userMoments ? "<!><\\>xx</>M<!><\\>yy</>M" : "";
  if (dl)
    BothLinesAdd("Pos<!> Load<!>Dead kN<!>Live kN<!>Total kN<!>" + std::string(Reacts ? "Offset" : "") + momentHeads);
  else
    BothLinesAdd("Pos<!> Load<!>Total kN<!><!><!>" + std::string(Reacts ? "Offset mm" : "") + momentHeads);
  BothLinesAdd("");
  // The rows.
  TLines rows;
  for (const TStnLoad* l : loads) {
    std::string row;
    for (int i = 1; i <= 8; ++i) row += l->ColText[i] + "<!>";
    rows.push_back(row);
  }
  DispLines.insert(DispLines.end(), rows.begin(), rows.end());
  PrintLines.insert(PrintLines.end(), rows.begin(), rows.end());
  // The stops of the totals line.
  T = "!" + T.substr(3);
  BothLinesAdd(T);
  // The totals.
  const std::string S = Reacts && !userMoments
                            ? "<!><!><O>" + Fixed2(MomentX) + "<o><!><O>" + Fixed2(MomentY) + "<o>"
                            : std::string();
  if (dl)
    BothLinesAdd("Total load<!><e><O>" + Load2(TotDead) + "<o><!><O>" + Load2(TotLive) + "<o><!><O>" + Load2(TotLoad) +
                 "<o>" + S);
  else
    BothLinesAdd("Total load<!><e><O>" + Load2(TotLoad) + "<o><!><!>" + S);
  // Loads worked otherwise than typed: said under the table, and once in a box.
  std::vector<std::string> notes;
  for (const TStnLoad* l : loads)
    if (!l->Note.empty()) notes.push_back(l->Note);
  SayWorkedOtherwise(notes, "Item " + std::to_string(Id()) + " column load offset");
  // The stops for the lines below: the fourth to sixth right-aligned stops.
  {
    std::string rest = T;
    for (int i = 0; i < 3; ++i) {
      const auto c = rest.find(',');
      rest = c == std::string::npos ? std::string() : rest.substr(c + 1);
    }
    BothLinesAdd("!" + rest);
  }
}

// The additional moments the user entered, and the net moments of the arrangement the check
// takes.
void TBaseStanchion::WriteUserMoments() {
  const TStanchData& d = *Data;
  const double ax = std::fabs(d.AddMomentX), ay = std::fabs(d.AddMomentY);
  const int dec = DecimalsFor(ax != 0 && ay != 0 ? std::min(ax, ay) : (ax != 0 ? ax : ay));
  PrintLines.push_back("");
  std::string label = "Additional user-entered moments:";
  if (!d.AddMomentDesc.empty()) {
    PrintLines.push_back(label);
    label = d.AddMomentDesc + ":";
  }
  BothLinesAdd("<!>" + label + "<!>" + MomentCell(d.UserAddMxxXP, d.AddMomentX, dec, true) + "<!>" +
               MomentCell(d.UserAddMyyXP, d.AddMomentY, dec, true));
  // The moments of the arrangement the check takes.
  BothLinesAdd("<!>Net moments (kNm)<!><e><O>" + FloatToStrDec(dec, true, GovMomentX) + "<o><e><!><O>" +
               FloatToStrDec(dec, true, GovMomentY) + "<o>" + (GovNote.empty() ? "" : "  " + GovNote));
}

// The length above that this check shared the moments with, and the moments it carries.
void TBaseStanchion::WriteLengthAbove() {
  const std::string A = "Length above = " + Fixed2(LenAbove) + " " + "m." +
                        " <I>(member assumed to be effectively continuous above and below reactions)";
  DispLines.push_back(A);
  PrintLines.push_back("");
  PrintLines.push_back(A);
  PrintLines.push_back(MomPropLine);
  PrintLines.push_back("Net moments: M<\\>x</> = " + Fixed2(GovNetMomentX) + " " + "kNm" + "   M<\\>y</> = " +
                       Fixed2(GovNetMomentY) + " " + "kNm" + (GovNote.empty() ? "" : "  " + GovNote));
}

void TBaseStanchion::AddColumnDataLines() {
  const TStanchData& d = *Data;
  // Loads that carry nothing at present are kept in the data but not listed, except a
  // reference that was refused (marked "?"): its row stays, marked, so that the sheet shows
  // a load is missing from the totals.
  std::vector<const TStnLoad*> loads;
  for (const auto& l : WrittenLoads())
    if (l->TotalFact != 0 || FirstChar(l->fData.DeadXP) == '?' || FirstChar(l->fData.LiveXP) == '?')
      loads.push_back(l.get());
  const bool userMoments = d.AddMomentX != 0 || d.AddMomentY != 0;

  // Location and length.
  BothLinesAdd("<e>Location: " + d.Location);
  BothLinesAdd("");
  BothLinesAdd("Length: " + FloatToStr3Dec(LenBelow) + " " + "m.");
  // The sketch of a column whose loads make moments.
  if (MomentX != d.AddMomentX || MomentY != d.AddMomentY) PrintLines.push_back("\x15" + std::to_string(Id()));
  // The section heading of the short sheet, and its QA name.
  const std::string H = "<e>SECTION SIZE<-> : <s>" + (d.Sect ? d.Sect->GetExtendedName(GetGrade()) : std::string());
  DispLines.push_back("");
  DispLines.push_back(H);
  QALines.push_back("Section=" + (d.Sect ? d.Sect->Name() : std::string()));
  WriteLoadTable(loads);
  if (userMoments) WriteUserMoments();
  // The note on load offsets.
  if (Reacts) {
    PrintLines.push_back("");
    PrintLines.push_back("<n><c>Load offsets are measured in mm. from faces of member; moments in kNm");
  }
  // The section heading and properties of the detailed sheet.
  PrintLines.push_back("");
  PrintLines.push_back(H);
  PrintLines.push_back("");
  AddSectionLines();
  if (LenAbove > 0) WriteLengthAbove();
  // The moments of the short sheet.
  DispLines.push_back("");
  // The moments of the arrangement the check takes.
  if (MomentX != 0 || MomentY != 0 || GovMomentX != 0 || GovMomentY != 0)
    DispLines.push_back("Moments:  M<\\>x</> = " + SigFig34Str(GovMomentX) + " kNm    M<\\>y</> = " +
                        SigFig34Str(GovMomentY) + " kNm" + (GovNote.empty() ? "" : "  " + GovNote));
  else
    DispLines.push_back("Member is axially loaded only: M<\\>x</> = 0.0   M<\\>y</> = 0.0");
  // The QA values in the file form: "." and no thousands separator.
  QALines.push_back("ItemType=Column");
  QALines.push_back("Length=" + LocalToDotNumber(FloatToStr3Dec(d.LengthBelow)));
  QALines.push_back("DeadLoad=" + LocalToDotNumber(SigFig4Str(TotDead)));
  QALines.push_back("LiveLoad=" + LocalToDotNumber(SigFig4Str(TotLive)));
  QALines.push_back("MomentX=" + LocalToDotNumber(SigFig4Str(GovMomentX)));
  QALines.push_back("MomentY=" + LocalToDotNumber(SigFig4Str(GovMomentY)));
}
