/*
 * Reads and writes a heading cell's alignment bits, and parses its settings line, where the
 * attribute number comes before the first comma and the text after it.
 */
#include "sheets/print/HeadingCell.h"

#include "core/text/TextHelpers.h"

TCellAlign THeadingCell::Align() const {
  if (Attr & RightBit) return TCellAlign::txRight;  // right wins over centred
  if (Attr & CentreBit) return TCellAlign::txCentre;
  return TCellAlign::txLeft;
}

void THeadingCell::SetAlign(TCellAlign a) {
  // Both bits are cleared first, so txLeft leaves neither set.
  Attr &= ~(CentreBit | RightBit);
  if (a == TCellAlign::txCentre) Attr |= CentreBit;
  if (a == TCellAlign::txRight) Attr |= RightBit;
}

void THeadingCell::SetIniLine(const std::string& value) {
  const std::size_t comma = value.find(',');
  if (comma == std::string::npos || comma == 0) return;
  Attr = StrToIntOrZero(value.substr(0, comma));
  // cut by characters, never inside a UTF-8 sequence
  std::size_t end = comma + 1, count = 0;
  // Each pass steps past one lead byte and its continuation bytes (10xxxxxx), so count counts
  // characters: a two-byte "é" counts once, and end stops on the first byte of the next character.
  while (end < value.size() && count < MaxTextLength) {
    ++end;
    while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) ++end;
    ++count;
  }
  Text = value.substr(comma + 1, end - comma - 1);
}
