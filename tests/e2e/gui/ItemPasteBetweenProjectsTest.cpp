// An item copied in one project and pasted into another, as the project manager's Copy and
// Paste do it, for every kind of item: a text page, a beam with its script, a post whose
// loads come from another item, and an embedded object page. Each brings its own data;
// an object page never takes the object the other project keeps under the same number.

#include <filesystem>
#include <fstream>
#include <string>

#include "HostileProjects.h"
#include "SampleSession.h"
#include "core/queue/ProjectReading.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"
#include "sheets/pages/TextPage.h"

namespace fs = std::filesystem;

namespace {

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// A copy of the sample whose object page embeds a file, stored under number 1 in its data
// file; edit changes its text first.
void WriteProject(const fs::path& file, const std::string& sample, const std::string& embedded,
                  const std::string& bytes, void (*edit)(std::string&)) {
  std::string project = sample;
  Replace(project, "xf [linked file]=SampleSketch.txt\r\n", "{embedded}\r\n");
  if (edit != nullptr) edit(project);
  std::ofstream(file, std::ios::binary) << project;
  std::string problem;
  const std::string image = BuildFileObjectImage(embedded, bytes, problem);
  ASSERT_FALSE(image.empty()) << problem;
  ASSERT_TRUE(WriteStoredObjects(ObjectDataFileName(file.string()), {{1, WriteObjectStream(1, image)}}, problem))
      << problem;
}

class ItemPaste : public SampleSession {
 protected:
  void SetUp() override {
    SampleSession::SetUp();
    const fs::path folder = fs::path(SampleFile()).parent_path();
    const std::string sample = txtest::ReadFileBytes(SampleFile());
    fs::create_directories(folder / "A");
    fs::create_directories(folder / "B");
    a_ = folder / "A" / "Job.txv";
    b_ = folder / "B" / "Own.txv";
    sketch_ = txtest::ReadFileBytes(folder / "SampleSketch.txt");
    WriteProject(a_, sample, "Plan.png", txtest::PngOf(32, 20), [](std::string& p) {
      Replace(p, "lj [location]=Roof beam\r\n", "lj [location]=Roof beam of A\r\n");
      Replace(p, "\"Floor beam\"", "\"Floor beam of A\"");
    });
    WriteProject(b_, sample, "SampleSketch.txt", sketch_, nullptr);
  }

  void Open(const fs::path& file) {
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);  // the changes are not kept
    Win().OpenFile(file.string());
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9 && !ProjectBeingRead(); }));
    txtest::Settle();
  }

  // Item n of project A copied, project B opened and the item pasted into it: the item.
  TBaseItem* CopyFromAPasteIntoB(int n) {
    Open(a_);
    SendToMain(wmCopyItem, n - 1);
    Open(b_);
    Forget();
    SendToMain(wmPasteItem);
    EXPECT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
    txtest::Settle();
    return ItemList->ItemAt(9);
  }

  static std::string SaveLines(TBaseItem* item) {
    TLines lines;
    item->AddSaveLines(lines);
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }

  fs::path a_, b_;
  std::string sketch_;
};

}  // namespace

// The page was linked to A's floor beam (item 2): a number of A says nothing of B's items, so
// the copy comes unlinked, and the paste says so.
TEST_F(ItemPaste, ATextPageBringsItsOwnTextWithoutItsLinkToTheOtherProject) {
  auto* page = dynamic_cast<TTextPage*>(CopyFromAPasteIntoB(8));
  ASSERT_NE(page, nullptr);
  std::string text;
  for (const std::string& l : page->CoreText) text += l + "\n";
  EXPECT_NE(text.find("Floor beam of A"), std::string::npos) << text;
  EXPECT_EQ(page->Link, 0) << "linked to an item of this project";
  EXPECT_NE(ProgramComplaints().find("a text page's link is left out"), std::string::npos) << ProgramComplaints();
}

TEST_F(ItemPaste, ABeamBringsItsScriptAndLocation) {
  TBaseItem* beam = CopyFromAPasteIntoB(1);
  ASSERT_NE(beam, nullptr);
  const std::string lines = SaveLines(beam);
  EXPECT_NE(lines.find("Roof beam of A"), std::string::npos) << lines;
  EXPECT_NE(lines.find("l/="), std::string::npos) << "the script came along:\n" << lines;
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemPaste, APostsLoadsFromAnotherItemAreMarkedRefused) {
  TBaseItem* post = CopyFromAPasteIntoB(7);
  ASSERT_NE(post, nullptr);
  EXPECT_NE(SaveLines(post).find("#?R"), std::string::npos) << SaveLines(post);
  EXPECT_NE(ProgramComplaints().find("Item pasted from another project"), std::string::npos) << ProgramComplaints();
}

TEST_F(ItemPaste, AnEmbeddedObjectPageBringsItsOwnObject) {
  auto* pasted = dynamic_cast<TObjectPage*>(CopyFromAPasteIntoB(9));
  ASSERT_NE(pasted, nullptr);
  auto* own = dynamic_cast<TObjectPage*>(ItemList->ItemAt(8));
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(pasted->Linked);
  EXPECT_EQ(pasted->Content().fileName, "Plan.png") << "never B's object of the same number";
  EXPECT_EQ(pasted->Content().data, txtest::PngOf(32, 20));
  EXPECT_NE(pasted->OLEId, own->OLEId);
  EXPECT_EQ(own->Content().fileName, "SampleSketch.txt");
  EXPECT_EQ(own->Content().data, sketch_);
  // Stored in B's data file under its own number; B's own object stays.
  std::string stored, problem;
  ASSERT_TRUE(ReadStoredObject(ObjectDataFileName(b_.string()), pasted->OLEId, stored, problem)) << problem;
  EXPECT_EQ(stored, pasted->StreamBytes());
  ASSERT_TRUE(ReadStoredObject(ObjectDataFileName(b_.string()), own->OLEId, stored, problem)) << problem;
  EXPECT_EQ(stored, own->StreamBytes());
  EXPECT_EQ(ProgramComplaints(), "");
}
