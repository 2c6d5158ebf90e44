#pragma once
// Installs the open and save dialogs of text pages ("Read text from disk", "Save text to
// disk"), shown over the window parent() gives.
#include <functional>

class QWidget;

void InstallTextPageFileDialogs(std::function<QWidget*()> parent);
