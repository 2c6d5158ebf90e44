#pragma once
// The expression correction dialog: shows the evaluator's message over the expression and
// lets the user edit it. There is no cancel: closing the dialog keeps the text as it stands
// and the evaluator tries again. TEvalErrCorrector is the evaluator's corrector
// (core/expr/ExprCorrector.h) that the program installs.
#include <QDialog>
#include <functional>
#include <string>

#include "core/expr/ExprCorrector.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TEvalErrDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100063;

  explicit TEvalErrDlg(QWidget* parent = nullptr);

  // The message (it may hold <B>...</B>), the text, at most maxLen characters (no limit
  // when maxLen < 1); sizes the dialog to the text.
  void Setup(const std::string& message, const std::string& text, int maxLen);
  std::string Text() const;
  // Puts the dialog at the bottom-right corner of mainWindow (of the screen without one).
  void PlaceAt(const QWidget* mainWindow);

  QLabel* pnErrorMsg = nullptr;
  QLineEdit* ExprLine = nullptr;
  QPushButton* btHelp = nullptr;
  QPushButton* btOK = nullptr;

 public slots:
  // Closing without OK keeps the text: there is no cancel.
  void reject() override;
};

class TEvalErrCorrector : public IExprCorrector {
 public:
  // mainWindow answers the main window, or nullptr while there is none.
  using MainWindowProvider = std::function<QWidget*()>;
  explicit TEvalErrCorrector(MainWindowProvider mainWindow = {});

  std::optional<std::string> Correct(const std::string& message, const std::string& text,
                                     int maxLen) override;

 private:
  MainWindowProvider mainWindow_;
};
