// The steel lines of a beam in the project file (written, read back, written again the
// same), the old keys and filters, bad values read from a file, the "STEEL" element of the
// XML export and the copy of a steel design.
#include <pugixml.hpp>

#include "SteelBeamFixture.h"
#include "core/project/XmlNode.h"
#include "core/text/TextHelpers.h"

using namespace steeltest;

namespace {

// Adds three helpers to SteelBeamTest: a beam whose steel settings are all moved off their
// defaults, the project lines it writes, and a reader that feeds lines back through Process.
class SteelLinesTest : public SteelBeamTest {
 protected:
  // Builds case 1's beam (L 4, w 10, UB 203x133x25) and then gives the data fields and both
  // bearings values other than their defaults. A field that is not written, or not read back, then
  // shows up as a difference between two saves. The note and bearing detail hold semicolons so
  // that their escaping (written as a backquote) is exercised.
  TStlBeam& Designed() {
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
    s.Data->Grade = S355;
    s.Data->Multi = 1;
    s.Data->AutoAddMultiSecNote = false;
    s.Data->UseWhat = "BCP";
    s.Data->MinW = 100;
    s.Data->MaxW = 300;
    s.Data->SpanEffLXP = "0.85L";
    s.Data->SpanMaxDefXP = "L/300";
    s.Data->CantR1EffLXP = "2.0L";
    s.Data->CantR2EffLXP = "3.0 m.";
    s.Data->CantR1MaxDefXP = "L/150";
    s.Data->CantR2MaxDefXP = "L/120";
    s.Data->FlagIf = 90;
    s.Data->ShowDetails = false;
    s.Data->Notes = {"Bolt together; M16", "second line"};
    // With Chk true the head reads "bo [check order]=0" and names the section on a "bn" line.
    // Reading those lines back sets SSort to soCheck.
    s.Chk = true;
    // Bearing index 0 is written with the key prefix "bb1" and index 1 with "bb2". For example,
    // BTyp[0] gives "bb1t" and AddLoadDeadXP[1] gives "bb2+dead".
    TBearings& b = *s.Bearings;
    b.BTyp[0] = brPadstone;
    b.MasRef[0] = "Class B bricks";
    b.Stress[0] = 2.5f;
    b.BearWid[0] = 215;
    b.BearLen[0] = 440;
    b.BearHt[0] = 150;
    b.UnreinfPS[0] = true;
    b.Details[0] = {"Pad on wall; see note"};
    b.BTyp[1] = brPlate;
    b.IncAddLoad[1] = true;
    b.AddLoadDesc[1] = "Wall above";
    // This brought-forward reference is the one that RenumberingFollowsBroughtForwardReferences
    // turns into "#5R1D".
    b.AddLoadDeadXP[1] = "#3R1D";
    b.AddLoadLiveXP[1] = "2.5";
    b.MasRef[1] = "Blocks";
    b.Stress[1] = 7.3f;
    b.BearWid[1] = 100;
    b.BearLen[1] = 250;
    b.BearHt[1] = 15;
    // Written once, as "bb1f [load factor]=1.50" with two decimals.
    // BadValuesGetAMessageAndKeepTheData shows that a value read outside 1.4 to 1.6 is replaced.
    s.Bearings->Factor = 1.5f;
    return s;
  }
  // Collects the beam's project lines into an empty list, so that comparing two results compares
  // the whole written form line by line.
  static TLines Saved(TStlBeam& s) {
    TLines ts;
    s.AddSaveLines(ts);
    return ts;
  }
  // Takes each line by value because Process empties a line it takes, and the caller's list must
  // stay whole for later comparisons. Blank lines and "{" headings are skipped; every other line
  // must be consumed.
  static void ReadInto(TStlBeam& s, const TLines& lines) {
    for (std::string l : lines) {
      if (l.empty() || l[0] == '{') continue;
      s.Process(l);
      EXPECT_TRUE(l.empty()) << "not taken: " << l;
    }
  }
};

}  // namespace

TEST_F(SteelLinesTest, WrittenReadAndWrittenAgainTheSame) {
  TStlBeam& a = Designed();
  const TLines first = Saved(a);
  // The key order is fixed. S355 is written as grade 50, and Multi 1 is written as "b2
  // [members]=2", i.e. Multi plus one. The blank line before "bn" is part of the expected form.
  const TLines expectedHead = {"",
                               "{steel data}",
                               "",
                               "bg [steel grade]=50",
                               "b2 [members]=2",
                               "bmsn [multi-sec note]=N",
                               "bu [sections]=BCP",
                               "bò [min width]=100",
                               "bó [max width]=300",
                               "be [span eff len]=0.85L",
                               "bl [span mex def]=L/300",
                               "bf1 [cant eff len]=2.0L",
                               "bf2 [cant eff len]=3.0 m.",
                               "bm1 [cant max def]=L/150",
                               "bm2 [cant max def]=L/120",
                               "bo [check order]=0",
                               "b? [flag %]=90",
                               "bq [show details]=0",
                               "",
                               "bn [check section]=203x133x25 UB"};
  // Checked first so that building the prefix range below cannot run past the end of the saved
  // lines.
  ASSERT_GE(first.size(), expectedHead.size());
  EXPECT_EQ(TLines(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(expectedHead.size())), expectedHead);
  EXPECT_TRUE(HasLine(first, "bb1t [bearing type]=2 [padstone]"));
  EXPECT_TRUE(HasLine(first, "bb1s [masonry strength]=2.500"));
  EXPECT_TRUE(HasLine(first, "bb1u [unreinf]=1"));
  EXPECT_TRUE(HasLine(first, "bb1f [load factor]=1.50"));
  EXPECT_TRUE(HasLine(first, "bb1/=Pad on wall` see note"));
  EXPECT_TRUE(HasLine(first, "bb2+dead [add dead]=#3R1D"));
  EXPECT_TRUE(HasLine(first, "bb2p [plate thickness]=15"));
  EXPECT_TRUE(HasLine(first, "b/=Bolt together` M16"));

  // The beam starts with no section, so ThisStl can only come from the "bn" line. The pointer
  // comparison shows that the line finds the same catalogue entry.
  TStlBeam& b = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  ReadInto(b, first);
  EXPECT_EQ(Saved(b), first);
  EXPECT_EQ(b.Data->Notes, a.Data->Notes);  // the semicolons come back
  EXPECT_EQ(b.Bearings->Details[0], a.Bearings->Details[0]);
  EXPECT_EQ(b.ThisStl, a.ThisStl);
  EXPECT_TRUE(b.Chk);
  EXPECT_EQ(b.Data->SSort, soCheck);
  EXPECT_TRUE(b.Bearings->IncAddLoad[1]);
}

// Masonry strength is written with three decimals and the load factor with two, always with "."
// whatever the desktop separator.
TEST_F(SteelLinesTest, NumbersInLinesIgnoreTheDesktopSeparator) {
  TStlBeam& a = Designed();
  SetUserNumberFormat(',', '.');
  const TLines lines = Saved(a);
  EXPECT_TRUE(HasLine(lines, "bb1s [masonry strength]=2.500"));
  EXPECT_TRUE(HasLine(lines, "bb2s [masonry strength]=7.300"));
  EXPECT_TRUE(HasLine(lines, "bb1f [load factor]=1.50"));
  TStlBeam& b = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  // The comma desktop stays in force while reading, so the "." in the lines must be read without
  // regard to the desktop form.
  SetUserNumberFormat(',', '.');
  ReadInto(b, lines);
  EXPECT_FLOAT_EQ(b.Bearings->Stress[0], 2.5f);
  EXPECT_FLOAT_EQ(b.Bearings->Stress[1], 7.3f);
  EXPECT_FLOAT_EQ(b.Bearings->Factor, 1.5f);
}

// Effective lengths and deflection limits typed on a desktop with a decimal comma are
// written in the file's "." form, as every typed text is, and read back as typed there;
// the XML export holds the "." form too.
TEST_F(SteelLinesTest, TypedLengthsAndLimitsAreWrittenInTheFilesForm) {
  // The comma form is set before the beam is built, so the texts below are typed as a comma
  // desktop would type them. "L/1,5E2" shows that an exponent survives the conversion in both
  // directions.
  SetUserNumberFormat(',', '.');
  TStlBeam& a = Designed();
  a.Data->SpanEffLXP = "0,85L";
  a.Data->CantR1EffLXP = "2,0L";
  a.Data->CantR2EffLXP = "3,5 m.";
  a.Data->SpanMaxDefXP = "L/362,5";
  a.Data->CantR1MaxDefXP = "L/1,5E2";
  a.Data->CantR2MaxDefXP = "L/120";
  const TLines lines = Saved(a);
  for (const char* line : {"be [span eff len]=0.85L", "bf1 [cant eff len]=2.0L", "bf2 [cant eff len]=3.5 m.",
                           "bl [span mex def]=L/362.5", "bm1 [cant max def]=L/1.5E2", "bm2 [cant max def]=L/120"})
    EXPECT_TRUE(HasLine(lines, line)) << line;
  TStlBeam& b = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  ReadInto(b, lines);
  EXPECT_EQ(b.Data->SpanEffLXP, "0,85L");
  EXPECT_EQ(b.Data->CantR1EffLXP, "2,0L");
  EXPECT_EQ(b.Data->CantR2EffLXP, "3,5 m.");
  EXPECT_EQ(b.Data->SpanMaxDefXP, "L/362,5");
  EXPECT_EQ(b.Data->CantR1MaxDefXP, "L/1,5E2");
  EXPECT_EQ(Saved(b), lines);
  // TXmlNode wraps the raw pugixml node of a fresh "STEEL" element. The export uses the same "."
  // form as the lines.
  pugi::xml_document doc;
  TXmlNode node(doc.append_child("STEEL").internal_object());
  a.AddXMLSaveLines(node);
  EXPECT_STREQ(doc.child("STEEL").attribute("Leff").value(), "0.85L");
  EXPECT_STREQ(doc.child("STEEL").attribute("LeffCantR2").value(), "3.5 m.");
  EXPECT_STREQ(doc.child("STEEL").attribute("MaxDefSpan").value(), "L/362.5");
}

TEST_F(SteelLinesTest, KeysReadAsTheyAreWritten) {
  struct Case {
    const char* line;
    std::function<bool(const TStlBeam&)> holds;
  };
  const Case cases[] = {
      {"bg [steel grade]=43", [](const TStlBeam& s) { return s.Data->Grade == S275; }},
      {"bg [steel grade]=50", [](const TStlBeam& s) { return s.Data->Grade == S355; }},
      {"bm1 [cant max def]=L/250", [](const TStlBeam& s) { return s.Data->CantR1MaxDefXP == "L/250"; }},
      {"bm2 [cant max def]=L/90", [](const TStlBeam& s) { return s.Data->CantR2MaxDefXP == "L/90"; }},
      {"bf1 [cant eff len]=1.5L", [](const TStlBeam& s) { return s.Data->CantR1EffLXP == "1.5L"; }},
      {"bf2 [cant eff len]=2L", [](const TStlBeam& s) { return s.Data->CantR2EffLXP == "2L"; }},
      // Longer than the line holds: refused and kept as written, never cut to fit.
      {"be [span eff len]=0.5L+0.25+0.125",
       [](const TStlBeam& s) {
         // The 17-character text is over the 14-character field. SpanEffLXP then reads "0", and
         // the refusal text names the length limit.
         return s.Data->SpanEffLXP == "0" &&
                s.Loads->RefusedFields.Why() == "The effective length \"0.5L+0.25+0.125\" is longer than the 14 "
                                                 "characters the field holds: the item is not worked out until it is put right";
       }},
      {"bl [span mex def]=L/360+100",
       [](const TStlBeam& s) {
         // "L/360+100" has 9 characters against a limit of 8. The inequality guards against the
         // text being cut to its first 8 characters, "L/360+10", which the next case shows is
         // accepted whole.
         return s.Data->SpanMaxDefXP != "L/360+10" &&
                s.Loads->RefusedFields.Why().starts_with("The deflection limit \"L/360+100\" is longer than the 8");
       }},
      {"bl [span mex def]=L/360+10", [](const TStlBeam& s) { return s.Data->SpanMaxDefXP == "L/360+10"; }},
      {"bo [check order]=2", [](const TStlBeam& s) { return s.Data->SSort == soDepth && s.Edited(); }},
      {"bq [show details]=1", [](const TStlBeam& s) { return s.Data->ShowDetails; }},
      {"b3 [members]=3", [](const TStlBeam& s) { return s.Data->Multi == 2; }},
      {"sc [cant eff len]=1.8L", [](const TStlBeam& s) { return s.Data->CantR2EffLXP == "1.8L"; }},
      {"su [sections]=C", [](const TStlBeam& s) { return s.Data->UseWhat == "C"; }},
      {"bó [max width]=250", [](const TStlBeam& s) { return s.Data->MaxW == 250; }},
  };
  // Each case gets a fresh beam with its edited flag cleared, so the "bo" case can show that
  // Process sets it. An emptied line means the key was taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
    s.SetEdited(false);
    std::string l = c.line;
    s.Process(l);
    EXPECT_TRUE(l.empty());
    EXPECT_TRUE(c.holds(s));
  }
  // A line with no steel key comes back from Process unchanged, so it can be handed on to another
  // reader.
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  std::string other = "lz";
  s.Process(other);
  EXPECT_EQ(other, "lz");  // not a steel line: given back
}

TEST_F(SteelLinesTest, BadValuesGetAMessageAndKeepTheData) {
  {
    // A load factor outside 1.4 to 1.6 becomes 1.6 with the warning; 1.40 is kept.
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
    // 1.35 is below 1.4, so it is replaced by 1.6 with a warning. 1.40 sits on the lower bound and
    // is kept.
    std::string l = "bb1f [load factor]=1.35";
    s.Process(l);
    EXPECT_FLOAT_EQ(s.Bearings->Factor, 1.6f);
    EXPECT_TRUE(messages.Contains("Item 1 invalid load factor changed to 1.6"));
    l = "bb1f [load factor]=1.40";
    s.Process(l);
    EXPECT_FLOAT_EQ(s.Bearings->Factor, 1.4f);
  }
  {
    // A section the catalogue lacks: the beam designs by weight meanwhile, says so on the
    // sheet and in the warning box, and keeps the section named in its project lines.
    messages.Clear();
    // The section is unknown, so ThisStl stays null, Chk is cleared and the order falls back to
    // weight. AutoSelect then picks a real section, yet the saved lines still carry the unknown
    // name with check order 0.
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
    std::string l = "bn [check section]=999x999x999 UB";
    s.Process(l);
    EXPECT_EQ(s.ThisStl, nullptr);
    EXPECT_FALSE(s.Chk);
    EXPECT_EQ(s.Data->SSort, soWeight);
    EXPECT_TRUE(messages.Contains("999x999x999 UB is not in the steel section catalogue"));
    s.AutoSelect();
    EXPECT_NE(s.ThisStl, nullptr);
    EXPECT_TRUE(HasLine(s.DispLines, "999x999x999 UB is not in the steel section catalogue"));
    const TLines saved = Saved(s);
    EXPECT_TRUE(HasLine(saved, "bo [check order]=0"));
    EXPECT_TRUE(HasLine(saved, "bn [check section]=999x999x999 UB"));
  }
  {
    // A grade that is no grade: the lower grade, with a message; an unknown order: by
    // weight, with a message; a flag outside 0 to 100 is not taken.
    struct Bad {
      const char* line;
      const char* message;
    };
    // Each case starts from S355 and FlagIf 99, and FlagIf must stay 99 in all three. The flag
    // case has no message and is reported only through RefusedFields. The other two cases also put
    // their message on the sheet once Calc runs.
    for (const Bad& b : {Bad{"bg [steel grade]=60", "is not known: the beam is checked in S275"},
                         Bad{"bo [check order]=7", "The section order \"7\" is not known"},
                         Bad{"b? [flag %]=-5", ""}}) {
      SCOPED_TRACE(b.line);
      messages.Clear();
      TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
      s.Data->Grade = S355;
      s.Data->FlagIf = 99;
      std::string l = b.line;
      s.Process(l);
      EXPECT_EQ(s.Data->FlagIf, 99);
      if (*b.message == '\0') {
        // A field's value it does not take is the beam's refused field, named.
        EXPECT_EQ(s.Loads->RefusedFields.Why(), "The flag percentage \"-5\" lies outside 0 to 100");
        continue;
      }
      EXPECT_TRUE(messages.Contains(b.message));
      s.Calc(true);
      EXPECT_TRUE(HasLine(s.DispLines, b.message));
    }
  }
}

// The members note flag is "Y" or "N" in either case (none: "N"); any other text is the
// beam's refused field, named and saved as written, never read from its first letter.
TEST_F(SteelLinesTest, TheMembersNoteFlagIsReadWholeOrRefused) {
  struct Case {
    const char* value;
    bool read;
    bool note;  // when read
  };
  // "Y" and "N" are read in either case and with blanks trimmed, and an empty value reads as "N".
  // AutoAddMultiSecNote is preset to the opposite of the expected value, so only a real read can
  // pass.
  for (const Case& c : {Case{"Y", true, true}, Case{"n", true, false}, Case{" y ", true, true}, Case{"", true, false},
                        Case{"Yes", false, false}, Case{"Nx", false, false}, Case{"1", false, false}}) {
    SCOPED_TRACE(std::string("\"") + c.value + "\"");
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
    s.Data->AutoAddMultiSecNote = !c.note;
    std::string l = std::string("bmsn [multi-sec note]=") + c.value;
    s.Process(l);
    EXPECT_EQ(s.Loads->RefusedFields.Empty(), c.read) << s.Loads->RefusedFields.Why();
    if (c.read) {
      EXPECT_EQ(s.Data->AutoAddMultiSecNote, c.note);
      continue;
    }
    // The refusal quotes the trimmed value, while the saved line keeps the value exactly as
    // written, blanks included.
    EXPECT_NE(s.Loads->RefusedFields.Why().find(std::string("\"") + TrimBlanks(c.value) + "\""), std::string::npos);
    TLines saved;
    s.Loads->AddSaveLines(saved);
    EXPECT_TRUE(HasLine(saved, std::string("bmsn [multi-sec note]=") + c.value));
  }
}

TEST_F(SteelLinesTest, OldLineFilters) {
  struct Case {
    const char* line;
    bool consumed;
  };
  // FilterOldSteelLine empties the "s?", "sw" and "sr" lines and leaves "se" to be read.
  // FilterOldBeamDefaults empties "bg" and "bò" but leaves the section and bearing lines.
  for (const Case& c : {Case{"s? [old]=1", true}, Case{"sw [old]=2", true}, Case{"se [eff]=1.0L", false},
                        Case{"sr [read]=", true}}) {
    std::string l = c.line;
    FilterOldSteelLine(l);
    EXPECT_EQ(l.empty(), c.consumed) << c.line;
  }
  for (const Case& c : {Case{"bg [grade]=43", true}, Case{"bò [min]=0", true}, Case{"bn [section]=x", false},
                        Case{"bb1t [type]=1", false}}) {
    std::string l = c.line;
    FilterOldBeamDefaults(l);
    EXPECT_EQ(l.empty(), c.consumed) << c.line;
  }
}

TEST_F(SteelLinesTest, XmlAttributesInOrder) {
  TStlBeam& s = Designed();
  pugi::xml_document doc;
  TXmlNode node(doc.append_child("STEEL").internal_object());
  s.AddXMLSaveLines(node);
  std::vector<std::pair<std::string, std::string>> attrs;
  for (pugi::xml_attribute a : doc.child("STEEL").attributes()) attrs.emplace_back(a.name(), a.value());
  // Attribute order is fixed. Multi 1 is exported as Sections "2", and a typed effective length
  // gives Restrained "User-entered Leff" together with a Leff attribute.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Grade", "S355"},          {"Sections", "2"},
      {"MinW", "100"},            {"MaxW", "300"},
      {"MaxDefSpan", "L/300"},    {"MaxDefCantR1", "L/150"},
      {"MaxDefCantR2", "L/120"},  {"Restraints", "0"},
      {"Restrained", "User-entered Leff"}, {"Leff", "0.85L"},
      {"LeffCantR1", "2.0L"},     {"LeffCantR2", "3.0 m."},
      {"EndRestraint1", "E"},     {"EndRestraint2", "E"},
      {"CheckOrder", "Check"},    {"Section", "203x133x25 UB"},
      {"ConsiderSecTypes", "BCP"}, {"ShowDetails", "N"},
      {"PrtPrjOps", std::to_string(s.PrtPrjOps)}, {"Flag", "90"},
      {"NoteLines", "2"}};
  EXPECT_EQ(attrs, expected);
  // The notes go into a NOTES child with numbered attributes, and their semicolons are kept as
  // typed.
  const pugi::xml_node notes = doc.child("STEEL").child("NOTES");
  EXPECT_STREQ(notes.attribute("Line_1").value(), "Bolt together; M16");
  EXPECT_STREQ(notes.attribute("Line_2").value(), "second line");

  struct Restraint {
    const char* eff;
    const char* restrained;
  };
  // An effective length of "0" exports as Full and "1.0L" as Unrestrained. In both cases no Leff
  // attribute is written. Each pass uses its own document, so attributes from earlier passes
  // cannot leak in.
  for (const Restraint& r : {Restraint{"0", "Full"}, Restraint{"1.0L", "Unrestrained"}}) {
    pugi::xml_document d;
    TXmlNode n(d.append_child("STEEL").internal_object());
    s.Data->SpanEffLXP = r.eff;
    s.AddXMLSaveLines(n);
    EXPECT_STREQ(d.child("STEEL").attribute("Restrained").value(), r.restrained);
    EXPECT_TRUE(d.child("STEEL").attribute("Leff").empty());
  }
}

TEST_F(SteelLinesTest, ACopyKeepsTheDesignData) {
  TStlBeam& a = Designed();
  TStlBeam& b = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  b.CopyFrom(a);
  const TLines sa = Saved(a), sb = Saved(b);
  EXPECT_EQ(sa, sb);
  // The same through the beam items, as a copied beam is made.
  TStlBeam& c = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  // The copy is made a second time through the load items, and Stl() must then yield a TStlBeam.
  // The dynamic_cast to a reference throws std::bad_cast if it does not.
  auto* from = dynamic_cast<TBeam*>(a.Loads);
  auto* to = dynamic_cast<TBeam*>(c.Loads);
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  to->CopyFrom(*from);
  EXPECT_EQ(Saved(dynamic_cast<TStlBeam&>(*to->Stl())), sa);
}

TEST_F(SteelLinesTest, RenumberingFollowsBroughtForwardReferences) {
  TStlBeam& s = Designed();
  s.Bearings->AddLoadDeadXP[0] = "#13R1D + #3R2";
  // Only whole references to 3 change: "#3R1D" and "#3R2" become "#5...", while "#13R1D" is left
  // as it is. True means something changed. 7 to 8 matches nothing and so returns false, while 1
  // to 2 renumbers the beam itself and marks it edited.
  EXPECT_TRUE(s.Renumber(3, 5));
  EXPECT_EQ(s.Bearings->AddLoadDeadXP[1], "#5R1D");
  EXPECT_EQ(s.Bearings->AddLoadDeadXP[0], "#13R1D + #5R2");
  EXPECT_FALSE(s.Renumber(7, 8));
  EXPECT_TRUE(s.Renumber(1, 2));
  EXPECT_EQ(s.Id(), 2);
  EXPECT_TRUE(s.Edited());
}
