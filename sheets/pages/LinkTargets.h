#pragma once
// What a click on a link of an HTML page, or an object page's Open, may do with its target:
// web and mail links are opened directly, a local file only once the user agrees, and
// anything else (a program, a script, an unknown scheme) is never opened.
#include <string>

enum class TLinkAction { OpenDirectly, AskFirst, Refuse };

// The action for a link target (a URL as written in the page).
TLinkAction LinkActionFor(const std::string& target);

// The action for a file of the computer handed to the desktop (an object page's file, or
// the temporary copy of an embedded one): a program or script (by its name, or a file
// anyone may run) is refused; any other file is opened once the user agrees.
// A program or script is also known by what the file holds: a script's "#!" line, an
// executable's header (ELF, Windows MZ, Mach-O, Java class), a desktop entry or a shortcut.
TLinkAction FileActionFor(const std::string& path);

// Whether bytes (the start of a file) are those of a program or script, as above.
bool BytesHoldProgram(const std::string& bytes);
