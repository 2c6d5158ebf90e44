#pragma once
// An object page's picture as its window shows it and as it prints: a file that is a
// picture, or the cached picture of another program's object; any other object shows its
// icon and name (an unreadable one "Unknown content" and why, a missing link its path).
#include <QImage>
#include <QRect>
#include <QStringList>

#include <string>

#include "sheets/gui/print/SheetPrinter.h"

class QPainter;
class QStyle;
class TObjectPage;
struct TObjectContent;

// The picture a content holds (a picture file or another program's cached picture), decoded
// within the project's picture budget (sheets/gui/PictureBudget.h): the part shown (null:
// the whole) at target device pixels (invalid: its own size); null when it holds none or
// was left out, and then *leftOut (when given) says why ("" when it holds none).
QImage DecodeObjectPicture(const TObjectContent& content, std::string* leftOut = nullptr, QSize target = {},
                           QRect shown = {});

// The size in pixels of the picture a content holds, from its file's header (nothing
// decoded); invalid when it holds none or its format does not tell.
QSize ObjectPictureSize(const TObjectContent& content);

// The lines shown under the icon of a page without a picture; leftOut, when not empty, says
// why its picture is not shown.
QStringList ObjectLabelLines(const TObjectPage& page, const std::string& leftOut = {});

// Paints the icon and label lines of a page without a picture centred in area.
void PaintObjectLabel(QPainter& painter, const QRect& area, const TObjectPage& page, const QStyle* style,
                      const std::string& leftOut = {});

// What the page numbered itemId prints: its picture in its size mode (its size and
// resolution read from the file's header, the picture decoded only as the printed page is
// drawn, at the size it prints), or its icon and the lines its window shows, with its heading
// flag. Nothing when there is no such page or it is empty.
TObjectPrint ObjectPagePrint(int itemId);
