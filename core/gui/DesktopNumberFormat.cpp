/*
 * Copies the desktop locale's decimal point and group separator into the user number format, then
 * resets the C library's numeric locale to "C".
 */
#include "core/gui/DesktopNumberFormat.h"

#include <clocale>

#include "core/text/NumberFormat.h"

void TakeDesktopNumberFormat(const QLocale& desktop) {
  SetUserNumberFormat(NumberFormatFromLocale(desktop.decimalPoint().toStdString(),
                                             desktop.groupSeparator().toStdString(), UserNumberFormat()));
  std::setlocale(LC_NUMERIC, "C");
}
