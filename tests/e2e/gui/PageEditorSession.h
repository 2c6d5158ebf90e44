#pragma once
// The sample session with what the page and editor tests over it need besides: the sheet
// window of an item brought to the front as a click on it does, the item's editor opened
// from its sheet, a line of a window's menu
// found by its caption, and a modal dialog that a click in another modal dialog brings up
// pictured and closed in its turn.
#include <QAbstractButton>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <memory>
#include <string>

#include "SampleSession.h"
#include "core/model/BaseItem.h"
#include "sheets/gui/Viewer.h"

class PageEditorSession : public SampleSession {
 protected:
  // Item number (from 1) of the sample.
  static TBaseItem* Item(int number) { return ItemList->ItemAt(number - 1); }

  // The item's sheet window (its first, when it shows more than one: a designed beam shows
  // its design sheet under a tag after its own), made the active window of the item area.
  TViewer* ActivateSheet(int number) {
    TViewer* v = nullptr;
    const int first = Item(number)->WinNo;
    for (int tag = first; tag < first + 10 && v == nullptr; ++tag) v = TViewer::FindWithTag(tag);
    if (v == nullptr) return nullptr;
    Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->Frame()));
    txtest::SpinUntil(Idle);
    txtest::Settle();
    return v;
  }

  // The editor of item number (from 1) of the sample, a Dialog, opened with Edit on the
  // item's sheet.
  template <typename Dialog>
  Dialog* EditItem(int number) {
    EXPECT_NE(ActivateSheet(number), nullptr) << "item " << number;
    Trigger("acEdit");
    EXPECT_TRUE(txtest::SpinUntil([] { return Dialog::Open() != nullptr && Dialog::Open()->isVisible(); }));
    return Dialog::Open();
  }

  // The line of menu with caption (shortcut text and ampersands as shown), or nullptr.
  static QAction* Line(const QMenu* menu, const QString& caption) {
    if (menu == nullptr) return nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }

  // The button of dialog whose text is caption, or nullptr.
  static QAbstractButton* Button(QWidget* dialog, const QString& caption) {
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->text() == caption) return b;
    return nullptr;
  }

  // Waits, without blocking, for the next modal widget other than the one open now, pictures
  // it as name and hands it to act (by default rejects it). Arm it inside an OpenModal act
  // before the click that brings the next dialog up; the returned string holds the class
  // name once it was seen.
  std::shared_ptr<std::string> ArmModal(const QString& name, std::function<void(QWidget*)> act = {}) {
    return WatchModal(name, std::move(act), QApplication::activeModalWidget());
  }
};
