// The unsaved mark follows what the model says of the project: every change marks it
// (adding, cutting and pasting items, a corrected expression), a save or a freshly read
// project clears it, and a marked project is not closed or replaced without the question.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "RecordingShellHost.h"
#include "TestItem.h"
#include "core/expr/Evaluate.h"
#include "core/expr/ExprCorrector.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/CloseQuery.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectStateMessages.h"
#include "shell/ShellFlags.h"

namespace {
const std::string kData = TX_TEST_DATA_DIR;

// Corrects every expression to one fixed text.
class FixedCorrector : public IExprCorrector {
 public:
  explicit FixedCorrector(std::string answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Correct(const std::string&, const std::string&, int) override { return answer_; }

 private:
  std::string answer_;
};

class ProjectStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
    CreateItemList();
    CreateItemClipboard();
    ResetItemCounters();
    RegisterTestItems();
    SetMainWindow(&channel);
    InstallProjectStateMessages(channel, host);
    host.Name = "/p/job.txv";
  }
  void TearDown() override {
    SetMainWindow(nullptr);
    FreeItemClipboard();
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    ResetShellFlags();
  }
  void Run() {
    TLinePump pump([&] { d.ProcessQueuedLine(); });
    pump.Pump(100000);
  }
  // A project of two items read from lines, as from a file: not marked afterwards.
  void ReadTwoItems() {
    QueueAdd("\xc3\xb7Torvex 7 project file");
    QueueAdd("Item 1=L");
    QueueAdd("kv = 1");
    QueueAdd("Item 2=L");
    QueueAdd("kv = 2");
    QueueAdd("-");
    Run();
    ASSERT_EQ(ItemList->Count(), 2);
  }

  txp::MessageDispatcher channel;
  RecordingUserMessages messages;
  RecordingShellHost host;
  TLineDispatcher d{host};
};

TEST_F(ProjectStateTest, EveryChangeMarksTheProjectAndReadingOrSavingClearsTheMark) {
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  FixedCorrector corrector("2*3");
  const Change changes[] = {
      {"an item added", [] { ItemList->CreateItem(LoadsOnly); }},
      {"an item cut", [&] {
         messages.QueueAnswer(mrYes);
         ItemList->CutItem(1);
       }},
      {"an item pasted", [&] {
         ItemList->CopyItem(0);
         ItemList->PasteItem();
       }},
      {"an expression corrected", [&] {
         ScopedExprCorrector install(&corrector);
         std::string xp = "2k3";
         EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 6.0);
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    ItemList->ZapItems();
    ReadTwoItems();
    EXPECT_FALSE(host.NotSaved) << "a project just read has no changes";
    c.make();
    EXPECT_TRUE(host.NotSaved);
  }
  // The model's word that the project was saved clears the mark.
  SendToMain(wmProjectSaved);
  EXPECT_FALSE(host.NotSaved);
}

TEST_F(ProjectStateTest, AfterAChangeClosingAsksAndCancelKeepsTheProgramOpen) {
  ReadTwoItems();
  ItemList->CreateItem(LoadsOnly);
  messages.Clear();
  messages.QueueAnswer(mrCancel);
  EXPECT_FALSE(MainCloseQuery(host));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Do you want to save your changes?");
  EXPECT_FALSE(host.Called("FileSave"));
  EXPECT_EQ(ItemList->Count(), 3);
}

TEST_F(ProjectStateTest, AfterAChangeOpeningAnotherProjectAsksAndCancelKeepsTheChange) {
  ReadTwoItems();
  ItemList->CreateItem(LoadsOnly);
  messages.Clear();
  messages.QueueAnswer(mrCancel);
  d.OpenFile(kData + "/unknown_lines.txv");
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Save changes?");
  EXPECT_EQ(ItemList->Count(), 3);
  EXPECT_TRUE(host.NotSaved);
  EXPECT_EQ(QueueCount(), 0u);
}
}  // namespace
