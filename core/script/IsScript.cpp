#include "core/script/IsScript.h"

#include <string_view>

namespace {

// Trimmed of blanks and control characters at both ends, ASCII letters upper-cased.
std::string TrimUpper(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  std::string t(s.substr(b, e - b));
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

bool LooksLikePascal(const std::string& line) {
  if (line.rfind("//", 0) == 0) return true;
  if (line.find(":=", 1) != std::string::npos) return true;
  return line.find("OUTPUT.ADD") != std::string::npos;
}

}  // namespace

bool IsScript(const std::vector<std::string>* lines) {
  if (lines == nullptr) return false;
  for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
    const std::string line = TrimUpper(*it);
    if (!line.empty() && LooksLikePascal(line)) return true;
  }
  return false;
}
