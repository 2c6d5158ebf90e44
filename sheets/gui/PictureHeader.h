#pragma once
// What a picture's file says of it before any of it is decoded: its size in pixels and the
// resolution it names, so that a page can place a picture and decode only the part it shows
// at the size it is drawn (sheets/gui/PictureBudget.h).
#include <QByteArray>
#include <QSize>

struct TPictureHeader {
  QSize size;  // invalid when the format does not tell it before the picture is read
  // The resolution the file names in dots per metre (PNG, JPEG and BMP files name theirs);
  // a file that names none has the resolution a new picture has.
  int dotsPerMeterX = 0;
  int dotsPerMeterY = 0;
};

// format: a format name, or nullptr to tell it from the bytes.
TPictureHeader PictureHeader(const QByteArray& bytes, const char* format = nullptr);
