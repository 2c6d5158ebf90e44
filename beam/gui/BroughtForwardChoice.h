#pragma once
// The brought-forward load choice: "SELECT LOAD TO BRING FORWARD" lists the beams, columns
// and posts before the item being edited; the user picks one, its reaction and (for a beam
// load or a bearing load) the position on the supporting member at which it acts.
//
//   int item = 0, reaction = 0;
//   std::string at;            // "N/A" when the caller needs no position
//   std::string caption;
//   SelectBFLoad(editedItem, item, reaction, at, caption);
//   if (item > 0) ...          // "#" + item + "R" + reaction, named caption, acting at `at`
#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

class TBFBeamDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100022;
  // StopAt: the item being edited (only items before it are listed); withPosition: the
  // position edit is shown (the caller passed a position text other than "N/A").
  TBFBeamDialog(int StopAt, bool withPosition, QWidget* parent = nullptr);

  // Fills the list (done when the dialog is shown).
  void FillList();

  // The item number of the selected line (0 when none), the reaction (1 or 2), the label.
  int SelectedItem() const;
  int Reaction() const;
  std::string Caption() const;
  std::string AtText() const;

  QListWidget* List() const { return ListBox1; }
  QRadioButton* ReactionButton(int n) const { return n == 2 ? rbR2 : rbR1; }
  QLineEdit* PositionEdit() const { return aeFrom; }
  QPushButton* OKButton() const { return btOK; }
  QPushButton* CancelButton() const { return btCancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LineChosen();
  void Step(double delta, int decimals);

  int StopAt_;
  bool filled_ = false;
  QListWidget* ListBox1;
  QButtonGroup* rgReact;
  QRadioButton* rbR1;
  QRadioButton* rbR2;
  QLineEdit* aeFrom;
  QToolButton* btUp;
  QToolButton* btDown;
  QPushButton* btHelp;
  QPushButton* btOK;
  QPushButton* btCancel;
};

// Runs the choice for item StopAt. On OK with a line selected: ItemId > 0, ReactionNo 1 or
// 2, Caption the label and AtText the position as typed ("N/A" stays "N/A"). Otherwise
// ItemId and ReactionNo are 0 and Caption and AtText are left as they were.
void SelectBFLoad(int StopAt, int& ItemId, int& ReactionNo, std::string& AtText, std::string& Caption);

// The choice a load table's B/F makes (a column's or a post's, whose loads need no position):
// the reaction of an item before the one editedItem() names. False when cancelled; on OK,
// item, reaction and caption as SelectBFLoad gives them.
std::function<bool(int& item, int& reaction, std::string& caption)> ReactionChoiceBefore(std::function<int()> editedItem);
