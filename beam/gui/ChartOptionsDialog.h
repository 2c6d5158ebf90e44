#pragma once
// "Loading and BM/SF diagram options": the colours, fonts and line widths of the diagrams
// for the screen, the printer and PDF files, and the printed size, arrangement and border
// of the printer and PDF sets. OK stores the three pages into the three sets; Cancel keeps
// them (except that line widths outside 1 to 9 are put right when the dialog opens).
#include <QComboBox>
#include <QDialog>
#include <array>

#include "beam/chart/ChartOptions.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class TChartSamples;

// A colour selector: "Default" (the colour of its tag), a palette of 40 colours, and
// "More Colors..." (the colour dialog). A colour outside the palette shows as "Custom".
class TChartColourSelector : public QComboBox {
  Q_OBJECT
 public:
  TChartColourSelector(int tag, QWidget* parent = nullptr);
  int Tag() const { return tag_; }
  TColor Colour() const { return colour_; }
  void SetColour(TColor colour);
  // What choosing item index does: 0 the default colour, the last item the colour dialog
  // (when it is accepted), a palette item its colour.
  void Choose(int index);
  int MoreColorsIndex() const;
 signals:
  void ColourChanged();

 private:
  int tag_;
  TColor colour_ = 0;
  bool choosing_ = false;
};

class TChartOpsDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TChartOpsDlg(QWidget* parent = nullptr);

  // The page of each output (0 screen, 1 printer, 2 PDF).
  struct Page {
    QWidget* sheet = nullptr;
    QLabel* side = nullptr;  // the vertical gradient label with the page's name
    TChartColourSelector* totFill = nullptr;
    TChartColourSelector* dlHatch = nullptr;
    TChartColourSelector* llHatch = nullptr;
    TChartColourSelector* loadBack = nullptr;  // screen only
    TChartColourSelector* sfLine = nullptr;
    TChartColourSelector* bmLine = nullptr;
    TChartColourSelector* bmsfBack = nullptr;  // screen only
    QComboBox* lineWidth = nullptr;            // screen: both widths
    QComboBox* sfWidth = nullptr;              // printer and PDF
    QComboBox* bmWidth = nullptr;
    QPushButton* titleFontButton = nullptr;
    QPushButton* legendFontButton = nullptr;
    QLabel* titleFontLabel = nullptr;
    QLabel* legendFontLabel = nullptr;
    TFontSpec titleFont, legendFont;
    QSpinBox* widthMM = nullptr;
    QSpinBox* heightMM = nullptr;
    QRadioButton* sideBySide = nullptr;
    QRadioButton* vertically = nullptr;
    QCheckBox* border = nullptr;
    TChartSamples* samples = nullptr;
  };
  Page& PageOf(int i) { return pages_[static_cast<std::size_t>(i)]; }
  QTabBar* TabStrip() const { return tabs_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* HelpButton() const { return help_; }
  // Shows the page (as the tab strip does).
  void ShowPage(int index);

  void LoadOptions();
  void StoreOptions();

 private:
  void BuildPage(int index);
  void UpdateSamples();
  void UpdateFontLabels();
  void ChooseFont(int page, bool title);
  QWidget* PickerMenuHost(QWidget* sheet);

  QTabBar* tabs_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::array<Page, 3> pages_;
};

// Runs the dialog; 1 (OK) or 0.
int ShowChartOptions(QWidget* parent);
// The "Beam Diagram Options ..." command: the dialog, and on OK the open diagram windows
// of the area redraw with the new screen options and "$g" (save the settings) is queued.
// True on OK. A failure is reported as "Error encountered when changing drawing options".
bool RunChartOptionsCommand(QWidget* parent, QMdiArea* area);
