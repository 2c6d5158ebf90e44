/*
 * Checks the project XML export end to end. It compares XMLSaveTo output byte for byte with golden
 * files and parses it back. It also covers item order after the list is reordered, escaping of
 * markup characters, cleaning of attribute names, the report and the untouched old file when
 * writing fails, and the one-attribute-a-line layout. ParseExport converts the Windows-1252 bytes
 * to UTF-8 with txp::DecodeWin1252 before pugixml parses them, so non-ASCII values compare against
 * UTF-8 literals.
 */
#include <pugixml.hpp>

#include "ScopedFileSizeLimit.h"
#include "ProjectFixture.h"
#include "core/project/ARXml.h"
#include "core/project/SafeFileWrite.h"
#include "core/project/XmlExport.h"

namespace {

using XmlExportTest = ProjectFixture;

// The file parsed back: its bytes are Windows-1252, as its declaration says.
pugi::xml_parse_result ParseExport(const std::string& fn, pugi::xml_document& doc) {
  const std::string utf8 = txp::DecodeWin1252(txtest::ReadFileBytes(fn));
  return doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_declaration,
                         pugi::encoding_utf8);
}

TEST_F(XmlExportTest, EmptyProjectGoldenFile) {
  const std::string fn = PathOf("Empty.pvb");
  EXPECT_TRUE(ItemList->XMLSaveTo(fn));
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("EmptyProject.pvb"));
  pugi::xml_document doc;
  ASSERT_TRUE(ParseExport(fn, doc));
  EXPECT_EQ(std::string(doc.document_element().name()), "POLVANE");
  EXPECT_STREQ(doc.document_element().child("PROJECT").attribute("Count").value(), "0");
  EXPECT_FALSE(doc.document_element().child("ITEM_1"));
}

TEST_F(XmlExportTest, TwoItemsGoldenFileAndParsedBack) {
  MakeTwoItemProject();
  const std::string fn = PathOf("Two.pvb");
  EXPECT_TRUE(ItemList->XMLSaveTo(fn));
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("TwoItems.pvb"));
  pugi::xml_document doc;
  ASSERT_TRUE(ParseExport(fn, doc));
  const auto decl = doc.first_child();
  EXPECT_STREQ(decl.attribute("encoding").value(), "windows-1252");
  const auto root = doc.document_element();
  EXPECT_STREQ(root.child("PROJECT").attribute("Field2").value(), "Extension £5k");
  EXPECT_STREQ(root.child("PROJECT").attribute("AdvanceSteel").value(), "Ignore");
  EXPECT_STREQ(root.child("ITEM_2").first_attribute().name(), "UniqueID");
  // The ";" inside the location survives, because the XML value is never cut the way queued file
  // lines are.
  EXPECT_STREQ(root.child("ITEM_2").attribute("Location").value(), "Roof; grid C");
  EXPECT_STREQ(root.child("ITEM_2").child("LOAD_1").attribute("LoadType").value(), "U");
}

TEST_F(XmlExportTest, ItemsFollowListOrderAfterRenumbering) {
  auto items = MakeItems(3, {"A", "B", "C"});
  // Swapping the first and last items renumbers them, so ITEM_n follows the list position, and
  // items[2], made as "C", now has id 1.
  ItemList->Exchange(0, 2);
  TARXML doc;
  BuildProjectXml(*ItemList, doc);
  const TXmlNode root = doc.Root();
  EXPECT_EQ(root.Child("ITEM_1").Attribute("Location"), "C");
  EXPECT_EQ(root.Child("ITEM_3").Attribute("Location"), "A");
  EXPECT_EQ(items[2]->Id(), 1);
}

TEST_F(XmlExportTest, TextThatLooksLikeMarkupIsEscaped) {
  MakeItems(1, {"a \"b\" <c> & d\r\ne"});
  const std::string fn = PathOf("Escaped.pvb");
  ASSERT_TRUE(ItemList->XMLSaveTo(fn));
  pugi::xml_document doc;
  ASSERT_TRUE(ParseExport(fn, doc));
  // Quotes, angle brackets, the ampersand and the CR LF must all come back unchanged; an XML
  // reader turns raw CR and LF inside an attribute value into spaces, so they only survive if
  // written as references.
  EXPECT_STREQ(doc.document_element().child("ITEM_1").attribute("Location").value(), "a \"b\" <c> & d\r\ne");
}

TEST_F(XmlExportTest, AttributeNamesAreMadeValid) {
  TARXML doc;
  TXmlNode item = doc.Root("POLVANE").AddChild("ITEM_1");
  // The trailing blank is dropped, the inner blank becomes "_", a name starting with a digit gets
  // a leading "_", and the integer 7 is stored as the text "7".
  item.AddAttribute("ObjectID ", "5");
  item.AddAttribute("2nd name", 7);
  EXPECT_EQ(item.Attribute("ObjectID"), "5");
  EXPECT_EQ(item.Attribute("_2nd_name"), "7");
}

TEST_F(XmlExportTest, UnwritableFileIsReportedAsFailure) {
  int stored = 0;
  ItemListHooks().StoreOLEObject = [&](TBaseItem&) {
    ++stored;
    return true;
  };
  // A file-size limit stands in for a full disk.
  const std::string fn = PathOf("Job.pvb");
  // The old content must survive the failed write, and StoreOLEObject must not run for any item,
  // which the stored counter checks.
  txtest::WriteFileBytes(fn, "old export");
  {
    txtest::ScopedFileSizeLimit full(4);
    EXPECT_FALSE(ItemList->XMLSaveTo(fn));
  }
  EXPECT_EQ(txtest::ReadFileBytes(fn), "old export");
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "File error");
  EXPECT_EQ(messages.TaskBoxes()[0].content.rfind(
                "An error occurred when trying to create the file shown below. Error: ", 0),
            0u);
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "File: " + fn);
  EXPECT_EQ(stored, 0);
  ResetItemListHooks();
}

TEST_F(XmlExportTest, LayoutPutsEachAttributeOnItsOwnLine) {
  const std::vector<std::string> readable = {
      "<?xml?>", "<R>", "  <A x=\"1\" y=\"2\"></A>", "  <B k=\"v\">", "    <C></C>", "  </B>", "</R>"};
  // Each attribute goes on its own line, one blank deeper than its tag, with the ">" kept on the
  // last attribute's line; an empty element such as <C></C> is split into separate open and close
  // lines.
  EXPECT_EQ(LayoutXmlLines(readable), (std::vector<std::string>{"<?xml?>", " <R>", " <A", "  x=\"1\"", "  y=\"2\">",
                                                                " </A>", " <B", "  k=\"v\">", "  <C>", "  </C>",
                                                                " </B>", "</R>"}));
}

}  // namespace
