/*
 * Scans HTML markup for the values of every src, href and background attribute and every url(...),
 * then turns each value into a local file name or drops it. PageFileLinks tries each byte position
 * against these names through AttributeAt and reads the value that follows with ValueAt. FileOf
 * then strips blanks, the query and the "#" part, refuses any scheme other than file and decodes
 * percent escapes. Files come out in the order they are found, and a repeated link is listed
 * again.
 */
#include "core/text/PageLinks.h"

#include <cctype>

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Whether the name of an attribute ends just before at (a letter before it is another name's).
bool AttributeAt(std::string_view s, std::size_t at, std::string_view name) {
  if (at + name.size() > s.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (Lower(s[at + i]) != name[i]) return false;
  // The name is compared lower-cased, so SRC and Src match. A name preceded by a letter, digit,
  // "-" or "_" is the tail of a longer name, as in data-src, and is refused.
  return at == 0 || !(std::isalnum(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '-' || s[at - 1] == '_');
}

// The value starting at at (after "=" or "("): quoted, or up to a blank, ">" or ")".
std::string ValueAt(std::string_view s, std::size_t at, char close) {
  while (at < s.size() && Blank(s[at])) ++at;
  if (at >= s.size()) return {};
  // A quote with no closing quote takes the rest of the markup as the value.
  if (s[at] == '"' || s[at] == '\'') {
    const char q = s[at];
    const std::size_t end = s.find(q, at + 1);
    return std::string(s.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
  }
  // An unquoted value stops at a blank, ">" or close. Attributes pass '\0', so only a blank or ">"
  // ends theirs.
  std::size_t end = at;
  while (end < s.size() && !Blank(s[end]) && s[end] != '>' && s[end] != close) ++end;
  return std::string(s.substr(at, end - at));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The file a link names, "" when it names none.
std::string FileOf(std::string link) {
  while (!link.empty() && Blank(link.front())) link.erase(0, 1);
  while (!link.empty() && Blank(link.back())) link.pop_back();
  // With no "?" or "#", find_first_of gives npos and substr keeps the whole link.
  link = link.substr(0, link.find_first_of("?#"));
  if (link.empty()) return {};
  // A scheme: letters, digits, "+", "-", "." before a ":" (one letter alone is a Windows drive).
  std::size_t i = 0;
  while (i < link.size() && (std::isalnum(static_cast<unsigned char>(link[i])) || link[i] == '+' || link[i] == '-' ||
                             link[i] == '.'))
    ++i;
  // The test i > 1 keeps a drive letter out, so "C:/x.png" stays a file name and is not read as a
  // scheme.
  if (i > 1 && i < link.size() && link[i] == ':') {
    std::string scheme;
    for (std::size_t k = 0; k < i; ++k) scheme += Lower(link[k]);
    if (scheme != "file") return {};
    link.erase(0, i + 1);
    // "file://host/path": the path, from its first "/" after the host.
    if (link.rfind("//", 0) == 0) {
      const std::size_t slash = link.find('/', 2);
      link = slash == std::string::npos ? std::string() : link.substr(slash);
    }
  }
  std::string out;
  for (std::size_t k = 0; k < link.size(); ++k) {
    // An escape needs two hex digits after the "%"; otherwise the "%" is kept as written.
    if (link[k] == '%' && k + 2 < link.size() && HexDigit(link[k + 1]) >= 0 && HexDigit(link[k + 2]) >= 0) {
      out += static_cast<char>(HexDigit(link[k + 1]) * 16 + HexDigit(link[k + 2]));
      k += 2;
    } else {
      out += link[k];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> PageFileLinks(std::string_view markup) {
  std::vector<std::string> out;
  auto take = [&out](const std::string& link) {
    const std::string file = FileOf(link);
    if (!file.empty()) out.push_back(file);
  };
  for (std::size_t at = 0; at < markup.size(); ++at) {
    for (std::string_view name : {std::string_view("src"), std::string_view("href"), std::string_view("background")}) {
      if (!AttributeAt(markup, at, name)) continue;
      std::size_t eq = at + name.size();
      while (eq < markup.size() && Blank(markup[eq])) ++eq;
      if (eq < markup.size() && markup[eq] == '=') take(ValueAt(markup, eq + 1, '\0'));
    }
    if (AttributeAt(markup, at, "url")) {
      std::size_t open = at + 3;
      while (open < markup.size() && Blank(markup[open])) ++open;
      if (open < markup.size() && markup[open] == '(') take(ValueAt(markup, open + 1, ')'));
    }
  }
  return out;
}
