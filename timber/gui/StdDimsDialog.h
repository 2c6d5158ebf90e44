#pragma once
// The STANDARD TIMBER DIMENSIONS dialog: the comma lists of standard widths and depths that
// a timber edit dialog offers in its size lists, with "Restore defaults". OK is refused while
// either list holds an entry that is not a size.
#include <QDialog>

#include "timber/StdDims.h"

class QLineEdit;
class QPushButton;

class TStdTimDimDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100029;
  TStdTimDimDlg(const TStdDims& dims, const TStdDims& defaults, QWidget* owner = nullptr);

  QLineEdit* WidthsEdit() const { return edWidths; }
  QLineEdit* DepthsEdit() const { return edDepths; }
  QPushButton* DefaultsButton() const { return btDefaults; }
  QPushButton* OkButton() const { return btOK; }

  void accept() override;

 private:
  TStdDims fDefDims;
  QLineEdit* edWidths;
  QLineEdit* edDepths;
  QPushButton* btDefaults;
  QPushButton* btHelp;
  QPushButton* btOK;
  QPushButton* btCancel;
};

// Edits Dims modally; closed with OK, both lists are replaced at once and the result is
// true. Cancel leaves Dims as it was. Defaults are what "Restore defaults" puts back.
bool EditStdTimberDims(QWidget* owner, TStdDims& Dims, const TStdDims& Defaults);
