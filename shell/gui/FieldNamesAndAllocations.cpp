/*
 * Builds and runs two text-list dialogs, one for the four project field names and one for the
 * eight copy allocations. Each Make function fills a TTextListSetup with caption, labels, length
 * limit and help, and seeds the dialog with the current strings. Each Edit function hands that new
 * dialog to Run, which owns it, runs it modally and, on acceptance only, copies the edited values
 * back into the caller's array.
 */
#include "shell/gui/FieldNamesAndAllocations.h"

#include <memory>

#include "core/UserMessages.h"
#include "shell/gui/TextListDlg.h"

namespace {
template <std::size_t N>
int Run(TTextListDlg* made, std::array<std::string, N>& values) {
  // The dialog is owned here, so it is deleted on every return path, Cancel included.
  std::unique_ptr<TTextListDlg> dlg(made);
  if (dlg->exec() != QDialog::Accepted) return mrCancel;
  const std::vector<std::string> v = dlg->Values();
  // Copies only as many values as both the array and the dialog hold: if the dialog returned 3
  // values for the 4 field names, the fourth name would keep its old text.
  for (std::size_t i = 0; i < N && i < v.size(); ++i) values[i] = v[i];
  return mrOk;
}
}  // namespace

TTextListDlg* MakePrjFieldNamesDlg(QWidget* parent, const std::array<std::string, 4>& captions) {
  TTextListSetup s;
  s.Caption = QStringLiteral("Project field names");
  for (int i = 1; i <= 4; ++i) s.Labels.push_back(QStringLiteral("Field %1 name:").arg(i));
  s.MaxLength = 30;
  s.HelpContext = 100044;
  s.HelpCaption = QStringLiteral("Help");
  return new TTextListDlg(s, {captions.begin(), captions.end()}, parent);
}

TTextListDlg* MakeAllocationsDlg(QWidget* parent, const std::array<std::string, 8>& allocations) {
  TTextListSetup s;
  s.Caption = QStringLiteral("Copy Allocations");
  for (int i = 1; i <= 8; ++i) s.Labels.push_back(QStringLiteral("&%1:").arg(i));
  s.MaxLength = 20;
  s.HelpContext = 100045;
  s.HelpCaption = QStringLiteral("&Help");
  return new TTextListDlg(s, {allocations.begin(), allocations.end()}, parent);
}

int EditPrjFieldNames(QWidget* parent, std::array<std::string, 4>& captions) {
  return Run(MakePrjFieldNamesDlg(parent, captions), captions);
}

int EditAllocations(QWidget* parent, std::array<std::string, 8>& allocations) {
  return Run(MakeAllocationsDlg(parent, allocations), allocations);
}
