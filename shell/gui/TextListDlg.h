#pragma once
// A small modal dialog of labelled one-line edits with Help, OK and Cancel: the project-field
// names and the copy allocations are edited in it.
#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

struct TTextListSetup {
  QString Caption;
  std::vector<QString> Labels;  // one edit per label
  int MaxLength = 0;
  int HelpContext = 0;
  QString HelpCaption;
};

class TTextListDlg : public QDialog {
  Q_OBJECT
 public:
  TTextListDlg(const TTextListSetup& setup, const std::vector<std::string>& values, QWidget* parent = nullptr);

  std::vector<std::string> Values() const;
  QLineEdit* Edit(int i) const { return edits_.at(static_cast<std::size_t>(i)); }
  QPushButton* OkButton() const { return btOK_; }
  QPushButton* CancelButton() const { return btCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<QLineEdit*> edits_;
  QPushButton* btHelp_ = nullptr;
  QPushButton* btOK_ = nullptr;
  QPushButton* btCancel_ = nullptr;
};
