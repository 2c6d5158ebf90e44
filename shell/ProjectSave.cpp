#include "shell/ProjectSave.h"

#include <exception>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/project/QAIniWriter.h"

bool SaveProjectFile(const std::string& fn, bool writeQAIni) {
  if (ItemList == nullptr || fn.empty()) return false;
  if (ItemList->SaveTo(fn) != mrOk) return false;
  if (!writeQAIni) return true;
  // The QA file follows only a project that was written: its values are the saved ones.
  try {
    ItemList->MakeQAIniFile(QAIniFileName(fn));
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when trying to save project", e.what());
  }
  return true;
}
