#include "sheets/print/HtmlPageLimits.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that hold nothing, and those whose end tag a page commonly leaves out (the
// layout closes them itself): neither makes the page deeper.
bool NeverNests(std::string_view name) {
  return OneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                      "track", "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "thead", "tbody", "tfoot", "colgroup",
                      "option", "html", "head", "body"});
}

// Elements whose content is no text of the page.
bool HoldsNoText(std::string_view name) { return OneOf(name, {"style", "script", "title", "head"}); }

// Elements after which the page's text goes on on a new line.
bool BreaksLine(std::string_view name) {
  return OneOf(name, {"br", "p", "div", "tr", "li", "dt", "dd", "h1", "h2", "h3", "h4", "h5", "h6", "table", "pre",
                      "blockquote", "hr", "ul", "ol", "dl"});
}

struct TTag {
  std::string name;  // lower case; "" for a comment or declaration
  bool closing = false;
  bool selfClosing = false;
  std::size_t end = 0;  // just after the ">"
};

// The tag that starts at html[at] == '<', or a tag with end 0 when the "<" is text.
TTag ReadTag(const std::string& html, std::size_t at) {
  TTag t;
  if (html.compare(at, 4, "<!--") == 0) {
    const std::size_t close = html.find("-->", at + 4);
    t.end = close == std::string::npos ? html.size() : close + 3;
    return t;
  }
  std::size_t i = at + 1;
  if (i < html.size() && (html[i] == '!' || html[i] == '?')) {
    const std::size_t close = html.find('>', i);
    t.end = close == std::string::npos ? html.size() : close + 1;
    return t;
  }
  if (i < html.size() && html[i] == '/') {
    t.closing = true;
    ++i;
  }
  while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])))
    t.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
  if (t.name.empty()) return t;
  char quote = 0;
  for (; i < html.size(); ++i) {
    const char c = html[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      t.selfClosing = html[i - 1] == '/';
      t.end = i + 1;
      return t;
    }
  }
  t.end = html.size();
  return t;
}

// Where the element name that holds no text ends: just after its end tag, or the end.
std::size_t SkipContent(const std::string& html, std::size_t from, const std::string& name) {
  for (std::size_t at = html.find('<', from); at != std::string::npos; at = html.find('<', at + 1)) {
    const TTag t = ReadTag(html, at);
    if (t.closing && t.name == name) return t.end;
  }
  return html.size();
}

// Text for the notice page: a "<" or ">" shows as itself; a character reference such as
// "&amp;" stays as written, so that it shows as the page meant it to.
std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// The page's text without its markup, as written (character references stay as they are).
std::string PageText(const std::string& html) {
  std::string text;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t at = html.find('<', i);
    text.append(html, i, (at == std::string::npos ? html.size() : at) - i);
    if (at == std::string::npos) break;
    const TTag t = ReadTag(html, at);
    if (t.end == 0) {
      text += '<';
      i = at + 1;
      continue;
    }
    i = t.end;
    if (t.name.empty()) continue;
    if (!t.closing && !t.selfClosing && HoldsNoText(t.name)) i = SkipContent(html, i, t.name);
    if (BreaksLine(t.name) && !text.empty() && text.back() != '\n') text += '\n';
  }
  return text;
}

}  // namespace

std::string HtmlPageOverLimits(const std::string& html, const THtmlPageLimits& limits) {
  if (html.size() > limits.maxBytes)
    return "its markup is " + std::to_string(html.size() / 1024) + " KB, at most " +
           std::to_string(limits.maxBytes / 1024) + " KB";
  std::vector<std::string> open;
  int tables = 0, deepest = 0, deepestTables = 0;
  std::size_t elements = 0;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at)) {
    const TTag t = ReadTag(html, at);
    if (t.end == 0) {
      ++at;
      continue;
    }
    at = t.end;
    if (t.name.empty()) continue;
    if (t.closing) {
      const auto it = std::find(open.rbegin(), open.rend(), t.name);
      if (it == open.rend()) continue;
      // The end tag closes its element and everything still open inside it.
      for (auto k = open.rbegin(); k != std::next(it); ++k)
        if (*k == "table") --tables;
      open.erase(std::next(it).base(), open.end());
      continue;
    }
    if (++elements > limits.maxElements)
      return "it has more than " + std::to_string(limits.maxElements) + " elements";
    if (t.selfClosing || NeverNests(t.name)) continue;
    if (HoldsNoText(t.name)) {
      at = SkipContent(html, at, t.name);
      continue;
    }
    open.push_back(t.name);
    if (t.name == "table") deepestTables = std::max(deepestTables, ++tables);
    deepest = std::max(deepest, static_cast<int>(open.size()));
    if (deepestTables > limits.maxTableDepth)
      return "tables nested more than " + std::to_string(limits.maxTableDepth) + " deep";
    if (deepest > limits.maxDepth)
      return "elements nested more than " + std::to_string(limits.maxDepth) + " deep";
  }
  return {};
}

std::string HtmlPageWithinLimits(const std::string& html, const THtmlPageLimits& limits) {
  const std::string over = HtmlPageOverLimits(html, limits);
  if (over.empty()) return html;
  const bool cut = html.size() > limits.maxBytes;
  // Of a page too large, the text of its first half of the limit: the notice page keeps
  // within the limits itself.
  const std::string text = PageText(cut ? html.substr(0, limits.maxBytes / 2) : html);
  return "<html><body><p><b>This page is not laid out: it asks more of the layout than a page may (" + Escaped(over) +
         ").</b> " + (cut ? "The text of its first part follows" : "Its text follows") +
         " without its layout.</p>\n<pre>" + Escaped(text) + "</pre></body></html>\n";
}
