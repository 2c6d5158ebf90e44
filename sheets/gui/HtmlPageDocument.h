#pragma once
// The document of an HTML page, as its window shows it and paper prints it: Times New Roman
// by default, Courier New for preformatted text, white paper. It fetches nothing a page
// names: no local file, no device, no network. A picture held inside the page ("data:")
// shows; any other picture leaves an empty space. Only a page shipped with the program,
// shown from its folder, takes its pictures and style sheets from that folder (ordinary
// files of a bounded size). Every HTML page that becomes a document goes through here.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextDocument>
#include <QVariant>
#include <string>
#include <vector>

#include "sheets/gui/HtmlPageTrial.h"

class THtmlPageDocument : public QTextDocument {
  Q_OBJECT
 public:
  explicit THtmlPageDocument(QObject* parent = nullptr);
  // Pictures and style sheets in folder (or below it) may be read; "" (the start) allows none.
  void AllowFilesIn(const QString& folder);
  const QString& AllowedFolder() const { return folder_; }

  // A picture the page names, as its file's header tells it (nothing decoded): its bytes and
  // size in pixels; none (empty bytes) when the page may not read it, it is no picture, or
  // it asks more than a picture may.
  struct TPicture {
    QByteArray bytes;
    QSize pixels;
  };
  const TPicture& Picture(const QString& name) const;
  // The picture named as a window shows it: the part shown at size device pixels, kept
  // while the window draws it so (scrolling draws it again, undecoded); null when it
  // cannot be decoded.
  QImage Shown(const QString& name, const QSize& size, const QRect& shown) const;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  // The bytes of what the page names, where it may read them; empty otherwise.
  QByteArray Fetched(const QUrl& name) const;

  QString folder_;
  QHash<QString, QVariant> fetched_;  // what loadResource gave, by type and name
  mutable QHash<QString, TPicture> pictures_;  // by name, as read
  struct TShown {
    QImage image;
    QSize size;
    QRect part;
  };
  mutable QHash<QString, TShown> shown_;  // by name, as a window last drew it
};

void SetUpHtmlPageDocument(THtmlPageDocument& document);
// The page's lines as the document's HTML, within what a page may ask of the layout
// (sheets/print/HtmlPageLimits.h). The canonical markup is first built into a document of
// its own that nothing lays out, and what the parser made of it is checked there: tables
// nested, the cells of its tables, and every length, indent, font size and picture size its
// formats hold. Before any of that the page is laid out at place by its trial
// (sheets/gui/HtmlPageTrial.h), where its cost cannot run away. Only a page that passes goes
// to document, parsed again from the same markup; any other becomes the notice naming the
// limit.
void SetHtmlPageLines(THtmlPageDocument& document, const std::vector<std::string>& lines,
                      const THtmlTrialPlace& place = {});
// Which limit the document built of markup (canonical markup, with the pictures document
// may read) passes, in words; "" when none.
std::string HtmlMarkupOver(const THtmlPageDocument& document, const QString& markup);

// Which limit the built (not yet laid out) document passes, in words; "" when none.
std::string HtmlDocumentOverLimits(const QTextDocument& document);
// What laying the built document out on a printed page's text width will take, worked out
// from its formats without laying it out: the height in pixels, and the steps (lines,
// paragraphs, cells and pictures laid out).
struct THtmlLayoutCost {
  double pixels = 0;
  double steps = 0;
};
THtmlLayoutCost HtmlDocumentLayoutCost(const QTextDocument& document);
// The text width in pixels that cost takes a page to have.
double HtmlLayoutCostWidth();
// Which budget of the whole page's layout the built document passes (its height, its
// steps), in words; "" when within both.
std::string HtmlDocumentLayoutOver(const QTextDocument& document);
