#pragma once
// The timed notice: a borderless, stay-on-top window with a colour gradient and one or two
// bold lines, which closes by itself when its timer runs out. One window is reused.
#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

class NoticeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit NoticeWindow(QWidget* owner);

  // Shows (or refreshes) the notice for intervalMs with the colour gradient from..to.
  // centreOn: the window to centre on; nullptr centres on its screen.
  void ShowLines(const QString& line1, const QString& line2, int intervalMs, const QColor& from,
                 const QColor& to, QWidget* centreOn);
  // Closes at the next timer tick, 1 ms from now.
  void KillNow();

  QLabel* line1() const { return line1_; }
  QLabel* line2() const { return line2_; }
  QTimer* timer() const { return timer_; }
  QColor fromColour() const { return from_; }
  QColor toColour() const { return to_; }

 signals:
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onTimer();

  QLabel* line1_;
  QLabel* line2_;
  QTimer* timer_;
  QColor from_;
  QColor to_;
};
