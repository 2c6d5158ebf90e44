#pragma once
// One cell of the page heading: its text (which may hold parameters such as "%N") and its
// attribute bits: the font number, the alignment, the extended mark and the four border lines.
#include <string>

#include "core/sheettypes/SheetTypes.h"  // TCellAlign

class THeadingCell {
 public:
  // Attribute bits.
  static constexpr int FontMask = 0x0F;       // bits 0-3: the font number (0..3 used)
  static constexpr int CentreBit = 32;
  static constexpr int RightBit = 64;
  static constexpr int ExtendedBit = 128;     // column A spanning the whole heading width
  static constexpr int TopBit = 256;
  static constexpr int BottomBit = 512;
  static constexpr int LeftBit = 1024;
  static constexpr int RightLineBit = 2048;
  static constexpr int LineBits = TopBit | BottomBit | LeftBit | RightLineBit;
  // Cell texts are cut to this length on reading.
  static constexpr std::size_t MaxTextLength = 255;

  THeadingCell() = default;
  explicit THeadingCell(std::string id) : Id(std::move(id)) {}

  std::string Text;
  int Attr = 0;
  std::string Id;  // "A0".."D7": column letter, row from 0

  int FontNo() const { return Attr % 4; }
  void SetFontNo(int n) { Attr = (Attr & ~FontMask) | (n & FontMask); }
  TCellAlign Align() const;
  void SetAlign(TCellAlign a);
  bool Extended() const { return (Attr & ExtendedBit) != 0; }
  void SetExtended(bool on) { SetBit(ExtendedBit, on); }
  bool TopLine() const { return (Attr & TopBit) != 0; }
  bool BottomLine() const { return (Attr & BottomBit) != 0; }
  bool LeftLine() const { return (Attr & LeftBit) != 0; }
  bool RightLine() const { return (Attr & RightLineBit) != 0; }
  void SetTopLine(bool on) { SetBit(TopBit, on); }
  void SetBottomLine(bool on) { SetBit(BottomBit, on); }
  void SetLeftLine(bool on) { SetBit(LeftBit, on); }
  void SetRightLine(bool on) { SetBit(RightLineBit, on); }
  // Any border line; setting puts or removes all four.
  bool Lines() const { return (Attr & LineBits) != 0; }
  void SetLines(bool on) { SetBit(LineBits, on); }

  // The settings form: Attr in decimal, a comma, the text ("419,Your name goes here").
  std::string IniLine() const { return std::to_string(Attr) + "," + Text; }
  // Reads the settings form: the part before the first comma is Attr (0 when it is not a
  // whole number), the text after it is cut to 255 characters. A value without a comma, or
  // one that starts with it, changes nothing.
  void SetIniLine(const std::string& value);

  bool IsBlank() const { return Text.empty() && !Lines(); }

 private:
  void SetBit(int bit, bool on) { Attr = on ? (Attr | bit) : (Attr & ~bit); }
};
