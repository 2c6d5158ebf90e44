#pragma once
// The "Masonry Strength Calculator" dialog: the user describes the masonry under a padstone
// or bearing plate and sees its local design strength; the choice comes back as a masonry
// reference (beam/masonry/MasonryReference.h).
#include <QDialog>
#include <string>

#include "beam/masonry/MasonryReference.h"
#include "core/expr/TypedValue.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TBrickDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TBrickDialog(QWidget* parent = nullptr);

  // Sets the controls from a reference (see ParseMasonryRef).
  void SetFromRef(const std::string& Ref);
  // The reference the controls stand for.
  std::string BuiltRef() const;
  TMasonryChoice Choice() const;
  // The typed unit strength, read or refused by the shared rule of typed fields.
  TTypedValue TypedUnitStrength() const;

  QComboBox* BlockThk() const { return coBlockThk; }
  QComboBox* UnitStrength() const { return coUnitStrength; }
  QLabel* Result() const { return lResult; }
  QLabel* Warning() const { return lWarning; }
  QRadioButton* TypeButton(int UnitType) const;
  QRadioButton* MortarButton(int Mortar) const;
  QRadioButton* EnhancementButton(int Enhancement) const;
  QRadioButton* ConstButton(bool Special) const;
  QRadioButton* MfrButton(bool Special) const;
  QPushButton* OKButton() const { return btOK; }
  QPushButton* CancelButton() const { return btCancel; }

  // Recomputes the strength shown and the controls that depend on the unit type.
  void Recompute();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadUnitStrengths(bool Bricks);

  QButtonGroup* rgMortar;
  QButtonGroup* rgType;
  QButtonGroup* rgBearType;
  QButtonGroup* rgConstControl;
  QButtonGroup* rgMfrControl;
  QComboBox* coBlockThk;
  QComboBox* coUnitStrength;
  QLabel* lResult;
  QLabel* lWarning;
  QPushButton* btHelp;
  QPushButton* btOK;
  QPushButton* btCancel;
  int BrickSel = -1;  // which list of unit strengths is loaded: 1 bricks, 0 blocks
};

// Runs the dialog on Ref, modally, centred on mainWindow (may be null). A Ref of 10
// characters or fewer starts from LastMasonryRef. Ref comes back as the reference the
// dialog built, also when cancelled; on OK it also becomes LastMasonryRef. Returns the modal
// result (mrOk or mrCancel).
int MasonryStrengthDialog(std::string& Ref, QWidget* mainWindow = nullptr);
