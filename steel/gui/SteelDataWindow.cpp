/*
 * Shows the steel section table in a child window of a window area. The family tab sets
 * fSelSecIndex to the tab index plus one and the order tab sets fSecOrder; each change refills
 * Grid1 from FamilyTableLines through TableCells, whose first row is the header. FitColumns
 * resizes the columns after each fill and each resize. ShowSteelData builds the frame and places
 * it from a run-wide rectangle, which each frame writes when it closes unless it is minimized or
 * maximized.
 */
#include "steel/gui/SteelDataWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "core/gui/DialogHelpers.h"
#include "core/gui/GridHelpers.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelDataTable.h"

namespace {

// Size and place of the window, kept for the run; the place is worked out from the area
// on first use.
struct TDataWindowPlace {
  // Known stays false until ShowSteelData first works out a place or a frame closes.
  bool Known = false;
  QRect Rect;
};
TDataWindowPlace& Place() {
  static TDataWindowPlace place;
  return place;
}

// Remembers the frame's rectangle when it closes.
class TDataSubWindow : public QMdiSubWindow {
 public:
  using QMdiSubWindow::QMdiSubWindow;

 protected:
  // A minimized or maximized frame's geometry is not its normal rectangle, so it is not kept.
  void closeEvent(QCloseEvent* event) override {
    if (!isMinimized() && !isMaximized()) {
      Place().Known = true;
      Place().Rect = geometry();
    }
    QMdiSubWindow::closeEvent(event);
  }
};

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TSteelDataForm::TSteelDataForm(QWidget* parent) : QWidget(parent) {
  setObjectName("SteelDataForm");
  SetDefFont(this);
  setMinimumSize(600 - 20, 300 - 40);

  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setExpanding(false);
  TabSet1->setDrawBase(false);
  TabSet1->setStyleSheet(
      "QTabBar::tab { background: silver; color: black; padding: 2px 8px; border: 1px solid gray; }"
      "QTabBar::tab:selected { background: lime; }");
  // There is one tab per code in SecTypesInFile, in that order.
  for (char code : SecTypesInFile) TabSet1->addTab(Text(SecTypeAbbrev(code)));
  TabSet2 = new QTabBar(this);
  TabSet2->setObjectName("TabSet2");
  TabSet2->setExpanding(false);
  TabSet2->setDrawBase(false);
  TabSet2->setStyleSheet(
      "QTabBar::tab { background: white; color: black; padding: 2px 8px; border: 1px solid gray; }"
      "QTabBar::tab:selected { background: yellow; }");
  for (const char* t : {"by table", "by weight", "by depth"}) TabSet2->addTab(t);

  Grid1 = new QTableWidget(this);
  Grid1->setObjectName("Grid1");
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->verticalHeader()->hide();
  Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 4);
  SetGridFont(Grid1);
  SetGridFixedFont(Grid1);
  SetGridBands(Grid1);

  btClose = new QPushButton("Close", this);
  btClose->setObjectName("btClose");
  btClose->setAutoDefault(false);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(4, 4, 4, 0);
  top->addWidget(TabSet1);
  top->addStretch();
  top->addWidget(TabSet2);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(4, 0, 4, 4);
  bottom->addStretch();
  bottom->addWidget(btClose);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addLayout(top);
  outer->addWidget(Grid1, 1);
  outer->addLayout(bottom);

  connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) {
    // Tab 0 is family 1, so fSelSecIndex is one-based, matching its starting value.
    fSelSecIndex = index + 1;
    Fill();
  });
  connect(TabSet2, &QTabBar::currentChanged, this, [this](int index) {
    // Tab 0, or any index other than 1 or 2, gives table order.
    fSecOrder = index == 1 ? soWeight : index == 2 ? soDepth : soTable;
    Fill();
  });
  connect(btClose, &QPushButton::clicked, this, [this] {
    // Inside a window area, the frame is closed, and with WA_DeleteOnClose it deletes itself with
    // the form.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->close();
    else
      close();
  });
  // The first fill uses the defaults: family 1 in table order.
  Fill();
}

void TSteelDataForm::Fill() {
  const auto rows = TableCells(FamilyTableLines(fSelSecIndex, fSecOrder));
  // The column count comes from the header row; no rows give 0 columns and 0 rows.
  const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  Grid1->clear();
  Grid1->setColumnCount(columns);
  // The header is not a grid row, so 11 lines give 10 rows.
  Grid1->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
  QStringList header;
  if (!rows.empty())
    for (const std::string& h : rows.front()) header << Text(h);
  Grid1->setHorizontalHeaderLabels(header);
  QFont bold = Grid1->font();
  bold.setBold(true);
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (int c = 0; c < columns && c < static_cast<int>(rows[r].size()); ++c) {
      auto* item = new QTableWidgetItem(Text(rows[r][static_cast<std::size_t>(c)]));
      if (c == 0) {
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFont(bold);
      } else {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      // r - 1 because rows[0] is the header.
      Grid1->setItem(static_cast<int>(r) - 1, c, item);
    }
  const int tab = TabSet1->currentIndex();
  // With no current tab, which is index -1, the family name is empty.
  const std::string family = tab >= 0 ? TabSet1->tabText(tab).toStdString() : std::string();
  const std::string caption = SteelDataCaption(family, fSecOrder);
  setWindowTitle(Text(caption));
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(Text(caption));
  FitColumns();
}

void TSteelDataForm::FitColumns() {
  const int columns = Grid1->columnCount();
  if (columns == 0) return;
  // Column 0 as wide as the names of the first and last sections; the others share the rest.
  QFont bold = Grid1->font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  // The width starts from the header text, or from "Sec" when there is no header item.
  int first = fm.horizontalAdvance(Grid1->horizontalHeaderItem(0) ? Grid1->horizontalHeaderItem(0)->text() : "Sec");
  // Only the first and last rows are measured; an empty grid gives rows 0 and -1, for which item
  // returns null.
  for (int r : {0, Grid1->rowCount() - 1})
    if (QTableWidgetItem* item = Grid1->item(r, 0)) first = std::max(first, fm.horizontalAdvance(item->text()));
  first += 3 + 12;
  Grid1->setColumnWidth(0, first);
  if (columns < 2) return;
  // For example, a 700-pixel viewport, a first column of 85 and 7 columns give each of the other 6
  // columns 102 pixels.
  const int rest = std::max(0, Grid1->viewport()->width() - first) / (columns - 1);
  for (int c = 1; c < columns; ++c) Grid1->setColumnWidth(c, rest);
}

void TSteelDataForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitColumns();
}

QMdiSubWindow* ShowSteelData(QMdiArea* area) {
  if (area == nullptr) return nullptr;
  if (!Place().Known) {
    const QSize a = area->size();
    // The first place, for a 1000 x 700 area, is 750 x 400 at 200, 100.
    Place().Rect = QRect(std::max(0, (a.width() - 600) / 2), std::max(0, (a.height() - 400) / 3), 750, 400);
    Place().Known = true;
  }
  auto* form = new TSteelDataForm;
  auto* frame = new TDataSubWindow;
  frame->setWidget(form);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setMinimumSize(600, 300);
  area->addSubWindow(frame);
  // The form's title was set by the Fill in its constructor.
  frame->setWindowTitle(form->windowTitle());
  // The remembered rectangle, kept inside the area where it can be.
  QRect r = Place().Rect;
  r.setWidth(std::max(600, r.width()));
  r.setHeight(std::max(300, r.height()));
  // For example, in a 900-wide area, a 750-wide rectangle at left 300 has right edge 1049 and
  // moves to left 150.
  if (r.right() > area->width()) r.moveLeft(std::max(0, area->width() - r.width()));
  if (r.bottom() > area->height()) r.moveTop(std::max(0, area->height() - r.height()));
  frame->setGeometry(r);
  frame->show();
  area->setActiveSubWindow(frame);
  // Fitting again after show uses the viewport's real width.
  form->FitColumns();
  return frame;
}
