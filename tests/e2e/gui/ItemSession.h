#pragma once
// The sample session seen from its items' windows: an item's sheet window found by its
// caption and made active as a click on it makes it, the lines of its own menu and pop-up
// run as a click on them runs them, the sheet's text kept to show that looking at a dialog
// changed nothing, and a double click on a line of the project manager.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStringList>

#include <string>
#include <vector>

#include "core/gui/EditingGrid.h"
#include "SampleSession.h"
#include "TypeKeys.h"
#include "beam/gui/BeamEditDialog.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/ProjectManager.h"

class ItemSession : public SampleSession {
 protected:
  // The MDI window whose caption holds part (nullptr when none does).
  QMdiSubWindow* Window(const QString& part) {
    for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
      if (sub->windowTitle().contains(part)) return sub;
    return nullptr;
  }

  // The captions of the MDI windows, one a line (for failure messages).
  std::string Captions() {
    std::string out;
    for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList()) out += sub->windowTitle().toStdString() + "\n";
    return out;
  }

  // Makes the sheet window whose caption holds part the active one; its sheet window.
  TViewer* Sheet(const QString& part) {
    QMdiSubWindow* sub = Window(part);
    EXPECT_NE(sub, nullptr) << part.toStdString() << " is not among\n" << Captions();
    if (sub == nullptr) return nullptr;
    if (sub->isMinimized()) sub->showNormal();
    Win().MdiArea()->setActiveSubWindow(sub);
    txtest::SpinUntil(Idle);
    txtest::Settle();
    EXPECT_EQ(Win().MdiArea()->activeSubWindow(), sub) << part.toStdString();
    return qobject_cast<TViewer*>(sub->widget());
  }

  static QString Plain(const QString& caption) {
    QString s = caption;
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove('&');
    s.replace(QChar(1), QChar('&'));
    return s;
  }

  // The lines of a menu as the user reads them (separators left out).
  static QStringList Lines(const QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) out << Plain(a->text());
    return out;
  }

  // The line of menu that reads caption.
  static QAction* Line(const QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && Plain(a->text()) == caption) return a;
    return nullptr;
  }

  // Clicks the line of menu that reads caption and waits for what it queued.
  void Click(const QMenu* menu, const QString& caption) {
    QAction* a = Line(menu, caption);
    ASSERT_NE(a, nullptr) << caption.toStdString() << " is not among " << Lines(menu).join(" | ").toStdString();
    ASSERT_TRUE(a->isEnabled()) << caption.toStdString();
    a->trigger();
    ASSERT_TRUE(txtest::SpinUntil(Idle)) << caption.toStdString();
    txtest::Settle();
  }

  // The sheet window's own menu (the one on its menu bar that carries the item's lines).
  static QMenu* OwnMenu(const TViewer* v) { return v != nullptr ? v->WindowMenu() : nullptr; }

  static std::string Text(const TViewer* v) {
    std::string out;
    if (v != nullptr)
      for (const std::string& line : v->TextLines()) out += line + "\n";
    return out;
  }

  // Types text over what the field holds, as keys.
  static void TypeInto(QLineEdit* edit, const QString& text) { txtest::TypeInto(edit, text); }

  // Types text in a cell of the edit dialog's load table through the cell's own editor,
  // confirmed with Enter (row from 1).
  static void TypeInCell(TLoadEditDlg* d, int row, int col, const QString& text) {
    TEditingGrid* g = d->Grid();
    g->setFocus();
    g->setCurrentCell(row - 1, col);
    g->EditCell(row - 1, col);
    txtest::Settle();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << "no editor in " << row << "/" << col;
    editor->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    txtest::Settle();
  }

  // A letter typed on the load table with no editor open (the type and duration columns).
  static void TypeLetter(TLoadEditDlg* d, int row, int col, char letter) {
    d->Grid()->setFocus();
    d->Grid()->setCurrentCell(row - 1, col);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(d->Grid(), &press);
    txtest::Settle();
  }

  // A double click on line index of the project manager's list.
  void DoubleClickManagerLine(int index) {
    TProjectManager* manager = Win().PrjManager();
    ASSERT_NE(manager, nullptr);
    QListWidget* list = manager->List();
    ASSERT_GT(list->count(), index);
    list->scrollToItem(list->item(index));
    const QPoint at = list->visualItemRect(list->item(index)).center();
    const QPoint global = list->viewport()->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &e);
    }
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }
};
