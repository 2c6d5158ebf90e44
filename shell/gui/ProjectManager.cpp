#include "shell/gui/ProjectManager.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QHelpEvent>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/colours/Colours.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/MessageParams.h"
#include "shell/PrjMgrRules.h"
#include "shell/settings/SettingsVars.h"

void TPrjMgrList::LayOutAgain() { scheduleDelayedItemsLayout(); }

QSize TPrjMgrList::RowSizeHint(int row) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  return itemDelegate()->sizeHint(option, model()->index(row, 0));
}

namespace {
constexpr int kHelpContext = 100011;
// Cream, the list's colour while the manager is the active window.
const QColor kCream(255, 251, 240);

QColor WindowColour() { return QApplication::palette().color(QPalette::Base); }

// Red "Show buttons" and navy "Hide buttons" on a light panel; on a dark theme's panel,
// where navy cannot be read, a light red and a light blue.
QString ButtonCaption(bool collapsed, const QColor& ground) {
  const bool dark = ground.lightness() < 128;
  const char* colour = collapsed ? (dark ? "#ff9090" : "red") : (dark ? "#a8c8ff" : "navy");
  return QStringLiteral("<span style=\"font-size:8pt; color:%1\">%2</span>")
      .arg(QLatin1String(colour), collapsed ? QStringLiteral("Show buttons") : QStringLiteral("Hide buttons"));
}

QString TipOf(const std::string& hint) {
  // "short|long": the tooltip shows the short form.
  const auto bar = hint.find('|');
  return Q(bar == std::string::npos ? hint : hint.substr(0, bar));
}
}  // namespace

TProjectManager::TProjectManager(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ProjectManager"));
  setMinimumSize(120, 200);
  setMaximumWidth(300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  list_ = new TPrjMgrList(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFont(ToQFont(SheetFonts[7]));
  list_->setMouseTracking(true);
  // A line wider than the panel is not shortened: the list scrolls sideways, and the pointer
  // resting on such a line shows it whole.
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  layout->addWidget(list_, 1);

  pnButtons_ = new QWidget(this);
  pnButtons_->setObjectName(QStringLiteral("pnButtons"));
  auto* pl = new QVBoxLayout(pnButtons_);
  pl->setContentsMargins(1, 1, 1, 1);
  pl->setSpacing(2);
  pnCaption_ = new QLabel(pnButtons_);
  pnCaption_->setObjectName(QStringLiteral("pnCaption"));
  pnCaption_->setTextFormat(Qt::RichText);
  pnCaption_->setCursor(Qt::PointingHandCursor);
  pnCaption_->installEventFilter(this);
  pl->addWidget(pnCaption_);
  pnBody_ = new QWidget(pnButtons_);
  auto* bl = new QVBoxLayout(pnBody_);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->setSpacing(2);
  const auto button = [&](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, pnBody_);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    // Reached by Tab from the list; a click leaves the keyboard with the item window.
    b->setFocusPolicy(Qt::TabFocus);
    bl->addWidget(b);
    return b;
  };
  sbExpand_ = button("sbExpand", QString::fromLatin1(PrjMgrExpandCaption), QString::fromLatin1(PrjMgrExpandHint));
  sbExpand_->setCheckable(true);
  btCut_ = button("btCut", QStringLiteral("Cut"), QStringLiteral("Removes the selected item to the item clipboard"));
  btCopy_ = button("btCopy", QStringLiteral("Copy"), QStringLiteral("Copies the selected item to the item clipboard"));
  btPaste_ = button("btPaste", QStringLiteral("Paste"), QString());
  btMoveUp_ = button("btMoveUp", QStringLiteral("Move Up"), QStringLiteral("Moves the selected item up the list"));
  btMoveDown_ =
      button("btMoveDown", QStringLiteral("Move Down"), QStringLiteral("Moves the selected item down the list"));
  btPrjInfo_ = button("btPrjInfo", QStringLiteral("Project Details ..."), QString());
  btClose_ = button("btClose", QStringLiteral("Close"), QStringLiteral("Close Project Manager"));
  btHelp_ = button("btHelp", QStringLiteral("Help"), QString());
  pl->addWidget(pnBody_);
  layout->addWidget(pnButtons_);

  connect(btCut_, &QPushButton::clicked, this, &TProjectManager::CutClick);
  connect(btCopy_, &QPushButton::clicked, this, &TProjectManager::CopyClick);
  connect(btPaste_, &QPushButton::clicked, this, &TProjectManager::PasteClick);
  connect(btMoveUp_, &QPushButton::clicked, this, &TProjectManager::MoveUpClick);
  connect(btMoveDown_, &QPushButton::clicked, this, &TProjectManager::MoveDownClick);
  connect(sbExpand_, &QPushButton::clicked, this, &TProjectManager::ExpandClick);
  connect(btPrjInfo_, &QPushButton::clicked, this, [] { PostToMain(wmEditPrjDetails); });
  connect(btHelp_, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });
  connect(btClose_, &QPushButton::clicked, this, [this] {
    SetExpandButtonDown(false);
    AppSettings.ShowPrjMgrButtons = fShowButtons_;
    emit CloseRequested();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { DblClick(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    if (clickAttached_) ListClick();
  });

  setFont(GetDialogFont());
  SetShowButtons(AppSettings.ShowPrjMgrButtons);
  UpdateButtons();
  UpdatePrjInfoHint();
}

int TProjectManager::SelIndex() const { return list_->currentRow(); }

void TProjectManager::SetColor(const QColor& colour) {
  QPalette p = list_->palette();
  p.setColor(QPalette::Base, colour);
  // The lines keep to the ground they are drawn on, whatever the theme's own text colour.
  p.setColor(QPalette::Text, colour.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black));
  list_->setPalette(p);
  list_->viewport()->update();
}


bool TProjectManager::ExpandButtonDown() const { return sbExpand_->isChecked(); }

void TProjectManager::SetExpandButtonDown(bool down) {
  sbExpand_->setChecked(down);
  sbExpand_->setText(QString::fromLatin1(down ? PrjMgrExpandDownCaption : PrjMgrExpandCaption));
  QFont f = sbExpand_->font();
  f.setBold(down);
  sbExpand_->setFont(f);
}

void TProjectManager::SetShowButtons(bool show) {
  fShowButtons_ = show;
  // The setting follows at once, so that it is right whenever the settings are saved, also
  // when the program closes with the manager open.
  AppSettings.ShowPrjMgrButtons = show;
  ApplyButtonPanel();
}

void TProjectManager::ApplyButtonPanel() {
  pnBody_->setVisible(fShowButtons_);
  pnCaption_->setText(ButtonCaption(!fShowButtons_, pnCaption_->palette().color(QPalette::Window)));
  pnButtons_->setToolTip(QString::fromLatin1(fShowButtons_ ? PrjMgrHideButtonsHint : PrjMgrShowButtonsHint));
}

void TProjectManager::SelectLine(int index) {
  const bool attached = clickAttached_;
  clickAttached_ = false;
  list_->setCurrentRow(index);
  clickAttached_ = attached;
}

void TProjectManager::UpdateList() {
  if (RenumberBusy) return;
  busy_ = true;
  try {
    SetColor(WindowColour());
    txp::TMsgStringList lines;
    if (MainWindow() != nullptr) SendToMain(wmFillPrjMgrList, 0, txp::ToParam(&lines));
    list_->setUpdatesEnabled(false);
    FillRows(lines);
    list_->setUpdatesEnabled(true);
    const int sel = PrjMgrSelectAfterFill(NextSel, list_->count());
    if (sel >= 0) SelectLine(sel);
    list_->setToolTip(list_->count() > 0 ? QString::fromLatin1(PrjMgrListHint) : QString());
    UpdateButtons();
    std::string clip;
    SendMainQuery(wmAskClipboardItem, 0, clip);
    btPaste_->setToolTip(Q(PrjMgrPasteHint(clip)));
    btPaste_->setEnabled(!clip.empty());
    NextSel = SelIndex();
    SetColor(WindowColour());
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Project Manager UpdateList error: ") + e.what());
  }
  busy_ = false;
}

void TProjectManager::FillRows(const txp::TMsgStringList& lines) {
  // Only the lines that changed are set again: a refill after one item changed lays out
  // and shapes one line, not the whole project.
  ++refills_;
  const int n = static_cast<int>(lines.size());
  while (list_->count() > n) delete list_->takeItem(list_->count() - 1);
  const QFontMetrics metrics(list_->font());
  const bool newFont = list_->font() != rowFont_;
  rowFont_ = list_->font();
  rowWidths_.resize(static_cast<std::size_t>(n), 0);
  // Each line set is shaped to measure it: a first fill of a large project is long work.
  TLongPass pass("Measuring the project's lines", n, 200, 1000);
  for (int i = 0; i < n; ++i) {
    pass.Next();
    const QString text = Q(lines[static_cast<std::size_t>(i)].Text);
    const auto row = static_cast<std::size_t>(i);
    if (i >= list_->count()) {
      list_->addItem(text);
      ++rowsSet_;
    } else if (list_->item(i)->text() != text) {
      list_->item(i)->setText(text);
      ++rowsSet_;
    } else if (!newFont) {
      continue;
    }
    rowWidths_[row] = metrics.horizontalAdvance(text);
  }
  FitRowSize();
}

void TProjectManager::FitRowSize() {
  // Every row is laid out at the size the list takes from its last row, so no line is
  // measured at a refill; the last row is given the widest line's width so that the list
  // still scrolls sideways to the end of the longest line.
  const int last = list_->count() - 1;
  if (hintedRow_ >= 0 && hintedRow_ <= last && hintedRow_ != last)
    list_->item(hintedRow_)->setData(Qt::SizeHintRole, QVariant());
  hintedRow_ = last;
  if (last < 0) return;
  QListWidgetItem* item = list_->item(last);
  item->setData(Qt::SizeHintRole, QVariant());
  const int widest = static_cast<int>(std::max_element(rowWidths_.begin(), rowWidths_.end()) - rowWidths_.begin());
  QSize hint = list_->RowSizeHint(widest);
  hint.setHeight(list_->RowSizeHint(last).height());
  item->setSizeHint(hint);
  if (hint != rowSize_) {
    rowSize_ = hint;
    list_->LayOutAgain();
  }
}

void TProjectManager::UpdateButtons() {
  const TPrjMgrButtons b = PrjMgrButtons(list_->count(), SelIndex());
  btCopy_->setEnabled(b.Copy);
  btCut_->setEnabled(b.Cut);
  btMoveUp_->setEnabled(b.MoveUp);
  btMoveDown_->setEnabled(b.MoveDown);
}

void TProjectManager::ListClick() {
  const TPrjMgrButtons b = PrjMgrButtons(list_->count(), SelIndex());
  btMoveUp_->setEnabled(b.MoveUp);
  btMoveDown_->setEnabled(b.MoveDown);
}

void TProjectManager::HandleMessage(unsigned msg, std::intptr_t wParam) {
  switch (msg) {
    case wmPrjMgrUpdate: {
      if (updating_) return;
      updating_ = true;
      clickAttached_ = false;
      list_->setFont(ToQFont(SheetFonts[7]));
      int index = SelIndex();
      UpdateList();
      if (list_->count() > 0 && index < 0) index = 0;
      if (index >= list_->count()) index = list_->count() - 1;
      SelectLine(index);
      clickAttached_ = true;
      UpdateButtons();
      UpdatePrjInfoHint();
      updating_ = false;
      break;
    }
    case wmPrjMgrSelectItem:
      if (busy_ || handlingClick_) return;
      if (wParam >= 0 && wParam < list_->count() && wParam != SelIndex()) {
        SelectLine(static_cast<int>(wParam));
        NextSel = static_cast<int>(wParam);
      }
      UpdateButtons();
      break;
    case wmPrjMgrChangeFont:
      list_->setFont(ToQFont(SheetFonts[7]));
      list_->viewport()->update();
      break;
    case wmPrjMgrDblClick:
      DblClick();
      break;
    default:
      break;
  }
}

void TProjectManager::DblClick() {
  busy_ = true;
  SetColor(WindowColour());
  ListClick();
  SendToMain(wmRestoreActiveChild);
  PostToMain(wmDisplayItemAt, SelIndex(), 0);
  list_->viewport()->update();
  busy_ = false;
}

void TProjectManager::MouseDown(const QPoint& pos) {
  handlingClick_ = true;
  int index = -1;
  try {
    const QModelIndex at = list_->indexAt(pos);
    index = at.isValid() ? at.row() : -1;
    if (index >= 0) {
      NextSel = index;
      SendToMain(wmDisplayItemAt, index, 0);
    }
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Project Manager MouseDown error: ") + e.what(), "Item " + std::to_string(index));
  }
  handlingClick_ = false;
  clickAttached_ = true;
  SetColor(WindowColour());
  UpdateButtons();
}

void TProjectManager::CutClick() {
  const int sel = SelIndex();
  SendToMain(wmCutItem, sel);
  // Items put back after a Cancel show their windows again, each asking for its line to be
  // selected: those asks are taken first, and the line the user chose is selected again.
  QCoreApplication::processEvents();
  NextSel = sel;
  // The list follows at once: the line after the cut one (or the new last) is selected.
  UpdateList();
}

void TProjectManager::CopyClick() {
  NextSel = SelIndex();
  SendToMain(wmCopyItem, SelIndex());
  UpdateList();
}

void TProjectManager::PasteClick() {
  SendToMain(wmPasteItem, std::max(0, SelIndex()));
  QCoreApplication::processEvents();
  UpdateList();
  QCoreApplication::processEvents();
  SelectLine(list_->count() - 1);
  list_->viewport()->update();
  DblClick();
}

void TProjectManager::Move(bool up) {
  QPushButton* own = up ? btMoveUp_ : btMoveDown_;
  own->blockSignals(true);
  btMoveUp_->setEnabled(false);
  btMoveDown_->setEnabled(false);
  const int sel = SelIndex();
  if (SendToMain(up ? wmMoveItemUp : wmMoveItemDown, sel) != 0) {
    NextSel = up ? sel - 1 : sel + 1;
    UpdateList();
  } else if (sel >= 0 && sel < list_->count()) {
    // Not moved (refused or cancelled): the items put back show their windows again, each
    // asking for its line to be selected; the line the user chose stays selected.
    QCoreApplication::processEvents();
    NextSel = sel;
    SelectLine(sel);
  }
  btMoveUp_->setEnabled(SelIndex() > 0);
  btMoveDown_->setEnabled(SelIndex() >= 0 && SelIndex() < list_->count() - 1);
  own->blockSignals(false);
}

void TProjectManager::MoveUpClick() { Move(true); }
void TProjectManager::MoveDownClick() { Move(false); }

void TProjectManager::ExpandClick() {
  const int sel = SelIndex();
  if (sel >= 0 && sel < list_->count()) NextSel = sel;
  const bool down = sbExpand_->isChecked();
  SetExpandButtonDown(down);
  if (down) {
    sbExpand_->setToolTip(QString());
    PostToMain(wmExpandMode, 1);
  } else {
    sbExpand_->setToolTip(QString::fromLatin1(PrjMgrExpandHint));
    PostToMain(wmRestoreActiveChild);
    PostToMain(wmExpandMode, 0);
  }
  QCoreApplication::processEvents();
}

void TProjectManager::UpdatePrjInfoHint() {
  std::vector<std::pair<std::string, std::string>> fields;
  for (int i = 1; i <= 4; ++i) {
    std::string caption;
    std::string value;
    SendMainQuery(wmAskPrjFieldName, i, caption);
    SendMainQuery(wmAskPrjField, i, value);
    fields.emplace_back(caption, value);
  }
  const std::string hint = PrjInfoHint(fields);
  const QString before = btPrjInfo_->statusTip();
  const QString now = Q(hint.substr(hint.find('|') + 1));
  btPrjInfo_->setToolTip(TipOf(hint));
  btPrjInfo_->setStatusTip(now);
  // The status bar's hint panel keeps the last hint shown: when that is this project's
  // fields, it follows them (a new or other project shows its own, or none).
  if (before == now || before.isEmpty()) return;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* panel = top->findChild<QLabel*>(QStringLiteral("StatusPanel0")); panel != nullptr && panel->text() == before)
      panel->setText(now);
}

QString TProjectManager::LineHint(const QPoint& pos) const {
  const QModelIndex at = list_->indexAt(pos);
  if (!at.isValid()) return list_->toolTip();
  const QString text = at.data().toString();
  const int textRight = list_->visualRect(at).left() + list_->fontMetrics().horizontalAdvance(text) + 4;
  return textRight > list_->viewport()->width() ? text : list_->toolTip();
}

bool TProjectManager::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnCaption_ && event->type() == QEvent::MouseButtonPress) {
    SetShowButtons(!fShowButtons_);
    return true;
  }
  // A new theme: the caption takes the colour that reads on the new panel.
  if (watched == pnCaption_ && event->type() == QEvent::PaletteChange)
    pnCaption_->setText(ButtonCaption(!fShowButtons_, pnCaption_->palette().color(QPalette::Window)));
  if (watched == list_->viewport() && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), LineHint(help->pos()), list_->viewport());
    return true;
  }
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
    MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    return false;
  }
  if (watched == list_) {
    switch (event->type()) {
      case QEvent::Enter:
        clickAttached_ = false;
        break;
      case QEvent::Leave:
        clickAttached_ = true;
        SetColor(WindowColour());
        break;
      case QEvent::FocusIn:
        SetColor(kCream);
        break;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          clickAttached_ = true;
          DblClick();
          return true;
        }
        if (key->modifiers() & Qt::ControlModifier) {
          if (key->key() == Qt::Key_C) {
            NextSel = SelIndex();
            DblClick();
            SendToMain(wmCopyItem, SelIndex());
            UpdateList();
            QCoreApplication::processEvents();
            QueueAdd("$?");
            QueueAdd("$?");
            return true;
          }
          if (key->key() == Qt::Key_V) {
            SendToMain(wmPasteItem, std::max(0, SelIndex()));
            UpdateList();
            SelectLine(list_->count() - 1);
            DblClick();
            return true;
          }
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TProjectManager::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateList();
  UpdatePrjInfoHint();
}
