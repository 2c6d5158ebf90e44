#pragma once
// The task dialogs of starting: "Start here" (open, new, reload or close) offered after
// start-up, and the hint shown after a new project is made. Each has a "Don't show this
// again" box that turns its setting off.
#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QCommandLinkButton;
class QLabel;
class QPushButton;
class QToolButton;

struct TStartTaskSetup {
  QString Title;
  QString Instruction;  // the bold main line
  QString Content;
  std::vector<QString> CommandLinks;
  bool OkButton = false;
  bool InfoIcon = false;
  QString Verification;
  QString ExpandText;        // the expander while collapsed ("" : no expander)
  QString CollapseText;      // the expander while expanded
  QString ExpandedText;
};

class TStartTaskDialog : public QDialog {
  Q_OBJECT
 public:
  TStartTaskDialog(const TStartTaskSetup& setup, QWidget* parent = nullptr);

  // The command link pressed (0 first), -1 when none was.
  int Chosen() const { return chosen_; }
  bool Verified() const;

  QCommandLinkButton* CommandLink(int i) const { return links_.at(static_cast<std::size_t>(i)); }
  int CommandLinkCount() const { return static_cast<int>(links_.size()); }
  QCheckBox* VerificationBox() const { return verify_; }
  QToolButton* Expander() const { return expander_; }
  QLabel* ExpandedLabel() const { return expanded_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  std::vector<QCommandLinkButton*> links_;
  QCheckBox* verify_ = nullptr;
  QToolButton* expander_ = nullptr;
  QLabel* expanded_ = nullptr;
  QPushButton* ok_ = nullptr;
  int chosen_ = -1;
};

// The choices of the start dialog.
enum class TStartChoice { scNone, scOpen, scNew, scReload, scClose };
// The "Start here" dialog's setup; a reload button when reloadName is not empty.
TStartTaskSetup StartDialogSetup(const std::string& reloadName);
// The choice of the command link pressed (index in the dialog made from StartDialogSetup).
TStartChoice StartChoiceOf(int chosen, bool hasReload);
// Posts what the choice asks of the main window: the open dialog, a new project, the first
// reopen entry; nothing for Close or no choice.
void PostStartChoice(TStartChoice choice);

// Runs "Start here"; showAgain := not "Don't show this again".
void ShowStartDialog(QWidget* parent, const std::string& reloadName, bool& showAgain);

// The hint after File New; showAgain := not "Don't show this again".
TStartTaskSetup NewPrjHintSetup();
void ShowNewPrjHint(QWidget* parent, bool& showAgain);
