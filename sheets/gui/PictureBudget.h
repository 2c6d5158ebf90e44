#pragma once
// Pictures decoded for the pages of a project: object pages (their windows and their print)
// and pictures held in HTML pages alike. A picture is decoded once however many pages show
// it or however it is named (the same bytes give the same picture), and all the decoded
// pictures held at one time keep within one budget: a picture that would pass it is not
// decoded, and its page shows its icon and says why. A decoded picture nobody holds any
// longer (its page closed, its project gone) gives its room back. The budget is the pages'
// one memory budget (sheets/MemoryBudget.h), shared with the objects object pages hold.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <string>

#include "sheets/MemoryBudget.h"

// The budget for decoded pictures held at once, with the objects held, in bytes.
inline constexpr qint64 kPictureBudgetBytes = kPageMemoryBudgetBytes;

struct TDecodedPicture {
  QImage image;        // null when the bytes hold no picture, or it was left out
  std::string leftOut;  // why a picture was not decoded ("" when it was, or when it is none)
};

// The picture the bytes hold (format: a format name, or nullptr to tell it from the bytes),
// as a page draws it: the part shown (in the picture's own pixels; null: the whole) decoded
// straight at target, the size it takes on the device in device pixels (invalid: its own
// size), never larger than its own pixels. Every picture a page shows or prints is decoded
// here. A picture held by no one is let go before another is decoded.
TDecodedPicture DecodedPicture(const QByteArray& bytes, const char* format = nullptr, QSize target = {},
                               QRect shown = {});

// For tests: the bytes of the decoded pictures held, and the decodes made so far.
qint64 DecodedPictureBytes();
long long PictureDecodesMade();
// For tests and benchmarks: the most bytes of decoded pictures held at one time since the
// last reset, and that reset.
qint64 DecodedPicturePeak();
void ResetDecodedPicturePeak();
// For tests: the pages' one budget (kPictureBudgetBytes at start), and the held pictures let go.
void SetPictureBudget(qint64 bytes);
void ForgetDecodedPictures();
