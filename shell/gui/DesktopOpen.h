#pragma once
// Handing files and folders to the desktop. The desktop may have no opener at all (a bare
// window manager, a remote session): then a page shipped with the program shows in the
// program's own HTML page window, and anything else gets a warning that names it, so that
// no command fails without a word.
#include <string>

class QMdiArea;

// The tag of the window that shows shipped pages (help pages, release notes).
inline constexpr int ShippedPageTag = 31;

// The folder of help pages: the "Help file" setting when it names a folder, else the
// "help" folder beside the program.
std::string HelpFolder();

// Opens an HTML page shipped with the program: by the desktop when it can, else in the
// program's page window in area (one window, reused). False when the file is missing or
// shows nowhere; the user has been told.
bool OpenShippedPage(QMdiArea* area, const std::string& file);

// Shows help topic helpContext (its page in the help folder) as the Help menu shows its
// pages: by the desktop when it can, else in the program's page window. Asked from a
// modal dialog, the page opens in a window of its own beside that dialog, so that it can be
// read and scrolled while the dialog stays up. A topic with no page gets a notice.
void OpenHelpPage(QMdiArea* area, int helpContext);

// Hands target (a file, folder or web address) to the desktop; when that fails, the warning
// box heading / text / what + target, and false.
bool OpenOnDesktop(const std::string& target, const std::string& heading, const std::string& text,
                   const std::string& what);
