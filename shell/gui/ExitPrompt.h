#pragma once
// "Exit?": asked when the program closes while the "Exit Prompt" setting is on.
#include <QDialog>
#include <string>

class QCheckBox;
class QPushButton;

class TExitYNDialog : public QDialog {
  Q_OBJECT
 public:
  TExitYNDialog(const QString& caption, QWidget* parent = nullptr);
  QPushButton* YesButton() const { return btYes_; }
  QPushButton* NoButton() const { return btNo_; }
  QCheckBox* DontAskBox() const { return cbDontAsk_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* btYes_ = nullptr;
  QPushButton* btNo_ = nullptr;
  QCheckBox* cbDontAsk_ = nullptr;
};

// Shows the prompt with caption as its title: mrYes (6) or mrNo (7). On Yes askFlag := not
// "Don't ask me again"; on No it stays as it was.
int AskExit(QWidget* parent, const std::string& caption, bool& askFlag);
// What the answer does to the flag (the dialog's rule, for the callers' tests).
void TakeExitAnswer(int answer, bool dontAskAgain, bool& askFlag);
