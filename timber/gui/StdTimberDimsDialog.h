#pragma once
// STANDARD TIMBER DIMENSIONS: the modal dialog in which the user edits a pair of standard
// size lists (widths and depths, comma-separated). OK checks both lists and refuses to close
// on a bad entry; "Restore defaults" puts the given defaults back in both boxes.
#include <QDialog>

#include "timber/StdDims.h"

class QLineEdit;
class QPushButton;

class TStdTimDimDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100029;
  TStdTimDimDlg(const TStdDims& dims, const TStdDims& defaults, QWidget* owner = nullptr);

  QLineEdit* Widths() const { return edWidths; }
  QLineEdit* Depths() const { return edDepths; }
  QPushButton* DefaultsButton() const { return btDefaults; }
  QPushButton* OKButton() const { return btOK; }

  void accept() override;

 private:
  TStdDims fDefDims;
  QLineEdit* edWidths = nullptr;
  QLineEdit* edDepths = nullptr;
  QPushButton* btDefaults = nullptr;
  QPushButton* btOK = nullptr;
};

// Runs the dialog on Dims; with OK (both lists valid) they replace Dims and the result is
// true; otherwise Dims is unchanged.
bool EditStdTimberDims(QWidget* owner, TStdDims& Dims, const TStdDims& Defaults);
