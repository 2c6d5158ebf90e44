#pragma once
// What a click on a link of an HTML page may do with its target: web and mail links are
// opened directly, a local file only once the user agrees, and anything else (a program,
// a script, an unknown scheme) is never opened.
#include <string>

enum class TLinkAction { OpenDirectly, AskFirst, Refuse };

// The action for a link target (a URL as written in the page).
TLinkAction LinkActionFor(const std::string& target);
