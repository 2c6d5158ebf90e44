#pragma once
// The project manager's rules that need no window: which buttons are enabled for a list
// and its selection, which line is selected after a refill, and the hint texts.
#include <string>
#include <utility>
#include <vector>

struct TPrjMgrButtons {
  bool Copy = false;
  bool Cut = false;
  bool MoveUp = false;
  bool MoveDown = false;
};

// The buttons for a list of count lines with line sel selected (-1 when none).
TPrjMgrButtons PrjMgrButtons(int count, int sel);

// After a refill of count lines: nextSel is lowered until it is below count; the line to
// select is returned: nextSel when it is a line, else the first line when there is one,
// else -1 (nothing).
int PrjMgrSelectAfterFill(int& nextSel, int count);

// The Paste button's hint for the item on the item clipboard ('' when none).
std::string PrjMgrPasteHint(const std::string& clipboardItem);

// The Project Details button's hint from the project fields' captions and values: each
// field with a value gives "caption: value"; the lines are joined by "\n", then "|" and the
// same lines joined by "; ".
std::string PrjInfoHint(const std::vector<std::pair<std::string, std::string>>& fields);

inline constexpr const char* PrjMgrExpandCaption = "Expand";
inline constexpr const char* PrjMgrExpandDownCaption = "~ Expand ~";
inline constexpr const char* PrjMgrExpandHint = "Press to expand selected item window";
inline constexpr const char* PrjMgrListHint = "Click item to select";
inline constexpr const char* PrjMgrShowButtonsHint = "Show buttons";
inline constexpr const char* PrjMgrHideButtonsHint = "Hide buttons";
