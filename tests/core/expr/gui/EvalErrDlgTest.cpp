// The correction dialog: what it shows (the field it corrects, the character the evaluator
// stopped at made visible), its size and place, its limits, that it cannot be cancelled, and
// a correction through it from Evaluate to the caller's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "core/expr/Evaluate.h"
#include "core/expr/ExprContext.h"
#include "core/expr/ExprCorrector.h"
#include "core/gui/EvalErrDlg.h"
#include "core/text/NumberFormat.h"

namespace {

TEST(EvalErrDlg, ShowsMessageAndTextWithinTheLimit) {
  TEvalErrDlg dlg;
  dlg.Setup("Invalid character found (2K<B>3</B>)", "2k3", 5);
  EXPECT_EQ(dlg.windowTitle(), "Please correct error in expression");
  EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(dlg.ExprLine->text(), "2k3");
  EXPECT_EQ(dlg.ExprLine->maxLength(), 5);
  EXPECT_TRUE(dlg.pnErrorMsg->font().bold());
  // the marked character stands out from the bold message
  EXPECT_EQ(dlg.pnErrorMsg->text().toStdString(), std::string("Invalid character found (2K<span style=\"") +
                                                      TEvalErrDlg::BadCharStyle + "\">3</span>)");
  EXPECT_EQ(dlg.ExprLine->width(), dlg.width() - 10);
  EXPECT_TRUE(dlg.lbWhere->isHidden()) << "nothing named: no line for it";
}

TEST(EvalErrDlg, AMarkedBlankOrControlCharacterIsShownBySign) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"Invalid character found (2<B> </B>3)", "\u2423"},      // a blank: open box
      {"Invalid character found (2<B>\t</B>3)", "\u2192"},     // a tab: arrow
      {"Invalid character found (2<B>\u00a0</B>3)", "[U+00A0]"},  // no-break space
      {"Invalid character found (2<B>\u200b</B>3)", "[U+200B]"},  // zero-width space
      {"Invalid character found (1<b>%</b>)", "%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TEvalErrDlg dlg;
    dlg.Setup(c.message, "x", 10);
    const std::string html = dlg.pnErrorMsg->text().toStdString();
    EXPECT_NE(html.find(std::string("\">") + c.shown + "</span>"), std::string::npos) << html;
  }
}

TEST(EvalErrDlg, WideEnoughForTheCaptionTheMessageAndTheField) {
  TEvalErrDlg dlg;
  const std::string where = "Item 12, load \"first floor joists\": Loading w1";
  dlg.Setup("Consecutive operators not permitted (+*)", "1", 2, where);
  dlg.show();
  QApplication::processEvents();
  EXPECT_TRUE(dlg.lbWhere->isVisible());
  EXPECT_EQ(dlg.lbWhere->text().toStdString(), where);
  const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
  EXPECT_GE(dlg.width(), caption.horizontalAdvance(dlg.windowTitle()) + 100);
  const QFontMetrics message(dlg.pnErrorMsg->font());
  EXPECT_GE(dlg.pnErrorMsg->width(), message.horizontalAdvance("Consecutive operators not permitted (+*)"))
      << "the message stands on one line";
  EXPECT_GE(dlg.lbWhere->width(), QFontMetrics(dlg.lbWhere->font()).horizontalAdvance(dlg.lbWhere->text()));
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("core-render");
  EXPECT_TRUE(dlg.grab().save(dir.filePath("core-render/eval_err_dialog.png")));
  dlg.hide();
  // The dialog with its caption, in a frame like the one the desktop gives it, correcting a
  // load value with a stray blank: a picture to look at.
  QMdiArea area;
  area.resize(700, 260);
  auto* framed = new TEvalErrDlg;
  framed->Setup("Invalid character found (2.5<B> </B>3)", "2.5 3", 20, "Item 3, load \"floor\": Loading w1");
  QMdiSubWindow* sub = area.addSubWindow(framed);
  area.show();
  sub->show();
  sub->adjustSize();
  sub->move(10, 10);
  QApplication::processEvents();
  EXPECT_GE(sub->width(), caption.horizontalAdvance(framed->windowTitle()) + 100);
  // The frame draws its caption in bold: the whole caption fits beside the frame's buttons.
  QFont boldTitle = QApplication::font("QMdiSubWindowTitleBar");
  boldTitle.setBold(true);
  EXPECT_GE(sub->width(), QFontMetrics(boldTitle).horizontalAdvance(framed->windowTitle()) + 100);
  EXPECT_TRUE(area.grab().save(dir.filePath("core-render/eval_err_dialog_framed.png")));
}

TEST(EvalErrDlg, MessageTextOtherThanBoldIsEscaped) {
  TEvalErrDlg dlg;
  dlg.Setup("Consecutive operators not permitted (<*)", "3<*2", 10);
  EXPECT_EQ(dlg.pnErrorMsg->text(), "Consecutive operators not permitted (&lt;*)");
}

TEST(EvalErrDlg, ClosingKeepsTheTextThereIsNoCancel) {
  TEvalErrDlg dlg;
  dlg.Setup("Division by zero", "5/0", 10);
  QTimer::singleShot(0, &dlg, [&] {
    dlg.ExprLine->setText("5/2");
    dlg.reject();
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_EQ(dlg.Text(), "5/2");
}

TEST(EvalErrDlg, PlacedAtTheBottomRightOfTheMainWindowAndOnIt) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  TEvalErrDlg dlg;
  dlg.Setup("Overflow", "1E999", 10);
  dlg.PlaceAt(&main);
  const QRect area = main.frameGeometry();
  const QSize size = dlg.size().expandedTo(dlg.sizeHint());
  EXPECT_EQ(dlg.pos(), QPoint(area.right() - size.width() + 1, area.bottom() - size.height() + 1));
  // a main window smaller than the dialog: the dialog starts at its top-left corner
  main.setGeometry(300, 200, 120, 60);
  dlg.PlaceAt(&main);
  EXPECT_EQ(dlg.pos(), main.frameGeometry().topLeft());
  // shown, it is placed again with its frame and stays on the main window
  main.setGeometry(100, 100, 800, 600);
  main.show();
  dlg.PlaceAt(&main);
  dlg.show();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(main.frameGeometry().contains(dlg.frameGeometry())) << "dialog off the main window";
  EXPECT_EQ(dlg.frameGeometry().bottomRight(), main.frameGeometry().bottomRight());
  dlg.hide();
}

TEST(EvalErrCorrector, CorrectionThroughTheDialogReachesTheCaller) {
  ScopedNumberFormat format('.', ',');
  TEvalErrCorrector corrector;
  ScopedExprCorrector install(&corrector);
  // Types the correction into whichever correction dialog is open, then presses OK.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dlg = qobject_cast<TEvalErrDlg*>(w); dlg && dlg->isVisible()) {
        EXPECT_EQ(dlg->ExprLine->text(), "15?");
        EXPECT_EQ(dlg->lbWhere->text(), "Item 4: span");
        dlg->ExprLine->setText("1.5");
        dlg->btOK->click();
      }
    }
  });
  std::string xp = "15?";
  const ScopedExprContext where("Item 4: span");
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 1.5);
  EXPECT_EQ(xp, "1.5");
}

}  // namespace
