/*
 * Builds the start-up splash picture and drives its one change. A 10 ms timer calls Tick, which
 * asks ticks_ (given showing_) whether to wait, swap the large "*" for a red "7", or release the
 * splash. A file-scope QPointer holds the splash of this run and is shared by TheSplash,
 * SetTheSplash and CloseSplash. CloseSplash runs pending events with pauses before it closes the
 * splash.
 */
#include "shell/gui/SplashScreen.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "core/model/DesignData.h"

namespace {
// A QPointer turns null by itself when the splash is destroyed, so after the deferred delete in
// Tick the checks in CloseSplash see null without any other reset.
QPointer<SplashScreen> splash;

constexpr int kWidth = 440;
constexpr int kHeight = 240;
constexpr int kPanel = 50;

// Draws the whole 440 x 240 picture afresh on each call, so Show7 rebuilds every part and changes
// only the large label, which is drawn centred in a 130 x 150 box at x 300 with bigColour as its
// pen.
QPixmap SplashPicture(const QString& big, const QColor& bigColour) {
  QPixmap pixmap(kWidth, kHeight);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The logo: the product name with the registered sign.
  p.setPen(QColor(0x1F, 0x4E, 0x79));
  QFont logo(QStringLiteral("Verdana"), 30, QFont::Bold);
  p.setFont(logo);
  const QRect name(20, 30, 280, 70);
  p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Torvex"));
  QFont reg(QStringLiteral("Verdana"), 10);
  p.setFont(reg);
  // The registered sign starts 2 px past the name's measured width in the logo font, at x = 20 +
  // advance + 2, so it follows the name whatever width the font gives.
  p.drawText(QRect(20 + QFontMetrics(logo).horizontalAdvance(QStringLiteral("Torvex")) + 2, 38, 20, 20),
             Qt::AlignLeft | Qt::AlignTop, QStringLiteral("\u00AE"));
  QFont line(QStringLiteral("Verdana"), 10);
  p.setFont(line);
  p.drawText(QRect(20, 100, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Beams, steel members and timber"));
  // The large label.
  p.setPen(bigColour);
  QFont large(QStringLiteral("Verdana"), 48, QFont::Bold);
  p.setFont(large);
  p.drawText(QRect(300, 10, 130, 150), Qt::AlignCenter, big);
  // The bottom panel.
  const QRect panel(0, kHeight - kPanel, kWidth, kPanel);
  p.fillRect(panel, QColor(0xFF, 0xE0, 0x00));
  p.setPen(Qt::black);
  QFont bottom(QStringLiteral("Verdana"), 9, QFont::Bold);
  p.setFont(bottom);
  // Both panel texts use the same rect, inset 12 px on each side, one aligned left and one aligned
  // right.
  p.drawText(panel.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Version ") + QString::fromStdString(VersionText));
  p.drawText(panel.adjusted(12, 0, -12, 0), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("\u00A9 the Torvex developers"));
  return pixmap;
}
}  // namespace

// When runTimer is false no timer is made and timer_ stays null, which is why every stop below
// checks it first.
SplashScreen::SplashScreen(bool runTimer) : QSplashScreen(SplashPicture(QStringLiteral("*"), QColor(0x80, 0, 0))) {
  setObjectName(QStringLiteral("SplashScreen"));
  if (runTimer) {
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &SplashScreen::Tick);
    timer_->start(10);
  }
}

void SplashScreen::Tick() {
  switch (ticks_.Tick(showing_)) {
    case TSplashStep::Show7: Show7(); break;
    // Clears the shared pointer only when it still names this splash, then defers deletion so that
    // this timer slot returns before the object goes.
    case TSplashStep::Release:
      if (timer_) timer_->stop();
      if (splash == this) splash = nullptr;
      deleteLater();
      break;
    case TSplashStep::Wait: break;
  }
}

void SplashScreen::Show7() {
  // The timer stops here, so once the "7" shows, only a direct call to Tick can reach Release.
  if (timer_) timer_->stop();
  bigText_ = QStringLiteral("7");
  setPixmap(SplashPicture(bigText_, Qt::red));
  // Paints now instead of waiting for the event loop.
  repaint();
}

void SplashScreen::showEvent(QShowEvent* event) {
  showing_ = true;
  QSplashScreen::showEvent(event);
}

void SplashScreen::closeEvent(QCloseEvent* event) {
  // Stopping the timer on close keeps Show7 and Release from running after the splash is closed.
  if (timer_) timer_->stop();
  showing_ = false;
  QSplashScreen::closeEvent(event);
}

SplashScreen* TheSplash() { return splash; }
void SetTheSplash(SplashScreen* s) { splash = s; }

bool CloseSplash(int pauseMs) {
  if (splash && splash->Showing()) {
    // Five rounds of events then a pause; with the default 200 ms that is about one second before
    // closing.
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    // Checked again because the events processed above may have closed or deleted the splash.
    if (splash && splash->Showing()) splash->close();
  }
  return true;
}
