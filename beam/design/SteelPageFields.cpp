/*
 * Converts between a steel member's design settings and the fields of its page, and tidies typed
 * texts on the way in. ReadSteelPage copies Data into fields, building one family box per offered
 * code. WriteSteelPage stores the fields back, bounding the numbers and passing the typed limits
 * through SteelEffLengthText and SteelDeflectionText. EnableFamilyBoxes prepares the boxes when a
 * sort mode is chosen.
 */
#include "beam/design/SteelPageFields.h"

#include <algorithm>

TSteelPageFields ReadSteelPage(const TStlData& Data, const std::string& Codes) {
  TSteelPageFields f;
  f.MinW = Data.MinW;
  f.MaxW = Data.MaxW;
  f.SpanEffL = Data.SpanEffLXP;
  f.CantR1EffL = Data.CantR1EffLXP;
  f.CantR2EffL = Data.CantR2EffLXP;
  f.SpanMaxDef = Data.SpanMaxDefXP;
  f.CantR1MaxDef = Data.CantR1MaxDefXP;
  f.CantR2MaxDef = Data.CantR2MaxDefXP;
  // The page offers three member counts, so any other stored count shows as the nearest of items
  // 0..2.
  f.Members = std::clamp(Data.Multi, 0, 2);
  f.GradeItem = Data.Grade == S355 ? 1 : 0;
  f.TableItem = Data.Table == Table4 ? 1 : 0;
  // Any sort order other than weight or depth shows as check mode.
  f.Mode = Data.SSort == soWeight || Data.SSort == soDepth ? Data.SSort : soCheck;
  for (char c : Codes) {
    TSteelFamilyBox box;
    box.Code = c;
    // A box with a blank code is never enabled.
    box.Enabled = c != ' ' && f.Mode != soCheck;
    // The choice of families stays visible (greyed) while a chosen section is checked.
    box.Ticked = Data.UseWhat.find(c) != std::string::npos;
    f.Families.push_back(box);
  }
  f.ShowDetails = Data.ShowDetails;
  f.FlagIf = Data.FlagIf;
  f.Notes = Data.Notes;
  return f;
}

void WriteSteelPage(const TSteelPageFields& f, TStlData& Data) {
  Data.MinW = std::clamp(f.MinW, 0, 999);
  // MinW is bounded first so MaxW can be raised to it: MinW 300 with MaxW 200 stores MaxW 300.
  Data.MaxW = std::max(Data.MinW, std::clamp(f.MaxW, 0, 999));
  Data.SpanEffLXP = SteelEffLengthText(f.SpanEffL);
  Data.CantR1EffLXP = SteelEffLengthText(f.CantR1EffL);
  Data.CantR2EffLXP = SteelEffLengthText(f.CantR2EffL);
  Data.SpanMaxDefXP = SteelDeflectionText(f.SpanMaxDef);
  Data.CantR1MaxDefXP = SteelDeflectionText(f.CantR1MaxDef);
  Data.CantR2MaxDefXP = SteelDeflectionText(f.CantR2MaxDef);
  Data.Multi = std::clamp(f.Members, 0, 2);
  Data.Grade = f.GradeItem == 1 ? S355 : S275;
  Data.Table = f.TableItem == 1 ? Table4 : Table3;
  Data.SSort = f.Mode;
  if (f.Mode != soCheck) {
    std::string use;
    for (const TSteelFamilyBox& b : f.Families)
      if (b.Enabled && b.Ticked && b.Code != ' ') use += b.Code;
    Data.UseWhat = use;
  }
  Data.ShowDetails = f.ShowDetails;
  Data.FlagIf = std::clamp(f.FlagIf, 0, 99);
  Data.Notes = f.Notes;
}

std::string SteelEffLengthText(std::string Text) {
  // Cut to 14 characters before upper-casing; c - 'a' + 'A' turns the lower-case letter into its
  // capital.
  if (Text.size() > 14) Text.resize(14);
  for (char& c : Text)
    if (c == 'd' || c == 'l') c = static_cast<char>(c - 'a' + 'A');
  return Text;
}

std::string SteelDeflectionText(std::string Text) {
  for (char& c : Text)
    if (c == 'l') c = 'L';
  return Text;
}

void EnableFamilyBoxes(std::vector<TSteelFamilyBox>& Boxes) {
  bool any = false;
  for (TSteelFamilyBox& b : Boxes) {
    b.Enabled = b.Code != ' ';
    any = any || (b.Enabled && b.Ticked);
  }
  // A box already both enabled and ticked leaves the ticks as they are.
  if (any) return;
  // Otherwise only the first enabled box is ticked; with no coded boxes none is.
  for (TSteelFamilyBox& b : Boxes)
    if (b.Enabled) {
      b.Ticked = true;
      return;
    }
}
