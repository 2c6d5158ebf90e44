#pragma once
// The user-documents editor: a grid of twenty rows (title, file or web address) whose rows
// can be moved; OK keeps the titled rows in the order shown.
#include <QDialog>
#include <array>
#include <string>

class QPushButton;
class QTableWidget;

class TUserDocsDlg : public QDialog {
  Q_OBJECT
 public:
  TUserDocsDlg(QWidget* parent, const std::array<std::string, 20>& titles, const std::array<std::string, 20>& files);

  QTableWidget* Grid() const { return grid_; }
  QPushButton* Button(const QString& name) const;
  bool Changed() const { return changed_; }
  // Puts the kept documents into the grid and clears the changed flag ("Undo changes").
  void FillGrid();
  // The titled rows in the order shown, packed into titles and files.
  void TakeBack(std::array<std::string, 20>& titles, std::array<std::string, 20>& files) const;
  // Enables "Paste URL" while the clipboard holds a web address and the file column is current.
  void UpdatePasteUrl();
  void PasteUrl();

 public slots:
  void reject() override;

 private:
  void Browse();

  QTableWidget* grid_ = nullptr;
  std::array<std::string, 20> titles_;
  std::array<std::string, 20> files_;
  bool changed_ = false;
  bool filling_ = false;
};

// Shows the editor over the kept documents (AppSettings); true when OK took the list back.
bool EditUserDocs(QWidget* parent);
