// A new project made with the keyboard alone: every key goes, one at a time, to the widget
// that has the keyboard (or to the menu the keys opened), as a user without a mouse works.
// Ctrl+N starts a project (its details typed and confirmed with Return, its file named in
// a temporary folder), Alt+J, B, S adds a steel beam, its span and a floor load are typed
// into the beam dialog and applied with Alt+A, Escape closes the dialog, the sheet's Alt+P
// and the print choice's Alt+V show the print preview, Escape closes it and Ctrl+S saves.
// The saved file holds what was typed and the beam's figures agree with statics by hand.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/gui/EditingGrid.h"
#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignData.h"
#include "core/items/ItemList.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace {

// What the keys go to: the menu the keys opened, else the widget with the keyboard.
QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::focusWidget();
}

std::string Named(const QWidget* w) {
  if (w == nullptr) return "nothing";
  return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " in " +
         w->window()->windowTitle().toStdString();
}

// One key, as the keyboard sends it.
void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no window has the keyboard";
  QTest::keyClick(target, key, mods);
  txtest::Settle();
}

// Text typed a key at a time.
void Type(const QString& text) {
  for (QChar c : text) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, c.toLatin1());
  }
  txtest::Settle();
}

bool Holds(const std::string& file, const std::string& line) { return file.find(line + "\r") != std::string::npos; }

}  // namespace

class KeyboardWalk : public ItemSession {};

TEST_F(KeyboardWalk, ANewProjectWithABeamIsMadeDesignedPreviewedAndSavedWithKeysAlone) {
  const std::filesystem::path folder = txtest::MakeTempDir("keyboard_walk");
  const std::string file = (folder / "Walk.txv").string();
  Win().Options().PrjDetailsAnswer = [](TPrjDetailsDlg& dlg) { return dlg.exec(); };
  std::string saveAsked;
  Win().Options().SaveDialogAnswer = [&](const std::string& title, const std::string&) {
    saveAsked = title;
    return file;
  };
  Win().activateWindow();
  txtest::Settle();
  ASSERT_NE(QApplication::focusWidget(), nullptr);

  // Ctrl+N: the project details come up with the keyboard in the first field; the job's
  // name is typed and Return confirms it (OK, not Help).
  std::string detailsFocus;
  bool detailsAccepted = false;
  const auto details = WatchModal(QStringLiteral("walk_project_details"), [&](QWidget* w) {
    auto* dlg = qobject_cast<TPrjDetailsDlg*>(w);
    ASSERT_NE(dlg, nullptr) << w->metaObject()->className();
    QObject::connect(dlg, &QDialog::accepted, [&detailsAccepted] { detailsAccepted = true; });
    detailsFocus = Named(QApplication::focusWidget());
    Type(QStringLiteral("Walk job"));
    Key(Qt::Key_Return);
    if (dlg->isVisible()) dlg->reject();
  });
  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(txtest::SpinUntil([details] { return !details->empty(); }));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_EQ(detailsFocus.rfind("QLineEdit edField1", 0), 0u) << detailsFocus;
  EXPECT_TRUE(detailsAccepted) << "Return did not confirm the project details";
  EXPECT_EQ(ProjectInfo.Field[0], "Walk job");
  EXPECT_FALSE(saveAsked.empty()) << "the new project's file name was not asked for";
  ASSERT_EQ(ItemCount(), 0);
  ASSERT_EQ(Win().PrjFileName(), file);

  // Alt+J, B, S: Project > Add Beam > Steel Beam; the beam dialog has the keyboard.
  Key(Qt::Key_J, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+J opened no menu";
  Type(QStringLiteral("b"));
  Type(QStringLiteral("s"));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() != nullptr && TLoadEditDlg::Open()->isVisible(); }));
  txtest::Settle();
  ASSERT_EQ(ItemCount(), 1);
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_EQ(QApplication::activeWindow(), dlg) << Named(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget(), dlg->LocationEdit()) << Named(QApplication::focusWidget());

  // The location, Tab, the span, then Tab on to the load table.
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QStringLiteral("Walk beam"));
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dlg->SpanEdit()) << Named(QApplication::focusWidget());
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QStringLiteral("6"));
  int tabs = 0;
  while (QApplication::focusWidget() != dlg->Grid() && tabs < 12) {
    Key(Qt::Key_Tab);
    ++tabs;
  }
  ASSERT_EQ(QApplication::focusWidget(), dlg->Grid()) << "Tab never reached the load table";
  TEditingGrid* grid = dlg->Grid();
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(grid->currentColumn(), int(lcType));

  // Row 1: a uniform dead load of 10 kN/m named Floor.
  Type(QStringLiteral("UDFloor"));
  Key(Qt::Key_Tab);
  Type(QStringLiteral("10"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(grid->currentRow(), 1);
  Picture(dlg, QStringLiteral("walk_beam_loads_typed"));

  // Alt+A applies (the button shows itself pressed a moment, then acts): the beam is
  // worked out and designed.
  bool applied = false;
  QObject::connect(dlg->ApplyButton(), &QPushButton::clicked, [&applied] { applied = true; });
  Key(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(txtest::SpinUntil([&applied] { return applied; })) << "Alt+A did not press Apply";
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_FALSE(dlg->AnyChanged()) << "Alt+A did not apply";
  auto* beam = dynamic_cast<TAbstractBeam*>(ItemList->ItemAt(0));
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->Span(), 6.0f);

  // Escape closes the dialog; the beam's sheet has the keyboard.
  Key(Qt::Key_Escape);
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }))
      << "Escape did not close the beam dialog";
  txtest::Settle();
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keyboard was lost when the dialog closed";
  EXPECT_EQ(QApplication::activeWindow(), &Win()) << Named(QApplication::focusWidget());

  // Alt+P on the sheet: the print choice, Alt+V: the preview (closed once seen).
  std::string choiceFocus;
  QWidget* boxOwner = nullptr;
  std::shared_ptr<std::string> preview;
  const auto choice = WatchModal(QStringLiteral("walk_print_choice"), [&](QWidget* box) {
    preview = WatchModal(QStringLiteral("walk_print_preview"), {}, box);
    choiceFocus = Named(QApplication::focusWidget());
    boxOwner = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
    Key(Qt::Key_V, Qt::AltModifier);
  });
  Key(Qt::Key_P, Qt::AltModifier);
  ASSERT_TRUE(txtest::SpinUntil([choice] { return !choice->empty(); })) << "Alt+P brought up nothing";
  ASSERT_TRUE(txtest::SpinUntil([&preview] { return preview != nullptr && !preview->empty(); }))
      << "Alt+V brought up no preview";
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_EQ(*choice, "QMessageBox");
  EXPECT_NE(choiceFocus.find(" in Print"), std::string::npos) << choiceFocus;
  EXPECT_EQ(*preview, "QPrintPreviewDialog");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The box and the preview belong to the main window, which the window system makes active
  // again as they close (the offscreen platform leaves that to the test).
  ASSERT_EQ(boxOwner, &Win());
  if (QApplication::activeWindow() == nullptr) Win().activateWindow();
  txtest::Settle();

  // Ctrl+S saves to the project's file.
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keyboard was lost after the preview";
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_FALSE(Win().PrjNotSaved());
  const std::string saved = txtest::ReadFileBytes(file);
  EXPECT_TRUE(Holds(saved, "jt1 [Site address]=Walk job") || saved.find("=Walk job\r") != std::string::npos) << saved;
  EXPECT_TRUE(Holds(saved, "L: [span]=6.000")) << saved;
  EXPECT_TRUE(Holds(saved, "ld1UD [new load]")) << saved;
  EXPECT_TRUE(Holds(saved, "ld1w1 [load]=10")) << saved;
  EXPECT_NE(saved.find("Walk beam"), std::string::npos) << saved;

  // By hand, 10 kN/m over a simple span of 6 m: reactions wL/2 = 30 kN, mid-span moment
  // wL^2/8 = 45 kNm, moment at the quarter point w x (L - x)/2 = 10 x 1.5 x 4.5 / 2 = 33.75
  // kNm; the beam's own weight, added when "Auto o.w." is on, adds a little to each.
  const TWhichLoads all{duNA, duDead, duLive};
  const double ownWeight = beam->AutoOW ? 1.0 : 0.0;
  EXPECT_NEAR(beam->BMat(3.0f, all, loAll, eqNoFactor), 45.0, 1e-3 + ownWeight * 45.0 * 0.05);
  EXPECT_NEAR(beam->BMat(1.5f, all, loAll, eqNoFactor), 33.75, 1e-3 + ownWeight * 33.75 * 0.05);
  EXPECT_NEAR(beam->SFat(0.0f, all, loAll, eqNoFactor), 30.0, 1e-3 + ownWeight * 30.0 * 0.05);
  EXPECT_EQ(ProgramComplaints(), "");
}
