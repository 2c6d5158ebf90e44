// The beam, column and post dialogs walked with the keyboard alone, as opened from the
// sample's sheets: on every page, Tab and then Shift+Tab go round every control. A notes box
// passes Tab on (taking none as a character, so the dialog stays unchanged); a choice of
// radio buttons is reached at its ticked button only; the load table is entered on a load
// cell, never on a row number; the keyboard never leaves the dialog. The dialogs' frames have
// no minimise or maximise, and their page tabs have access keys, which reach every page.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/gui/EditingGrid.h"
#include "ItemEditorCases.h"
#include "ItemSession.h"
#include "beam/gui/BearingPage.h"
#include "beam/gui/SteelDesignPage.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/ItemEditorDialog.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

namespace {

std::string Named(const QWidget* w) {
  if (w == nullptr) return "nothing";
  std::string name = std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) name += " \"" + b->text().toStdString() + "\"";
  return name;
}

// The access key of a tab's caption, "" without one.
QString AccessKey(const QString& caption) {
  const int at = static_cast<int>(caption.indexOf('&'));
  return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toUpper() : QString();
}

}  // namespace

class ItemEditorKeys : public ItemSession {
 protected:
  // Goes round the page shown with key (Tab or Shift+Tab) until the keyboard is back where
  // it started; every stop is checked. The stops, by name.
  std::set<std::string> WalkPage(TItemEditorDialog* dlg, Qt::Key key, const std::string& page) {
    std::set<std::string> stops;
    QWidget* start = QApplication::focusWidget();
    EXPECT_NE(start, nullptr) << page;
    if (start == nullptr) return stops;
    const Qt::KeyboardModifiers mods = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int i = 0; i < 800; ++i) {
      QWidget* at = QApplication::focusWidget();
      if (at == nullptr || at->window() != dlg) {
        ADD_FAILURE() << page << ": the keyboard left the dialog for " << Named(at);
        return stops;
      }
      stops.insert(Named(at));
      if (auto* radio = qobject_cast<QRadioButton*>(at)) {
        bool anyTicked = false;
        for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          anyTicked = anyTicked || r->isChecked();
        EXPECT_TRUE(radio->isChecked() || !anyTicked) << page << ": the keyboard is on the unticked " << Named(radio);
      }
      if (auto* grid = qobject_cast<TEditingGrid*>(at)) {
        EXPECT_NE(grid->currentColumn(), 0) << page << ": a row number took the keyboard";
      }
      QTest::keyClick(at, key, mods);
      txtest::Settle();
      if (i > 0 && QApplication::focusWidget() == start) return stops;
    }
    ADD_FAILURE() << page << ": the keyboard did not come round";
    return stops;
  }
};

// The load tables are walked cell by cell and let Tab out after their last cell (Shift+Tab
// before their first), whatever their caret rules refuse; a page opens on a Tab stop, so
// Tab and Shift+Tab go round the same stops.
TEST_F(ItemEditorKeys, EveryPageOfEveryItemDialogIsWalkedWithTheKeyboardAlone) {
  for (const TItemEditorCase& c : ItemEditorCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Sheet(c.sheet), nullptr);
    Trigger("acEdit");
    auto* dlg = dynamic_cast<TItemEditorDialog*>(c.open());
    ASSERT_NE(dlg, nullptr);
    dlg->activateWindow();
    txtest::Settle();
    EXPECT_FALSE(dlg->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QTabWidget* pages = c.pages(dlg);
    std::set<QString> keys;
    for (int p = 0; p < pages->count(); ++p) {
      const QString key = AccessKey(pages->tabText(p));
      EXPECT_FALSE(key.isEmpty()) << "tab " << pages->tabText(p).toStdString() << " has no access key";
      if (pages->isTabEnabled(p)) keys.insert(key);
    }
    for (int p = 0; p < c.pageCount; ++p) {
      // The page reached with its tab's access key.
      int page = -1;
      for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabEnabled(i) && page < 0 && i >= p) page = i;
      ASSERT_GE(page, 0);
      const QString key = AccessKey(pages->tabText(page));
      ASSERT_FALSE(key.isEmpty());
      QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key.at(0).unicode()), Qt::AltModifier);
      txtest::SpinUntil(Idle);
      txtest::Settle();
      // Two tabs may share a letter (the beam's two "Bearings"): the key is pressed again.
      for (int again = 0; again < 3 && pages->currentIndex() != page; ++again) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key.at(0).unicode()), Qt::AltModifier);
        txtest::Settle();
      }
      ASSERT_EQ(pages->currentIndex(), page) << "Alt+" << key.toStdString();
      const std::string name = std::string(c.name) + " page " + pages->tabText(page).toStdString();
      const std::set<std::string> forward = WalkPage(dlg, Qt::Key_Tab, name + " (Tab)");
      const std::set<std::string> backward = WalkPage(dlg, Qt::Key_Backtab, name + " (Shift+Tab)");
      // Every stop is reached both ways: the load table's own buttons (the position keys,
      // B/F, Copy and Delete) too, which Shift+Tab reaches coming back from later controls.
      for (const std::string& stop : backward) EXPECT_EQ(forward.count(stop), 1u) << name << ": only Shift+Tab reaches " << stop;
      for (const std::string& stop : forward) EXPECT_EQ(backward.count(stop), 1u) << name << ": only Tab reaches " << stop;
      // The load table's own buttons (the position keys, B/F, Copy and Delete) stay on once
      // the table has a current row: from the dialog's last button, Shift+Tab reaches every
      // one of them on its way back to the table (a row holding a load is current, so that
      // Copy and Delete are on).
      for (TEditingGrid* grid : pages->currentWidget()->findChildren<TEditingGrid*>()) {
        if (!grid->isVisibleTo(dlg)) continue;
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(0, 1);
        txtest::Settle();
        std::vector<QAbstractButton*> own;
        for (QAbstractButton* b : pages->currentWidget()->findChildren<QAbstractButton*>()) {
          const QString text = b->text().remove('&');
          if (qobject_cast<QRadioButton*>(b) == nullptr && b->isVisibleTo(dlg) &&
              (text == "B/F" || text == "Copy" || text == "Delete" || text == "A" || text == "1" || text == "2" ||
               text == "3" || text == "4"))
            own.push_back(b);
        }
        QAbstractButton* last = nullptr;
        for (QAbstractButton* b : dlg->findChildren<QPushButton*>())
          if (b->text().remove('&') == "Close") last = b;
        ASSERT_NE(last, nullptr) << name;
        last->setFocus(Qt::TabFocusReason);
        txtest::Settle();
        std::set<QWidget*> back;
        for (int i = 0; i < 60; ++i) {
          QWidget* at = QApplication::focusWidget();
          if (at == nullptr || at == grid || grid->isAncestorOf(at)) break;
          back.insert(at);
          QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
          txtest::Settle();
        }
        for (QAbstractButton* b : own) {
          EXPECT_TRUE(b->isEnabled()) << name << ": " << Named(b) << " is off with a load current";
          EXPECT_EQ(back.count(b), 1u) << name << ": Shift+Tab from " << Named(last) << " never reaches " << Named(b);
        }
      }
      for (QPlainTextEdit* notes : pages->currentWidget()->findChildren<QPlainTextEdit*>()) {
        if (notes->isVisible()) {
          EXPECT_TRUE(notes->tabChangesFocus()) << name;
        }
      }
      EXPECT_FALSE(dlg->Changed()) << name << ": the walk changed the dialog";
      Picture(dlg, QString("item_keys_%1_page%2").arg(c.name).arg(page));
    }
    dlg->close();
    txtest::Settle();
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

// The user types in an editor's Location field and clicks another item's sheet; the question
// about the changes is answered Cancel. Every editor then keeps the keyboard where the user
// was, in its Location field, and is the active window (not the main window behind it, which
// the question hands the keyboard back to). The beam goes to another beam, so that the
// editor's own switch asks; a sheet of another kind asks through the opening of that kind's
// editor, which raises the editor that stayed by itself.
TEST_F(ItemEditorKeys, CancelOnTheSwitchQuestionLeavesTheKeyboardInTheEditor) {
  AppSettings.EditFollows = true;
  for (const TItemEditorCase& c : ItemEditorCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Sheet(c.sheet), nullptr);
    Trigger("acEdit");
    QPointer<QDialog> dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    QLineEdit* location = nullptr;
    if (auto* b = dynamic_cast<TLoadEditDlg*>(dlg.data())) location = b->LocationEdit();
    if (auto* s = dynamic_cast<TStanchEditDlg*>(dlg.data())) location = s->LocationEdit();
    if (auto* p = dynamic_cast<TPostEditDlg*>(dlg.data())) location = p->LocationEdit();
    ASSERT_NE(location, nullptr);
    dlg->activateWindow();
    location->setFocus(Qt::TabFocusReason);
    txtest::Settle();
    QTest::keyClick(location, Qt::Key_End);
    QTest::keyClicks(location, QStringLiteral(" west"));
    txtest::Settle();

    // The other sheet is of an item of the same kind where the sample has one (the beam: the
    // editor follows to the roof beam, asking as it switches, and stays by itself); the column
    // and post, the only ones of their kinds, go to the floor beam, whose opening asks the
    // column or post editor to close first and raises it when it stays.
    const char* other = std::string(c.sheet) == "2: STEEL CHECK" ? "1: BEAM LOADS" : "2: STEEL CHECK";
    // The user clicks the main window, then the other item's sheet.
    EXPECT_EQ(OpenModal([&] {
                Win().activateWindow();
                txtest::Settle();
                Sheet(other);
              }, QStringLiteral("item_%1_switch_keyboard").arg(c.name),
                        [](QWidget* w) {
                          auto* q = qobject_cast<ConfirmChangesDialog*>(w);
                          ASSERT_NE(q, nullptr) << w->metaObject()->className();
                          q->cancelButton()->click();
                        }),
              "ConfirmChangesDialog");
    txtest::Settle();
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), dlg.data()) << Named(QApplication::activeWindow());
    EXPECT_EQ(QApplication::focusWidget(), location) << Named(QApplication::focusWidget());

    // Closed, its changes abandoned.
    OpenModal([&] { dlg->close(); }, QStringLiteral("item_%1_switch_keyboard_close").arg(c.name), [](QWidget* w) {
      if (auto* q = qobject_cast<ConfirmChangesDialog*>(w)) q->abandonButton()->click();
    });
    txtest::SpinUntil(Idle);
    EXPECT_TRUE(dlg.isNull() || !dlg->isVisible());
  }
}

namespace {

// How many pixels along the edge of box (one pixel in from it) differ between two pictures of
// its window, and how many were looked at.
std::pair<int, int> EdgeChange(const QImage& a, const QImage& b, const QRect& box) {
  int changed = 0, seen = 0;
  const auto look = [&](int x, int y) {
    if (!a.valid(x, y) || !b.valid(x, y)) return;
    ++seen;
    if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
  };
  for (int x = box.left() + 4; x <= box.right() - 4; ++x) {
    look(x, box.top() + 1);
    look(x, box.bottom() - 1);
  }
  for (int y = box.top() + 4; y <= box.bottom() - 4; ++y) {
    look(box.left() + 1, y);
    look(box.right() - 1, y);
  }
  return {changed, seen};
}

}  // namespace

// The beam's steel and bearing notes boxes show when they have the keyboard: the ink along
// their edge changes as Tab brings the keyboard into them (the style draws no focus frame on a
// multi-line box; a caret alone is hard to see).
TEST_F(ItemEditorKeys, TheNotesBoxesShowTheKeyboardOnTheirEdge) {
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  QPointer<TLoadEditDlg> dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg.data(), nullptr);
  dlg->activateWindow();
  struct Page {
    TLoadEditDlg::TDesignPage page;
    QWidget* holder;
  };
  const Page pages[] = {{TLoadEditDlg::pgSteel, dlg->SteelPage()}, {TLoadEditDlg::pgSteelBearings, dlg->SteelBearingPage()}};
  int checked = 0;
  txtest::EachRow(pages, [&](const Page& p) {
    dlg->ShowPage(p.page);
    txtest::Settle();
    for (QPlainTextEdit* box : p.holder->findChildren<QPlainTextEdit*>()) {
      if (!box->isVisible() || !box->isEnabled()) continue;
      SCOPED_TRACE(Named(box));
      ++checked;
      // The keyboard on the control before the box, then Tab into it.
      QWidget* before = box->previousInFocusChain();
      while (before != box && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled()))
        before = before->previousInFocusChain();
      before->setFocus(Qt::TabFocusReason);
      txtest::Settle();
      const qreal ratio = dlg->devicePixelRatioF();
      const QRect r(QPointF(QPointF(box->mapTo(dlg.data(), QPoint(0, 0))) * ratio).toPoint(),
                    QSizeF(QSizeF(box->size()) * ratio).toSize());
      const QImage away = dlg->grab().toImage();
      QTest::keyClick(before, Qt::Key_Tab);
      txtest::Settle();
      ASSERT_EQ(QApplication::focusWidget(), box) << Named(QApplication::focusWidget());
      const QImage in = dlg->grab().toImage();
      const auto [changed, seen] = EdgeChange(away, in, r);
      EXPECT_GT(seen, 0);
      EXPECT_GT(changed, seen * 3 / 4) << changed << " of " << seen << " edge pixels changed";
    }
  });
  // The steel page's box and the two bearing boxes.
  EXPECT_GE(checked, 3);
  dlg->close();
  txtest::Settle();
}
