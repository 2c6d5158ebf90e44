#pragma once
// The "PROJECT DETAILS AND OPTIONS" dialog: the four project fields, the started text, the
// load-entry mode, the summary and printing options, the own-weight default of new beams,
// the Advance-sections option and, for a project without a file, its folder and file name.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "core/model/DesignData.h"

class QLineEdit;
class QLabel;
class QCheckBox;
class QRadioButton;
class QGroupBox;
class QToolButton;

// What the dialog edits, beside the project record.
struct TPrjDetailsExtra {
  std::string Started;   // the project's started text
  int Advance = 0;       // 0..2
  std::string FileName;  // '' for a new project
};

// Where a new project's file goes and the captions of the four fields.
struct TPrjDetailsSetting {
  std::string Folder;  // the project folder
  std::string DefaultExt = "TXV";
  std::array<std::string, 4> Captions;
};

class TPrjDetailsDlg : public QDialog {
  Q_OBJECT
 public:
  TPrjDetailsDlg(const TPRJInfo& info, const TPrjDetailsExtra& extra, const TPrjDetailsSetting& setting,
                 QWidget* parent = nullptr);

  // The values on OK: the record, the started text, the Advance option and the file name
  // (a new project whose file-name edit is not empty gets folder + "/" + that name, with
  // the default extension added when it has none).
  void Collect(TPRJInfo& info, TPrjDetailsExtra& extra) const;

  QLineEdit* FieldEdit(int n) const { return edField_[static_cast<std::size_t>(n - 1)]; }
  QToolButton* FieldButton(int n) const { return btField_[static_cast<std::size_t>(n - 1)]; }
  QLineEdit* StartedEdit() const { return edStarted_; }
  QLineEdit* FileNameEdit() const { return aeFileName_; }
  QLineEdit* FolderEdit() const { return adeFolder_; }
  QRadioButton* TotalButton() const { return rbTotal_; }
  QCheckBox* SummaryNotesBox() const { return cbSummaryNotes_; }
  QCheckBox* AutoOwBox() const { return cbAutoOW_; }
  QRadioButton* AdvanceButton(int i) const { return rbAdvance_[static_cast<std::size_t>(i)]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FieldToFileName(int n);

  TPrjDetailsSetting setting_;
  bool newProject_ = true;
  std::string fileName_;
  std::array<QLineEdit*, 4> edField_{};
  std::array<QToolButton*, 4> btField_{};
  QLineEdit* edStarted_ = nullptr;
  QRadioButton* rbTotal_ = nullptr;
  QRadioButton* rbDeadLive_ = nullptr;
  QCheckBox* cbSummaryNotes_ = nullptr;
  QCheckBox* cbPPincSummary_ = nullptr;
  QCheckBox* cbPrintLoadDiagram_ = nullptr;
  QCheckBox* cbPrintBMSFDiagram_ = nullptr;
  QCheckBox* cbAutoOW_ = nullptr;
  std::array<QRadioButton*, 3> rbAdvance_{};
  QLineEdit* adeFolder_ = nullptr;
  QLineEdit* aeFileName_ = nullptr;
  QLabel* stFileName_ = nullptr;
};

// Runs the dialog over the project record (info), the started text, the Advance option and
// the file name; on OK writes them back, has every item recalculate when the Advance option
// changed and posts wmProjectChanged. True on OK. run, when set, takes the place of the
// modal run (it answers the dialog and returns its result).
bool EditPrjDetails(TPRJInfo& info, std::string& fileName, const TPrjDetailsSetting& setting,
                    const std::function<int(TPrjDetailsDlg&)>& run = {});
