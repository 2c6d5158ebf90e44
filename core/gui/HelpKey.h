#pragma once
// F1 in any dialog window: the dialog's own Help button is pressed, so that the key shows the same
// topic as the button (a dialog with pages shows the topic of the page in view). A window
// without a Help button shows the topic it names, if any; others keep the key for themselves.
class QAbstractButton;
class QWidget;

// A window without a Help button names its topic for F1 in this property (an int; the
// topic HelpContentsTopic is the help's contents page).
inline constexpr const char* kHelpTopicProperty = "helpTopic";
inline constexpr int HelpContentsTopic = -1;

// Installs the key once for the whole application.
void InstallHelpKey();
// The visible, enabled Help button of window (its caption "Help" or "&Help"), or nullptr.
QAbstractButton* HelpButtonOf(QWidget* window);
