#include "sheets/print/RtfWriter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/sheettypes/SheetTypes.h"
#include "sheets/SheetMarkup.h"
#include "sheets/SymbolFont.h"
#include "sheets/TabLines.h"
#include "sheets/U32Text.h"

namespace {

void AppendUnit(std::string& out, unsigned unit) {
  const int signedUnit = unit > 32767 ? static_cast<int>(unit) - 65536 : static_cast<int>(unit);
  out += "\\u" + std::to_string(signedUnit) + "?";
}

// The font table: the six sheet fonts as entries 0 to 5, each under its own face.
std::string FontTableEntry(std::size_t index, const std::string& face) {
  // the family tells a reader without the face what to put in its place
  static const char* const kSwiss[] = {"Arial", "Helvetica", "Verdana", "Tahoma", "Segoe UI", "MS Sans Serif",
                                       "Microsoft Sans Serif", "Calibri", "Liberation Sans", "DejaVu Sans"};
  static const char* const kRoman[] = {"Times New Roman", "Times", "Georgia", "Liberation Serif", "DejaVu Serif"};
  static const char* const kModern[] = {"Courier New", "Courier", "Consolas", "Liberation Mono", "DejaVu Sans Mono"};
  auto in = [&face](const auto& list) { return std::find(std::begin(list), std::end(list), face) != std::end(list); };
  const char* family = in(kSwiss) ? "\\fswiss" : in(kRoman) ? "\\froman" : in(kModern) ? "\\fmodern" : "\\fnil";
  return "{\\f" + std::to_string(index) + family + "\\fcharset0 " + RtfEscape(ToU32(face)) + ";}";
}

// A boxed run: a single-line character border.
constexpr const char* kBoxCodes = "\\chbrdr\\brdrs\\brdrw10\\brsp20 ";

// The character codes of sheet font index (0 to 5) in the font f.
std::string FontCodes(std::size_t index, const TFontSpec& f) {
  std::string s = "\\plain\\f" + std::to_string(index) + "\\fs" + std::to_string(f.size * 2);
  if (f.bold) s += "\\b";
  if (f.italic) s += "\\i";
  if (f.underline) s += "\\ul";
  return s + " ";
}

std::string TabStops(const TArrayTabs& tabs) {
  std::string s;
  int last = 0;
  for (const TTabInfo& t : tabs) {
    // stops are kept in ascending order; a stop at 0 or before the last ends the list
    if (t.TabX <= last) break;
    if (t.TabAlign == TabRight) s += "\\tqr";
    if (t.TabAlign == TabCenter) s += "\\tqc";
    s += "\\tx" + std::to_string(t.TabX);
    last = t.TabX;
  }
  return s;
}

struct TLineWriter {
  explicit TLineWriter(const TRtfSheetParams& p) : params(p) {}
  const TRtfSheetParams& params;
  std::string body;
  bool centred = false;
  int indent = 0;
  // Marks drawn on the sheet, in their nearest RTF forms: an overline as the paragraph's top
  // border, the double rule as its double bottom border, a box as a character border, the
  // radical's bar as a combining overline on each character under it.
  bool overline = false;
  bool doubleRule = false;
  bool underBar = false;
  std::size_t boxDepth = 0;  // open groups when the box began; 0: no box open
  bool boxOpen = false;
  // A raised or lowered run is a group of its own, so that it ends where the markup ends
  // it: "</>" raises and "<\\>" then ends the raise (or lowers and "</>" ends the lowering).
  enum class Shift { Raised, Lowered, Box };
  std::vector<Shift> groups;  // open groups of shifted runs, innermost last
  bool restyled = false;  // the font or style changed inside an open group
  TFontSpec font;
  std::size_t fontIndex = 0;
  bool italic = false, underline = false;

  void Restyle(const std::string& codes) {
    body += codes;
    if (groups.empty()) return;
    restyled = true;
    // \plain would end the raise or lowering of the open run too
    if (codes.rfind("\\plain", 0) == 0)
      body += groups.back() == Shift::Box       ? kBoxCodes
              : groups.back() == Shift::Lowered ? "\\sub "
                                                : "\\super ";
  }
  void OpenShift(Shift to) {
    body += to == Shift::Raised ? "{\\super " : "{\\sub ";
    groups.push_back(to);
  }
  void CloseShift() {
    if (groups.empty()) return;
    body += "}";
    groups.pop_back();
    // a font change inside the run stays after it, as on the sheet
    if (restyled) {
      body += FontCodes(fontIndex, font);
      if (italic) body += "\\i ";
      if (underline) body += "\\ul ";
      restyled = !groups.empty();
    }
  }
  bool Open(Shift which) const { return !groups.empty() && groups.back() == which; }
  void CloseAll() {
    while (!groups.empty()) CloseShift();
    boxOpen = false;
  }
  void OpenBox() {
    if (boxOpen) return;
    body += std::string("{") + kBoxCodes;
    groups.push_back(Shift::Box);
    boxDepth = groups.size();
    boxOpen = true;
  }
  void CloseBox() {
    if (!boxOpen) return;
    while (groups.size() >= boxDepth) CloseShift();
    boxOpen = false;
  }

  // A carriage return and the character after it end a row of a wrapped line.
  void Text(std::u32string_view text, bool symbol) {
    std::size_t from = 0;
    for (;;) {
      const std::size_t cr = text.find(U'\r', from);
      std::u32string part(text.substr(from, cr == std::u32string_view::npos ? std::u32string_view::npos : cr - from));
      if (symbol) part = SymbolTextToUnicode(part);
      if (underBar) {
        std::u32string barred;
        for (char32_t c : part) {
          barred += c;
          if (c != U' ') barred += U'\u0305';
        }
        part = barred;
      }
      body += RtfEscape(part);
      if (cr == std::u32string_view::npos) break;
      body += "\\line ";
      from = std::min(text.size(), cr + 2);
    }
  }

  void Line(std::u32string t, const TArrayTabs& tabs) {
    font = params.fonts[0];
    fontIndex = 0;
    bool symbol = false;
    std::size_t pos = 0;
    for (;;) {
      const std::size_t tag = FindNoteTag(t, pos);
      Text(std::u32string_view(t).substr(pos, tag == std::u32string::npos ? std::u32string::npos : tag - pos), symbol);
      if (tag == std::u32string::npos) break;
      const char32_t c = t[tag + 1];
      pos = tag + 3;
      switch (c) {
        case U'n': case U'e': case U's': case U'h': case U'r': {
          const int index = c == U'n' ? 1 : c == U'e' ? 2 : c == U's' ? 3 : c == U'h' ? 4 : 5;
          fontIndex = static_cast<std::size_t>(index);
          font = params.fonts[fontIndex];
          symbol = false;
          italic = underline = false;
          Restyle(FontCodes(fontIndex, font));
          break;
        }
        case U'-': case U'g': case lcEnDash:
          // back to normal: the base font
          fontIndex = 0;
          font = params.fonts[0];
          symbol = false;
          italic = underline = false;
          Restyle(FontCodes(fontIndex, font));
          break;
        case U'I': italic = true; Restyle("\\i "); break;
        case U'i': italic = false; Restyle("\\i0 "); break;
        case U'U': underline = true; Restyle("\\ul "); break;
        case U'u': underline = false; Restyle("\\ulnone "); break;
        case U'/':
          if (Open(Shift::Lowered)) CloseShift(); else OpenShift(Shift::Raised);
          break;
        case U'\\':
          if (Open(Shift::Raised)) CloseShift(); else OpenShift(Shift::Lowered);
          break;
        case U'!': case U'#': body += "\\tab "; break;
        case U'c': centred = true; break;
        case U']': indent = tabs[0].TabX; break;
        case U'*': symbol = true; break;
        case U'$': symbol = true; overline = true; break;
        case U'O': overline = true; break;
        case U'B': OpenBox(); break;
        case U'b': CloseBox(); break;
        case lcDiaeresis: doubleRule = true; break;
        case U'`': case lcNotSign:
          // the bar runs to the tag that ends it, as the sheet draws it; without one, or
          // with another sign before it (whose bar that tag ends), the sign stands alone
          body += "\\u8730?";
          {
            const std::size_t end = t.find(U"<'>", pos);
            std::size_t next = t.find(U"<`>", pos);
            next = std::min(next, t.find(std::u32string{U'<', lcNotSign, U'>'}, pos));
            underBar = end != std::u32string::npos && end < next;
          }
          break;
        case U'\'': underBar = false; break;
        default:
          if (c >= U'2' && c <= U'9') {
            body += "{\\super " + std::string(1, static_cast<char>(c)) + "}";
          }
          break;
      }
    }
  }
};

}  // namespace

int RtfTwips(double length, bool metric) {
  return static_cast<int>(std::lround(length * (metric ? 1440.0 / 2.54 : 1440.0)));
}

std::string RtfEscape(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c == U'\\' || c == U'{' || c == U'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == U'\t') {
      out += "\\tab ";
    } else if (c < 32 || c == 127) {
      continue;
    } else if (c < 128) {
      out += static_cast<char>(c);
    } else if (c < 0x10000) {
      AppendUnit(out, static_cast<unsigned>(c));
    } else {
      const char32_t v = c - 0x10000;
      AppendUnit(out, 0xD800 + static_cast<unsigned>(v >> 10));
      AppendUnit(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
    }
  }
  return out;
}

std::string SheetToRtf(const std::vector<std::string>& lines, const TRtfSheetParams& params) {
  const bool metric = params.layout.Metric;
  const int width = std::max(RtfTwips(params.layout.PrintWidth, metric), 720);
  const int blank = std::max(RtfTwips(params.layout.BlankLine, metric), 20);
  const int margin = 1080;  // 3/4 inch each side
  std::string body;
  TArrayTabs tabs{};
  int keepLeft = 0;
  for (const std::string& raw : lines) {
    std::u32string t = ToU32(raw);
    if (!t.empty() && t[0] == lcHidden) continue;
    if (!t.empty() && t[0] == lcPlain) t.erase(0, 1);
    if (t.size() == 2 && t[0] == lcKeep && t[1] == lcPageBreakMark) {
      body += "\\pard\\plain\\page\n";
      keepLeft = 0;
      continue;
    }
    bool keepNext = false;
    if (!t.empty() && (t[0] == lcKeep || t[0] == lcFormFeed)) {
      if (t[0] == lcKeep && t.size() >= 2) keepLeft = static_cast<int>(t[1]);
      t.erase(0, std::min<std::size_t>(2, t.size()));
    }
    if (keepLeft > 0) {
      keepNext = keepLeft > 1;
      --keepLeft;
    }
    // tab-definition lines set the stops of the lines after them
    const TTabLineKind kind = t.empty() ? TTabLineKind::None : SheetTabLineKind(t);
    if (kind != TTabLineKind::None) {
      DecodeSheetTabLine(t, params.charWidTwips, tabs);
      continue;
    }
    // placeholders of pictures and diagrams have no text
    if (!t.empty() && t[0] >= 14 && t[0] <= 25) continue;
    std::string para = "\\pard\\plain";
    if (keepNext) para += "\\keepn";
    if (t.empty()) {
      body += para + "\\sl-" + std::to_string(blank) + "\\slmult0" + FontCodes(0, params.fonts[0]) + "\\par\n";
      continue;
    }
    TLineWriter w(params);
    w.Line(t, tabs);
    w.CloseAll();
    para += TabStops(tabs);
    if (w.centred) para += "\\qc";
    if (w.indent > 0) para += "\\li" + std::to_string(w.indent);
    if (w.overline) para += "\\brdrt\\brdrs\\brdrw10\\brsp20";
    if (w.doubleRule) para += "\\brdrb\\brdrdb\\brdrw10\\brsp20";
    body += para + FontCodes(0, params.fonts[0]) + w.body + "\\par\n";
  }
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (std::size_t i = 0; i < params.fonts.size(); ++i) rtf += FontTableEntry(i, params.fonts[i].name);
  rtf += "}\n\\paperw" + std::to_string(width + 2 * margin) + "\\margl" + std::to_string(margin) + "\\margr" +
         std::to_string(margin) + "\n";
  return rtf + body + "}\n";
}
