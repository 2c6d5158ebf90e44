#pragma once
// The script editor: a Pascal script edited modally with highlighting, a routine explorer,
// find and replace, a test run on the script engine into an output pane, and help panes
// (the script variables, example functions, the standard types and routines).
#include <QDialog>
#include <string>
#include <vector>

#include "core/model/Enums.h"

class IScriptEngine;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QPlainTextEdit;
class QTreeWidget;
class TARViewPane;
class TScriptCodeEdit;

class TScriptEditor : public QDialog {
  Q_OBJECT

 public:
  explicit TScriptEditor(QWidget* parent = nullptr);

  int ItemId = 0;
  TItemTypes What = ABeam;
  std::vector<std::string> Buffer;
  std::string CoreCaption = "SCRIPT EDITOR";

  // Loads Buffer into the memo and fills the panes (what showing the form does).
  void Prepare();
  void SetTextChanged(bool changed);
  bool TextChanged() const { return changed_; }
  // A test run of the script in the memo.
  void RunScript();
  void RebuildExplorer();
  std::vector<std::string> ScriptLines() const;

  TScriptCodeEdit* Memo() const { return memo_; }
  TARViewPane* OutputPane() const { return output_; }
  TARViewPane* VariablesPane() const { return vars_; }
  TARViewPane* LibFuncsPane() const { return libFuncs_; }
  QTabWidget* Pages() const { return pages_; }
  QTreeWidget* Explorer() const { return explorer_; }
  QPushButton* RunButton() const { return run_; }
  QPushButton* CloseButton() const { return close_; }
  QLabel* CursorPos() const { return cursorPos_; }
  const std::vector<std::string>& ScriptOut() const { return scriptOut_; }

  void done(int r) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UseNote(bool append);
  void FindAndReplace();
  void LoadFromDisk();
  void SaveToDisk();
  void FillLibFuncs();
  void RegisterItemVars(IScriptEngine& engine);

  bool changed_ = true;
  bool loading_ = false;
  TScriptCodeEdit* memo_;
  QTreeWidget* explorer_;
  QSplitter* hsplit_;
  QSplitter* vsplit_;
  QTabWidget* pages_;
  TARViewPane* output_;
  TARViewPane* vars_;
  QPlainTextEdit* examples_;
  TARViewPane* libFuncs_;
  QComboBox* notes_;
  QLabel* cursorPos_;
  QPushButton* run_;
  QPushButton* ok_;
  QPushButton* close_;
  std::vector<std::string> scriptOut_, scriptSummary_;
  // The run's own window title and project-manager line: a test run never touches the
  // item's texts.
  std::string runTitle_, runPrjMgrLine_;
};

// Edits the script in list modally; on OK (mrOk) list receives the edited script.
int EditScriptModal(QWidget* owner, const std::string& caption, std::vector<std::string>& list, TItemTypes kind,
                    int itemId);
