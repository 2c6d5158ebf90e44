#pragma once
// The section table window: one tab per family of the steel data file, the order tabs "by
// table", "by weight" and "by depth", and a read-only table of the family's sections with
// their dimensions and properties. A child window of the main window's window area.
#include <QWidget>

#include "core/model/Enums.h"

class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTabBar;
class QTableWidget;

class TSteelDataForm : public QWidget {
  Q_OBJECT
 public:
  explicit TSteelDataForm(QWidget* parent = nullptr);

  QTabBar* FamilyTabs() const { return TabSet1; }
  QTabBar* OrderTabs() const { return TabSet2; }
  QTableWidget* Grid() const { return Grid1; }
  QPushButton* CloseButton() const { return btClose; }
  TStlOrder SecOrder() const { return fSecOrder; }
  int SelSecIndex() const { return fSelSecIndex; }

  // Refills the table with the family and order of the tabs.
  void Fill();
  // Column 0 fits the section names; the other columns share the rest of the width.
  void FitColumns();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:

  TStlOrder fSecOrder = soTable;
  int fSelSecIndex = 1;
  QTabBar* TabSet1;
  QTabBar* TabSet2;
  QTableWidget* Grid1;
  QPushButton* btClose;
};

// Opens a section table window in the area, at the size and place it had when the last
// one closed; it frees itself when closed.
QMdiSubWindow* ShowSteelData(QMdiArea* area);
