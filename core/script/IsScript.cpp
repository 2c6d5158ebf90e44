#include "core/script/IsScript.h"
#include "core/text/TextHelpers.h"

#include <string_view>

namespace {

// Trimmed of blanks and control characters at both ends, ASCII letters upper-cased.
bool LooksLikePascal(const std::string& line) {
  if (line.rfind("//", 0) == 0) return true;
  if (line.find(":=", 1) != std::string::npos) return true;
  return line.find("OUTPUT.ADD") != std::string::npos;
}

}  // namespace

bool IsScript(const std::vector<std::string>* lines) {
  if (lines == nullptr) return false;
  for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
    const std::string line = UpperCaseAscii(TrimBlanks(*it));
    if (!line.empty() && LooksLikePascal(line)) return true;
  }
  return false;
}
