/*
 * Edits the screen, printer, PDF and RTF sheet fonts, their line spacing, the RTF layout and the
 * dialog font in one tabbed dialog. CurrentFontsValues gathers the values from the sheet globals,
 * page settings and application settings into a TFontsDialogValues. EditFonts Loads that into
 * TChangeFontDlg, runs it, and on OK writes Values() back through StoreFontsValues. Each of the
 * four pages keeps its own fonts array and sample labels: the font buttons, Ctrl+Plus and
 * Ctrl+Minus, drags between samples and Reset all change that array and then call ShowSample to
 * repaint the label. The RTF page's width and blank-line boxes are converted whenever the unit
 * flag metric_ changes. RunFontsCommand refreshes the main window after OK.
 */
#include "shell/gui/FontsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QDialogButtonBox>

#include "core/UserMessages.h"
#include "core/colours/TabColours.h"
#include "core/queue/LineQueue.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ScreenFit.h"
#include "core/gui/QtConvert.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/print/PageSettings.h"
#include "shell/FontsDialogRules.h"
#include "shell/settings/SettingsVars.h"

namespace {

constexpr int kHelpContext = 100047;
// Used for the page headers, so the printer header can be widened with the default printer's name.
const char* const kTabNames[4] = {"Screen", "Printer", "PDF", "RTF export"};
// The tabs' captions, each with its access key.
const char* const kTabCaptions[4] = {"&Screen", "&Printer", "P&DF", "&RTF export"};
// The words drawn along each page's side strip.
const char* const kStripNames[4] = {"Screen", "Printer", "PDF", "RTF"};
// The font buttons' captions, each with an access key free of the tabs', Reset's, OK's and
// Cancel's.
const char* const kButtonNames[9] = {"Nor&mal",   "No&tes",  "Emph&asis",    "Se&ction name", "Su&bhead",
                                     "Code Re&f", "Too&lbar", "Pro&ject mgr", "Dialo&gs"};
// The slot of the dialog font on the screen page. Slots below it are sent to the main window for
// preview; it is also the row that gets the Reset button.
constexpr int kDialogTag = 8;

// Starts empty and is filled only by SetFontChooser. ChooseFont falls back to PlatformChooseFont
// whenever it is empty.
TFontChooser& Chooser() {
  static TFontChooser chooser;
  return chooser;
}

// The platform's font dialog; on the screen page it carries an Apply button.
bool PlatformChooseFont(QWidget* parent, TFontSpec& font, bool screenPage,
                        const std::function<void(const TFontSpec&)>& apply) {
  QFontDialog dlg(ToQFont(font), parent);
  // With the Qt-drawn dialog, the button box is a child widget that findChild can reach, so the
  // Apply button can be added to it.
  dlg.setOption(QFontDialog::DontUseNativeDialog, true);
  // The screen page lists every font; the printer, PDF and RTF pages are limited to scalable
  // fonts.
  dlg.setOption(QFontDialog::ScalableFonts, !screenPage);
  if (screenPage && apply) {
    if (auto* box = dlg.findChild<QDialogButtonBox*>()) {
      QPushButton* a = box->addButton(QDialogButtonBox::Apply);
      // The dialog and font are captured by reference; both outlive the connection because the
      // dialog is destroyed when this function returns. The colour is carried over from the
      // starting font because a QFont holds none.
      QObject::connect(a, &QPushButton::clicked, &dlg,
                       [&dlg, &font, apply] { apply(FromQFont(dlg.currentFont(), font.colour)); });
    }
  }
  if (dlg.exec() != QDialog::Accepted) return false;
  // Only the face, size and style come from the dialog; the colour stays as it was.
  font = FromQFont(dlg.selectedFont(), font.colour);
  return true;
}

// The vertical strip along a page's right edge: the page's tab colour fading to a lighter
// shade, the name running along it.
class TSideStrip : public QWidget {
 public:
  TSideStrip(const QString& text, TColor colour, QWidget* parent) : QWidget(parent), text_(text), colour_(colour) {
    setFixedWidth(36);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A vertical gradient, from the tab colour at the top to its lightened shade at the bottom.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, ToQColor(colour_));
    g.setColorAt(1, ToQColor(LightenColor(colour_, 7)));
    p.fillRect(rect(), g);
    QFont f = font();
    f.setPointSize(14);
    f.setBold(true);
    p.setFont(f);
    // The text colour is chosen to contrast with both ends of the gradient.
    p.setPen(ToQColor(ContrastTextColor(colour_, LightenColor(colour_, 7))));
    // Moves the origin to the strip's centre and turns it by -90 degrees. The text rectangle then
    // takes the strip's height as its width, so the name runs bottom to top, centred along the
    // strip.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(-90);
    p.drawText(QRect(-height() / 2, -width() / 2, height(), width()), Qt::AlignCenter, text_);
  }

 private:
  QString text_;
  TColor colour_;
};

// For example, a font named X of size 10 shows as "X 10".
QString SampleCaption(const TFontSpec& f) { return QString::fromStdString(f.name) + " " + QString::number(f.size); }

}  // namespace

// An empty chooser leaves Chooser() false, so ChooseFont uses the platform dialog again.
void SetFontChooser(TFontChooser chooser) { Chooser() = std::move(chooser); }

TFontsDialogValues CurrentFontsValues() {
  TFontsDialogValues v;
  // Only the screen array's slots are read from SheetFonts; the dialog font comes from the
  // application's dialog font instead.
  for (std::size_t i = 0; i < v.screen.size(); ++i) v.screen[i] = SheetFonts[i];
  v.dialog = FromQFont(GetDialogFont());
  v.printer = PrinterSheetFonts;
  v.pdf = PDFSheetFonts;
  v.rtf = RTFSheetFonts;
  // Screen spacing comes from the sheet globals, printer and PDF spacing from the page settings,
  // and the RTF layout from the application settings.
  v.screenLinePC = SheetLineSpacePC;
  v.screenBlankPC = SheetBlankLinePC;
  const TPageSettings& page = PageSettings();
  v.printerLinePC = page.PrinterLineSpacePC;
  v.printerBlankPC = page.PrinterBlankLinePC;
  v.pdfLinePC = page.PDFLineSpacePC;
  v.pdfBlankPC = page.PDFBlankLinePC;
  v.rtfMetric = AppSettings.RTFMetric;
  v.rtfPrintWidth = AppSettings.RTFPrintWidth;
  v.rtfBlankLine = AppSettings.RTFBlankLine;
  return v;
}

void StoreFontsValues(const TFontsDialogValues& v) {
  // Several values are held in two places, the sheet globals and the application or page settings.
  // Each is written to both so that the copies agree.
  for (std::size_t i = 0; i < v.screen.size(); ++i) SheetFonts[i] = v.screen[i];
  SetDialogFont(ToQFont(v.dialog));
  PrinterSheetFonts = v.printer;
  PDFSheetFonts = v.pdf;
  RTFSheetFonts = v.rtf;
  SheetLineSpacePC = v.screenLinePC;
  SheetBlankLinePC = v.screenBlankPC;
  AppSettings.SheetLineSpacePC = v.screenLinePC;
  AppSettings.SheetBlankLinePC = v.screenBlankPC;
  TPageSettings& page = PageSettings();
  page.PrinterFonts = v.printer;
  page.PDFFonts = v.pdf;
  page.RTFFonts = v.rtf;
  page.PrinterLineSpacePC = v.printerLinePC;
  page.PrinterBlankLinePC = v.printerBlankPC;
  page.PDFLineSpacePC = v.pdfLinePC;
  page.PDFBlankLinePC = v.pdfBlankPC;
  // Follows TRtfLayout's own member order: metric, blank line, print width.
  page.Rtf = TRtfLayout{v.rtfMetric, v.rtfBlankLine, v.rtfPrintWidth};
  AppSettings.RTFMetric = v.rtfMetric;
  AppSettings.RTFPrintWidth = v.rtfPrintWidth;
  AppSettings.RTFBlankLine = v.rtfBlankLine;
}

TChangeFontDlg::TChangeFontDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("SCREEN, PRINTER, PDF AND RTF FONTS");
  setObjectName("ChangeFontDlg");
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* strip = new ColourTabBar(this);
  strip->setThemed(AppSettings.TabsUseTheme);
  // Tabs are added in page order, so each tab index equals the page index in the stack.
  for (const char* name : kTabCaptions) strip->addTab(name);
  strip->setExpanding(false);
  // Kept as a QTabBar; its currentChanged signal drives ShowPage.
  tabs_ = strip;
  layout->addWidget(tabs_);
  stack_ = new QStackedWidget(this);
  layout->addWidget(stack_, 1);
  // Built in order 0 to 3, so each stack index matches its tab index.
  for (int i = 0; i < 4; ++i) BuildPage(i);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) { ShowPage(i); });

  auto* note = new QLabel("You can also change font sizes using the Ctrl+Plus and Ctrl+Minus keys", this);
  layout->addWidget(note);
  layout->addLayout(HelpOkCancelRow(this, kHelpContext));
  // Runs after every page exists, so the first page is shown and its tab is selected.
  ShowPage(0);
  GiveFieldLabelsKeys(this);
}

void TChangeFontDlg::BuildPage(int index) {
  Page& pg = pages_[static_cast<std::size_t>(index)];
  pg.sheet = new QWidget(stack_);
  auto* outer = new QHBoxLayout(pg.sheet);
  auto* column = new QVBoxLayout;
  outer->addLayout(column, 1);

  QString headerText = kTabNames[index];
  // The printer page's header names the default printer when one is installed.
  if (index == 1) {
    const QString printer = QPrinterInfo::defaultPrinterName();
    if (!printer.isEmpty()) headerText = "Printer (" + printer + ")";
  }
  // The page's colour is shared by the header gradient and the side strip.
  const TColor colour = TabColours[static_cast<std::size_t>(index)];
  auto* header = new QLabel(headerText, pg.sheet);
  header->setObjectName("PageHeader");
  // The same colours as the side strip, but the gradient runs left to right.
  header->setStyleSheet(QString("QLabel { padding: 4px; font-weight: bold; color: %1; background: "
                                "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, stop:1 %3); }")
                            .arg(ToQColor(ContrastTextColor(colour, LightenColor(colour, 7))).name(),
                                 ToQColor(colour).name(), ToQColor(LightenColor(colour, 7)).name()));
  column->addWidget(header);
  if (index == 1) {
    const QString printer = QPrinterInfo::defaultPrinterName();
    auto* name = new QLabel("Printer: " + (printer.isEmpty() ? QString("none installed") : printer), pg.sheet);
    name->setObjectName("lPrinterName");
    column->addWidget(name);
  }

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(4);
  column->addLayout(grid);
  // The screen page has nine slots (six sheet fonts, toolbar, project manager, dialog); the other
  // pages have the six sheet fonts only.
  const int count = index == 0 ? 9 : 6;
  for (int tag = 0; tag < count; ++tag) {
    auto* button = new QPushButton(kButtonNames[tag], pg.sheet);
    // Names encode page and tag; for example, page 2, tag 3 gives "btFont2_3".
    button->setObjectName(QString("btFont%1_%2").arg(index).arg(tag));
    button->setMinimumHeight(27);
    // Page and tag are captured by value, so each button reaches its own slot.
    connect(button, &QPushButton::clicked, this, [this, index, tag] { ChooseFont(index, tag); });
    grid->addWidget(button, tag, 0);
    auto* label = new QLabel(pg.sheet);
    label->setObjectName(QString("lsFont%1_%2").arg(index).arg(tag));
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label->setMinimumHeight(27);
    // Each label takes drops and is watched by this dialog's eventFilter. The page and tag
    // properties tell the filter which sample an event belongs to.
    label->setAcceptDrops(true);
    label->installEventFilter(this);
    label->setProperty("page", index);
    label->setProperty("tag", tag);
    grid->addWidget(label, tag, 1);
    // On pages 1 to 3, tags 6 to 8 are never set and stay null; ShowSample skips them.
    pg.samples[static_cast<std::size_t>(tag)] = label;
    // Only the screen page reaches tag 8, so only that page gets Reset.
    if (tag == kDialogTag) {
      auto* reset = new QPushButton("R&eset", pg.sheet);
      reset->setObjectName("sbResetDlgFont");
      reset->setToolTip(QString::fromStdString("Set dialog font to " + FontDescription(FromQFont(DefaultDialogFont()))));
      connect(reset, &QPushButton::clicked, this, [this] { ResetDialogFont(); });
      grid->addWidget(reset, tag, 2);
    }
  }
  grid->setColumnStretch(1, 1);

  auto* spacing = new QGridLayout;
  column->addLayout(spacing);
  // Pages 0 to 2 get the line-spacing and blank-line boxes. Page 3 builds the RTF widgets held in
  // the dialog's own fields instead, so pages_[3].lineSpace and pages_[3].blankLine stay null.
  if (index < 3) {
    pg.lineSpace = new QSpinBox(pg.sheet);
    // 50 to 150 percent in steps of 5.
    pg.lineSpace->setRange(50, 150);
    pg.lineSpace->setSingleStep(5);
    pg.lineSpace->setSuffix(" %");
    pg.blankLine = new QSpinBox(pg.sheet);
    pg.blankLine->setRange(0, 100);
    pg.blankLine->setSingleStep(5);
    pg.blankLine->setSuffix(" %");
    spacing->addWidget(new QLabel("Line spacing:", pg.sheet), 0, 0);
    spacing->addWidget(pg.lineSpace, 0, 1);
    spacing->addWidget(new QLabel("Blank line:", pg.sheet), 1, 0);
    spacing->addWidget(pg.blankLine, 1, 1);
  } else {
    rtfWidth_ = new QDoubleSpinBox(pg.sheet);
    rtfWidth_->setObjectName("seRTFPrintWidth");
    rtfWidth_->setToolTip("Actual width of output excluding margins");
    rtfBlank_ = new QDoubleSpinBox(pg.sheet);
    rtfBlank_->setObjectName("seRTFBlankLine");
    rtfBlank_->setToolTip("Actual height of blank line");
    widthUnit_ = new QComboBox(pg.sheet);
    blankUnit_ = new QComboBox(pg.sheet);
    for (QComboBox* box : {widthUnit_, blankUnit_}) {
      box->addItems({" in.", " cm."});
      // While settingUnit_ is set, unit changes made by code are ignored. A change by the user in
      // either box calls SetRtfMetric, which also moves the other box and converts both values.
      connect(box, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!settingUnit_) SetRtfMetric(i == 1);
      });
    }
    spacing->addWidget(new QLabel("Print width:", pg.sheet), 0, 0);
    spacing->addWidget(rtfWidth_, 0, 1);
    spacing->addWidget(widthUnit_, 0, 2);
    spacing->addWidget(new QLabel("Blank line:", pg.sheet), 1, 0);
    spacing->addWidget(rtfBlank_, 1, 1);
    spacing->addWidget(blankUnit_, 1, 2);
  }
  // The empty fourth column takes the extra width, keeping the controls to the left.
  spacing->setColumnStretch(3, 1);
  column->addStretch(1);
  outer->addWidget(new TSideStrip(kStripNames[index], colour, pg.sheet));
  // On a screen too small for the nine rows the page scrolls, so that no row runs over the
  // next.
  stack_->addWidget(ScrollingPage(pg.sheet));
}

void TChangeFontDlg::ShowPage(int page) {
  // Indexes outside 0 to 3 are ignored.
  if (page < 0 || page > 3) return;
  // From the tab bar's signal the index already matches, so only the stack follows. A direct call
  // moves the tab bar too; its signal re-enters here once and finds the index in step.
  if (tabs_->currentIndex() != page) tabs_->setCurrentIndex(page);
  stack_->setCurrentIndex(page);
}

void TChangeFontDlg::ShowSample(int page, int tag) {
  Page& pg = pages_[static_cast<std::size_t>(page)];
  QLabel* label = pg.samples[static_cast<std::size_t>(tag)];
  // No label was built for this slot.
  if (label == nullptr) return;
  const TFontSpec& f = pg.fonts[static_cast<std::size_t>(tag)];
  label->setFont(ToQFont(f));
  label->setText(SampleCaption(f));
  // The colour goes through the label's palette, because a QFont carries no colour.
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ToQColor(f.colour));
  label->setPalette(pal);
}

void TChangeFontDlg::Load(const TFontsDialogValues& v) {
  // The screen array covers the six sheet fonts plus the toolbar and project-manager slots; slot 8
  // takes the dialog font.
  for (std::size_t i = 0; i < v.screen.size(); ++i) pages_[0].fonts[i] = v.screen[i];
  pages_[0].fonts[kDialogTag] = v.dialog;
  for (std::size_t i = 0; i < 6; ++i) {
    pages_[1].fonts[i] = v.printer[i];
    pages_[2].fonts[i] = v.pdf[i];
    pages_[3].fonts[i] = v.rtf[i];
  }
  for (int p = 0; p < 4; ++p)
    for (int t = 0; t < 9; ++t) ShowSample(p, t);
  pages_[0].lineSpace->setValue(v.screenLinePC);
  pages_[0].blankLine->setValue(v.screenBlankPC);
  pages_[1].lineSpace->setValue(v.printerLinePC);
  pages_[1].blankLine->setValue(v.printerBlankPC);
  pages_[2].lineSpace->setValue(v.pdfLinePC);
  pages_[2].blankLine->setValue(v.pdfBlankPC);
  metric_ = v.rtfMetric;
  // Setting the combo indexes here must not call SetRtfMetric, which would convert values that are
  // already in the loaded unit.
  settingUnit_ = true;
  widthUnit_->setCurrentIndex(metric_ ? 1 : 0);
  blankUnit_->setCurrentIndex(metric_ ? 1 : 0);
  settingUnit_ = false;
  // Decimals and range are set before the values, so the stored values are not clamped or rounded
  // by the boxes' earlier settings.
  for (QDoubleSpinBox* box : {rtfWidth_, rtfBlank_}) box->setDecimals(metric_ ? 1 : 2);
  rtfWidth_->setRange(4, 60);
  rtfBlank_->setRange(0, 60);
  rtfWidth_->setValue(v.rtfPrintWidth);
  rtfBlank_->setValue(v.rtfBlankLine);
}

// Fonts come from the pages' arrays, while spacing and RTF values are read straight from the spin
// boxes.
TFontsDialogValues TChangeFontDlg::Values() const {
  TFontsDialogValues v;
  for (std::size_t i = 0; i < v.screen.size(); ++i) v.screen[i] = pages_[0].fonts[i];
  v.dialog = pages_[0].fonts[kDialogTag];
  for (std::size_t i = 0; i < 6; ++i) {
    v.printer[i] = pages_[1].fonts[i];
    v.pdf[i] = pages_[2].fonts[i];
    v.rtf[i] = pages_[3].fonts[i];
  }
  v.screenLinePC = pages_[0].lineSpace->value();
  v.screenBlankPC = pages_[0].blankLine->value();
  v.printerLinePC = pages_[1].lineSpace->value();
  v.printerBlankPC = pages_[1].blankLine->value();
  v.pdfLinePC = pages_[2].lineSpace->value();
  v.pdfBlankPC = pages_[2].blankLine->value();
  // The unit comes from metric_, not from a combo index.
  v.rtfMetric = metric_;
  v.rtfPrintWidth = rtfWidth_->value();
  v.rtfBlankLine = rtfBlank_->value();
  return v;
}

void TChangeFontDlg::ChooseFont(int page, int tag) {
  // Tags 0 to 8 are valid on the screen page and 0 to 5 on the others; anything else is ignored.
  if (page < 0 || page > 3 || tag < 0 || tag >= (page == 0 ? 9 : 6)) return;
  TFontSpec font = pages_[static_cast<std::size_t>(page)].fonts[static_cast<std::size_t>(tag)];
  // Kept to restore the effects of slots that do not offer them.
  const TFontSpec before = font;
  bool applied = false;
  TFontSpec lastApplied;
  // Apply previews a screen font in the main window at once; the dialog font (tag 8) is
  // not the main window's to preview.
  auto apply = [tag, &applied, &lastApplied](const TFontSpec& f) {
    applied = true;
    lastApplied = f;
    TFontSpec sent = f;
    // The tag is passed as the slot, so the main window can redraw that sheet font at once.
    if (tag < kDialogTag) SendToMain(wmSetDisplayFont, tag, txp::ToParam(&sent));
  };
  // When no chooser has been set, a temporary wrapping PlatformChooseFont is made; binding it to a
  // const reference keeps it alive for the call below.
  const TFontChooser& chooser = Chooser() ? Chooser() : TFontChooser(PlatformChooseFont);
  TFontSpec& slot = pages_[static_cast<std::size_t>(page)].fonts[static_cast<std::size_t>(tag)];
  // The Apply callback is passed on the screen page only.
  if (chooser(this, font, page == 0, page == 0 ? std::function<void(const TFontSpec&)>(apply) : nullptr)) {
    // Effects (colour, underline) are offered for the first five screen slots only.
    if (page == 0 && tag > 4) {
      font.underline = before.underline;
      font.colour = before.colour;
    }
    slot = font;
  } else if (applied) {
    // The main window has taken the applied font over, so the sample shows it too.
    slot = lastApplied;
  }
  // The sample is repainted whether the font was chosen, applied or left unchanged.
  ShowSample(page, tag);
}

void TChangeFontDlg::StepScreenSizes(int delta) {
  // Only the six sheet slots change; the toolbar, project-manager and dialog fonts keep their
  // sizes.
  for (int t = 0; t < 6; ++t) {
    TFontSpec& f = pages_[0].fonts[static_cast<std::size_t>(t)];
    f.size = SteppedSampleSize(f.size, delta);
    ShowSample(0, t);
  }
}

void TChangeFontDlg::SetRtfMetric(bool metric) {
  // Both combos are brought in step first, even when the unit does not change.
  settingUnit_ = true;
  widthUnit_->setCurrentIndex(metric ? 1 : 0);
  blankUnit_->setCurrentIndex(metric ? 1 : 0);
  settingUnit_ = false;
  // The same unit again needs no conversion.
  if (metric == metric_) return;
  metric_ = metric;
  // The values are read before setDecimals, which would round them. For example, 6.75 in. would
  // become 6.8 if the box were switched to one decimal first.
  const double width = RtfValueInUnit(rtfWidth_->value(), metric);
  const double blank = RtfValueInUnit(rtfBlank_->value(), metric);
  for (QDoubleSpinBox* box : {rtfWidth_, rtfBlank_}) box->setDecimals(metric ? 1 : 2);
  // The ranges hold the converted values (a width of 60 in. is 152.4 cm.).
  rtfWidth_->setRange(metric ? 4 : 4 / 2.54, metric ? 60 * 2.54 : 60);
  rtfBlank_->setRange(0, metric ? 60 * 2.54 : 60);
  // The converted values are set after the new ranges, so they are not clamped to the old unit's
  // limits.
  rtfWidth_->setValue(width);
  rtfBlank_->setValue(blank);
}

void TChangeFontDlg::CopySample(int page, int fromTag, int toTag) {
  // A drop onto its own sample changes nothing.
  if (page < 0 || page > 3 || fromTag == toTag) return;
  Page& pg = pages_[static_cast<std::size_t>(page)];
  const int count = page == 0 ? 9 : 6;
  if (fromTag < 0 || toTag < 0 || fromTag >= count || toTag >= count) return;
  // Only the name and size move; the target keeps its colour and underline.
  pg.fonts[static_cast<std::size_t>(toTag)].name = pg.fonts[static_cast<std::size_t>(fromTag)].name;
  pg.fonts[static_cast<std::size_t>(toTag)].size = pg.fonts[static_cast<std::size_t>(fromTag)].size;
  ShowSample(page, toTag);
}

void TChangeFontDlg::ResetDialogFont() {
  // Only the dialog's copy changes; the application's dialog font is set in StoreFontsValues, on
  // OK.
  pages_[0].fonts[kDialogTag] = FromQFont(DefaultDialogFont());
  ShowSample(0, kDialogTag);
}

void TChangeFontDlg::keyPressEvent(QKeyEvent* event) {
  // Only the Control bit is tested, so other modifiers held with it do not stop the step.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Plus) {
      StepScreenSizes(1);
      return;
    }
    if (event->key() == Qt::Key_Minus) {
      StepScreenSizes(-1);
      return;
    }
  }
  // Every other key, Escape and Enter among them, keeps the dialog's usual handling.
  QDialog::keyPressEvent(event);
}

// Dragging one sample onto another of the same page copies its font name and size.
bool TChangeFontDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only the sample labels have this filter installed; any other object goes to the base class.
  auto* label = qobject_cast<QLabel*>(watched);
  if (label == nullptr) return QDialog::eventFilter(watched, event);
  const int page = label->property("page").toInt();
  const int tag = label->property("tag").toInt();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* drag = new QDrag(label);
        auto* mime = new QMimeData;
        // The payload packs page and tag as page * 16 + tag. For example, page 2, tag 5 gives 37,
        // which decodes as 37 / 16 = 2 and 37 % 16 = 5; tags never exceed 8, so they fit.
        mime->setData("application/x-torvex-font-sample", QByteArray::number(page * 16 + tag));
        drag->setMimeData(mime);
        // exec runs until the drag ends; returning true consumes the press.
        drag->exec(Qt::CopyAction);
        return true;
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* e = static_cast<QDropEvent*>(event);
      const QByteArray data = e->mimeData()->data("application/x-torvex-font-sample");
      // Only drags that come from a sample of the same page are accepted.
      if (!data.isEmpty() && data.toInt() / 16 == page) {
        e->acceptProposedAction();
        return true;
      }
      break;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      const QByteArray data = e->mimeData()->data("application/x-torvex-font-sample");
      if (!data.isEmpty() && data.toInt() / 16 == page) {
        // The source tag is decoded from the payload; the target is the label under the drop.
        CopySample(page, data.toInt() % 16, tag);
        e->acceptProposedAction();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

int EditFonts(QWidget* parent) {
  // The dialog lives on the stack and is destroyed when this returns.
  TChangeFontDlg dlg(parent);
  dlg.Load(CurrentFontsValues());
  const int result = dlg.exec();
  if (result == QDialog::Accepted) StoreFontsValues(dlg.Values());
  // The dialog's result is mapped to the application's mrOk and mrCancel.
  return result == QDialog::Accepted ? mrOk : mrCancel;
}

int RunFontsCommand(QWidget* mainWindow) {
  const int result = EditFonts(mainWindow);
  // On Cancel nothing has been stored, so nothing is refreshed.
  if (result != mrOk) return result;
  // The sheets are laid out again in the new fonts; the toolbar refits its captions in the
  // toolbar font, the project manager takes its font, and the main window the dialog font.
  MainWindowOps().RefreshViewers();
  RefitToolbarCaptions = true;
  MainWindowOps().PostToPrjManager(wmPrjMgrUpdate);
  // The main window takes the dialog font only when one was given.
  if (mainWindow != nullptr) SetDefFont(mainWindow);
  QueueAdd("$g");
  return result;
}
