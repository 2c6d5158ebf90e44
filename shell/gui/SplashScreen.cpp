#include "shell/gui/SplashScreen.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QThread>

#include "core/model/DesignData.h"

namespace {
QPointer<SplashScreen> splash;

QPixmap SplashPicture() {
  QPixmap pixmap(420, 220);
  pixmap.fill(QColor(0x1F, 0x4E, 0x79));
  QPainter p(&pixmap);
  p.setPen(Qt::white);
  QFont big(QStringLiteral("Sans Serif"), 28, QFont::Bold);
  p.setFont(big);
  p.drawText(QRect(0, 40, 420, 60), Qt::AlignCenter, QStringLiteral("Torvex 7"));
  QFont small(QStringLiteral("Sans Serif"), 11);
  p.setFont(small);
  p.drawText(QRect(0, 110, 420, 30), Qt::AlignCenter, QStringLiteral("Beams, steel members and timber"));
  p.drawText(QRect(0, 170, 420, 30), Qt::AlignCenter,
             QStringLiteral("Version ") + QString::fromStdString(VersionText));
  return pixmap;
}
}  // namespace

SplashScreen::SplashScreen() : QSplashScreen(SplashPicture()) {}

SplashScreen* TheSplash() { return splash; }
void SetTheSplash(SplashScreen* s) { splash = s; }

bool CloseSplash(int pauseMs) {
  if (splash && splash->Showing()) {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    if (splash && splash->Showing()) splash->close();
  }
  return true;
}
