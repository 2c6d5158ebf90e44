// Object pages over their data file: the storage-id counter, the stream head read
// defensively, data-file round trips byte for byte, files embedded and linked, the project
// lines read and written back, a missing linked file kept, and object data that cannot be
// read kept unchanged and flagged.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "CompoundShapes.h"
#include "ShellLinesFixture.h"
#include "TestEnvironment.h"
#include "core/items/ItemListHooks.h"
#include "core/project/XmlNode.h"
#include "platform/compound/CompoundFile.h"
#include "platform/registry/AtomicWrite.h"
#include "sheets/MemoryBudget.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"

namespace fs = std::filesystem;

namespace {

std::string projectFile;
std::string ProjectFile() { return projectFile; }

int windowsShown = 0;
void CountWindow(int, bool) { ++windowsShown; }

std::string Bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A stream head: "BDOC", aspect 1, length n (little-endian).
std::string Head(std::uint32_t n) {
  std::string h = "BDOC";
  h += std::string("\x01\x00\x00\x00", 4);
  for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  return h;
}

std::string FileImage(const std::string& name, const std::string& data) {
  std::string problem;
  std::string image = BuildFileObjectImage(name, data, problem);
  EXPECT_FALSE(image.empty()) << problem;
  return image;
}

}  // namespace

// The counter: ids handed out count up from 1; an id read from a file moves it past that id
// whichever line it came on, so two pages never share a stream.
TEST(ObjectStoreIds, CounterRules) {
  struct Step {
    const char* op;  // "next", "note"
    int id;
    int counterAfter;
  } steps[] = {
      {"next", 1, 2}, {"next", 2, 3}, {"note", 12, 13}, {"note", 5, 13},
      {"next", 13, 14}, {"note", 14, 15}, {"note", 0, 15},
  };
  ResetObjectStoreIds();
  EXPECT_EQ(ObjectStoreCounter(), 1);
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.id));
    if (std::string(s.op) == "next")
      EXPECT_EQ(NextObjectStoreId(), s.id);
    else
      NoteObjectStoreId(s.id);
    EXPECT_EQ(ObjectStoreCounter(), s.counterAfter);
  }
  ResetObjectStoreIds();
  EXPECT_EQ(NextObjectStoreId(), 1);
}

// The head of a stream is checked before anything is taken from it.
TEST(ObjectStoreStream, HeadReadDefensively) {
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    std::string image;
  } cases[] = {
      {"empty", "", false, ""},
      {"shorter than the head", "BDOC\x01", false, ""},
      {"wrong signature", "ABCD" + std::string(8, '\0'), false, ""},
      {"length past the end", Head(10) + "abc", false, ""},
      {"length of 4 GB", Head(0xFFFFFFFFu) + "abc", false, ""},
      {"exact", Head(3) + "abc", true, "abc"},
      {"old bytes after the object", Head(3) + "abcXYZ", true, "abc"},
      {"empty object", Head(0), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TObjectStreamRead r = ReadObjectStream(c.bytes);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.image, c.image);
    EXPECT_EQ(r.problem.empty(), c.ok);
  }
  // Written into a stream that held a longer object: the stream keeps its length, the
  // old tail stays and the new object reads back alone.
  const std::string old = Head(8) + "12345678";  // 20 bytes
  const std::string now = WriteObjectStream(1, "abc", old);
  EXPECT_EQ(now, Head(3) + "abc" + "45678");
  EXPECT_EQ(ReadObjectStream(now).image, "abc");
  EXPECT_EQ(WriteObjectStream(1, "abcdefghij", old), Head(10) + "abcdefghij");
}

TEST(ObjectStoreFile, RoundTripsKeepEveryStreamByteForByte) {
  const fs::path dir = txtest::MakeTempDir("objstore");
  EXPECT_EQ(fs::path(ObjectDataFileName((dir / "Job.txv").string())).filename(), "Job.OLE");
  const std::string file = (dir / "Job.OLE").string();
  std::string binary;
  for (int i = 0; i < 5000; ++i) binary.push_back(static_cast<char>(i * 7 % 256));
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(file, {{1, Head(3) + "abc"}, {7, binary}}, problem)) << problem;
  // One stream rewritten: the other stays as it was.
  ASSERT_TRUE(WriteStoredObjects(file, {{1, Head(2) + "xy"}}, problem)) << problem;
  std::string bytes;
  ASSERT_TRUE(ReadStoredObject(file, 7, bytes, problem)) << problem;
  EXPECT_EQ(bytes, binary);
  ASSERT_TRUE(ReadStoredObject(file, 1, bytes, problem));
  EXPECT_EQ(bytes, Head(2) + "xy");
  EXPECT_FALSE(ReadStoredObject(file, 3, bytes, problem));
  EXPECT_NE(problem.find("holds no object 3"), std::string::npos) << problem;

  // A damaged file is reported and never overwritten.
  const std::string damaged = (dir / "Bad.OLE").string();
  txtest::WriteFileBytes(damaged, "not a compound file at all");
  EXPECT_FALSE(ReadStoredObject(damaged, 1, bytes, problem));
  EXPECT_NE(problem.find("cannot be read"), std::string::npos) << problem;
  EXPECT_FALSE(WriteStoredObjects(damaged, {{1, "x"}}, problem));
  EXPECT_EQ(Bytes(damaged), "not a compound file at all");
}

// A file put into an object comes out with its name and bytes; objects that are not files
// are named from their own description, and anything else is unknown.
TEST(ObjectContentProbe, FilesForeignObjectsAndUnknownContent) {
  std::string data = "line 1\r\nline 2";
  data.push_back('\0');
  data += "after a zero byte";
  TObjectContent c = ProbeObjectImage(FileImage("/somewhere/Plan view.txt", data));
  EXPECT_EQ(c.kind, TObjectKind::File);
  EXPECT_EQ(c.fileName, "Plan view.txt");
  EXPECT_EQ(c.data, data);
  EXPECT_EQ(c.className, "Package");

  // Another program's object: its "\1CompObj" names it (28-byte head, then the length of
  // the user type with its ending zero).
  txp::TCompoundFile foreign;
  std::string compObj(28, '\0');
  compObj += std::string("\x0E\x00\x00\x00", 4) + "Drawing Sheet" + std::string(1, '\0');
  foreign.root.Stream("\x01""CompObj").bytes = compObj;
  foreign.root.Stream("Contents").bytes = "drawing";
  std::string image, error;
  ASSERT_TRUE(txp::BuildCompound(foreign, image, &error)) << error;
  c = ProbeObjectImage(image);
  EXPECT_EQ(c.kind, TObjectKind::Foreign);
  EXPECT_EQ(c.className, "Drawing Sheet");

  // A packaged file whose data length runs past its stream.
  txp::TCompoundFile cut;
  std::string native = std::string("\x20\x00\x00\x00\x02\x00", 6) + "a.txt" + std::string(1, '\0') + "a.txt" +
                       std::string(1, '\0') + std::string("\x00\x00\x03\x00\x06\x00\x00\x00", 8) + "a.txt" +
                       std::string(1, '\0') + std::string("\xFF\x00\x00\x00", 4) + "short";
  cut.root.Stream("\x01Ole10Native").bytes = native;
  ASSERT_TRUE(txp::BuildCompound(cut, image, &error)) << error;
  c = ProbeObjectImage(image);
  EXPECT_EQ(c.kind, TObjectKind::Unknown);
  EXPECT_FALSE(c.problem.empty());

  for (const std::string& junk : {std::string("junk"), std::string(600, '\xD0')}) {
    c = ProbeObjectImage(junk);
    EXPECT_EQ(c.kind, TObjectKind::Unknown);
  }
  EXPECT_EQ(ProbeObjectImage("").kind, TObjectKind::Empty);
}

namespace {

class ObjectPageLines : public ShellLinesFixture {
 protected:
  void SetUp() override {
    ShellLinesFixture::SetUp();
    RegisterObjectPageItems();
    ResetObjectStoreIds();
    projectFile = (dir / "Job.txv").string();
    SetObjectPageProjectFile(ProjectFile);
  }
  void TearDown() override {
    SetPageMemoryBudget(kPageMemoryBudgetBytes);
    SetObjectPageProjectFile(nullptr);
    ResetItemListHooks();
    ShellLinesFixture::TearDown();
  }
  void Read(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) QueueLine(l);
    Run();
  }
  TObjectPage* Page(int i) { return dynamic_cast<TObjectPage*>(ItemList->ItemAt(i)); }
  TLines Saved(int i) {
    TLines ts;
    Page(i)->AddSaveLines(ts);
    return ts;
  }
  std::string DataFile() const { return (dir / "Job.OLE").string(); }
};

}  // namespace

// An embedded file read from the data file: its lines come back as written, its bytes are
// stored again only when they changed, and "Save As" to another project copies them.
TEST_F(ObjectPageLines, EmbeddedFileReadAndWrittenBack) {
  const std::string stream = WriteObjectStream(1, FileImage("Sketch.txt", "the sketch"));
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{12, stream}}, problem)) << problem;
  const TLines lines = {"Item 1=X (OLE object)",      "x# [Unique ID]=3001",
                        "xj [description]=Roof sketch", "xn [stored object number]=12",
                        "xh [print heading]=N",       "xs [display size]=Middle",
                        "xp [print]=Page"};
  Read(lines);
  ASSERT_NE(Page(0), nullptr);
  TObjectPage& p = *Page(0);
  EXPECT_EQ(p.OLEId, 12);
  EXPECT_EQ(ObjectStoreCounter(), 13);  // "xn" with 12: the next new page gets 13
  EXPECT_EQ(p.Content().kind, TObjectKind::File);
  EXPECT_EQ(p.Content().data, "the sketch");
  EXPECT_EQ(p.Pref.SzMode, TObjectSizeMode::Centre);
  EXPECT_FALSE(p.Pref.Heading);
  EXPECT_EQ(p.GetPrintLines(0), (TLines{"\x0F" "1"}));
  EXPECT_EQ(p.PrjMgrLine(), "  1: Roof sketch");
  // The summary: the description, then what the object is.
  TLines summary;
  p.AddSummaryLines(summary);
  EXPECT_EQ(summary, (TLines{"  1:<!>Object: Roof sketch " + p.Content().className}));
  EXPECT_EQ(Saved(0), lines);
  EXPECT_TRUE(messages.TaskBoxes().empty());

  // Saved as another project: the object goes into that project's data file unchanged.
  projectFile = (dir / "Copy.txv").string();
  ASSERT_TRUE(p.SaveToStore());
  std::string copied;
  ASSERT_TRUE(ReadStoredObject((dir / "Copy.OLE").string(), 12, copied, problem)) << problem;
  EXPECT_EQ(copied, stream);

  pugi::xml_document doc;
  TXmlNode node(doc.append_child("ITEM_1").internal_object());
  p.AddXMLSaveLines(node);
  EXPECT_EQ(node.Attribute("ObjectID"), "12");  // an XML name cannot end in a blank
  EXPECT_EQ(node.Attribute("Data"), "OLE File");
  EXPECT_EQ(node.Attribute("SizeMode"), "Middle");
}

// Copied, an embedded page carries its object's bytes in its lines ("xo") instead of a
// store number, which in another project names another object: pasted where the data file
// holds a different object under the same number, the page brings its own. In a project
// being read the line is left out.
TEST_F(ObjectPageLines, ACopiedPageCarriesItsObjectIntoAnotherProject) {
  const std::string own = WriteObjectStream(1, FileImage("Plan.png", std::string("\x89PNG\0\x01;{}", 9)));
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{2, own}}, problem)) << problem;
  Read({"Item 1=X (OLE object)", "xn [stored object number]=2"});
  TLines copy;
  Page(0)->AddCopyLines(copy);
  EXPECT_EQ(std::count_if(copy.begin(), copy.end(), [](const std::string& l) { return l.rfind("xn ", 0) == 0; }), 0);
  ASSERT_EQ(copy.back().rfind("xo [object data]=", 0), 0u);

  // Another project whose data file holds another object under number 2.
  projectFile = (dir / "Other.txv").string();
  const std::string other = WriteObjectStream(1, FileImage("SampleSketch.txt", "someone else's"));
  ASSERT_TRUE(WriteStoredObjects((dir / "Other.OLE").string(), {{2, other}}, problem)) << problem;
  ItemList->ZapItems();
  ResetObjectStoreIds();
  NoteObjectStoreId(2);
  for (const std::string& l : copy) QueueLine(l);
  QueueLine("xr=" + std::to_string(NextObjectStoreId()));  // what a paste adds
  Run();
  ASSERT_NE(Page(0), nullptr);
  EXPECT_EQ(Page(0)->Content().fileName, "Plan.png");
  EXPECT_EQ(Page(0)->StreamBytes(), own);
  EXPECT_EQ(Page(0)->OLEId, 3);
  std::string stored;
  ASSERT_TRUE(ReadStoredObject((dir / "Other.OLE").string(), 3, stored, problem)) << problem;
  EXPECT_EQ(stored, own);
  ASSERT_TRUE(ReadStoredObject((dir / "Other.OLE").string(), 2, stored, problem)) << problem;
  EXPECT_EQ(stored, other) << "the other project's own object stays";
  EXPECT_TRUE(messages.TaskBoxes().empty());

  // Read from a project file, the line gives the page nothing.
  ItemList->ZapItems();
  QueueLine("\xC3\xB7 Torvex 7 project file");
  for (const std::string& l : copy) QueueLine(l);
  QueueLine("-");
  Run();
  ASSERT_NE(Page(0), nullptr);
  EXPECT_FALSE(Page(0)->HasObject());
}

// "xm" (no object) and "xr" (a pasted page) raise the counter as "xn" does; a pasted page
// keeps a copy of its object under its new id; "xn" of 0 takes a new id.
TEST_F(ObjectPageLines, EveryStoredIdLineRaisesTheCounter) {
  // Nothing is shown or launched while a project is read.
  windowsShown = 0;
  SetObjectPageWindow(CountWindow);
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{4, WriteObjectStream(1, FileImage("a.txt", "A"))}}, problem));
  Read({"Item 1=X (OLE object)", "xm [no object]=9", "Item 2=X (OLE object)", "xn [stored object number]=4",
        "xr=20", "Item 3=X (OLE object)", "xn [stored object number]=0"});
  ASSERT_EQ(ItemList->Count(), 3);
  EXPECT_EQ(Page(0)->OLEId, 9);
  EXPECT_FALSE(Page(0)->HasObject());
  EXPECT_EQ(Page(1)->OLEId, 20);
  // Every page made takes an id of its own (page 3 took 21 when it was made), so "xn" of 0
  // gives 22: past 20, never a stream another page holds.
  EXPECT_EQ(Page(2)->OLEId, 22);
  EXPECT_EQ(ObjectStoreCounter(), 23);
  std::string bytes;
  ASSERT_TRUE(ReadStoredObject(DataFile(), 20, bytes, problem)) << problem;
  EXPECT_EQ(ProbeObjectImage(ReadObjectStream(bytes).image).data, "A");
  ASSERT_TRUE(ReadStoredObject(DataFile(), 4, bytes, problem));  // the original stays
  EXPECT_EQ(windowsShown, 0);
  SetObjectPageWindow(nullptr);
}

// In a project being read (between its version line and its end line) "xr" is no paste: the
// page keeps the object and the id it was read with, and the data file is not written.
TEST_F(ObjectPageLines, AProjectBeingReadWritesNoObject) {
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{4, WriteObjectStream(1, FileImage("a.txt", "A"))},
                                               {20, WriteObjectStream(1, FileImage("b.txt", std::string(900, 'B')))}},
                                 problem));
  std::string before;
  ASSERT_TRUE(txp::ReadWholeFile(DataFile(), before));
  Read({"\xC3\xB7 Torvex 7 project file", "Item 1=X (OLE object)", "xn [stored object number]=4", "xr=20",
        "Item 2=X (OLE object)", "xn [stored object number]=20", "-"});
  ASSERT_EQ(ItemList->Count(), 2);
  std::string after;
  ASSERT_TRUE(txp::ReadWholeFile(DataFile(), after));
  EXPECT_TRUE(after == before) << "the data file was written while the project was read";
  EXPECT_EQ(Page(0)->OLEId, 4);
  EXPECT_EQ(Page(0)->Content().fileName, "a.txt");
  EXPECT_EQ(Page(1)->Content().fileName, "b.txt");
  EXPECT_GE(ObjectStoreCounter(), 21);
}

// A project saved under another name takes its objects along: the new data file holds every
// stream of the old one (those no page could read included) and each page's object. A save
// that cannot write the project file writes no data file either.
TEST_F(ObjectPageLines, SavedUnderANewNameTheObjectsGoWithTheProject) {
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{4, WriteObjectStream(1, FileImage("a.txt", "A"))},
                                               {7, WriteObjectStream(1, FileImage("old.txt", "kept"))}},
                                 problem));
  Read({"Item 1=X (OLE object)", "xn [stored object number]=4", "Item 2=X (OLE object)", "xm [no object]=5"});
  ASSERT_TRUE(Page(1)->InsertFile(Write("new.txt", "inserted before saving"), false));
  const std::string other = (dir / "Other.txv").string();
  ASSERT_EQ(ItemList->SaveTo(other), mrOk);
  for (const auto& [id, name] : {std::pair<int, std::string>{4, "a.txt"}, {7, "old.txt"}, {5, "new.txt"}}) {
    std::string bytes;
    ASSERT_TRUE(ReadStoredObject((dir / "Other.OLE").string(), id, bytes, problem)) << id << ": " << problem;
    EXPECT_EQ(ProbeObjectImage(ReadObjectStream(bytes).image).fileName, name);
  }
  const std::string nowhere = (dir / "gone" / "Third.txv").string();
  EXPECT_NE(ItemList->SaveTo(nowhere), mrOk);
  EXPECT_FALSE(fs::exists(dir / "gone" / "Third.OLE"));
}

// A linked file that is missing keeps its path, says so, and is written back unchanged; a
// file of that name in the project's folder is used when the path is gone.
TEST_F(ObjectPageLines, MissingLinkedFileSurvivesASave) {
  const TLines lines = {"Item 1=X (OLE object)", "x# [Unique ID]=3002", "xj [description]=Survey",
                        "xf [linked file]=C:\\Jobs\\Old\\survey.pdf", "xn [stored object number]=2",
                        "xh [print heading]=Y", "xs [display size]=Auto", "xp [print]=Client"};
  Read(lines);
  ASSERT_NE(Page(0), nullptr);
  EXPECT_TRUE(Page(0)->LinkMissing());
  EXPECT_EQ(Page(0)->SourceFile, "C:\\Jobs\\Old\\survey.pdf");
  EXPECT_NE(Page(0)->PrjMgrLine().find("linked file not found"), std::string::npos);
  EXPECT_EQ(Saved(0), lines);
  EXPECT_FALSE(fs::exists(DataFile()));  // a linked page never touches the data file

  ItemList->ZapItems();
  Write("survey.pdf", "%PDF-1.4 survey");
  Read(lines);
  ASSERT_NE(Page(0), nullptr);
  EXPECT_FALSE(Page(0)->LinkMissing());
  EXPECT_EQ(Page(0)->Content().data, "%PDF-1.4 survey");
  EXPECT_EQ(Saved(0), lines);  // the link as written
}

// Object data that cannot be read is flagged and its bytes are written back unchanged; a
// missing stream is reported once and the page is empty; captions only read.
TEST_F(ObjectPageLines, MalformedObjectDataIsKeptAndFlagged) {
  const std::string shortStream = "BDOC\x01";
  const std::string oversize = Head(1000) + "tiny";
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{1, shortStream}, {2, oversize}}, problem)) << problem;
  Read({"Item 1=X (OLE object)", "xn [stored object number]=1", "Item 2=X (OLE object)",
        "xn [stored object number]=2", "Item 3=X (OLE object)", "xn [stored object number]=3"});
  ASSERT_EQ(ItemList->Count(), 3);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Page(i)->Content().kind, TObjectKind::Unknown);
    EXPECT_NE(Page(i)->PrjMgrLine().find("OLE Page [Unknown content]"), std::string::npos);
    EXPECT_FALSE(Page(i)->DataProblem().empty());
  }
  EXPECT_EQ(DialogsWith("Could not find OLE data for Item 3"), 1);
  EXPECT_FALSE(Page(2)->HasObject());

  // Saved as another project: the unreadable bytes go with it as they were.
  projectFile = (dir / "Other.txv").string();
  messages.Clear();
  for (int i : {0, 1, 2}) Page(i)->SaveToStore();
  std::string bytes;
  ASSERT_TRUE(ReadStoredObject((dir / "Other.OLE").string(), 1, bytes, problem)) << problem;
  EXPECT_EQ(bytes, shortStream);
  ASSERT_TRUE(ReadStoredObject((dir / "Other.OLE").string(), 2, bytes, problem));
  EXPECT_EQ(bytes, oversize);

  // A caption never reloads, warns or makes a file.
  projectFile = (dir / "Never.txv").string();
  EXPECT_NE(Page(2)->GetCaption().find("EMPTY!"), std::string::npos);
  EXPECT_TRUE(messages.TaskBoxes().empty());
  EXPECT_TRUE(messages.Dialogs().empty());
  EXPECT_FALSE(fs::exists(dir / "Never.OLE"));
}

// An object larger than the memory left for it (here the process's address space limited to
// what it holds and 64 MB more, below the copies a 40 MB object takes as it is read): the
// page opens, shows no object at its first use and says why in words, still names its
// stream, and the data file keeps the object as it was.
TEST_F(ObjectPageLines, AnObjectLargerThanTheMemoryLeftStaysInTheDataFile) {
  const std::string big = WriteObjectStream(1, FileImage("big.bin", std::string(std::size_t{40} << 20, 'b')));
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{1, big}}, problem)) << problem;
  const std::string before = Bytes(DataFile());
  const auto readShortOfMemory = [&] {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{64} << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    Read({"Item 1=X (OLE object)", "xn [stored object number]=1"});
    if (ItemList->Count() != 1) std::_Exit(2);
    const TObjectPage& page = *Page(0);
    const bool unread = page.Content().kind == TObjectKind::Unknown && page.Content().data.empty();
    TLines saved;
    Page(0)->AddSaveLines(saved);
    const bool ok = unread && page.DataProblem().find("memory") != std::string::npos &&
                    page.DataProblem().find("bad_alloc") == std::string::npos && !messages.Contains("bad_alloc") &&
                    std::find(saved.begin(), saved.end(), "xn [stored object number]=1") != saved.end();
    std::_Exit(ok ? 0 : 1);
  };
  EXPECT_EXIT(readShortOfMemory(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Bytes(DataFile()), before);
}

// Objects are read from the data file at their use, each once while it is held, and what
// they hold counts in the pages' one budget: opening reads none of them; a use reads that
// object alone; a held object is not read again; one that would pass the budget gives the
// room of an unused one back, or, when it still would not fit, is not read at all: the page
// says why in words, still names its stream, and a save, under its own name or another,
// keeps the stream byte for byte.
TEST_F(ObjectPageLines, ObjectsAreReadAtTheirUseOnceAndWithinTheOneBudget) {
  const std::string one = WriteObjectStream(1, FileImage("one.bin", std::string(std::size_t{3} << 20, '1')));
  const std::string two = WriteObjectStream(1, FileImage("two.bin", std::string(std::size_t{3} << 20, '2')));
  const std::string three = WriteObjectStream(1, FileImage("three.bin", std::string(std::size_t{5} << 20, '3')));
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(DataFile(), {{1, one}, {2, two}, {3, three}}, problem)) << problem;
  const std::string before = Bytes(DataFile());
  // Room for two objects of 3 MB held, never for the third beside them.
  SetPageMemoryBudget(std::int64_t{12} << 20);
  const std::uint64_t start = ObjectDataBytesRead();
  Read({"Item 1=X (OLE object)", "xn [stored object number]=1", "Item 2=X (OLE object)",
        "xn [stored object number]=2", "Item 3=X (OLE object)", "xn [stored object number]=3"});
  ASSERT_EQ(ItemList->Count(), 3);
  EXPECT_EQ(ObjectDataBytesRead() - start, 0u) << "opening reads no object";
  EXPECT_TRUE(Page(0)->HasObject());
  EXPECT_EQ(PageMemoryHeld(), 0);

  EXPECT_EQ(Page(0)->Content().data, std::string(std::size_t{3} << 20, '1'));
  EXPECT_EQ(ObjectDataBytesRead() - start, one.size());
  EXPECT_EQ(Page(0)->Content().fileName, "one.bin");
  EXPECT_EQ(ObjectDataBytesRead() - start, one.size()) << "a held object is not read again";
  EXPECT_EQ(Page(1)->Content().data.size(), std::size_t{3} << 20);
  EXPECT_EQ(ObjectDataBytesRead() - start, one.size() + two.size());
  EXPECT_EQ(PageMemoryHeld(), std::int64_t{6} << 20);

  // The third needs room for its stream and its file (10 MB): the two held are given back,
  // and it is read.
  EXPECT_EQ(Page(2)->Content().data.size(), std::size_t{5} << 20);
  EXPECT_EQ(ObjectDataBytesRead() - start, one.size() + two.size() + three.size());
  EXPECT_EQ(PageMemoryHeld(), std::int64_t{5} << 20);
  // What the first is stays known without its bytes.
  EXPECT_EQ(Page(0)->Summary().fileName, "one.bin");
  EXPECT_EQ(ObjectDataBytesRead() - start, one.size() + two.size() + three.size());

  // Held while in use: the third cannot be given back for another, which is then refused
  // before a byte of it is read.
  SetPageMemoryBudget(std::int64_t{8} << 20);
  {
    const TObjectPage::TUse use(*Page(2));
    EXPECT_EQ(Page(0)->Content().kind, TObjectKind::Unknown);
  }
  EXPECT_EQ(ObjectDataBytesRead() - start, one.size() + two.size() + three.size());
  const std::string why = Page(0)->DataProblem();
  EXPECT_NE(why.find("does not fit in the memory"), std::string::npos) << why;
  EXPECT_NE(why.find("stays in the data file as it is"), std::string::npos) << why;
  EXPECT_EQ(why.find("bad_alloc"), std::string::npos) << why;
  TLines saved;
  Page(0)->AddSaveLines(saved);
  EXPECT_NE(std::find(saved.begin(), saved.end(), "xn [stored object number]=1"), saved.end());

  ASSERT_EQ(ItemList->SaveTo(projectFile), mrOk);
  EXPECT_TRUE(Bytes(DataFile()) == before) << "the data file is left as it was";
  ASSERT_EQ(ItemList->SaveTo((dir / "Other.txv").string()), mrOk);
  for (const auto& [id, stream] : {std::pair<int, const std::string*>{1, &one}, {2, &two}, {3, &three}}) {
    std::string bytes;
    ASSERT_TRUE(ReadStoredObject((dir / "Other.OLE").string(), id, bytes, problem)) << problem;
    EXPECT_TRUE(bytes == *stream) << "stream " << id;
  }
  // Put right, the page shows its object at its next use.
  SetPageMemoryBudget(kPageMemoryBudgetBytes);
  EXPECT_EQ(Page(0)->Content().fileName, "one.bin");
}

// A damaged data file: a clear message, the project still opens, the file is left alone.
TEST_F(ObjectPageLines, DamagedDataFileGivesAMessageAndTheProjectOpens) {
  Write("Job.OLE", "garbage, not a compound file");
  Read({"Item 1=X (OLE object)", "xn [stored object number]=1", "Item 2=X (OLE object)", "xm [no object]=2"});
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_TRUE(messages.Contains("cannot be read"));
  EXPECT_FALSE(Page(0)->HasObject());
  // The page still names its stream, so the object comes back once the file is put right.
  TLines ts;
  Page(0)->AddSaveLines(ts);
  EXPECT_NE(std::find(ts.begin(), ts.end(), "xn [stored object number]=1"), ts.end());
  EXPECT_EQ(Bytes(DataFile()), "garbage, not a compound file");
}

// A data file holding two objects of one number (damaged, or made by another program) is
// refused with the sentence a save of such a file gives: the project opens without the
// objects and a save leaves the file as it is, never dropping one of the two.
TEST_F(ObjectPageLines, ADataFileWithTwoStreamsOfOneNameIsRefusedAsASaveWouldRefuseIt) {
  txtest::Shape twice = txtest::SiblingChain(2);
  twice.entries[2].name = "1";
  const std::string bytes = txtest::BuildShape(twice);
  Write("Job.OLE", bytes);
  Read({"Item 1=X (OLE object)", "xn [stored object number]=1"});
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_TRUE(messages.Contains("Two elements are named \"1\""));
  EXPECT_FALSE(Page(0)->HasObject());
  ItemList->SaveTo(projectFile);
  EXPECT_TRUE(Bytes(DataFile()) == bytes);
}

// The data file beside the project may be a link to another project's data file elsewhere
// (by the project's name, or by the name in another case): its objects are not read unless
// the user agrees, and a save never writes through the link: the link gives way to a file of
// the project's own, which takes nothing from where the link led that was not agreed to, and
// the other project's file stays as it was. Agreed, the objects show and go with the save.
TEST_F(ObjectPageLines, ADataFileLinkedOutsideTheFolderIsNeitherReadNorWrittenThrough) {
  struct Case {
    const char* linkName;
    int answer;
  };
  const auto questions = [this] {
    return std::count_if(messages.Log().begin(), messages.Log().end(), [](const RecordedMessage& m) {
      return m.AllText().find("Read files outside the project's folder?") != std::string::npos;
    });
  };
  for (const Case& c : {Case{"Job.OLE", mrNo}, Case{"JOB.ole", mrNo}, Case{"Job.OLE", mrYes}}) {
    SCOPED_TRACE(std::string(c.linkName) + (c.answer == mrYes ? " agreed" : " refused"));
    const auto askedBefore = questions();
    const fs::path elsewhere = txtest::MakeTempDir("otherproject");
    const std::string other = (elsewhere / "Other.OLE").string();
    std::string problem;
    ASSERT_TRUE(WriteStoredObjects(other, {{1, WriteObjectStream(1, FileImage("private.txt", "OTHER-SECRET"))},
                                           {2, WriteObjectStream(1, FileImage("more.txt", "MORE-SECRET"))}},
                                   problem)) << problem;
    const std::string otherBefore = Bytes(other);
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    fs::create_symlink(other, dir / c.linkName);
    ItemList->ZapItems();
    BeginProjectFolder(projectFile);
    messages.QueueAnswer(c.answer);
    Read({"\xC3\xB7 Torvex 7 project file", "Item 1=X (OLE object)", "xn [stored object number]=1",
          "Item 2=X (OLE object)", "xm [no object]=3", "-"});
    EndProjectOpening();
    ASSERT_EQ(ItemList->Count(), 2);
    EXPECT_TRUE(messages.Contains("Read files outside the project's folder?"));
    EXPECT_EQ(Page(0)->HasObject(), c.answer == mrYes);
    // Read later (a reload), the answer holds without a second question.
    ASSERT_EQ(questions() - askedBefore, 1);
    Page(0)->ReadFromStore();
    EXPECT_EQ(Page(0)->HasObject(), c.answer == mrYes);
    EXPECT_EQ(questions() - askedBefore, 1);
    // A new object on the other page, and the project saved.
    ASSERT_TRUE(Page(1)->InsertFile(Write("new.txt", "the engineer's new object"), false));
    ASSERT_EQ(ItemList->SaveTo(projectFile), mrOk);
    const fs::path data = dir / c.linkName;
    EXPECT_FALSE(fs::is_symlink(data)) << "the save wrote through the link";
    EXPECT_EQ(Bytes(other), otherBefore) << "the other project's data file was changed";
    const std::string saved = Bytes(data.string());
    EXPECT_NE(saved.find("the engineer's new object"), std::string::npos);
    EXPECT_EQ(saved.find("OTHER-SECRET") != std::string::npos, c.answer == mrYes);
    EXPECT_EQ(saved.find("MORE-SECRET") != std::string::npos, c.answer == mrYes);
    BeginProjectFolder("");
  }
}

// A file inserted, embedded and then its edited copy taken back; saved with the project.
TEST_F(ObjectPageLines, InsertedFileAndEditedCopy) {
  ItemList->CreateItem(OLE);
  ASSERT_NE(Page(0), nullptr);
  TObjectPage& p = *Page(0);
  EXPECT_EQ(p.OLEId, 1);
  const std::string src = Write("note.txt", "first text");
  ASSERT_TRUE(p.InsertFile(src, false));
  EXPECT_TRUE(p.Modified());
  EXPECT_EQ(p.GetObjDesc(), "Package *");
  // Without a description of its own, the summary names the class once.
  TLines summary;
  p.AddSummaryLines(summary);
  EXPECT_EQ(summary, (TLines{"  1:<!>Object: Package *"}));
  const std::string edited = Write("note-edited.txt", "second");
  ASSERT_TRUE(p.TakeBackCopy(edited));
  EXPECT_EQ(p.Content().fileName, "note.txt");
  EXPECT_EQ(p.Content().data, "second");
  TLines ts;
  p.AddSaveLines(ts);
  EXPECT_FALSE(p.Modified());
  std::string bytes, problem;
  ASSERT_TRUE(ReadStoredObject(DataFile(), 1, bytes, problem)) << problem;
  EXPECT_EQ(bytes, p.StreamBytes());
  EXPECT_EQ(ProbeObjectImage(ReadObjectStream(bytes).image).data, "second");
}
