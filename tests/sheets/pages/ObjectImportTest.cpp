// Object pages brought in from another project: their streams copied into the open
// project's data file under new storage ids, linked pages keeping their path, and a damaged
// data file on either side refused with the reason while the open project's data stay whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ShellLinesFixture.h"
#include "core/items/ItemListHooks.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectImport.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"
#include "shell/ImportItems.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

std::string openProject;
std::string OpenProject() { return openProject; }

std::string Bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string FileStream(const std::string& name, const std::string& data) {
  std::string problem;
  const std::string image = BuildFileObjectImage(name, data, problem);
  EXPECT_FALSE(image.empty()) << problem;
  return WriteObjectStream(1, image);
}

using TPageLines = std::vector<std::string>;

TPageLines Embedded(int id) {
  return {"Item 1=X (OLE object)", "x# [Unique ID]=4001", "xn [stored object number]=" + std::to_string(id),
          "xh [print heading]=N", "xs [display size]=Scale", "xp [print]=Page"};
}

class ObjectImport : public ShellLinesFixture {
 protected:
  void SetUp() override {
    ShellLinesFixture::SetUp();
    RegisterObjectPageItems();
    ResetObjectStoreIds();
    openProject = (dir / "Open.txv").string();
    SetObjectPageProjectFile(OpenProject);
  }
  void TearDown() override {
    SetObjectPageProjectFile(nullptr);
    ResetItemListHooks();
    ShellLinesFixture::TearDown();
  }
  std::string SourceProject() const { return (dir / "Other" / "Job.txv").string(); }
  std::string SourceData() const { return (dir / "Other" / "Job.OLE").string(); }
  std::string OpenData() const { return (dir / "Open.OLE").string(); }
  void WriteSource(const std::map<int, std::string>& streams) {
    fs::create_directories(dir / "Other");
    std::string problem;
    ASSERT_TRUE(WriteStoredObjects(SourceData(), streams, problem)) << problem;
  }
  std::string Stored(const std::string& file, int id) {
    std::string bytes, problem;
    EXPECT_TRUE(ReadStoredObject(file, id, bytes, problem)) << problem;
    return bytes;
  }
};

}  // namespace

// The open project holds pages 1 and 2 and a stream 3 left by a page deleted since. An
// embedded page of the other project (its stream with bytes left from a longer object), a
// linked one and an empty one come in: the embedded one's stream is copied byte for byte
// under id 4 (3 is in use in the data file), the others take 5 and 6; the linked page keeps
// its path; every stream the open project had is unchanged.
TEST_F(ObjectImport, StreamsCopiedUnderNewIdsAndTheOpenProjectKeepsItsOwn) {
  const std::string sketch = FileStream("Sketch.png", "picture bytes");
  const std::string withTail = sketch + std::string("left from before");
  WriteSource({{7, withTail}, {8, FileStream("Other.txt", "not chosen")}});
  const std::string one = FileStream("One.txt", "one"), two = FileStream("Two.txt", "two"),
                    dead = FileStream("Dead.txt", "dead");
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(OpenData(), {{1, one}, {2, two}, {3, dead}}, problem)) << problem;
  NoteObjectStoreId(1);
  NoteObjectStoreId(2);

  const TPageLines linked = {"Item 2=X (OLE object)", "xf [linked file]=/drawings/Roof plan.pdf",
                             "xn [stored object number]=7", "xp [print]=Client"};
  const TPageLines empty = {"Item 3=X (OLE object)", "xm [no object]=9", "xp [print]=Client"};
  const TObjectPagesCopied copied =
      CopyObjectPages({{1, Embedded(7)}, {2, linked}, {3, empty}}, SourceProject(), openProject);
  EXPECT_TRUE(copied.refused.empty());
  ASSERT_EQ(copied.lines.size(), 3u);
  TPageLines want = Embedded(4);
  EXPECT_EQ(copied.lines.at(1), want);
  EXPECT_EQ(copied.lines.at(2), (TPageLines{"Item 2=X (OLE object)", "xf [linked file]=/drawings/Roof plan.pdf",
                                            "xn [stored object number]=5", "xp [print]=Client"}));
  EXPECT_EQ(copied.lines.at(3), (TPageLines{"Item 3=X (OLE object)", "xm [no object]=6", "xp [print]=Client"}));
  EXPECT_EQ(Stored(OpenData(), 4), withTail);
  EXPECT_EQ(Stored(OpenData(), 1), one);
  EXPECT_EQ(Stored(OpenData(), 2), two);
  EXPECT_EQ(Stored(OpenData(), 3), dead);
  std::string bytes;
  EXPECT_FALSE(ReadStoredObject(OpenData(), 5, bytes, problem)) << "a linked page copies no stream";
  EXPECT_EQ(Stored(SourceData(), 7), withTail) << "the other project is only read";

  // Queued as the import queues them, the page reads its object from the open project.
  TImportSession session(CutIntoItems(Embedded(7)));
  QueueImportedItems(session, {1}, {{1, copied.lines.at(1)}});
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  auto* page = dynamic_cast<TObjectPage*>(ItemList->ItemAt(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->OLEId, 4);
  EXPECT_EQ(page->Content().kind, TObjectKind::File);
  EXPECT_EQ(page->Content().fileName, "Sketch.png");
  EXPECT_EQ(page->Content().data, "picture bytes");
  EXPECT_EQ(page->Pref.SzMode, TObjectSizeMode::Scale);
  EXPECT_TRUE(messages.TaskBoxes().empty());
  EXPECT_GE(ObjectStoreCounter(), 7) << "the next new page takes an id past those given out";
}

// A page whose object cannot be read from the other project, or whose object cannot be put
// into the open project's data file, is left out with the reason; the open project's data
// file is left byte for byte as it was, and a linked page chosen with it still comes in.
TEST_F(ObjectImport, DamagedDataFilesRefusedWithTheReason) {
  struct TCase {
    const char* name;
    std::string source;    // the other project's data file ("" none)
    std::string open;      // the open project's data file ("" none)
    bool named = true;     // the open project has a file name
    const char* reason;    // in the message
  };
  const std::string good = FileStream("Sketch.txt", "sketch");
  const std::string notCompound = "this is no compound file at all, just text";
  std::string badHead;
  {
    // a compound file whose stream 7 has a wrong head
    fs::create_directories(dir / "scratch");
    std::string problem;
    const std::string f = (dir / "scratch" / "bad.OLE").string();
    EXPECT_TRUE(WriteStoredObjects(f, {{7, "XXXX" + good.substr(4)}}, problem)) << problem;
    badHead = Bytes(f);
  }
  std::string goodFile;
  {
    std::string problem;
    const std::string f = (dir / "scratch" / "good.OLE").string();
    EXPECT_TRUE(WriteStoredObjects(f, {{7, good}}, problem)) << problem;
    goodFile = Bytes(f);
  }
  std::string otherStream;
  {
    std::string problem;
    const std::string f = (dir / "scratch" / "other.OLE").string();
    EXPECT_TRUE(WriteStoredObjects(f, {{2, good}}, problem)) << problem;
    otherStream = Bytes(f);
  }
  const std::vector<TCase> cases = {
      {"source missing", "", "", true, "is missing"},
      {"source not compound", notCompound, "", true, "cannot be read"},
      {"source stream missing", otherStream, "", true, "holds no object 7"},
      {"source stream head damaged", badHead, "", true, "is damaged"},
      {"open data file not compound", goodFile, notCompound, true, "is left as it is"},
      {"open project unnamed", goodFile, "", false, "save it first"},
  };
  txtest::EachRow(cases, [&](const TCase& c) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "Other");
    fs::remove(OpenData());
    fs::create_directories(dir / "Other");
    if (!c.source.empty()) txtest::WriteFileBytes(SourceData(), c.source);
    if (!c.open.empty()) txtest::WriteFileBytes(OpenData(), c.open);
    const TPageLines linked = {"Item 2=X (OLE object)", "xf [linked file]=/drawings/Roof.pdf",
                               "xn [stored object number]=8"};
    const TObjectPagesCopied copied =
        CopyObjectPages({{1, Embedded(7)}, {2, linked}}, SourceProject(), c.named ? openProject : std::string());
    ASSERT_EQ(copied.refused.size(), 1u);
    EXPECT_EQ(copied.refused[0].first, 1);
    EXPECT_NE(copied.refused[0].second.find(c.reason), std::string::npos) << copied.refused[0].second;
    EXPECT_EQ(copied.lines.count(1), 0u);
    EXPECT_EQ(copied.lines.count(2), 1u) << "the linked page still comes in";
    if (c.open.empty())
      EXPECT_FALSE(fs::exists(OpenData())) << "no data file made for nothing";
    else
      EXPECT_EQ(Bytes(OpenData()), c.open) << "the open project's data file untouched";
    const std::string text = ObjectPagesRefusedText(copied.refused);
    EXPECT_EQ(text.rfind("This object page was not added:\nItem 1: ", 0), 0u) << text;
  });
}
