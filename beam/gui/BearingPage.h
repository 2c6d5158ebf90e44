#pragma once
// A bearing page of the beam edit dialog: the reactions, the section or timber the beam
// is, and for each end R1 and R2 the kind of bearing, the masonry strength (typed or from
// the masonry strength dialog), the padstone or plate sizes with the sizes required, notes
// and an additional load. It shows a TBearingPageFields and hands one back; Changed is
// emitted for every edit the user makes, Recalc when an end asks for its sizes again.
#include <QWidget>
#include <array>
#include <string>

#include "beam/bearings/BearingPageFields.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TStdNotesBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TBearingPage : public QWidget {
  Q_OBJECT
 public:
  TBearingPage(bool steel, QWidget* parent = nullptr);

  void Show(const TBearingPageFields& f, bool deadLive);
  TBearingPageFields Fields() const;
  void ShowSection(const std::string& name);
  // A circular hollow section sits on no padstone or plate.
  void SetPadsAllowed(bool allowed);

  QRadioButton* TypeButton(int end, TBearingKind kind) const { return rbType[end][kind]; }
  QLineEdit* Strength(int end) const { return edStrength[end]; }
  QSpinBox* Length(int end) const { return seLength[end]; }
  QSpinBox* Height(int end) const { return seHeight[end]; }
  QSpinBox* Width(int end) const { return seWidth[end]; }
  QPushButton* RecalcButton(int end) const { return btRecalc[end]; }
  QPushButton* CopyButton() const { return btCopy; }
  QSpinBox* PercentLive() const { return seLive; }
  QPushButton* BroughtForwardButton(int end) const { return btBF[end]; }
  QCheckBox* AddLoadBox(int end) const { return cbAddLoad[end]; }
  QLineEdit* AddLoadDesc(int end) const { return edAddDesc[end]; }
  QLineEdit* AddLoadDead(int end) const { return edAddDead[end]; }
  QLineEdit* AddLoadLive(int end) const { return edAddLive[end]; }
  // A reaction brought forward as the end's additional load (the dialog chose it).
  // "% Dead" set from elsewhere (the flitch fields); the page is marked changed.
  void SetPercentDead(int dead);
  int PercentDead() const;
  void ShowBroughtForward(int end, int item, int reaction, const std::string& caption);

  // A double click on a length or height field: the field takes its smallest value.
  void SetToMinimum(QSpinBox* field);

  TStdNotesBar* StdNotes(int end) const { return stdNotes_[end]; }

 signals:
  void Changed();
  void Recalc();
  // "B/F load" of an end: the dialog runs the brought-forward choice for its beam.
  void BroughtForward(int end);
  // "% Dead" changed by the user (the flitch "Dead" field follows it).
  void PercentDeadChanged(int dead);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildEnd(int end, QGroupBox* box);
  void TypeChosen(int end, TBearingKind kind);
  void RunWizard(int end);
  void Mark();

  bool steel_;
  bool loading_ = false;
  bool deadLive_ = true;
  int minLen_ = 0;
  TBearingPageFields shown_;
  std::array<std::string, 2> masRef_;
  std::array<double, 2> strengthOnFocus_{};
  QLabel* lbReactions = nullptr;
  QLabel* lbSection = nullptr;
  QLabel* lbDead = nullptr;
  QLabel* lbLive = nullptr;
  QLabel* lbTakenAs = nullptr;
  QSpinBox* seDead = nullptr;
  QSpinBox* seLive = nullptr;
  QPushButton* btCopy = nullptr;
  std::array<std::array<QRadioButton*, 4>, 2> rbType{};
  std::array<QLineEdit*, 2> edStrength{};
  std::array<QPushButton*, 2> btWizard{};
  std::array<QSpinBox*, 2> seWidth{};
  std::array<QSpinBox*, 2> seLength{};
  std::array<QSpinBox*, 2> seHeight{};
  std::array<QLabel*, 2> lbHeight{};
  std::array<QLabel*, 2> lbReqLen{};
  std::array<QLabel*, 2> lbReqHt{};
  std::array<QCheckBox*, 2> cbUnreinf{};
  std::array<QPlainTextEdit*, 2> meNotes{};
  std::array<QCheckBox*, 2> cbAddLoad{};
  std::array<QLineEdit*, 2> edAddDesc{};
  std::array<QLineEdit*, 2> edAddDead{};
  std::array<QLineEdit*, 2> edAddLive{};
  std::array<QPushButton*, 2> btRecalc{};
  std::array<QPushButton*, 2> btBF{};
  std::array<TStdNotesBar*, 2> stdNotes_{};
};
