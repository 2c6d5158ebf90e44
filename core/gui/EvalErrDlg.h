#pragma once
// The expression correction dialog: shows the evaluator's message over the expression and
// lets the user edit it. There is no cancel: closing the dialog keeps the text as it stands
// and the evaluator tries again. TEvalErrCorrector is the evaluator's corrector
// (core/expr/ExprCorrector.h) that the program installs.
#include <QDialog>
#include <QPointer>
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
  // How the character the evaluator stopped at is shown in the message.
  static const char* const BadCharStyle;

  explicit TEvalErrDlg(QWidget* parent = nullptr);

  // The message (it may hold <B>...</B>), the text, at most maxLen characters (no limit
  // when maxLen < 1), and what the text belongs to (shown above the message when given);
  // sizes the dialog to the caption, the message and the text.
  void Setup(const std::string& message, const std::string& text, int maxLen, const std::string& where = {});
  std::string Text() const;
  // Puts the dialog, frame and all, at the bottom-right corner of mainWindow (of the screen
  // without one), and again once it is shown and its frame is known.
  void PlaceAt(const QWidget* mainWindow);

  QLabel* lbWhere = nullptr;
  QLabel* pnErrorMsg = nullptr;
  QLineEdit* ExprLine = nullptr;
  QPushButton* btHelp = nullptr;
  QPushButton* btOK = nullptr;

 public slots:
  // Closing without OK keeps the text: there is no cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Room the title bar's icon and buttons take beside the caption; the widest a message
  // line grows before it wraps.
  static constexpr int kTitleBarButtons = 120;
  static constexpr int kMaxMessageWidth = 640;
  QPointer<QWidget> anchor_;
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
