#pragma once
// Printing sheets on a paged device (a printer or a PDF file): the page heading on every
// page with the page number, the sheet laid out by the sheet layout in the printed fonts and
// painted through the sheet canvas, pages that end only between lines and keep the
// "keep together" blocks whole, page-break lines.
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <functional>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "core/fonts/StandardFonts.h"
#include "sheets/print/HeadingTemplate.h"
#include "sheets/print/HeadingText.h"
#include "sheets/print/PagePlan.h"
#include "sheets/print/PageSettings.h"
#include "sheets/pages/ObjectPage.h"

class QImage;
class QPagedPaintDevice;

struct TSheetPrintSetup;
struct TTabsBefore;

// What an object page prints for its placeholder line: its picture, fitted into the printable
// area by the page's size mode (the line's code says whether that area lies within the
// margins or spans the whole sheet width), and whether its pages carry the page heading.
struct TObjectPrint {
  QImage image;       // the picture decoded; null: decoded as it is drawn, or the label below
  // A picture decoded only as its page is drawn, pixels large: decode(target, shown,
  // instead) gives the part shown (in the picture's own pixels) at target device pixels,
  // or a null picture and in instead the lines printed in its place.
  QSize pixels;
  std::function<QImage(const QSize& target, const QRect& shown, QStringList& instead)> decode;
  double dpi = 96;    // the picture's pixels per inch at its natural size
  TObjectSizeMode mode = TObjectSizeMode::AutoSize;
  bool heading = true;
  // A page without a picture prints an icon and these lines (its file's name, or "Unknown
  // content" and why) centred in the area, in the sheet's first font.
  QImage icon;
  QStringList label;

  bool HasPicture() const { return !image.isNull() || (decode && !pixels.isEmpty()); }
  QSize PictureSize() const { return image.isNull() ? pixels : image.size(); }
};

// The room an object picture may take on paper, in device pixels: the width within the
// margins, the whole sheet width (its left edge relative to the left margin), the height
// below the heading, and the device's resolution.
struct TObjectRoom {
  int bodyW = 0;
  int wholeLeft = 0;
  int wholeW = 0;
  int bodyH = 0;
  int dpiX = 96;
  int dpiY = 96;
  // The height of a label's lines in a width, each wrapped row counted (unset: a quarter
  // inch a line).
  std::function<int(const QStringList& label, int width)> labelHeight;
};

// Where an object picture goes: the area it takes (x from the left margin, y from its line's
// top) and the rectangle the picture is drawn into (clipped to the area). Autosize keeps the
// natural size and shrinks a picture too large for the room; Clip and Centre keep it and cut
// what lies outside; Scale fits it to the width (or height) keeping its proportions; Stretch
// fills the room. A label takes the area's width and the height of a half-inch icon and its
// lines as they wrap in that width.
struct TObjectPlace {
  QRect area;
  QRect target;
};
TObjectPlace PlaceObjectPicture(const TObjectPrint& object, bool wholeWidth, const TObjectRoom& room);

struct TSheetPrintSetup {
  TSheetFontSet fonts;
  int lineSpacePC = 100;
  int blankLinePC = 30;
  TPrinterPage page;           // margins in cm (Metric) or inches
  THeadingTemplate heading;
  THeadingValues values;       // the page number is set for each page
  int firstPageNo = 1;
  // The pictures of the placeholder lines: code 16 the loading diagram, 17 the B.M. and
  // S.F. diagram of the beam itemId; each widthMM by heightMM on paper. Unset or a null
  // picture: the line prints nothing.
  std::function<QImage(int code, int itemId)> picture;
  int pictureWidthMM = 80;
  int pictureHeightMM = 60;
  bool pictureTile = true;  // both diagrams (code 18) side by side, else one above the other
  // The pictures of object pages (codes 14 and 15, the page's item number). Unset: those
  // lines print nothing.
  std::function<TObjectPrint(int itemId)> object;
  // The paper a PDF file is written on: the size and orientation of the printer's page, so
  // that a PDF file and a printout are the same pages. (A printer prints on its own page.)
  QPageSize paperSize = QPageSize(QPageSize::A4);
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// A picture a placeholder line stands for: its line and the pictures (one or two).
struct TPlacedPicture {
  std::size_t line = 0;
  std::vector<QImage> images;
  bool object = false;  // an object page's picture (or label), drawn at place
  TObjectPlace place;
  // an object page's picture decoded as it is drawn (TObjectPrint::decode), and its size
  QSize pixels;
  std::function<QImage(const QSize& target, const QRect& shown, QStringList& instead)> decode;
  QStringList label;    // an object page's label lines (images: its icon)
};

// The sheet lines as printed: a diagram or object placeholder becomes blank lines as tall as
// its pictures (kept together, its first line in pictures); a placeholder without a picture
// is not drawn. blankLinePix: the height of a blank line; pictureH: the height of one
// diagram; room: the room for object pictures (two diagrams one above the other that are
// taller than room.bodyH go one after the other, each kept whole); clearance: the room
// left below each picture for the ink of the next line.
std::vector<std::string> PrintableLines(const std::vector<std::string>& lines, const TSheetPrintSetup& setup,
                                        int blankLinePix, int pictureH, std::vector<TPlacedPicture>& pictures,
                                        const TObjectRoom& room = {}, int clearance = 0);

class TSheetPrinter {
 public:
  // Starts painting on device; the device's page must have no margins of its own (the
  // setup's margins are used). Ok() is false when the device could not be opened.
  TSheetPrinter(QPagedPaintDevice& device, TSheetPrintSetup setup);
  ~TSheetPrinter();
  TSheetPrinter(const TSheetPrinter&) = delete;
  TSheetPrinter& operator=(const TSheetPrinter&) = delete;

  bool Ok() const { return painter_.isActive(); }
  // Prints one sheet from a new page with the copy allocation for "%A"; the pages printed.
  // A sheet that holds only object pictures whose pages print no heading goes without it.
  int PrintSheet(const std::vector<std::string>& lines, const std::string& allocation);
  // Prints a picture on a page of its own under the heading, widthMM wide at most (its
  // proportions kept, never wider than the page's text); false when nothing could be printed.
  bool PrintPicture(const QImage& picture, int widthMM, const std::string& allocation);
  // The page number the next page gets.
  int NextPageNo() const { return pageNo_; }
  // Starts another copy of the set: its pages are numbered from the first page number again.
  void StartCopy();
  // Ends the output (also done by the destructor).
  void Finish();

 private:
  int Px(float length) const;  // a length of the setup's unit in device pixels
  void StartPage();
  // Starts a page with its heading (unless headed is false); the top of the room below it.
  int StartHeadedPage(const std::string& allocation, bool headed = true);
  int HeadingGap(int headH) const;
  // The heading's values for measuring it (the widest page number), its width and its
  // height on the pages of a copy (0 when not headed).
  THeadingValues SizingValues(const std::string& allocation) const;
  int HeadW() const;
  int HeadH(const std::string& allocation, bool headed);
  // The heading as it prints on the pages of a copy: the template, its fonts made smaller
  // where a word would not stand whole in its cell or the heading would leave the body less
  // than kBodyShareOfPage of the page's height within the margins.
  const THeadingTemplate& Heading(const std::string& allocation);
  // The width of printed lines (rules, boxes, the heading's borders) in device pixels.
  int LinePen() const;
  // An HTML text page: rendered as HTML below the heading, over as many pages as it takes.
  int PrintHtmlSheet(const std::vector<std::string>& lines, const std::string& allocation);
  // The steps of PrintSheet, in order.
  struct TSheetJob;
  void FrameSheet(TSheetJob& job, const std::vector<std::string>& sheetLines, const std::string& allocation);
  void LayOutSheet(TSheetJob& job, const std::vector<std::string>& sheetLines);
  std::vector<TPageSlice> PlanSheetPages(TSheetJob& job) const;
  void PaintSheetPage(TSheetJob& job, const TPageSlice& page, const std::string& allocation,
                      TTabsBefore& tabsBefore);
  // The font of an object page's label: the sheet's first font, made smaller (down to the
  // smallest printed size) until the label's lines wrapped in width stand in height.
  QFont ObjectLabelFont(const QStringList& label, int width, int height) const;
  // An object picture decoded as its page is drawn (sheets/gui/PagePicture.h); the lines in
  // its place when it cannot be decoded.
  void DrawDecodedPicture(const TPlacedPicture& placed);
  // The sheet's lines are all pictures of object pages that print no heading.
  bool OnlyUnheadedObjects(const std::vector<std::string>& lines) const;

  QPagedPaintDevice& device_;
  TSheetPrintSetup setup_;
  QPainter painter_;
  bool firstPage_ = true;
  int pageNo_ = 1;
  // the heading fitted for the copy allocation fittedFor_ (fitted_: worked out)
  THeadingTemplate fittedHeading_;
  std::string fittedFor_;
  bool fitted_ = false;
};

// An HTML page laid out for paper: its preformatted lines wrapped, its pictures and tables
// fitted to the text's width (bodyW device pixels of device), the whole scaled down when it
// is still wider (scale), and cut into pages of pageW by pageH (document units) between its
// text lines, each page's top and bottom.
struct THtmlPaperLayout {
  double scale = 1;
  double pageW = 0;
  double pageH = 0;
  std::vector<std::pair<double, double>> pages;
};
class QTextDocument;
THtmlPaperLayout LayOutHtmlForPaper(QTextDocument& document, const QPaintDevice& device, int bodyW, int bodyH);

// The least line spacing of a printed sheet, in per cent of the font's height: the letters of
// two rows (capitals to descenders, about four fifths of the height, and a lowered run below
// them) never print over each other, whatever spacing the settings ask for.
constexpr int LeastPrintedLineSpacePC = 90;

// The least share of a page's height within its margins that the body of a sheet keeps below
// the page heading, whatever the heading's fonts.
constexpr double kBodyShareOfPage = 0.5;

// Prints the sheets to a PDF file, one copy per allocation (an empty list: one copy with no
// allocation), each copy's pages numbered from 1. False with a message when the file cannot
// be written; pages: the pages printed.
bool PrintSheetsToPdf(const QString& file, const std::vector<std::vector<std::string>>& sheets,
                      const std::vector<std::string>& allocations, const TSheetPrintSetup& setup, std::string& error,
                      int* pages = nullptr);

// Writes a PDF file of 600 dots per inch on the paper (A4 portrait unless told) with the page
// margins: paint draws on it and
// answers whether it could. Saved as every file of the user is (core/files/UserFileSave.h:
// an earlier file's backup copy, then the new one written beside it, taking the name only
// when whole); false with a message when it could not be written (an earlier file stays).
bool WritePdfFile(const QString& file, const std::function<bool(QPagedPaintDevice&)>& paint, std::string& error,
                  const QMarginsF& margins = QMarginsF(0, 0, 0, 0), const QPageSize& paperSize = QPageSize(QPageSize::A4),
                  QPageLayout::Orientation orientation = QPageLayout::Portrait);
