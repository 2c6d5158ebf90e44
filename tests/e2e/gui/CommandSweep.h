#pragma once
// Every command a user can give in the offscreen main window, found as the user finds them:
// each sheet window made active, and there every line of the main window's menus and tool
// bar and every line and button of the sheet window; then every line and button of each
// window or dialog those bring up, and so on to a depth. A way to a command is the list of
// steps that reach it (a sheet, a line, a button, each by its caption and, among the
// commands of that caption in the window it is taken in, which one); the sweep runs each way
// from the session as it started, answering what comes up on the way:
//  - a file dialog that saves is given a new name in the session's folder (with the
//    dialog's own suffix), one that opens is cancelled;
//  - the toolkit's printer, page, preview, font, colour and input dialogs are cancelled (there
//    is no printer to print to: the sheets reach paper by their PDF button);
//  - a progress dialog is left to finish;
//  - nothing is left out: Exit ends the session, which is opened again for the next way;
//  - any other dialog or box is a window of its own: its buttons are commands;
//  - a pop-up menu made when asked for (a right click) is one more command of its window,
//    and its lines are commands.
// Windows and dialogs of one class, caption and commands are gone through once, whichever
// command brought them up.
//
//   txtest::CommandSweep sweep(hooks);
//   sweep.Run([&](const txtest::SweepRun& run) { ... what the way did ... });
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/gui/EventLoopWait.h"
#include "PictureFolder.h"

namespace txtest {

struct SweepStep {
  enum Kind { kSheet, kAction, kButton, kPopup };
  Kind kind;
  int index;          // among the commands of its caption in the window the step is taken in
  std::string label;  // its caption, ampersands dropped
};
using SweepWay = std::vector<SweepStep>;

inline std::string WayText(const SweepWay& way) {
  std::string out;
  for (const SweepStep& s : way) {
    if (!out.empty()) out += " > ";
    out += s.kind == SweepStep::kSheet ? "[" + s.label + "]" : s.label;
  }
  return out;
}

// What one way did: the names its save dialogs were given, whether it got to its end.
struct SweepRun {
  SweepWay way;
  bool reached = false;
  std::vector<std::filesystem::path> answered;
  // Names a save dialog would not take.
  std::vector<std::filesystem::path> refused;
};

// What the sweep needs of the session.
struct SweepHooks {
  // The main window, the session as it started (opened again when a way changed it past a
  // light tidying).
  std::function<QMainWindow*()> main;
  std::function<QMdiArea*()> area;
  std::function<void()> fresh;
  // The program has nothing queued and is not busy.
  std::function<bool()> idle;
  // Where save dialogs are answered.
  std::filesystem::path folder;
  int depth = 5;
};

class CommandSweep {
 public:
  explicit CommandSweep(SweepHooks hooks) : hooks_(std::move(hooks)) {}

  // Goes through every way; each run's outcome is handed to seen, the watch read between.
  // before() runs before each way (to forget what the watch saw).
  void Run(const std::function<void()>& before, const std::function<void(const SweepRun&)>& seen) {
    std::deque<SweepWay> ways;
    ways.push_back({});
    while (!ways.empty()) {
      SweepWay way = ways.front();
      ways.pop_front();
      Tidy();
      before();
      run_ = SweepRun();
      run_.way = way;
      found_.clear();
      Go(way, 0, hooks_.main());
      Tidy();
      seen(run_);
      ++ran_;
      if (static_cast<int>(way.size()) < hooks_.depth)
        for (SweepWay& w : found_) ways.push_back(std::move(w));
    }
  }

  // Runs one way again, its save dialogs given the names they were given before (a command
  // over the file it made).
  SweepRun Again(const SweepRun& first) {
    Tidy();
    run_ = SweepRun();
    run_.way = first.way;
    again_ = first.answered;
    found_.clear();
    Go(first.way, 0, hooks_.main());
    Tidy();
    again_.clear();
    found_.clear();
    return run_;
  }

  int WaysRun() const { return ran_; }

 private:
  struct Command {
    QPointer<QObject> object;
    std::string label;
    SweepStep::Kind kind;
  };

  static std::string Caption(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return s.split(QLatin1Char('\t')).first().trimmed().toStdString();
  }

  // A button the user can get at in window: enabled, and not hidden other than on a page of
  // a tab or stack not shown now. Ticks and choices are settings, not commands.
  static bool ButtonCommand(QAbstractButton* b, QWidget* window) {
    if (!b->isEnabled() || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) return false;
    if (qobject_cast<QTabBar*>(b->parentWidget()) || b->window() != window) return false;
    for (QWidget* w = b; w != nullptr && w != window; w = w->parentWidget())
      if (w->isHidden() && qobject_cast<QStackedWidget*>(w->parentWidget()) == nullptr) return false;
    return true;
  }

  static void AddActions(const QList<QAction*>& actions, std::vector<Command>& out, std::set<QObject*>& had) {
    for (QAction* a : actions) {
      if (a->isSeparator() || !a->isVisible() || had.count(a) != 0) continue;
      had.insert(a);
      if (a->menu() != nullptr) {
        AddActions(a->menu()->actions(), out, had);
        continue;
      }
      if (a->isEnabled() && !a->text().isEmpty()) out.push_back({a, Caption(a->text()), SweepStep::kAction});
    }
  }

  // The main window's menus and tool bars.
  std::vector<Command> MainCommands() {
    std::vector<Command> out;
    std::set<QObject*> had;
    QMainWindow* main = hooks_.main();
    AddActions(main->menuBar()->actions(), out, had);
    for (QToolBar* bar : main->findChildren<QToolBar*>()) AddActions(bar->actions(), out, had);
    // The pop-ups of the main window's own (not those of the windows in its item area).
    for (QMenu* menu : main->findChildren<QMenu*>()) {
      bool inArea = false;
      for (QObject* o = menu; o != nullptr && !inArea; o = o->parent()) inArea = o == hooks_.area();
      if (!inArea) AddActions(menu->actions(), out, had);
    }
    return out;
  }

  // A window's own lines (its menus, tool bars and pop-ups) and buttons.
  static std::vector<Command> WindowCommands(QWidget* window) {
    std::vector<Command> out;
    std::set<QObject*> had;
    AddActions(window->findChildren<QAction*>(), out, had);
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (ButtonCommand(b, window) && !b->text().isEmpty())
        out.push_back({b, Caption(b->text()), SweepStep::kButton});
    // A pop-up menu made when it is asked for (a right click).
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets)
      if (w->contextMenuPolicy() == Qt::CustomContextMenu && w->isEnabled() && w->window() == window)
        out.push_back({w, "pop-up of " + std::string(w->metaObject()->className()) + " " + w->objectName().toStdString(),
                       SweepStep::kPopup});
    return out;
  }

  QList<QMdiSubWindow*> Sheets() { return hooks_.area()->subWindowList(); }

  // The commands of a window as the way reaches it: the sheets from the main window; in a
  // sheet, the main window's lines and the sheet's own.
  std::vector<Command> CommandsOf(QWidget* window, bool sheet) {
    std::vector<Command> out;
    if (window == hooks_.main()) {
      for (QMdiSubWindow* s : Sheets()) out.push_back({s, Caption(s->windowTitle()), SweepStep::kSheet});
      return out;
    }
    if (sheet) out = MainCommands();
    for (Command& c : WindowCommands(window)) out.push_back(c);
    return out;
  }

  // The windows open now, top-level and in the item area.
  std::set<QWidget*> OpenWindows() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) out.insert(w);
    for (QMdiSubWindow* s : Sheets())
      if (s->isVisible()) out.insert(s->widget());
    return out;
  }

  static std::string Order(QWidget* w) {
    return std::string(w->metaObject()->className()) + "|" + w->windowTitle().toStdString();
  }

  bool Wait(int capMs) {
    const bool nested = QApplication::activeModalWidget() != nullptr;
    const bool done = SpinUntil(hooks_.idle, nested ? 200 : capMs);
    Settle();
    return done;
  }

  // The suffix a save dialog gives a name, else one from its first filter.
  static QString Suffix(QFileDialog* d) {
    if (!d->defaultSuffix().isEmpty()) return d->defaultSuffix();
    const QString filter = d->selectedNameFilter().isEmpty() ? d->nameFilters().value(0) : d->selectedNameFilter();
    const int star = filter.indexOf(QStringLiteral("*."));
    if (star >= 0) {
      QString s = filter.mid(star + 2);
      s = s.left(s.indexOf(QRegularExpression(QStringLiteral("[ ;)]"))));
      // "[Aa][Rr]..." takes either case: the first.
      s = s.replace(QRegularExpression(QStringLiteral("\\[(.)[^\\]]*\\]")), QStringLiteral("\\1")).toLower();
      if (!s.isEmpty() && s != QStringLiteral("*")) return s;
    }
    return QStringLiteral("out");
  }

  void AnswerFileDialog(QFileDialog* d) {
    if (d->acceptMode() != QFileDialog::AcceptSave) {
      d->reject();
      return;
    }
    std::filesystem::path file;
    if (run_.answered.size() < again_.size()) {
      file = again_[run_.answered.size()];
    } else {
      file = hooks_.folder / ("sweep-" + std::to_string(++names_) + "." + Suffix(d).toStdString());
    }
    run_.answered.push_back(file);
    // The name typed in the dialog's name box (selectFile leaves a box with the keyboard as it
    // is), then its own accepting, as its Save button; a dialog that will not take the name is
    // cancelled rather than left waiting.
    const QString name = QString::fromStdString(file.string());
    d->selectFile(name);
    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setText(name);
    // Replacing the file the way made before: the dialog's own question is answered Yes.
    QTimer replace;
    QObject::connect(&replace, &QTimer::timeout, [d] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr && box->parentWidget() == d && box->button(QMessageBox::Yes) != nullptr)
        box->button(QMessageBox::Yes)->click();
    });
    replace.start(20);
    static_cast<QDialog*>(d)->accept();
    replace.stop();
    if (d->isVisible()) {
      run_.refused.push_back(file);
      d->reject();
    }
  }

  // What came up while a step ran; a dialog of the program's is the window the way goes on
  // in (at its end, its commands are found). Returns whether it was such a dialog.
  bool HandleModal(QWidget* modal, const SweepWay& way, std::size_t next, const std::string& opener) {
    if (auto* d = qobject_cast<QFileDialog*>(modal)) {
      AnswerFileDialog(d);
      return false;
    }
    if (qobject_cast<QPrintDialog*>(modal) || qobject_cast<QPageSetupDialog*>(modal) ||
        qobject_cast<QPrintPreviewDialog*>(modal) || qobject_cast<QFontDialog*>(modal) ||
        qobject_cast<QColorDialog*>(modal) || qobject_cast<QInputDialog*>(modal)) {
      static_cast<QDialog*>(modal)->reject();
      return false;
    }
    QPointer<QWidget> keep(modal);
    Go(way, next, modal, opener);
    Dismiss(keep);
    return true;
  }

  // Closes a dialog as Esc does; one that will not go (it asks about changes, and the
  // question is cancelled) is ended as cancelled all the same, so that the sweep goes on.
  static void Dismiss(QPointer<QWidget> w) {
    if (!w || !w->isVisible()) return;
    // What the closing asks is cancelled in its turn.
    QTimer asked;
    QObject::connect(&asked, &QTimer::timeout, [w] {
      QWidget* m = QApplication::activeModalWidget();
      if (m != nullptr && m != w.data()) Dismiss(m);
    });
    asked.start(50);
    auto* d = qobject_cast<QDialog*>(w.data());
    if (d != nullptr)
      d->reject();
    else
      w->close();
    Settle();
    if (d != nullptr && w && w->isVisible()) d->QDialog::done(QDialog::Rejected);
    if (w && w->isVisible()) w->hide();
  }

  // Takes step `at` of way in window and the rest of the way after it.
  void Go(const SweepWay& way, std::size_t at, QWidget* window, const std::string& opener = {}) {
    const bool sheet = !way.empty() && at > 0 && way[at - 1].kind == SweepStep::kSheet;
    if (at == way.size()) {
      Found(way, window, sheet, opener);
      run_.reached = true;
      return;
    }
    const SweepStep& step = way[at];
    QObject* target = nullptr;
    int seen = 0;
    for (const Command& c : CommandsOf(window, sheet))
      if (c.label == step.label && c.kind == step.kind && seen++ == step.index) target = c.object;
    if (target == nullptr) return;
    if (step.kind == SweepStep::kSheet) {
      auto* sub = static_cast<QMdiSubWindow*>(target);
      if (sub->isMinimized()) sub->showNormal();
      hooks_.area()->setActiveSubWindow(sub);
      Wait(20000);
      Go(way, at + 1, sub->widget());
      return;
    }
    if (step.kind == SweepStep::kPopup) {
      OpenPopup(way, at, static_cast<QWidget*>(target));
      return;
    }
    const std::set<QWidget*> before = OpenWindows();
    QPointer<QWidget> modalBefore = QApplication::activeModalWidget();
    std::vector<QPointer<QWidget>> handled;
    bool wentOn = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (m == nullptr || m == modalBefore || !m->isVisible()) return;
      for (const auto& h : handled)
        if (h == m) return;
      if (qobject_cast<QProgressDialog*>(m)) return;
      handled.emplace_back(m);
      poll.stop();
      wentOn = HandleModal(m, way, at + 1, step.label) || wentOn;
      poll.start();
    });
    poll.start();
    if (step.kind == SweepStep::kAction)
      static_cast<QAction*>(target)->trigger();
    else
      static_cast<QAbstractButton*>(target)->click();
    Wait(20000);
    poll.stop();
    if (wentOn) return;
    // No dialog: a window it brought up, if any, is where the way goes on (the active one in
    // the item area, else the top-level one of the first class and caption).
    QWidget* opened = nullptr;
    if (QMdiSubWindow* active = hooks_.area()->activeSubWindow(); active != nullptr && before.count(active->widget()) == 0)
      opened = active->widget();
    if (opened == nullptr)
      for (QWidget* w : OpenWindows())
        if (before.count(w) == 0 && w != hooks_.main() && (opened == nullptr || Order(w) < Order(opened))) opened = w;
    if (opened != nullptr) Go(way, at + 1, opened, step.label);
    else if (at + 1 == way.size()) run_.reached = true;
  }

  // Asks widget for its pop-up menu, as a right click does; the menu is where the way goes on.
  void OpenPopup(const SweepWay& way, std::size_t at, QWidget* widget) {
    bool shown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr || shown) return;
      shown = true;
      poll.stop();
      QPointer<QMenu> keep(menu);
      Go(way, at + 1, menu, way[at].label);
      if (keep) keep->close();
    });
    poll.start();
    Q_EMIT widget->customContextMenuRequested(QPoint(4, 4));
    Wait(20000);
    poll.stop();
  }

  // The ways one step longer from window, once for each window and command bringing it up.
  void Found(const SweepWay& way, QWidget* window, bool sheet, const std::string& opener) {
    if (window == nullptr) return;
    // A window is known by its class, its caption and its commands: one like it was gone
    // through already (the editors of two items differ by their captions: each is gone
    // through, as what their buttons do follows the item's data).
    std::string key = std::string(window->metaObject()->className()) + " | " + Caption(window->windowTitle());
    for (const Command& c : CommandsOf(window, sheet)) key += " | " + c.label;
    if (qobject_cast<QMenu*>(window) != nullptr) key = opener + " | " + key;
    if (!gone_.insert(key).second) return;
    std::map<std::string, int> same;
    for (const Command& c : CommandsOf(window, sheet)) {
      SweepWay next = way;
      next.push_back({c.kind, same[c.label]++, c.label});
      found_.push_back(std::move(next));
    }
  }

  // Back to the session as it started: boxes closed, windows a way opened closed; the
  // session opened again when the project or its windows changed.
  void Tidy() {
    // A box a closing window asks (an editor's changes) is cancelled: the window stays, and the
    // session is opened again.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] { Dismiss(QApplication::activeModalWidget()); });
    dismiss.start(50);
    for (int i = 0; i < 20 && QApplication::activeModalWidget() != nullptr; ++i) Dismiss(QApplication::activeModalWidget());
    Wait(20000);
    if (start_.empty()) {
      for (QMdiSubWindow* s : Sheets()) start_.push_back(s->windowTitle().toStdString());
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != hooks_.main() && qobject_cast<QMenu*>(w) == nullptr) w->close();
    Wait(20000);
    bool left = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      left = left || (w->isVisible() && w != hooks_.main() && qobject_cast<QMenu*>(w) == nullptr);
    for (QMdiSubWindow* s : Sheets())
      if (std::find(start_.begin(), start_.end(), s->windowTitle().toStdString()) == start_.end()) s->close();
    Wait(20000);
    std::vector<std::string> now;
    for (QMdiSubWindow* s : Sheets()) now.push_back(s->windowTitle().toStdString());
    if (now != start_ || left || !hooks_.main()->isVisible() || QApplication::activeModalWidget() != nullptr) hooks_.fresh();
  }

  SweepHooks hooks_;
  SweepRun run_;
  std::vector<std::filesystem::path> again_;
  std::vector<SweepWay> found_;
  std::set<std::string> gone_;
  std::vector<std::string> start_;
  int names_ = 0;
  int ran_ = 0;
};

}  // namespace txtest
