#include "core/items/FileMgrLine.h"

#include "core/model/BaseItem.h"
#include "core/text/NumberFormat.h"

namespace {
bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string FileMgrLine(const TBaseItem& item) {
  const char desktop = DecimalSeparator();
  std::string line;
  {
    // The numbers the line works out, written with a point.
    TNumberFormat file = UserNumberFormat();
    file.DecimalSeparator = '.';
    if (file.ThousandSeparator == '.') file.ThousandSeparator = ',';
    const ScopedNumberFormat dot(file);
    line = item.PrjMgrLine();
  }
  // Typed sizes in a member's name stand in the desktop's form ("47,25 x 195"): a desktop
  // separator between two digits is taken as their decimal separator.
  if (desktop != '.')
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
      if (line[i] == desktop && Digit(line[i - 1]) && Digit(line[i + 1])) line[i] = '.';
  return line;
}
