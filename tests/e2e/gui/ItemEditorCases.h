#pragma once
// The item edit dialogs of the sample as the window tests open them: from the sheet window
// of their item (Edit), each with its pages and its help topic.
#include <QDialog>
#include <QTabWidget>

#include <functional>
#include <vector>

#include "beam/gui/BeamEditDialog.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

struct TItemEditorCase {
  const char* sheet;  // part of the caption of the item's sheet window
  const char* name;   // for pictures
  std::function<QDialog*()> open;  // the dialog Edit opened
  std::function<QTabWidget*(QDialog*)> pages;
  int pageCount;  // the pages shown for the sample's item
  int topic;      // its help topic; 0: a topic of the page shown
};

inline std::vector<TItemEditorCase> ItemEditorCases() {
  return {
      {"2: STEEL CHECK", "beam", [] { return static_cast<QDialog*>(TLoadEditDlg::Open()); },
       [](QDialog* d) { return static_cast<TLoadEditDlg*>(d)->Pages(); }, 3, TLoadEditDlg::HelpContext},
      {"6: COLUMN CHECK", "column", [] { return static_cast<QDialog*>(TStanchEditDlg::Open()); },
       [](QDialog* d) { return static_cast<TStanchEditDlg*>(d)->Pages(); }, 3, 0},
      {"7: TIMBER POST", "post", [] { return static_cast<QDialog*>(TPostEditDlg::Open()); },
       [](QDialog* d) { return static_cast<TPostEditDlg*>(d)->Tabs(); }, 2, TPostEditDlg::HelpContext},
  };
}
