#pragma once
// The Configuration menu's "Project field names" and "Copy Allocations" dialogs.
#include <array>
#include <string>

class QWidget;

// The captions of the four project fields (at most 30 characters each); on OK (the modal
// result, 1) they are taken over, on Cancel (2) they stay.
int EditPrjFieldNames(QWidget* parent, std::array<std::string, 4>& captions);
// The eight copy allocations printed in page headings (at most 20 characters each); taken
// over on OK only.
int EditAllocations(QWidget* parent, std::array<std::string, 8>& allocations);

class TTextListDlg;
// The two dialogs, made for a run (and for the tests).
TTextListDlg* MakePrjFieldNamesDlg(QWidget* parent, const std::array<std::string, 4>& captions);
TTextListDlg* MakeAllocationsDlg(QWidget* parent, const std::array<std::string, 8>& allocations);
