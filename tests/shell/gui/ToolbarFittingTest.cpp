// The toolbar captions fitted on a real toolbar on the offscreen platform: long captions
// on a wide toolbar, short ones on a narrow one, and a smaller font when even those do not
// fit. The toolbars are drawn to PNG files beside the tests.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>

#include "shell/ShellFlags.h"
#include "shell/gui/ToolbarFitting.h"

namespace {

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

struct Bar {
  QMainWindow window;
  QToolBar* bar = nullptr;
  std::map<TFitButton, QAction*> actions;

  explicit Bar(int width) {
    bar = window.addToolBar(QStringLiteral("Main"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont f = bar->font();
    f.setPointSize(9);
    bar->setFont(f);
    bar->addAction(QStringLiteral("Open"));
    bar->addAction(QStringLiteral("Save"));
    const std::pair<TFitButton, const char*> buttons[] = {
        {TFitButton::PrintProject, "Print Project"}, {TFitButton::AddConnection, "... Connection"},
        {TFitButton::Summary, "Summary"},            {TFitButton::TileAll, "Tile All"},
        {TFitButton::AddColumn, "... Column"},       {TFitButton::SteelCheck, "Steel Check"},
        {TFitButton::ShowOpenings, "Openings"}};
    for (const auto& [b, caption] : buttons) actions[b] = bar->addAction(QString::fromUtf8(caption));
    window.resize(width, 120);
    window.show();
    QApplication::processEvents();
  }
  std::string Caption(TFitButton b) { return actions[b]->iconText().toStdString(); }
};

TEST(ToolbarFitting, CaptionsFollowTheToolbarsWidth) {
  ResetShellFlags();
  {
    Bar wide(1600);
    TToolbarFitting fitting(wide.bar);
    for (auto& [b, a] : wide.actions) fitting.SetButton(b, a);
    fitting.Fit();
    EXPECT_GE(fitting.Spare(), 0);
    EXPECT_EQ(wide.Caption(TFitButton::PrintProject), "Print Project");
    EXPECT_EQ(wide.Caption(TFitButton::ShowOpenings), "Openings");
    EXPECT_EQ(fitting.FontSize(), 9);
    EXPECT_TRUE(wide.window.grab().save(RenderFolder() + "/toolbar_wide.png"));
  }
  {
    // Room for the short captions only.
    Bar narrow(100);
    TToolbarFitting fitting(narrow.bar);
    for (auto& [b, a] : narrow.actions) fitting.SetButton(b, a);
    fitting.Fit();
    EXPECT_EQ(narrow.Caption(TFitButton::PrintProject), "PrtPrj");
    EXPECT_EQ(narrow.Caption(TFitButton::ShowOpenings), "Open");
    // Not even those fit: the font shrinks a point each pass, down to 5 points.
    EXPECT_EQ(fitting.FontSize(), 8);
    EXPECT_TRUE(RefitToolbarCaptions);
    for (int pass = 0; pass < 10 && RefitToolbarCaptions; ++pass) fitting.Fit();
    EXPECT_EQ(fitting.FontSize(), 5);
    EXPECT_FALSE(RefitToolbarCaptions);
  }
  {
    // Between the two: widen until some captions come back long.
    Bar middle(100);
    TToolbarFitting fitting(middle.bar);
    for (auto& [b, a] : middle.actions) fitting.SetButton(b, a);
    fitting.Fit();
    ResetShellFlags();
    QFont f = middle.bar->font();
    f.setPointSize(9);
    middle.bar->setFont(f);
    const int shortSpare = fitting.Spare();
    // Room for what "Openings" adds to "Open" and a little more.
    middle.window.resize(middle.window.width() - shortSpare + fitting.TextWidth("ings") + 4, 120);
    QApplication::processEvents();
    fitting.Fit();
    EXPECT_EQ(middle.Caption(TFitButton::ShowOpenings), "Openings");
    EXPECT_EQ(middle.Caption(TFitButton::PrintProject), "PrtPrj");
    // Every button stands whole inside the toolbar.
    QApplication::processEvents();
    QWidget* last = middle.bar->widgetForAction(middle.actions[TFitButton::ShowOpenings]);
    EXPECT_TRUE(last->isVisible());
    EXPECT_LE(last->geometry().right(), middle.bar->contentsRect().right());
    EXPECT_TRUE(middle.window.grab().save(RenderFolder() + "/toolbar_fitted.png"));
  }
  ResetShellFlags();
}

}  // namespace
