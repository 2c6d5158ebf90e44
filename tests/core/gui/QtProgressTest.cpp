// The progress dialog of long work on the offscreen platform, its time given by the test:
// nothing shows before half a second, then a bar with the work's title and count over the
// main window; Cancel reaches the work at its next step; work past its point of no return
// shows no Cancel; the window keeps taking paint events while the work runs. Pictures are
// progress_dialog*.png in <build>/core_gui_pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

#include "PictureFolder.h"
#include "core/Progress.h"
#include "core/gui/QtProgress.h"

namespace {

// A main window that counts its paint events.
class CountingWindow : public QMainWindow {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* e) override {
    ++paints;
    QMainWindow::paintEvent(e);
  }
};

class QtProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.setGeometry(50, 60, 800, 600);
    main_.show();
    txtest::Settle();
    SetProgress(&progress_);
  }
  void TearDown() override { SetProgress(nullptr); }

  void Picture(QWidget* w, const QString& name) {
    txtest::Settle();
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(txtest::PictureFolder(QStringLiteral("core_gui_pictures")) + "/" + name + ".png"));
  }

  CountingWindow main_;
  long nowMs_ = 0;
  QtProgress progress_{[this] { return static_cast<QWidget*>(&main_); }, [this] { return nowMs_; }};
};

TEST_F(QtProgressTest, ShowsAfterHalfASecondWithTitleAndCountThenCancelStopsTheWork) {
  TProgressSteps steps("Working out the items of Job.txv", 40);
  nowMs_ = QtProgress::kShowAfterMs - 1;
  EXPECT_FALSE(steps.Next());
  EXPECT_EQ(progress_.Dialog(), nullptr) << "short work shows nothing";
  nowMs_ = QtProgress::kShowAfterMs;
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(steps.Next());
  QProgressDialog* dialog = progress_.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->parentWidget(), &main_);
  EXPECT_EQ(dialog->labelText(), QStringLiteral("Working out the items of Job.txv"));
  EXPECT_EQ(dialog->maximum(), 40);
  EXPECT_EQ(dialog->value(), 10);
  QPushButton* cancel = dialog->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(cancel->isVisible());
  Picture(dialog, QStringLiteral("progress_dialog"));

  cancel->click();
  EXPECT_TRUE(steps.Next()) << "the work hears Cancel at its next step";
  EXPECT_TRUE(steps.Cancelled());
}

TEST_F(QtProgressTest, WorkPastItsPointOfNoReturnShowsNoCancel) {
  {
    TProgressSteps steps("Cutting item 3", 10, false);
    nowMs_ = QtProgress::kShowAfterMs;
    EXPECT_FALSE(steps.Next());
    QProgressDialog* dialog = progress_.Dialog();
    ASSERT_NE(dialog, nullptr);
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
    Picture(dialog, QStringLiteral("progress_dialog_no_cancel"));
    dialog->cancel();  // Esc, say
    EXPECT_FALSE(steps.Next());
  }
  EXPECT_EQ(progress_.Dialog(), nullptr) << "the dialog goes when the work ends";
}

TEST_F(QtProgressTest, TheWindowPaintsBetweenSteps) {
  TProgressSteps steps("Printing the project", 1000);
  const int before = main_.paints;
  for (int i = 1; i <= 20; ++i) {
    main_.update();
    nowMs_ = i * QtProgress::kPaintEveryMs;
    steps.Next();
  }
  EXPECT_GE(main_.paints - before, 10) << "the window was repainted while the work ran";
}

}  // namespace

// A step that ends a unit of work of unbounded size lets the window answer however little
// time has passed; a plain step waits for kPaintEveryMs. The clock stands still throughout,
// and a piece run inside another reaches the window through the outer one.
TEST_F(QtProgressTest, AnAnsweringStepLetsTheWindowAnswerWhateverTheTime) {
  TProgressSteps steps("Working out the items of Job.txv", 100);
  txtest::Settle();
  const int before = main_.paints;
  for (int i = 0; i < 5; ++i) {
    main_.update();
    steps.Next();
  }
  EXPECT_EQ(main_.paints, before) << "plain steps within kPaintEveryMs let the window paint";
  for (int i = 0; i < 5; ++i) {
    main_.update();
    steps.NextAnswering();
    EXPECT_EQ(main_.paints, before + i + 1) << "answering step " << i + 1;
  }
  {
    TProgressSteps inner("Choosing a section", 10);
    main_.update();
    inner.NextAnswering();
    EXPECT_EQ(main_.paints, before + 6) << "an inner piece's answering step";
  }
}

// Pieces of work that follow one another, each shorter than kPaintEveryMs (a save reads the
// file, lists the items, encodes, writes and frees the text, each its own piece), let the
// window paint between them once kPaintEveryMs has passed since it last did.
TEST_F(QtProgressTest, ShortPiecesInARowLetTheWindowPaintBetweenThem) {
  txtest::Settle();
  const int before = main_.paints;
  for (int k = 0; k < 4; ++k) {
    TProgressSteps piece("Writing Job.txv", 2);
    main_.update();
    nowMs_ += QtProgress::kPaintEveryMs * 3 / 4;
    piece.Next();
  }
  EXPECT_GE(main_.paints - before, 2) << "four pieces of 3/4 kPaintEveryMs each, one after another";
  EXPECT_EQ(progress_.Dialog(), nullptr) << "no piece ran for kShowAfterMs";
}
