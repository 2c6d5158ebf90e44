// Moving items up and down the project list: the pair exchanged and renumbered, the refusal
// when the lower item brings forward the upper one's results, and the ends of the list.
#include "ProtocolFixture.h"
#include "support/EachRow.h"

namespace {

class MoveItemsTest : public ProtocolFixture {
 protected:
  // Items A, B, C, D numbered 1..4; C brings forward B's reaction.
  void SetUp() override {
    ProtocolFixture::SetUp();
    const char* names[] = {"A", "B", "C", "D"};
    for (const char* n : names) Add(LoadsOnly)->Line = n;
    Item(2)->Uses = {2};
  }
  TLinkItem* Item(int index) { return dynamic_cast<TLinkItem*>(ItemList->ItemAt(index)); }
  std::string Order() {
    std::string s;
    for (const auto& item : ItemList->Items()) s += item->PrjMgrLine();
    return s;
  }
};

struct MoveCase {
  const char* name;
  TMessageId msg;
  std::intptr_t index;
  std::intptr_t result;
  const char* order;
  const char* refusal;  // the text of the warning, empty when none
  std::vector<std::string> displays;
};

TEST_F(MoveItemsTest, MovesTheirPairOrRefusesAndSaysWhy) {
  const MoveCase cases[] = {
      {"down from the top", wmMoveItemDown, 0, 1, "BACD", "", {"Disp 1", "Disp 2"}},
      {"up to the top", wmMoveItemUp, 1, 1, "BACD", "", {"Disp 2", "Disp 1"}},
      {"down past its user", wmMoveItemDown, 1, 0, "ABCD",
       "Item 2's data is used by item 3 so it cannot be moved below it", {}},
      {"user up past what it uses", wmMoveItemUp, 2, 0, "ABCD",
       "Item 3 uses data from item 2 so cannot be moved above it", {}},
      {"user down, keeping its reference", wmMoveItemDown, 2, 1, "ABDC", "", {"Disp 3", "Disp 4"}},
      {"up from the top", wmMoveItemUp, 0, 0, "ABCD", "", {}},
      {"down from the bottom", wmMoveItemDown, 3, 0, "ABCD", "", {}},
      {"index beyond the list", wmMoveItemDown, 9, 0, "ABCD", "", {}},
      {"negative index", wmMoveItemUp, -3, 0, "ABCD", "", {}},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TLinkItem* user = Item(2);
    EditorRegistry().Add(TEditorKind::BeamEditor, 77, [] { ItemEvents().push_back("editor closed"); });
    ItemEvents().clear();
    messages.Clear();

    EXPECT_EQ(Send(c.msg, c.index), c.result);
    // The beam editor was closed before anything moved.
    EXPECT_EQ(EditorRegistry().Find(TEditorKind::BeamEditor), 0);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ops.PrjNotSaved, c.result == 1) << "a refused move leaves the project saved";
    // Moving down, the item that came up shows itself first; moving up, the one that went down.
    std::vector<std::string> displays;
    for (const auto& e : ItemEvents())
      if (e.rfind("Disp", 0) == 0) displays.push_back(e);
    EXPECT_EQ(displays, c.displays);
    if (*c.refusal != '\0') {
      ASSERT_EQ(messages.TaskBoxes().size(), 1u);
      EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Cannot move item");
      EXPECT_EQ(messages.TaskBoxes()[0].content, c.refusal);
    } else {
      EXPECT_EQ(messages.BoxCount(), 0u);
    }
    // C still brings forward B's reaction, under B's number now.
    const int bNumber = std::string(c.order).find('B') + 1;
    EXPECT_EQ(user->Uses, std::set<int>{bNumber});
  });
}

}  // namespace
