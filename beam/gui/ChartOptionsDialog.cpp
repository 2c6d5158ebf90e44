/*
 * Edits the three global chart option sets, ScreenChartOptions, PrinterChartOptions and
 * PDFChartOptions, with one page each under a colour tab bar that drives a stacked widget. Each
 * page has colour selectors, line-width boxes and font buttons; the printer and PDF pages add
 * size, tiling and border. A TChartSamples preview on each page is redrawn from the widgets on
 * every change. LoadOptions copies the globals into the widgets when the dialog is built, and
 * StoreOptions writes them back only on OK. RunChartOptionsCommand runs the dialog and, after OK,
 * queues "$g" and refreshes the diagram windows.
 */
#include "beam/gui/ChartOptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>

#include "beam/gui/DiagramWindows.h"
#include "core/UserMessages.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/ScreenFit.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/queue/LineQueue.h"
#include "sheets/gui/QtSheetCanvas.h"

namespace {

constexpr int kHelpContext = 100049;
// Index 0, 1 and 2 match the page order, the order of the option sets and the TabColours index.
const char* const kPageNames[3] = {"Screen", "Printer", "PDF"};

// The selector's palette ($00BBGGRR): five rows of eight, dark to light.
constexpr TColor kPalette[40] = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,  //
    0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,  //
    0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,  //
    0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,  //
    0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF};

// The special entries use negative roles, while palette entries store the non-negative colour
// itself as item data, so the two cannot clash.
constexpr int kDefaultRole = -1;
constexpr int kMoreRole = -2;
constexpr int kCustomRole = -3;

// A 14 by 14 swatch; the gray rectangle from 0 to 13 outlines it within the pixmap.
QIcon Swatch(TColor c) {
  QPixmap pm(14, 14);
  pm.fill(ToQColor(c));
  QPainter p(&pm);
  p.setPen(Qt::gray);
  p.drawRect(0, 0, 13, 13);
  return QIcon(pm);
}

QString FontText(const TFontSpec& f) { return QString::fromStdString(f.name) + " " + QString::number(f.size); }

QComboBox* WidthBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // Items "1" to "9", so a combo index is the width less one, and a width of 3 sits at index 2.
  for (int i = 1; i <= 9; ++i) box->addItem(QString::number(i));
  return box;
}

}  // namespace

// ---- The vertical label down a page's right edge ----

class TGradientLabel : public QLabel {
 public:
  // Starts at 15 pt bold in a fixed 34 px column; FitText shrinks the font from there.
  TGradientLabel(const QString& text, TColor colour, QWidget* parent) : QLabel(text, parent), colour_(colour) {
    QFont f = font();
    f.setPointSize(15);
    f.setBold(true);
    setFont(f);
    setFixedWidth(34);
    setMinimumHeight(120);
  }
  // The font shrinks a point at a time, to no less than 6 pt, until the text fits the
  // label's height less 30 pixels.
  void FitText() {
    QFont f = font();
    f.setPointSize(15);
    while (QFontMetrics(f).horizontalAdvance(text()) > height() - 30 && f.pointSize() > 6) f.setPointSize(f.pointSize() - 1);
    setFont(f);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    // The text is fitted again each time the label's height changes.
    FitText();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The label is filled with a left-to-right gradient from the colour to LightenColor(colour,
    // 7), and the text colour is picked to contrast with both ends.
    const TColor second = LightenColor(colour_, 7);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, ToQColor(colour_));
    g.setColorAt(1, ToQColor(second));
    p.fillRect(rect(), g);
    p.setPen(ToQColor(ContrastTextColor(colour_, second)));
    p.setFont(font());
    // The origin is moved to near the bottom and roughly centred across the width, so text rotated
    // by -90 degrees reads bottom to top.
    p.translate(width() / 2 + QFontMetrics(font()).ascent() / 2 - 2, height() - 10);
    p.rotate(-90);
    p.drawText(0, 0, text());
  }

 private:
  TColor colour_;
};

// ---- Samples of a page's colours and widths ----

class TChartSamples : public QWidget {
 public:
  explicit TChartSamples(bool screen, QWidget* parent) : QWidget(parent), screen_(screen) { setMinimumSize(150, 150); }
  // UpdateSamples sets these fields before calling update(); back is used only on the screen page.
  TColor tot = 0, dl = 0, ll = 0, sf = 0, bm = 0, back = clWhite;
  int sfHeight = 2, bmHeight = 2;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width();
    auto hatched = [&](QRect r, TColor c, bool forward) {
      p.setPen(QPen(Qt::black));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
      p.save();
      // The clip starts one pixel inside the top and left border, so the hatching does not paint
      // over those edges.
      p.setClipRect(r.adjusted(1, 1, 0, 0));
      p.setPen(QPen(ToQColor(c)));
      // Diagonals run every 6 px from t = -height, so lines that start left of the rectangle still
      // cross its lower-left part; for a 100×40 rect t runs -40, -34, … up to 98.
      for (int t = -r.height(); t < r.width(); t += 6) {
        if (forward)
          p.drawLine(r.left() + t, r.bottom(), r.left() + t + r.height(), r.top());
        else
          p.drawLine(r.left() + t, r.top(), r.left() + t + r.height(), r.bottom());
      }
      p.restore();
    };
    // The loads: total filled, live hatched "/", dead hatched "\", overlapping.
    p.fillRect(QRect(5, 5, w - 40, 45), ToQColor(tot));
    p.setPen(Qt::black);
    p.drawRect(QRect(5, 5, w - 40, 45));
    // Each band is offset 15 px right and 20 px down from the one before, so the three load
    // patterns overlap.
    hatched(QRect(20, 25, w - 40, 40), ll, true);
    hatched(QRect(35, 45, w - 40, 35), dl, false);
    // The shear and moment bars, on the BM/SF background on the screen page.
    const int top = 95;
    for (int i = 0; i < 2; ++i) {
      const QRect r(5, top + i * 28, w - 10, 24);
      if (screen_) p.fillRect(r, ToQColor(back));
      const TColor c = i == 0 ? sf : bm;
      const int h = i == 0 ? sfHeight : bmHeight;
      // The bar is h pixels tall, centred on the row's middle.
      p.fillRect(QRect(15, r.center().y() - h / 2, w - 30, h), ToQColor(c));
    }
  }

 private:
  bool screen_;
};

// ---- Colour selector ----

TChartColourSelector::TChartColourSelector(int tag, QWidget* parent) : QComboBox(parent), tag_(tag) {
  setIconSize(QSize(14, 14));
  // Index 0 is "Default", with role -1 and a swatch of the tag's default colour.
  addItem(Swatch(ChartDefaultColour(tag)), "Default", kDefaultRole);
  setItemData(0, "Default", Qt::ToolTipRole);
  // Each palette entry has the colour value as its data and QColor's upper-case hex name as its
  // text.
  for (TColor c : kPalette) addItem(Swatch(c), ToQColor(c).name().toUpper(), c);
  addItem("More Colors...", kMoreRole);
  colour_ = ChartDefaultColour(tag);
  setCurrentIndex(0);
  // activated fires only on a user choice, not on setCurrentIndex, so SetColour calls made by
  // LoadOptions do not emit ColourChanged.
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) { Choose(index); });
}

// This index moves up by one once a Custom entry has been inserted before it.
int TChartColourSelector::MoreColorsIndex() const { return findData(kMoreRole); }

void TChartColourSelector::SetColour(TColor colour) {
  colour_ = colour;
  const int custom = findData(kCustomRole);
  // A colour left at its default shows as "Default", even where the palette holds it too.
  int index = colour == ChartDefaultColour(tag_) ? 0 : -1;
  // Only indexes 1 to 40, the palette, are searched, and the first entry whose data equals the
  // colour is taken.
  for (int i = 1; i <= 40 && index < 0; ++i)
    if (itemData(i).toInt() == colour) index = i;
  if (index < 0) {
    const QString text = "Custom";
    if (custom < 0) {
      // A single Custom entry is inserted just before "More Colors..."; later custom colours reuse
      // it and only repaint its swatch.
      insertItem(MoreColorsIndex(), Swatch(colour), text, kCustomRole);
      index = findData(kCustomRole);
    } else {
      setItemIcon(custom, Swatch(colour));
      index = custom;
    }
  }
  setCurrentIndex(index);
}

void TChartColourSelector::Choose(int index) {
  // The flag ignores any re-entry while a choice is being handled, for example while the colour
  // dialog is open.
  if (choosing_) return;
  choosing_ = true;
  const int role = itemData(index).toInt();
  if (index == 0) {
    // Where the tag's default colour is negative, colour_ is left unchanged.
    if (ChartDefaultColour(tag_) >= 0) SetColour(ChartDefaultColour(tag_));
  } else if (role == kMoreRole) {
    const QColor chosen = QColorDialog::getColor(ToQColor(colour_), this, "Colour");
    // A cancelled colour dialog gives an invalid QColor, so SetColour(colour_) moves the selection
    // back from "More Colors..." to the current colour.
    SetColour(chosen.isValid() ? FromQColor(chosen) : colour_);
  } else if (role != kCustomRole) {
    // For a palette entry the role is the colour itself.
    SetColour(role);
  } else {
    setCurrentIndex(index);
  }
  choosing_ = false;
  // The signal is emitted after every user activation, even a cancelled dialog, so the samples are
  // always redrawn.
  emit ColourChanged();
}

// ---- The dialog ----

TChartOpsDlg::TChartOpsDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Loading and BM/SF diagram options");
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* strip = new ColourTabBar(this);
  strip->setThemed(ChartTabsUseTheme);
  for (const char* name : kPageNames) strip->addTab(name);
  strip->setExpanding(false);
  tabs_ = strip;
  layout->addWidget(tabs_);
  stack_ = new QStackedWidget(this);
  stack_->setToolTip("Right-click for colour picker options");
  layout->addWidget(stack_, 1);
  // All pages are built before LoadOptions, which fills the selectors of every page.
  for (int i = 0; i < 3; ++i) BuildPage(i);

  auto* buttons = new QHBoxLayout;
  help_ = new QPushButton("Help", this);
  ok_ = new QPushButton("&OK", this);
  cancel_ = new QPushButton("Ca&ncel", this);
  ok_->setDefault(true);
  buttons->addWidget(help_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(help_, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    StoreOptions();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) { ShowPage(i); });
  UseEnterEscKeys(this);

  const QString printer = QPrinterInfo::defaultPrinter().printerName();
  if (!printer.isEmpty()) {
    // Only the printer page is labelled with the default printer's name; with no default printer
    // the label stays "Printer".
    pages_[1].side->setText("Printer (" + printer + ")");
    pages_[1].sheet->setToolTip("Settings apply to " + printer);
  }
  // The globals are loaded before ShowPage(0), so the first samples show the stored colours.
  LoadOptions();
  ShowPage(0);
  GiveFieldLabelsKeys(this);
}

void TChartOpsDlg::BuildPage(int index) {
  Page& pg = pages_[static_cast<std::size_t>(index)];
  const bool screen = index == 0;
  pg.sheet = new QWidget(stack_);
  auto* outer = new QHBoxLayout(pg.sheet);
  auto* grid = new QGridLayout;
  outer->addLayout(grid, 1);
  int row = 0;
  auto section = [&](const QString& text) {
    auto* l = new QLabel(text, pg.sheet);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    grid->addWidget(l, row++, 0, 1, 3);
  };
  auto selector = [&](const QString& caption, int tag) {
    auto* sel = new TChartColourSelector(tag, pg.sheet);
    grid->addWidget(new QLabel(caption, pg.sheet), row, 0);
    grid->addWidget(sel, row, 1);
    connect(sel, &TChartColourSelector::ColourChanged, this, [this] { UpdateSamples(); });
    return sel;
  };
  // Screen selectors use tags 1 to 5, the printer and PDF pages both use 6 to 10, and the two
  // screen backgrounds use 11 and 12; each tag picks its ChartDefaultColour.
  const int base = screen ? 0 : 5;
  section("Load diagram");
  pg.totFill = selector("Total load fill colour:", base + 1);
  ++row;
  pg.dlHatch = selector("Dead load hatching:", base + 2);
  ++row;
  pg.llHatch = selector("Live load hatching:", base + 3);
  ++row;
  // Only the screen page has backgrounds and a single line width; only the printer and PDF pages
  // have separate S.F. and B.M. widths and a size.
  if (screen) {
    pg.loadBack = selector("Background:", 11);
    ++row;
  }
  section("BM & SF diagram");
  pg.sfLine = selector("S.F. line colour:", base + 4);
  if (!screen) {
    pg.sfWidth = WidthBox(pg.sheet);
    grid->addWidget(pg.sfWidth, row, 2);
  }
  ++row;
  pg.bmLine = selector("B.M. line colour:", base + 5);
  if (!screen) {
    pg.bmWidth = WidthBox(pg.sheet);
    grid->addWidget(pg.bmWidth, row, 2);
  }
  ++row;
  if (screen) {
    pg.bmsfBack = selector("Background:", 12);
    ++row;
    pg.lineWidth = WidthBox(pg.sheet);
    grid->addWidget(new QLabel("Line width:", pg.sheet), row, 0);
    grid->addWidget(pg.lineWidth, row++, 1);
  }
  // Boxes a page does not have are null and are skipped: the screen page has only lineWidth, and
  // the others only sfWidth and bmWidth.
  for (QComboBox* box : {pg.lineWidth, pg.sfWidth, pg.bmWidth})
    if (box) connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateSamples(); });
  pg.titleFontButton = new QPushButton("&Title font", pg.sheet);
  pg.titleFontLabel = new QLabel(pg.sheet);
  grid->addWidget(pg.titleFontButton, row, 0);
  grid->addWidget(pg.titleFontLabel, row++, 1, 1, 2);
  pg.legendFontButton = new QPushButton("&Legend font", pg.sheet);
  pg.legendFontLabel = new QLabel(pg.sheet);
  grid->addWidget(pg.legendFontButton, row, 0);
  grid->addWidget(pg.legendFontLabel, row++, 1, 1, 2);
  // index is captured by value, so each page's buttons edit that page's own fonts.
  connect(pg.titleFontButton, &QPushButton::clicked, this, [this, index] { ChooseFont(index, true); });
  connect(pg.legendFontButton, &QPushButton::clicked, this, [this, index] { ChooseFont(index, false); });
  if (!screen) {
    pg.widthMM = new QSpinBox(pg.sheet);
    // The width runs from 40 to 150 mm and the height from 30 to 120 mm, in steps of 5.
    pg.widthMM->setRange(40, 150);
    pg.widthMM->setSingleStep(5);
    pg.widthMM->setSuffix(" mm");
    pg.heightMM = new QSpinBox(pg.sheet);
    pg.heightMM->setRange(30, 120);
    pg.heightMM->setSingleStep(5);
    pg.heightMM->setSuffix(" mm");
    grid->addWidget(new QLabel("Width:", pg.sheet), row, 0);
    grid->addWidget(pg.widthMM, row++, 1);
    grid->addWidget(new QLabel("Height:", pg.sheet), row, 0);
    grid->addWidget(pg.heightMM, row++, 1);
    auto* group = new QGroupBox("Print both", pg.sheet);
    auto* g = new QHBoxLayout(group);
    pg.sideBySide = new QRadioButton("side by side", group);
    pg.vertically = new QRadioButton("vertically", group);
    g->addWidget(pg.sideBySide);
    g->addWidget(pg.vertically);
    grid->addWidget(group, row++, 0, 1, 3);
    pg.border = new QCheckBox("Print border", pg.sheet);
    grid->addWidget(pg.border, row++, 0, 1, 3);
  }
  // The stretch row below the last control keeps the grid packed at the top.
  grid->setRowStretch(row, 1);
  pg.samples = new TChartSamples(screen, pg.sheet);
  outer->addWidget(pg.samples);
  pg.side = new TGradientLabel(kPageNames[index], TabColours[static_cast<std::size_t>(index)], pg.sheet);
  outer->addWidget(pg.side);
  PickerMenuHost(pg.sheet);
  // On a small screen the page scrolls rather than squeezing its groups shut.
  stack_->addWidget(ScrollingPage(pg.sheet));
}

// The pop-up menu of the colour picker styles. Every style here offers the palette, the
// default and the colour dialog; the chosen style is kept with the colour settings.
QWidget* TChartOpsDlg::PickerMenuHost(QWidget* sheet) {
  sheet->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is rebuilt on each right-click with the current style checked. Picking a style sets
  // the globals at once, whether or not the dialog later ends with OK.
  connect(sheet, &QWidget::customContextMenuRequested, this, [sheet](const QPoint& at) {
    QMenu menu(sheet);
    const char* names[3] = {"Palette", "Hex Picker", "Spectrum"};
    for (int tag = 0; tag < 3; ++tag) {
      QAction* a = menu.addAction(names[tag], [tag] {
        ChartColourPicker = tag;
        ChartColourPickerChosen = true;
      });
      a->setCheckable(true);
      a->setChecked(ChartColourPicker == tag);
    }
    menu.exec(sheet->mapToGlobal(at));
  });
  return sheet;
}

void TChartOpsDlg::ShowPage(int index) {
  // An index outside 0 to 2 is ignored.
  if (index < 0 || index > 2) return;
  // The tab is set only when it differs, so its currentChanged does not call ShowPage again.
  if (tabs_->currentIndex() != index) tabs_->setCurrentIndex(index);
  stack_->setCurrentIndex(index);
  UpdateSamples();
}

void TChartOpsDlg::LoadOptions() {
  // The order matches the page index: screen, printer, PDF.
  TChartOptions* sets[3] = {&ScreenChartOptions, &PrinterChartOptions, &PDFChartOptions};
  for (int i = 0; i < 3; ++i) {
    TChartOptions& o = *sets[i];
    Page& pg = pages_[static_cast<std::size_t>(i)];
    // Widths outside 1 to 9 are put right in the set itself, whatever the dialog ends with.
    ClampChartLineWidths(o);
    pg.totFill->SetColour(o.TotFillColour);
    pg.dlHatch->SetColour(o.DLHatchColour);
    pg.llHatch->SetColour(o.LLHatchColour);
    pg.sfLine->SetColour(o.SFLineColour);
    pg.bmLine->SetColour(o.BMLineColour);
    pg.titleFont = o.ChartHeadingFont;
    pg.legendFont = o.ChartLegendFont;
    if (i == 0) {
      pg.loadBack->SetColour(o.LoadBackColour);
      pg.bmsfBack->SetColour(o.BMSFBackColour);
      // The screen page reads only SFLineWidth into its single width box.
      pg.lineWidth->setCurrentIndex(o.SFLineWidth - 1);
      continue;
    }
    pg.sfWidth->setCurrentIndex(o.SFLineWidth - 1);
    pg.bmWidth->setCurrentIndex(o.BMLineWidth - 1);
    pg.widthMM->setValue(o.WidthMM);
    pg.heightMM->setValue(o.HeightMM);
    (o.Tile ? pg.sideBySide : pg.vertically)->setChecked(true);
    pg.border->setChecked(o.Border);
  }
  UpdateSamples();
  UpdateFontLabels();
}

void TChartOpsDlg::StoreOptions() {
  TChartOptions* sets[3] = {&ScreenChartOptions, &PrinterChartOptions, &PDFChartOptions};
  for (int i = 0; i < 3; ++i) {
    TChartOptions& o = *sets[i];
    const Page& pg = pages_[static_cast<std::size_t>(i)];
    o.TotFillColour = pg.totFill->Colour();
    o.DLHatchColour = pg.dlHatch->Colour();
    o.LLHatchColour = pg.llHatch->Colour();
    o.SFLineColour = pg.sfLine->Colour();
    o.BMLineColour = pg.bmLine->Colour();
    o.ChartHeadingFont = pg.titleFont;
    o.ChartLegendFont = pg.legendFont;
    if (i == 0) {
      o.LoadBackColour = pg.loadBack->Colour();
      o.BMSFBackColour = pg.bmsfBack->Colour();
      // The screen page's single width is written to both the S.F. and B.M. widths.
      o.SFLineWidth = o.BMLineWidth = pg.lineWidth->currentIndex() + 1;
      continue;
    }
    o.SFLineWidth = pg.sfWidth->currentIndex() + 1;
    o.BMLineWidth = pg.bmWidth->currentIndex() + 1;
    o.WidthMM = pg.widthMM->value();
    o.HeightMM = pg.heightMM->value();
    o.Tile = pg.sideBySide->isChecked();
    o.Border = pg.border->isChecked();
  }
}

void TChartOpsDlg::UpdateSamples() {
  // Only the visible page is redrawn; ShowPage refreshes the others when they are shown.
  const int i = stack_->currentIndex();
  // currentIndex is -1 while the stack holds no page.
  if (i < 0) return;
  Page& pg = pages_[static_cast<std::size_t>(i)];
  TChartSamples* s = pg.samples;
  s->tot = pg.totFill->Colour();
  s->dl = pg.dlHatch->Colour();
  s->ll = pg.llHatch->Colour();
  s->sf = pg.sfLine->Colour();
  s->bm = pg.bmLine->Colour();
  if (i == 0) {
    // The screen sample draws its bars on the BM/SF background; the load background is not
    // previewed.
    s->back = pg.bmsfBack->Colour();
    // Bars are drawn one pixel thicker than the width, so width 1 (index 0) gives 2 px.
    s->sfHeight = s->bmHeight = pg.lineWidth->currentIndex() + 2;
  } else {
    s->sfHeight = pg.sfWidth->currentIndex() + 2;
    s->bmHeight = pg.bmWidth->currentIndex() + 2;
  }
  s->update();
}

void TChartOpsDlg::UpdateFontLabels() {
  for (Page& pg : pages_) {
    pg.titleFontLabel->setText(FontText(pg.titleFont));
    pg.legendFontLabel->setText(FontText(pg.legendFont));
  }
}

void TChartOpsDlg::ChooseFont(int page, bool title) {
  Page& pg = pages_[static_cast<std::size_t>(page)];
  TFontSpec& f = title ? pg.titleFont : pg.legendFont;
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, SheetQFont(f), this, title ? "Title font" : "Legend font");
  // A cancelled font dialog leaves the font as it was.
  if (!ok) return;
  // The font dialog does not set a colour, so the previous colour is carried into the new spec.
  const TColor colour = f.colour;
  f = FromQFont(chosen, colour);
  // The installed stand-in of the sheets' face keeps the face's own name.
  if (f.name == "Liberation Sans") f.name = "Arial";
  UpdateFontLabels();
}

int ShowChartOptions(QWidget* parent) {
  TChartOpsDlg dlg(parent);
  // 1 on OK, 0 on Cancel.
  return dlg.exec() == QDialog::Accepted ? 1 : 0;
}

bool RunChartOptionsCommand(QWidget* parent, QMdiArea* area) {
  try {
    // On Cancel nothing is queued and no window is refreshed.
    if (ShowChartOptions(parent) != 1) return false;
    // "$g" is queued only after StoreOptions has written the sets, and before the diagram windows
    // are refreshed.
    QueueAdd("$g");
    RefreshDiagramWindows(area);
    return true;
  } catch (const std::exception& e) {
    // A std::exception from the dialog, the queue or the refresh is shown in a warning box, and
    // the command returns false.
    WarningBox("Error", "Error encountered when changing drawing options", e.what());
  }
  return false;
}
