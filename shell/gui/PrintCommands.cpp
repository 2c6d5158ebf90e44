#include "shell/gui/PrintCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <exception>

#include "core/gui/HelpKey.h"
#include "beam/chart/ChartOptions.h"
#include "beam/gui/DiagramWindows.h"
#include "beam/item/Beam.h"
#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/fonts/StandardFonts.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/queue/LineQueue.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "core/settings/SettingsClients.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/ObjectPagePicture.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/gui/Viewer.h"
#include "sheets/gui/print/HeadingEditDialog.h"
#include "sheets/gui/print/SharedPrinter.h"
#include "sheets/print/HeadingTemplate.h"
#include "sheets/print/HtmlSheet.h"
#include "sheets/print/PageSettings.h"
#include "shell/ProjectOptions.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/SettingsVars.h"

namespace {

// Diagrams on paper are drawn this many times finer than on the screen.
constexpr int kPaperScale = 4;

TBaseItem* ProjectItemOf(const void* obj) {
  if (obj == nullptr || ItemList == nullptr) return nullptr;
  for (const auto& item : ItemList->Items())
    if (item.get() == obj) return item.get();
  return nullptr;
}

// What a window prints.
struct TPrintWork {
  std::vector<std::vector<std::string>> sheets;
  QImage picture;  // a diagram window prints its picture
  std::string name;
  std::string nothing;  // why there is nothing to print
};

TPrintWork WorkOf(QMdiSubWindow* sub) {
  TPrintWork w;
  if (sub == nullptr) return w;
  w.name = sub->windowTitle().toStdString();
  if (auto* chart = qobject_cast<TChartForm*>(sub->widget())) {
    // laid out as the window shows it, drawn with the printer's diagram options, fine
    // enough for paper
    const QWidget* view = chart->View();
    w.picture = RenderDiagramPicture(chart->Kind(), chart->ChartId(), view->width(), view->height(), PrinterChartOptions,
                                     kPaperScale);
    return w;
  }
  if (auto* objectWindow = qobject_cast<TObjectPageWindow*>(sub->widget())) {
    // an object page prints its picture as the print-project list does
    if (TBaseItem* page = ProjectItemOf(objectWindow->Page())) {
      TLines lines = page->GetPrintLines(page->DefPrint);
      if (lines.empty()) w.nothing = "The object page is empty";
      else w.sheets.push_back(std::move(lines));
    }
    return w;
  }
  if (auto* html = qobject_cast<THtmlPageViewer*>(sub->widget())) {
    // a text page written in HTML: its lines, under the page heading, as Print Project
    // prints them
    if (IsHtmlSheet(html->PageLines())) w.sheets.push_back(html->PageLines());
    return w;
  }
  auto* viewer = qobject_cast<TViewer*>(sub->widget());
  if (viewer == nullptr) return w;
  if (viewer->Content() == vcPrtPrj) {
    w.sheets = PrintProjectSheets();
    return w;
  }
  // an item's window prints the item's full sheet; any other window what it shows
  TBaseItem* item = ProjectItemOf(viewer->AssocObj());
  // A beam's design and analysis windows print that part of the beam: the loads with the
  // steel or timber calculation, or the analysis (the beam's own lines are its loads only).
  const TItemTypes kind = item != nullptr ? item->What() : TItemTypes{};
  if (item != nullptr && (kind == LoadsOnly || kind == StlBeam || kind == TimBeam || kind == ABeam)) {
    const int part = viewer->Content() == vcStlBeam       ? 4
                     : viewer->Content() == vcStlAnalysis ? 8
                     : viewer->Content() == vcTimBeam     ? 16
                     : viewer->Content() == vcTimAnalysis ? 32
                                                          : 0;
    if (part != 0) {
      TLines lines = item->GetPrintLines(part);
      if (!lines.empty()) {
        w.sheets.push_back(std::move(lines));
        return w;
      }
    }
  }
  if (item != nullptr && !item->PrintLines.empty()) {
    w.sheets.push_back(item->PrintLines);
  } else {
    w.sheets.push_back(viewer->TextLines());
  }
  return w;
}

// What a window's print prints, as the question and the progress name it: "this window",
// "the project" or the window's printed name.
std::string PrintedWhat(const std::string& windowName) {
  const std::string name = PrintedName(windowName);
  if (name.empty()) return "this window";
  if (name == "Print Project") return "the project";
  return name;
}

// Prints the work, sheet by sheet with progress. Cancelled, a printer's print run is aborted
// and TCancelledByUser thrown: a PDF painted in memory is then never written.
void PrintWork(QPagedPaintDevice& device, const TPrintWork& work, const TSheetPrintSetup& setup) {
  TSheetPrinter printer(device, setup);
  if (!printer.Ok()) throw std::runtime_error("The printer could not be opened");
  const std::vector<std::string> copies = CopyAllocationsToPrint();
  const long perCopy = work.picture.isNull() ? static_cast<long>(work.sheets.size()) : 1;
  // The last step ends the printer's work: a PDF painted in memory is then finished (its
  // fonts and the index of its pages written), with progress shown.
  TProgressSteps steps("Printing " + PrintedWhat(work.name), perCopy * static_cast<long>(copies.size()) + 1);
  const auto next = [&] {
    if (!steps.Next()) return;
    if (auto* paper = dynamic_cast<QPrinter*>(&device)) paper->abort();
    throw TCancelledByUser{};
  };
  for (const std::string& allocation : copies) {
    printer.StartCopy();
    if (!work.picture.isNull()) {
      printer.PrintPicture(work.picture, std::max(PrinterChartOptions.WidthMM, 40), allocation);
      next();
      continue;
    }
    for (const std::vector<std::string>& sheet : work.sheets) {
      printer.PrintSheet(sheet, allocation);
      next();
    }
  }
  printer.Finish();
  steps.Next();
}

// Writes the work as a PDF file with the PDF settings, every copy the project asks for.
bool WritePdf(const QString& file, const TPrintWork& work, std::string& error) {
  const TSheetPrintSetup setup = PrintSetupFor(true);
  return WritePdfFile(
      file,
      [&](QPagedPaintDevice& device) {
        PrintWork(device, work, setup);
        return true;
      },
      error, QMarginsF(0, 0, 0, 0), setup.paperSize, setup.orientation);
}

// Prints the work on the printer, on its own page, with the printer's settings.
void PrintOnPrinter(QPrinter& printer, const TPrintWork& work) {
  printer.setFullPage(true);
  PrintWork(printer, work, PrintSetupFor(false));
}

using TPdfWrite = std::function<bool(const QString& file, std::string& error)>;

// A PDF file written with toPdf: a failure is told with its cause, a success flashed.
void WritePdfTelling(const QString& file, const TPdfWrite& toPdf) {
  std::string error;
  bool written = false;
  try {
    written = toPdf(file, error);
  } catch (const TCancelledByUser&) {
    FlashNotice("Printing cancelled", "No PDF file was written");
    return;
  }
  if (!written) {
    WarningBox("Print Error", "The PDF file was not written", error);
    return;
  }
  FlashNotice("Printed to PDF file", QDir::toNativeSeparators(file).toStdString());
}

// The shared printer, chosen among the installed ones the first time printing needs it
// (until then the settings hold the printer's name only).
QPrinter& ChosenPrinter() {
  ChooseInstalledPrinter();
  return SharedPrinter();
}

// The printer dialog's "Print to File" and the preview's print button can send a print to
// a file of the user's choosing, which Qt would write straight over the file it names. Such a
// print is made as the PDF button makes it (whole in memory, then saved as every file of the
// user is), and the printer goes back to paper. True when target was sent to a file.
bool SentToPdfFile(QPrinter& target, const TPdfWrite& toPdf) {
  if (target.outputFormat() != QPrinter::PdfFormat || target.outputFileName().isEmpty()) return false;
  const QString file = target.outputFileName();
  target.setOutputFileName(QString());
  WritePdfTelling(file, toPdf);
  return true;
}

TPrintAsk& Ask() {
  static TPrintAsk ask;
  return ask;
}

TPreviewTaker& PreviewTaker() {
  static TPreviewTaker take;
  return take;
}

TPrintChoice AskChoice(const std::string& name, QWidget* parent) {
  QMessageBox ask(parent);
  ask.setWindowTitle(QStringLiteral("Print"));
  ask.setProperty(kHelpTopicProperty, 100014);
  ask.setText(QString::fromStdString(PrintQuestion(name)));
  QPushButton* printer = ask.addButton(QStringLiteral("&Printer ..."), QMessageBox::AcceptRole);
  QPushButton* pdf = ask.addButton(QStringLiteral("P&DF file ..."), QMessageBox::AcceptRole);
  QPushButton* preview = ask.addButton(QStringLiteral("Pre&view ..."), QMessageBox::AcceptRole);
  ask.addButton(QMessageBox::Cancel);
  ask.exec();
  QAbstractButton* chosen = ask.clickedButton();
  if (chosen == printer) return TPrintChoice::Printer;
  if (chosen == pdf) return TPrintChoice::PdfFile;
  if (chosen == preview) return TPrintChoice::Preview;
  return TPrintChoice::Cancel;
}

QString PdfFileName(const std::string& name) {
  std::string base = PrintedName(name);
  if (base.empty()) base = "Calculations";
  for (char& c : base)
    if (std::string("/\\:*?\"<>|").find(c) != std::string::npos) c = '_';
  const QString dir = QString::fromStdString(AppSettings.PDFDir.empty() ? QDir::homePath().toStdString() : AppSettings.PDFDir);
  return QDir(dir).filePath(QString::fromStdString(base) + ".pdf");
}

// The PDF button: the file asked for (a test's answer first), then written.
void PrintToPdfFile(const std::string& name, QWidget* parent, const TPdfWrite& toPdf) {
  const QString proposed = PdfFileName(name);
  const QString file = Ask().pdfFile ? Ask().pdfFile(proposed)
                                     : QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF file"),
                                                                    proposed, QStringLiteral("PDF files (*.pdf)"));
  if (!file.isEmpty()) WritePdfTelling(file, toPdf);
}

// What a print command prints: its name (the PDF file's proposed name), how it is written to
// a PDF file, and how it is drawn on a printer or in the preview. fullPage: the pages are laid
// out over the whole paper by their own margins (the sheets, with the page settings'
// margins), or within the printer's margins (a rich-text page).
struct TPrintTarget {
  std::string name;
  bool fullPage = true;
  TPdfWrite toPdf;
  std::function<void(QPrinter&)> print;
};

// Asks for printer, PDF file or preview and prints there: the printer's dialog or the
// preview, a print either sends to a file written as the PDF button writes it.
void PrintWhereChosen(const TPrintTarget& target, QWidget* parent) {
  const TPrintChoice chosen = Ask().choice ? Ask().choice(target.name) : AskChoice(target.name, parent);
  if (chosen == TPrintChoice::PdfFile) {
    PrintToPdfFile(target.name, parent, target.toPdf);
    return;
  }
  if (chosen != TPrintChoice::Printer && chosen != TPrintChoice::Preview) return;
  QPrinter& p = ChosenPrinter();
  p.setOutputFileName(QString());
  p.setFullPage(target.fullPage);
  if (chosen == TPrintChoice::Printer) {
    QPrintDialog dialog(&p, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    if (SentToPdfFile(p, target.toPdf)) return;
    p.setFullPage(target.fullPage);
    target.print(p);
    return;
  }
  QPrintPreviewDialog dialog(&p, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&target](QPrinter* printer) {
    if (SentToPdfFile(*printer, target.toPdf)) return;
    printer->setFullPage(target.fullPage);
    try {
      target.print(*printer);
    } catch (const TCancelledByUser&) {
      FlashNotice("Printing cancelled", "The preview shows no pages");
    }
  });
  if (PreviewTaker()) {
    PreviewTaker()(dialog, p);
    return;
  }
  dialog.exec();
}

}  // namespace

void SetPrintAsk(TPrintAsk ask) { Ask() = std::move(ask); }

void SetPrintPreviewTaker(TPreviewTaker take) { PreviewTaker() = std::move(take); }

std::string PrintedName(const std::string& windowName) {
  std::string name = windowName;
  // the mark of a failing item is no part of its name
  while (name.rfind("!!!", 0) == 0) name.erase(0, 3);
  const std::size_t start = name.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : name.substr(start);
}

std::string PrintQuestion(const std::string& windowName) { return "Print " + PrintedWhat(windowName); }

std::vector<std::vector<std::string>> PrintProjectSheets() {
  std::vector<std::vector<std::string>> sheets;
  if (ItemList == nullptr) return sheets;
  if (ProjectInfo.PrtPrjIncSummary) {
    TLines summary;
    ItemList->AddSummaryLines(summary);
    sheets.push_back(summary);
  }
  TProgressSteps steps("Gathering the project's sheets", ItemList->Count());
  for (const auto& item : ItemList->Items()) {
    std::vector<std::vector<std::string>> own = ItemPrintSheets(*item);
    for (auto& sheet : own) sheets.push_back(std::move(sheet));
    if (steps.Next()) throw TCancelledByUser{};
  }
  return sheets;
}

std::vector<std::vector<std::string>> ItemPrintSheets(TBaseItem& item) {
  std::vector<std::vector<std::string>> sheets;
  const int ops = item.PrtPrjOps;
  for (int k = 0; k <= 9; ++k) {
    if (!(ops & (1 << k))) continue;
    // a sheet without lines (an empty object page) prints no page
    TLines lines = item.GetPrintLines(1 << k);
    if (!lines.empty() || item.What() != OLE) sheets.push_back(std::move(lines));
  }
  return sheets;
}

std::vector<std::vector<std::string>> ItemWindowSheets(TBaseItem& item) {
  std::vector<std::vector<std::string>> sheets;
  const TItemTypes kind = item.What();
  // a beam's design windows print the loads with the design (the default print options of
  // its kind), a page its text or picture, any other item its full sheet
  const bool beam = kind == LoadsOnly || kind == StlBeam || kind == TimBeam || kind == ABeam;
  const int parts = beam ? BeamDefPrint(kind) : item.DefPrint;
  for (int k = 0; k <= 9; ++k)
    if (parts & (1 << k))
      if (TLines lines = item.GetPrintLines(1 << k); !lines.empty()) sheets.push_back(std::move(lines));
  if (sheets.empty() && !beam && kind != OLE) sheets.push_back(!item.PrintLines.empty() ? item.PrintLines : item.DispLines);
  return sheets;
}

bool WriteSheetsPdf(const QString& file, const std::vector<std::vector<std::string>>& sheets, std::string& error) {
  TPrintWork work;
  work.sheets = sheets;
  return WritePdf(file, work, error);
}

void PrintSheetsOnPrinter(QPrinter& printer, const std::vector<std::vector<std::string>>& sheets) {
  TPrintWork work;
  work.sheets = sheets;
  PrintOnPrinter(printer, work);
}

std::vector<std::string> CopyAllocationsToPrint() {
  std::vector<std::string> copies;
  const int mask = ProjectOptions().PrintCopies;
  const THeadingTemplate& h = CurrentHeading();
  for (int k = 0; k < CopyAllocationCount; ++k)
    if (mask & (1 << k)) copies.push_back(h.CopyAllocations[static_cast<std::size_t>(k)]);
  if (copies.empty()) copies.push_back("");
  return copies;
}

TSheetPrintSetup PrintSetupFor(bool pdf) {
  TSheetPrintSetup s;
  const TPageSettings& page = PageSettings();
  if (pdf) {
    s.fonts = PDFSheetFonts;
    s.lineSpacePC = page.PDFLineSpacePC;
    s.blankLinePC = page.PDFBlankLinePC;
    const TAppSettings& a = AppSettings;
    s.page = TPrinterPage{a.PDFTM, a.PDFBM, a.PDFLM, a.PDFRM, a.PDFHLM, a.PDFHRM, a.PDFPen, a.PDFMetric};
  } else {
    s.fonts = PrinterSheetFonts;
    s.lineSpacePC = page.PrinterLineSpacePC;
    s.blankLinePC = page.PrinterBlankLinePC;
    s.page = page.Page;
  }
  s.heading = CurrentHeading();
  s.values.fields = ProjectInfo.Field;
  std::string file;
  SendMainQuery(wmAskPrjFileName, 0, file);
  s.values.fileName = file;
  s.values.initials = AppSettings.UserInitials;
  s.values.date = TodayStr();
  s.values.time = TimeHHMM();
  const TChartOptions& chart = pdf ? PDFChartOptions : PrinterChartOptions;
  s.pictureWidthMM = std::clamp(chart.WidthMM, 40, 150);
  s.pictureHeightMM = std::clamp(chart.HeightMM, 30, 120);
  s.pictureTile = chart.Tile;
  s.object = ObjectPagePrint;
  // a PDF file is written on the page the printer set-up chose, as the printer prints
  const QPageLayout paper = SharedPrinter().pageLayout();
  s.paperSize = paper.pageSize();
  s.orientation = paper.orientation();
  // A beam's sheet marks where its diagrams go when they are ticked for printing: they
  // print there. Each is laid out as a window of its size on paper would show it, so that
  // its fonts keep their size, and drawn fine enough for paper.
  // The "Chart print" setting (the project's " Print" chart option) decides whether they
  // go on paper at all.
  if (ProjectOptions().ChartPrint)
    s.picture = [options = chart, w = s.pictureWidthMM, h = s.pictureHeightMM](int code, int itemId) {
      const int wpx = static_cast<int>(w * 96 / 25.4), hpx = static_cast<int>(h * 96 / 25.4);
      return RenderDiagramPicture(code == 16 ? TDiagramKind::Loading : TDiagramKind::BMSF, itemId, wpx, hpx, options,
                                  kPaperScale);
    };
  return s;
}

namespace {

// Empties sheets, some at a time as long work when they are many.
void ReleaseSheetsInSteps(std::vector<std::vector<std::string>>& sheets) {
  TLongPass pass("Letting go of the printed sheets", static_cast<long>(sheets.size()), 20, 1000);
  while (!sheets.empty()) {
    sheets.pop_back();
    pass.Next();
  }
}

}  // namespace

void PrintActiveWindow(QMdiArea* area, QWidget* parent) {
  try {
    QMdiSubWindow* sub = area != nullptr ? area->activeSubWindow() : nullptr;
    // An HTML file shown in the page window (a page shipped with the program) prints as a
    // document; a text page of the project written in HTML prints as every sheet does.
    if (auto* html = sub != nullptr ? qobject_cast<THtmlPageViewer*>(sub->widget()) : nullptr;
        html != nullptr && !IsHtmlSheet(html->PageLines())) {
      PrintTextDocument(*html->Browser()->document(), sub->windowTitle().toStdString(), parent);
      return;
    }
    TPrintWork work = WorkOf(sub);
    if (work.sheets.empty() && work.picture.isNull()) {
      FlashNotice("Nothing to print", work.nothing.empty() ? "Open the window to print first" : work.nothing);
      return;
    }
    PrintWhereChosen({.name = work.name,
                      .fullPage = true,
                      .toPdf = [&work](const QString& file, std::string& error) { return WritePdf(file, work, error); },
                      .print = [&work](QPrinter& p) { PrintOnPrinter(p, work); }},
                     parent);
    // The sheets of a large project are many small lines: they are let go between the
    // window's breaths, not all at once after the print.
    ReleaseSheetsInSteps(work.sheets);
  } catch (const TCancelledByUser&) {
    FlashNotice("Printing cancelled", "Nothing more was printed");
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when printing (wmPrint)", e.what());
  }
}

void PrintTextDocument(const QTextDocument& document, const std::string& name, QWidget* parent) {
  try {
    const auto toPdf = [&document](const QString& file, std::string& error) {
      return WritePdfFile(
          file,
          [&document](QPagedPaintDevice& device) {
            document.print(&device);
            return true;
          },
          error, QMarginsF(15, 15, 15, 15));
    };
    PrintWhereChosen({.name = name,
                      .fullPage = false,
                      .toPdf = toPdf,
                      .print = [&document](QPrinter& p) { document.print(&p); }},
                     parent);
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when printing", e.what());
  }
}

void RunPageHeadingCommand(QWidget* parent) {
  THeadingEditContext ctx;
  for (int i = 0; i < 4; ++i) {
    ctx.fieldCaptions[static_cast<std::size_t>(i)] = PrjFieldCaption(i + 1);
    ctx.fieldValues[static_cast<std::size_t>(i)] = ProjectInfo.Field[static_cast<std::size_t>(i)];
  }
  SendMainQuery(wmAskPrjFileName, 0, ctx.fileName);
  ctx.initials = AppSettings.UserInitials;
  ctx.masterIni = MasterIniFileName();
  {
    TFamilyIniFile master(ctx.masterIni);
    for (const std::string& key : master.ReadSection(HeadingsSection))
      if (UpperCaseAscii(key) != UpperCaseAscii(LastExportKey)) ctx.templateNames.push_back(key);
  }
  std::sort(ctx.templateNames.begin(), ctx.templateNames.end());
  if (EditHeadingTemplate(ctx, parent) == QDialog::Accepted) {
    AppSettings.HeadingName = CurrentHeading().Name;
    QueueAdd("$g");
  }
}

void RunPrinterSetup(QWidget* parent) {
  if (!PrinterInstalled()) {
    WarningDlg("No printers installed!");
    return;
  }
  try {
    QPrinter& printer = ChosenPrinter();
    if (!AppSettings.PrinterName.empty() && printer.printerName().isEmpty())
      printer.setPrinterName(QString::fromStdString(AppSettings.PrinterName));
    const QString before = printer.printerName();
    {
      TFamilyIniFile master(MasterIniFileName());
      const TPrinterSectionHooks& hooks = PrinterSectionHooks();
      if (hooks.Write) hooks.Write(master);
    }
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    if (dialog.exec() == QDialog::Accepted && printer.printerName() != before) {
      AppSettings.PrinterName = printer.printerName().toStdString();
      TFamilyIniFile master(MasterIniFileName());
      const TPrinterSectionHooks& hooks = PrinterSectionHooks();
      if (hooks.Read) hooks.Read(master, CutPrinterName(AppSettings.PrinterName));
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when selecting Printer Setup", e.what());
  }
}

void InstallPrintMessages(txp::MessageDispatcher& channel) {
  channel.SetHandler(wmRebuildHeadingIndex, [](txp::TMsgParam, txp::TMsgParam) {
    FlashNotice("Rebuilding page", "heading list");
    TFamilyIniFile master(MasterIniFileName());
    RebuildHeadingList(master, HeadingNames(), TodayStr());
    return txp::TMsgResult{0};
  });
}
