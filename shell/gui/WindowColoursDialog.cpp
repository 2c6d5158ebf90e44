/*
 * Builds the "Window Colours" dialog and the combo-box colour selector it is made of.
 * CurrentWindowColourValues gathers the colour globals into one TWindowColourValues.
 * TColorPickDlg::Load spreads those values over one TColourSelectorBox per colour number, plus a
 * tab selector and a drawn tab strip. Values collects them back, and StoreWindowColourValues
 * writes them into the globals and AppSettings. Each selector keeps its colour in colour_ and
 * shows it as "Default", a listed swatch or an inserted "Custom" item; its picker style changes
 * only how the choices are offered. RunWindowColoursCommand runs the dialog and, on OK, repaints.
 */
#include "shell/gui/WindowColoursDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "beam/BeamEditPlaces.h"
#include "beam/chart/ChartOptions.h"
#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/queue/LineQueue.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/SheetWindows.h"
#include "shell/MainWindowOps.h"
#include "shell/settings/SettingsVars.h"
#include "steel/column/ColumnEditPlaces.h"
#include "timber/PostEditPlace.h"

namespace {

constexpr int kHelpContext = 100048;
// Item data of the special entries. Colour items carry the colour itself as their int data, so
// findData locates either kind by value.
constexpr int kDefaultRole = -1;
constexpr int kMoreRole = -2;
constexpr int kCustomRole = -3;

// The selector's palette ($00BBGGRR).
constexpr TColor kPalette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// A function-local static, built on first use. While it is empty, Choose falls back to
// PlatformChooseColour.
TColourChooser& ColourChooser() {
  static TColourChooser chooser;
  return chooser;
}

// The colour dialog opens on the current colour. Cancelling gives an invalid QColor, so colour is
// left untouched and false is returned.
bool PlatformChooseColour(QWidget* parent, TColor& colour) {
  const QColor chosen = QColorDialog::getColor(ToQColor(colour), parent, "Colour");
  if (!chosen.isValid()) return false;
  colour = FromQColor(chosen);
  return true;
}

// A 16x12 pixmap filled with the colour, with a gray frame drawn on its outermost pixels (0..15,
// 0..11).
QIcon Swatch(TColor c) {
  QPixmap pix(16, 12);
  pix.fill(ToQColor(c));
  QPainter p(&pix);
  p.setPen(Qt::gray);
  p.drawRect(0, 0, 15, 11);
  return QIcon(pix);
}

// Copies DefaultWindowColours element by element, as many as the table holds.
TDefaultColourTable DefaultTable() {
  TDefaultColourTable t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = DefaultWindowColours[i];
  return t;
}

// One row of the two columns: its label and the colour numbers of its one or two selectors,
// each with the tag that decides its default.
struct TSelectorRow {
  // Text of the row's label in column 0.
  const char* label;
  // Slots in selectors_ and in the colour arrays; a second entry of 0 means the row has one
  // selector, because the build loop stops at the first 0.
  int colourNo[2];
  // Passed to SelectorDefaultColour to find each selector's "Default" colour.
  int tag[2];
};
// Six rows per column, as the constructor's loop expects; "Table rows" is the only left row with
// two selectors (colours 11 and 12).
constexpr TSelectorRow kLeft[] = {{"Loads", {1, 0}, {1, 0}},          {"Steel beams", {2, 0}, {2, 0}},
                                  {"Steel analysis", {3, 0}, {3, 0}}, {"Timber beams", {4, 0}, {4, 0}},
                                  {"Timber analysis", {5, 0}, {5, 0}}, {"Table rows", {11, 12}, {11, 12}}};
// "Window hints" edits colours 13 and 14 but takes its defaults through tags 11 and 12, the same
// tags as "Table rows".
constexpr TSelectorRow kRight[] = {{"Posts & studs", {6, 0}, {6, 0}},
                                   {"Columns", {7, 0}, {7, 0}},
                                   {"Text pages", {8, 0}, {8, 0}},
                                   {"Other windows", {9, 0}, {9, 0}},
                                   {"Flash messages", {NoticeColourNo, NoticeColourToNo}, {10, 10}},
                                   {"Window hints", {13, 14}, {11, 12}}};

// The colours each picker style offers: the palette, or a spectrum of twelve hues in a light,
// a full and a dark shade with a row of twelve greys from black to white.
std::vector<TColor> StyleColours(int style) {
  // Styles 0 and 1 both offer the 16 palette colours. Only style 2 builds the spectrum: 3 shades
  // of 12 hues plus 12 greys, 48 colours.
  if (style != 2) return {std::begin(kPalette), std::end(kPalette)};
  std::vector<TColor> out;
  // Hue h/12 steps 30 degrees around the wheel; lightness 0.8, 0.5 and 0.3 gives the light, full
  // and dark rows.
  for (double light : {0.8, 0.5, 0.3})
    for (int h = 0; h < 12; ++h) out.push_back(FromQColor(QColor::fromHslF(h / 12.0F, 1.0F, static_cast<float>(light))));
  for (int g = 0; g < 12; ++g) {
    // Integer steps from 0 to 255: g = 0 gives 0, g = 5 gives 1275/11 = 115, g = 11 gives 255.
    const int v = g * 255 / 11;
    out.push_back(FromQColor(QColor(v, v, v)));
  }
  return out;
}

// Swatches a row in the grid styles.
int SwatchColumns(int style) { return style == 2 ? 12 : 4; }

}  // namespace

// The five editable tab colours, each a rectangle in its colour with "-n-" in black or white.
class TTabColourStrip : public QWidget {
 public:
  // Fixed height 26, so a tab is at most 26 pixels tall.
  explicit TTabColourStrip(QWidget* parent) : QWidget(parent) { setFixedHeight(26); }
  // Called with the clicked tab's index, 0..4.
  std::function<void(int)> onSelect;
  // Points at the dialog's tabs_; paintEvent reads it unless themed is set.
  std::array<TColor, TabColourCount>* colours = nullptr;
  // The selected tab is drawn full height with a black frame.
  int current = 0;
  // When set, every tab is painted in the palette's Button colour instead of its own.
  bool themed = false;
  // Five equal widths with the remainder left blank at the right; a width of 203 gives tabs 40
  // pixels wide.
  int TabWidth() const { return width() / 5; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int i = 0; i < 5; ++i) {
      // Unselected tabs start 3 px lower and are 3 px shorter, so the selected one stands out; the
      // -2 leaves a gap between tabs.
      const QRect r(i * TabWidth(), i == current ? 0 : 3, TabWidth() - 2, height() - (i == current ? 0 : 3));
      const TColor c = themed ? FromQColor(palette().color(QPalette::Button)) : (*colours)[static_cast<std::size_t>(i)];
      p.fillRect(r, ToQColor(c));
      p.setPen(i == current ? Qt::black : Qt::gray);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      // The "-n-" label is black on light colours and white on dark ones, as IsLightColor judges.
      p.setPen(IsLightColor(c) ? Qt::black : Qt::white);
      p.drawText(r.adjusted(0, 7, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString("-%1-").arg(i + 1));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    // The tab under the click is x / TabWidth(); with a 40 px tab, x = 95 gives tab 2. A zero
    // width, on a strip under 5 px wide, maps to tab 0 rather than dividing by zero.
    const int i = TabWidth() > 0 ? static_cast<int>(e->position().x()) / TabWidth() : 0;
    // Clicks in the blank remainder past the fifth tab give 5 and are ignored.
    if (i >= 0 && i < 5 && onSelect) onSelect(i);
  }
};

// An empty chooser puts the platform colour dialog back in use through the fallback in Choose.
void SetColourChooser(TColourChooser chooser) { ColourChooser() = std::move(chooser); }

// Fill runs before the connect. activated fires only on user choices, never on the setCurrentIndex
// calls inside SetColour.
TColourSelectorBox::TColourSelectorBox(std::function<TColor()> defaultColour, QWidget* parent)
    : QComboBox(parent), default_(std::move(defaultColour)) {
  Fill();
  setMinimumWidth(120);
  connect(this, &QComboBox::activated, this, [this](int index) { Choose(index); });
}

// Rebuilds the list: index 0 "Default", then the style's colours, then "More Colors..." last. The
// blocker keeps clear() and addItem from emitting index signals, and clear() also drops any
// "Custom" item.
void TColourSelectorBox::Fill() {
  const QSignalBlocker quiet(this);
  clear();
  addItem(Swatch(default_()), "Default", kDefaultRole);
  // Each item's text is its colour's hex name in upper case.
  for (TColor c : StyleColours(style_)) addItem(Swatch(c), ToQColor(c).name().toUpper(), static_cast<int>(c));
  addItem("More Colors...", kMoreRole);
}

// Out-of-range or unchanged styles are ignored. An open grid is closed first, because it holds the
// old style's swatches. colour_ is saved across Fill and set again, so a colour the new list lacks
// comes back as "Custom".
void TColourSelectorBox::SetPickerStyle(int style) {
  if (style < 0 || style > 2 || style == style_) return;
  hidePopup();
  style_ = style;
  const TColor keep = colour_;
  Fill();
  SetColour(keep);
}

// popup_ is a QPointer and the grid deletes itself on close, so this gives nullptr once the grid
// is gone.
QWidget* TColourSelectorBox::SwatchPopup() const { return popup_ && popup_->isVisible() ? popup_.data() : nullptr; }

// Style 1 uses the ordinary combo list; styles 0 and 2 replace it with a grid popup.
void TColourSelectorBox::showPopup() {
  if (style_ == 1) {
    QComboBox::showPopup();
    return;
  }
  // Closes any grid already open, so at most one exists at a time.
  hidePopup();
  auto* popup = new QFrame(this, Qt::Popup);
  popup->setObjectName("swatchPopup");
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(popup);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  const int columns = SwatchColumns(style_);
  // Every grid button closes the grid and then goes through Choose via the item carrying its role,
  // so grid and list choices take the same path.
  auto chooseRole = [this, popup](int role) {
    popup->close();
    const int index = findData(role);
    if (index >= 0) Choose(index);
  };
  auto* byDefault = new QToolButton(popup);
  byDefault->setObjectName("swatchDefault");
  byDefault->setText("Default");
  byDefault->setIcon(Swatch(default_()));
  byDefault->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  byDefault->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(byDefault, &QToolButton::clicked, this, [chooseRole] { chooseRole(kDefaultRole); });
  grid->addWidget(byDefault, 0, 0, 1, columns);
  const std::vector<TColor> colours = StyleColours(style_);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const TColor c = colours[i];
    auto* b = new QToolButton(popup);
    b->setObjectName("swatch" + ToQColor(c).name().toUpper());
    b->setToolTip(ToQColor(c).name().toUpper());
    b->setFixedSize(22, 18);
    b->setCheckable(true);
    // A swatch is marked only when the box is not showing "Default", since the default colour may
    // equal a swatch.
    b->setChecked(c == colour_ && currentIndex() != 0);
    b->setStyleSheet(QString("QToolButton { background: %1; border: 1px solid %2; }")
                         .arg(ToQColor(c).name(), b->isChecked() ? "black" : "gray"));
    connect(b, &QToolButton::clicked, this, [chooseRole, c] { chooseRole(static_cast<int>(c)); });
    const int at = static_cast<int>(i);
    // Swatches start at row 1, below "Default": 16 colours in 4 columns fill rows 1 to 4, and 48
    // in 12 columns do too.
    grid->addWidget(b, 1 + at / columns, at % columns);
  }
  auto* more = new QToolButton(popup);
  more->setObjectName("swatchMore");
  more->setText("More Colors...");
  more->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(more, &QToolButton::clicked, this, [chooseRole] { chooseRole(kMoreRole); });
  // The row after the last swatch row: 2 + (16 - 1) / 4 = 5 for the palette and 2 + 47 / 12 = 5
  // for the spectrum.
  grid->addWidget(more, 2 + (static_cast<int>(colours.size()) - 1) / columns, 0, 1, columns);
  popup_ = popup;
  popup->adjustSize();
  // Placed directly under the box's bottom edge.
  popup->move(mapToGlobal(QPoint(0, height())));
  popup->show();
}

// Closes the grid and the ordinary list, whichever is open.
void TColourSelectorBox::hidePopup() {
  if (popup_) popup_->close();
  QComboBox::hidePopup();
}

int TColourSelectorBox::MoreColorsIndex() const { return findData(kMoreRole); }

// Index 0 is always "Default": Fill adds it first, and "Custom" is inserted just before "More
// Colors...".
void TColourSelectorBox::RefreshDefault() { setItemIcon(0, Swatch(default_())); }

// colour_ is set first. Any earlier "Custom" item is removed so at most one exists; the colour
// then shows as "Default", as its listed swatch, or as a new "Custom" item placed just before
// "More Colors...".
void TColourSelectorBox::SetColour(TColor colour) {
  colour_ = colour;
  const int custom = findData(kCustomRole);
  if (custom >= 0) removeItem(custom);
  // The default colour shows as "Default", so a user sees which colours are still the defaults.
  if (colour == default_()) {
    setCurrentIndex(0);
    return;
  }
  // A colour not offered by the current style, such as a palette colour missing from the spectrum,
  // falls through to "Custom".
  const int at = findData(static_cast<int>(colour));
  if (at >= 0) {
    setCurrentIndex(at);
    return;
  }
  insertItem(MoreColorsIndex(), Swatch(colour), "Custom", kCustomRole);
  setCurrentIndex(findData(kCustomRole));
}

// choosing_ stops re-entry while the colour dialog or SetColour changes the current item; an index
// of -1 is ignored.
void TColourSelectorBox::Choose(int index) {
  if (choosing_ || index < 0) return;
  choosing_ = true;
  const int role = itemData(index).toInt();
  if (role == kDefaultRole) {
    SetColour(default_());
  } else if (role == kMoreRole) {
    TColor c = colour_;
    // An empty chooser falls back to the platform dialog; the temporary lives as long as the const
    // reference bound to it.
    const TColourChooser& chooser = ColourChooser() ? ColourChooser() : TColourChooser(PlatformChooseColour);
    // On cancel colour_ is set again, which also moves the current item back off "More Colors...".
    SetColour(chooser(this, c) ? c : colour_);
  } else if (role != kCustomRole) {
    SetColour(static_cast<TColor>(role));
  } else {
    // Choosing the existing "Custom" item keeps colour_ as it is.
    setCurrentIndex(index);
  }
  choosing_ = false;
  // Emitted after every handled choice, even when the colour did not change.
  emit ColourChanged();
}

// Slot n of colours holds WindowColours[n - 1], e.g. colour 7 comes from WindowColours[6]; slot 0
// is unused. The notice colours are written after the loop.
TWindowColourValues CurrentWindowColourValues() {
  TWindowColourValues v;
  for (int n = 1; n <= 14; ++n) v.colours[static_cast<std::size_t>(n)] = WindowColours[static_cast<std::size_t>(n - 1)];
  v.colours[NoticeColourNo] = NoticeColour;
  v.colours[NoticeColourToNo] = NoticeColourTo;
  v.tabs = TabColours;
  v.tabsUseTheme = AppSettings.TabsUseTheme;
  v.picker = AppSettings.ColourPicker;
  return v;
}

void StoreWindowColourValues(const TWindowColourValues& v) {
  // Colour 10 is not edited here and keeps its value.
  for (int n = 1; n <= 14; ++n)
    if (n != 10) WindowColours[static_cast<std::size_t>(n - 1)] = v.colours[static_cast<std::size_t>(n)];
  // Copies all 14 window colours, colour 10 included, into the settings.
  for (int n = 1; n <= 14; ++n) AppSettings.WindowColours[static_cast<std::size_t>(n - 1)] = WindowColours[static_cast<std::size_t>(n - 1)];
  NoticeColour = v.colours[NoticeColourNo];
  NoticeColourTo = v.colours[NoticeColourToNo];
  TabColours = v.tabs;
  AppSettings.TabsUseTheme = v.tabsUseTheme;
  // Dialogs opened from now on draw their tabs the chosen way.
  BeamEditPlaces().TabsUseTheme = v.tabsUseTheme;
  ColumnEditPlaces().TabsUseTheme = v.tabsUseTheme;
  PostEditPlace().TabsUseTheme = v.tabsUseTheme;
  ChartTabsUseTheme = v.tabsUseTheme;
  AppSettings.ColourPicker = v.picker;
}

// Builds both columns from kLeft and kRight, then the tab group and the Help/OK/Cancel row.
TColorPickDlg::TColorPickDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Window Colours");
  setObjectName("ColorPickDlg");
  SetDefFont(this);
  setToolTip("Right-click for colour picker options");
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  const TDefaultColourTable table = DefaultTable();
  for (const auto* rows : {kLeft, kRight}) {
    auto* grid = new QGridLayout;
    columns->addLayout(grid);
    for (int r = 0; r < 6; ++r) {
      const TSelectorRow& row = rows[r];
      grid->addWidget(new QLabel(row.label, this), r, 0);
      // The loop stops at the first colourNo of 0, so a one-selector row gets a box in column 1
      // only.
      for (int k = 0; k < 2 && row.colourNo[k] != 0; ++k) {
        const int tag = row.tag[k];
        // table is captured by value, so each default function still works after the constructor
        // returns.
        auto* box = new TColourSelectorBox([table, tag] { return SelectorDefaultColour(tag, table); }, this);
        box->setObjectName(QString("acs%1").arg(row.colourNo[k]));
        box->setToolTip("Click to change colour");
        // Right-clicks on a selector go to the selector itself, so they open neither a combo menu
        // nor the dialog's style menu.
        box->setContextMenuPolicy(Qt::PreventContextMenu);
        // selectors_ is indexed by colour number; slots with no selector stay nullptr.
        selectors_[static_cast<std::size_t>(row.colourNo[k])] = box;
        grid->addWidget(box, r, 1 + k);
      }
    }
  }
  auto* restore = new QPushButton("&Restore defaults", this);
  restore->setObjectName("DefaultButton");
  connect(restore, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
  layout->addWidget(restore, 0, Qt::AlignLeft);

  auto* tabsBox = new QGroupBox("Tab colours", this);
  auto* tabsLayout = new QVBoxLayout(tabsBox);
  strip_ = new TTabColourStrip(tabsBox);
  strip_->colours = &tabs_;
  strip_->onSelect = [this](int i) { SelectTab(i); };
  tabsLayout->addWidget(strip_);
  auto* tabRow = new QHBoxLayout;
  // Its default follows tab_, which is why SelectTab calls RefreshDefault.
  tabSelector_ = new TColourSelectorBox([this] { return DefaultTabColours[static_cast<std::size_t>(tab_)]; }, tabsBox);
  tabSelector_->setObjectName("acsTabs");
  // A user's choice is written into the current tab's slot and the strip repainted.
  connect(tabSelector_, &TColourSelectorBox::ColourChanged, this, [this] {
    tabs_[static_cast<std::size_t>(tab_)] = tabSelector_->Colour();
    strip_->update();
  });
  tabDefaults_ = new QPushButton("Res&tore defaults", tabsBox);
  tabDefaults_->setObjectName("btSetTabColours");
  connect(tabDefaults_, &QPushButton::clicked, this, [this] { RestoreTabDefaults(); });
  useTheme_ = new QCheckBox("Tabs use current theme", tabsBox);
  connect(useTheme_, &QCheckBox::toggled, this, [this](bool on) { SetTabsUseTheme(on); });
  tabRow->addWidget(tabSelector_);
  tabRow->addWidget(tabDefaults_);
  tabRow->addStretch(1);
  tabsLayout->addLayout(tabRow);
  tabsLayout->addWidget(useTheme_);
  layout->addWidget(tabsBox);

  layout->addLayout(HelpOkCancelRow(this, kHelpContext));

  // Right-clicking the form (the selectors have no menu) offers the picker styles.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Closes any open swatch grid before the menu runs, since a style change rebuilds the
    // selectors.
    for (TColourSelectorBox* box : selectors_)
      if (box != nullptr) box->hidePopup();
    QMenu menu(this);
    const char* names[3] = {"Palette", "Hex Picker", "Spectrum"};
    for (int style = 0; style < 3; ++style) {
      // The chosen style applies to every selector, tab selector included, through SetPicker.
      QAction* a = menu.addAction(names[style], [this, style] { SetPicker(style); });
      a->setCheckable(true);
      a->setChecked(picker_ == style);
    }
    menu.exec(mapToGlobal(at));
  });
  GiveFieldLabelsKeys(this);
}

// Checked against the 17 slots; numbers without a selector, such as 0 or 10, give nullptr.
TColourSelectorBox* TColorPickDlg::Selector(int colourNo) const {
  if (colourNo < 0 || colourNo >= static_cast<int>(selectors_.size())) return nullptr;
  return selectors_[static_cast<std::size_t>(colourNo)];
}

// Colours are set before SetPicker, and SetPickerStyle keeps each colour while it rebuilds.
// Checking useTheme_ emits toggled only on a change, so SetTabsUseTheme is also called directly.
// SelectTab(0) opens on the first tab.
void TColorPickDlg::Load(const TWindowColourValues& v) {
  for (std::size_t n = 0; n < selectors_.size(); ++n)
    if (selectors_[n] != nullptr) selectors_[n]->SetColour(v.colours[n]);
  tabs_ = v.tabs;
  SetPicker(v.picker);
  useTheme_->setChecked(v.tabsUseTheme);
  SetTabsUseTheme(v.tabsUseTheme);
  SelectTab(0);
}

TWindowColourValues TColorPickDlg::Values() const {
  TWindowColourValues v;
  for (std::size_t n = 0; n < selectors_.size(); ++n)
    if (selectors_[n] != nullptr) v.colours[n] = selectors_[n]->Colour();
  // Colour 10 has no selector and is copied from the global, so storing leaves it as it was.
  v.colours[10] = WindowColours[9];
  v.tabs = tabs_;
  v.tabsUseTheme = useTheme_->isChecked();
  v.picker = picker_;
  return v;
}

// Gathers the selectors' colours into one TColourSelection, lets RestoreDefaultColours rewrite
// that copy, then writes it back. Slots without a selector stay zero and are never read back.
void TColorPickDlg::RestoreDefaults() {
  TColourSelection colours{};
  for (std::size_t n = 0; n < selectors_.size(); ++n)
    if (selectors_[n] != nullptr) colours[n] = selectors_[n]->Colour();
  RestoreDefaultColours(colours, DefaultTable());
  for (std::size_t n = 0; n < selectors_.size(); ++n)
    if (selectors_[n] != nullptr) selectors_[n]->SetColour(colours[n]);
}

// SelectTab reloads the selector with the restored colour of the same tab and repaints the strip.
void TColorPickDlg::RestoreTabDefaults() {
  tabs_ = DefaultTabColours;
  SelectTab(tab_);
}

// Indexes outside 0..4 are ignored. RefreshDefault runs before SetColour, so SetColour compares
// against the new tab's default.
void TColorPickDlg::SelectTab(int index) {
  if (index < 0 || index > 4) return;
  tab_ = index;
  strip_->current = index;
  tabSelector_->RefreshDefault();
  // In theme mode the selector just shows the theme colour. SetColour emits no ColourChanged, so
  // tabs_ keeps the user's own colours.
  if (useTheme_->isChecked())
    tabSelector_->SetColour(FromQColor(palette().color(QPalette::Window)));
  else
    tabSelector_->SetColour(tabs_[static_cast<std::size_t>(index)]);
  strip_->update();
}

// The selector and its restore button are disabled in theme mode; SelectTab then shows the theme
// or the tab's own colour.
void TColorPickDlg::SetTabsUseTheme(bool on) {
  strip_->themed = on;
  tabSelector_->setEnabled(!on);
  tabDefaults_->setEnabled(!on);
  useTheme_->setToolTip(on ? "Uncheck to choose your own tab colours" : "Check to choose use theme tab colours");
  SelectTab(tab_);
}

// Out-of-range styles are ignored, and picker_ keeps its old value.
void TColorPickDlg::SetPicker(int style) {
  if (style < 0 || style > 2) return;
  picker_ = style;
  for (TColourSelectorBox* box : selectors_)
    if (box != nullptr) box->SetPickerStyle(style);
  tabSelector_->SetPickerStyle(style);
}

// Values are stored only when the dialog was accepted; the result is mapped to mrOk or mrCancel.
int PickWindowColours(QWidget* parent) {
  TColorPickDlg dlg(parent);
  dlg.Load(CurrentWindowColourValues());
  const int result = dlg.exec();
  if (result == QDialog::Accepted) StoreWindowColourValues(dlg.Values());
  return result == QDialog::Accepted ? mrOk : mrCancel;
}

// On OK, after storing, the viewers are refreshed, hint colours applied and the main window
// repainted before "$g" is queued; a cancel returns at once.
int RunWindowColoursCommand(QWidget* mainWindow) {
  const int result = PickWindowColours(mainWindow);
  if (result != mrOk) return result;
  MainWindowOps().RefreshViewers();
  ApplyHintColours();
  if (mainWindow != nullptr) mainWindow->update();
  QueueAdd("$g");
  return result;
}
