#pragma once
// Start-up step of the program: the user's number format from the desktop's locale.
#include <QLocale>

// Sets the user's decimal and thousands separators (what the user types and what sheets
// show) from `desktop`, and puts the C library's numeric category back to "C", which
// QApplication has set from the environment. Numbers in files and scripts never depend
// on either; this keeps any C library routine out of the desktop's number format too.
void TakeDesktopNumberFormat(const QLocale& desktop = QLocale::system());
