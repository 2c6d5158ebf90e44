#pragma once
// What travels in a message's parameters besides plain numbers: object references, string
// lists, picture sizes. A reference travels as the object's address; 0 is none.
//
// String lists: a message that fills a plain list of texts takes a std::vector<std::string>*
// in lParam (wmGetBeamHashVars, wmInsertBeamDispLines, wmListTimberGrades, wmFillCheckList*);
// a message that lists items takes a TMsgStringList* (a text and an object per line: the
// item's project-manager line and its item number), as wmFillLoadItemsBefore,
// wmFillBeamsBefore, wmFillColumnsBefore, wmFillSteelBeamsBefore, wmFillAllItems and
// wmFillPrjMgrList do.
#include <cstdint>
#include <string>
#include <vector>

namespace txp {

struct TMsgStringLine {
  std::string Text;
  std::intptr_t Object = 0;
  friend bool operator==(const TMsgStringLine&, const TMsgStringLine&) = default;
};
using TMsgStringList = std::vector<TMsgStringLine>;

template <class T>
std::intptr_t ToParam(T* object) {
  return reinterpret_cast<std::intptr_t>(object);
}
template <class T>
T* FromParam(std::intptr_t param) {
  return reinterpret_cast<T*>(param);
}

// A picture size: width in the low 16 bits, height in the high 16 bits.
constexpr std::intptr_t PackSize(int width, int height) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(width) & 0xFFFFu) |
                                    ((static_cast<std::uint32_t>(height) & 0xFFFFu) << 16));
}
constexpr int SizeWidth(std::intptr_t size) { return static_cast<int>(size & 0xFFFF); }
constexpr int SizeHeight(std::intptr_t size) { return static_cast<int>((size >> 16) & 0xFFFF); }

}  // namespace txp
