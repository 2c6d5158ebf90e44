#pragma once
// Configuration, "User Setup": the two-page dialog of the user's preferences and the names
// and places of the program's files. RunUserSetup fills it from the settings, shows it
// modally and writes the values back when the user presses OK (shell/UserSetupValues).
#include <functional>
#include <QDialog>
#include <string>
#include <vector>

#include "shell/UserSetupValues.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

class TSetupDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSetupDlg(QWidget* parent = nullptr);

  // The controls from the values (the steel-section boxes from the codes of the data file).
  void Fill(const TUserSetupValues& v);
  // The values the controls hold now.
  TUserSetupValues Values() const;

  // Controls the tests reach.
  QTabWidget* Pages() const { return pages_; }
  QSpinBox* HistoryEdit() const { return history_; }
  QSpinBox* AutoSaveEdit() const { return autoSave_; }
  QSpinBox* FlashTimeEdit() const { return flashTime_; }
  QComboBox* TileCountBox() const { return tileCount_; }
  QComboBox* GradeNameBox() const { return gradeName_; }
  QComboBox* HeadingBox() const { return heading_; }
  QPushButton* DelHeadingButton() const { return delHeading_; }
  QPushButton* RegisterButton() const { return regExt_; }
  QPushButton* OkButton() const { return ok_; }
  QLineEdit* Field(TSetupFileField f) const;
  QLineEdit* StdNotesEdit() const { return stdNotes_; }
  QLineEdit* HelpFileEdit() const { return helpFile_; }
  QLineEdit* ExtensionsEdit() const { return prjExtn_; }
  QCheckBox* CheckBox(const std::string& setting) const;
  const std::vector<QCheckBox*>& SectionBoxes() const { return secBoxes_; }

  // The pop-up commands of a file field.
  void CheckFile(TSetupFileField f);
  void ViewFile(TSetupFileField f);
  void CopyFile(TSetupFileField f);
  // What "Copy to file ..." asks the name with (the save-file dialog, from the proposed
  // name; empty: cancelled); an empty function restores the dialog.
  static void SetCopyTargetAsker(std::function<QString(QWidget* parent, const QString& proposed)> ask);
  // The other buttons.
  void MoveToDefaultPlaces();
  void DeleteHeading();
  void RegisterExtensions();
  void CreateShortcut();

 private:
  QWidget* BuildPreferences();
  QWidget* BuildFiles();
  QLineEdit* FileEdit(QWidget* page, const QString& filter, const QString& folder, QToolButton** browse);
  void AddPopup(QLineEdit* edit, TSetupFileField f);
  void ExtnChanged();
  void HeadingChanged();
  void UseEnterEsc(bool on);
  std::string FieldFile(TSetupFileField f) const;

  QTabWidget* pages_ = nullptr;
  QSpinBox* history_ = nullptr;
  QSpinBox* autoSave_ = nullptr;
  QSpinBox* flashTime_ = nullptr;
  QComboBox* tileCount_ = nullptr;
  QComboBox* gradeName_ = nullptr;
  QComboBox* heading_ = nullptr;
  QPushButton* delHeading_ = nullptr;
  QPushButton* shortcut_ = nullptr;
  QLineEdit* multSect_ = nullptr;
  QRadioButton* s275_ = nullptr;
  QRadioButton* s355_ = nullptr;
  std::vector<std::pair<std::string, QCheckBox*>> checks_;
  std::vector<QCheckBox*> secBoxes_;
  std::string secCodes_;
  std::string steelSecs_;  // kept when no data file offers family boxes
  QLineEdit* steelFile_ = nullptr;
  QLineEdit* timberFile_ = nullptr;
  QLineEdit* helpFile_ = nullptr;
  QLineEdit* stdNotes_ = nullptr;
  QLineEdit* masterIni_ = nullptr;
  QLineEdit* userIni_ = nullptr;
  QLineEdit* prjExtn_ = nullptr;
  QPushButton* regExt_ = nullptr;
  QLineEdit* handled_ = nullptr;
  QLineEdit* setupLog_ = nullptr;
  std::string setupLogName_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Runs the dialog over owner and applies it on OK.
void RunUserSetup(QWidget* owner);
