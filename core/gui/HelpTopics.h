#pragma once
// Opening a help topic by its help context number. The program's help is a folder of HTML
// pages beside the program ("help/<context>.html"); a replaceable opener lets the shell or
// a test take over.
#include <functional>

using HelpOpener = std::function<void(int helpContext)>;
// Installs the opener (empty: the default one).
void SetHelpOpener(HelpOpener opener);
void OpenHelpTopic(int helpContext);
