#include "beam/BroughtForwardLines.h"

#include <algorithm>
#include <cctype>

#include "core/model/Enums.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"

txp::TMsgStringList LoadItemsBefore(int stopAt) {
  txp::TMsgStringList lines;
  SendToMain(wmFillLoadItemsBefore, stopAt, reinterpret_cast<std::intptr_t>(&lines));
  // The main window lists every item when none has the number stopAt; a reference may only
  // name an earlier item.
  std::erase_if(lines, [stopAt](const txp::TMsgStringLine& l) { return l.Object <= 0 || (stopAt > 0 && l.Object >= stopAt); });
  return lines;
}

bool ReactionChoiceApplies(int kind) {
  return kind == LoadsOnly || kind == StlBeam || kind == TimBeam || kind == ABeam;
}

namespace {

// Position (1-based) of the last blank in s; 0 when none.
std::size_t LastBlank(const std::string& s) {
  const std::size_t k = s.rfind(' ');
  return k == std::string::npos ? 0 : k + 1;
}

std::string First(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

}  // namespace

std::string BroughtForwardCaption(std::string s, int reactionNo) {
  if (const std::size_t b = s.rfind('['); b != std::string::npos) s = s.substr(0, b);
  if (const std::size_t p = s.find("Beam:"); p != std::string::npos) {
    s = s.substr(p, 23);
    std::size_t k = LastBlank(s);
    if (k <= 6 || k == 23) k = 22;
    s = First(s, k);
    if (s.size() > 20) s.erase(1, 2);
    return s + ": R" + std::to_string(reactionNo);
  }
  if (const std::size_t p = s.find("Column:"); p != std::string::npos) {
    s = s.substr(p, 28);
    std::size_t k = LastBlank(s);
    if (k <= 8 || k == 28) k = 27;
    s = First(s, k);
    if (k > 24) s.erase(3, 3);
    return s;
  }
  if (const std::size_t p = s.find("post/stud:"); p != std::string::npos) {
    s = s.substr(p, 28);
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    std::size_t k = LastBlank(s);
    if (k <= 8 || k > 24) k = 24;
    return First(s, k);
  }
  return {};
}

std::string StepPositionText(const std::string& text, double delta, int decimals) {
  // A text that is no number is left as it is: nothing is stepped from its leading digits.
  double at = 0;
  if (!ReadTypedNumber(text, at)) return text;
  return FloatToStrDec(decimals, false, at + delta);
}
