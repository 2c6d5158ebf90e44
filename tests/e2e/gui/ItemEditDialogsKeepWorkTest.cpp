// The item edit dialogs as an engineer works in them over the sample: the beam dialog asks
// about unapplied loads before another page shows (Cancel keeps them unapplied, Apply writes
// them, and the saved project holds them), and the beam, column and post dialogs, moved and
// then opened five times over, come back where they were left.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "ItemSession.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

// The span line of item n in a saved project.
std::string SpanLineOf(const std::string& file, int n) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const std::size_t item = s.find("Item " + std::to_string(n) + "=");
  if (item == std::string::npos) return "no item " + std::to_string(n);
  const std::size_t at = s.find("L: [span]=", item);
  if (at == std::string::npos) return "no span";
  return s.substr(at, s.find_first_of("\r\n", at) - at);
}

}  // namespace

class ItemEditDialogsKeepWork : public ItemSession {
 protected:
  // Changes the tab strip to page as a click on its tab does, answering the question about
  // unapplied changes with the button answer picks; the question's text ("" when none came).
  std::string ChangePage(TLoadEditDlg* dlg, int page, const QString& picture,
                         std::function<QPushButton*(ConfirmChangesDialog*)> answer) {
    std::string asked;
    OpenModal([&] { dlg->Pages()->setCurrentIndex(page); }, picture, [&](QWidget* w) {
      auto* c = qobject_cast<ConfirmChangesDialog*>(w);
      ASSERT_NE(c, nullptr);
      asked = c->messageLabel()->text().toStdString();
      answer(c)->click();
    });
    txtest::SpinUntil(Idle);
    txtest::Settle();
    return asked;
  }

  void Save() {
    Trigger("acFileSave");
    ASSERT_TRUE(txtest::SpinUntil(Idle));
  }
};

// Page Up in the span field adds a metre to the floor beam's 4 m; the steel tab is then asked
// for: "Cancel" stays on the loads page with the edit unapplied (the saved beam keeps 4 m),
// "Apply changes" writes it before the steel page shows (the saved beam has 5 m).
TEST_F(ItemEditDialogsKeepWork, UnappliedLoadsAreAskedAboutBeforeAnotherPageShows) {
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QApplication::sendEvent(dlg->SpanEdit(), &up);
  ASSERT_EQ(dlg->SpanEdit()->text(), "5.0");
  ASSERT_TRUE(dlg->LoadsChanged());

  EXPECT_EQ(ChangePage(dlg, 1 + TLoadEditDlg::pgSteel, "item_beam2_leave_loads_cancel",
                       [](ConfirmChangesDialog* c) { return c->cancelButton(); }),
            "Load data has changed");
  EXPECT_EQ(dlg->Page(), 0);
  EXPECT_EQ(dlg->SpanEdit()->text(), "5.0");
  EXPECT_TRUE(dlg->LoadsChanged());
  Save();
  EXPECT_EQ(SpanLineOf(SampleFile(), 2), "L: [span]=4.000");

  EXPECT_EQ(ChangePage(dlg, 1 + TLoadEditDlg::pgSteel, "item_beam2_leave_loads_apply",
                       [](ConfirmChangesDialog* c) { return c->applyButton(); }),
            "Load data has changed");
  EXPECT_EQ(dlg->Page(), 1 + TLoadEditDlg::pgSteel);
  EXPECT_EQ(dlg->windowTitle(), "ITEM 2: STEEL DESIGN PARAMETERS");
  EXPECT_FALSE(dlg->AnyChanged());
  Save();
  EXPECT_EQ(SpanLineOf(SampleFile(), 2), "L: [span]=5.000");
  Picture(dlg, "item_beam2_steel_after_apply");
  dlg->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

// Each dialog is moved by its frame, as the user drags it, and closed; opened five times over
// from its item's sheet it comes back at the same place with the same size.
TEST_F(ItemEditDialogsKeepWork, TheEditDialogsStayWhereTheyWereLeft) {
  struct Case {
    const char* window;
    std::function<QWidget*()> open;
  } cases[] = {
      {"2: STEEL CHECK", [] { return static_cast<QWidget*>(TLoadEditDlg::Open()); }},
      {"6: COLUMN CHECK", [] { return static_cast<QWidget*>(TStanchEditDlg::Open()); }},
      {"7: TIMBER POST", [] { return static_cast<QWidget*>(TPostEditDlg::Open()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_NE(Sheet(c.window), nullptr);
    Trigger("acEdit");
    QPointer<QWidget> dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    // A place where the whole dialog is on the screen (elsewhere it is brought back onto it).
    const QRect screen = dlg->screen()->availableGeometry();
    const QSize outer = dlg->frameGeometry().size();
    dlg->move(screen.left() + std::max(0, (screen.width() - outer.width()) / 3),
              screen.top() + std::max(0, (screen.height() - outer.height()) / 3));
    txtest::Settle();
    const QRect left = dlg->geometry();
    const QRect frame = dlg->frameGeometry();
    dlg->close();
    txtest::Settle();
    for (int time = 1; time <= 5; ++time) {
      SCOPED_TRACE(time);
      ASSERT_NE(Sheet(c.window), nullptr);
      Trigger("acEdit");
      dlg = c.open();
      ASSERT_NE(dlg.data(), nullptr);
      ASSERT_TRUE(dlg->isVisible());
      EXPECT_EQ(dlg->geometry(), left);
      EXPECT_EQ(dlg->frameGeometry(), frame);
      dlg->close();
      txtest::Settle();
    }
  }
  EXPECT_EQ(ProgramComplaints(), "");
}
