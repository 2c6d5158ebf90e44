#pragma once
// Owner-drawn coloured tabs: each tab in its entry of TabColours (greyed when its
// TabColourAsIs flag is cleared), the active one lighter round a core of its colour.
#include <QTabBar>

class QPainter;
class QTabWidget;

void DrawColourTab(QPainter& painter, int index, const QRect& rect, const QString& caption, bool active);

class ColourTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit ColourTabBar(QWidget* parent = nullptr);
  // Themed: drawn by the visual style instead of the tab colours.
  void setThemed(bool themed);
  bool themed() const { return themed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool themed_ = false;
};

// The tab widget's tabs are drawn by the visual style, in its font.
void PrepareColourTabs(QTabWidget* control);
// The tab widget's tabs are owner-drawn in the tab colours.
void UseColourTabs(QTabWidget* control);
