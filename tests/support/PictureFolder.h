#pragma once
// What the offscreen window tests share: the folder beside the test programs where they leave
// their pictures for a reviewer, and letting posted events and deferred deletes run.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace txtest {

// <build folder>/<name>, made when missing.
inline QString PictureFolder(const QString& name) {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath(name);
  return dir.filePath(name);
}

inline void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace txtest
