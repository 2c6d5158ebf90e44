#pragma once
// The project manager: the docked list of the project's items, one line per item, with the
// buttons that select, display, cut, copy, paste and move them, open the project details
// and switch the expand mode. It holds no project data: it fills its list and does every
// action through the main window's messages, and the main window tells it (by posting
// HandleMessage) when to refill.
#include <QWidget>
#include <cstdint>

#include <QFont>
#include <QListWidget>
#include <vector>

#include "platform/channel/MessageParams.h"

class QPushButton;
class QLabel;

// The manager's list, whose rows all have one size: the size a row's delegate gives it, and
// a new layout when that size changes.
class TPrjMgrList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  QSize RowSizeHint(int row) const;
  // Lays the rows out again (the row size changed).
  void LayOutAgain();
};

class TProjectManager : public QWidget {
  Q_OBJECT
 public:
  explicit TProjectManager(QWidget* parent = nullptr);

  // The selected line's index, -1 when none.
  int SelIndex() const;
  // The list's background colour.
  void SetColor(const QColor& colour);
  // The Project Details button's hint from the project fields.
  void UpdatePrjInfoHint();
  // The hint of the list at pos (in the list's viewport): the whole line under it when the
  // panel shows only part of it, else the list's own hint.
  QString LineHint(const QPoint& pos) const;
  // The messages wmPrjMgrChangeFont, wmPrjMgrDblClick, wmPrjMgrSelectItem and
  // wmPrjMgrUpdate; others are ignored.
  void HandleMessage(unsigned msg, std::intptr_t wParam = 0);

  bool ExpandButtonDown() const;
  void SetExpandButtonDown(bool down);
  bool ShowButtons() const { return fShowButtons_; }
  void SetShowButtons(bool show);

  // The line to select after the next refill.
  int NextSel = -1;
  // How often the list was refilled and how many lines were set anew, for the tests that
  // check a project read refills once and a refill sets only what changed.
  int RefillCount() const { return refills_; }
  int RowsSetCount() const { return rowsSet_; }

  // The buttons, for the window's tests.
  QListWidget* List() const { return list_; }
  QPushButton* CutButton() const { return btCut_; }
  QPushButton* CopyButton() const { return btCopy_; }
  QPushButton* PasteButton() const { return btPaste_; }
  QPushButton* MoveUpButton() const { return btMoveUp_; }
  QPushButton* MoveDownButton() const { return btMoveDown_; }
  QPushButton* PrjInfoButton() const { return btPrjInfo_; }
  QPushButton* ExpandButton() const { return sbExpand_; }
  QPushButton* CloseButton() const { return btClose_; }

  // The button actions (the buttons' click handlers).
  void CutClick();
  void CopyClick();
  void PasteClick();
  void MoveUpClick();
  void MoveDownClick();
  void ExpandClick();
  void DblClick();

 signals:
  // The Close button: the window that holds the manager releases it.
  void CloseRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateList();
  // Sets the rows to the lines, changing only those that differ.
  void FillRows(const txp::TMsgStringList& lines);
  void FitRowSize();
  void UpdateButtons();
  void ListClick();
  void MouseDown(const QPoint& pos);
  void Move(bool up);
  void SelectLine(int index);
  void ApplyButtonPanel();

  TPrjMgrList* list_ = nullptr;
  // The text width of each row in rowFont_, kept for the rows that did not change.
  std::vector<int> rowWidths_;
  QFont rowFont_;
  // The row that carries the size of every row, and that size.
  int hintedRow_ = -1;
  QSize rowSize_;
  QWidget* pnButtons_ = nullptr;
  QLabel* pnCaption_ = nullptr;
  QWidget* pnBody_ = nullptr;
  QPushButton* sbExpand_ = nullptr;
  QPushButton* btCut_ = nullptr;
  QPushButton* btCopy_ = nullptr;
  QPushButton* btPaste_ = nullptr;
  QPushButton* btMoveUp_ = nullptr;
  QPushButton* btMoveDown_ = nullptr;
  QPushButton* btClose_ = nullptr;
  QPushButton* btHelp_ = nullptr;
  QPushButton* btPrjInfo_ = nullptr;
  bool busy_ = false;
  bool handlingClick_ = false;
  bool updating_ = false;
  // Whether a click on the list updates the move buttons ("the click handler is attached").
  bool clickAttached_ = true;
  bool fShowButtons_ = true;
  int refills_ = 0;
  int rowsSet_ = 0;
};
