#pragma once
// "Copy as RTF": the sheet on the clipboard as RTF (text/rtf) beside its plain text, laid
// out with the RTF fonts, print width and blank line of the RTF settings.
#include <string>
#include <vector>

class QMimeData;

// The clipboard data of the sheet lines: the plain text (the lines' plain forms, CR LF after
// each) and the RTF copy.
QMimeData* SheetMimeData(const std::vector<std::string>& lines);
void CopySheetAsRtf(const std::vector<std::string>& lines);
// The RTF copy of the lines with the current RTF settings.
std::string SheetRtf(const std::vector<std::string>& lines);
