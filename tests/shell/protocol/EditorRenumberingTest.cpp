// The open editors stay on their items when the project manager's list renumbers them: the
// main window sends each editor whose item took another number wmItemIdChanged with it.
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
  EXPECT_TRUE(post.Told.empty()) << "D kept its number";
  EXPECT_EQ(EditorRegistry().Find(TEditorKind::TextEditor), 14);

  // The first item goes: every editor after it moves up one.
  ItemList->AtFree(0);
  RefillPrjMgrList();
  EXPECT_EQ(beam.Item, 1);
  EXPECT_EQ(column.Told.size(), 1u) << "its item was the one that went; it is closed by whoever removed it";
  EXPECT_EQ(post.Item, 3);
}

}  // namespace
