// The text editor kept open over the commands that free items: the sample's project text
// (item 8) is edited, and Cut in the project manager, File > New, File > Open and File >
// Close each close the editors first. The user answers Cancel to "Text has changed": the
// command stops, the page stays in the project, and Apply then writes the typed line into
// the page, which is saved with the project.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "PageEditorSession.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/pages/TextPage.h"
#include "shell/gui/ProjectManager.h"
#include "support/EachRow.h"

class PageTextKeptEditor : public PageEditorSession {
 protected:
  TTextPage* Page8() { return dynamic_cast<TTextPage*>(Item(8)); }

  // The editor on page 8 with a line typed and not applied.
  TTextEditor* EditPage8(const QString& typed) {
    TViewer* v = ActivateSheet(8);
    EXPECT_NE(v, nullptr);
    if (v == nullptr) return nullptr;
    Line(v->WindowMenu(), "&Edit ...")->trigger();
    EXPECT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
    TTextEditor* editor = OpenTextEditor();
    if (editor == nullptr) return nullptr;
    editor->Memo()->moveCursor(QTextCursor::End);
    editor->Memo()->insertPlainText(typed);
    EXPECT_TRUE(editor->TextChanged());
    return editor;
  }

  // Runs command, which closes the editors: "Text has changed" is pictured and answered
  // with the button answer gives (Cancel by default).
  void AnswerEditor(const std::function<void()>& command, const QString& picture,
                    QPushButton* (ConfirmChangesDialog::*answer)() const = &ConfirmChangesDialog::cancelButton) {
    EXPECT_EQ(OpenModal(command, picture,
                        [answer](QWidget* d) { (static_cast<ConfirmChangesDialog*>(d)->*answer)()->click(); }),
              "ConfirmChangesDialog");
    txtest::SpinUntil(Idle);
    txtest::Settle();
  }

  // Cut of page 8 in the project manager, "Delete item 8?" answered Yes when it is asked;
  // the editor is asked first and answered as AnswerEditor does.
  void CutPage8(const QString& picture,
                QPushButton* (ConfirmChangesDialog::*answer)() const = &ConfirmChangesDialog::cancelButton) {
    Trigger("mnbPrjManager");
    TProjectManager* manager = Win().PrjManagerIfAny();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(txtest::SpinUntil([&] { return manager->List()->count() == 9; }));
    manager->List()->setCurrentRow(7);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    ASSERT_EQ(manager->SelIndex(), 7);
    Messages().QueueAnswers({mrYes});
    AnswerEditor([manager] { manager->CutButton()->click(); }, picture, answer);
  }
};

TEST_F(PageTextKeptEditor, CommandsThatFreeItemsStopWhileTheEditorIsKeptOpen) {
  TTextPage* page = Page8();
  ASSERT_NE(page, nullptr);
  const QString typed = QStringLiteral("\nProps to stay until the mortar has cured.");
  TTextEditor* editor = EditPage8(typed);
  ASSERT_NE(editor, nullptr);
  Forget();

  // Cut of the page in the project manager: the editor is asked to close first. "Delete
  // item 8?" should not come; answered Yes, the fault would show as a cut page.
  CutPage8("page_text_kept_cut");
  EXPECT_FALSE(Messages().Contains("Delete item 8?")) << "the cut went on under the open editor";
  ASSERT_EQ(ItemCount(), 9);
  EXPECT_EQ(Item(8), page) << "the page was cut while its editor stayed open";
  ASSERT_EQ(OpenTextEditor(), editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->TextChanged());
  Messages().Clear();

  // File > New, File > Open (the sample again, as from the Reopen list) and File > Close.
  const std::pair<std::function<void()>, QString> commands[] = {
      {[&] { Trigger("acFileNew"); }, "page_text_kept_new"},
      {[&] { Win().OpenFile(SampleFile()); }, "page_text_kept_open"},
      {[&] { Trigger("acFileClose"); }, "page_text_kept_close"},
  };
  txtest::EachRow(commands, [&](const auto& row_) {
    const auto& [command, name] = row_;
    AnswerEditor(command, name);
    ASSERT_EQ(ItemCount(), 9) << name.toStdString();
    EXPECT_EQ(Item(8), page) << name.toStdString();
    ASSERT_EQ(OpenTextEditor(), editor) << name.toStdString();
    EXPECT_TRUE(editor->TextChanged()) << name.toStdString();
  });

  // Apply writes into the page that is still there, and File > Save keeps it on disk.
  editor->ApplyButton()->click();
  txtest::SpinUntil(Idle);
  ASSERT_FALSE(page->CoreText.empty());
  EXPECT_EQ(page->CoreText.back(), "Props to stay until the mortar has cured.");
  Trigger("acFileSave");
  EXPECT_NE(txtest::ReadFileBytes(SampleFile()).find("Props to stay until the mortar has cured."), std::string::npos);
  editor->CloseButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() == nullptr || !OpenTextEditor()->isVisible(); }));
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageTextKeptEditor, AbandoningTheTextLetsTheCutGoOn) {
  TTextPage* page = Page8();
  ASSERT_NE(page, nullptr);
  TTextEditor* editor = EditPage8(QStringLiteral("\nA line given up."));
  ASSERT_NE(editor, nullptr);
  QPointer<TTextEditor> guard(editor);
  CutPage8("page_text_abandon_cut", &ConfirmChangesDialog::abandonButton);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 8; }));
  EXPECT_TRUE(Messages().Contains("Delete item 8?"));
  EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}
