// The text editor of a project text page with the keyboard: opened from the page's sheet it
// has the keyboard in its text, so what the user types goes there; its buttons have access
// keys, each its own; Escape with the text changed asks "Text has changed", and "Apply
// changes" closes the editor for good (it does not open again over the page it wrote, also
// while the editor follows the sheet made active), with the typed line in the page.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

#include "PageEditorSession.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/pages/TextPage.h"
#include "shell/settings/SettingsVars.h"

class PageTextEditorKeys : public PageEditorSession {};

TEST_F(PageTextEditorKeys, TheEditorTakesTheKeysAndClosesForGood) {
  AppSettings.EditFollows = true;
  auto* page = dynamic_cast<TTextPage*>(Item(8));
  ASSERT_NE(page, nullptr);
  TViewer* v = ActivateSheet(8);
  ASSERT_NE(v, nullptr);
  Line(v->WindowMenu(), "&Edit ...")->trigger();
  ASSERT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
  QPointer<TTextEditor> editor = OpenTextEditor();
  editor->activateWindow();
  txtest::Settle();
  EXPECT_EQ(QApplication::focusWidget(), editor->Memo())
      << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->metaObject()->className() : "nothing");

  // Every button and box has its own access key.
  std::map<QChar, QString> keys;
  for (QAbstractButton* b : editor->findChildren<QAbstractButton*>()) {
    const QString t = b->text();
    const int at = static_cast<int>(t.indexOf('&'));
    ASSERT_GE(at, 0) << t.toStdString() << " has no access key";
    const QChar key = t.at(at + 1).toUpper();
    EXPECT_EQ(keys.count(key), 0u) << t.toStdString() << " and " << keys[key].toStdString() << " share " << key.toLatin1();
    keys[key] = t;
  }

  editor->Memo()->moveCursor(QTextCursor::End);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "Keys typed");
  EXPECT_TRUE(editor->Memo()->toPlainText().endsWith("Keys typed"));
  Picture(editor, "page_text_editor_keys_typed");

  EXPECT_EQ(OpenModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, "page_text_editor_escape",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->applyButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  for (int i = 0; i < 10; ++i) txtest::Settle();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_TRUE(OpenTextEditor() == nullptr || !OpenTextEditor()->isVisible()) << "the editor opened again at once";
  ASSERT_FALSE(page->CoreText.empty());
  EXPECT_EQ(page->CoreText.back(), "Keys typed");
  EXPECT_EQ(ProgramComplaints(), "");
}
