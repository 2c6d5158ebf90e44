#pragma once
// The calculator window: an expression line, the register list and the keypad over the
// calculator register model (shell/Calculator.h). One instance, made on first use; its
// place, height and decimal places are kept in the settings.
#include <QWidget>
#include <memory>

#include "shell/Calculator.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class TCalculatorForm : public QWidget {
  Q_OBJECT
 public:
  explicit TCalculatorForm(QWidget* mainForm);

  TCalculatorModel& Model() { return model_; }
  QLineEdit* ExpressionEdit() const { return expr_; }
  QListWidget* RegisterList() const { return register_; }
  // The button named name ("btEquals", "btVAT", "btSin", "sbDP3", "sbDPF" ...).
  QPushButton* Button(const QString& name) const;

  // "=": evaluates the line; a line that cannot be evaluated is reported and kept.
  void EqualsClick();
  void VatClick();
  void SetDecimals(int decimals);
  // Writes left, top, height and decimal places to the settings.
  void KeepPlace();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* AddButton(const QString& name, const QString& caption, const QString& hint = {});
  void Input(const std::string& text);
  void Trig(const std::string& name);
  void Refresh();
  // A key on the form; true when it was consumed.
  bool FormKey(QKeyEvent* key);

  TCalculatorModel model_;
  QLineEdit* expr_ = nullptr;
  QListWidget* register_ = nullptr;
  QWidget* mainForm_ = nullptr;
  // Set while the list is being rebuilt from the model; its row changes are not the user's.
  bool refreshing_ = false;
};

// Shows the calculator (made on first use) and returns it.
TCalculatorForm* ShowCalculator(QWidget* mainForm);
