#include "sheets/gui/Viewer.h"
#include "sheets/gui/print/RtfCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "core/fonts/StandardFonts.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/text/NumberFormat.h"
#include "platform/channel/MainChannel.h"
#include "platform/codec/Win1252.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/text/TextLines.h"
#include "sheets/SheetMarkup.h"
#include "sheets/SheetRenderer.h"
#include "sheets/TabLines.h"
#include "sheets/U32Text.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/QtSheetCanvas.h"

namespace {

std::vector<TViewer*>& Registry() {
  static std::vector<TViewer*> viewers;
  return viewers;
}

constexpr int kVBarWidth = 17;
constexpr int kPanelHeight = 19;

}  // namespace

// The area the sheet is painted on; mouse and paint go to the window.
class TSheetSurface : public QWidget {
 public:
  explicit TSheetSurface(TViewer* viewer) : QWidget(viewer), viewer_(viewer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    viewer_->PaintSheet(painter, event->rect());
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (viewer_->Activated) SendToMain(wmEditActiveItem);
  }
  void contextMenuEvent(QContextMenuEvent* event) override { viewer_->popup_->popup(event->globalPos()); }

 private:
  TViewer* viewer_;
};

struct TViewer::ProblemState {
  TSheetProblemReporter reporter;
  TSheetProblems pending;
  bool queued = false;
};

TViewer::TViewer(QWidget* parent) : QWidget(parent), problems_(new ProblemState) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  outer->setMenuBar(menuBar_);
  viewMenu_ = menuBar_->addMenu(QStringLiteral("&Menu"));
  viewMenu_->setEnabled(false);
  viewMenu_->setToolTipsVisible(true);
  popup_ = new QMenu(this);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  surface_ = new TSheetSurface(this);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  vbar_->setFixedWidth(kVBarWidth);
  vbar_->setFocusPolicy(Qt::NoFocus);
  bottomPanel_ = new QWidget(this);
  bottomPanel_->setFixedHeight(kPanelHeight);
  auto* bottom = new QHBoxLayout(bottomPanel_);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  hbar_ = new QScrollBar(Qt::Horizontal, bottomPanel_);
  hbar_->setFocusPolicy(Qt::NoFocus);
  corner_ = new QToolButton(bottomPanel_);
  corner_->setAutoRaise(true);
  corner_->setFixedWidth(kVBarWidth);
  corner_->setFocusPolicy(Qt::NoFocus);
  bottom->addWidget(hbar_, 1);
  bottom->addWidget(corner_);
  grid->addWidget(surface_, 0, 0);
  grid->addWidget(vbar_, 0, 1);
  grid->addWidget(bottomPanel_, 1, 0, 1, 2);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);
  outer->addLayout(grid, 1);
  vbar_->hide();
  bottomPanel_->hide();

  // A bar also moves when the layout takes range from it, and the layout runs inside the
  // paint: a move only asks for a paint, it never paints at once.
  auto repaint = [this](int) { surface_->update(); };
  connect(vbar_, &QScrollBar::valueChanged, this, repaint);
  connect(hbar_, &QScrollBar::valueChanged, this, repaint);
  connect(vbar_, &QScrollBar::valueChanged, this,
          [this](int v) { vbar_->setToolTip(QString::number(v) + "/" + QString::number(vmax_)); });

  sizeMoveTimer_ = new QTimer(this);
  sizeMoveTimer_->setSingleShot(true);
  sizeMoveTimer_->setInterval(150);
  connect(sizeMoveTimer_, &QTimer::timeout, this, [this] { EndSizeMove(); });

  lines_.reserve(128);
  setWindowTitle(QStringLiteral("Please wait .."));
  RebuildMenu();
  Registry().push_back(this);
}

TViewer::~TViewer() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  assocObj_ = nullptr;
  delete problems_;
}

QMdiSubWindow* TViewer::ShowInArea(QMdiArea* area) {
  if (DefaultViewerRect.Left < 0) DefaultViewerRect = TRect::FromBounds(0, DefaultViewerRect.Top, DefaultViewerRect.Width(), DefaultViewerRect.Height());
  if (DefaultViewerRect.Top < 0) DefaultViewerRect = TRect::FromBounds(DefaultViewerRect.Left, 0, DefaultViewerRect.Width(), DefaultViewerRect.Height());
  // The frame is made, placed, shown and laid out before it takes a title: the frame works
  // out its title bar again on each of these passes, and with a title that means eliding it
  // anew each time. Nothing is painted before the title below is set, so the title shows as it
  // would have.
  setWindowTitle(QString());
  sub_ = area->addSubWindow(this);
  sub_->setAttribute(Qt::WA_DeleteOnClose);
  sub_->installEventFilter(this);
  connect(sub_, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
    const bool was = oldState & Qt::WindowActive;
    const bool now = newState & Qt::WindowActive;
    if (was != now) Activate(now);
    if ((newState & Qt::WindowMaximized) && !(oldState & Qt::WindowMaximized)) {
      // maximising expands the window to the item area instead
      QTimer::singleShot(0, this, [this] {
        if (sub_) {
          applyingGeometry_ = true;
          sub_->showNormal();
          applyingGeometry_ = false;
        }
        SetExpanded(true);
        sizeMoveTimer_->stop();
      });
    }
  });
  applyingGeometry_ = true;
  sub_->setGeometry(DefaultViewerRect.Left, DefaultViewerRect.Top, DefaultViewerRect.Width(), DefaultViewerRect.Height());
  sub_->show();
  applyingGeometry_ = false;
  CalcLayout();
  // The layout passes that the frame and the sheet asked for while they were set up run
  // now, untitled, instead of at the next pass of the event loop.
  QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(sub_, QEvent::LayoutRequest);
  setWindowTitle(QStringLiteral("Please wait ."));
  if (assocObj_ && !(sub_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) && !expanded_) RegSizePos();
  return sub_;
}

QWidget* TViewer::Frame() { return sub_ ? static_cast<QWidget*>(sub_.data()) : window(); }

// ---- lines ----

void TViewer::LinesChanged() {
  Updated = true;
  problems_->reporter.Forget();
  surface_->update();
}

void TViewer::AddLine(const std::string& line) {
  lines_.push_back(line);
  LinesChanged();
}

void TViewer::InsertLine(const std::string& line) {
  lines_.insert(lines_.begin(), line);
  LinesChanged();
}

void TViewer::AddStrings(const std::vector<std::string>& lines) {
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  LinesChanged();
}

void TViewer::Clear() {
  lines_.clear();
  LinesChanged();
}

void TViewer::SetLines(const std::vector<std::string>* lines) {
  if (lines) {
    lines_ = *lines;
  } else {
    lines_.assign(1, std::string());
  }
  LinesChanged();
}

bool TViewer::ReadFromFile(const std::string& fileName) {
  // Through the one reader: an ordinary file no larger than a project may be.
  std::string bytes;
  if (!txp::ReadNamedFile(fileName, bytes)) return false;
  lines_ = txp::SplitTextLines(txp::DecodeWin1252(bytes));
  LinesChanged();
  return true;
}

std::string TViewer::SourceTextString() const {
  std::string s;
  for (std::size_t i = 0; i < lines_.size(); ++i) s += (i ? "\r\n" : "") + lines_[i];
  return s;
}

std::string TViewer::TextAsString() const { return SheetCopyText(lines_); }

void TViewer::CopyToClipboard() const { QApplication::clipboard()->setText(QString::fromStdString(TextAsString())); }

// ---- menus ----

void TViewer::SetMenuName(const std::string& name) { viewMenu_->setTitle(QString::fromStdString(name)); }

void TViewer::PostCommand(int tagNo) { PostToMain(wmViewerMenuCommand, tagNo, tag_); }

void TViewer::AddMenuLine(const std::string& caption, const std::string& shortcut, const std::string& hint,
                          int helpContext, int tagNo, int imageIndex) {
  (void)imageIndex;  // no toolbar image list on this platform
  if (caption == "-") {
    viewMenu_->addSeparator();
    return;
  }
  QAction* a = viewMenu_->addAction(QString::fromStdString(caption));
  if (!shortcut.empty()) {
    a->setShortcut(QKeySequence::fromString(QString::fromStdString(shortcut)));
    // The key belongs to this sheet window while it (or its sheet) has the focus: two sheet
    // windows with the same line (every sheet's Print is Alt+P) never share a key.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
  if (!hint.empty()) a->setToolTip(QString::fromStdString(hint));
  a->setData(helpContext);
  if (tagNo > 0) connect(a, &QAction::triggered, this, [this, tagNo] { PostCommand(tagNo); });
}

void TViewer::AddPopupLine(const std::string& caption, int tagNo, int imageIndex) {
  (void)imageIndex;
  if (caption == "-") {
    popup_->addSeparator();
    return;
  }
  QAction* a = popup_->addAction(QString::fromStdString(caption));
  if (tagNo > 0) connect(a, &QAction::triggered, this, [this, tagNo] { PostCommand(tagNo); });
}

void TViewer::FixedMenuItems() {
  auto add = [this](const char* caption, const char* key, auto fn) {
    QAction* a = viewMenu_->addAction(QString::fromUtf8(caption));
    if (key) {
      a->setShortcut(QKeySequence::fromString(QString::fromUtf8(key)));
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      // A menu that is not open takes no keys: the sheet window itself carries the key, so
      // it works while the window (or its sheet) has the focus.
      addAction(a);
    }
    connect(a, &QAction::triggered, this, fn);
  };
  add("Close", "F4", [this] { Frame()->close(); });
  add("Expand", "F8", [this] {
    if (sub_ && (sub_->isMinimized() || sub_->isMaximized())) sub_->showNormal();
    SetExpanded(!expanded_);
  });
  add("Copy as &RTF", nullptr, [this] { CopySheetAsRtf(lines_); });
  add(NextCaption, "F6", [this] { SendToMain(wmNextWindow, 1, tag_); });
  add(PreviousCaption, "F7", [this] { SendToMain(wmNextWindow, 0, tag_); });
}

void TViewer::FixedPopupItems() {
  popup_->addAction(QStringLiteral("Close"), this, [this] { Frame()->close(); });
  popup_->addAction(QStringLiteral("Expand"), this, [this] { SetExpanded(!expanded_); });
  popup_->addAction(QStringLiteral("Print"), this, [this] { PostCommand(static_cast<int>(wmPrintActiveWindow)); });
  if (CanCopySource)
    popup_->addAction(QStringLiteral("Copy page source text"), this, [this] { SendToMain(wmCopyViewerText, 0, tag_); });
  popup_->addAction(QStringLiteral("Copy as &RTF"), this, [this] { CopySheetAsRtf(lines_); });
}

void TViewer::RebuildMenu() {
  QList<QAction*> items = viewMenu_->actions();
  // A line taken out leaves the window's keys too at once: its key is free for the new line
  // that takes it before the old action is deleted.
  const auto drop = [this](QAction* a) {
    viewMenu_->removeAction(a);
    removeAction(a);
    a->deleteLater();
  };
  for (int i = 5; i < items.size(); ++i) drop(items[i]);
  if (std::min<qsizetype>(items.size(), 5) < 5) {
    for (int i = 0; i < std::min<int>(static_cast<int>(items.size()), 5); ++i) drop(items[i]);
    FixedMenuItems();
  }
  const int keep = CanCopySource ? 5 : 4;
  QList<QAction*> pop = popup_->actions();
  if (pop.size() < 4 || CanCopySource) {
    popup_->clear();
    FixedPopupItems();
  } else {
    for (int i = keep; i < pop.size(); ++i) {
      popup_->removeAction(pop[i]);
      pop[i]->deleteLater();
    }
  }
  viewMenu_->setEnabled(true);
  menuBar_->setVisible(true);
}

// ---- window ----

std::string TViewer::ContentName() const { return ::ContentName(content_); }

// The colour number as given (with its shading), so that the colour follows a change of the
// window colour table.
static const char* const kColourValue = "txColourValue";

void TViewer::SetColorNo(int value) {
  setProperty(kColourValue, value);
  if (value == colorNo_) return;
  const TViewerColour c = FoldViewerColour(value);
  colorNo_ = c.colorNo;
  defColor_ = c.colour;
  surface_->update();
}

void TViewer::SetHint(const std::string& hint) {
  QString text = QString::fromStdString(hint);
  const qsizetype bar = text.indexOf(QLatin1Char('|'));
  QString shortHint = bar < 0 ? text : text.left(bar);
  const QString longHint = bar < 0 ? text : text.mid(bar + 1);
  shortHint.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  surface_->setToolTip(shortHint);
  surface_->setStatusTip(longHint);
}

QString TViewer::ShortHint() const { return surface_->toolTip(); }
QString TViewer::LongHint() const { return surface_->statusTip(); }

void TViewer::SetWatermarkVisible(bool visible) {
  watermark_ = visible;
  surface_->update();
}

void TViewer::SetFramePos(const QRect& r) {
  applyingGeometry_ = true;
  Frame()->setGeometry(r);
  applyingGeometry_ = false;
  sizeMoveTimer_->stop();
}

void TViewer::SetExpanded(bool value) {
  if (sub_ && sub_->isMaximized()) sub_->showNormal();
  if (value == expanded_) return;
  if (value) {
    unexpRect_ = Frame()->geometry();
    const int w = static_cast<int>(SendToMain(wmItemAreaWidth));
    const int h = static_cast<int>(SendToMain(wmItemAreaHeight));
    expanded_ = true;
    SetFramePos(QRect(0, 0, std::max(w, 100), std::max(h, 100)));
  } else {
    expanded_ = false;
    if (unexpRect_.isValid()) SetFramePos(unexpRect_);
  }
  Updated = true;
  surface_->update();
}

void TViewer::RegSizePos() { SendToMain(wmStoreWindowRect, 0, reinterpret_cast<std::intptr_t>(this)); }

void TViewer::Activate(bool active) {
  if (active) {
    PostToMain(wmViewerActivated, 0, std::abs(tag_));
    CanCopySource = false;
    Activated = true;
    if (!expanded_) unexpRect_ = Frame()->geometry();
  } else {
    if (assocObj_ && sub_ && !(sub_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) RegSizePos();
    if (!expanded_) unexpRect_ = Frame()->geometry();
    Activated = false;
  }
}

void TViewer::EndSizeMove() {
  Updated = true;
  expanded_ = false;
  CalcLayout();
  surface_->update();
  unexpRect_ = Frame()->geometry();
  if (assocObj_ && sub_ && !(sub_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) RegSizePos();
}

bool TViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sub_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        if (!applyingGeometry_ && sub_->isVisible()) sizeMoveTimer_->start();
        break;
      case QEvent::Close: {
        if (sub_->isMaximized()) sub_->showNormal();
        if (assocObj_ && !sub_->isMinimized() && !expanded_) RegSizePos();
        if (tag_ < 0) {
          event->ignore();
          sub_->showMinimized();
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QSize TViewer::ClientSize() const {
  const int menuHeight = menuBar_->isHidden() ? 0 : menuBar_->sizeHint().height();
  return QSize(width(), std::max(0, height() - menuHeight));
}

// ---- layout and scroll bars ----

namespace {

// The part of a window state that sizes the sheet: whether a window is active or not
// changes nothing in its layout.
Qt::WindowStates SizeState(Qt::WindowStates state) { return state & ~Qt::WindowActive; }

TSheetLayoutParams SheetParams(int clientWidth, TColor background) {
  TSheetLayoutParams p;
  p.dialect = TSheetDialect::Sheet;
  for (int i = 0; i < 6; ++i) p.fonts[static_cast<std::size_t>(i)] = SheetFonts[static_cast<std::size_t>(i)];
  p.clientWidth = clientWidth;
  p.lineSpacePC = SheetLineSpacePC;
  p.blankLinePC = SheetBlankLinePC;
  p.leftMargin = SheetLeftMargin;
  p.formColour = 0xF0FBFF;  // cream: the highlight is chosen for it whatever the background
  p.windowColour = background;
  return p;
}

}  // namespace

void TViewer::CalcLayout(bool withProgress) {
  // Showing or hiding a bar can resize the sheet while it is laid out; that resize waits.
  if (layingOut_) return;
  layingOut_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{layingOut_};
  lines32_.clear();
  lines32_.reserve(lines_.size());
  for (const std::string& l : lines_) lines32_.push_back(ToU32(l));
  QtSheetMetrics metrics(surface_);
  textWidth_ = ClientSize().width();
  TArrayTabs tabs = tabs_;
  for (int pass = 0; pass < 2; ++pass) {
    tabs = tabs_;
    TSheetLayoutParams params = SheetParams(textWidth_, defColor_);
    params.withProgress = withProgress;
    layout_ = LayoutSheet(metrics, lines32_, params, tabs);
    try {
      SetBars();
    } catch (const std::exception& e) {
      layout_.problems.push_back({"Error", std::string("Error setting vertical scroll bar range: ") + e.what(), ""});
    }
    // rows are wrapped to the room the vertical bar leaves, so that no text stands under it
    if (vbar_->isHidden() || pass == 1) break;
    textWidth_ = ClientSize().width() - kVBarWidth;
  }
  tabs_ = tabs;
  if (!layout_.problems.empty()) ReportProblems(layout_.problems);
  lastState_ = SizeState(Frame()->windowState());
  // The layout is that of the lines and size of now: a paint before they change draws it as
  // it is, instead of laying the same lines out again at the same width.
  Updated = false;
}

// A paint never runs long work: the layout of a sheet long enough to count progress waits
// for the paint to end (the paint shows the layout before), then runs with its progress
// and paints again.
void TViewer::LayOutForPaint() {
  std::size_t characters = 0;
  for (const std::string& line : lines_) characters += line.size();
  if (characters < LayoutStepCharacters) {
    CalcLayout(false);
    return;
  }
  if (layoutQueued_) return;
  layoutQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    layoutQueued_ = false;
    if (!Updated && lastState_ == SizeState(Frame()->windowState())) return;
    CalcLayout(true);
    surface_->update();
  });
}

void TViewer::Invalidate() {
  // The window colours may have changed (Configuration > Window Colours): the sheet takes its
  // colour from the table again.
  const QVariant colourValue = property(kColourValue);
  if (colourValue.isValid()) defColor_ = FoldViewerColour(colourValue.toInt()).colour;
  Updated = true;
  surface_->update();
}

void TViewer::SetBars() {
  const QSize client = ClientSize();
  const int tmH = layout_.tmHeight;
  const int tmW = layout_.tmAveCharWidth;
  // horizontal
  hmax_ = layout_.sheetWidth;
  const bool hVisible = hmax_ >= client.width();
  hpage_ = std::min(std::max(0, client.width() - tmW), hmax_);
  if (hVisible) {
    hbar_->setRange(0, std::max(0, hmax_ - hpage_));
    hbar_->setPageStep(std::max(1, hpage_));
    hbar_->setSingleStep(std::max(1, tmW));
  } else {
    hbar_->setRange(0, 0);
  }
  bottomPanel_->setVisible(hVisible);
  // vertical
  vmax_ = layout_.sheetHeight;
  const bool vVisible = vmax_ >= client.height();
  vpage_ = std::min(std::max(0, client.height() - tmH), vmax_);
  if (vVisible) {
    vbar_->setRange(0, std::max(0, vmax_ - vpage_));
    vbar_->setPageStep(std::max(1, vpage_));
    vbar_->setSingleStep(std::max(1, tmH));
  } else {
    vbar_->setRange(0, 0);
  }
  vbar_->setVisible(vVisible);
}

void TViewer::SetV(int v) { vbar_->setValue(std::clamp(v, 0, vbar_->maximum())); }
void TViewer::SetH(int v) { hbar_->setValue(std::clamp(v, 0, hbar_->maximum())); }

void TViewer::ScrollTop() {
  CalcLayout();
  SetV(0);
}

void TViewer::ScrollEnd() {
  CalcLayout();
  SetV(vmax_ - ClientSize().height());
}

void TViewer::Shrink() {
  CalcLayout();
  if (lines_.empty()) return;
  QWidget* frame = Frame();
  QRect r = frame->geometry();
  const QSize client = ClientSize();
  const int th = layout_.tmHeight;
  if (client.width() >= hmax_) r.setWidth(std::max(100, r.width() - (client.width() - hmax_) + 1));
  if (client.height() >= vmax_) {
    int h = r.height() - client.height() + vmax_ + th;
    const int mainHeight = static_cast<int>(SendToMain(wmItemAreaHeight));
    if (mainHeight > 0 && h > mainHeight) h = mainHeight - 2 * th;
    r.setHeight(std::max(100, h));
  }
  SetFramePos(r);
  Updated = true;
  surface_->update();
}

void TViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // While the user drags the frame the layout waits for the end of the move; a size given
  // by the program (expand, maximise, tile) and a window on its own lay out at the next
  // paint. The frame passes its new size on to the sheet after it has been resized itself,
  // so the layout never runs on the size of before.
  if (!sub_ || !sizeMoveTimer_->isActive()) {
    Updated = true;
    surface_->update();
  }
}

// ---- painting ----

void TViewer::PaintSheet(QPainter& painter, const QRect& area) {
  try {
    if (Updated || lastState_ != SizeState(Frame()->windowState())) LayOutForPaint();
    const QRect client = surface_->rect();
    painter.fillRect(area, ToQColor(defColor_));
    if (watermark_) {
      QFont f = SheetQFont(TFontSpec{"Arial", 28, true, false, false, clBlack});
      painter.setFont(f);
      QColor c = ToQColor(defColor_);
      c = IsLightColor(defColor_) ? c.darker(108) : c.lighter(120);
      painter.setPen(c);
      painter.drawText(client.adjusted(0, 0, -12, -8), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Torvex 7"));
    }
    painter.setClipRect(client);
    QtSheetCanvas canvas(painter);
    const TSheetLayoutParams params = SheetParams(textWidth_, defColor_);
    TSheetRenderer renderer(canvas, params, layout_, tabs_);
    renderer.Paint(lines32_, client.height(), bottomPanel_->isHidden() ? 0 : hbar_->value(),
                   vbar_->isHidden() ? 0 : vbar_->value());
    if (!renderer.Problems().empty()) ReportProblems(renderer.Problems());
  } catch (const std::exception& e) {
    ReportProblems({{"FormPaint error", std::string("Error: ") + e.what(), ""}});
  }
}

void TViewer::ReportProblems(const TSheetProblems& problems) {
  // never from inside a paint: the boxes are shown from the event loop, each problem once
  problems_->pending.insert(problems_->pending.end(), problems.begin(), problems.end());
  if (problems_->queued) return;
  problems_->queued = true;
  QTimer::singleShot(0, this, [this] {
    problems_->queued = false;
    TSheetProblems pending;
    pending.swap(problems_->pending);
    problems_->reporter.Report(pending);
  });
}

// ---- keys and wheel ----

void TViewer::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const int vLimit = std::max(0, vmax_ - vpage_);
  const int hLimit = std::max(0, hmax_ - hpage_);
  switch (event->key()) {
    case Qt::Key_PageUp:
      SetV(ctrl ? 0 : vbar_->value() - vbar_->height() + layout_.blankLinePix);
      break;
    case Qt::Key_PageDown:
      SetV(ctrl ? vLimit : std::min(vbar_->value() + vpage_, vLimit));
      break;
    case Qt::Key_Home:
      SetV(0);
      SetH(0);
      break;
    case Qt::Key_End:
      SetV(vmax_);
      SetH(ctrl ? hmax_ : 0);
      break;
    case Qt::Key_Left:
      SetH(hbar_->value() - (ctrl ? hpage_ : hbar_->singleStep()));
      break;
    case Qt::Key_Right:
      SetH(ctrl ? std::min(hbar_->value() + hpage_, hLimit) : hbar_->value() + hbar_->singleStep());
      break;
    case Qt::Key_Up:
      SetV(vbar_->value() - layout_.lineSpacePix);
      break;
    case Qt::Key_Down:
      SetV(vbar_->value() + layout_.lineSpacePix);
      break;
    case Qt::Key_F1:
      OpenHelpTopic(helpContext_);
      break;
    case Qt::Key_F8:
      SetExpanded(!expanded_);
      break;
    case Qt::Key_C:
      if (!ctrl) {
        QWidget::keyPressEvent(event);
        return;
      }
      CopyToClipboard();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TViewer::wheelEvent(QWheelEvent* event) {
  const int dy = event->angleDelta().y();
  if (dy == 0) {
    event->ignore();
    return;
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods == Qt::NoModifier) {
    const int step = std::max(1, vbar_->singleStep());
    SetV(dy > 0 ? vbar_->value() - step : std::min(vbar_->value() + step, std::max(0, vmax_ - vpage_)));
  } else if (mods == Qt::ControlModifier) {
    SendToMain(dy > 0 ? wmSheetFontLarger : wmSheetFontSmaller);
  }
  event->accept();
}

// ---- finding windows by tag ----

std::vector<TViewer*> TViewer::All() { return Registry(); }

TViewer* TViewer::FindWithTag(int tag) {
  const auto& r = Registry();
  for (auto it = r.rbegin(); it != r.rend(); ++it) {
    if (std::abs((*it)->Tag()) == std::abs(tag)) return *it;
  }
  return nullptr;
}

void TViewer::CloseWithTag(int tag) {
  for (TViewer* v : All()) {
    if (std::abs(v->Tag()) == std::abs(tag)) v->Frame()->close();
  }
}
