// The item lists the dialogs choose from, the project manager's lines, print options,
// captions and the item clipboard, answered through the main window's channel.
#include "ProtocolFixture.h"

#include "core/items/ItemClipboard.h"

namespace {

// Each Add returns the new item cast to TLinkItem, so setting Line works only because
// ProtocolFixture::SetUp, called first, registers every calculation kind to build a TLinkItem.
class ItemListMessagesTest : public ProtocolFixture {
 protected:
  // 1 L1 (loads only), 2 S2 (steel beam), 3 C3 (column), 4 T4 (timber beam), 5 a text
  // page, 6 A6 (steel and timber beam), 7 P7 (timber post).
  void SetUp() override {
    ProtocolFixture::SetUp();
    Add(LoadsOnly)->Line = "L1";
    Add(StlBeam)->Line = "S2";
    Add(Stanch)->Line = "C3";
    Add(TimBeam)->Line = "T4";
    // The text page is created between T4 and A6, so it takes number 5 and A6 and P7 become 6 and
    // 7.
    Page(UTP);
    Add(ABeam)->Line = "A6";
    Add(TPost)->Line = "P7";
  }
};

// A "before" list holds the items of the message's kinds numbered below wParam, as "line=number".
// Beams take L1, S2, T4 and A6 but not C3 or P7, and load items skip the text page. An item number
// that names no item, 0 or 99, gives every item of the kinds. Item 1 gives an empty list because
// nothing comes before it.
TEST_F(ItemListMessagesTest, BeforeListsTakeTheEarlierItemsOfTheirKinds) {
  struct Case {
    TMessageId msg;
    std::intptr_t itemNo;
    std::vector<std::string> lines;
  } cases[] = {
      {wmFillLoadItemsBefore, 6, {"L1=1", "S2=2", "C3=3", "T4=4"}},
      {wmFillBeamsBefore, 6, {"L1=1", "S2=2", "T4=4"}},
      {wmFillColumnsBefore, 6, {"C3=3"}},
      {wmFillSteelBeamsBefore, 6, {"S2=2"}},
      {wmFillLoadItemsBefore, 1, {}},
      // No item has the number: every item of the kinds.
      {wmFillLoadItemsBefore, 99, {"L1=1", "S2=2", "C3=3", "T4=4", "A6=6", "P7=7"}},
      {wmFillBeamsBefore, 0, {"L1=1", "S2=2", "T4=4", "A6=6"}},
      {wmFillSteelBeamsBefore, 99, {"S2=2", "A6=6"}},
      {wmFillColumnsBefore, 99, {"C3=3"}},
      {wmFillAllItems, 0, {"L1=1", "S2=2", "C3=3", "T4=4", "ITEM 5=5", "A6=6", "P7=7"}},
      {wmFillAllItems2, 0, {"L1=1", "S2=2", "C3=3", "T4=4", "ITEM 5=5", "A6=6", "P7=7"}},
  };
  // List seeds each list with a "stale" line, so every expected vector, the empty one above all,
  // also proves the handler clears the list before filling it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.msg) + " before " + std::to_string(c.itemNo));
    EXPECT_EQ(List(c.msg, c.itemNo), c.lines);
  }
  // Without a list nothing happens.
  EXPECT_EQ(Send(wmFillBeamsBefore, 6, 0), 0);
}

// ItemAt(1) is S2, item number 2, and its PrjMgrLine now throws. The list goes on without it, and
// one task box reports it, naming "item 1" (the list index) with the exception's text in the
// footer.
TEST_F(ItemListMessagesTest, AProjectManagerLineThatFailsIsReportedAndTheNextFollows) {
  dynamic_cast<TLinkItem*>(ItemList->ItemAt(1))->Line = "!";
  EXPECT_EQ(List(wmFillPrjMgrList), (std::vector<std::string>{"L1=1", "C3=3", "T4=4", "ITEM 5=5", "A6=6", "P7=7"}));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Error getting Project Manager line for item 1");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Error: no line");
}

// The test writes through list index 1 (item number 2), while the messages take the item number.
// Setting returns -1 when the value is unchanged or no item has the number, otherwise the new
// value. Only a real change marks the project unsaved.
TEST_F(ItemListMessagesTest, PrintOptionsChangeOnlyWhenTheyDiffer) {
  ItemList->ItemAt(1)->PrtPrjOps = 3;
  EXPECT_EQ(Send(wmGetPrintOptions, 2), 3);
  EXPECT_EQ(Send(wmGetPrintOptions, 99), 0);
  EXPECT_EQ(Send(wmSetPrintOptions, 2, 3), -1);
  EXPECT_FALSE(ops.PrjNotSaved) << "the same options leave the project saved";
  EXPECT_EQ(Send(wmSetPrintOptions, 99, 5), -1);
  EXPECT_FALSE(ops.PrjNotSaved);
  EXPECT_EQ(Send(wmSetPrintOptions, 2, 5), 5);
  EXPECT_EQ(ItemList->ItemAt(1)->PrtPrjOps, 5);
  EXPECT_TRUE(ops.PrjNotSaved);

  // TLinkItem's ValidPrtOps gives 6, and 1 stands for no item. wParam 0 falls back to
  // ops.ItemOnDisplay, here ItemAt(3), which is T4.
  EXPECT_EQ(Send(wmGetValidPrintOptions, 2), 6);
  EXPECT_EQ(Send(wmGetValidPrintOptions, 99), 1);
  EXPECT_EQ(Send(wmGetValidPrintOptions, 0), 1) << "no window, no item on display";
  ops.OnDisplay = ItemList->ItemAt(3);
  EXPECT_EQ(Send(wmGetValidPrintOptions, 0), 6);
}

TEST_F(ItemListMessagesTest, ItemsAreNamedByTheirNumbers) {
  // The caption is "ITEM " plus the number and ignores the Line set in SetUp.
  EXPECT_EQ(Query(wmAskItemCaption, 4), "ITEM 4");
  EXPECT_EQ(Query(wmAskItemCaption, 99), "UNKNOWN");
  EXPECT_EQ(Send(wmGetItemWinNo, 4), ItemList->ItemAt(3)->WinNo);
  EXPECT_EQ(Send(wmGetItemWinNo, 0), 0);
  EXPECT_EQ(Send(wmGetItem, 4), txp::ToParam(ItemList->ItemAt(3)));
  EXPECT_EQ(Send(wmGetItem, -4), 0);
  // The item number, not the unique id.
  ItemList->ItemAt(3)->SetUniqueId(2);
  EXPECT_EQ(Send(wmGetItem, 2), txp::ToParam(ItemList->ItemAt(1)));
}

TEST_F(ItemListMessagesTest, CopyCutAndPasteGoThroughTheItemClipboard) {
  // wmCopyItem takes a list index, so 1 copies S2 and the clipboard kind becomes StlBeam.
  Send(wmCopyItem, 1);
  EXPECT_EQ(ItemClipboardKind, StlBeam);
  EXPECT_EQ(Query(wmAskClipboardItem), ItemClipboardDesc);
  EXPECT_EQ(Send(wmCopyItem, 42), 0);
  EXPECT_EQ(ItemClipboardKind, StlBeam) << "an index out of range copies nothing";

  // The text editor is registered before a cut at index 42, which cuts nothing; the check at 105
  // shows the editors are closed even then.
  EditorRegistry().Add(TEditorKind::TextEditor, 5, nullptr);
  ops.PrjNotSaved = false;
  Send(wmCutItem, 42);
  EXPECT_EQ(ItemList->Count(), 7);
  EXPECT_FALSE(ops.PrjNotSaved) << "nothing cut, nothing changed";
  EXPECT_FALSE(EditorRegistry().AnyOpen()) << "the editors close before a cut";
  // Index 6 is P7, item number 7, so the confirmation names item 7.
  messages.QueueAnswer(mrNo);  // "Delete item 7?"
  Send(wmCutItem, 6);
  EXPECT_EQ(ItemList->Count(), 7);
  EXPECT_FALSE(ops.PrjNotSaved) << "a cut answered No changed nothing";
  messages.QueueAnswer(mrYes);
  Send(wmCutItem, 6);
  EXPECT_EQ(ItemList->Count(), 6);
  EXPECT_TRUE(ops.PrjNotSaved);

  ops.PrjNotSaved = false;
  Send(wmPasteItem);
  EXPECT_TRUE(ops.PrjNotSaved);
  // pastedRuns counts calls to the callback the fixture gave InstallMainWindowMessages.
  EXPECT_EQ(pastedRuns, 1) << "the pasted item is read at once";
  EXPECT_GT(QueueSkipBlanks(), 0);
}

}  // namespace
