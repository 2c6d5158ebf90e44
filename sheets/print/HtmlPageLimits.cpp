#include "sheets/print/HtmlPageLimits.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <vector>

namespace {

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The elements the layout knows; any other tag is left out (its text stays).
bool Known(std::string_view name) {
  return OneOf(name, {"a",      "address", "b",     "big",   "blockquote", "br",    "caption", "center", "cite",
                      "code",   "dd",      "del",   "dfn",   "div",        "dl",    "dt",      "em",     "font",
                      "h1",     "h2",      "h3",    "h4",    "h5",         "h6",    "hr",      "i",      "img",
                      "ins",    "kbd",     "li",    "link",  "meta",       "nobr",  "ol",      "p",      "pre",
                      "s",      "samp",    "small", "span",  "strike",     "strong", "style",  "sub",    "sup",
                      "table",  "tbody",   "td",    "tfoot", "th",         "thead", "title",   "tr",     "tt",
                      "u",      "ul",      "var",   "html",  "head",       "body"});
}

// Elements that hold nothing.
bool IsVoid(std::string_view name) { return OneOf(name, {"br", "hr", "img", "link", "meta"}); }

// Elements that frame the page: written where they stand, never counted as nesting.
bool Frames(std::string_view name) { return OneOf(name, {"html", "head", "body"}); }

// Elements whose content is no markup: read up to their end tag as it stands.
bool RawText(std::string_view name) { return OneOf(name, {"style", "script", "title", "textarea", "xmp"}); }

// Elements after which the page's text goes on on a new line.
bool BreaksLine(std::string_view name) {
  return OneOf(name, {"br", "p", "div", "tr", "li", "dt", "dd", "h1", "h2", "h3", "h4", "h5", "h6", "table", "pre",
                      "blockquote", "hr", "ul", "ol", "dl"});
}

// Elements that end an open paragraph when they start.
bool EndsParagraph(std::string_view name) {
  return OneOf(name, {"p", "div", "table", "ul", "ol", "dl", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote",
                      "hr", "address", "center"});
}

struct TAttr {
  std::string name;  // lower case
  std::string value;
  bool hasValue = false;
};

struct TTag {
  std::string name;  // lower case; "" for a comment or declaration
  bool closing = false;
  bool selfClosing = false;
  std::vector<TAttr> attrs;
  std::size_t end = 0;  // just after the tag; 0 when the "<" is text
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The tag that starts at html[at] == '<' by strict rules: "<" then a letter (or "/" and a
// letter), a name of letters and digits, attributes of plain names with quoted or bare
// values, ">". Anything else makes the "<" text.
TTag ReadTag(const std::string& html, std::size_t at) {
  TTag t;
  const std::size_t n = html.size();
  if (html.compare(at, 4, "<!--") == 0) {
    const std::size_t close = html.find("-->", at + 4);
    t.end = close == std::string::npos ? n : close + 3;
    return t;
  }
  std::size_t i = at + 1;
  if (i < n && (html[i] == '!' || html[i] == '?')) {
    const std::size_t close = html.find('>', i);
    t.end = close == std::string::npos ? n : close + 1;
    return t;
  }
  if (i < n && html[i] == '/') {
    t.closing = true;
    ++i;
  }
  if (i >= n || !IsAlpha(html[i])) return t;
  while (i < n && IsAlnum(html[i])) t.name += Lower(html[i++]);
  while (i < n) {
    const char c = html[i];
    if (IsSpace(c)) {
      ++i;
    } else if (c == '>') {
      t.end = i + 1;
      return t;
    } else if (c == '/') {
      t.selfClosing = i + 1 < n && html[i + 1] == '>';
      ++i;
    } else if (c == '<') {
      return TTag{};
    } else if (c == '"' || c == '\'') {
      // A quoted run where a name belongs: left out whole.
      const std::size_t close = html.find(c, i + 1);
      if (close == std::string::npos) return TTag{};
      i = close + 1;
    } else if (IsAlpha(c) || c == '_') {
      TAttr a;
      while (i < n && (IsAlnum(html[i]) || html[i] == '_' || html[i] == '-' || html[i] == ':' || html[i] == '.'))
        a.name += Lower(html[i++]);
      std::size_t j = i;
      while (j < n && IsSpace(html[j])) ++j;
      if (j < n && html[j] == '=') {
        ++j;
        while (j < n && IsSpace(html[j])) ++j;
        if (j >= n) return TTag{};
        a.hasValue = true;
        if (html[j] == '"' || html[j] == '\'') {
          const std::size_t close = html.find(html[j], j + 1);
          if (close == std::string::npos) return TTag{};
          a.value = html.substr(j + 1, close - j - 1);
          i = close + 1;
        } else {
          const std::size_t start = j;
          while (j < n && !IsSpace(html[j]) && html[j] != '>' && html[j] != '<') ++j;
          a.value = html.substr(start, j - start);
          i = j;
        }
      }
      const bool again = std::any_of(t.attrs.begin(), t.attrs.end(), [&](const TAttr& b) { return b.name == a.name; });
      if (!again) t.attrs.push_back(std::move(a));
    } else {
      ++i;  // a character that belongs to no name: left out
    }
  }
  return TTag{};
}

// Where the content of the raw-text element name that starts at from ends, and just after
// its end tag (the end of the page when it has none).
std::pair<std::size_t, std::size_t> RawEnd(const std::string& html, std::size_t from, const std::string& name) {
  for (std::size_t at = html.find("</", from); at != std::string::npos; at = html.find("</", at + 2)) {
    std::size_t i = at + 2, k = 0;
    while (k < name.size() && i < html.size() && Lower(html[i]) == name[k]) ++i, ++k;
    if (k < name.size() || (i < html.size() && IsAlnum(html[i]))) continue;
    const std::size_t close = html.find('>', i);
    return {at, close == std::string::npos ? html.size() : close + 1};
  }
  return {html.size(), html.size()};
}

// Walks the page: text runs to onText, tags to onTag (with the content of a raw-text
// element, which is no markup). onTag answers false to stop.
void Walk(const std::string& html, const std::function<void(std::string_view)>& onText,
          const std::function<bool(const TTag&, std::string_view raw)>& onTag) {
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t at = html.find('<', i);
    const std::size_t stop = at == std::string::npos ? html.size() : at;
    if (stop > i) onText(std::string_view(html).substr(i, stop - i));
    if (at == std::string::npos) return;
    const TTag t = ReadTag(html, at);
    if (t.end == 0) {
      onText("<");
      i = at + 1;
      continue;
    }
    i = t.end;
    std::string_view raw;
    if (!t.closing && !t.selfClosing && RawText(t.name)) {
      const auto [contentEnd, after] = RawEnd(html, i, t.name);
      raw = std::string_view(html).substr(i, contentEnd - i);
      i = after;
    }
    if (!onTag(t, raw)) return;
  }
}

// Text for markup: a "<" or ">" shows as itself; a character reference such as "&amp;"
// stays as written, so that it shows as the page meant it to.
void AppendEscaped(std::string& out, std::string_view text, bool inValue = false) {
  for (const char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (inValue && c == '"')
      out += "&quot;";
    else
      out += c;
  }
}

std::string Escaped(std::string_view text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}

// The page's text without its markup, as written (character references stay as they are).
std::string PageText(const std::string& html) {
  std::string text;
  Walk(
      html, [&](std::string_view s) { text += s; },
      [&](const TTag& t, std::string_view) {
        if (BreaksLine(t.name) && !text.empty() && text.back() != '\n') text += '\n';
        return true;
      });
  return text;
}

// A number an attribute gives: its leading digits (a fraction is dropped) and whether a
// "%" follows; false when it gives none.
bool NumberOf(std::string_view value, long long& number, bool& percent) {
  std::size_t i = 0;
  while (i < value.size() && IsSpace(value[i])) ++i;
  if (i < value.size() && value[i] == '+') ++i;
  const std::size_t first = i;
  number = 0;
  while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) {
    number = std::min<long long>(number * 10 + (value[i] - '0'), 1'000'000'000'000LL);
    ++i;
  }
  if (i == first) return false;
  while (i < value.size() && (value[i] == '.' || std::isdigit(static_cast<unsigned char>(value[i])))) ++i;
  while (i < value.size() && IsSpace(value[i])) ++i;
  percent = i < value.size() && value[i] == '%';
  return true;
}

class TRewriter {
 public:
  TRewriter(const THtmlPageLimits& limits, std::string& out) : limits_(limits), out_(out) {}

  std::string over;

  void Text(std::string_view s) { AppendEscaped(out_, s); }

  bool Tag(const TTag& t, std::string_view raw) {
    if (t.name.empty() || !Known(t.name)) return true;
    if (t.closing) return End(t.name);
    if (Frames(t.name)) {
      WriteStart(t);
      return true;
    }
    // The parts of a table outside one mean nothing: left out, their text stays.
    if (tables_.empty() && OneOf(t.name, {"tr", "td", "th", "thead", "tbody", "tfoot", "caption"})) return true;
    if (++elements_ > limits_.maxElements)
      return Over("it has more than " + std::to_string(limits_.maxElements) + " elements");
    CloseImplied(t.name);
    if (t.name == "tr" || t.name == "td" || t.name == "th") {
      if (!Cell(t)) return false;
    }
    TTag tag = t;
    BoundNumbers(tag);
    WriteStart(tag);
    if (IsVoid(t.name)) return true;
    if (RawText(t.name)) {
      if (t.name == "style") {
        // No "<" within a style sheet: the parser reads it up to the end tag.
        for (const char c : raw) out_ += c == '<' ? ' ' : c;
      } else {
        AppendEscaped(out_, raw);
      }
      out_ += "</" + t.name + ">";
      return true;
    }
    if (t.selfClosing) {
      out_ += "</" + t.name + ">";
      return true;
    }
    open_.push_back(t.name);
    if (t.name == "table") {
      tables_.push_back({});
      if (static_cast<int>(tables_.size()) > limits_.maxTableDepth)
        return Over("tables nested more than " + std::to_string(limits_.maxTableDepth) + " deep");
    }
    if (static_cast<int>(open_.size()) > limits_.maxDepth)
      return Over("elements nested more than " + std::to_string(limits_.maxDepth) + " deep");
    return true;
  }

  // Closes what is still open at the end of the page.
  bool Finish() {
    CloseTo(0);
    return over.empty();
  }

 private:
  struct TTableCount {
    long long rows = 0, rowsSpanned = 0;
    int columns = 0, widest = 0;
  };

  bool Over(std::string why) {
    over = std::move(why);
    return false;
  }

  void WriteStart(const TTag& t) {
    out_ += '<';
    out_ += t.name;
    for (const TAttr& a : t.attrs) {
      out_ += ' ';
      out_ += a.name;
      if (!a.hasValue) continue;
      out_ += "=\"";
      AppendEscaped(out_, a.value, true);
      out_ += '"';
    }
    out_ += '>';
  }

  // Every number an attribute gives within bounds, written as the number alone.
  void BoundNumbers(TTag& t) const {
    std::vector<TAttr> kept;
    for (TAttr& a : t.attrs) {
      const bool span = a.name == "colspan" || a.name == "rowspan";
      const bool spacing = OneOf(a.name, {"cellpadding", "cellspacing", "border", "hspace", "vspace"});
      const bool length = spacing || OneOf(a.name, {"width", "height"});
      if (span || length) {
        long long number = 0;
        bool percent = false;
        if (!a.hasValue || !NumberOf(a.value, number, percent)) continue;
        if (span)
          a.value = std::to_string(std::clamp<long long>(number, 1, limits_.maxSpan));
        else if (percent && (a.name == "width" || a.name == "height"))
          a.value = std::to_string(std::min<long long>(number, 100)) + "%";
        else
          a.value = std::to_string(std::min<long long>(number, spacing ? limits_.maxSpacing : limits_.maxLength));
      }
      kept.push_back(std::move(a));
    }
    t.attrs = std::move(kept);
  }

  static int Span(const TTag& t, const char* name) {
    for (const TAttr& a : t.attrs)
      if (a.name == name) {
        long long number = 0;
        bool percent = false;
        return NumberOf(a.value, number, percent) ? static_cast<int>(std::clamp<long long>(number, 1, 1'000'000)) : 1;
      }
    return 1;
  }

  // A row or a cell of the innermost table: the grid places it may make are counted.
  bool Cell(const TTag& t) {
    if (tables_.empty()) return true;
    TTableCount& table = tables_.back();
    if (t.name == "tr" || table.rows == 0) {
      ++table.rows;
      table.columns = 0;
    }
    if (t.name == "tr") return true;
    table.columns += std::min(Span(t, "colspan"), limits_.maxSpan);
    table.rowsSpanned = std::max(table.rowsSpanned, table.rows - 1 + std::min(Span(t, "rowspan"), limits_.maxSpan));
    table.widest = std::max(table.widest, table.columns);
    if (table.columns > limits_.maxColumns)
      return Over("a table row of more than " + std::to_string(limits_.maxColumns) + " columns");
    return CountCells(table);
  }

  bool CountCells(const TTableCount& table) {
    const long long places = std::max(table.rows, table.rowsSpanned) * table.widest;
    if (cellsBefore_ + static_cast<std::size_t>(places) > limits_.maxCells)
      return Over("its tables have more than " + std::to_string(limits_.maxCells) + " cells");
    return true;
  }

  void CloseTo(std::size_t depth) {
    while (open_.size() > depth) {
      if (open_.back() == "table") {
        const TTableCount& table = tables_.back();
        cellsBefore_ += static_cast<std::size_t>(std::max(table.rows, table.rowsSpanned) * table.widest);
        tables_.pop_back();
      }
      out_ += "</" + open_.back() + ">";
      open_.pop_back();
    }
  }

  // Where the innermost open element of one of names is, before any of bounds; npos if none.
  std::size_t Find(std::initializer_list<std::string_view> names, std::initializer_list<std::string_view> bounds) const {
    for (std::size_t k = open_.size(); k-- > 0;) {
      if (OneOf(open_[k], names)) return k;
      if (OneOf(open_[k], bounds)) break;
    }
    return std::string::npos;
  }

  // The end tags a page commonly leaves out, made where the next start tag implies them.
  void CloseImplied(const std::string& name) {
    std::size_t k = std::string::npos;
    if (EndsParagraph(name) && !open_.empty() && open_.back() == "p")
      k = open_.size() - 1;
    else if (name == "li")
      k = Find({"li"}, {"ul", "ol", "table"});
    else if (name == "dt" || name == "dd")
      k = Find({"dt", "dd"}, {"dl", "table"});
    else if (name == "tr")
      k = Find({"tr"}, {"table"});
    else if (name == "td" || name == "th")
      k = Find({"td", "th"}, {"tr", "table"});
    else if (name == "thead" || name == "tbody" || name == "tfoot")
      k = Find({"thead", "tbody", "tfoot"}, {"table"});
    if (k != std::string::npos) CloseTo(k);
  }

  bool End(const std::string& name) {
    if (Frames(name)) {
      CloseTo(0);
      out_ += "</" + name + ">";
      return true;
    }
    const auto it = std::find(open_.rbegin(), open_.rend(), name);
    if (it != open_.rend()) CloseTo(static_cast<std::size_t>(std::distance(it, open_.rend())) - 1);
    return true;
  }

  const THtmlPageLimits& limits_;
  std::string& out_;
  std::vector<std::string> open_;
  std::vector<TTableCount> tables_;
  std::size_t elements_ = 0;
  std::size_t cellsBefore_ = 0;
};

}  // namespace

std::string HtmlPageRewritten(const std::string& html, std::string* over, const THtmlPageLimits& limits) {
  std::string out, why;
  if (html.size() > limits.maxBytes) {
    why = "its markup is " + std::to_string(html.size() / 1024) + " KB, at most " +
          std::to_string(limits.maxBytes / 1024) + " KB";
  } else {
    out.reserve(html.size() + html.size() / 4);
    TRewriter rewriter(limits, out);
    bool going = true;
    Walk(
        html, [&](std::string_view s) { rewriter.Text(s); },
        [&](const TTag& t, std::string_view raw) { return going = rewriter.Tag(t, raw); });
    if (going) rewriter.Finish();
    why = rewriter.over;
  }
  if (over != nullptr) *over = why;
  if (!why.empty()) out.clear();
  return out;
}

std::string HtmlPageOverLimits(const std::string& html, const THtmlPageLimits& limits) {
  std::string over;
  HtmlPageRewritten(html, &over, limits);
  return over;
}

std::string HtmlPageNotice(const std::string& html, const std::string& over, const THtmlPageLimits& limits) {
  const bool cut = html.size() > limits.maxBytes;
  // Of a page too large, the text of its first half of the limit: the notice page keeps
  // within the limits itself.
  const std::string text = PageText(cut ? html.substr(0, limits.maxBytes / 2) : html);
  return "<html><body><p><b>This page is not laid out: it asks more of the layout than a page may (" + Escaped(over) +
         ").</b> " + (cut ? "The text of its first part follows" : "Its text follows") +
         " without its layout.</p>\n<pre>" + Escaped(text) + "</pre></body></html>\n";
}

std::string HtmlPageWithinLimits(const std::string& html, const THtmlPageLimits& limits) {
  std::string over;
  std::string page = HtmlPageRewritten(html, &over, limits);
  return over.empty() ? page : HtmlPageNotice(html, over, limits);
}
