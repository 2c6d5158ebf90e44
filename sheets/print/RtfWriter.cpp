#include "sheets/print/RtfWriter.h"

#include <algorithm>
#include <cmath>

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

// The faces of the font set, each once: their indexes in the font table.
struct TFontTable {
  std::vector<std::string> faces;
  int Index(const std::string& face) {
    auto it = std::find(faces.begin(), faces.end(), face);
    if (it != faces.end()) return static_cast<int>(it - faces.begin());
    faces.push_back(face);
    return static_cast<int>(faces.size()) - 1;
  }
};

std::string FontCodes(TFontTable& table, const TFontSpec& f) {
  std::string s = "\\plain\\f" + std::to_string(table.Index(f.name)) + "\\fs" + std::to_string(f.size * 2);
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
  TLineWriter(TFontTable& t, const TRtfSheetParams& p) : table(t), params(p) {}
  TFontTable& table;
  const TRtfSheetParams& params;
  std::string body;
  bool centred = false;
  int indent = 0;
  // A raised or lowered run is a group of its own, so that it ends where the markup ends
  // it: "</>" raises and "<\\>" then ends the raise (or lowers and "</>" ends the lowering).
  enum class Shift { Raised, Lowered };
  std::vector<Shift> groups;  // open groups of shifted runs, innermost last
  bool restyled = false;  // the font or style changed inside an open group
  TFontSpec font;
  bool italic = false, underline = false;

  void Restyle(const std::string& codes) {
    body += codes;
    if (groups.empty()) return;
    restyled = true;
    // \plain would end the raise or lowering of the open run too
    if (codes.rfind("\\plain", 0) == 0) body += groups.back() == Shift::Lowered ? "\\sub " : "\\super ";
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
      body += FontCodes(table, font);
      if (italic) body += "\\i ";
      if (underline) body += "\\ul ";
      restyled = !groups.empty();
    }
  }
  bool Open(Shift which) const { return !groups.empty() && groups.back() == which; }
  void CloseAll() {
    while (!groups.empty()) CloseShift();
  }

  // A carriage return and the character after it end a row of a wrapped line.
  void Text(std::u32string_view text, bool symbol) {
    std::size_t from = 0;
    for (;;) {
      const std::size_t cr = text.find(U'\r', from);
      std::u32string part(text.substr(from, cr == std::u32string_view::npos ? std::u32string_view::npos : cr - from));
      body += RtfEscape(symbol ? SymbolTextToUnicode(part) : part);
      if (cr == std::u32string_view::npos) break;
      body += "\\line ";
      from = std::min(text.size(), cr + 2);
    }
  }

  void Line(std::u32string t, const TArrayTabs& tabs) {
    font = params.fonts[0];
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
          font = params.fonts[static_cast<std::size_t>(index)];
          symbol = false;
          italic = underline = false;
          Restyle(FontCodes(table, font));
          break;
        }
        case U'-': case U'g': case lcEnDash:
          // back to normal: the base font
          font = params.fonts[0];
          symbol = false;
          italic = underline = false;
          Restyle(FontCodes(table, font));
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
        case U'*': case U'$': symbol = true; break;
        case U'`': case lcNotSign: body += "\\u8730?"; break;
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
  TFontTable table;
  for (const TFontSpec& f : params.fonts) table.Index(f.name);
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
      body += para + "\\sl-" + std::to_string(blank) + "\\slmult0" + FontCodes(table, params.fonts[0]) + "\\par\n";
      continue;
    }
    TLineWriter w(table, params);
    w.Line(t, tabs);
    w.CloseAll();
    para += TabStops(tabs);
    if (w.centred) para += "\\qc";
    if (w.indent > 0) para += "\\li" + std::to_string(w.indent);
    body += para + FontCodes(table, params.fonts[0]) + w.body + "\\par\n";
  }
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (std::size_t i = 0; i < table.faces.size(); ++i)
    rtf += "{\\f" + std::to_string(i) + "\\fnil " + RtfEscape(ToU32(table.faces[i])) + ";}";
  rtf += "}\n\\paperw" + std::to_string(width + 2 * margin) + "\\margl" + std::to_string(margin) + "\\margr" +
         std::to_string(margin) + "\n";
  return rtf + body + "}\n";
}
