#pragma once
// The document of an HTML text page, as its window shows it and paper prints it: Times New
// Roman by default, Courier New for preformatted text, white paper; only the page's own
// markup (nothing is fetched or run).
#include <QTextDocument>
#include <string>
#include <vector>

void SetUpHtmlPageDocument(QTextDocument& document);
void SetHtmlPageLines(QTextDocument& document, const std::vector<std::string>& lines);
