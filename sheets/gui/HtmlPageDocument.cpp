#include "sheets/gui/HtmlPageDocument.h"

#include <QFont>
#include <QString>

#include "sheets/print/HtmlSheet.h"

void SetUpHtmlPageDocument(QTextDocument& document) {
  document.setDefaultFont(QFont(QStringLiteral("Times New Roman")));
  document.setDefaultStyleSheet(QStringLiteral("pre, code, tt { font-family: \"Courier New\"; }"));
}

void SetHtmlPageLines(QTextDocument& document, const std::vector<std::string>& lines) {
  document.setHtml(QString::fromStdString(HtmlSheetSource(lines)));
}
