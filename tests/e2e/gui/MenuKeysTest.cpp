// The keys of the main window over the sample: every menu's access keys are unique within
// it, the Configuration and Miscellaneous lines have them, and no two commands in reach share
// a key with any sheet window active (the menu bar's access keys against the sheet menus'
// Alt keys). Alt+M then L opens the latest information; Alt+C on a steel beam's sheet is its
// Check, not the Configuration menu, and Qt reports no ambiguous key.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ItemSession.h"
#include "KeyboardSession.h"
#include "core/UserMessages.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/HelpTopics.h"
#include "sheets/gui/Viewer.h"
#include "steel/gui/SectionChooser.h"
#include "core/model/DesignData.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace {

// The access key of a caption ("Co&nfiguration" gives "N"), "" when it has none.
QString AccessKey(const QString& caption) {
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption.mid(i + 1, 1).toUpper();
  }
  return {};
}

// Each access key of menu (and of its submenus, each on its own) used once; the lines
// without one are listed in missing.
void ExpectUniqueKeys(QMenu* menu, const QString& path, QStringList& missing) {
  QMap<QString, QString> seen;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const QString key = AccessKey(a->text());
    if (key.isEmpty()) {
      missing << path + " > " + a->text();
    } else {
      EXPECT_FALSE(seen.contains(key)) << path.toStdString() << ": " << a->text().toStdString() << " and "
                                       << seen.value(key).toStdString() << " share " << key.toStdString();
      seen.insert(key, a->text());
    }
    if (a->menu() != nullptr) ExpectUniqueKeys(a->menu(), path + " > " + a->text(), missing);
  }
}

}  // namespace

class MenuKeys : public ItemSession {
 protected:
  void SetUp() override {
    SetShellOpenHook([this](const std::string& target) {
      opened_.push_back(target);
      return 33;
    });
    ItemSession::SetUp();
    SetHelpOpener([this](int) { ++helpAsked_; });
    Win().activateWindow();
    txtest::Settle();
    if (QApplication::activeWindow() != &Win()) QApplication::setActiveWindow(&Win());
  }
  void TearDown() override {
    ItemSession::TearDown();
    SetShellOpenHook(nullptr);
  }

  // The Alt keys in reach with the active sheet window: the menu bar's access keys, the
  // sheet's own menu title and its lines' keys; each with what it does.
  QMap<QString, QStringList> KeysInReach() {
    QMap<QString, QStringList> keys;
    for (QAction* a : Win().menuBar()->actions())
      if (!AccessKey(a->text()).isEmpty()) keys["Alt+" + AccessKey(a->text())] << "menu " + a->text();
    if (QMdiSubWindow* sub = Win().MdiArea()->activeSubWindow())
      if (auto* v = qobject_cast<TViewer*>(sub->widget())) {
        if (QMenuBar* bar = v->findChild<QMenuBar*>())
          for (QAction* a : bar->actions())
            if (!AccessKey(a->text()).isEmpty()) keys["Alt+" + AccessKey(a->text())] << "sheet menu " + a->text();
        for (QAction* a : v->WindowMenu()->actions())
          if (!a->shortcut().isEmpty() && a->shortcut().toString().startsWith(QStringLiteral("Alt+")))
            keys[a->shortcut().toString()] << "sheet line " + a->text();
      }
    return keys;
  }

  // The help topics asked for since the session began.
  int HelpPagesOpened() const { return helpAsked_; }
  std::string Notices() {
    std::string out;
    for (const RecordedMessage& m : Messages().Notices()) out += m.line1 + " | " + m.line2 + "\n";
    return out;
  }

  std::vector<std::string> opened_;
  int helpAsked_ = 0;
};

TEST_F(MenuKeys, EveryMenuHasUniqueAccessKeys) {
  QStringList missing;
  QMap<QString, QString> bar;
  for (QAction* a : Win().menuBar()->actions()) {
    const QString key = AccessKey(a->text());
    EXPECT_FALSE(key.isEmpty()) << a->text().toStdString() << " has no access key";
    EXPECT_FALSE(bar.contains(key)) << a->text().toStdString() << " and " << bar.value(key).toStdString();
    bar.insert(key, a->text());
    if (a->menu() != nullptr) ExpectUniqueKeys(a->menu(), a->text(), missing);
  }
  // The lines the user reads in the Configuration and Miscellaneous menus and the themes all
  // have keys.
  for (const QString& line : missing)
    EXPECT_FALSE(line.startsWith(QStringLiteral("Co&nfiguration")) || line.startsWith(QStringLiteral("&Miscellaneous")) ||
                 line.contains(QStringLiteral("T&hemes >")))
        << line.toStdString() << " has no access key";
}

TEST_F(MenuKeys, NoTwoCommandsInReachShareAKey) {
  for (const char* sheet : {"ITEM 1: BEAM LOADS", "2: STEEL CHECK", "3: TIMBER DESIGN", "6: COLUMN CHECK", "7: TIMBER POST"}) {
    SCOPED_TRACE(sheet);
    ASSERT_NE(Sheet(sheet), nullptr);
    const QMap<QString, QStringList> keys = KeysInReach();
    for (auto it = keys.begin(); it != keys.end(); ++it)
      EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": " << it.value().join(" | ").toStdString();
  }
}

TEST_F(MenuKeys, TheKeyboardReachesTheMenusAndTheSheetsCommands) {
  // Alt+M, then L: the Miscellaneous menu's Latest Information.
  ASSERT_NE(Sheet("ITEM 1: BEAM LOADS"), nullptr);
  txtest::PressKey(&Win(), Qt::Key_M, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+M opened no menu";
  txtest::PressKey(&Win(), Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_NE(opened_[0].find("TXREADME.HTM"), std::string::npos) << opened_[0];
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // Alt+C on the steel beam's sheet: its Check opens (the steel check dialog).
  TViewer* steel = Sheet("2: STEEL CHECK");
  ASSERT_NE(steel, nullptr);
  steel->setFocus();
  txtest::PressKey(steel, Qt::Key_C, Qt::AltModifier);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  // Nothing else opened: no menu pops up for the same key.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  txtest::SpinUntil([this] { return Newest<TSectionChooser>() != nullptr; });
  TSectionChooser* check = Newest<TSectionChooser>();
  ASSERT_NE(check, nullptr) << "Alt+C did not run the sheet's Check";
  Picture(check, QStringLiteral("keys_alt_c_check"));
  check->close();
  txtest::Settle();
}

TEST_F(MenuKeys, ReturnPressesEachDialogsMainAction) {
  // Project Field Names: Return is OK (the dialog is accepted), never Help.
  bool accepted = false;
  OpenModal([&] { Trigger("mngPRJFieldNames"); }, QStringLiteral("keys_field_names"),
                      [&](QWidget* w) {
                        auto* dlg = qobject_cast<QDialog*>(w);
                        QObject::connect(dlg, &QDialog::accepted, [&accepted] { accepted = true; });
                        txtest::PressKey(w, Qt::Key_Return);
                        if (dlg->isVisible()) dlg->reject();
                      });
  EXPECT_TRUE(accepted) << "Return did not press OK";

  // "Select load to bring forward": Return is OK, not Help.
  TBFBeamDialog choice(1, true, &Win());
  choice.show();
  txtest::Settle();
  Picture(&choice, QStringLiteral("keys_bf_choice"));
  txtest::PressKey(&choice, Qt::Key_Return);
  EXPECT_FALSE(choice.isVisible());
  EXPECT_EQ(choice.result(), static_cast<int>(mrOk));
  EXPECT_EQ(HelpPagesOpened(), 0);
}

// Project Details of a project not yet named, reached from the menu: Tab goes round every
// control and back to the first field (the "..." buttons, the ticked load entry and Advance
// choices, the file name, Help, OK and Cancel on the way), Shift+Tab goes round the other
// way; the unticked choices are left out of the round and the arrow keys move the tick;
// Return is OK.
TEST_F(MenuKeys, TabGoesRoundEveryControlOfProjectDetails) {
  Messages().QueueAnswers({mrNo});  // nothing of the sample is saved
  Trigger("acFileClose");
  ASSERT_EQ(ItemCount(), 0);
  Win().Options().PrjDetailsAnswer = [](TPrjDetailsDlg& dlg) { return dlg.exec(); };
  ProjectInfo.LoadEntry = leDeadLive;
  bool accepted = false;
  EXPECT_EQ(OpenModal([&] { Trigger("acPrjInfo"); }, QStringLiteral("keys_project_details_tab"), [&](QWidget* w) {
              auto* dlg = qobject_cast<TPrjDetailsDlg*>(w);
              ASSERT_NE(dlg, nullptr);
              QObject::connect(dlg, &QDialog::accepted, [&accepted] { accepted = true; });
              QWidget* first = dlg->FieldEdit(1);
              ASSERT_EQ(QApplication::focusWidget(), first);
              // The names of the controls one round of key reaches, from the first field.
              const auto round = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
                QStringList names;
                for (int i = 0; i < 60; ++i) {
                  txtest::PressKey(dlg, key, mods);
                  QWidget* f = QApplication::focusWidget();
                  if (f == nullptr || f->window() != dlg) {
                    names << QStringLiteral("(left the dialog)");
                    break;
                  }
                  if (f == first) break;
                  names << (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName());
                }
                EXPECT_EQ(QApplication::focusWidget(), first) << "the round did not come back: " << names.join(' ').toStdString();
                return names;
              };
              const QStringList forward = round(Qt::Key_Tab, Qt::NoModifier);
              for (const char* name : {"btField1", "edField2", "btField2", "edField3", "btField3", "edField4", "btField4",
                                       "edStarted", "cbSummaryNotes", "cbPPincSummary", "cbPrintLoadDiagram",
                                       "cbPrintBMSFDiagram", "cbAutoOW", "rbDeadLive", "adeFolder", "aeFileName",
                                       "btHelp", "btOK", "btCancel"})
                EXPECT_EQ(forward.count(QString::fromLatin1(name)), 1) << name << " in " << forward.join(' ').toStdString();
              EXPECT_FALSE(forward.contains(QStringLiteral("rbTotal"))) << "the unticked load entry takes a Tab stop";
              // Reading order: the fields, the options, the file name, then the buttons.
              EXPECT_LT(forward.indexOf("edStarted"), forward.indexOf("cbSummaryNotes"));
              EXPECT_LT(forward.indexOf("cbAutoOW"), forward.indexOf("rbDeadLive"));
              EXPECT_LT(forward.indexOf("aeFileName"), forward.indexOf("btHelp"));
              const QStringList backward = round(Qt::Key_Backtab, Qt::ShiftModifier);
              QStringList reversed = forward;
              std::reverse(reversed.begin(), reversed.end());
              EXPECT_EQ(backward, reversed);

              // Into Load entry: the ticked choice has the keyboard; Up ticks the other.
              auto* loadEntry = dlg->findChild<QWidget*>(QStringLiteral("rbDeadLive"));
              ASSERT_NE(loadEntry, nullptr);
              dlg->findChild<QWidget*>(QStringLiteral("cbAutoOW"))->setFocus(Qt::TabFocusReason);
              txtest::PressKey(dlg, Qt::Key_Tab);
              EXPECT_EQ(QApplication::focusWidget(), loadEntry);
              txtest::PressKey(dlg, Qt::Key_Up);
              auto* total = qobject_cast<QAbstractButton*>(dlg->findChild<QWidget*>(QStringLiteral("rbTotal")));
              ASSERT_NE(total, nullptr);
              EXPECT_TRUE(total->isChecked()) << "Up did not move the tick";
              // Round again from the options: now the ticked "Total loads" is the stop.
              dlg->findChild<QWidget*>(QStringLiteral("cbAutoOW"))->setFocus(Qt::TabFocusReason);
              txtest::PressKey(dlg, Qt::Key_Tab);
              EXPECT_EQ(QApplication::focusWidget(), total);
              Picture(dlg, QStringLiteral("keys_project_details_load_entry"));

              first->setFocus(Qt::TabFocusReason);
              txtest::PressKey(dlg, Qt::Key_Return);
              if (dlg->isVisible()) dlg->reject();
            }),
            "TPrjDetailsDlg");
  EXPECT_TRUE(accepted) << "Return did not press OK";
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_EQ(HelpPagesOpened(), 0);
}
