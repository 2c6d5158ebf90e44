// The three pages of the column edit dialog: the controls, their texts and limits, and the
// signals that mark the dialog changed.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/DialogHelpers.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/QtConvert.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/gui/ColumnEditDialog.h"
#include "steel/gui/SectionSketch.h"

namespace {

// The choices offered by both effective-length boxes, in this order; the boxes are editable, so a
// value outside this list can also be typed.
const char* const kLengthFactors[] = {"0", "0.7L", "0.85L", "1.0L", "1.2L", "1.5L", "2.0L"};

// Builds one effective-length box. NoInsert keeps typed text in the edit line only, so Enter never
// adds it to the list and each box keeps the same seven choices.
QComboBox* LengthFactorBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  for (const char* f : kLengthFactors) box->addItem(f);
  return box;
}

// A plain line edit capped at maxLength characters and fixed at width pixels. No validator is set
// here, so any text that fits the length can be typed.
QLineEdit* NumberEdit(QWidget* parent, int maxLength, int width) {
  auto* e = new QLineEdit(parent);
  e->setMaxLength(maxLength);
  e->setFixedWidth(width);
  return e;
}

}  // namespace

// Only the Window role of a copy of the panel's palette changes. The colour shows only on a panel
// whose autoFillBackground is on, as it is for pnHint and pnButtons.
void TStanchEditDlg::SetPanelColour(QWidget* panel, const QColor& colour) {
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, colour);
  panel->setPalette(pal);
}

// The page is built top to bottom: the head fields, then the table with its hint panel, then the
// position buttons around the sketch, then the extra moments. XSec, keyButtons, pnHint and
// pnButtons are made here, so EnablePositionButtons and TableFocus can only run after this method.
void TStanchEditDlg::BuildLoadsPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* head = new QGridLayout;
  edLocation = new QLineEdit(page);
  edLocation->setMaxLength(60);
  head->addWidget(FieldLabel("Location:", edLocation, page), 0, 0);
  head->addWidget(edLocation, 0, 1, 1, 5);
  aseLength = NumberEdit(page, 8, 70);
  aseLength->setToolTip("Up/Down: 0.1 m; Page Up/Page Down: 1.0 m");
  // The dialog's eventFilter sees this edit's events first; the tooltip names the steps its keys
  // take.
  aseLength->installEventFilter(this);
  coLexXP = LengthFactorBox(page);
  coLeyXP = LengthFactorBox(page);
  head->addWidget(FieldLabel("Length (m):", aseLength, page), 1, 0);
  head->addWidget(aseLength, 1, 1);
  head->addWidget(FieldLabel("Eff. len  Major axis:", coLexXP, page), 1, 2);
  head->addWidget(coLexXP, 1, 3);
  head->addWidget(FieldLabel("Minor:", coLeyXP, page), 1, 4);
  head->addWidget(coLeyXP, 1, 5);
  cbAbove = new QCheckBox("Continues above:", page);
  enLengthAbove = NumberEdit(page, 8, 70);
  head->addWidget(cbAbove, 2, 0, 1, 2);
  head->addWidget(FieldLabel("Length (m):", enLengthAbove, page), 2, 2);
  head->addWidget(enLengthAbove, 2, 3);
  // Only column 5 stretches. The location edit spans columns 1 to 5 and takes the spare width,
  // while the number fields keep their fixed widths.
  head->setColumnStretch(5, 1);
  layout->addLayout(head);

  // BuildGrid creates Grid1, its model and rows_. It must run before Grid1 is placed in the layout
  // on the next lines.
  BuildGrid(page);
  auto* table = new QHBoxLayout;
  auto* gridColumn = new QVBoxLayout;
  gridColumn->addWidget(Grid1, 1);
  // The hint panel under the table: the hint of the current column with the copy and delete
  // buttons, open only while the table has the focus.
  pnHint = new QWidget(page);
  pnHint->setAutoFillBackground(true);
  pnHint->setFixedHeight(32);
  // Hidden, the panel keeps its room: the table stays where it is as it takes or loses the
  // focus instead of jumping by the panel's height.
  QSizePolicy keep = pnHint->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  pnHint->setSizePolicy(keep);
  auto* hint = new QHBoxLayout(pnHint);
  hint->setContentsMargins(4, 2, 4, 2);
  lLoadHint = new QLabel(pnHint);
  // The position column's hint is long: it takes two lines rather than running under the
  // buttons.
  lLoadHint->setWordWrap(true);
  sbCopyLoad = new QToolButton(pnHint);
  sbCopyLoad->setText("&Copy");
  sbCopyLoad->setToolTip("Copy selected load");
  sbCutLoad = new QToolButton(pnHint);
  sbCutLoad->setText("&Delete");
  sbCutLoad->setToolTip("Delete selected load");
  hint->addWidget(lLoadHint, 1);
  hint->addWidget(sbCopyLoad);
  hint->addWidget(sbCutLoad);
  // This colour holds only until EnablePositionButtons first repaints the panel from the table's
  // colour.
  SetPanelColour(pnHint, QColor(0xCC, 0xEC, 0xFF));  // light blue until the table is first used
  gridColumn->addWidget(pnHint);
  table->addLayout(gridColumn, 1);

  // The position buttons around the section sketch: 1 and 2 on the flanges (above, below),
  // 3 and 4 on the web faces (left, right), A in the middle row beside the sketch.
  pnButtons = new QWidget(page);
  pnButtons->setAutoFillBackground(true);
  auto* keys = new QGridLayout(pnButtons);
  // The same order as KeyButton uses, so keyButtons[i] belongs to order[i]: [0] is A, [1] to [4]
  // are 1 to 4. In the grid, [1] sits above the sketch, [3] left of it, [4] right of it, [2] below
  // it, and [0] at row 3, column 0, with B/F spanning the two columns beside it.
  const char order[5] = {'A', '1', '2', '3', '4'};
  for (int i = 0; i < 5; ++i) {
    keyButtons[i] = new QToolButton(pnButtons);
    // "A" is Apply's access key; an axial load is also made by typing A in the table.
    keyButtons[i]->setText(PositionCaption(order[i]));
    keyButtons[i]->setFixedSize(26, 24);
    // The tooltip uses the raw key letter, while the caption comes from PositionCaption.
    keyButtons[i]->setToolTip(QString("New load at position %1").arg(QChar(order[i])));
  }
  XSec = new TSectionSketch(pnButtons);
  keys->addWidget(keyButtons[1], 0, 1, Qt::AlignCenter);
  keys->addWidget(keyButtons[3], 1, 0);
  keys->addWidget(XSec, 1, 1);
  keys->addWidget(keyButtons[4], 1, 2);
  keys->addWidget(keyButtons[2], 2, 1, Qt::AlignCenter);
  keys->addWidget(keyButtons[0], 3, 0);
  sbBF = new QToolButton(pnButtons);
  sbBF->setText("B/&F");
  sbBF->setToolTip("Bring a reaction of an earlier item forward");
  keys->addWidget(sbBF, 3, 1, 1, 2);
  // The empty row 4 stretches, so the buttons and sketch stay packed at the top of the panel.
  keys->setRowStretch(4, 1);
  table->addWidget(pnButtons);
  layout->addLayout(table, 1);

  auto* moments = new QGroupBox("Additional moments (kNm)", page);
  auto* m = new QGridLayout(moments);
  edAddMomentDesc = new QLineEdit(moments);
  edAddMomentDesc->setMaxLength(40);
  edAddMomentDesc->setToolTip("Description (optional)");
  // The moment edits allow 14 characters, more than the length edits' 8.
  aeMxxXP = NumberEdit(moments, 14, 90);
  aeMyyXP = NumberEdit(moments, 14, 90);
  m->addWidget(FieldLabel("Desc:", edAddMomentDesc, moments), 0, 0);
  m->addWidget(edAddMomentDesc, 0, 1, 1, 3);
  m->addWidget(FieldLabel("Mxx (kNm):", aeMxxXP, moments), 1, 0);
  m->addWidget(aeMxxXP, 1, 1);
  m->addWidget(FieldLabel("Myy (kNm):", aeMyyXP, moments), 1, 2);
  m->addWidget(aeMyyXP, 1, 3);
  m->setColumnStretch(4, 1);
  layout->addWidget(moments);
}

void TStanchEditDlg::BuildSectionPage(QWidget* page) {
  auto* layout = new QGridLayout(page);
  lCopyOfLocation1 = new QLabel(page);
  layout->addWidget(lCopyOfLocation1, 0, 0, 1, 2);

  gbSections = new QGroupBox("Consider", page);
  auto* families = new QGridLayout(gbSections);
  // DlgShowList holds one code per family to show. Its order fixes cbStlUse's order, so
  // cbStlUse[i] belongs to DlgShowList[i]. The boxes fill two columns top to bottom. With 7
  // families, perColumn is (7+1)/2 = 4: boxes 0 to 3 go in column 0 and boxes 4 to 6 in column 1.
  DlgShowList = ColumnFamilyCodes(SelSecTypes);
  const int perColumn = (static_cast<int>(DlgShowList.size()) + 1) / 2;
  for (std::size_t i = 0; i < DlgShowList.size(); ++i) {
    // Captioned with the family's abbreviation; its description is the hint.
    auto* box = new QCheckBox(QString::fromStdString(SecTypeAbbrev(DlgShowList[i])), gbSections);
    box->setToolTip(QString::fromStdString(SecTypeDesc(DlgShowList[i])));
    // The object names count from 1 (cbStlUse1, cbStlUse2, ...), so a box can be found by name.
    box->setObjectName(QString("cbStlUse%1").arg(i + 1));
    cbStlUse.push_back(box);
    families->addWidget(box, static_cast<int>(i) % std::max(1, perColumn), static_cast<int>(i) / std::max(1, perColumn));
  }
  layout->addWidget(gbSections, 1, 0, 1, 2);

  auto* grade = new QGroupBox("Grade", page);
  auto* g = new QVBoxLayout(grade);
  // The grade buttons have their own parent box. Qt's auto-exclusive radio buttons exclude only
  // siblings, so choosing a grade never clears the check or select buttons in the other box.
  rbS275 = new QRadioButton(QString::fromStdString(GradeItemText(S275)), grade);
  rbS355 = new QRadioButton(QString::fromStdString(GradeItemText(S355)), grade);
  g->addWidget(rbS275);
  g->addWidget(rbS355);
  layout->addWidget(grade, 2, 0);

  auto* select = new QGroupBox(page);
  auto* s = new QGridLayout(select);
  rbStlCheck = new QRadioButton("Check->", select);
  // Created without a caption; only its tooltip is set here.
  btStlCheck = new QPushButton(select);
  btStlCheck->setToolTip("Choose the section to check");
  rbMinWeight = new QRadioButton("Select lightest section", select);
  rbMinDepth = new QRadioButton("Select shallowest section", select);
  cbDetails = new QCheckBox("Details", select);
  s->addWidget(rbStlCheck, 0, 0);
  s->addWidget(btStlCheck, 0, 1);
  s->addWidget(rbMinWeight, 1, 0, 1, 2);
  s->addWidget(rbMinDepth, 2, 0, 1, 2);
  s->addWidget(cbDetails, 3, 0);
  layout->addWidget(select, 2, 1);

  // Background fill is on, so a Window colour set on this label's palette fills the whole strip.
  pnSumStress = new QLabel(page);
  pnSumStress->setAlignment(Qt::AlignCenter);
  pnSumStress->setAutoFillBackground(true);
  QFont bold = pnSumStress->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() + 2);
  pnSumStress->setFont(bold);
  pnSumStress->setMinimumHeight(28);
  layout->addWidget(pnSumStress, 3, 0, 1, 2);

  auto* notes = new QHBoxLayout;
  notes->addWidget(new QLabel("Notes", page));
  coStdNotes = new QComboBox(page);
  sbUseNote = new QToolButton(page);
  sbUseNote->setText("Us&e");
  sbUseNote->setToolTip("Use this note");
  sbAddNote = new QToolButton(page);
  sbAddNote->setText("A&dd");
  sbAddNote->setToolTip("Add this note");
  sbFullEdit = new QToolButton(page);
  sbFullEdit->setText("Edi&tor");
  sbFullEdit->setToolTip("Use large window editor");
  notes->addWidget(coStdNotes, 1);
  notes->addWidget(sbUseNote);
  notes->addWidget(sbAddNote);
  notes->addWidget(sbFullEdit);
  layout->addLayout(notes, 4, 0, 1, 2);
  Memo1 = new QPlainTextEdit(page);
  layout->addWidget(Memo1, 5, 0, 1, 2);
  // Row 5 takes the spare height, so the notes memo grows with the dialog.
  layout->setRowStretch(5, 1);
}

void TStanchEditDlg::BuildBasePage(QWidget* page) {
  auto* layout = new QGridLayout(page);
  lCopyOfLocation2 = new QLabel(page);
  lCopyOfSectionName = new QLabel(page);
  layout->addWidget(lCopyOfLocation2, 0, 0, 1, 4);
  layout->addWidget(lCopyOfSectionName, 1, 0, 1, 4);
  cbAddBase = new QCheckBox(" Include baseplate calculations", page);
  layout->addWidget(cbAddBase, 2, 0, 1, 4);

  pnPercent = new QWidget(page);
  auto* percent = new QHBoxLayout(pnPercent);
  percent->setContentsMargins(0, 0, 0, 0);
  // Three characters leave room for 100, the largest whole percentage.
  enBearDead = NumberEdit(pnPercent, 3, 40);
  enBearLive = NumberEdit(pnPercent, 3, 40);
  percent->addWidget(new QLabel("Loading taken as: ", pnPercent));
  percent->addWidget(enBearDead);
  percent->addWidget(new QLabel("% Dead", pnPercent));
  percent->addWidget(enBearLive);
  percent->addWidget(new QLabel("% Live", pnPercent));
  percent->addStretch(1);
  layout->addWidget(pnPercent, 3, 0, 1, 4);

  enBaseB = NumberEdit(page, 4, 60);
  enBaseD = NumberEdit(page, 4, 60);
  // Thickness and fcu take at most two characters, so 99 is the largest whole value that fits.
  enBaseT = NumberEdit(page, 2, 60);
  enBaseFcu = NumberEdit(page, 2, 60);
  // The minimum labels stand in column 2 beside B, D and T; fcu has none.
  lMinBaseB = new QLabel(page);
  lMinBaseD = new QLabel(page);
  lMinBaseT = new QLabel(page);
  layout->addWidget(FieldLabel("B", enBaseB, page), 4, 0);
  layout->addWidget(enBaseB, 4, 1);
  layout->addWidget(lMinBaseB, 4, 2);
  layout->addWidget(FieldLabel("D", enBaseD, page), 5, 0);
  layout->addWidget(enBaseD, 5, 1);
  layout->addWidget(lMinBaseD, 5, 2);
  layout->addWidget(FieldLabel("Plate thickness (mm):", enBaseT, page), 6, 0);
  layout->addWidget(enBaseT, 6, 1);
  layout->addWidget(lMinBaseT, 6, 2);
  layout->addWidget(FieldLabel("Concrete strength fcu (N/mm\u00B2):", enBaseFcu, page), 7, 0);
  layout->addWidget(enBaseFcu, 7, 1);
  btBaseReset = new QPushButton("&Reset dimensions to minimum required.", page);
  layout->addWidget(btBaseReset, 8, 0, 1, 3);

  // The frame spans rows 4 to 8 of column 3, beside the plate fields. Column 3 is the only
  // stretching column, so the sketch stays centred in the spare width.
  auto* frame = new QWidget(page);
  frame->setStyleSheet("background-color: #F4F4F4; border: 1px solid #D0D0D0;");
  auto* f = new QVBoxLayout(frame);
  BaseXSec = new TSectionSketch(frame);
  BaseXSec->setFixedSize(120, 120);
  f->addWidget(BaseXSec, 0, Qt::AlignCenter);
  layout->addWidget(frame, 4, 3, 5, 1);
  layout->setColumnStretch(3, 1);
  // Row 9 is empty and takes the spare height, so all the base fields stay at the top of the page.
  layout->setRowStretch(9, 1);
}
