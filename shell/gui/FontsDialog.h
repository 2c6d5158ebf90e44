#pragma once
// The fonts dialog "SCREEN, PRINTER, PDF AND RTF FONTS": the screen, printer, PDF and RTF
// sheet fonts, their line spacing and blank-line heights, the RTF print width, and the
// toolbar, project-manager and dialog fonts.
#include <QDialog>
#include <array>
#include <functional>

#include "core/fonts/StandardFonts.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTabBar;

// Everything the dialog edits.
struct TFontsDialogValues {
  std::array<TFontSpec, SheetFontSlots> screen;  // 0..5 sheet, 6 toolbar, 7 project manager
  TFontSpec dialog;
  TSheetFontSet printer, pdf, rtf;
  int screenLinePC = 105, screenBlankPC = 50;
  int printerLinePC = 100, printerBlankPC = 30;
  int pdfLinePC = 100, pdfBlankPC = 30;
  bool rtfMetric = false;
  double rtfPrintWidth = 6.75, rtfBlankLine = 0.05;  // in the unit of rtfMetric
};

// The values in use now, and writing them back.
TFontsDialogValues CurrentFontsValues();
void StoreFontsValues(const TFontsDialogValues& v);

// How a font button asks for a font: the platform's font dialog (screen: with an Apply
// button that calls apply). Answers true with font changed when the user chose one.
using TFontChooser = std::function<bool(QWidget* parent, TFontSpec& font, bool screenPage,
                                        const std::function<void(const TFontSpec&)>& apply)>;
// Replaces the chooser (tests); nullptr restores the platform's.
void SetFontChooser(TFontChooser chooser);

class TChangeFontDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TChangeFontDlg(QWidget* parent = nullptr);

  void Load(const TFontsDialogValues& v);
  TFontsDialogValues Values() const;

  // Page 0 screen, 1 printer, 2 PDF, 3 RTF.
  void ShowPage(int page);
  // The font button of a page (tag 0..8 on the screen page, 0..5 on the others).
  void ChooseFont(int page, int tag);
  // Ctrl+Plus / Ctrl+Minus on the six screen sheet samples.
  void StepScreenSizes(int delta);
  // The RTF unit boxes: true centimetres; converts both values when the unit changes.
  void SetRtfMetric(bool metric);
  // Copies font name and size of one sample onto another (a drag between samples).
  void CopySample(int page, int fromTag, int toTag);
  // "Reset": the dialog-font sample takes the default dialog font.
  void ResetDialogFont();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Page {
    QWidget* sheet = nullptr;
    std::array<QLabel*, 9> samples{};
    std::array<TFontSpec, 9> fonts;
    QSpinBox* lineSpace = nullptr;
    QSpinBox* blankLine = nullptr;
  };
  void BuildPage(int index);
  void ShowSample(int page, int tag);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QTabBar* tabs_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::array<Page, 4> pages_;
  QDoubleSpinBox* rtfWidth_ = nullptr;
  QDoubleSpinBox* rtfBlank_ = nullptr;
  QComboBox* widthUnit_ = nullptr;
  QComboBox* blankUnit_ = nullptr;
  bool metric_ = false;
  bool settingUnit_ = false;
  int dragFrom_ = -1;
};

// Fills the dialog from the values in use, shows it, and on OK writes everything back.
// Answers the modal result.
int EditFonts(QWidget* parent);

// The Configuration menu's "Fonts ...": EditFonts, then on OK the sheet windows are laid out
// again, the toolbar, project manager and main window take their fonts, and "$g" is queued.
int RunFontsCommand(QWidget* mainWindow);
