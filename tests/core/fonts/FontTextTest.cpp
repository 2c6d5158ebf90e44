/*
 * Checks the font text form "name,size,styles,colour" in both directions, the short font
 * description, and the choice of interface face, dialog font and standard font sets from a list of
 * installed families. TextToFont fills fields it cannot read with defaults (size 10, black, no
 * styles) but leaves the font untouched on empty text, so each case starts from a font unlike
 * every expected one, to show which fields were set.
 */
#include <gtest/gtest.h>

#include "core/fonts/FontInfo.h"
#include "core/fonts/StandardFonts.h"

namespace {

// Builds a font spec field by field, since the tests compare whole specs.
TFontSpec MakeFont(const char* name, int size, bool b, bool i, bool u, TColor colour) {
  TFontSpec f;
  f.name = name;
  f.size = size;
  f.bold = b;
  f.italic = i;
  f.underline = u;
  f.colour = colour;
  return f;
}

TEST(FontText, TextFormAndRoundTrip) {
  struct Case {
    TFontSpec font;
    const char* text;
  };
  // Styles are written as letters in the order B, I, U, or nothing when there are none; the colour
  // is written as its decimal number, so clGray becomes 8421504.
  const Case cases[] = {
      {MakeFont("Arial", 10, true, true, false, clBlack), "Arial,10,BI,0"},
      {MakeFont("Courier New", 9, false, false, false, clGray), "Courier New,9,,8421504"},
      {MakeFont("Verdana", 14, true, true, true, clRed), "Verdana,14,BIU,255"},
      {MakeFont("Tahoma", 8, false, false, true, clWhite), "Tahoma,8,U,16777215"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FontToText(c.font), c.text);
    TFontSpec back = MakeFont("Other", 99, true, true, true, clBlue);
    // Reading the written form back must give the original font, whatever the font held before.
    TextToFont(back, FontToText(c.font));
    EXPECT_EQ(back, c.font) << c.text;
  }
}

TEST(FontText, ReadingForgivesBadFields) {
  struct Case {
    const char* text;
    TFontSpec want;
  };
  const Case cases[] = {
      // A whole settings line: everything up to the last "=" goes.
      {"Normal font=Tahoma,12,UB,255", MakeFont("Tahoma", 12, true, false, true, 255)},
      {"a=b=Verdana,8", MakeFont("Verdana", 8, false, false, false, clBlack)},
      {"Arial,x", MakeFont("Arial", 10, false, false, false, clBlack)},
      {"Arial", MakeFont("Arial", 10, false, false, false, clBlack)},
      {"Arial,9,I,-5", MakeFont("Arial", 9, false, true, false, clBlack)},
      {"Arial,9,,abc", MakeFont("Arial", 9, false, false, false, clBlack)},
      {"Arial,12,B", MakeFont("Arial", 12, true, false, false, clBlack)},
  };
  for (const auto& c : cases) {
    TFontSpec f = MakeFont("Other", 99, true, true, true, clBlue);
    TextToFont(f, c.text);
    EXPECT_EQ(f, c.want) << c.text;
  }
  TFontSpec kept = MakeFont("Kept", 7, true, false, false, clRed);
  // Empty text leaves every field as it was.
  TextToFont(kept, "");
  EXPECT_EQ(kept, MakeFont("Kept", 7, true, false, false, clRed));
}

TEST(FontText, Description) {
  // The description is the size with "pt", the name, then the styles joined with "+"; with no
  // styles a trailing space remains.
  EXPECT_EQ(FontDescription(MakeFont("Arial", 10, true, true, false, 0)), "10pt Arial bold+italic");
  EXPECT_EQ(FontDescription(MakeFont("Arial", 10, false, false, false, 0)), "10pt Arial ");
  EXPECT_EQ(FontDescription(MakeFont("Arial", 8, true, false, true, 0)), "8pt Arial bold+underline");
  EXPECT_EQ(FontDescription(MakeFont("Arial", 8, false, true, false, 0)), "8pt Arial italic");
}

TEST(StandardFonts, FaceChoiceSkipsTheFirstListedFamily) {
  // Roboto is preferred over Tahoma, and Arial is the last resort, but a family at index 0 never
  // counts.
  EXPECT_EQ(ChooseInterfaceFace({"A", "Tahoma", "Roboto"}), "Roboto");
  EXPECT_EQ(ChooseInterfaceFace({"Roboto", "Tahoma"}), "Tahoma");  // Roboto at index 0
  EXPECT_EQ(ChooseInterfaceFace({"Roboto"}), "Arial");
  EXPECT_EQ(ChooseInterfaceFace({}), "Arial");
  // The dialog font is Segoe UI at 9 when present, else Tahoma at 8, else Arial at 8; here a
  // family at index 0 does count.
  EXPECT_EQ(ChooseDefaultDialogFont({"Tahoma", "Segoe UI"}), MakeFont("Segoe UI", 9, false, false, false, 0));
  EXPECT_EQ(ChooseDefaultDialogFont({"Tahoma"}), MakeFont("Tahoma", 8, false, false, false, 0));
  EXPECT_EQ(ChooseDefaultDialogFont({"DejaVu Sans"}), MakeFont("Arial", 8, false, false, false, 0));
}

TEST(StandardFonts, DefaultSets) {
  // "DejaVu Sans" sits at index 0 and is skipped, so Tahoma becomes the interface face; sheet
  // fonts 0 to 3 use it, while 4 and 5 stay Arial.
  CreateStdFonts({"DejaVu Sans", "Tahoma"});
  EXPECT_EQ(InterfaceFace, "Tahoma");
  EXPECT_EQ(FontToText(SheetFonts[0]), "Tahoma,10,,0");
  EXPECT_EQ(FontToText(SheetFonts[1]), "Tahoma,10,I,0");
  EXPECT_EQ(FontToText(SheetFonts[2]), "Tahoma,10,B,0");
  EXPECT_EQ(FontToText(SheetFonts[3]), "Tahoma,11,B,0");
  EXPECT_EQ(FontToText(SheetFonts[4]), "Arial,11,B,0");
  EXPECT_EQ(FontToText(SheetFonts[5]), "Arial,8,,8421504");
  // Sheet fonts 6 and 7 are copies of font 0.
  EXPECT_EQ(SheetFonts[6], SheetFonts[0]);
  EXPECT_EQ(SheetFonts[7], SheetFonts[0]);
  const char* printer[] = {"Arial,10,,0", "Arial,10,I,0", "Arial,10,B,0",
                           "Arial,11,B,0", "Arial,12,B,0", "Arial,8,,8421504"};
  const char* rtf[] = {"Arial,9,,0", "Arial,9,I,0", "Arial,9,B,0",
                       "Arial,10,B,0", "Arial,11,B,0", "Arial,7,,8421504"};
  // The PDF set equals the printer set, and each RTF font is one point smaller than its printer
  // font, e.g. 10 becomes 9 and 8 becomes 7.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(FontToText(PrinterSheetFonts[i]), printer[i]) << i;
    EXPECT_EQ(PDFSheetFonts[i], PrinterSheetFonts[i]) << i;
    EXPECT_EQ(FontToText(RTFSheetFonts[i]), rtf[i]) << i;
  }
  EXPECT_EQ(FontToText(EditorFont), "Courier New,10,B,0");
  EXPECT_EQ(ArialFonts[3].size, 14);
}

}  // namespace
