// The open editors stay on their items when the project manager's list renumbers them: the
// main window sends each editor on an item wmItemIdChanged with the item's number now and
// the renumbering, so that the references in its unapplied edits follow as well.
#include "ProtocolFixture.h"

#include "core/items/ItemRenumbering.h"

namespace {

struct TToldEditor {
  int Item = 0;  // the item it edits
  std::vector<std::pair<int, TRenumbering>> Told;
};

class EditorRenumberingTest : public ProtocolFixture {
 protected:
  // Registers an editor of the kind on the item; it takes the number it is told.
  void Open(TEditorKind kind, TViewHandle handle, TToldEditor& editor) {
    EditorRegistry().Add(kind, handle, nullptr);
    EditorRegistry().SetItemLink(
        handle, [&editor] { return editor.Item; },
        [&editor](TMessageId msg, std::intptr_t w, std::intptr_t l) {
          ASSERT_EQ(msg, wmItemIdChanged);
          const auto* moved = reinterpret_cast<const TRenumbering*>(l);
          editor.Told.emplace_back(static_cast<int>(w), moved != nullptr ? *moved : TRenumbering{});
          editor.Item = static_cast<int>(w);
        });
  }
  void RefillPrjMgrList() {
    txp::TMsgStringList list;
    Send(wmFillPrjMgrList, 0, txp::ToParam(&list));
  }
};

TEST_F(EditorRenumberingTest, EachEditorIsToldItsOwnItemsNewNumber) {
  for (const char* n : {"A", "B", "C", "D", "E"}) Add(LoadsOnly)->Line = n;
  TToldEditor beam{1, {}}, column{2, {}}, post{4, {}}, text{5, {}};
  Open(TEditorKind::BeamEditor, 11, beam);
  Open(TEditorKind::ColumnEditor, 12, column);
  Open(TEditorKind::PostEditor, 13, post);
  EditorRegistry().Add(TEditorKind::TextEditor, 14, nullptr);  // an editor without a link

  RefillPrjMgrList();
  EXPECT_TRUE(beam.Told.empty() && column.Told.empty() && post.Told.empty()) << "no number changed";

  // A and B change places outside the project manager's own moves (which close the editors).
  ItemList->Exchange(0, 1);
  RefillPrjMgrList();
  const TRenumbering swapped{{2, 1}, {1, 2}};
  ASSERT_EQ(beam.Told.size(), 1u);
  EXPECT_EQ(beam.Told[0], (std::pair{2, swapped})) << "A is item 2 now";
  ASSERT_EQ(column.Told.size(), 1u);
  EXPECT_EQ(column.Told[0].first, 1) << "B is item 1 now, whichever editor was told first";
  ASSERT_EQ(post.Told.size(), 1u) << "D kept its number, but its edits may refer to A or B";
  EXPECT_EQ(post.Told[0], (std::pair{4, swapped}));
  EXPECT_EQ(EditorRegistry().Find(TEditorKind::TextEditor), 14);

  // The first item goes: every editor after it moves up one.
  ItemList->AtFree(0);
  RefillPrjMgrList();
  EXPECT_EQ(beam.Item, 1);
  // Its item was the one that went (it is closed by whoever removed it): it keeps the number
  // it had, and only the references in its edits are renumbered.
  ASSERT_EQ(column.Told.size(), 2u);
  EXPECT_EQ(column.Told[1].first, 1);
  EXPECT_EQ(post.Item, 3);
}

// Closing asks the user, who keeps the editor open (it registers again, as the dialogs do):
// it still follows its item when the items are renumbered afterwards.
TEST_F(EditorRenumberingTest, AnEditorKeptOpenWhenAskedToCloseStillFollowsItsItem) {
  for (const char* n : {"A", "B"}) Add(LoadsOnly)->Line = n;
  int item = 2;
  EditorRegistry().Add(TEditorKind::PostEditor, 13, [] { EditorRegistry().Add(TEditorKind::PostEditor, 13, nullptr); });
  EditorRegistry().SetItemLink(
      13, [&item] { return item; },
      [&item](TMessageId, std::intptr_t w, std::intptr_t) { item = static_cast<int>(w); });
  EditorRegistry().Close(TEditorKind::PostEditor);
  ASSERT_EQ(EditorRegistry().Find(TEditorKind::PostEditor), 13);
  ItemList->Exchange(0, 1);
  RefillPrjMgrList();
  EXPECT_EQ(item, 1) << "the editor kept open lost its link to its item";
}

}  // namespace
