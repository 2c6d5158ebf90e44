#pragma once
// "PAGE HEADING TEMPLATE": the editor of the page heading template. A grid of the 32
// cells (columns A to D, rows 1 to 8) in their fonts, alignment and border lines; the four
// heading fonts; the parameter palette; the alignment and border-line buttons; the template
// name, another stored template, import and export of heading files.
#include <QDialog>
#include <array>
#include <string>

#include "sheets/print/HeadingEditRules.h"
#include "sheets/print/HeadingTemplate.h"

class QGroupBox;
class QHBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// What the dialog shows of the project and where the stored templates are.
struct THeadingEditContext {
  std::array<std::string, 4> fieldCaptions;
  std::array<std::string, 4> fieldValues;
  std::string fileName;   // the project file name without its folder
  std::string initials;
  std::string masterIni;  // the settings file of the stored templates
  std::vector<std::string> templateNames;  // the stored templates (OK asks before overwriting one)
};

class THeadingEditDlg : public QDialog {
  Q_OBJECT
 public:
  THeadingEditDlg(const THeadingTemplate& t, THeadingEditContext context, QWidget* parent = nullptr);

  // The template as edited (its name from the name field).
  THeadingTemplate Template() const;
  bool HeadingChanged() const { return changed_; }

  // The commands, also for tests: on the selected block of the grid.
  void SelectBlock(const THeadingBlock& b);
  void ApplyFont(int fontNo);
  void ApplyAlign(TCellAlign align);
  void CentreOfPage();
  void SetLine(THeadingSide side, bool on);
  void SetShowCurrent(bool on);
  void PutParam(int index);            // the palette entry into the current cell
  void SetTemplateName(const std::string& name);
  void UseTemplate(const std::string& name);  // "Retain existing" reloads the stored form
  bool ImportFile(const std::string& file);
  bool ExportFile(const std::string& file);
  // The checks of OK; true when the dialog may end with OK.
  bool CheckOk();

 protected:
  void accept() override;
  void reject() override;

 private:
  void Build();
  // The parts Build lays out, in order.
  void BuildGrid();
  QGroupBox* BuildFontsBox();
  QGroupBox* BuildParametersBox();
  QGroupBox* BuildLinesBox();
  QHBoxLayout* BuildNameRow();
  QHBoxLayout* BuildButtonRow();
  void FitGridColumns();
  void RefreshGrid();
  void RefreshFontLabels();
  void MarkChanged(bool changed);
  THeadingBlock Block() const;
  void CellEdited(int row, int col);
  void ChangeFont(int n);
  void ImportClicked();
  void ExportClicked();

  THeadingTemplate t_;
  THeadingEditContext ctx_;
  std::string origName_;  // upper-cased
  bool changed_ = false;
  bool evalParams_ = false;
  bool filling_ = false;

  QTableWidget* grid_ = nullptr;
  std::array<QLabel*, 4> fontLabels_{};
  std::array<QPushButton*, 4> fontButtons_{};
  QListWidget* params_ = nullptr;
  QPushButton* showCurrent_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* useAnother_ = nullptr;
  QComboBox* alt_ = nullptr;
  QFrame* changedMark_ = nullptr;
};

// Runs the dialog; on OK the edited template becomes the current one. The dialog result.
int EditHeadingTemplate(const THeadingEditContext& context, QWidget* parent = nullptr);
