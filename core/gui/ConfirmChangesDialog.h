#pragma once
// The confirm-changes dialog of the editors: "&Apply changes" (Yes), "Abandon changes" (No)
// and "Cancel" (Cancel; also the Escape key).
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

// Widths of the Apply, Abandon and Cancel buttons sharing a row of rowWidth pixels in
// proportion to their wants (caption width + row height): Cancel and Abandon are rounded,
// Apply takes the rest.
std::array<int, 3> ConfirmButtonWidths(int wantApply, int wantAbandon, int wantCancel, int rowWidth);

class ConfirmChangesDialog : public QDialog {
  Q_OBJECT
 public:
  ConfirmChangesDialog(const QString& caption, const QString& message, int helpContext,
                       QWidget* parent = nullptr);
  QPushButton* applyButton() const { return apply_; }
  QPushButton* abandonButton() const { return abandon_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLabel* messageLabel() const { return message_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LayoutButtons();

  int helpContext_;
  QLabel* message_;
  QPushButton* apply_;
  QPushButton* abandon_;
  QPushButton* cancel_;
  QWidget* row_;
};

// Shows the dialog modally, centred on mainWindow (may be null); returns mrYes, mrNo or
// mrCancel.
int ConfirmChanges(const QString& caption, const QString& message, int helpContext,
                   QWidget* mainWindow = nullptr);
