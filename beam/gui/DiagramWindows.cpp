/*
 * Shows the loading and BM/SF diagrams in MDI child windows and draws them into off-screen
 * pictures. Each TChartForm owns one chart, built on first use by Chart() through MakeDiagramChart
 * on a painterless canvas of the view (metrics_). TChartView's paint events reach the chart
 * through DrawDiagramOn, which hands it a canvas round the painter only while it draws. Before
 * each paint, refill or picture the beam is looked up again by the window tag. Opening a window
 * first closes any of the same kind and tag and places the new one by the saved place, which
 * closing stores back. The window functions make the screen set the current options, and
 * RenderDiagramPicture swaps in a given set and then restores it.
 */
#include "beam/gui/DiagramWindows.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "beam/chart/BMSFDiagram.h"
#include "beam/chart/ChartWindowPlace.h"
#include "beam/chart/LoadDiagram.h"
#include "beam/gui/QtChartCanvas.h"
#include "core/UserMessages.h"
#include "core/files/UserFileSave.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/WindowTags.h"

namespace {

// The window tag property of MDI children that are not sheet windows.
constexpr const char* kTagProperty = txp::WindowTagProperty;
// Pictures are drawn at the screen's 96 dots per inch, so that the fitted fonts match.
constexpr int kDotsPerMetre96 = 3780;

// Sizes below 1 are raised to 1, so the image is never empty; the white fill is the picture's
// background.
QImage BlankPicture(int width, int height) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre96);
  image.setDotsPerMeterY(kDotsPerMetre96);
  image.fill(Qt::white);
  return image;
}

// Without an area the size is taken as 800 x 600.
int AreaWidth(QMdiArea* area) { return area ? area->viewport()->width() : 800; }
int AreaHeight(QMdiArea* area) { return area ? area->viewport()->height() : 600; }

// A function-local static holds the source; it stays empty until SetDiagramProjectFileSource
// installs one.
std::function<std::string()>& ProjectFile() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void SetDiagramProjectFileSource(std::function<std::string()> source) { ProjectFile() = std::move(source); }

// The rectangle starts at 0,0; Loading gives a TLoadDiag and the other kind a TBMSFDiag, and
// FillSeries runs so the returned chart is ready to draw.
std::unique_ptr<TBaseChart> MakeDiagramChart(TDiagramKind kind, int itemId, int width, int height, IChartCanvas* canvas) {
  const TChartRect r{0, 0, width, height};
  std::unique_ptr<TBaseChart> chart;
  if (kind == TDiagramKind::Loading)
    chart = std::make_unique<TLoadDiag>(itemId, r, canvas);
  else
    chart = std::make_unique<TBMSFDiag>(itemId, r, canvas);
  chart->FillSeries();
  return chart;
}

// The chart's own canvas is put back afterwards, so between paints it keeps measuring against that
// canvas.
void DrawDiagramOn(TBaseChart& chart, IChartCanvas& canvas) {
  IChartCanvas* before = chart.Canvas();
  chart.SetCanvas(&canvas);
  chart.Draw();
  chart.SetCanvas(before);
}

QImage RenderDiagramPicture(TDiagramKind kind, int itemId, int width, int height, const TChartOptions& options,
                            int scale) {
  // CurrentChartOptions is swapped for the given set while this picture is drawn and restored
  // below.
  const TChartOptions saved = CurrentChartOptions;
  CurrentChartOptions = options;
  // Scale is kept within 1 to 8: for example, a scale of 20 becomes 8, and a 300 x 200 layout then
  // gives a 2400 x 1600 image.
  scale = std::clamp(scale, 1, 8);
  width = std::max(width, 1);
  height = std::max(height, 1);
  // the fonts are measured at the screen's resolution and every stroke drawn scale times
  // larger, so that the finer picture shows what the window of that size shows
  QImage image = BlankPicture(width * scale, height * scale);
  image.setDotsPerMeterX(kDotsPerMetre96);
  image.setDotsPerMeterY(kDotsPerMetre96);
  {
    QPainter painter(&image);
    // The chart is laid out on width x height and every coordinate is multiplied by scale; at
    // scale 3 a 400 x 300 layout fills 1200 x 900 pixels.
    painter.scale(scale, scale);
    QtChartCanvas canvas(&painter, &image);
    auto chart = MakeDiagramChart(kind, itemId, width, height, &canvas);
    // The vertical scale is fitted before drawing, as showEvent and ViewResized do for a window.
    chart->ScaleChartY();
    chart->Draw();
  }
  CurrentChartOptions = saved;
  return image;
}

TPictureSaveResult SaveDiagramPicture(const QImage& picture, const QString& file, const char* format) {
  TPictureSaveResult result;
  const QFileInfo info(file);
  // The checks run in order: empty name, missing folder, encoding, writing. Each failure returns
  // with ok false and a reason.
  if (file.isEmpty()) {
    result.error = "No file name was given";
    return result;
  }
  if (!info.absoluteDir().exists()) {
    result.error = "The folder " + QDir::toNativeSeparators(info.absolutePath()).toStdString() + " does not exist";
    return result;
  }
  // Encoded in memory, then saved as every file of the user is: a backup copy of an old
  // file, the new one written beside it and renamed over it, so a failed write (a full
  // disk) leaves the old picture whole.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // Only JPEG gets a quality setting; PNG is encoded with the writer's defaults.
  if (std::string(format) == "JPG") writer.setQuality(90);
  if (!writer.write(picture)) {
    result.error = writer.errorString().toStdString();
    // The writer may give no error text, so a fixed reason keeps error non-empty on an encoding
    // failure.
    if (result.error.empty()) result.error = "The picture could not be written";
    return result;
  }
  const QByteArray& bytes = buffer.data();
  // Written sets ok; Refused sets refused with ok still false; Failed leaves both false, with
  // whatever reason WriteUserFile put in error.
  switch (WriteUserFile(file.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        &result.error)) {
    case TUserFileWrite::Written:
      result.ok = true;
      break;
    case TUserFileWrite::Refused:
      result.refused = true;
      break;
    case TUserFileWrite::Failed:
      break;
  }
  return result;
}

// ---- The view the chart is painted on ----

class TChartView : public QWidget {
 public:
  explicit TChartView(TChartForm* form) : QWidget(form), form_(form) {
    // Qt does not clear the view before paintEvent, so the chart's drawing is all that fills it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Every paint goes through the form, which also follows a renumbered beam and updates the
    // caption.
    form_->PaintChart(painter);
  }
  void resizeEvent(QResizeEvent*) override { form_->ViewResized(); }
  void contextMenuEvent(QContextMenuEvent* event) override { form_->PopupMenu()->popup(event->globalPos()); }

 private:
  TChartForm* form_;
};

// ---- The window ----

TChartForm::TChartForm(TDiagramKind kind, int tag, int itemId, QWidget* parent)
    : QWidget(parent), kind_(kind), tag_(tag), chartId_(itemId) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  // setMenuBar puts the menu bar above the view, outside the layout's item list.
  layout->setMenuBar(menuBar_);
  view_ = new TChartView(this);
  layout->addWidget(view_);
  // The canvas has no painter and refers to the view. The chart made by Chart() keeps it as its
  // canvas between paints.
  metrics_ = std::make_unique<QtChartCanvas>(nullptr, view_);
  BuildMenus();
  // This size holds only until ShowDiagramWindow sets the subwindow's geometry.
  resize(466, 319);
}

TChartForm::~TChartForm() = default;

void TChartForm::BuildMenus() {
  // Not Alt+H: that opens the main window's Help menu.
  QMenu* graph = menuBar_->addMenu("G&raph");
  const bool loading = kind_ == TDiagramKind::Loading;
  // A loading window offers the BM/SF diagram and a BM/SF window offers the loading one. This
  // command is sent with the window tag, while showing the loads sends the beam's item id.
  const int otherCode = loading ? wmShowBMSFDiagram : wmShowLoadDiagram;
  // "&&" shows a literal ampersand in the menu text.
  const QString otherText = loading ? "BM && SF diagram" : "Loading diagram";
  auto showLoads = [this] { SendCommand(wmShowBeamLoads, ChartId()); };
  auto other = [this, otherCode] { SendCommand(otherCode, tag_); };

  QAction* a = graph->addAction("Show &loads", showLoads);
  a->setShortcut(QKeySequence("Alt+L"));
  other_ = graph->addAction(otherText, other);
  other_->setShortcut(QKeySequence("Alt+G"));
  // The menu bar's "Print with calculations" and the popup's "Print with loads" set the same chart
  // flag through TogglePrint, which keeps the two checked alike.
  print_ = graph->addAction("Print with calculations", [this] { TogglePrint(false); });
  print_->setCheckable(true);
  graph->addAction("Copy to clipboard", [this] { CopyToClipboard(); });
  graph->addAction("Save as JPEG file", [this] { SaveWithDialog("JPG"); });
  graph->addAction("Save as PNG file", [this] { SaveWithDialog("PNG"); });

  popup_ = new QMenu(this);
  popup_->addAction("Show loads", showLoads);
  popupOther_ = popup_->addAction(otherText, other);
  popupPrint_ = popup_->addAction("Print with loads", [this] { TogglePrint(true); });
  popupPrint_->setCheckable(true);
  popup_->addSeparator();
  popup_->addAction("Copy to clipboard", [this] { CopyToClipboard(); });
  popup_->addAction("Save as JPEG file", [this] { SaveWithDialog("JPG"); });
  popup_->addAction("Save as PNG file", [this] { SaveWithDialog("PNG"); });
}

// Every menu command goes to the main window as wmViewerMenuCommand, carrying the command code and
// its parameter.
void TChartForm::SendCommand(int code, std::intptr_t param) {
  SendToMain(wmViewerMenuCommand, code, param);
}

int TChartForm::ChartId() const {
  // The beam is found by window tag each time. With no ItemList, or no item carrying the tag, the
  // last known id is returned.
  const TBaseItem* item = ItemList ? ItemList->ItemWithWinNo(tag_) : nullptr;
  return item ? item->Id() : chartId_;
}

void TChartForm::RefreshItem() {
  const int id = ChartId();
  // When the id has changed, an existing chart is pointed at the new item rather than rebuilt;
  // without a chart only the id is noted.
  if (chart_ && id != chartId_) chart_->SetChartItem(id);
  chartId_ = id;
}

TBaseChart* TChartForm::Chart() {
  if (!chart_) {
    chartId_ = ChartId();
    // The chart is built at the view's current size, with metrics_ as its canvas.
    chart_ = MakeDiagramChart(kind_, chartId_, view_->width(), view_->height(), metrics_.get());
  }
  return chart_.get();
}

std::string TChartForm::ChartCaption() {
  const std::string id = std::to_string(ChartId());
  if (kind_ == TDiagramKind::BMSF) return id + ": B.M. AND S.F. DIAGRAM";
  // For beam 12: "12: B.M. AND S.F. DIAGRAM" for BM/SF, otherwise "12: CANTILEVER LOADING DIAGRAM"
  // when CantOnly is set, or "12: BEAM LOADING DIAGRAM" when it is not.
  return id + ": " + (Chart()->CantOnly ? "CANTILEVER" : "BEAM") + " LOADING DIAGRAM";
}

void TChartForm::PaintChart(QPainter& painter) {
  RefreshItem();
  TBaseChart* chart = Chart();
  QtChartCanvas canvas(&painter, view_);
  DrawDiagramOn(*chart, canvas);
  const QString caption = QString::fromStdString(ChartCaption());
  // The frame is the MDI subwindow. Both titles are set only when they differ, so an ordinary
  // repaint leaves them alone.
  if (QWidget* frame = parentWidget(); frame && frame->windowTitle() != caption) frame->setWindowTitle(caption);
  if (windowTitle() != caption) setWindowTitle(caption);
}

void TChartForm::ViewResized() {
  // Resizes before the chart exists are ignored; Chart() later builds it at the size of that
  // moment.
  if (!chart_) return;
  chart_->SetWidth(view_->width());
  chart_->SetHeight(view_->height());
  chart_->ScaleChartY();
  // The frame may not shrink below 12 legend text heights; a TextHtLegend of 14 gives 168 pixels.
  if (QWidget* frame = parentWidget()) frame->setMinimumHeight(12 * chart_->TextHtLegend);
  view_->update();
}

void TChartForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The titles are set before the first paint. The chart is sized and scaled, and both print
  // actions show the chart's flag.
  setWindowTitle(QString::fromStdString(ChartCaption()));
  if (QWidget* frame = parentWidget()) frame->setWindowTitle(windowTitle());
  TBaseChart* chart = Chart();
  chart->SetWidth(view_->width());
  chart->SetHeight(view_->height());
  chart->ScaleChartY();
  const bool printing = chart->GetPrintWithLoads();
  print_->setChecked(printing);
  popupPrint_->setChecked(printing);
  view_->update();
}

void TChartForm::Expand() {
  // The MDI subwindow is resized when there is one. A maximised frame is restored first so that
  // the new geometry takes effect.
  QWidget* frame = parentWidget() ? parentWidget() : this;
  if (frame->isMaximized()) frame->showNormal();
  auto* sub = qobject_cast<QMdiSubWindow*>(frame);
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  frame->setGeometry(0, 0, AreaWidth(area), AreaHeight(area));
  if (chart_) {
    chart_->SetWidth(view_->width());
    chart_->SetHeight(view_->height());
  }
  view_->update();
}

void TChartForm::NoteLoadsChanged() {
  RefreshItem();
  // The refill follows RefreshItem, so the series come from the beam the tag names now.
  Chart()->FillSeries();
  view_->update();
}

void TChartForm::NoteOptionsChanged() {
  // Only relayout and repaint happen here; RefreshDiagramWindows makes the screen set current
  // before calling this.
  if (chart_) {
    chart_->SetWidth(view_->width());
    chart_->SetHeight(view_->height());
    chart_->ScaleChartY();
  }
  view_->update();
}

QImage TChartForm::Picture() {
  RefreshItem();
  TBaseChart* chart = Chart();
  // The picture has the view's pixel size, so the chart is drawn at the layout the window shows.
  QImage image = BlankPicture(view_->width(), view_->height());
  QPainter painter(&image);
  QtChartCanvas canvas(&painter, &image);
  DrawDiagramOn(*chart, canvas);
  return image;
}

void TChartForm::CopyToClipboard() {
  try {
    const QImage picture = Picture();
    // A null picture becomes an exception, so that it is reported by the same warning as any other
    // failure.
    if (picture.isNull()) throw std::runtime_error("the diagram has no picture");
    QGuiApplication::clipboard()->setImage(picture);
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Error encountered when trying to copy diagram: ") + e.what());
  }
}

TPictureSaveResult TChartForm::SavePictureAs(const QString& file, const char* format) {
  const TPictureSaveResult result = SaveDiagramPicture(Picture(), file, format);
  const std::string name = QDir::toNativeSeparators(file).toStdString();
  // A refused save gets no warning, since the user has already said No.
  if (result.ok)
    FlashNotice("Diagram saved", name);
  else if (!result.refused)
    WarningBox("Error saving diagram", "The diagram was not saved to " + name, result.error);
  return result;
}

namespace {
// A function-local static holds the asker; while it is empty SaveWithDialog uses QFileDialog.
std::function<QString(QWidget*, const QString&, const QString&)>& PictureFileAsker() {
  static std::function<QString(QWidget*, const QString&, const QString&)> ask;
  return ask;
}
}  // namespace

void TChartForm::SetPictureFileAsker(std::function<QString(QWidget*, const QString&, const QString&)> ask) {
  PictureFileAsker() = std::move(ask);
}

void TChartForm::SaveWithDialog(const char* format) {
  const bool jpeg = std::string(format) == "JPG";
  const QString ext = jpeg ? "jpg" : "png";
  // The proposed name comes from the project: for jobs/house.bm it is jobs/house.png. Without a
  // project file it is noname.png in the home folder.
  const QString project = ProjectFile() ? QString::fromStdString(ProjectFile()()) : QString();
  QString start;
  if (project.isEmpty()) {
    start = QDir::home().filePath("noname." + ext);
  } else {
    const QFileInfo info(project);
    start = info.absoluteDir().filePath(info.completeBaseName() + "." + ext);
  }
  const QString filter = jpeg ? "JPEG files (*.jpg *.jpeg);;All files (*)" : "PNG files (*.png);;All files (*)";
  QString file = PictureFileAsker() ? PictureFileAsker()(this, start, filter)
                                    : QFileDialog::getSaveFileName(this, "Save " + windowTitle(), start, filter);
  if (file.isEmpty()) return;
  // An extension is added only when the name has none: "plan" becomes "plan.jpg", but "plan.bmp"
  // is kept and still encoded in the chosen format.
  if (QFileInfo(file).suffix().isEmpty()) file += "." + ext;
  SavePictureAs(file, format);
}

void TChartForm::TogglePrint(bool fromPopup) {
  QAction* clicked = fromPopup ? popupPrint_ : print_;
  QAction* other = fromPopup ? print_ : popupPrint_;
  TBaseChart* chart = Chart();
  // The clicked action's new state is offered to the chart. Both actions are then set from what
  // the chart keeps, so a change the chart does not take shows in neither.
  chart->SetPrintWithLoads(clicked->isChecked());
  other->setChecked(chart->GetPrintWithLoads());
  clicked->setChecked(chart->GetPrintWithLoads());
}

void TChartForm::closeEvent(QCloseEvent* event) {
  QWidget* frame = parentWidget() ? parentWidget() : this;
  // The place is stored only for a normal window, so a minimised, maximised or full-screen
  // geometry is never remembered. One place is kept for each kind, shared by all its windows.
  if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
    TChartWindowPlace& place = kind_ == TDiagramKind::Loading ? LoadDiagPlace : BMSFDiagPlace;
    const QRect g = frame->geometry();
    place = {g.x(), g.y(), g.width(), g.height()};
  }
  // The chart is released as soon as the window closes.
  chart_.reset();
  QWidget::closeEvent(event);
}

// ---- Opening and refreshing ----

namespace {

// Gives null for a missing subwindow or one that holds no TChartForm.
TChartForm* FormOf(QMdiSubWindow* sub) { return sub ? qobject_cast<TChartForm*>(sub->widget()) : nullptr; }

TChartForm* ShowDiagramWindow(QMdiArea* area, TDiagramKind kind, int itemId, int tag) {
  if (area == nullptr) return nullptr;
  // The screen set is made current before the new window first paints.
  CurrentChartOptions = ScreenChartOptions;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (TChartForm* f = FormOf(sub); f && f->Kind() == kind && f->Tag() == tag) {
      // The old window's tag property changes to 1 before it closes, so it no longer carries the
      // tag the new window gets.
      sub->setProperty(kTagProperty, 1);
      sub->close();
      sub->deleteLater();
    }
  auto* form = new TChartForm(kind, tag, itemId);
  QMdiSubWindow* sub = area->addSubWindow(form);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setProperty(kTagProperty, tag);
  TChartWindowPlace& saved = kind == TDiagramKind::Loading ? LoadDiagPlace : BMSFDiagPlace;
  // PlaceChartWindow turns the saved place and the area's size into the geometry used here.
  const TChartWindowPlace p = PlaceChartWindow(saved, AreaWidth(area), AreaHeight(area));
  sub->setGeometry(p.Left, p.Top, p.Width, p.Height);
  // The chart is built before the window shows; showEvent then sizes and scales it.
  form->Chart();
  sub->show();
  area->setActiveSubWindow(sub);
  return form;
}

}  // namespace

TChartForm* ShowLoadDiagramWindow(QMdiArea* area, int itemId, int tag) {
  return ShowDiagramWindow(area, TDiagramKind::Loading, itemId, tag);
}

TChartForm* ShowBMSFDiagramWindow(QMdiArea* area, int itemId, int tag) {
  return ShowDiagramWindow(area, TDiagramKind::BMSF, itemId, tag);
}

std::vector<TChartForm*> DiagramWindows(QMdiArea* area) {
  std::vector<TChartForm*> forms;
  if (area == nullptr) return forms;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (TChartForm* f = FormOf(sub)) forms.push_back(f);
  return forms;
}

void RefreshDiagramWindows(QMdiArea* area) {
  CurrentChartOptions = ScreenChartOptions;
  for (TChartForm* f : DiagramWindows(area)) f->NoteOptionsChanged();
}

void NoteDiagramLoadsChanged(QMdiArea* area, int winNo) {
  for (TChartForm* f : DiagramWindows(area))
    if (f->Tag() / 10 == winNo / 10) f->NoteLoadsChanged();
}
