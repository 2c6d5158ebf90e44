// An HTML page as the program shows and prints it: any bytes, as a page's lines, go through
// the strict rewriter, Qt's document build, the check of the built document, and the layout
// at the width of a printed page and of a narrow window. Rules besides crashes, undefined
// behaviour and time: the document that reaches the layout passes the built-document check
// (a page past a limit becomes the notice, which passes too), and the rewriter's canonical
// markup, rewritten again, is the same markup.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QSizeF>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/print/HtmlPageLimits.h"
#include "sheets/print/HtmlSheet.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  // The layout runs here, under the fuzzer's own time limit, rather than in a trial program
  // of each input.
  HtmlTrialsOn() = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = txfuzz::Bytes(data, size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i)
    if (i == bytes.size() || bytes[i] == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      start = i + 1;
    }

  std::string over;
  const std::string markup = HtmlPageRewritten(HtmlSheetSource(lines), &over);
  if (over.empty()) {
    std::string overAgain;
    if (HtmlPageRewritten(markup, &overAgain) != markup || !overAgain.empty())
      txfuzz::Broken("canonical markup rewritten again differs");
  }

  THtmlPageDocument document;
  SetUpHtmlPageDocument(document);
  SetHtmlPageLines(document, lines);
  if (!HtmlDocumentOverLimits(document).empty()) txfuzz::Broken("a document past the limits reaches the layout");
  // The body of an A4 page at 96 pixels an inch, then a window too narrow for anything.
  for (const double width : {650.0, 50.0}) {
    document.setPageSize(QSizeF(width, -1));
    (void)document.documentLayout()->documentSize();
  }
  return 0;
}
