#pragma once
// The timber design page of the beam edit dialog: sizes ("?" to have them selected),
// deflection limits, members, load duration, E, wet service, primary live load, the solid
// grade or the glulam laminations, the flitch plate, details, flag and notes. It shows a
// TTimberPageFields and hands one back; Changed is emitted for every edit the user makes.
#include <QWidget>
#include <string>
#include <vector>

#include "beam/design/TimberPageFields.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QPlainTextEdit;
class TStdNotesBar;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

class TTimberDesignPage : public QWidget {
  Q_OBJECT
 public:
  explicit TTimberDesignPage(QWidget* parent = nullptr);

  // The timber grade list (names in the timber list's order) and the standard sizes.
  void SetGrades(const std::vector<std::string>& grades);
  void SetStdSizes(const std::vector<std::string>& widths, const std::vector<std::string>& depths);
  void Show(const TTimberPageFields& f);
  TTimberPageFields Fields() const;

  QComboBox* Width() const { return cbWidth; }
  QComboBox* Depth() const { return cbDepth; }
  QComboBox* Members() const { return cbMembers; }
  QComboBox* Grade() const { return cbGrade; }
  QCheckBox* Flitch() const { return cbFlitch; }
  QTabWidget* GradeTabs() const { return tabs_; }
  QComboBox* GlulamGrade() const { return cbGlGrade; }
  QSpinBox* Laminations() const { return seLams; }
  QComboBox* LaminationThickness() const { return cbLamThk; }
  QSpinBox* EValue() const { return seE; }
  QPushButton* StdDimsButton() const { return btStdDims; }
  QSpinBox* FlitchDead() const { return seFlDead; }
  QSpinBox* FlitchLive() const { return seFlLive; }
  // The flitch "Dead/live" percentages (those of the timber bearings' total-load factor),
  // shown in total-load projects only.
  void SetFlitchDead(int dead);
  void SetDeadLive(bool deadLive);
  // The focus as the page opens: the span deflection limit on the "Glulam" tab (whose width
  // and depth are worked out), else the width.
  void FocusFirst();

  TStdNotesBar* StdNotes() const { return stdNotes_; }

 signals:
  void Changed();
  // The flitch "Dead" percentage typed (the timber bearing page takes it as its "% Dead").
  void FlitchDeadChanged(int dead);
  // "Change std dims": the dialog has the standard sizes edited and the lists filled again.
  void ChangeStdDims();

 private:
  // The parts the constructor lays out, in order, and the edits' connections.
  QGridLayout* BuildSizes();
  void BuildSectionTabs();
  void BuildFlitchBox();
  void BuildDetailsAndNotes(QVBoxLayout* top);
  void ConnectEdits();
  void WidthEdited(const QString& text);
  void FlitchClicked();
  void TabChanged();
  void GlulamChanged();
  void RecomputeE();
  void UpdateHints();
  void Mark();

  bool loading_ = false;
  int shownGrade_ = 0;
  std::vector<std::string> grades_;
  QComboBox* cbWidth = nullptr;
  QComboBox* cbDepth = nullptr;
  QComboBox* cbSpanDef = nullptr;
  QComboBox* cbCant1Def = nullptr;
  QComboBox* cbCant2Def = nullptr;
  QComboBox* cbMembers = nullptr;
  QComboBox* cbK3 = nullptr;
  QSpinBox* seE = nullptr;
  QCheckBox* cbWet = nullptr;
  QComboBox* cbLL = nullptr;
  QTabWidget* tabs_ = nullptr;
  QComboBox* cbGrade = nullptr;
  QSpinBox* seLams = nullptr;
  QComboBox* cbLamThk = nullptr;
  QComboBox* cbGlWidth = nullptr;
  QComboBox* cbGlGrade = nullptr;
  QCheckBox* cbFlitch = nullptr;
  QGroupBox* gbFlitch = nullptr;
  QComboBox* edPlateThk = nullptr;
  QComboBox* edPlateHt = nullptr;
  QComboBox* cbBolt = nullptr;
  QSpinBox* seBoltOffset = nullptr;
  QPushButton* btStdDims = nullptr;
  QLabel* lbFlDeadLive = nullptr;
  QSpinBox* seFlDead = nullptr;
  QSpinBox* seFlLive = nullptr;
  QLabel* lbFlPercent = nullptr;
  QLabel* lbFlSlash = nullptr;
  QCheckBox* cbDetails = nullptr;
  QSpinBox* seFlag = nullptr;
  QPlainTextEdit* meNotes = nullptr;
  TStdNotesBar* stdNotes_ = nullptr;
};
