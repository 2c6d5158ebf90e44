/*
 * Builds the about box as a single HTML string with a fixed head, style sheet and headings, then
 * an optional acceptance paragraph, the fixed disclaimer, the help pointer and the toolkit notice.
 * A final right-aligned cite line carries the build details.
 */
#include "shell/AboutText.h"

std::string AboutHtml(bool withTerms, const std::string& builtWith, const std::string& buildDate) {
  std::string h =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
      "<html><head><title>Disclaimer and licence</title>\n"
      "<style type=\"text/css\">\n"
      "body { background-color: white; }\n"
      "p { font-family: Arial; font-size: 10pt; margin-top: 6px; }\n"
      "cite { font-family: Arial; font-size: 8pt; text-align: right; display: block; }\n"
      "h1 { font-size: 14pt; } h2 { font-size: 12pt; } h3 { font-size: 10pt; } h4 { font-size: 10pt; }\n"
      "h1, h2, h3, h4 { text-align: center; font-weight: bold; }\n"
      "</style></head><body>\n"
      "<h3 align=\"center\">Torvex 7 &mdash; structural member design. Copyright &copy; the Torvex developers.</h3>\n"
      "<h1 align=\"center\">LICENCE AGREEMENT</h1>\n";
  // Only when withTerms is set. The paragraph's text names Accept and Quit buttons, so it belongs
  // on a page shown with those two choices.
  if (withTerms)
    h += "<p>You should carefully read the following terms and conditions before using this program. If you agree "
         "to them, press the Accept button below. If you do not agree, press the Quit button.</p>\n";
  // The rest of the page is joined in one expression. builtWith follows "Built with", and
  // buildDate follows "Build date:" after two non-breaking spaces, both placed into the text as
  // given.
  h += "<h4 align=\"center\">ALL VERSIONS</h4>\n"
       "<p>Reasonable care has been taken in writing this program and checking its results. Neither its developers "
       "nor any other party accepts responsibility for the use made of it or of its results. The program must not "
       "be used without enough knowledge and experience to assess the loads, the suitability of the construction, "
       "the overall performance of the structure and the reasonableness of the output. All calculations should be "
       "checked independently.</p>\n"
       "<h3 align=\"center\">If you need help ...</h3>\n"
       "<p align=\"center\">See the help pages (F1) and the <a href=\"TXREADME.HTM\">latest information</a> that comes "
       "with the program.</p>\n"
       "<p>The program uses the Qt toolkit under its open-source licence. Other product names mentioned are the "
       "trade marks of their owners.</p>\n"
       "<cite style=\"text-align: right\">Built with " +
       builtWith + "&nbsp;&nbsp;Build date: " + buildDate + "</cite>\n</body></html>\n";
  // The page always ends with the closing body and html tags and a newline.
  return h;
}
