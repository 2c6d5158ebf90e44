#pragma once
// The loading diagram and the BM/SF diagram of a beam in MDI children of the main window:
// each holds one chart, keeps its place, offers showing the loads, the other diagram, the
// print-with-calculations flag, copying to the clipboard and saving as a JPEG or PNG
// picture, and is refilled when the beam's loads change. The window's tag is the beam's
// window number + 6 (loading) or + 7 (BM/SF); the beam is found by that tag each time.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "beam/chart/BaseChart.h"
#include "beam/chart/ChartOptions.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QtChartCanvas;

enum class TDiagramKind { Loading, BMSF };

// Where the project file is (saved pictures start in its folder, named after it); empty
// when the project has no file yet.
void SetDiagramProjectFileSource(std::function<std::string()> source);

// The chart of a kind for item itemId, on a rectangle of the size.
std::unique_ptr<TBaseChart> MakeDiagramChart(TDiagramKind kind, int itemId, int width, int height, IChartCanvas* canvas);

// A picture of a diagram drawn with the options (the screen, printer or PDF set): what the
// printed and exported copies draw. The diagram is laid out on width x height screen pixels,
// as a window of that size shows it, and drawn scale times as fine (scale x scale pixels for
// each, for paper). The current options are put back afterwards.
QImage RenderDiagramPicture(TDiagramKind kind, int itemId, int width, int height, const TChartOptions& options,
                            int scale = 1);

// Draws a chart onto any canvas at its present layout (the entry point a printer calls).
void DrawDiagramOn(TBaseChart& chart, IChartCanvas& canvas);

// The result of saving a picture: ok, or the reason it failed.
struct TPictureSaveResult {
  bool ok = false;
  bool refused = false;  // the user said No to replacing a read-only file
  std::string error;
};

// Saves the picture as the file, as JPEG or PNG by format ("JPG" or "PNG"), as every file
// of the user is saved (core/files/UserFileSave.h: an old file's backup copy, then the new
// one renamed over it when whole); fails with a reason when the folder is missing, the
// file cannot be written or the encoder refuses, and the old file is then as it was.
TPictureSaveResult SaveDiagramPicture(const QImage& picture, const QString& file, const char* format);

class TChartForm : public QWidget {
  Q_OBJECT
 public:
  TChartForm(TDiagramKind kind, int tag, int itemId, QWidget* parent = nullptr);
  ~TChartForm() override;

  TDiagramKind Kind() const { return kind_; }
  int Tag() const { return tag_; }
  // The item number of the beam the window shows (0 when it is gone).
  int ChartId() const;
  // The chart, created and filled on first use.
  TBaseChart* Chart();
  std::string ChartCaption();
  // Fits the window to the item area.
  void Expand();
  // Refills the chart from the beam and repaints.
  void NoteLoadsChanged();
  // Takes the current options (colours, widths, fonts) and repaints.
  void NoteOptionsChanged();
  // The client area's picture.
  QImage Picture();
  // Saves the client area's picture, reporting a failure in a warning box and a success in
  // a notice; the result.
  TPictureSaveResult SavePictureAs(const QString& file, const char* format);
  // The view the chart is painted on.
  QWidget* View() const { return view_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QMenu* PopupMenu() const { return popup_; }
  // The window's menu lines by their text (for the menus and the tests).
  QAction* PrintAction() const { return print_; }
  QAction* PopupPrintAction() const { return popupPrint_; }

  void CopyToClipboard();
  void SaveWithDialog(const char* format);
  // What SaveWithDialog asks the file name with (the save-file dialog, from the proposed
  // name and the filter; empty: cancelled); an empty function restores the dialog.
  static void SetPictureFileAsker(std::function<QString(QWidget* parent, const QString& start, const QString& filter)> ask);
  void TogglePrint(bool fromPopup);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class TChartView;
  void PaintChart(QPainter& painter);
  void ViewResized();
  void RefreshItem();
  void BuildMenus();
  void SendCommand(int code, std::intptr_t param);

  TDiagramKind kind_;
  int tag_;
  int chartId_ = 0;
  std::unique_ptr<QtChartCanvas> metrics_;
  std::unique_ptr<TBaseChart> chart_;
  QWidget* view_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* other_ = nullptr;
  QAction* popupOther_ = nullptr;
  QAction* print_ = nullptr;
  QAction* popupPrint_ = nullptr;
};

// Opens the diagram of beam itemId in a window tagged tag (a window of the same kind and
// tag goes first); the new window.
TChartForm* ShowLoadDiagramWindow(QMdiArea* area, int itemId, int tag);
TChartForm* ShowBMSFDiagramWindow(QMdiArea* area, int itemId, int tag);
// Every open diagram window of the area.
std::vector<TChartForm*> DiagramWindows(QMdiArea* area);
// The open diagram windows take the current screen options and repaint.
void RefreshDiagramWindows(QMdiArea* area);
// The diagrams of the beam whose windows carry winNo refill and repaint.
void NoteDiagramLoadsChanged(QMdiArea* area, int winNo);
