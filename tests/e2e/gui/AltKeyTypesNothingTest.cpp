// An access key that no control of the window takes (Alt and a letter no enabled button,
// labelled field or tab of the window shows as its key, such as Alt+F while the post's B/F is
// off) never types its letter: in every field of every page of the beam, column and post
// editors, and in a load table's current cell, the text stays as it was, selected or not.
// The letters are worked out here from what the window shows.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DialogKeyRules.h"
#include "ItemEditorCases.h"
#include "ItemSession.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorDialog.h"

namespace {

std::string Named(const QWidget* w) {
  std::string s = w->metaObject()->className();
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
      s += " in " + p->objectName().toStdString();
      break;
    }
  return s;
}

}  // namespace

class AltKeyTypesNothing : public ItemSession {
 protected:
  // Presses Alt and each of letters on what has the keyboard.
  static void AltKeys(const QString& letters) {
    for (QChar c : letters) {
      QWidget* at = QApplication::focusWidget();
      if (at == nullptr) return;
      QTest::keyClick(at, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::AltModifier);
    }
    txtest::Settle();
  }
};

TEST_F(AltKeyTypesNothing, InEveryFieldOfTheItemEditors) {
  for (const TItemEditorCase& c : ItemEditorCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Sheet(c.sheet), nullptr);
    Trigger("acEdit");
    QPointer<QDialog> dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    dlg->activateWindow();
    txtest::Settle();
    QTabWidget* pages = c.pages(dlg);
    int fieldsTried = 0;
    for (int p = 0; p < pages->count(); ++p) {
      if (!pages->isTabEnabled(p)) continue;
      pages->setCurrentIndex(p);
      txtest::SpinUntil(Idle);
      txtest::Settle();
      const std::string page = pages->tabText(p).remove('&').toStdString();
      const QString free = txtest::FreeAltLetters(dlg);
      ASSERT_FALSE(free.isEmpty()) << page;
      for (QWidget* field : txtest::TypingFields(dlg, pages->currentWidget())) {
        field->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();  // typing would replace it
        txtest::Settle();
        if (QApplication::focusWidget() != field) continue;  // a field the page hands on
        const QString before = txtest::FieldText(field);
        AltKeys(free);
        ++fieldsTried;
        EXPECT_EQ(txtest::FieldText(field).toStdString(), before.toStdString())
            << page << ": Alt+" << free.toUpper().toStdString() << " typed into " << Named(field);
      }
      // The load table's current cell: no editor opens, the cell keeps its text.
      for (TEditingGrid* grid : pages->currentWidget()->findChildren<TEditingGrid*>()) {
        if (!grid->isVisibleTo(dlg)) continue;
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(0, 3);
        txtest::Settle();
        const QString before = grid->CellText(0, 3);
        AltKeys(txtest::FreeAltLetters(dlg));
        EXPECT_FALSE(grid->Editing()) << page << ": an Alt key opened a cell editor";
        EXPECT_EQ(grid->CellText(0, 3).toStdString(), before.toStdString()) << page;
      }
    }
    EXPECT_GT(fieldsTried, 3) << "the editor's fields were not reached";
    Picture(dlg, QStringLiteral("alt_keys_%1").arg(c.name));
    // Nothing typed: the dialog closes without a question. A question would be a change the
    // keys made; it is answered with Abandon so that the next case starts clean.
    int asked = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* confirm = qobject_cast<ConfirmChangesDialog*>(QApplication::activeModalWidget())) {
        ++asked;
        confirm->abandonButton()->click();
      }
    });
    answer.start(10);
    dlg->close();
    txtest::SpinUntil([&] { return dlg.isNull() || !dlg->isVisible(); }, 3000);
    answer.stop();
    EXPECT_EQ(asked, 0) << "the keys changed the item's data";
    txtest::SpinUntil(Idle);
  }
  EXPECT_EQ(ProgramComplaints(), "");
}
