/*
 * Puts the project manager's buttons on a menu as actions. Each action is built from a line of
 * kLines and clicks the button with that object name. Before the menu shows, each action takes its
 * button's enabled and checked state. Lines and actions are matched by position, so the lines must
 * be the menu's first actions, in table order.
 */
#include "shell/gui/PrjMgrMenu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "shell/gui/MainWin.h"
#include "shell/gui/ProjectManager.h"

namespace {

struct TLine {
  const char* name;
  const char* caption;
  const char* button;  // the button's object name in the manager
};

// aboutToShow pairs menu->actions() with this table by index, so the order here is the order the
// lines are added.
const TLine kLines[] = {
    {"mnlCut", "Cu&t", "btCut"},
    {"mnlCopy", "&Copy", "btCopy"},
    {"mnlPaste", "&Paste", "btPaste"},
    {"mnlMoveUp", "Move &Up", "btMoveUp"},
    {"mnlMoveDown", "Move &Down", "btMoveDown"},
    {"mnlExpand", "E&xpand", "sbExpand"},
    {"mnlClose", "C&lose Project Manager", "btClose"},
    {"mnlHelp", "Project Manager &Help", "btHelp"},
};

// Finds the button by object name; nullptr when the manager is closed or has no such button.
QPushButton* ButtonOf(TMainWin& win, const char* name) {
  TProjectManager* manager = win.PrjManagerIfAny();
  return manager != nullptr ? manager->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

// Lines that need no chosen item: they open the manager when it is closed.
bool NeedsNoItem(const TLine& line) {
  // Help and Expand are the only lines enabled while the manager is closed.
  return QByteArray(line.button) == "btHelp" || QByteArray(line.button) == "sbExpand";
}

}  // namespace

void AddPrjMgrLines(TMainWin& win, QMenu* menu) {
  menu->setObjectName(QStringLiteral("PrjMgrMenu"));
  for (const TLine& line : kLines) {
    auto* a = new QAction(QString::fromLatin1(line.caption), &win);
    a->setObjectName(QString::fromLatin1(line.name));
    if (QByteArray(line.button) == "sbExpand") a->setCheckable(true);
    // name points into the static table, so it stays valid for the life of the action. The click
    // happens only when the button is enabled.
    QObject::connect(a, &QAction::triggered, &win, [&win, name = line.button] {
      if (win.PrjManagerIfAny() == nullptr) win.ShowProjectManager();
      QPushButton* b = ButtonOf(win, name);
      if (b != nullptr && b->isEnabled()) b->click();
    });
    menu->addAction(a);
  }
  QObject::connect(menu, &QMenu::aboutToShow, &win, [&win, menu] {
    const QList<QAction*> actions = menu->actions();
    // Stops at the shorter of the two lists, so actions added after the table lines are left
    // alone.
    for (int i = 0; i < actions.size() && i < static_cast<int>(std::size(kLines)); ++i) {
      QPushButton* b = ButtonOf(win, kLines[i].button);
      // With the manager closed, Help and Expand stay enabled and the rest are off; Expand then
      // shows unchecked.
      actions[i]->setEnabled(b != nullptr ? b->isEnabled() : NeedsNoItem(kLines[i]));
      if (actions[i]->isCheckable()) actions[i]->setChecked(b != nullptr && b->isChecked());
    }
  });
}
