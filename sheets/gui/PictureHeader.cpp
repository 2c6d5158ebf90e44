#include "sheets/gui/PictureHeader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdint>

namespace {

std::uint32_t Big32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
  return v;
}
unsigned Big16(const QByteArray& b, qsizetype at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::int32_t Little32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
  return static_cast<std::int32_t>(v);
}

// A dimension in dots per metre as the picture readers keep it; 0 when out of reason.
int Dpm(double value) {
  return value >= 1 && value <= 1e6 ? static_cast<int>(std::lround(value)) : 0;
}

// PNG: the "pHYs" chunk (in dots per metre) among the chunks before the first "IDAT".
bool PngResolution(const QByteArray& b, int& x, int& y) {
  if (!b.startsWith("\x89PNG\r\n\x1a\n")) return false;
  for (qsizetype at = 8; at + 8 <= b.size();) {
    const std::uint32_t length = Big32(b, at);
    const QByteArray type = b.mid(at + 4, 4);
    if (type == "IDAT" || type == "IEND" || length > static_cast<std::uint32_t>(b.size())) return false;
    if (type == "pHYs" && length >= 9 && at + 17 <= b.size()) {
      if (b[at + 16] != 1) return false;  // no unit: only the proportions are named
      x = Dpm(Big32(b, at + 8));
      y = Dpm(Big32(b, at + 12));
      return true;
    }
    at += 12 + static_cast<qsizetype>(length);
  }
  return false;
}

// JPEG: the density of its "JFIF" segment, in dots per inch (unit 1) or per centimetre (2).
bool JpegResolution(const QByteArray& b, int& x, int& y) {
  if (!b.startsWith("\xff\xd8")) return false;
  for (qsizetype at = 2; at + 4 <= b.size();) {
    if (static_cast<unsigned char>(b[at]) != 0xff) return false;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    const unsigned length = Big16(b, at + 2);
    if (marker == 0xda || length < 2) return false;  // the picture's data starts
    if (marker == 0xe0 && length >= 14 && at + 16 <= b.size() && b.mid(at + 4, 5) == QByteArray("JFIF", 5)) {
      const int unit = b[at + 11];
      const double per = unit == 1 ? 100 / 2.54 : unit == 2 ? 100 : 0;
      if (per == 0) return false;
      x = Dpm(Big16(b, at + 12) * per);
      y = Dpm(Big16(b, at + 14) * per);
      return true;
    }
    at += 2 + static_cast<qsizetype>(length);
  }
  return false;
}

// BMP: the pixels per metre of its information header.
bool BmpResolution(const QByteArray& b, int& x, int& y) {
  if (!b.startsWith("BM") || b.size() < 46 || Little32(b, 14) < 40) return false;
  x = Dpm(Little32(b, 38));
  y = Dpm(Little32(b, 42));
  return true;
}

}  // namespace

TPictureHeader PictureHeader(const QByteArray& bytes, const char* format) {
  TPictureHeader out;
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  out.size = reader.size();
  int x = 0, y = 0;
  if (!PngResolution(bytes, x, y) && !JpegResolution(bytes, x, y)) BmpResolution(bytes, x, y);
  static const QImage fresh(1, 1, QImage::Format_RGB32);
  out.dotsPerMeterX = x > 0 ? x : fresh.dotsPerMeterX();
  out.dotsPerMeterY = y > 0 ? y : fresh.dotsPerMeterY();
  return out;
}
