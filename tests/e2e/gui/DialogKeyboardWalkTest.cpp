// Every dialog and box of the program, brought up the way the user brings it up and gone
// through by keys alone on a small screen: 1024 x 600 at a scale factor of 1.5 (683 x 400
// device-independent pixels), the screen of a small laptop with large text. Each dialog is
// one case, run in a child process of this program that has that screen; a failure names the
// dialog and the rule. The rules (DialogKeyRules.h): Tab and Shift+Tab reach every enabled
// control and leave every table and text box (Ctrl+Tab for a text box that takes Tab); a
// choice of radio buttons is one stop on its ticked button; access keys are not given twice,
// and one that no control takes types nothing into a text field;
// the control with the keyboard can be seen; no button shows its words cut. Then F1 asks for
// a help topic, Escape closes the dialog or answers Cancel / No, and, opened again, Enter
// presses the default button. Every dialog the program makes must have its row (the cover
// check at the end). Pictures are keys_*.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeinfo>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "DialogKeyRules.h"
#include "ItemEditorCases.h"
#include "ItemSession.h"
#include "beam/gui/BeamNotesPart.h"
#include "beam/gui/SteelDesignPage.h"
#include "core/Progress.h"
#include "core/expr/Evaluate.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EvalErrDlg.h"
#include "core/gui/QtProgress.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtUserMessages.h"
#include "core/gui/TaskBoxDialog.h"
#include "sheets/gui/LibraryDialog.h"
#include "sheets/gui/ScriptEditor.h"
#include "sheets/gui/TextEditor.h"
#include "beam/gui/BearingPage.h"
#include "shell/gui/ExitPrompt.h"
#include "shell/gui/StartTaskDialog.h"
#include "shell/settings/SettingsVars.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace fs = std::filesystem;

class DialogWalk;

struct TDialogRow {
  const char* name;
  // Brings the dialog up as the user does (a modal one is caught as it shows).
  std::function<void(DialogWalk&)> open;
  // Whether it has a help topic for F1 (a box asks only when the program gave it one).
  bool help = true;
  // Whether Enter presses a default button (an item editor's fields keep Enter).
  bool enterDefault = true;
  // The classes of the modal dialogs that come up on the way to the one walked, which are not
  // it (the Library, whose Editor brings up the note editor).
  std::vector<const char*> over = {};
};

class DialogWalk : public ItemSession, public ::testing::WithParamInterface<TDialogRow> {
 public:
  using ItemSession::Sheet;
  using ItemSession::Trigger;
  TMainWin& Main() { return Win(); }
  void Run(const char* action) { Trigger(action); }

  // Opens the item editor from the sheet window whose caption holds sheet.
  QDialog* Editor(const char* sheet) {
    for (const TItemEditorCase& c : ItemEditorCases())
      if (std::string(c.sheet) == sheet) {
        Sheet(c.sheet);
        Trigger("acEdit");
        return c.open();
      }
    return nullptr;
  }

  // Clicks the line of the active sheet window's own menu that reads caption.
  void SheetLine(const char* sheet, const char* caption) {
    TViewer* v = Sheet(sheet);
    ASSERT_NE(v, nullptr);
    QAction* a = Line(v->WindowMenu(), QString::fromLatin1(caption));
    ASSERT_NE(a, nullptr) << caption << " is not among " << Lines(v->WindowMenu()).join(" | ").toStdString();
    a->trigger();
  }

 protected:
  void SetUp() override {
    ItemSession::SetUp();
    SetHelpOpener([this](int topic) { helpAsked_.push_back(topic); });
    Win().Options().PrjDetailsAnswer = [](TPrjDetailsDlg& dlg) { return dlg.exec(); };
  }
  void TearDown() override {
    SetHelpOpener({});
    // A row that changed an item editor on its way to its dialog (a bearing made a padstone
    // for the masonry strength) leaves the changes question to the closing program: it is
    // answered "Abandon changes", so that nothing waits on it.
    QTimer abandon;
    QObject::connect(&abandon, &QTimer::timeout, [] {
      if (auto* q = qobject_cast<ConfirmChangesDialog*>(QApplication::activeModalWidget())) q->abandonButton()->click();
    });
    abandon.start(10);
    ItemSession::TearDown();
  }

  // Brings the row's dialog up and hands it to act: the new modal window, else the new
  // top-level window that came up. "" when one came up, else what went wrong.
  std::string Bring(const std::function<void(QWidget*)>& act) {
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) before.insert(w);
    auto seen = std::make_shared<QPointer<QWidget>>();
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    // A modal dialog is caught while the command runs; a window that is not modal once the
    // command has returned (an editor opened on the way to its own dialog is not the one).
    auto opened = std::make_shared<bool>(false);
    const std::vector<const char*> over = GetParam().over;
    const auto find = [before, opened, over]() -> QWidget* {
      QWidget* modal = QApplication::activeModalWidget();
      for (const char* o : over)
        if (modal != nullptr && modal->inherits(o)) return nullptr;
      if (modal != nullptr && modal->isVisible() && !before.contains(modal)) return modal;
      if (!*opened) return nullptr;
      QWidget* found = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && w->isWindow() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip && qobject_cast<QMenu*>(w) == nullptr && !w->inherits("NoticeWindow"))
          found = w;
      return found;
    };
    QObject::connect(timer, &QTimer::timeout, [timer, seen, done, act, find] {
      QWidget* w = find();
      if (w == nullptr) return;
      timer->stop();
      timer->deleteLater();
      *seen = w;
      txtest::Settle();
      act(w);
      *done = true;
    });
    timer->start(10);
    GetParam().open(*this);
    *opened = true;
    txtest::SpinUntil([done] { return *done; }, 20000);
    txtest::SpinUntil(Idle);
    txtest::Settle();
    if (!*done) {
      timer->stop();
      timer->deleteLater();
      return "no dialog came up";
    }
    return "";
  }

  // The walk over what w shows, page by page of its pages.
  std::vector<std::string> Walk(QWidget* w) {
    std::vector<std::string> faults;
    // The outermost pages: a tab strip not on a page of pages (a page may hold pages of its
    // own, walked as it is shown), whether a tab widget's own or one that turns a stack.
    QTabBar* pages = nullptr;
    for (QTabBar* t : w->findChildren<QTabBar*>()) {
      bool inner = false;
      for (QWidget* p = t->parentWidget(); p != nullptr && p != w; p = p->parentWidget())
        if (qobject_cast<QStackedWidget*>(p) != nullptr) inner = true;
      if (t->window() == w && t->isVisible() && !inner && pages == nullptr) pages = t;
    }
    const int count = pages != nullptr ? pages->count() : 1;
    const int was = pages != nullptr ? pages->currentIndex() : 0;
    for (int i = 0; i < count; ++i) {
      std::string where;
      if (pages != nullptr) {
        if (!pages->isTabEnabled(i) || !pages->isTabVisible(i)) continue;
        pages->setCurrentIndex(i);
        where = "page \"" + pages->tabText(i).remove('&').toStdString() + "\": ";
        txtest::Settle();
        if (pages->focusPolicy() & Qt::TabFocus) pages->setFocus(Qt::TabFocusReason);
        txtest::Settle();
      }
      if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != w) {
        w->activateWindow();
        txtest::Settle();
      }
      Picture(w, QStringLiteral("keys_%1%2").arg(QString::fromLatin1(GetParam().name)).arg(pages != nullptr ? QString::number(i) : QString()));
      // Access keys as the page shows first, then at every step of the Tab walk.
      std::vector<std::string> page = txtest::AccessKeyFaults(w);
      for (const std::vector<std::string>& more : {txtest::CutTextFaults(w), txtest::TabFaults(w), txtest::CommandKeyFaults(w),
                                                        txtest::FieldLabelFaults(w), txtest::AltKeyTypingFaults(w)})
        for (const std::string& f : more)
          if (std::find(page.begin(), page.end(), f) == page.end()) page.push_back(f);
      for (const std::string& f : page) faults.push_back(where + f);
    }
    for (const std::string& f : txtest::FrameFaults(w)) faults.push_back(f);
    if (pages != nullptr) pages->setCurrentIndex(was);
    txtest::Settle();
    return faults;
  }

  std::vector<int> helpAsked_;
};

namespace {

// Which row walks each dialog the program makes: a class of its own by its name, a box it
// composes of the toolkit's own classes by the place that composes it ("class@file#n", the
// n-th place of that class in the file, StandardDialogPlaces below).
const std::vector<std::pair<std::string, std::string>>& WalkedAs() {
  static const std::vector<std::pair<std::string, std::string>> list = {
      {"ConfirmChangesDialog", "changes_question"},
      {"TaskBoxDialog", "task_box_warning_ok"},
      {"TaskBoxDialog", "box_confirmation_yes_no"},
      {"TItemEditorDialog", "beam_editor"},
      {"TItemEditorDialog", "column_editor"},
      {"TItemEditorDialog", "post_editor"},
      {"TLoadEditDlg", "beam_editor"},
      {"TStanchEditDlg", "column_editor"},
      {"TPostEditDlg", "post_editor"},
      {"TEvalErrDlg", "load_correction"},
      {"QInputDialog@core/gui/QtUserMessages.cpp#1", "line_question"},
      {"QProgressDialog@core/gui/QtProgress.cpp#1", "progress"},
      {"TStartTaskDialog", "start_here"},
      {"TAboutBox", "about"},
      {"TUserDocsDlg", "user_documents"},
      {"TImportDialog", "import_items"},
      {"TCatalogueDlg", "catalogue_options"},
      {"TColorPickDlg", "window_colours"},
      {"TExitYNDialog", "exit_question"},
      {"TPrjDetailsDlg", "project_details"},
      {"TSetupDlg", "user_setup"},
      {"TInitialDlg", "initials"},
      {"TPrintSelectionDlg", "print_choice"},
      {"TTextListDlg", "field_names"},
      {"QMessageBox@shell/gui/PrintCommands.cpp#1", "print_question"},
      {"TChangeFontDlg", "fonts"},
      {"TLinkTextDialog", "link_to_beam"},
      {"TNoteEditDlg", "library"},
      {"TTextEditor", "text_editor"},
      {"THeadingEditDlg", "page_heading"},
      {"TScriptEditor", "script_editor"},
      {"QDialog@sheets/gui/ScriptEditor.cpp#1", "script_find_replace"},
      {"TChartOpsDlg", "diagram_options"},
      {"TBrickDialog", "masonry_strength"},
      {"TBFBeamDialog", "brought_forward_choice"},
      {"TSectionChooser", "beam_section_chooser"},
      {"TSectionChooser", "column_section_chooser"},
      {"TStdTimDimDlg", "post_standard_sizes"},
  };
  return list;
}

// The places that show one of the toolkit's standard dialogs (files, fonts, colours, printer,
// print preview, page set-up), which the walk does not bring up: their keys and layout are
// the toolkit's. Each place is named, so that one more is seen and must be walked or named
// here; a box of the program's own composing (a QDialog, QMessageBox, QInputDialog,
// QProgressDialog) cannot be named here.
const std::set<std::string>& StandardDialogPlaces() {
  static const std::set<std::string> places = {
      "QFileDialog@shell/gui/CatalogueWindow.cpp#1",        "QFontDialog@shell/gui/FontsDialog.cpp#1",
      "QFileDialog@shell/gui/ImportDialog.cpp#1",           "QFileDialog@shell/gui/MainWin.cpp#1",
      "QFileDialog@shell/gui/MainWin.cpp#2",                "QFontDialog@shell/gui/MainWinFrame.cpp#1",
      "QFileDialog@shell/gui/PrintCommands.cpp#1",          "QPrintDialog@shell/gui/PrintCommands.cpp#1",
      "QPrintPreviewDialog@shell/gui/PrintCommands.cpp#1",  "QPageSetupDialog@shell/gui/PrintCommands.cpp#1",
      "QFileDialog@shell/gui/UserDocsDlg.cpp#1",            "QFileDialog@shell/gui/UserSetupDialog.cpp#1",
      "QFileDialog@shell/gui/UserSetupDialog.cpp#2",        "QFileDialog@shell/gui/UserSetupDialog.cpp#3",
      "QColorDialog@shell/gui/WindowColoursDialog.cpp#1",   "QFileDialog@sheets/gui/HtmlPageViewer.cpp#1",
      "QFileDialog@sheets/gui/LibraryDialog.cpp#1",         "QFileDialog@sheets/gui/LibraryDialog.cpp#2",
      "QFileDialog@sheets/gui/ObjectPageWindow.cpp#1",      "QFileDialog@sheets/gui/ObjectPageWindow.cpp#2",
      "QFontDialog@sheets/gui/ScriptEditor.cpp#1",          "QFileDialog@sheets/gui/ScriptEditor.cpp#1",
      "QFileDialog@sheets/gui/ScriptEditor.cpp#2",          "QFontDialog@sheets/gui/TextEditor.cpp#1",
      "QFileDialog@sheets/gui/TextPageFileDialogs.cpp#1",   "QFileDialog@sheets/gui/TextPageFileDialogs.cpp#2",
      "QFileDialog@sheets/gui/print/HeadingEditDialog.cpp#1", "QFileDialog@sheets/gui/print/HeadingEditDialog.cpp#2",
      "QFontDialog@sheets/gui/print/HeadingEditDialog.cpp#1", "QColorDialog@beam/gui/ChartOptionsDialog.cpp#1",
      "QFontDialog@beam/gui/ChartOptionsDialog.cpp#1",      "QFileDialog@beam/gui/DiagramWindows.cpp#1",
  };
  return places;
}

// Whether w is the dialog named in the table: of the class (a class of the program's own,
// or a subclass of it), or exactly of the toolkit's class where the table names a file.
bool IsOfClass(const QWidget* w, const std::string& entry) {
  const std::size_t at = entry.find('@');
  if (at == std::string::npos) return w->inherits(entry.c_str());
  return entry.compare(0, at, w->metaObject()->className()) == 0;
}

// The faults the walk finds that are not mended yet: the dialog and a part of the fault's
// words.
const std::vector<std::pair<std::string, std::string>>& StillOpen() {
  static const std::vector<std::pair<std::string, std::string>> list = {};
  return list;
}

// Whether the box has a button that answers Cancel or No.
bool HasCancel(QWidget* w) {
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
    const QString t = b->text().remove('&').trimmed();
    if (b->isVisible() && (t == "Cancel" || t == "No" || t == "Abandon changes")) return true;
  }
  return false;
}

// Until *stop, answers the next modal dialog other than notThis with Cancel (a question a key
// of the walk brings up).
std::shared_ptr<bool> AnswerNextWithCancel(QWidget* notThis) {
  auto stop = std::make_shared<bool>(false);
  const QPointer<QWidget> skip(notThis);
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, stop, skip] {
    QWidget* modal = QApplication::activeModalWidget();
    if (*stop) {
      timer->stop();
      timer->deleteLater();
    } else if (modal != nullptr && modal != skip.data() && modal->isVisible()) {
      if (auto* d = qobject_cast<QDialog*>(modal))
        d->reject();
      else
        modal->close();
    }
  });
  timer->start(10);
  return stop;
}

// Closes what is still up after a rule left it so.
void Away(QWidget* w) {
  if (w == nullptr || !w->isVisible()) return;
  if (auto* d = qobject_cast<QDialog*>(w))
    d->reject();
  if (w->isVisible()) w->close();
  // A box that takes neither is answered with its last button (No or Cancel where it has one).
  if (w->isVisible()) {
    QAbstractButton* last = nullptr;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && b->text().remove('&').trimmed() != "Help") last = b;
    if (last != nullptr) last->click();
  }
  txtest::Settle();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

}  // namespace

namespace {

// Outside the child, runs the test that is running in a child of this program whose screen is
// the small laptop's and answers true (the parent has nothing more to do); in the child,
// answers false.
bool RanInSmallScreenChild(const std::string& name) {
  if (!qEnvironmentVariableIsEmpty("TX_SMALL_SCREEN_CHILD")) return false;
  const QString config = QDir(QString::fromStdString(txtest::MakeTempDir("small_screen").string())).filePath("screen.json");
  QFile f(config);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"screens":[{"name":"laptop","x":0,"y":0,"width":1024,"height":600,"logicalDpi":96}]})");
  f.close();
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TX_SMALL_SCREEN_CHILD", "1");
  // The child runs this one case, whatever share of the cases the parent was given.
  env.remove("GTEST_SHARD_INDEX");
  env.remove("GTEST_TOTAL_SHARDS");
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
  env.insert("QT_SCALE_FACTOR", "1.5");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
  EXPECT_TRUE(child.waitForStarted());
  child.waitForFinished(-1);
  const QString out = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << name << " at 1024 x 600, scale 1.5:\n" << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
  return true;
}

}  // namespace

TEST_P(DialogWalk, TheKeyboardAloneGetsThroughIt) {
  const char* name = GetParam().name;
  if (RanInSmallScreenChild(name)) return;
  // The child: the screen is the small one.
  // 1024 x 600 at 1.5: 683 x 400 device-independent pixels (within the rounding).
  const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
  ASSERT_TRUE(std::abs(screen.width() - 683) <= 1 && screen.height() == 400)
      << "the small screen was not set up: " << screen.width() << " x " << screen.height();

  std::vector<std::string> faults;
  bool hadCancel = false;
  int result = -1;
  QPointer<QWidget> first;
  ASSERT_EQ(Bring([&](QWidget* w) {
              first = w;
              for (const auto& [klass, row] : WalkedAs())
                if (row == name && !IsOfClass(w, klass))
                  faults.push_back(std::string("the window walked is a ") + w->metaObject()->className() + ", not the " +
                                   klass + " the row is for");
              if (!QApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()))
                faults.push_back("the window is larger than the screen or off it");
              // The frame a window manager will put round it (here there is none yet): a
              // title bar and borders, taken as 24 and 4 pixels.
              if (w->frameGeometry() == w->geometry() &&
                  !QApplication::primaryScreen()->availableGeometry().contains(w->geometry().marginsAdded(QMargins(4, 24, 4, 4))))
                faults.push_back("the window in a window manager's frame runs off the screen");
              for (const std::string& f : Walk(w)) faults.push_back(f);
              // F1: its help topic.
              helpAsked_.clear();
              txtest::KeyIn(w, Qt::Key_F1);
              if (GetParam().help && helpAsked_.empty()) faults.push_back("F1 opens no help topic");
              if (!GetParam().help && !helpAsked_.empty()) faults.push_back("F1 opens a help topic it does not have");
              // Escape: closed, or Cancel / No.
              hadCancel = HasCancel(w);
              // A question the key brings up is answered with Cancel (and the form stays).
              const std::shared_ptr<bool> stopAnswering = AnswerNextWithCancel(w);
              if (auto* d = qobject_cast<QDialog*>(w))
                QObject::connect(d, &QDialog::finished, [&result](int r) { result = r; });
              txtest::KeyIn(w, Qt::Key_Escape);
              // (The key acts at once; the wait only lets a queued close arrive.)
              txtest::SpinUntil([&] { return first.isNull() || !first->isVisible(); }, 1000);
              *stopAnswering = true;
              if (!first.isNull() && first->isVisible()) {
                faults.push_back("Escape does not close it");
                Away(w);
              } else if (auto* progress = qobject_cast<QProgressDialog*>(first.data())) {
                // The progress window's answer is the work's: cancelled.
                if (!progress->wasCanceled()) faults.push_back("Escape closes it but does not cancel the work");
              } else if (hadCancel && result != QDialog::Rejected && result != mrCancel && result != mrNo &&
                         !(qobject_cast<QMessageBox*>(first.data()) != nullptr &&
                           (result == QMessageBox::Cancel || result == QMessageBox::No))) {
                faults.push_back("Escape answers " + std::to_string(result) + ", not Cancel or No");
              }
            }),
            "")
      << name;
  if (!first.isNull()) Away(first);
  txtest::SpinUntil(Idle);

  // Opened again: Enter presses the default button. What the button brings up next, at once
  // or from a message it posted (the start dialog's "Open a saved project" asks for a file),
  // is answered with Cancel until the case ends.
  std::shared_ptr<bool> stopAnswering;
  ASSERT_EQ(Bring([&](QWidget* w) {
              QPointer<QWidget> focus = QApplication::focusWidget();
              QPushButton* def = nullptr;
              for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->window() == w && b->isVisible() && b->isDefault()) def = b;
              QAbstractButton* pressed = nullptr;
              std::vector<QMetaObject::Connection> links;
              for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->window() == w)
                  links.push_back(QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] { pressed = b; }));
              QPointer<QWidget> window = w;
              if (!focus.isNull() && txtest::TakesTab(focus)) {
                // A text box with the keyboard takes Enter as a new line.
              } else if (!GetParam().enterDefault) {
                // A form whose fields keep Enter (the item editors): Enter leaves it open.
                txtest::KeyIn(w, Qt::Key_Return);
                if (window.isNull() || !window->isVisible()) faults.push_back("Enter closes the form");
              } else {
                stopAnswering = AnswerNextWithCancel(w);
                txtest::KeyIn(w, Qt::Key_Return);
                txtest::SpinUntil([&] { return pressed != nullptr || window.isNull() || !window->isVisible(); }, 1000);
                QAbstractButton* want = def;
                if (auto* b = qobject_cast<QPushButton*>(focus.data()); b != nullptr && b->autoDefault()) want = b;
                const bool closed = window.isNull() || !window->isVisible();
                // A dialog that ends on Enter without a click (a field that answers Enter with
                // the dialog's OK) has taken it as its default too.
                if (want == nullptr && pressed == nullptr && !closed)
                  faults.push_back("Enter: no default button, and Enter does nothing");
                else if (want != nullptr && pressed == nullptr && !closed)
                  faults.push_back("Enter presses nothing (the default is " + txtest::ControlName(want) + ")");
                else if (want != nullptr && pressed != want)
                  faults.push_back("Enter presses " + txtest::ControlName(pressed) + ", not " + txtest::ControlName(want));
              }
              for (const auto& l : links) QObject::disconnect(l);
              txtest::SpinUntil(Idle);
              if (!window.isNull()) Away(window);
            }),
            "")
      << name;
  txtest::SpinUntil(Idle);
  if (stopAnswering) *stopAnswering = true;
  // Faults known and not mended yet are named in kStillOpen: they are reported, and one that
  // has gone must leave the list; any other fault fails.
  std::vector<std::string> open, found;
  for (const std::string& f : faults) {
    bool known = false;
    for (const auto& [row, part] : StillOpen())
      if (row == name && f.find(part) != std::string::npos) known = true;
    (known ? open : found).push_back(f);
  }
  if (!open.empty()) std::cout << name << ", still open:\n" << Joined(open);
  for (const auto& [row, part] : StillOpen()) {
    if (row != name) continue;
    bool seen = false;
    for (const std::string& f : open) seen = seen || f.find(part) != std::string::npos;
    EXPECT_TRUE(seen) << name << ": \"" << part << "\" is mended; take it off the list of faults still open";
  }
  EXPECT_TRUE(found.empty()) << name << ":\n" << Joined(found);
}

namespace {

void Menu(DialogWalk& s, const char* action) { s.Run(action); }

// A message box as the program shows it.
std::function<void(DialogWalk&)> Box(TMsgDlgType type, TCommonButtons buttons, int help = 0) {
  return [type, buttons, help](DialogWalk& s) {
    QtUserMessages boxes([&s] { return static_cast<QWidget*>(&s.Main()); });
    MessageDialogRequest r;
    r.message = "Change project name?";
    r.type = type;
    r.buttons = buttons;
    r.helpContext = help;
    boxes.MessageDialog(r);
  };
}

// A task box as the program shows it; with more, a footer and a text behind "More".
std::function<void(DialogWalk&)> Task(TTaskDialogIcon icon, TCommonButtons buttons, int help = 0, bool more = false) {
  return [icon, buttons, help, more](DialogWalk& s) {
    QtUserMessages boxes([&s] { return static_cast<QWidget*>(&s.Main()); });
    TaskBoxRequest r;
    r.instruction = "Make this a steel beam";
    r.content = "The timber design of this beam is dropped.";
    if (more) {
      r.footer = "Item 3: FLOOR BEAM";
      r.expanded = "The timber section, its grade and its notes are no longer used.";
    }
    r.icon = icon;
    r.buttons = buttons;
    r.helpContext = help;
    boxes.TaskBox(r);
  };
}

// The Library's note editor on a note of these lines, over the Library: the note is put in
// the Library's note box (left unchanged, so that closing the Library asks nothing) and its
// Editor pressed; once the editor has gone, the Library is closed.
std::function<void(DialogWalk&)> LibraryNoteEditor(const char* note) {
  return [note](DialogWalk& s) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, note] {
      QPointer<TNoteEditDlg> library = qobject_cast<TNoteEditDlg*>(QApplication::activeModalWidget());
      if (library.isNull()) return;
      timer->stop();
      timer->deleteLater();
      library->Pages()->setCurrentIndex(1);
      library->NoteMemo()->setPlainText(QString::fromLatin1(note));
      library->SetNoteEdited(false);
      for (QPushButton* b : library->findChildren<QPushButton*>())
        if (b->text().remove('&') == "Editor") b->click();
      if (library.isNull()) return;
      library->SetNoteEdited(false);
      library->reject();
    });
    timer->start(10);
    Menu(s, "acLibrary");
  };
}

// The beam's notes made a script and opened in the script editor, over the beam editor.
void ScriptEditor(DialogWalk& s) {
  TBeamNotesPart* notes = static_cast<TLoadEditDlg*>(s.Editor("2: STEEL CHECK"))->NotesPart();
  notes->FormatList()->setCurrentText(QStringLiteral("Script"));
  notes->EditorButton()->click();
}

// The script editor's "Find and replace", over the script editor; the script is closed
// unchanged once it has gone.
void ScriptFindAndReplace(DialogWalk& s) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer] {
    QPointer<TScriptEditor> editor = qobject_cast<TScriptEditor*>(QApplication::activeModalWidget());
    if (editor.isNull()) return;
    timer->stop();
    timer->deleteLater();
    for (QPushButton* b : editor->findChildren<QPushButton*>())
      if (b->text().remove('&') == "Find and replace") {
        b->click();
        break;
      }
    if (editor.isNull()) return;
    editor->SetTextChanged(false);
    editor->reject();
  });
  timer->start(10);
  ScriptEditor(s);
}

// The correction of a load text the evaluator cannot read, as a typed load brings it up.
// The correction has no Cancel: however it is closed, the evaluator tries the text again and
// asks again while it cannot read it. The walk closes it with the text as it was, so from
// the second time on the user types a correction and presses OK.
class TypesCorrection : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<TEvalErrDlg*>(watched); box != nullptr && ++shown_ > 1) {
        box->ExprLine->setText(QStringLiteral("2.5*3"));
        QTimer::singleShot(0, box, &QDialog::accept);
      }
    return false;
  }

 private:
  int shown_ = 0;
};

void LoadCorrection(DialogWalk&) {
  TypesCorrection correction;
  qApp->installEventFilter(&correction);
  std::string text = "2.5*(3";
  Evaluate(text, 40);
  qApp->removeEventFilter(&correction);
}

// The program's progress window over long work of a thousand steps, each taken to last a
// tenth of a second: it shows after the fifth and stays until the work ends or is cancelled.
void LongWorkProgress(DialogWalk& s) {
  long now = 0;
  QtProgress progress([&s] { return static_cast<QWidget*>(&s.Main()); }, [&now] { return now += 100; });
  SetProgress(&progress);
  {
    TProgressSteps steps("Working out item 6: COLUMN CHECK", 1000);
    for (long i = 0; i < 1000 && !steps.Next(); ++i) {
    }
  }
  SetProgress(nullptr);
}

// A box with a "show this again" tick, put up as it comes the first time: the tick set.
std::function<void(DialogWalk&)> TickedToComeAgain(std::function<void(QWidget*, bool&)> show) {
  return [show](DialogWalk& s) {
    bool again = true;
    show(&s.Main(), again);
  };
}

// The one-line question the message channel puts up (an object page's description).
void LineQuestion(DialogWalk& s) {
  QtUserMessages boxes([&s] { return static_cast<QWidget*>(&s.Main()); });
  std::string text = "Site plan";
  boxes.InputQuery("OLE Object description", "Desc:", text);
}

const TDialogRow kRows[] = {
    {"project_details", [](DialogWalk& s) { Menu(s, "acPrjInfo"); }},
    {"import_items", [](DialogWalk& s) { Menu(s, "mnpImport"); }},
    {"field_names", [](DialogWalk& s) { Menu(s, "mngPRJFieldNames"); }},
    {"copy_allocations", [](DialogWalk& s) { Menu(s, "mngCopyAllocations"); }},
    {"library", [](DialogWalk& s) { Menu(s, "acLibrary"); }, true, false},
    {"fonts", [](DialogWalk& s) { Menu(s, "acChangeFonts"); }},
    {"window_colours", [](DialogWalk& s) { Menu(s, "mngWinColors"); }},
    {"user_setup", [](DialogWalk& s) { Menu(s, "acUserSetup"); }},
    {"initials", [](DialogWalk& s) { Menu(s, "acInitials"); }},
    {"user_documents", [](DialogWalk& s) { Menu(s, "acEditDocList"); }},
    {"page_heading", [](DialogWalk& s) { Menu(s, "mngHeading"); }},
    {"diagram_options", [](DialogWalk& s) { Menu(s, "mngBMSFops"); }},
    {"about", [](DialogWalk& s) { Menu(s, "mnhAbout"); }},
    {"licence", [](DialogWalk& s) { Menu(s, "mnhLicence"); }},
    {"calendar", [](DialogWalk& s) { Menu(s, "acCalendar"); }, false},
    {"calculator", [](DialogWalk& s) { Menu(s, "acCalculator"); }, true, false},
    {"beam_editor", [](DialogWalk& s) { s.Editor("2: STEEL CHECK"); }, true, false},
    {"column_editor", [](DialogWalk& s) { s.Editor("6: COLUMN CHECK"); }, true, false},
    {"post_editor", [](DialogWalk& s) { s.Editor("7: TIMBER POST"); }, true, false},
    {"beam_section_chooser",
     [](DialogWalk& s) {
       auto* d = static_cast<TLoadEditDlg*>(s.Editor("2: STEEL CHECK"));
       d->ShowPage(TLoadEditDlg::pgSteel);
       txtest::Settle();
       d->SteelPage()->SectionButton()->click();
     }},
    {"column_section_chooser",
     [](DialogWalk& s) {
       auto* d = static_cast<TStanchEditDlg*>(s.Editor("6: COLUMN CHECK"));
       d->Pages()->setCurrentIndex(1);
       txtest::Settle();
       d->SectionButton()->click();
     }},
    {"post_standard_sizes",
     [](DialogWalk& s) { static_cast<TPostEditDlg*>(s.Editor("7: TIMBER POST"))->StdDimsButton()->click(); }},
    {"notes_editor",
     [](DialogWalk& s) {
       // The beam's notes in the large editor, over the beam editor.
       auto* d = static_cast<TLoadEditDlg*>(s.Editor("2: STEEL CHECK"));
       d->NotesPart()->EditorButton()->click();
     }},
    {"text_editor", [](DialogWalk& s) { s.SheetLine("8:", "Edit ..."); }},
    {"link_to_beam", [](DialogWalk& s) { s.SheetLine("8:", "Link to beam"); }},
    {"print_choice",
     [](DialogWalk& s) {
       // The print-project list, then its Edit: the choice of sheets to print.
       Menu(s, "acPrtPrj");
       Menu(s, "acEdit");
     }},
    {"catalogue_options",
     [](DialogWalk& s) {
       // The catalogue's "File mask:" link asks for the mask and the text again.
       Menu(s, "acCatalogue");
       s.Main().RebuildCatalogue(AppSettings.OpenMask);
     }},
    {"masonry_strength",
     [](DialogWalk& s) {
       auto* d = static_cast<TLoadEditDlg*>(s.Editor("2: STEEL CHECK"));
       d->ShowPage(TLoadEditDlg::pgSteelBearings);
       txtest::Settle();
       // A padstone under the left end takes a masonry strength: its "..." asks for one.
       TBearingPage* page = d->SteelBearingPage();
       page->TypeButton(0, brPadstone)->click();
       txtest::Settle();
       for (QPushButton* b : page->findChildren<QPushButton*>())
         if (b->toolTip() == "Masonry strength wizard" && b->isEnabled()) {
           b->click();
           return;
         }
     }},
    {"brought_forward_choice",
     [](DialogWalk& s) {
       // B/F comes on once the load table has had the keyboard.
       auto* d = static_cast<TStanchEditDlg*>(s.Editor("6: COLUMN CHECK"));
       d->Grid()->setFocus(Qt::TabFocusReason);
       txtest::Settle();
       d->BFButton()->click();
     }},
    {"print_question", [](DialogWalk& s) {
       s.Sheet("2: STEEL CHECK");
       Menu(s, "acPrint");
     }},
    {"script_editor", ScriptEditor},
    {"script_find_replace", ScriptFindAndReplace, false, true, {"TScriptEditor"}},
    {"load_correction", LoadCorrection},
    {"progress", LongWorkProgress, false},
    {"start_here", TickedToComeAgain([](QWidget* p, bool& again) { ShowStartDialog(p, "", again); }), false},
    {"new_project_hint", TickedToComeAgain(ShowNewPrjHint), false},
    {"exit_question", TickedToComeAgain([](QWidget* p, bool& again) { AskExit(p, "Exit Torvex", again); }), false},
    {"changes_question",
     [](DialogWalk& s) {
       ConfirmChanges(QStringLiteral("Torvex 7"), QStringLiteral("Data has changed"), 0, &s.Main());
     },
     false},
    {"library_note_editor", LibraryNoteEditor("Check both bearings on site."), true, true, {"TNoteEditDlg"}},
    {"library_script_editor", LibraryNoteEditor("begin\n  WriteLn('Bearings');\nend."), true, true, {"TNoteEditDlg"}},
    // Every kind of box the message channel puts up, with the sets of buttons the program
    // asks for (a script's message box takes any of its six).
    {"box_information_ok", Box(TMsgDlgType::mtInformation, cbOK), false},
    {"box_warning_ok", Box(TMsgDlgType::mtWarning, cbOK), false},
    {"box_error_ok", Box(TMsgDlgType::mtError, cbOK), false},
    {"box_plain_ok", Box(TMsgDlgType::mtCustom, cbOK), false},
    {"box_confirmation_yes_no", Box(TMsgDlgType::mtConfirmation, cbYes | cbNo), false},
    {"box_confirmation_yes_no_cancel", Box(TMsgDlgType::mtConfirmation, cbYes | cbNo | cbCancel), false},
    {"box_warning_ok_cancel_help", Box(TMsgDlgType::mtWarning, cbOK | cbCancel | cbHelp, 100009)},
    {"task_box_warning_ok", Task(TTaskDialogIcon::tiWarning, cbOK), false},
    {"task_box_warning_ok_help", Task(TTaskDialogIcon::tiWarning, cbOK | cbHelp, 100009)},
    {"task_box_warning_more", Task(TTaskDialogIcon::tiWarning, cbOK, 0, true), false},
    {"task_box_question_yes_no", Task(TTaskDialogIcon::tiQuestion, cbYes | cbNo), false},
    {"task_box_question_yes_no_cancel", Task(TTaskDialogIcon::tiQuestion, cbYes | cbNo | cbCancel), false},
    {"task_box_information_ok", Task(TTaskDialogIcon::tiInformation, cbOK), false},
    {"task_box_plain_ok_cancel", Task(TTaskDialogIcon::tiNone, cbOK | cbCancel), false},
    {"task_box_plain_abort_retry_ignore", Task(TTaskDialogIcon::tiNone, cbAbort | cbRetry | cbIgnore), false},
    {"task_box_plain_retry_cancel", Task(TTaskDialogIcon::tiNone, cbRetry | cbCancel), false},
    {"line_question", LineQuestion, false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogWalk, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TDialogRow>& info) { return std::string(info.param.name); });

// A message that names a field, brought up by what the user typed, on the small screen: once
// it is answered the field it names has the keyboard and can be seen whole. Each row opens its
// dialog, types the value into the field its label names and presses the button; the rule
// (NamedFieldFault) finds the field from the message's own words.
class FieldMessage : public DialogWalk {};

namespace {

// The field that the window's label reading caption (access key's mark and colon left out),
// shown as the window opens, is the buddy of (another page may label a field of its own alike).
QLineEdit* FieldLabelled(QWidget* w, const QString& caption) {
  for (QLabel* l : w->findChildren<QLabel*>())
    if (QString(l->text()).remove('&').remove(':').trimmed() == caption && l->buddy() != nullptr && l->isVisible()) {
      // The field, or the line of a field made of a line and its buttons.
      if (auto* line = qobject_cast<QLineEdit*>(l->buddy())) return line;
      return l->buddy()->findChild<QLineEdit*>();
    }
  return nullptr;
}

QAbstractButton* ButtonReading(QWidget* w, const QString& words) {
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text().remove('&') == words) return b;
  return nullptr;
}

// Types text into the field labelled caption and presses the button reading button.
std::function<void(QWidget*)> TypeAndPress(const char* caption, const char* text, const char* button) {
  return [=](QWidget* w) {
    QLineEdit* field = FieldLabelled(w, QString::fromLatin1(caption));
    ASSERT_NE(field, nullptr) << caption << " is not a field of the " << w->metaObject()->className() << " that came up";
    QAbstractButton* press = ButtonReading(w, QString::fromLatin1(button));
    ASSERT_NE(press, nullptr) << button;
    // The keyboard starts elsewhere, as the user's does after pressing the button.
    press->setFocus(Qt::OtherFocusReason);
    // As typed (a check on the keys typed would refuse some of it before the user sees why).
    field->setText(QString::fromLatin1(text));
    emit field->textEdited(field->text());
    txtest::Settle();
    press->click();
  };
}

const std::map<std::string, std::function<void(QWidget*)>>& FieldActs() {
  static const std::map<std::string, std::function<void(QWidget*)>> acts = {
      {"page_heading", TypeAndPress("Template name", "DEFAULT", "OK")},
      {"beam_span", TypeAndPress("Span", "4..0", "Apply")},
  };
  return acts;
}

const TDialogRow kFieldRows[] = {
    {"page_heading", [](DialogWalk& s) { Menu(s, "mngHeading"); }},
    {"beam_span", [](DialogWalk& s) { s.Editor("2: STEEL CHECK"); }},
};

}  // namespace

TEST_P(FieldMessage, TheFieldItNamesGetsTheKeyboard) {
  const char* name = GetParam().name;
  if (RanInSmallScreenChild(name)) return;
  // The messages come up as the program shows them.
  IUserMessages* before = &UserMessages();
  QtUserMessages boxes([this] { return static_cast<QWidget*>(&Main()); });
  SetUserMessages(&boxes);
  // Every box the row brings up is caught: the first, the message, is read and answered OK;
  // any later question (closing with changes) is answered Yes, or Abandon changes.
  auto message = std::make_shared<QString>();
  auto asker = std::make_shared<QPointer<QWidget>>();
  auto answered = std::make_shared<int>(0);
  auto* timer = new QTimer;
  QPointer<QTimer> alive(timer);
  QObject::connect(timer, &QTimer::timeout, [message, asker, answered] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* q = qobject_cast<ConfirmChangesDialog*>(modal)) {
      q->abandonButton()->click();
      return;
    }
    auto* box = qobject_cast<TaskBoxDialog*>(modal);
    if (box == nullptr) {
      if (QWidget* active = QApplication::activeWindow(); active != nullptr && *answered == 0) *asker = active;
      return;
    }
    if (!box->isVisible() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    QStringList words;
    for (QLabel* l : box->findChildren<QLabel*>()) words << l->text();
    if ((*answered)++ == 0) *message = words.join(' ');
    QAbstractButton* pick = nullptr;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
      const QString t = b->text().remove('&');
      if (t == "Yes" || (pick == nullptr && (t == "OK" || t == "Close"))) pick = b;
    }
    QPointer<TaskBoxDialog> keep(box);
    QTimer::singleShot(0, [keep, pick] {
      if (keep.isNull()) return;
      if (pick != nullptr) pick->click(); else keep->reject();
    });
  });
  timer->start(10);
  std::string fault;
  bool named = false;
  const std::string brought = Bring([&](QWidget* w) {
    FieldActs().at(name)(w);
    txtest::SpinUntil([&] { return *answered > 0 && qobject_cast<TaskBoxDialog*>(QApplication::activeModalWidget()) == nullptr; }, 5000);
    txtest::Settle();
    if (*answered == 0)
      fault = "no message came up";
    else
      fault = txtest::NamedFieldFault(w, *message);
    named = !txtest::FieldsNamedIn(w, *message).empty();
    Picture(w, QStringLiteral("field_message_%1").arg(QString::fromLatin1(name)));
    Away(w);
  });
  timer->stop();
  if (!alive.isNull()) timer->deleteLater();
  SetUserMessages(before);
  ASSERT_EQ(brought, "") << name;
  EXPECT_FALSE(message->isEmpty()) << name << ": no message came up";
  // The rule holds only where the message names a field: each row's does.
  EXPECT_TRUE(named) << name << ": the message names no field of its dialog: " << message->toStdString();
  EXPECT_EQ(fault, "") << name << ": " << message->toStdString();
}

INSTANTIATE_TEST_SUITE_P(Named, FieldMessage, ::testing::ValuesIn(kFieldRows),
                         [](const ::testing::TestParamInfo<TDialogRow>& info) { return std::string(info.param.name); });

namespace {

// The program's sources and headers (an inline function of a header shows boxes too) with
// their comments left out.
std::vector<std::pair<std::string, std::string>> ProgramSources() {
  const fs::path root = TX_SOURCE_DIR;
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* folder : {"core", "shell", "sheets", "beam", "steel", "timber", "platform"})
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::string code, line;
      while (std::getline(in, line)) code += line.substr(0, line.find("//")) + "\n";
      out.emplace_back(fs::relative(entry.path(), root).generic_string(), code);
    }
  std::sort(out.begin(), out.end());
  return out;
}

// The toolkit's dialog and box classes.
#define TX_TOOLKIT_BOXES \
  "QDialog|QProgressDialog|QInputDialog|QMessageBox|QColorDialog|QFontDialog|QFileDialog|QPrintDialog|" \
  "QPrintPreviewDialog|QPageSetupDialog|QErrorMessage|QWizard"

// Each place of code (a source's or header's text) that makes or shows a box of the toolkit's
// classes, in the order they stand: its class. Made as "new QDialog(...)", "QDialog box(...)",
// "QDialog box;", "std::make_unique<QMessageBox>(...)", or shown by one of the toolkit's
// static calls that build a box and show it at once ("QColorDialog::getColor(...)").
std::vector<std::string> ToolkitBoxesIn(const std::string& code) {
  static const std::regex composed("(?:\\bnew\\s+|\\b)(" TX_TOOLKIT_BOXES ")\\b(?:\\s+\\w+)?\\s*[(;{]");
  static const std::regex made("\\bmake_(?:unique|shared)\\s*<\\s*(" TX_TOOLKIT_BOXES ")\\s*>");
  static const std::regex shown(
      R"(\b(QMessageBox|QInputDialog|QColorDialog|QFontDialog|QFileDialog)\s*::\s*(information|warning|critical|question|about|aboutQt|get\w+)\s*\()");
  // A declaration of the class or of a base ("class QDialog;", ": public QDialog {").
  static const std::regex declares(R"((?:\bclass|\bstruct|\bpublic|\bprotected|\bprivate|::)\s*$)");
  std::map<std::size_t, std::string> at;
  for (const std::regex* r : {&shown, &made})
    for (std::sregex_iterator m(code.begin(), code.end(), *r), end; m != end; ++m)
      at[static_cast<std::size_t>(m->position(0))] = (*m)[1];
  for (std::sregex_iterator m(code.begin(), code.end(), composed), end; m != end; ++m) {
    const std::string before = m->prefix().str();
    // A constructor's call of its base (": QDialog(parent)") is its class's, found by type.
    const std::size_t last = before.find_last_not_of(" \t\n");
    const bool isNew = m->str().rfind("new", 0) == 0;
    if (!isNew && m->str().find(' ') == std::string::npos &&
        (last == std::string::npos || before[last] == ':' || before[last] == ','))
      continue;
    if (!isNew && std::regex_search(before.substr(before.size() > 40 ? before.size() - 40 : 0), declares)) continue;
    at[static_cast<std::size_t>(m->position(0))] = (*m)[1];
  }
  std::vector<std::string> out;
  for (const auto& [position, klass] : at) out.push_back(klass);
  return out;
}

// The places the program makes or shows the toolkit's boxes: "class@file#n".
std::set<std::string> ToolkitBoxPlaces() {
  std::set<std::string> places;
  for (const auto& [file, code] : ProgramSources()) {
    std::map<std::string, int> n;
    for (const std::string& klass : ToolkitBoxesIn(code))
      places.insert(klass + "@" + file + "#" + std::to_string(++n[klass]));
  }
  return places;
}

// Whether the class of ti is base or derives from it, by the bases the compiler recorded in
// the class's type information.
bool DerivesFrom(const std::type_info* ti, const std::type_info& base) {
  if (*ti == base) return true;
  if (const auto* one = dynamic_cast<const abi::__si_class_type_info*>(ti)) return DerivesFrom(one->__base_type, base);
  if (const auto* many = dynamic_cast<const abi::__vmi_class_type_info*>(ti))
    for (unsigned i = 0; i < many->__base_count; ++i)
      if (DerivesFrom(many->__base_info[i].__base_type, base)) return true;
  return false;
}

// The classes compiled into this program that derive from the toolkit's dialog, read from
// the type information the compiler emitted (whatever way their sources spell it): the
// symbol table names each class's type information, and its bases are walked in memory.
std::set<std::string> CompiledDialogClasses() {
  QProcess nm;
  nm.start(QStringLiteral("nm"), {QStringLiteral("-C"), QStringLiteral("--defined-only"), QCoreApplication::applicationFilePath()});
  nm.waitForFinished(-1);
  std::map<std::string, std::uintptr_t> at;
  const QString prefix = QStringLiteral("typeinfo for ");
  for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n')) {
    const int name = line.indexOf(prefix);
    if (name < 17) continue;
    at[line.mid(name + prefix.size()).toStdString()] = line.left(16).toULongLong(nullptr, 16);
  }
  std::set<std::string> out;
  const auto known = at.find("TEvalErrDlg");
  if (known == at.end()) return out;
  // Where the program was loaded: a class's type information in memory against its symbol.
  const std::uintptr_t bias = reinterpret_cast<std::uintptr_t>(&typeid(TEvalErrDlg)) - known->second;
  for (const auto& [name, address] : at)
    if (DerivesFrom(reinterpret_cast<const std::type_info*>(address + bias), typeid(QDialog))) out.insert(name);
  return out;
}

}  // namespace

// The places are found in every form a box is made or shown in, one place for each box.
TEST(DialogWalkCover, EveryWayOfMakingABoxIsSeen) {
  struct Case {
    const char* code;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"QMessageBox ask(parent);\nask.exec();\nQMessageBox other(parent);", {"QMessageBox", "QMessageBox"}},
      {"auto box = std::make_unique<QMessageBox>(this);", {"QMessageBox"}},
      {"auto d = std::make_unique<QDialog>();", {"QDialog"}},
      {"auto d = std::make_shared< QDialog >(this);", {"QDialog"}},
      {"inline void Tell(QWidget* w) { QMessageBox::warning(w, t, m); }", {"QMessageBox"}},
      {"const QColor c = QColorDialog::getColor(start, this);", {"QColorDialog"}},
      {"bool ok; QFont f = QFontDialog::getFont(&ok, this);", {"QFontDialog"}},
      {"QString n = QFileDialog::getSaveFileName(this, t);", {"QFileDialog"}},
      {"auto* d = new QDialog(this);\nQProgressDialog p;", {"QDialog", "QProgressDialog"}},
      {"QPrintPreviewDialog preview(&p, this);", {"QPrintPreviewDialog"}},
      {"class TMine : public QDialog {\n  TMine(QWidget* p) : QDialog(p) {}\n};", {}},
      {"class QDialog;\nvoid F(QDialog* d);\nif (r == QDialog::Accepted) QDialog::reject();", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolkitBoxesIn(c.code), c.boxes) << c.code;
}

// Every dialog the program makes has a row of the walk: each class compiled into it that
// derives from the toolkit's dialog (found by its type information), and each box it
// composes of the toolkit's classes or shows by their static calls, at each place it does so
// (found in its sources and headers); a new one fails here until it is walked. The
// toolkit's standard dialogs are seen too, each place named in StandardDialogPlaces.
TEST(DialogWalkCover, EveryDialogTheProgramMakesIsWalked) {
  std::set<std::string> made = CompiledDialogClasses();
  ASSERT_GT(made.size(), 20u) << "the dialog classes compiled into the program were not found";
  const std::set<std::string> places = ToolkitBoxPlaces();
  ASSERT_GT(places.size(), 10u) << "the program's sources were not read";
  static const std::regex standard("^(QColorDialog|QFontDialog|QFileDialog|QPrintDialog|QPrintPreviewDialog|QPageSetupDialog)@");
  for (const std::string& place : places)
    if (!StandardDialogPlaces().count(place)) made.insert(place);
  for (const std::string& place : StandardDialogPlaces()) {
    EXPECT_TRUE(places.count(place) == 1) << place << " no longer shows a standard dialog: take it out of the list";
    EXPECT_TRUE(std::regex_search(place, standard)) << place << " is no standard dialog of the toolkit: walk it";
  }
  std::set<std::string> rows;
  for (const TDialogRow& r : kRows) rows.insert(r.name);
  for (const std::string& dialog : made) {
    bool walked = false;
    for (const auto& [klass, row] : WalkedAs()) walked = walked || klass == dialog;
    EXPECT_TRUE(walked) << dialog << " is made by the program and no row of the walk brings it up";
  }
  for (const auto& [klass, row] : WalkedAs()) {
    EXPECT_TRUE(made.count(klass) == 1) << klass << " is no longer made by the program";
    EXPECT_TRUE(rows.count(row) == 1) << row << " is not a row of the walk";
  }
}
