#pragma once
// Where the diagram tests leave their pictures for a reviewer: <build>/beam-diagrams.
#include <QCoreApplication>
#include <QDir>
#include <QString>

inline QString DiagramPictureFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("beam-diagrams");
  return dir.filePath("beam-diagrams");
}
