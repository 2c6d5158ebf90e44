#pragma once
// The pictures of an HTML page as its document lays them out and draws them: laid out at the
// size the page asks for, or their own as their files' headers tell it, and drawn as every
// page draws a picture (sheets/gui/PagePicture.h): only what the painter shows, decoded at
// the device pixels it covers, and let go. A picture the page may not read, or one past the
// limits, stays an empty space of 16 pixels square. Nothing is decoded to lay a page out.
#include <QObject>
#include <QSize>
#include <QTextObjectInterface>

class QTextImageFormat;
class THtmlPageDocument;

class THtmlPictureHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  explicit THtmlPictureHandler(QObject* parent) : QObject(parent) {}
  QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                  const QTextFormat& format) override;
};

// A picture's own size as the layout takes it: from its file's header in an HTML page's
// document (an empty space's 16 x 16 when it has none); in any other document, that of the
// picture the document gives.
QSize HtmlPictureOwnSize(const QTextDocument& document, const QTextImageFormat& format);

// Makes document's layout lay out and draw its pictures so.
void DrawHtmlPagePictures(THtmlPageDocument& document);
