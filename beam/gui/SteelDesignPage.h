#pragma once
// The steel design page of the beam edit dialog: width limits, effective lengths,
// deflection limits, members, grade, table, the families to choose from or the chosen
// section to check, details, flag and notes. It shows a TSteelPageFields and hands one
// back; Changed is emitted for every edit the user makes.
#include <QWidget>
#include <string>
#include <vector>

#include "beam/design/SteelPageFields.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TStdNotesBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TSteelDesignPage : public QWidget {
  Q_OBJECT
 public:
  explicit TSteelDesignPage(QWidget* parent = nullptr);

  // The families offered: one box each, captioned with the family's short name.
  void SetFamilies(const std::vector<std::pair<char, std::string>>& families);
  void Show(const TSteelPageFields& f);
  TSteelPageFields Fields() const;
  void ShowSection(const std::string& name);
  void ShowBearingSummaries(const std::string& r1, const std::string& r2);
  void SetGradeNames(bool oldNames);
  // The hint of " by Weight" and " by Depth" (what becomes of the Advance sections).
  void SetAdvanceHint(const std::string& hint);
  // The family boxes follow the mode ticked: disabled for "check", else each box with a code
  // enabled (and the first ticked when none is).
  void ModeShown();

  QSpinBox* MinWidth() const { return seMinW; }
  QSpinBox* MaxWidth() const { return seMaxW; }
  QComboBox* Grade() const { return cbGrade; }
  QComboBox* Members() const { return cbMembers; }
  QRadioButton* CheckMode() const { return rbCheck; }
  QRadioButton* WeightMode() const { return rbWeight; }
  QRadioButton* DepthMode() const { return rbDepth; }
  QPushButton* SectionButton() const { return btSection; }
  const std::vector<QCheckBox*>& FamilyBoxes() const { return boxes_; }

  TStdNotesBar* StdNotes() const { return stdNotes_; }

 signals:
  void Changed();
  void CheckChosen();
  // "check" clicked: the dialog decides whether that applies the page at once.
  void CheckClicked();

 private:
  void ModeClicked();

  bool loading_ = false;
  std::vector<TSteelFamilyBox> families_;
  std::vector<QCheckBox*> boxes_;
  QGroupBox* gbFamilies = nullptr;
  QSpinBox* seMinW = nullptr;
  QSpinBox* seMaxW = nullptr;
  QLineEdit* edSpanEff = nullptr;
  QLineEdit* edCant1Eff = nullptr;
  QLineEdit* edCant2Eff = nullptr;
  QComboBox* cbSpanDef = nullptr;
  QComboBox* cbCant1Def = nullptr;
  QComboBox* cbCant2Def = nullptr;
  QComboBox* cbMembers = nullptr;
  QComboBox* cbGrade = nullptr;
  QComboBox* cbTable = nullptr;
  QRadioButton* rbCheck = nullptr;
  QRadioButton* rbWeight = nullptr;
  QRadioButton* rbDepth = nullptr;
  QPushButton* btSection = nullptr;
  QCheckBox* cbDetails = nullptr;
  QSpinBox* seFlag = nullptr;
  QPlainTextEdit* meNotes = nullptr;
  QLabel* lbR1 = nullptr;
  QLabel* lbR2 = nullptr;
  TStdNotesBar* stdNotes_ = nullptr;
};
