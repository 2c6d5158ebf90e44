#pragma once
// "USER INITIALS": the user's initials and how the user shares the program. There is no
// Cancel: the dialog ends only with initials the program can use.
#include <QDialog>
#include <string>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TInitialDlg : public QDialog {
  Q_OBJECT
 public:
  // Shows the initials without any "?" (at most four characters) and the status 0..2.
  TInitialDlg(const std::string& initials, int status, QWidget* parent = nullptr);

  std::string Initials() const;
  int Status() const;

  QLineEdit* Edit() const { return edInitials_; }
  QRadioButton* StatusButton(int status) const;
  QPushButton* OkButton() const { return btOK_; }

  // OK: refused while the edit is empty (the user is told so) or holds initials that are
  // never used (told so, and asked again).
  void OkClick();
  // Whether Escape may end the dialog, keeping the initials it was opened with.
  void SetCancellable(bool on) { cancellable_ = on; }

 public slots:
  // Escape ends the dialog only where there are initials to go back to.
  void reject() override {
    if (cancellable_) QDialog::reject();
  }

 protected:
  // Closing the window (by the desktop, at the end of a session) ends the dialog as OK when
  // the edit holds initials that can be used, and is refused otherwise.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void InitialsChanged();

  QLineEdit* edInitials_ = nullptr;
  QButtonGroup* rgStatus_ = nullptr;
  QPushButton* btOK_ = nullptr;
  bool filtering_ = false;
  bool cancellable_ = false;
};

// Runs the dialog (centred on the screen when the main window is maximised, else on the main
// window) and takes over the initials and the status. Where initials are known already (the
// menu's command), Escape keeps them and the answer is false; at the first start the dialog
// has to be answered.
bool EditInitials(QWidget* parent, std::string& initials, int& status);
