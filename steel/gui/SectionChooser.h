#pragma once
// The section chooser "SELECT SECTION TO CHECK": the families on the left, the sections of
// the chosen family on the right in weight, depth or table order, and the buttons that hand
// the selected section to an item: " x 1", " x 2", " x 3" (sections side by side) for a
// beam, "Apply" for a column. The rules live in steel/SectionChoice.h; the item is reached
// through a TSectionHolder, so the same dialog serves the main window (modeless, one at a
// time) and the beam and column editors (modal).
#include <QDialog>
#include <functional>
#include <memory>

#include "steel/SectionChoice.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class TSectionChooser : public QDialog {
  Q_OBJECT
 public:
  // Holder: the item the choice is for; null chooses for nothing (the choice only changes
  // the dialog). BeamMode: the three count buttons; otherwise "Apply" and no slim-floor
  // families. The dialog does not own the holder (see OpenSectionChooser).
  TSectionChooser(TSectionHolder* Holder, bool BeamMode, QWidget* Owner = nullptr);
  ~TSectionChooser() override;

  const TSectionChoice& Choice() const { return *fChoice; }

  // The controls, for the editors that place it and for tests.
  QListWidget* FamilyList() const { return lbSecTypes; }
  QTreeWidget* SectionList() const { return lvSections; }
  QPushButton* ShowAllButton() const { return btShow; }
  QRadioButton* OrderButton(TStlOrder Order) const;
  QLabel* AdvanceLabel() const { return stAdvance; }
  QPushButton* ApplyButton() const { return btApply; }
  // Count button 0, 1 or 2 (" x 1", " x 2", " x 3").
  QPushButton* CountButton(int Extra) const;
  QPushButton* CloseButton() const { return btClose; }

  // Hands the selected section over with Extra more sections side by side; nothing without
  // a selected row. True when a section was handed over.
  bool ChooseSection(int Extra);
  // How many choices were handed over since the dialog opened.
  int ChoiceCount() const { return fChoices; }
  // The dialog keeps the holder and frees it with itself (the modeless chooser).
  void KeepHolder(std::unique_ptr<TSectionHolder> Holder);

 signals:
  // Queued after each choice: an editor that opened the chooser reads its item again.
  void SectionChosen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int r) override;

 private:
  void ShowFamilies();
  void ShowSections();
  void ShowButtons();
  void RememberPlace();

  TSectionHolder* fHolder;
  std::unique_ptr<TSectionHolder> fOwnedHolder;
  std::unique_ptr<TSectionChoice> fChoice;
  bool fRemembered = false;
  int fChoices = 0;
  QListWidget* lbSecTypes;
  QPushButton* btShow;
  QTreeWidget* lvSections;
  QRadioButton* rbWeight;
  QRadioButton* rbDepth;
  QRadioButton* rbTable;
  QLabel* stAdvance;
  QPushButton* btHelp;
  QPushButton* btApply;
  QPushButton* btx[3];
  QPushButton* btClose;
};

// The chooser run modally from an editor for its item; true when a section was handed over.
// Chosen (when set) is called after each choice, while the chooser is still open, so that
// the editor shows the section at once. With no section in the catalogue it says so and does
// not open.
bool ChooseSectionModal(QWidget* Owner, TSectionHolder& Holder, bool BeamMode, std::function<void()> Chosen = {});

// The main window's chooser: modeless, at most one open (an open one closes first). It owns
// the holder and frees itself when closed. Null, after a warning, when the catalogue holds
// no section.
TSectionChooser* OpenSectionChooser(QWidget* MainWindow, std::unique_ptr<TSectionHolder> Holder, bool BeamMode);
// The main window's open chooser, or null.
TSectionChooser* FindSectionChooser();
// Closes the main window's chooser when one is open.
void CloseSectionChooser();
