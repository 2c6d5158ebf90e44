#pragma once
// The text of the about box: the licence agreement and disclaimer as an HTML page.
#include <string>

// The page; withTerms adds the paragraph that asks the user to accept or quit (first start).
// builtWith names the tools the program was built with, buildDate the day it was built.
std::string AboutHtml(bool withTerms, const std::string& builtWith, const std::string& buildDate);
