/*
 * A modal dialog that edits a page heading template: a grid of HeadingRows by HeadingCols cells,
 * four fonts, % parameters, alignment and border-line buttons, and a name row with "Use another",
 * import and export. The dialog works on its own copy, t_. Each edit calls a heading helper on t_,
 * then RefreshGrid redraws every cell from t_ and MarkChanged turns the mark red. filling_ is set
 * while the grid is being filled, so cellChanged does not write the filled text back.
 * EditHeadingTemplate writes the result into CurrentHeading only after OK, and OK closes the
 * dialog only once CheckOk passes.
 */
#include "sheets/gui/print/HeadingEditDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/UserFileSave.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/gui/ScreenFit.h"
#include "core/settings/FamilyIniFile.h"
#include "core/text/TextHelpers.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/print/HeadingText.h"

namespace {

// Help topic opened by the Help button and attached to the message about a bad template name.
constexpr int HelpContext = 100042;
// Background of cells whose stored text is empty; other cells are white.
const QColor EmptyCellColour(0xF8, 0xF0, 0xFF);  // $FFF0F8
const QColor LineColourTopLeft(0x80, 0x00, 0x80);  // purple
const QColor LineColourBottomRight(0x80, 0x00, 0x00);  // maroon
// Item data role under which RefreshGrid stores each cell's Attr bits for the delegate to read.
constexpr int AttrRole = Qt::UserRole + 1;

// Paints a cell's border lines over it: top and left purple, bottom and right maroon.
class TCellLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The default delegate draws the text and background first. The 2-pixel lines are then drawn
  // inset one pixel on every side, and the painter is saved and restored so the pen does not carry
  // over to the next cell.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(p, option, index);
    const int attr = index.data(AttrRole).toInt();
    const QRect r = option.rect.adjusted(1, 1, -1, -1);
    p->save();
    QPen pen(LineColourTopLeft, 2);
    p->setPen(pen);
    if (attr & THeadingCell::TopBit) p->drawLine(r.topLeft(), r.topRight());
    if (attr & THeadingCell::LeftBit) p->drawLine(r.topLeft(), r.bottomLeft());
    pen.setColor(LineColourBottomRight);
    p->setPen(pen);
    if (attr & THeadingCell::BottomBit) p->drawLine(r.bottomLeft(), r.bottomRight());
    if (attr & THeadingCell::RightLineBit) p->drawLine(r.topRight(), r.bottomRight());
    p->restore();
  }
};

// Heading files whatever the case of their extension (the file dialogs match case here).
QString HeadingFileFilter(const char* caption) {
  // Two filter entries separated by ";;": the heading files, then all files.
  return QString::fromLatin1(caption) + QStringLiteral(" (*.[Aa][Rr][Hh][Ee][Aa][Dd][Ii][Nn][Gg]);;All files (*)");
}

// Example: a 10-point bold Arial gives "Arial 10 bold". Italic is not shown in the label.
QString FontLabelText(const TFontSpec& f) {
  return QString::fromStdString(f.name + " " + std::to_string(f.size) + (f.bold ? " bold" : ""));
}

}  // namespace

// origName_ holds the starting name in upper case, so CheckOk asks about overwriting only when the
// name really changes. Build must run before the refreshes, because they fill widgets that Build
// creates. MarkChanged(false) comes last so the dialog opens with a grey mark.
THeadingEditDlg::THeadingEditDlg(const THeadingTemplate& t, THeadingEditContext context, QWidget* parent)
    : QDialog(parent), t_(t), ctx_(std::move(context)), origName_(UpperCaseAscii(t.Name)) {
  setWindowTitle(QStringLiteral("PAGE HEADING TEMPLATE"));
  Build();
  RefreshFontLabels();
  RefreshGrid();
  MarkChanged(false);
}

void THeadingEditDlg::Build() {
  // Everything but the bottom row scrolls on a screen too small for it; the buttons stay.
  auto* dialogLayout = new QVBoxLayout(this);
  auto* body = new QWidget(this);
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(0, 0, 0, 0);
  BuildGrid();
  outer->addWidget(grid_, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(BuildFontsBox());
  middle->addWidget(BuildParametersBox());
  middle->addWidget(BuildLinesBox());
  outer->addLayout(middle);
  outer->addLayout(BuildNameRow());
  QHBoxLayout* bottom = BuildButtonRow();
  dialogLayout->addWidget(ScrollingPage(body), 1);
  dialogLayout->addLayout(bottom);
  // FitGridColumns works from a fixed 800-pixel width, so it does not depend on this size.
  resize(860, 500);
  FitGridColumns();
}

// The grid of cells: rows dragged by their numbers move the cells, a double click on the
// column headings spreads the columns, and the font buttons show the marked cell's font.
void THeadingEditDlg::BuildGrid() {
  grid_ = new QTableWidget(HeadingRows, HeadingCols, this);
  grid_->setHorizontalHeaderLabels({"A", "B", "C", "D"});
  grid_->setVerticalHeaderLabels({"1", "2", "3", "4", "5", "6", "7", "8"});
  grid_->setItemDelegate(new TCellLineDelegate(grid_));
  grid_->setShowGrid(true);
  grid_->verticalHeader()->setSectionsMovable(true);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->setMinimumHeight(230);
  connect(grid_, &QTableWidget::cellChanged, this, &THeadingEditDlg::CellEdited);
  // The header drag is undone at once and the template's rows are moved instead. The row labels
  // therefore stay 1..8 in order while the cells follow the drag. Example: dragging row 2 below
  // row 5 calls MoveHeadingRow with 1 and 4.
  connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
    // the row numbers stay: the cells move
    filling_ = true;
    grid_->verticalHeader()->moveSection(to, from);
    filling_ = false;
    MoveHeadingRow(t_, from, to);
    RefreshGrid();
    MarkChanged(true);
  });
  // Spreads columns A, B and C over 75%, 2% and 18% of the viewport; column D keeps its width.
  // Example: a 700-pixel viewport gives widths 525, 14 and 126.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] {
    const int w = grid_->viewport()->width();
    grid_->setColumnWidth(0, w * 75 / 100);
    grid_->setColumnWidth(1, w * 2 / 100);
    grid_->setColumnWidth(2, w * 18 / 100);
  });
  // Bolds the apply button of the marked cell's font. A block of several cells gives fontNo -1, so
  // no button is bold.
  connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] {
    const THeadingBlock b = Block();
    const bool single = b.col0 == b.col1 && b.row0 == b.row1;
    const int fontNo = single ? t_.Cell(b.col0, b.row0).FontNo() : -1;
    for (int n = 0; n < 4; ++n) {
      QFont f = fontButtons_[static_cast<std::size_t>(n)]->font();
      f.setBold(n == fontNo);
      fontButtons_[static_cast<std::size_t>(n)]->setFont(f);
    }
  });
}

// The four fonts: a button applying each to the marked cells, its name, and a button
// changing it.
QGroupBox* THeadingEditDlg::BuildFontsBox() {
  auto* fonts = new QGroupBox(QStringLiteral("Fonts"), this);
  auto* fl = new QGridLayout(fonts);
  // The apply buttons are captioned &1..&4, so Alt plus a digit applies that font. fontButtons_
  // and fontLabels_ keep the widgets by font index for the selection handler and
  // RefreshFontLabels.
  for (int n = 0; n < 4; ++n) {
    auto* apply = new QPushButton(QStringLiteral("&%1").arg(n + 1), fonts);
    apply->setToolTip(QStringLiteral("Apply to marked cell/block"));
    apply->setFixedWidth(32);
    connect(apply, &QPushButton::clicked, this, [this, n] { ApplyFont(n); });
    auto* label = new QLabel(fonts);
    label->setToolTip(QStringLiteral("Double click or press ... button to change"));
    label->setMinimumWidth(150);
    auto* change = new QPushButton(QStringLiteral(". . ."), fonts);
    change->setToolTip(QStringLiteral("Change font"));
    change->setFixedWidth(32);
    connect(change, &QPushButton::clicked, this, [this, n] { ChangeFont(n); });
    fl->addWidget(apply, n, 0);
    fl->addWidget(label, n, 1);
    fl->addWidget(change, n, 2);
    fontButtons_[static_cast<std::size_t>(n)] = apply;
    fontLabels_[static_cast<std::size_t>(n)] = label;
  }
  return fonts;
}

// The % parameters put into the current cell, and "Show current".
QGroupBox* THeadingEditDlg::BuildParametersBox() {
  auto* pbox = new QGroupBox(QStringLiteral("Parameters"), this);
  auto* pl = new QVBoxLayout(pbox);
  params_ = new QListWidget(pbox);
  params_->setToolTip(QStringLiteral("Use these % parameters to mark where the corresponding\nvariables should appear "
                                     "(double click an item to put it in the current cell)"));
  std::string captions[4];
  // The context's first four field captions are copied into a plain four-element array for
  // HeadingParamLabel.
  for (int i = 0; i < 4; ++i) captions[i] = ctx_.fieldCaptions[static_cast<std::size_t>(i)];
  for (int i = 0; i < HeadingParamCount; ++i) params_->addItem(QString::fromStdString(HeadingParamLabel(i, captions)));
  // The row of the double-clicked item is the parameter index that PutParam checks.
  connect(params_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { PutParam(params_->row(item)); });
  // Wide enough for the longest label plus 24 pixels.
  params_->setMinimumWidth(params_->sizeHintForColumn(0) + 24);
  pl->addWidget(params_);
  showCurrent_ = new QPushButton(QStringLiteral("Sho&w current"), pbox);
  // Checkable: each toggle switches between the stored parameter text and its expansion through
  // SetShowCurrent.
  showCurrent_->setCheckable(true);
  connect(showCurrent_, &QPushButton::toggled, this, [this](bool on) { SetShowCurrent(on); });
  pl->addWidget(showCurrent_);
  return pbox;
}

// The text alignment buttons and the border lines added and removed on each side.
QGroupBox* THeadingEditDlg::BuildLinesBox() {
  auto* abox = new QGroupBox(QStringLiteral("Text alignment and border lines"), this);
  auto* al = new QGridLayout(abox);
  // Every button has an access key of its own among the dialog's many.
  const std::pair<const char*, TCellAlign> aligns[] = {{"Le&ft", txLeft}, {"&Centre", txCentre}, {"Rig&ht", txRight}};
  int col = 0;
  for (const auto& [caption, align] : aligns) {
    auto* b = new QPushButton(QString::fromLatin1(caption), abox);
    // Init-captures copy the binding's value, because structured bindings cannot be captured by
    // name before C++20.
    connect(b, &QPushButton::clicked, this, [this, a = align] { ApplyAlign(a); });
    al->addWidget(b, 0, col++);
  }
  auto* centrePage = new QPushButton(QStringLiteral("Ce&ntre of page"), abox);
  connect(centrePage, &QPushButton::clicked, this, [this] { CentreOfPage(); });
  // Spans two columns of row 0, after the three alignment buttons.
  al->addWidget(centrePage, 0, 3, 1, 2);
  const struct {
    THeadingSide side;
    const char* plus;  // the words of "+" and "-", each with its access key
    const char* minus;
    const char* add;
    const char* remove;
  } sides[] = {{THeadingSide::Left, "+ L&eft", "- &Left", "Add left line", "Remove left line"},
               {THeadingSide::Top, "+ To&p", "- &Top", "Add top line", "Remove top line"},
               {THeadingSide::Right, "+ Ri&ght", "- &Right", "Add right line", "Remove right line"},
               {THeadingSide::Bottom, "+ Botto&m", "- &Bottom", "Add bottom line", "Remove bottom line"},
               {THeadingSide::All, "+ All si&des", "- All &sides", "Add lines on all four sides", "Remove lines on all four sides"}};
  col = 0;
  // Each side gets a "+" button in row 1 and a "-" button in row 2 of the same column, columns 0
  // to 4 in the order of sides.
  for (const auto& s : sides) {
    auto* plus = new QPushButton(QString::fromLatin1(s.plus), abox);
    plus->setToolTip(QString::fromLatin1(s.add));
    connect(plus, &QPushButton::clicked, this, [this, side = s.side] { SetLine(side, true); });
    auto* minus = new QPushButton(QString::fromLatin1(s.minus), abox);
    minus->setToolTip(QString::fromLatin1(s.remove));
    connect(minus, &QPushButton::clicked, this, [this, side = s.side] { SetLine(side, false); });
    al->addWidget(plus, 1, col);
    al->addWidget(minus, 2, col);
    ++col;
  }
  return abox;
}

// The template's name, another template to use, import and export.
QHBoxLayout* THeadingEditDlg::BuildNameRow() {
  auto* nameRow = new QHBoxLayout;
  auto* nameLabel = new QLabel(QStringLiteral("Template n&ame:"), this);
  nameRow->addWidget(nameLabel);
  name_ = new QLineEdit(QString::fromStdString(t_.Name), this);
  nameLabel->setBuddy(name_);
  name_->setMaxLength(static_cast<int>(MaxHeadingNameLength));
  // textEdited fires only for typing, not for setText, so UseTemplate, ImportFile and
  // SetTemplateName mark the change themselves.
  connect(name_, &QLineEdit::textEdited, this, [this] { MarkChanged(true); });
  nameRow->addWidget(name_, 1);
  useAnother_ = new QPushButton(QStringLiteral("&Use another"), this);
  useAnother_->setToolTip(QStringLiteral("Use another template"));
  nameRow->addWidget(useAnother_);
  alt_ = new QComboBox(this);
  alt_->addItem(QStringLiteral("Retain existing"));
  for (const std::string& n : ctx_.templateNames) alt_->addItem(QString::fromStdString(n));
  // Hidden until "Use another" is pressed; choosing an entry hides it again and re-enables the
  // button.
  alt_->hide();
  nameRow->addWidget(alt_);
  connect(useAnother_, &QPushButton::clicked, this, [this] {
    alt_->show();
    useAnother_->setEnabled(false);
  });
  // Index 0, "Retain existing", passes an empty name, so UseTemplate reloads the template saved
  // under the name now in the field.
  connect(alt_, &QComboBox::activated, this, [this](int index) {
    UseTemplate(index == 0 ? std::string() : alt_->itemText(index).toStdString());
  });
  auto* import = new QPushButton(QStringLiteral("&Import"), this);
  import->setToolTip(QStringLiteral("Replaces current heading with one read in from a disk file"));
  connect(import, &QPushButton::clicked, this, &THeadingEditDlg::ImportClicked);
  auto* exportButton = new QPushButton(QStringLiteral("E&xport"), this);
  exportButton->setToolTip(QStringLiteral("Exports this heading template to a disk file"));
  connect(exportButton, &QPushButton::clicked, this, &THeadingEditDlg::ExportClicked);
  nameRow->addWidget(import);
  nameRow->addWidget(exportButton);
  return nameRow;
}

// The changed mark and the Help, OK and Cancel buttons.
QHBoxLayout* THeadingEditDlg::BuildButtonRow() {
  auto* bottom = new QHBoxLayout;
  changedMark_ = new QFrame(this);
  changedMark_->setFixedSize(14, 14);
  changedMark_->setFrameShape(QFrame::Box);
  changedMark_->setAutoFillBackground(true);
  bottom->addWidget(changedMark_);
  bottom->addStretch(1);
  // Plain buttons in the order Tab takes them: Help, OK, Cancel, then round to the grid (a
  // button box orders its own buttons and sent Tab from Cancel back to OK).
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  // Enter presses OK, which goes through CheckOk.
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(ok, &QPushButton::clicked, this, &THeadingEditDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &THeadingEditDlg::reject);
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
  bottom->addWidget(help);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  return bottom;
}

// The columns' widths: the stored widths scaled to the grid.
void THeadingEditDlg::FitGridColumns() {
  // Starts from widths for an 800-pixel grid in the proportions 500:10:150:35 out of 695. The
  // stored widths are then rescaled to that total.
  const int w = 800;
  grid_->setColumnWidth(0, w * 500 / 695);
  grid_->setColumnWidth(1, std::max(w * 10 / 695, 12));
  grid_->setColumnWidth(2, w * 150 / 695);
  grid_->setColumnWidth(3, w * 35 / 695);
  int sum = 0;
  for (int c = 0; c < HeadingCols; ++c) sum += grid_->columnWidth(c);
  long long stored = 0;
  // Each stored width counts as at least 1, so zero or negative widths cannot make the divisor
  // zero.
  for (int v : t_.ColWidths) stored += std::max(v, 1);
  // Example: stored widths 500, 10, 150 and 35 against a starting sum of 799 give 574, 11, 172 and
  // 40. Column A never falls below 4, and any other column under 5 is set to 4.
  for (int c = 0; c < HeadingCols; ++c) {
    // The product is taken in long long so a large stored width times the sum cannot overflow int.
    int v = static_cast<int>(std::max(t_.ColWidths[static_cast<std::size_t>(c)], 1) * static_cast<long long>(sum) / stored);
    v = c == 0 ? std::max(v, 4) : (v < 5 ? 4 : v);
    grid_->setColumnWidth(c, v);
  }
}

void THeadingEditDlg::RefreshFontLabels() {
  for (int n = 0; n < 4; ++n) {
    QLabel* l = fontLabels_[static_cast<std::size_t>(n)];
    l->setText(FontLabelText(t_.Fonts[static_cast<std::size_t>(n)]));
    l->setFont(SheetQFont(t_.Fonts[static_cast<std::size_t>(n)]));
  }
}

void THeadingEditDlg::RefreshGrid() {
  filling_ = true;
  // Sample values for "Show current": empty field values show as "<>", with the first copy's
  // allocation, today's date and time, and page 1.
  THeadingValues v;
  v.fields = ctx_.fieldValues;
  for (std::string& f : v.fields)
    if (f.empty()) f = "<>";
  v.fileName = ctx_.fileName;
  v.allocation = t_.CopyAllocations[0];
  v.date = TodayStr();
  v.time = TimeHHMM();
  v.initials = ctx_.initials;
  v.page = 1;
  // Spans are cleared and set again on each fill, because a row's extended state can change with
  // any edit.
  grid_->clearSpans();
  for (int r = 0; r < HeadingRows; ++r) {
    for (int c = 0; c < HeadingCols; ++c) {
      const THeadingCell& cell = t_.Cell(c, r);
      QTableWidgetItem* item = grid_->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        grid_->setItem(r, c, item);
      }
      // In "Show current" mode the cells show their parameters expanded and are made read-only
      // further down, so an expanded text is never typed over and stored.
      std::string text = evalParams_ ? ExpandHeadingText(cell.Text, v) : cell.Text;
      if (evalParams_) text = ReplaceAll("\xC2\xA0", "\xE2\x82\xAC", text);  // no-break spaces show as "€"
      item->setText(QString::fromStdString(text));
      item->setFont(SheetQFont(t_.Fonts[static_cast<std::size_t>(cell.FontNo())]));
      // An extended cell is always shown centred, whatever alignment it holds.
      const TCellAlign a = cell.Extended() ? txCentre : cell.Align();
      item->setTextAlignment(Qt::AlignVCenter |
                             (a == txRight ? Qt::AlignRight : a == txCentre ? Qt::AlignHCenter : Qt::AlignLeft));
      item->setBackground(cell.Text.empty() ? QBrush(EmptyCellColour) : QBrush(Qt::white));
      item->setData(AttrRole, cell.Attr);
      item->setFlags(evalParams_ ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                                 : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
    }
    // A row whose first cell is Extended shows that cell across all columns.
    if (t_.Cell(0, r).Extended()) grid_->setSpan(r, 0, 1, HeadingCols);
  }
  // Row heights follow the fonts just set, so a larger font gets a taller row.
  grid_->resizeRowsToContents();
  filling_ = false;
}

void THeadingEditDlg::MarkChanged(bool changed) {
  changed_ = changed;
  QPalette p = changedMark_->palette();
  p.setColor(QPalette::Window, changed ? QColor(Qt::red) : QColor(Qt::gray));
  changedMark_->setPalette(p);
  changedMark_->setToolTip(changed ? QStringLiteral("Heading has been changed")
                                   : QStringLiteral("Heading has not been changed"));
}

THeadingBlock THeadingEditDlg::Block() const {
  // Only the first selected range counts. With no selection, the current cell, or cell 0,0 when
  // there is none, is a one-cell block. The fields are col0, col1, row0, row1 in that order.
  const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
  if (ranges.isEmpty()) {
    const int r = std::max(grid_->currentRow(), 0), c = std::max(grid_->currentColumn(), 0);
    return {c, c, r, r};
  }
  const QTableWidgetSelectionRange& s = ranges.front();
  return {s.leftColumn(), s.rightColumn(), s.topRow(), s.bottomRow()};
}

void THeadingEditDlg::SelectBlock(const THeadingBlock& b) {
  // The block's top-left cell becomes current before the range is selected, so Block and PutParam
  // both see it.
  grid_->clearSelection();
  grid_->setCurrentCell(b.row0, b.col0);
  grid_->setRangeSelected(QTableWidgetSelectionRange(b.row0, b.col0, b.row1, b.col1), true);
}

void THeadingEditDlg::CellEdited(int row, int col) {
  // Changes made while RefreshGrid fills the items are ignored, and so are changes in "Show
  // current" mode. The refill that follows redraws the tint and fonts for the new text.
  if (filling_ || evalParams_) return;
  QTableWidgetItem* item = grid_->item(row, col);
  if (item == nullptr) return;
  t_.Cell(col, row).Text = item->text().toStdString();
  MarkChanged(true);
  RefreshGrid();
}

void THeadingEditDlg::ApplyFont(int fontNo) {
  ApplyHeadingFont(t_, Block(), fontNo);
  RefreshGrid();
  MarkChanged(true);
}

void THeadingEditDlg::ApplyAlign(TCellAlign align) {
  ApplyHeadingAlign(t_, Block(), align);
  RefreshGrid();
  MarkChanged(true);
}

void THeadingEditDlg::CentreOfPage() {
  const THeadingBlock b = Block();
  // Centring across the page works on one cell only; a block of several cells is refused with a
  // warning.
  if (b.col0 != b.col1 || b.row0 != b.row1) {
    WarningDlg("Only text in a single cell can be centered across the page");
    return;
  }
  CentreHeadingRow(t_, b.col0, b.row0);
  RefreshGrid();
  MarkChanged(true);
}

void THeadingEditDlg::SetLine(THeadingSide side, bool on) {
  SetHeadingLine(t_, Block(), side, on);
  RefreshGrid();
  MarkChanged(true);
}

void THeadingEditDlg::SetShowCurrent(bool on) {
  evalParams_ = on;
  showCurrent_->setText(on ? QStringLiteral("Sho&w parameters") : QStringLiteral("Sho&w current"));
  // The check state is set only when it differs, so a call made from the toggled signal does not
  // toggle the button again, and a direct call keeps the button in step.
  if (showCurrent_->isChecked() != on) showCurrent_->setChecked(on);
  RefreshGrid();
}

void THeadingEditDlg::PutParam(int index) {
  // Ignores an index outside the parameter list and a grid with no current cell.
  if (index < 0 || index >= HeadingParamCount) return;
  const int r = grid_->currentRow(), c = grid_->currentColumn();
  if (r < 0 || c < 0) return;
  // The list label is turned back into its parameter text, and that text replaces the cell's whole
  // text rather than being added to it.
  t_.Cell(c, r).Text = HeadingParamText(params_->item(index)->text().toStdString());
  RefreshGrid();
  MarkChanged(true);
}

void THeadingEditDlg::SetTemplateName(const std::string& name) {
  name_->setText(QString::fromStdString(name));
  MarkChanged(true);
}

void THeadingEditDlg::UseTemplate(const std::string& name) {
  if (!name.empty()) name_->setText(QString::fromStdString(name));
  alt_->hide();
  useAnother_->setEnabled(true);
  // Templates live in the master ini under "H_" plus the name in the field, which may have just
  // been set from the chosen entry.
  const std::string section = "H_" + name_->text().toStdString();
  TFamilyIniFile ini(ctx_.masterIni);
  if (LoadHeadingSection(ini, section, t_)) {
    // After a load, the field shows the section name without its "H_" prefix, and that name
    // becomes the original. Saving under it then asks no overwrite question.
    name_->setText(QString::fromStdString(section.substr(2)));
    origName_ = UpperCaseAscii(section.substr(2));
    RefreshFontLabels();
    RefreshGrid();
    MarkChanged(true);
  }
}

bool THeadingEditDlg::ImportFile(const std::string& file) {
  TFamilyIniFile ini(file);
  const std::string section = HeadingExportSection(ini);
  // An empty section name means the file holds no heading export, and t_ is left as it was.
  if (section.empty()) {
    WarningBox("Error", "No heading data found in this file", file);
    return false;
  }
  LoadHeadingSection(ini, section, t_);
  name_->setText(QString::fromStdString(t_.Name));
  RefreshFontLabels();
  RefreshGrid();
  FlashNotice("Heading imported", "");
  MarkChanged(true);
  return true;
}

bool THeadingEditDlg::ExportFile(const std::string& file) {
  // The export holds the heading alone, whatever a file of that name held before.
  txp::TMemIniFile ini{std::filesystem::path()};
  // Template() supplies the name in the field and the grid's current column widths; the timestamp
  // is today's date with the time in am/pm form.
  WriteHeadingExport(ini, name_->text().toStdString(), Template(), TodayStr() + " " + TimeAmPm());
  if (!SaveUserFile(file, txp::EncodeIniText(ini.GetText(), txp::IniEncoding::Win1252),
                    {"Heading not exported", "Could not write the file"}))
    return false;
  FlashNotice("Heading template exported as", file);
  return true;
}

void THeadingEditDlg::ImportClicked() {
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Import heading"), QString(),
                                                    HeadingFileFilter("Torvex heading file"));
  if (!file.isEmpty()) ImportFile(file.toStdString());
}

void THeadingEditDlg::ExportClicked() {
  // The suggested file name is the template name with the heading extension.
  QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Export heading"), name_->text() + ".arheading",
                                              HeadingFileFilter("Torvex heading files"));
  if (file.isEmpty()) return;
  // .ARHeading is added only when the name is not already a heading file name and has no extension
  // of any kind. Example: "Head" becomes "Head.ARHeading", while "Head.txt" is kept as it is.
  if (!IsHeadingFileName(file.toStdString()) && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".ARHeading");
  ExportFile(file.toStdString());
}

bool THeadingEditDlg::CheckOk() {
  const std::string name = name_->text().toStdString();
  const std::string problem = HeadingNameProblem(name);
  if (!problem.empty()) {
    MsgDialog(problem, TMsgDlgType::mtInformation, cbOK, HelpContext);
    // The message names the name field: the keyboard goes there, the name selected.
    ReturnFocusTo(name_);
    return false;
  }
  const std::string upper = UpperCaseAscii(name);
  // Names are compared in upper case, and the existing names are checked only when the name
  // differs from the one the dialog started with or last loaded.
  if (upper != origName_) {
    const bool exists = std::any_of(ctx_.templateNames.begin(), ctx_.templateNames.end(),
                                    [&upper](const std::string& n) { return UpperCaseAscii(n) == upper; });
    // A name that matches another template, ignoring case, asks before overwriting; No keeps the
    // dialog open.
    if (exists && MsgDialog("Heading " + name + " already exists\nOVERWRITE?", TMsgDlgType::mtWarning, cbYes | cbNo) != mrYes)
      return false;
  }
  return true;
}

void THeadingEditDlg::accept() {
  if (CheckOk()) QDialog::accept();
}

void THeadingEditDlg::reject() {
  // Escape and Cancel both come here. With unsaved changes the user must confirm before the dialog
  // closes, and No keeps it open.
  if (changed_ && MsgDialog("Abandon changes\nARE YOU SURE", TMsgDlgType::mtWarning, cbYes | cbNo) != mrYes) return;
  QDialog::reject();
}

THeadingTemplate THeadingEditDlg::Template() const {
  // The template returned takes its name from the field and its column widths from the grid, so
  // widths the user dragged are kept.
  THeadingTemplate t = t_;
  t.Name = name_->text().toStdString();
  for (int c = 0; c < HeadingCols; ++c) t.ColWidths[static_cast<std::size_t>(c)] = grid_->columnWidth(c);
  return t;
}

void THeadingEditDlg::ChangeFont(int n) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, SheetQFont(t_.Fonts[static_cast<std::size_t>(n)]), this);
  if (!ok) return;
  TFontSpec f = t_.Fonts[static_cast<std::size_t>(n)];
  f.name = chosen.family().toStdString();
  // pointSize is -1 for a font sized in pixels; in that case the old size is kept.
  f.size = chosen.pointSize() > 0 ? chosen.pointSize() : f.size;
  f.bold = chosen.bold();
  f.italic = chosen.italic();
  t_.Fonts[static_cast<std::size_t>(n)] = f;
  RefreshFontLabels();
  RefreshGrid();
}

int EditHeadingTemplate(const THeadingEditContext& context, QWidget* parent) {
  // The dialog edits a copy of CurrentHeading. Only after OK are the name, cells, fonts and column
  // widths written back; the heading's other members, such as CopyAllocations, stay as they were.
  THeadingEditDlg dialog(CurrentHeading(), context, parent);
  const int result = dialog.exec();
  if (result == QDialog::Accepted) {
    const THeadingTemplate edited = dialog.Template();
    THeadingTemplate& current = CurrentHeading();
    current.Name = edited.Name;
    current.Cells = edited.Cells;
    current.Fonts = edited.Fonts;
    current.ColWidths = edited.ColWidths;
  }
  return result;
}
