#pragma once
// The print-project list's "Add/remove items" dialog: every item of the project by its
// project-manager line, under it a tick for each sheet the item can print, a tick for the
// project summary, buttons to tick all, clear all and go back to each item's defaults, and
// a count of the sheets ticked. OK writes the choice into the project and shows the list
// again; Cancel changes nothing.
#include <QDialog>
#include <functional>

#include "shell/PrintSelection.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TPrintSelectionDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintSelectionDlg(TPrintSelection choice, QWidget* parent = nullptr);

  // The choice as the ticks now have it.
  const TPrintSelection& Choice() const { return choice_; }

  QTreeWidget* Tree() const { return tree_; }
  QTreeWidgetItem* SummaryRow() const { return summaryRow_; }
  // The row of item number index (0-based, list order), and of one of its options; nullptr
  // when there is none.
  QTreeWidgetItem* ItemRow(int index) const;
  QTreeWidgetItem* OptionRow(int index, int bit) const;
  QPushButton* TickAllButton() const { return btTickAll_; }
  QPushButton* ClearAllButton() const { return btClearAll_; }
  QPushButton* DefaultsButton() const { return btDefaults_; }
  QLabel* CountLabel() const { return lbCount_; }

 private:
  void ShowChoice();
  void TakeTick(QTreeWidgetItem* row);
  void ShowCount();

  TPrintSelection choice_;
  bool showing_ = false;
  QTreeWidget* tree_ = nullptr;
  QTreeWidgetItem* summaryRow_ = nullptr;
  QPushButton* btTickAll_ = nullptr;
  QPushButton* btClearAll_ = nullptr;
  QPushButton* btDefaults_ = nullptr;
  QLabel* lbCount_ = nullptr;
};

// Runs the dialog over the open project; on OK writes the choice (ApplyPrintSelection).
// True on OK. run, when set, takes the place of the modal run (it answers the dialog and
// returns its result).
bool EditPrintSelection(QWidget* parent, const std::function<int(TPrintSelectionDlg&)>& run = {});
