// A sheet window that was scrolled and then gets bigger: the scroll bars lose range inside
// the layout, which runs from the paint. Nothing may paint again from inside that paint;
// the window must come through every way of growing with its sheet drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/fonts/StandardFonts.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "support/EachRow.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("sheets-render");
  return dir.filePath("sheets-render");
}

// Fails the test when Qt reports a paint started inside a paint.
class RecursivePaintWatch {
 public:
  RecursivePaintWatch() {
    Hits() = 0;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
      if (text.contains(QStringLiteral("Recursive repaint"))) ++Hits();
    });
  }
  ~RecursivePaintWatch() { qInstallMessageHandler(previous_); }
  static int& Hits() {
    static int hits = 0;
    return hits;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

// Lets the window paint as the event loop would, then once more through a grab.
QImage PaintNow(QWidget* w) {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  return w->grab().toImage();
}

void PressF8(QWidget* w) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

struct GrowCase {
  const char* name;
  std::function<void(QMdiSubWindow*, TViewer*)> grow;
};

TEST(ViewerGrowTest, ScrolledWindowSurvivesEveryWayOfGrowing) {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  FakeMainWindow main;
  main.SetItemArea(880, 640);
  RecordingUserMessages messages;
  RecursivePaintWatch watch;

  const std::vector<GrowCase> cases = {
      {"drag_corner", [](QMdiSubWindow* sub, TViewer*) { sub->resize(860, 620); }},
      {"f8_expand", [](QMdiSubWindow*, TViewer* v) { PressF8(v); }},
      {"maximise", [](QMdiSubWindow* sub, TViewer*) { sub->showMaximized(); }},
  };
  txtest::EachRow(cases, [&](const GrowCase& c) {
    SCOPED_TRACE(c.name);
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    DefaultViewerRect = TRect::FromBounds(10, 10, 420, 320);
    auto* v = new TViewer;
    std::vector<std::string> lines;
    for (int i = 1; i <= 28; ++i)
      lines.push_back("Line " + std::to_string(i) + "<!>a long text that runs past the narrow window " +
                      std::to_string(i * 7));
    v->SetLines(&lines);
    QMdiSubWindow* sub = v->ShowInArea(&area);
    PaintNow(&area);
    // shrink, so that both bars show, and scroll both to their ends
    sub->resize(260, 200);
    PaintNow(&area);
    v->CalcLayout();
    ASSERT_TRUE(v->VerticalBar()->isVisible());
    ASSERT_TRUE(v->HorizontalBar()->isVisible());
    v->VerticalBar()->setValue(v->VerticalBar()->maximum());
    v->HorizontalBar()->setValue(v->HorizontalBar()->maximum());
    PaintNow(&area);
    // now grow: the bars lose range while the window paints
    c.grow(sub, v);
    PaintNow(&area);
    // a drag lays out at the end of the move: wait for it (bounded, in case it never comes)
    QElapsedTimer waited;
    waited.start();
    while (v->VerticalBar()->isVisible() && waited.elapsed() < 10000) {
      QEventLoop loop;
      QTimer::singleShot(20, &loop, &QEventLoop::quit);
      loop.exec();
      PaintNow(&area);
    }
    const QImage image = PaintNow(&area);
    EXPECT_EQ(RecursivePaintWatch::Hits(), 0);
    EXPECT_GT(sub->width(), 600);
    EXPECT_GT(sub->height(), 450);
    ASSERT_TRUE(image.save(OutputFolder() + "/sheet_grown_" + c.name + ".png"));
    // all the lines fit now, so the view is back at the top
    EXPECT_FALSE(v->VerticalBar()->isVisible());
    // and the grown window still scrolls and paints when made small again
    if (sub->isMaximized()) sub->showNormal();
    if (v->Expanded()) v->SetExpanded(false);
    sub->resize(300, 220);
    PaintNow(&area);
    v->CalcLayout();
    EXPECT_TRUE(v->VerticalBar()->isVisible());
    EXPECT_EQ(RecursivePaintWatch::Hits(), 0);
    sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  EXPECT_EQ(messages.BoxCount(), 0u);
}

}  // namespace
