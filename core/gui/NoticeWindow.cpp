/*
 * Lays out and shows a reusable timed notice. ShowLines sets the gradient colours and a
 * contrasting text colour, sizes the window to the trimmed lines, centres it on a window or screen
 * and starts the single-shot timer. onTimer hides it, clears NoticeShowing and emits closed.
 * paintEvent draws the left-to-right gradient and a one-pixel border in the text colour.
 */
#include "core/gui/NoticeWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "core/UserMessages.h"
#include "core/gui/QtConvert.h"
#include "core/text/NumberFormat.h"

namespace {

int RoundedDiv(int a, int b) { return static_cast<int>(DelphiRound(static_cast<double>(a) / b)); }

}  // namespace

NoticeWindow::NoticeWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      line1_(new QLabel(this)),
      line2_(new QLabel(this)),
      timer_(new QTimer(this)) {
  setObjectName("notice");
  // The notice appears without taking focus from the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont font("Verdana");
  font.setPixelSize(13);
  font.setBold(true);
  setFont(font);
  for (QLabel* l : {line1_, line2_}) {
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
  }
  line1_->setObjectName("line1");
  line2_->setObjectName("line2");
  timer_->setSingleShot(true);
  timer_->setInterval(2000);
  connect(timer_, &QTimer::timeout, this, &NoticeWindow::onTimer);
}

void NoticeWindow::ShowLines(const QString& text1, const QString& text2, int intervalMs,
                             const QColor& from, const QColor& to, QWidget* centreOn) {
  // A notice still showing is restarted with the new text and interval.
  timer_->stop();
  from_ = from;
  to_ = to;
  const TColor textColour = ContrastTextColor(FromQColor(from), FromQColor(to));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, from);
  pal.setColor(QPalette::WindowText, ToQColor(textColour));
  setPalette(pal);
  for (QLabel* l : {line1_, line2_}) l->setPalette(pal);

  line1_->setText(text1.trimmed());
  line2_->setText(text2.trimmed());
  line1_->adjustSize();
  line2_->adjustSize();

  const int h = QFontMetrics(font()).height();
  const bool two = !line2_->text().isEmpty();
  int contentWidth = line1_->width();
  // The height scales with the font's line height h: with h = 16, one line gives 32 pixels and two
  // lines give 53 (160/3 rounded).
  int clientHeight = RoundedDiv(h * 6, 3);
  if (two) {
    contentWidth = std::max(contentWidth, line2_->width());
    clientHeight = RoundedDiv(h * 10, 3);
  }
  // Four pixels on each side, as the labels are centred.
  const int clientWidth = contentWidth + 8;
  setFixedSize(clientWidth, clientHeight);
  // With h = 16 the first line starts at 6 (32/5 rounded) and the second at 26 (128/5 rounded).
  line1_->move((clientWidth - line1_->width()) / 2, RoundedDiv(h * 2, 5));
  line2_->move((clientWidth - line2_->width()) / 2, RoundedDiv(h * 8, 5));
  line2_->setVisible(two);

  QRect area;
  if (centreOn) {
    area = centreOn->frameGeometry();
  } else {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    if (screen) area = screen->availableGeometry();
  }
  if (area.isValid()) move(area.center().x() - clientWidth / 2, area.center().y() - clientHeight / 2);

  NoticeShowing = true;
  timer_->setInterval(intervalMs);
  timer_->start();
  show();
  raise();
  repaint();
  // Events are processed here so the notice is painted before ShowLines returns.
  QCoreApplication::processEvents();
}

void NoticeWindow::KillNow() {
  // The restart ends in onTimer, so closed is still emitted; a hidden notice is left as it is.
  if (isVisible()) timer_->start(1);
}

void NoticeWindow::onTimer() {
  hide();
  NoticeShowing = false;
  emit closed();
}

void NoticeWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, width(), 0);
  g.setColorAt(0, from_);
  g.setColorAt(1, to_);
  p.fillRect(rect(), g);
  p.setPen(ToQColor(ContrastTextColor(FromQColor(from_), FromQColor(to_))));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
