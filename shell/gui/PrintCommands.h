#pragma once
// The Print command of the sheet windows, the print-project list and the diagram windows:
// what the active window prints, the choice of printer, PDF file or preview, and the page
// heading's values from the project; and the RTF copy of a sheet.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "sheets/gui/print/SheetPrinter.h"

namespace txp {
class MessageDispatcher;
}
class QMdiArea;
class QPrinter;
class QPrintPreviewDialog;
class TBaseItem;
class QTextDocument;
class QWidget;

// The sheets the print-project list names (the summary when listed, then each marked sheet of
// every item marked), gathered with progress: TCancelledByUser when the user cancels.
std::vector<std::vector<std::string>> PrintProjectSheets();
// The sheets of one item that Print Project prints: each sheet its print options mark.
std::vector<std::vector<std::string>> ItemPrintSheets(TBaseItem& item);
// The sheets the Print command prints from an item's own window: a beam's the loads with
// its design (its default print options), an object page its picture, any other item its
// full sheet.
std::vector<std::vector<std::string>> ItemWindowSheets(TBaseItem& item);

// Writes the sheets to a PDF file as the Print command writes one: the PDF settings, the
// page heading and every copy the project asks for, each numbered from its first page.
// False with the reason when the file could not be written (an earlier file stays).
bool WriteSheetsPdf(const QString& file, const std::vector<std::vector<std::string>>& sheets, std::string& error);

// Prints the sheets on the printer as the Print command prints them there: the printer's
// settings, its page, the page heading and every copy the project asks for.
void PrintSheetsOnPrinter(QPrinter& printer, const std::vector<std::vector<std::string>>& sheets);

// The copy allocations printed: the names of the copies marked in the project's print
// copies (none marked: one copy without a name).
std::vector<std::string> CopyAllocationsToPrint();

// The setup of a printed copy (pdf: the PDF fonts, spacing and margins) with the current
// heading and its values from the project.
TSheetPrintSetup PrintSetupFor(bool pdf);

enum class TPrintChoice { Cancel, Printer, PdfFile, Preview };
// How the Print command asks where to print and which PDF file to write (tests answer
// without dialogs). Unset: the program's dialogs.
struct TPrintAsk {
  std::function<TPrintChoice(const std::string& name)> choice;
  std::function<QString(const QString& proposed)> pdfFile;
};
void SetPrintAsk(TPrintAsk ask);
// Takes the print preview in place of its window (printer: the one it previews, set up), for
// tests; unset: the window is shown.
using TPreviewTaker = std::function<void(QPrintPreviewDialog& preview, QPrinter& printer)>;
void SetPrintPreviewTaker(TPreviewTaker take);

// The name of what a window prints, from its title (a failing item's mark dropped), and the
// question that asks where to print it.
std::string PrintedName(const std::string& windowName);
std::string PrintQuestion(const std::string& windowName);

// Prints the active MDI child: asks for printer, PDF file or preview and prints.
void PrintActiveWindow(QMdiArea* area, QWidget* parent);

// Prints a rich-text page (the project-file catalogue): asks for printer, PDF file or preview
// as the Print command does; name proposes the PDF file's name.
void PrintTextDocument(const QTextDocument& document, const std::string& name, QWidget* parent);

// "Page Heading ...": the heading editor; after OK the settings are saved (queued).
void RunPageHeadingCommand(QWidget* parent);

// "Printer Setup": the current printer's page section is saved, the printer and page
// chosen; a different printer brings its own page section.
void RunPrinterSetup(QWidget* parent);

// The main window's print messages: wmRebuildHeadingIndex checks and rebuilds the index of
// the heading templates in the master settings file.
void InstallPrintMessages(txp::MessageDispatcher& channel);
