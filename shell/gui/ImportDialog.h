#pragma once
// The "Add item(s) from another project" dialog: the user chooses a project file, sees its
// description, ticks some of its items and adds them to the open project through the line
// queue (shell/ImportItems.h).
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "shell/ImportItems.h"

class QLabel;
class QListWidget;
class QPushButton;

class TImportDialog : public QDialog {
  Q_OBJECT
 public:
  // folder: where the open dialog starts; extensions: the project extensions ("TXV;PRJ").
  TImportDialog(std::string folder, std::string extensions, QWidget* parent = nullptr);
  ~TImportDialog() override;

  // Loads the file: lists its description and its items, or says why it cannot.
  void LoadFile(const std::string& fileName);
  // Adds the ticked items to the open project (the Add button).
  void AddSelected();

  QListWidget* ItemsList() const { return checkList_; }
  QListWidget* DescriptionList() const { return description_; }
  QPushButton* AddButton() const { return btAdd_; }
  QPushButton* OpenButton() const { return btOpen_; }
  QLabel* PromptLabel() const { return lNowSelect_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ChooseFile();
  void UpdateAdd();
  void FitCaptions();
  std::vector<int> Ticked() const;

  std::string folder_;
  std::string extensions_;
  std::string fileName_;
  bool fileDeadLive_ = false;
  std::unique_ptr<TImportSession> session_;
  QListWidget* checkList_ = nullptr;
  QListWidget* description_ = nullptr;
  QLabel* lNowSelect_ = nullptr;
  QPushButton* btOpen_ = nullptr;
  QPushButton* btAdd_ = nullptr;
  QPushButton* btHelp_ = nullptr;
  QPushButton* btClose_ = nullptr;
};

// The Project menu's command: runs the dialog modally in the project folder.
void ImportItemsDialog(const std::string& folder, const std::string& extensions, QWidget* parent);
