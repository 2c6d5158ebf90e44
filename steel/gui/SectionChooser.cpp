/*
 * Builds and runs the section chooser dialog. Clicks on the family list, the section list and the
 * order buttons go to a TSectionChoice, and ShowFamilies, ShowSections and ShowButtons then redraw
 * the controls from that choice's state. A count or Apply button calls ChooseSection, which takes
 * the section from the choice, hands it to the TSectionHolder, tells the main window the project
 * changed and queues SectionChosen. Place, height and order live in a run-wide record that is read
 * when a dialog is built and written once when it closes. ChooseSectionModal runs the dialog for
 * an editor with a borrowed holder, while OpenSectionChooser closes any earlier modeless chooser,
 * then shows a new one that owns its holder and deletes itself on close.
 */
#include "steel/gui/SectionChooser.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/KeptPlace.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "steel/SteelSettings.h"

namespace {

constexpr int kHelpContext = 100027;
constexpr int kDialogWidth = 390;

// Where the chooser stood and the order it listed in, kept for the rest of the run.
struct TChooserPlace {
  // These are the starting values until the first chooser closes; when the height is applied it is
  // clamped to 305..800.
  int Left = 70, Top = 80, Height = 400;
  TStlOrder Order = soTable;
};
// Function-local statics exist from first use, whatever the order of static initialisation.
TChooserPlace& Place() {
  static TChooserPlace place;
  return place;
}

// QPointer turns null by itself when the dialog it names is deleted, so the functions below never
// reach a freed dialog through it.
QPointer<TSectionChooser>& MainChooser() {
  static QPointer<TSectionChooser> chooser;
  return chooser;
}

void NothingToChoose() {
  WarningBox("No steel sections are loaded",
             "The steel section data file was not found or holds no sections: there is no section to choose");
}

}  // namespace

TSectionChooser::TSectionChooser(TSectionHolder* Holder, bool BeamMode, QWidget* Owner)
    : QDialog(Owner), fHolder(Holder) {
  setObjectName("StlCheckDlg");
  setWindowTitle("SELECT SECTION TO CHECK");
  SetDefFont(this);
  // The choice must exist before the connections and the Show calls below, because all of them
  // read it.
  fChoice = std::make_unique<TSectionChoice>(BeamMode, Place().Order);

  lbSecTypes = new QListWidget(this);
  lbSecTypes->setObjectName("lbSecTypes");
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(font().pointSize());
  lbSecTypes->setFont(fixed);
  // The width fits the sample text in the fixed font plus 24 pixels, and the list does not widen
  // with the dialog.
  lbSecTypes->setFixedWidth(QFontMetrics(fixed).horizontalAdvance("  RHS* ") + 24);
  btShow = new QPushButton("Show all", this);
  btShow->setObjectName("btShow");

  lvSections = new QTreeWidget(this);
  lvSections->setObjectName("lvSections");
  lvSections->setColumnCount(4);
  lvSections->setHeaderLabels({"Section", "- B -", "- D -", ""});
  lvSections->setRootIsDecorated(false);
  lvSections->setUniformRowHeights(true);
  lvSections->setSelectionMode(QAbstractItemView::SingleSelection);
  lvSections->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvSections->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvSections->header()->setStretchLastSection(false);
  lvSections->header()->setSectionsMovable(false);
  // Columns B and D are right-aligned in the header to match the items that ShowSections adds.
  for (int c : {1, 2}) lvSections->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  lvSections->setColumnWidth(0, 120);
  lvSections->setColumnWidth(1, 48);
  lvSections->setColumnWidth(2, 48);
  lvSections->setColumnWidth(3, 30);
  // The selection stays visible when the list loses the focus.
  QPalette pal = lvSections->palette();
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
  lvSections->setPalette(pal);

  auto* listBy = new QLabel("List by", this);
  rbWeight = new QRadioButton(" &Weight", this);
  rbWeight->setObjectName("rbWeight");
  rbDepth = new QRadioButton(" &Depth", this);
  rbDepth->setObjectName("rbDepth");
  rbTable = new QRadioButton("&Table order", this);
  rbTable->setObjectName("rbTable");
  // Each button's id is its TStlOrder value, so idClicked can cast the id straight back to an
  // order.
  auto* orders = new QButtonGroup(this);
  orders->addButton(rbWeight, soWeight);
  orders->addButton(rbDepth, soDepth);
  orders->addButton(rbTable, soTable);
  stAdvance = new QLabel(this);
  stAdvance->setObjectName("stAdvance");
  stAdvance->setAlignment(Qt::AlignCenter);
  stAdvance->setAutoFillBackground(true);
  QPalette yellow = stAdvance->palette();
  yellow.setColor(QPalette::Window, Qt::yellow);
  yellow.setColor(QPalette::WindowText, Qt::black);
  stAdvance->setPalette(yellow);
  // The label keeps one line of height even when empty, so the layout does not shift when text
  // appears.
  stAdvance->setMinimumHeight(stAdvance->fontMetrics().height() + 4);

  btHelp = new QPushButton("Help", this);
  btHelp->setObjectName("btHelp");
  btApply = new QPushButton("&Apply", this);
  btApply->setObjectName("btApply");
  btApply->setToolTip("Commits changes without closing dialog");
  const char* counts[3] = {" x &1", " x &2", " x &3"};
  for (int i = 0; i < 3; ++i) {
    btx[i] = new QPushButton(counts[i], this);
    btx[i]->setObjectName(QString("btx%1").arg(i + 1));
  }
  btClose = new QPushButton("Close", this);
  btClose->setObjectName("btClose");
  // With auto-default off, none of these buttons becomes the dialog's default, so Enter does not
  // press one.
  for (QPushButton* b : {btHelp, btApply, btx[0], btx[1], btx[2], btClose}) b->setAutoDefault(false);

  // Layout: families | sections, then the order panel, then the buttons.
  auto* left = new QVBoxLayout;
  left->addWidget(lbSecTypes);
  left->addWidget(btShow);
  left->addStretch();
  auto* lists = new QHBoxLayout;
  lists->addLayout(left);
  lists->addWidget(lvSections, 1);
  auto* orderRow = new QHBoxLayout;
  orderRow->addWidget(listBy);
  orderRow->addWidget(rbWeight);
  orderRow->addWidget(rbDepth);
  orderRow->addWidget(rbTable);
  orderRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  buttons->addWidget(btHelp);
  buttons->addStretch();
  buttons->addWidget(btApply);
  for (QPushButton* b : btx) buttons->addWidget(b);
  buttons->addWidget(btClose);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(lists, 1);
  outer->addLayout(orderRow);
  outer->addWidget(stAdvance);
  outer->addLayout(buttons);

  // Beam mode shows only the three count buttons, and any other mode shows only Apply.
  btApply->setVisible(!BeamMode);
  for (QPushButton* b : btx) b->setVisible(BeamMode);

  // Place: the remembered one, on the screen; fixed width, height 305 to 800.
  setFixedWidth(kDialogWidth);
  setMinimumHeight(305);
  setMaximumHeight(800);
  // A remembered height outside the range is clamped: 900 becomes 800 and 200 becomes 305.
  PlaceAtKept(this, QRect(Place().Left, Place().Top, kDialogWidth, std::clamp(Place().Height, 305, 800)), Owner);

  // The remembered order; weight for any other.
  QRadioButton* start = Place().Order == soDepth ? rbDepth : Place().Order == soTable ? rbTable : rbWeight;
  // setChecked emits no idClicked, and the choice already holds this order from its construction.
  start->setChecked(true);

  // A new family re-lists its sections, then refreshes the buttons, because the selected row may
  // have changed.
  connect(lbSecTypes, &QListWidget::currentRowChanged, this, [this](int row) {
    fChoice->ClickFamily(row);
    ShowSections();
    ShowButtons();
  });
  // Keyboard moves arrive here. Items selected by ShowSections do not, because that method blocks
  // the list's signals.
  connect(lvSections, &QTreeWidget::itemSelectionChanged, this, [this] {
    const QList<QTreeWidgetItem*> sel = lvSections->selectedItems();
    if (sel.isEmpty()) return;
    fChoice->ClickRow(lvSections->indexOfTopLevelItem(sel.first()));
    ShowButtons();
  });
  // A click is handled as well, because clicking the row that is already selected changes no
  // selection and itemSelectionChanged would stay silent.
  connect(lvSections, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    fChoice->ClickRow(lvSections->indexOfTopLevelItem(item));
    ShowButtons();
  });
  // The id is the TStlOrder value given in addButton.
  connect(orders, &QButtonGroup::idClicked, this, [this](int id) {
    fChoice->SetOrder(static_cast<TStlOrder>(id));
    ShowSections();
    ShowButtons();
  });
  // Toggling changes which families are listed, so the family list is rebuilt before the sections.
  connect(btShow, &QPushButton::clicked, this, [this] {
    fChoice->ToggleShowAll();
    ShowFamilies();
    ShowSections();
    ShowButtons();
  });
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });
  connect(btApply, &QPushButton::clicked, this, [this] { ChooseSection(0); });
  // i is captured by value, so each button hands over its own 0, 1 or 2 extra sections.
  for (int i = 0; i < 3; ++i) connect(btx[i], &QPushButton::clicked, this, [this, i] { ChooseSection(i); });
  connect(btClose, &QPushButton::clicked, this, &QDialog::close);

  // What the item has now, with that very section selected.
  fChoice->Open(fHolder != nullptr && CatalogueHasSections() ? fHolder->CurrentSection() : nullptr);
  // The order matters: the families first, which also sets the family row, then that family's
  // sections, then the buttons that depend on the selected row.
  ShowFamilies();
  ShowSections();
  ShowButtons();
}

TSectionChooser::~TSectionChooser() = default;

// fHolder points into the owned holder, so it stays valid exactly as long as the dialog.
void TSectionChooser::KeepHolder(std::unique_ptr<TSectionHolder> Holder) {
  fOwnedHolder = std::move(Holder);
  fHolder = fOwnedHolder.get();
}

QRadioButton* TSectionChooser::OrderButton(TStlOrder Order) const {
  return Order == soDepth ? rbDepth : Order == soTable ? rbTable : rbWeight;
}

QPushButton* TSectionChooser::CountButton(int Extra) const { return Extra >= 0 && Extra < 3 ? btx[Extra] : nullptr; }

void TSectionChooser::ShowFamilies() {
  // Signals are blocked so that clearing and setting the row do not fire currentRowChanged and
  // call ClickFamily again.
  const QSignalBlocker block(lbSecTypes);
  lbSecTypes->clear();
  for (char code : fChoice->Families()) lbSecTypes->addItem(QString::fromStdString(FamilyLine(code)));
  const int lines = lbSecTypes->count();
  // The height is the family count plus two lines, plus 6 pixels; for example, 8 families at
  // 14-pixel lines give 146 pixels.
  lbSecTypes->setFixedHeight((lines + 2) * lbSecTypes->fontMetrics().height() + 6);
  lbSecTypes->setCurrentRow(fChoice->FamilyIndex());
  // Activating the layout applies the new fixed height at once instead of at the next layout pass.
  if (layout() != nullptr) layout()->activate();
}

void TSectionChooser::ShowSections() {
  // Blocking signals keeps setCurrentItem and setSelected from reaching ClickRow.
  const QSignalBlocker block(lvSections);
  lvSections->clear();
  const QFontMetrics fm(lvSections->font());
  int width = 120;
  for (const TSectionRow& r : fChoice->Rows()) {
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(r.Caption), QString::fromStdString(r.B), QString::fromStdString(r.D), QString()});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lvSections->addTopLevelItem(item);
    // Column 0 grows to the widest caption plus 22 pixels and never goes below 120; a caption 130
    // pixels wide gives 152.
    width = std::max(width, fm.horizontalAdvance(QString::fromStdString(r.Caption)) + 10 + 12);
  }
  lvSections->setColumnWidth(0, width);
  // topLevelItem returns null for a row out of range, such as -1, and then nothing is selected.
  if (QTreeWidgetItem* item = lvSections->topLevelItem(fChoice->Row())) {
    lvSections->setCurrentItem(item);
    item->setSelected(true);
    lvSections->scrollToItem(item);
  }
}

void TSectionChooser::ShowButtons() {
  // With an empty catalogue, Apply, the count buttons and Show all are disabled, and the label
  // says why instead of showing the advance text.
  const bool any = CatalogueHasSections();
  btApply->setEnabled(any && fChoice->ApplyEnabled());
  for (QPushButton* b : btx) b->setEnabled(any && fChoice->CanChoose());
  btShow->setEnabled(any);
  btShow->setText(fChoice->ShowingAll() ? "Show sel" : "Show all");
  stAdvance->setText(any ? QString::fromStdString(fChoice->AdvanceText()) : "No steel sections are loaded");
  // Yellow only while it says something.
  stAdvance->setAutoFillBackground(!stAdvance->text().isEmpty());
}

bool TSectionChooser::ChooseSection(int Extra) {
  // Nothing is handed over and nothing is counted when the catalogue is empty or the choice cannot
  // choose.
  if (!CatalogueHasSections() || !fChoice->CanChoose()) return false;
  bool closes = false;
  try {
    TStlSection* section = fChoice->Choose();
    // A section not taken (the work cancelled and its item put back) leaves the project as
    // it was: nothing is counted or marked changed, and the chooser stays.
    if (fHolder != nullptr && !fHolder->TakeSection(section, Extra)) {
      ShowButtons();
      return false;
    }
    // The count rises only after the holder has taken the section; ChooseSectionModal reports
    // success from it.
    ++fChoices;
    SendToMain(wmProjectChanged);
    // The setting is read here, but the close waits until the buttons are refreshed, outside the
    // try.
    closes = SteelSettingVars.ApplyCloses;
    SendToMain(wmPrjMgrUpdate);
    activateWindow();
    // The signal is queued, so a listener such as the modal editor's callback runs after this
    // method has returned.
    QMetaObject::invokeMethod(this, [this] { emit SectionChosen(); }, Qt::QueuedConnection);
  } catch (const std::exception& e) {
    // On an exception, no later step of the hand-over runs, and the dialog stays open.
    WarningBox("Error", std::string("Steel Check bt1 error: ") + e.what());
    ShowButtons();
    return false;
  }
  ShowButtons();
  if (closes) close();
  return true;
}

void TSectionChooser::RememberPlace() {
  // QDialog::closeEvent rejects the dialog, which runs done; this flag keeps that second call from
  // writing the record again.
  if (fRemembered) return;
  fRemembered = true;
  const QRect g = KeptGeometry(this);
  Place().Left = g.x();
  Place().Top = g.y();
  Place().Height = g.height();
  // The order is kept so that the next chooser of the run starts in it.
  Place().Order = fChoice->Order();
}

void TSectionChooser::closeEvent(QCloseEvent* event) {
  RememberPlace();
  QDialog::closeEvent(event);
}

void TSectionChooser::done(int r) {
  RememberPlace();
  QDialog::done(r);
}

bool ChooseSectionModal(QWidget* Owner, TSectionHolder& Holder, bool BeamMode, std::function<void()> Chosen) {
  if (!CatalogueHasSections()) {
    NothingToChoose();
    return false;
  }
  // The dialog lives on the stack and exec blocks until it closes; the holder is borrowed, never
  // kept.
  TSectionChooser dlg(&Holder, BeamMode, Owner);
  if (Chosen) QObject::connect(&dlg, &TSectionChooser::SectionChosen, &dlg, [Chosen] { Chosen(); });
  dlg.exec();
  // The result is true when at least one section was handed over during this session.
  return dlg.ChoiceCount() > 0;
}

TSectionChooser* OpenSectionChooser(QWidget* MainWindow, std::unique_ptr<TSectionHolder> Holder, bool BeamMode) {
  if (!CatalogueHasSections()) {
    NothingToChoose();
    return nullptr;
  }
  // The earlier chooser, with WA_DeleteOnClose set, closes before the new one is made.
  CloseSectionChooser();
  // The pointer is taken before the move, so the dialog and KeepHolder see the same holder.
  auto* dlg = new TSectionChooser(Holder.get(), BeamMode, MainWindow);
  dlg->KeepHolder(std::move(Holder));
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->setModal(false);
  MainChooser() = dlg;
  dlg->show();
  return dlg;
}

TSectionChooser* FindSectionChooser() {
  // A chooser that has closed and waits to be freed is no longer open.
  TSectionChooser* open = MainChooser().data();
  return open != nullptr && open->isVisible() ? open : nullptr;
}

void CloseSectionChooser() {
  if (TSectionChooser* open = MainChooser().data()) {
    // The pointer is cleared before close, so code run by the close finds no open chooser.
    MainChooser() = nullptr;
    open->close();
  }
}
