// The XML export as the sibling product reads it: the declaration, the root and its
// comment, the FILE and PROJECT elements with their attributes in order, one ITEM_n per
// item starting with its UniqueID, integer attributes as plain integers, Windows-1252 bytes,
// and the file layout of one attribute a line. The file is parsed back from its bytes.
#include <pugixml.hpp>

#include <cctype>
#include <string>
#include <vector>

#include "ProjectFormatFixture.h"
#include "core/project/ARXml.h"
#include "core/project/XmlExport.h"

namespace {

using XmlExportFormatTest = ProjectFormatFixture;

// Parses the file's own bytes. Every non-ASCII character used here lies in 0xA0..0xFF,
// where Windows-1252 and Latin-1 agree, so the Latin-1 reader checks the bytes.
pugi::xml_parse_result ParseBytes(const std::string& fn, pugi::xml_document& doc) {
  // Reads the raw file rather than a decoded string, so the test sees exactly the bytes the export
  // wrote. parse_declaration and parse_comments keep the declaration and comment nodes that later
  // tests look for; pugixml's default flags drop them.
  const std::string bytes = txtest::ReadFileBytes(fn);
  return doc.load_buffer(bytes.data(), bytes.size(),
                         pugi::parse_default | pugi::parse_declaration | pugi::parse_comments, pugi::encoding_latin1);
}

// Collects attribute names in document order, so comparing the vector checks both which attributes
// exist and their sequence; a node without attributes gives an empty vector.
std::vector<std::string> Names(const pugi::xml_node& node) {
  std::vector<std::string> names;
  for (auto a = node.first_attribute(); a; a = a.next_attribute()) names.emplace_back(a.name());
  return names;
}

// Lists only element children, skipping comments and text, so the comment inside the root never
// appears among FILE, PROJECT and the ITEM_n names.
std::vector<std::string> Children(const pugi::xml_node& node) {
  std::vector<std::string> names;
  for (auto c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) names.emplace_back(c.name());
  return names;
}

// Accepts decimal digits with at most one leading minus: "0" and "-5" pass, while "", "-", "+5",
// "--5", "1.0" and "5 " fail.
bool IsInteger(const std::string& s) {
  if (s.empty()) return false;
  // The cast to unsigned char keeps std::isdigit defined for bytes above 0x7F, which Windows-1252
  // text can contain.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i])) && !(i == 0 && s[i] == '-' && s.size() > 1)) return false;
  return true;
}

class XmlTwoItems : public XmlExportFormatTest {
 protected:
  // Builds a two-item project whose second location and second field hold non-ASCII characters and
  // a ";". It sets the project flags and the hooked print-copies and advance options, writes the
  // file with XMLSaveTo and parses it back; every test of this class reads the shared bytes, doc
  // and root.
  void SetUp() override {
    XmlExportFormatTest::SetUp();
    AddProbe("Level 1");
    AddProbe("Roof; grid C ½ 3° ¬");
    ProjectStartedText = "2 Oct 2025 by PK";
    ProjectInfo.Field = {"12 High St; Leeds", "Extension £5k", "", "J-77"};
    ProjectInfo.SummaryNotes = false;
    ProjectInfo.PrtPrjIncSummary = true;
    ProjectInfo.NewBeamAutoOW = false;
    ProjectInfo.ShowSectClass = true;
    // Export reads these hooks, so PrintCopies is expected as 133, and option 1 gives AdvanceSteel
    // "Flag", as in the AdvanceOptionAndYesNoFlags table.
    ProjectContext().PrintCopiesMask = [] { return 133; };
    ProjectContext().AdvanceOption = [] { return 1; };
    fn = PathOf("Two.pvb");
    // A fatal assertion in SetUp skips the test body, so no test runs on an empty document when
    // the export or the parse fails.
    ASSERT_TRUE(ItemList->XMLSaveTo(fn));
    bytes = txtest::ReadFileBytes(fn);
    ASSERT_TRUE(ParseBytes(fn, doc));
    root = doc.document_element();
  }
  std::string fn, bytes;
  pugi::xml_document doc;
  pugi::xml_node root;
};

TEST_F(XmlTwoItems, DeclarationNamesTheEncodingTheBytesUse) {
  // The declaration must be the whole first line, ended by CR LF; with no CR LF, find returns npos
  // and substr takes the whole file, which then fails the comparison.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
  const auto decl = doc.first_child();
  ASSERT_EQ(decl.type(), pugi::node_declaration);
  EXPECT_STREQ(decl.attribute("version").value(), "1.0");
  // The text is in Windows-1252 bytes: "£" 0xA3, "½" 0xBD, "°" 0xB0, "¬" 0xAC.
  EXPECT_NE(bytes.find("Extension \xA3"), std::string::npos);
  EXPECT_NE(bytes.find("grid C \xBD 3\xB0 \xAC"), std::string::npos);
  // 0xC2 leads the UTF-8 form of every character from U+0080 to U+00BF, which includes all four
  // characters above, and none of the expected values use the Windows-1252 character 0xC2. Its
  // absence therefore shows the text was not written as UTF-8.
  EXPECT_EQ(bytes.find("\xC2"), std::string::npos) << "UTF-8 bytes in a Windows-1252 file";
}

TEST_F(XmlTwoItems, RootCommentAndElementOrder) {
  EXPECT_STREQ(root.name(), "POLVANE");
  bool commentSeen = false;
  // The comment may sit before the root or inside it, so both places are searched; rfind(prefix,
  // 0) == 0 is a starts-with test.
  for (auto n = doc.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_comment)
      commentSeen = std::string(n.value()).rfind("Torvex 7project exported as a Polvane-readable file", 0) == 0;
  for (auto n = root.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_comment)
      commentSeen = commentSeen ||
                    std::string(n.value()).rfind("Torvex 7project exported as a Polvane-readable file", 0) == 0;
  EXPECT_TRUE(commentSeen);
  // Children skips the comment node, so this pins the element order: FILE, then PROJECT, then one
  // ITEM_n per item numbered from 1.
  EXPECT_EQ(Children(root), (std::vector<std::string>{"FILE", "PROJECT", "ITEM_1", "ITEM_2"}));
}

TEST_F(XmlTwoItems, FileElement) {
  const auto file = root.child("FILE");
  EXPECT_EQ(Names(file), (std::vector<std::string>{"Producer", "ProgramCode", "Originator", "FileDate", "FileTime",
                                                   "Author"}));
  // Producer only has to start with the program's name and version; rfind at position 0 returns 0
  // exactly when the value has that prefix.
  EXPECT_EQ(std::string(file.attribute("Producer").value()).rfind("Torvex 7.02", 0), 0u);
  EXPECT_STREQ(file.attribute("ProgramCode").value(), "TX456");
  EXPECT_STREQ(file.attribute("Originator").value(), "TX7.02");
  // FileDate and FileTime come from the fixture's clock, and Author is the same user that appears
  // at the end of LastSaved.
  EXPECT_STREQ(file.attribute("FileDate").value(), "7 Nov 2025");
  // 09:04:03 without separators, the hour unpadded, "am".
  EXPECT_STREQ(file.attribute("FileTime").value(), "90403am");
  EXPECT_STREQ(file.attribute("Author").value(), "JQ");
}

TEST_F(XmlTwoItems, ProjectElement) {
  const auto project = root.child("PROJECT");
  EXPECT_EQ(Names(project),
            (std::vector<std::string>{"Count", "Started", "LastSaved", "FieldDesc1", "Field1", "FieldDesc2", "Field2",
                                      "FieldDesc3", "Field3", "FieldDesc4", "Field4", "PrintCopies", "PrtPrjIncSumm",
                                      "SummIncNotes", "NewBeamAutoOW", "LogPgNums", "AdvanceSteel"}));
  // Field3 is empty in ProjectInfo but is still written as an empty attribute, and LogPgNums is
  // expected as "N" although SetUp never sets it.
  const std::vector<std::pair<const char*, const char*>> values = {
      {"Count", "2"},
      {"Started", "2 Oct 2025 by PK"},
      {"LastSaved", "7 Nov 2025 by JQ"},
      {"FieldDesc1", "Site address"},
      {"Field1", "12 High St; Leeds"},  // the XML keeps the ";" (no line queue reads it)
      {"FieldDesc2", "Job"},
      {"Field2", "Extension £5k"},
      {"FieldDesc3", "Client"},
      {"Field3", ""},
      {"FieldDesc4", "Job number"},
      {"Field4", "J-77"},
      {"PrintCopies", "133"},
      {"PrtPrjIncSumm", "Y"},
      {"SummIncNotes", "N"},
      {"NewBeamAutoOW", "N"},
      {"LogPgNums", "N"},
      {"AdvanceSteel", "Flag"},
  };
  // The attribute name is streamed into the failure message, so a mismatch says which of the
  // seventeen differs.
  for (const auto& [name, value] : values) EXPECT_STREQ(project.attribute(name).value(), value) << name;
  // Count and PrintCopies must be bare integers, with no decimal point or padding, for the reading
  // product.
  EXPECT_TRUE(IsInteger(project.attribute("Count").value()));
  EXPECT_TRUE(IsInteger(project.attribute("PrintCopies").value()));
}

TEST_F(XmlTwoItems, ItemElementsStartWithTheirUniqueId) {
  int n = 0;
  // n counts from 1 while the list is indexed from 0, so ItemAt(0) must be ITEM_1 and ItemAt(1)
  // ITEM_2.
  for (const auto* item : {ItemList->ItemAt(0), ItemList->ItemAt(1)}) {
    ++n;
    const auto element = root.child(("ITEM_" + std::to_string(n)).c_str());
    ASSERT_TRUE(element) << n;
    EXPECT_EQ(Names(element), (std::vector<std::string>{"UniqueID", "ItemType", "Location", "Loads"}));
    EXPECT_TRUE(IsInteger(element.attribute("UniqueID").value()));
    // The UniqueID attribute must equal the item's own id from the list, not its element number.
    EXPECT_EQ(element.attribute("UniqueID").as_int(), const_cast<TBaseItem*>(item)->UniqueId());
    // Both probes are expected to report a Loads count of "3".
    EXPECT_STREQ(element.attribute("Loads").value(), "3");
  }
  // The location comes back with its ";" and its non-ASCII characters exactly as entered.
  EXPECT_STREQ(root.child("ITEM_2").attribute("Location").value(), "Roof; grid C ½ 3° ¬");
}

TEST_F(XmlTwoItems, EveryAttributeOfFileAndProjectOnItsOwnLineOneBlankDeeper) {
  std::vector<std::string> lines;
  // Splits the whole file at CR LF; leftover bytes without a final CR LF fail the test, so the
  // file must end with CR LF.
  for (std::size_t start = 0; start < bytes.size();) {
    const auto crlf = bytes.find("\r\n", start);
    ASSERT_NE(crlf, std::string::npos) << "every line ends with CR LF";
    lines.push_back(bytes.substr(start, crlf - start));
    start = crlf + 2;
  }
  for (const std::string& element : std::vector<std::string>{"FILE", "PROJECT"}) {
    // Looks for the line that is exactly "<FILE" or "<PROJECT" after its indent, that is, the tag
    // opened alone with its attributes on the following lines.
    std::size_t i = 0;
    while (i < lines.size() && lines[i].substr(lines[i].find_first_not_of(' ')) != "<" + element) ++i;
    ASSERT_LT(i, lines.size()) << element;
    // depth is the tag's indent; every attribute line below it must be indented by exactly one
    // more blank.
    const std::size_t depth = lines[i].find_first_not_of(' ');
    // 6 and 17 are the attribute counts listed in the FileElement and ProjectElement tests.
    const std::size_t expectedAttributes = element == "FILE" ? 6 : 17;
    for (std::size_t k = 1; k <= expectedAttributes; ++k) {
      const std::string& a = lines[i + k];
      EXPECT_EQ(a.find_first_not_of(' '), depth + 1) << a;
      const std::string body = a.substr(depth + 1);
      // name="value", with the ">" of the tag kept on the last attribute's line
      const auto eq = body.find("=\"");
      ASSERT_NE(eq, std::string::npos) << a;
      const std::string tail = k == expectedAttributes ? "\">" : "\"";
      EXPECT_EQ(body.substr(body.size() - tail.size()), tail) << a;
      // The first quote after the opening =" must be the closing one at the end, so a line such as
      // x="1" y="2" fails because its first closing quote comes earlier.
      EXPECT_EQ(body.find('"', eq + 2), body.size() - tail.size()) << "one attribute a line: " << a;
    }
  }
}

// With no items, Count is 0 and Started gets the same save-time text that LastSaved has in the
// two-item project. AdvanceSteel is "Use", the value the table below gives for option 0.
TEST_F(XmlExportFormatTest, EmptyProject) {
  const std::string fn = PathOf("Empty.pvb");
  ASSERT_TRUE(ItemList->XMLSaveTo(fn));
  pugi::xml_document doc;
  ASSERT_TRUE(ParseBytes(fn, doc));
  const auto root = doc.document_element();
  EXPECT_EQ(Children(root), (std::vector<std::string>{"FILE", "PROJECT"}));
  EXPECT_STREQ(root.child("PROJECT").attribute("Count").value(), "0");
  EXPECT_STREQ(root.child("PROJECT").attribute("Started").value(), "7 Nov 2025 by JQ");
  EXPECT_STREQ(root.child("PROJECT").attribute("AdvanceSteel").value(), "Use");
  EXPECT_STREQ(root.child("PROJECT").attribute("PrintCopies").value(), "0");
}

TEST_F(XmlExportFormatTest, AdvanceOptionAndYesNoFlags) {
  struct Case {
    int advance;
    bool summary, notes, ow;
    const char* steel;
    const char* yn[3];  // PrtPrjIncSumm, SummIncNotes, NewBeamAutoOW
  };
  // Each case turns on at most one flag, so a "Y" landing in the wrong attribute shows which
  // mapping is swapped; options 0, 1 and 2 map to Use, Flag and Ignore.
  const Case cases[] = {
      {0, false, false, false, "Use", {"N", "N", "N"}},
      {1, true, false, false, "Flag", {"Y", "N", "N"}},
      {2, false, true, false, "Ignore", {"N", "Y", "N"}},
      {2, false, false, true, "Ignore", {"N", "N", "Y"}},
  };
  for (const auto& c : cases) {
    const int advance = c.advance;
    // advance is captured by value because the hook stays set after the loop, when c no longer
    // exists.
    ProjectContext().AdvanceOption = [advance] { return advance; };
    ProjectInfo.PrtPrjIncSummary = c.summary;
    ProjectInfo.SummaryNotes = c.notes;
    ProjectInfo.NewBeamAutoOW = c.ow;
    // BuildProjectXml fills an in-memory TARXML tree without a file, so each case reads attributes
    // straight from it.
    TARXML doc;
    BuildProjectXml(*ItemList, doc);
    const TXmlNode project = doc.Root().Child("PROJECT");
    EXPECT_EQ(project.Attribute("AdvanceSteel"), c.steel);
    EXPECT_EQ(project.Attribute("PrtPrjIncSumm"), c.yn[0]);
    EXPECT_EQ(project.Attribute("SummIncNotes"), c.yn[1]);
    EXPECT_EQ(project.Attribute("NewBeamAutoOW"), c.yn[2]);
  }
}

TEST_F(XmlExportFormatTest, AfternoonFileTime) {
  // 14:07:09 is " 2:07:09 p.m." (a leading blank for a one-digit afternoon hour); the
  // compact form is the same without separators and with "pm".
  clock.Set(TClockTime{2025, 11, 7, 14, 7, 9, 0});
  TARXML doc;
  BuildProjectXml(*ItemList, doc);
  const std::string t = doc.Root().Child("FILE").Attribute("FileTime");
  // Unlike the morning value "90403am" in FileElement, the one-digit afternoon hour keeps its
  // leading blank in the compact form.
  EXPECT_EQ(t, " 20709pm");
}

}  // namespace

// The five bytes Windows-1252 leaves undefined come back from a project file as the C1
// controls U+0081, U+008D, U+008F, U+0090 and U+009D. Written raw under
// encoding="windows-1252" strict readers refuse the file; as character references every
// XML reader takes it and gets the same characters back.
TEST_F(XmlExportFormatTest, BytesWindows1252LeavesUndefinedAreCharacterReferences) {
  // Each undefined character sits between ASCII letters, so the expected reference string pins
  // both their order and that nothing around them changes.
  const std::string text = "a\u0081b\u008Dc\u008Fd\u0090e\u009Df";
  ProjectInfo.Field = {text, "", "", ""};
  const std::string fn = PathOf("Undefined.pvb");
  ASSERT_TRUE(ItemList->XMLSaveTo(fn));
  const std::string bytes = txtest::ReadFileBytes(fn);
  for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
    EXPECT_EQ(bytes.find(b), std::string::npos) << "raw byte " << static_cast<int>(static_cast<unsigned char>(b));
  // The references are decimal: 0x81 is 129, 0x8D is 141, 0x8F is 143, 0x90 is 144 and 0x9D is
  // 157.
  EXPECT_NE(bytes.find("a&#129;b&#141;c&#143;d&#144;e&#157;f"), std::string::npos);
  pugi::xml_document doc;
  ASSERT_TRUE(ParseBytes(fn, doc));
  // pugixml resolves the references and returns UTF-8, so the value must equal the original text
  // exactly.
  EXPECT_EQ(std::string(doc.document_element().child("PROJECT").attribute("Field1").value()), text);
}
