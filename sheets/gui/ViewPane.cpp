/*
 * Shows sheet markup in a scroll area whose scrolled widget is a paint box holding the lines,
 * margins, fonts and colour. Each edit or setter ends in Changed, which marks the box for a new
 * layout and runs Relayout. Relayout lays the lines out at the box's width and resizes the box to
 * the sheet, so the scroll bars follow it. A paint lays out again while RefreshNeeded is set,
 * draws from the box's origin, and passes problems to a shared reporter from the event loop.
 */
#include "sheets/gui/ViewPane.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "core/gui/QtConvert.h"
#include "sheets/SheetMarkup.h"
#include "sheets/SheetProblems.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"
#include "sheets/gui/QtSheetCanvas.h"

// Fonts 1 to 5 come from the box's font: a 10-point base gives italic 10, bold 10, bold 11 for
// both 3 and 4, and 8 for 5, which never drops below 1 point.
TViewPaintBox::TViewPaintBox(TARViewPane* pane) : QWidget(pane), pane_(pane) {
  resize(300, 400);
  QFont base = font();
  VPFont[0] = base;
  VPFont[1] = base;
  VPFont[1].setItalic(true);
  VPFont[2] = base;
  VPFont[2].setBold(true);
  VPFont[3] = base;
  VPFont[3].setBold(true);
  VPFont[3].setPointSize(base.pointSize() + 1);
  VPFont[4] = VPFont[3];
  VPFont[5] = base;
  VPFont[5].setPointSize(std::max(1, base.pointSize() - 2));
}

TSheetLayoutParams TViewPaintBox::Params() const {
  TSheetLayoutParams p;
  p.dialect = TSheetDialect::Pane;
  // Font 5 is drawn in silver and the others in black; the width is the box's own, so a layout
  // follows the size Relayout last gave it.
  for (std::size_t i = 0; i < 6; ++i) p.fonts[i] = FromQFont(VPFont[i], i == 5 ? clSilver : clBlack);
  p.clientWidth = width();
  p.lineSpacePC = LineSpacePC;
  p.blankLinePC = BlankLinePC;
  p.leftMargin = LMargin;
  p.rightMargin = RMargin;
  p.minHeight = MinHt;
  p.minWidth = MinWid;
  p.formColour = DefColor;
  p.windowColour = DefColor;
  return p;
}

const TSheetLayout& TViewPaintBox::CalcBlockSize() {
  // Font 0 and the colour are taken afresh from the box and the pane, so a change to either shows
  // at the next layout.
  VPFont[0] = font();
  DefColor = pane_->background_;
  lines32_.clear();
  for (const std::string& l : TextLines) lines32_.push_back(ToU32(l));
  QtSheetMetrics metrics(this);
  layout_ = LayoutSheet(metrics, lines32_, Params(), Tabs);
  return layout_;
}

void TViewPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TSheetProblems problems;
  try {
    if (RefreshNeeded) CalcBlockSize();
    problems = layout_.problems;
    painter.fillRect(rect(), ToQColor(DefColor));
    QtSheetCanvas canvas(painter);
    const TSheetLayoutParams params = Params();
    TSheetRenderer renderer(canvas, params, layout_, Tabs);
    // Offsets stay 0 because the scroll area moves the whole box, so the box always paints from
    // its top left.
    renderer.Paint(lines32_, height(), 0, 0);
    problems.insert(problems.end(), renderer.Problems().begin(), renderer.Problems().end());
  } catch (const std::exception& e) {
    problems.push_back({"Error", std::string("ViewPane error calculating block size: ") + e.what(), ""});
  }
  // When the box's size no longer matches its layout, it is resized after the paint returns, never
  // from inside it.
  if (layout_.sheetWidth != width() || layout_.sheetHeight != height()) {
    QTimer::singleShot(0, pane_, [p = pane_] { p->Relayout(); });
  }
  if (!problems.empty()) {
    // shown from the event loop, never from inside the paint, each problem once
    static TSheetProblemReporter reporter;
    QTimer::singleShot(0, pane_, [problems] { reporter.Report(problems); });
  }
}

// ---- pane ----

TARViewPane::TARViewPane(QWidget* parent) : QScrollArea(parent) {
  // The box keeps the size Relayout gives it, and the scroll bars range over that size.
  setWidgetResizable(false);
  box_ = new TViewPaintBox(this);
  setWidget(box_);
  setWindowTitle(QStringLiteral("Please wait .."));
  setFocusPolicy(Qt::StrongFocus);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(background_));
  setPalette(pal);
  viewport()->setAutoFillBackground(true);
  viewport()->setPalette(pal);
  // Each scroll marks the box for a new layout at its next paint.
  auto refresh = [this](int) { box_->RefreshNeeded = true; };
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, refresh);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, refresh);
}

void TARViewPane::Changed() {
  box_->RefreshNeeded = true;
  Relayout();
}

void TARViewPane::Relayout() {
  box_->CalcBlockSize();
  const QSize want(box_->BlockWid(), box_->BlockHt());
  if (box_->size() != want) box_->resize(want);
  // The paint is asked for even when the size is unchanged, since the lines may differ.
  box_->update();
}

void TARViewPane::AddLine(const std::string& line) {
  box_->TextLines.push_back(line);
  Changed();
}

void TARViewPane::InsertLine(const std::string& line) {
  box_->TextLines.insert(box_->TextLines.begin(), line);
  Changed();
}

void TARViewPane::AddStrings(const std::vector<std::string>& lines) {
  box_->TextLines.insert(box_->TextLines.end(), lines.begin(), lines.end());
  Changed();
}

void TARViewPane::Clear() {
  box_->TextLines.clear();
  Changed();
}

void TARViewPane::SetLines(const std::vector<std::string>* lines) {
  if (lines) {
    box_->TextLines = *lines;
  } else {
    // A null list leaves one empty line, not none.
    box_->TextLines.assign(1, std::string());
  }
  Changed();
}

std::string TARViewPane::SourceTextString() const {
  std::string s;
  // Lines "a" and "b" give "a\r\nb", with no break after the last line, unlike TextAsString.
  for (std::size_t i = 0; i < box_->TextLines.size(); ++i) s += (i ? "\r\n" : "") + box_->TextLines[i];
  return s;
}

std::string TARViewPane::TextAsString() const {
  std::string s;
  for (const std::string& l : box_->TextLines) s += PaneLineDisplay(l) + "\r\n";
  return s;
}

void TARViewPane::SetLMargin(int value) {
  if (value == box_->LMargin) return;
  box_->LMargin = value;
  Changed();
}

void TARViewPane::SetBackground(TColor value) {
  // Returns early only when both the box and the pane already hold this colour.
  if (value == box_->DefColor && value == background_) return;
  background_ = value;
  box_->DefColor = value;
  QPalette pal = viewport()->palette();
  pal.setColor(QPalette::Window, ToQColor(value));
  viewport()->setPalette(pal);
  Changed();
}

void TARViewPane::SetPaneFont(int index, const QFont& font) {
  box_->VPFont[static_cast<std::size_t>(index)] = font;
  Changed();
}

void TARViewPane::SetRefFont(const QFont& font) {
  // no new layout: the font shows with the next change
  box_->VPFont[5] = font;
}

void TARViewPane::keyPressEvent(QKeyEvent* event) {
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  // A page is the viewport's height less 20 pixels, e.g. 280 for 300; arrow keys move 20 pixels,
  // and End keeps the left edge unless Ctrl is held.
  const int page = viewport()->height() - 20;
  switch (event->key()) {
    case Qt::Key_PageUp:
      v->setValue(v->value() - page);
      break;
    case Qt::Key_PageDown:
      v->setValue(v->value() + page);
      break;
    case Qt::Key_Home:
      v->setValue(0);
      h->setValue(0);
      break;
    case Qt::Key_End:
      v->setValue(v->maximum());
      h->setValue(event->modifiers() & Qt::ControlModifier ? h->maximum() : 0);
      break;
    case Qt::Key_Up:
      v->setValue(v->value() - 20);
      break;
    case Qt::Key_Down:
      v->setValue(v->value() + 20);
      break;
    case Qt::Key_Left:
      h->setValue(h->value() - 20);
      break;
    case Qt::Key_Right:
      h->setValue(h->value() + 20);
      break;
    default:
      QScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TARViewPane::resizeEvent(QResizeEvent* event) {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // The minimum size leaves room for one scroll bar: a 400 by 300 viewport with 17-pixel bars
  // gives MinWid 383 and MinHt 283.
  box_->MinHt = viewport()->height() - bar;
  box_->MinWid = viewport()->width() - bar;
  box_->RefreshNeeded = true;
  QScrollArea::resizeEvent(event);
  Relayout();
}
