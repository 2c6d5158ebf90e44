// project_probe [--pdf | --printed] [--load-entry=total|dead/live] [--comma-desktop] [--add-from=FILE]
//               PROJECT_FILE OUTPUT_FOLDER
//
// Test driver: opens a project file the way the program does (the line queue, the shell's
// line dispatcher and its idle pump, items made by the item factory), lets every item
// analyse, then writes into OUTPUT_FOLDER
//   - the QA ini file (named as the program names it),
//   - list.txt: every item's line of the project list, in the order of the items,
//   - item<N>.txt: the sheet lines of item N in their plain-text form, one file per item,
//   - item<N>.print.txt: the print lines of a column or post item N (its full sheet),
//   - item<N>.steel.txt and item<N>.timber.txt: the display lines of the item's steel and
//     timber design objects, and item<N>.steel.print.txt, item<N>.timber.print.txt their
//     print lines (only for items that have such a design),
//   - the XML export, named after the project with the extension .pvb,
//   - the project saved again under its own file name,
//   - with --pdf: item<N>.pdf, the sheets of item N as the Print command of its window
//     writes them to a PDF file (page heading, copies and all), with their markup lines in
//     item<N>.printed.txt; project.pdf, the whole project as Print Project prints it with
//     the copies the project asks for, with its markup lines in project.printed.txt.
//   - with --printed: those markup lines alone (item<N>.printed.txt and project.printed.txt),
//     with no PDF drawn.
// Paper options, anywhere before the project: --sheet-font=N gives the printed and PDF sheets
// a Normal font of N points, the other fonts keeping their steps from it as the font keys
// step them; --heading-font=N gives the page heading's four fonts N points; --paper=A4,
// --paper=Letter, --paper=A4-landscape or --paper=Letter-landscape chooses the printer's page
// (which PDF files follow); --printer writes the PDF files through the printer instead of the
// PDF button (the printer's settings, its page, a printer that prints to a file);
// --project-pdf writes project.pdf alone, no PDF file of each item; --margins=N gives the page's
// four margins and the heading's two, printer's and PDF's, N hundredths of an inch;
// --line-space=N and --blank-line=N the printed and PDF line spacing and blank line in per cent.
// With --add-from, once the project is read, every item of FILE is added to it as "Add item(s)
// from another project" adds the items ticked.
// With --load-entry, once the project is read, its load entry is changed as the Project Details
// command changes it after the user's Yes (every item converted), before anything is written.
// The steel section catalogue is read from UKSteel.dta beside the probe when it is there.
// Any message box, unrecognised line or failure is printed and the exit code is 1.
//
// The main window's answers that the items need while a project is read and printed (item
// kinds, brought-forward reactions, the project option lines, the beam data a linked text
// page asks for) and the model's services (beam items, sheet markup, the script engine) are
// the program's own.
#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/BoxGathering.h"
#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/DialogHelpers.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/DesignData.h"
#include "core/model/RectSection.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "core/script/ScriptEngine.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/files/FileSizeSignal.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ItemDataAnswers.h"
#include "shell/ItemDataMessages.h"
#include "shell/ImportItems.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellHost.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/SharedStateSetup.h"
#include "sheets/MemoryBudget.h"
#include "sheets/pages/ObjectStore.h"
#include "sheets/gui/HtmlPageTrial.h"
#include "sheets/gui/print/SharedPrinter.h"
#include "sheets/print/HeadingTemplate.h"
#include "sheets/print/PageSettings.h"
#include "shell/settings/SettingsVars.h"
#include "core/fonts/StandardFonts.h"
#include "tests/support/BytesRead.h"
#include "sheets/SheetMarkup.h"
#include "steel/SteelFileReader.h"
#include "core/text/NumberFormat.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gProblems;

// Every box is a problem: a project that reads cleanly shows none.
class ProbeMessages : public IUserMessages {
 public:
  int TaskBox(const TaskBoxRequest& r) override {
    gProblems.push_back("Box: " + r.instruction + " | " + r.content + " | " + r.footer + " | " + r.expanded);
    return HeadlessUserMessages::DefaultAnswer(r.buttons);
  }
  int MessageDialog(const MessageDialogRequest& r) override {
    gProblems.push_back("Dialog: " + r.message);
    return HeadlessUserMessages::DefaultAnswer(r.buttons);
  }
  void ShowNotice(const std::string&, const std::string&, int) override {}
  bool KillNotices() override { return false; }
  void WaitNotices() override {}
};

class ProbeHost : public IShellHost {
 public:
  std::string PrjFileName() const override { return name_; }
  void SetPrjFileName(const std::string& n) override { name_ = n; }
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines) override {
    std::string s = caption + ":";
    for (const std::string& l : lines) s += "\n  " + l;
    gProblems.push_back(s);
  }
  void ReadPrjOptionLine(std::string& s) override { ::ReadPrjOptionLine(s); }

 private:
  std::string name_;
};

void InstallWindowAreaAnswers(txp::MessageDispatcher& main) {
  main.SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 800; });
  main.SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 600; });
}

bool WriteLines(const fs::path& p, const std::vector<std::string>& lines) {
  std::ofstream f(p, std::ios::binary);
  for (const std::string& l : lines) f << l << "\n";
  return static_cast<bool>(f);
}

std::vector<std::string> PlainLines(const std::vector<std::string>& lines) {
  std::vector<std::string> plain;
  for (const std::string& l : lines) plain.push_back(NoteLineDisplay(std::string_view(l)));
  return plain;
}

// The sheets of a design object of item N: display lines and print lines.
void WriteDesignSheets(const fs::path& out, int id, const std::string& kind, const TBaseItem& design) {
  const std::string stem = "item" + std::to_string(id) + "." + kind;
  if (!WriteLines(out / (stem + ".txt"), PlainLines(design.DispLines)) ||
      !WriteLines(out / (stem + ".print.txt"), PlainLines(design.PrintLines)))
    gProblems.push_back("cannot write the " + kind + " sheet of item " + std::to_string(id));
}

int Fail(const std::string& message) {
  std::cerr << "project_probe: " << message << "\n";
  return 1;
}

// The paper options.
struct PaperOptions {
  int sheetFont = 0;    // 0: the standard fonts
  int headingFont = 0;  // 0: the template's
  std::string paper;    // empty: the printer's own
  bool printer = false;
  bool projectOnly = false;  // no PDF file of each item, the project's only
  int margins = 0;           // hundredths of an inch (0: the settings')
  int lineSpace = 0;         // per cent (0: the settings')
  int blankLine = -1;        // per cent (-1: the settings')
};
PaperOptions gPaper;

// Takes the paper options out of args; false with a message for a bad one.
bool TakePaperOptions(std::vector<std::string>& args, std::string& bad) {
  for (auto it = args.begin(); it != args.end();) {
    const std::string& a = *it;
    auto number = [&](std::size_t at, int& into) {
      into = std::atoi(a.c_str() + at);
      if (into < 4 || into > 72) bad = a;
    };
    if (a.rfind("--sheet-font=", 0) == 0) {
      number(13, gPaper.sheetFont);
    } else if (a.rfind("--heading-font=", 0) == 0) {
      number(15, gPaper.headingFont);
    } else if (a.rfind("--paper=", 0) == 0) {
      gPaper.paper = a.substr(8);
      if (gPaper.paper != "A4" && gPaper.paper != "Letter" && gPaper.paper != "A4-landscape" &&
          gPaper.paper != "Letter-landscape")
        bad = a;
    } else if (a == "--printer") {
      gPaper.printer = true;
    } else if (a.rfind("--margins=", 0) == 0) {
      gPaper.margins = std::atoi(a.c_str() + 10);
      if (gPaper.margins < 1 || gPaper.margins > 300) bad = a;
    } else if (a.rfind("--line-space=", 0) == 0) {
      gPaper.lineSpace = std::atoi(a.c_str() + 13);
      if (gPaper.lineSpace < 50 || gPaper.lineSpace > 200) bad = a;
    } else if (a.rfind("--blank-line=", 0) == 0) {
      gPaper.blankLine = std::atoi(a.c_str() + 13);
      if (gPaper.blankLine < 0 || gPaper.blankLine > 150) bad = a;
    } else if (a == "--project-pdf") {
      gPaper.projectOnly = true;
    } else {
      ++it;
      continue;
    }
    it = args.erase(it);
  }
  return bad.empty();
}

// The fonts of a sheet font set stepped so that Normal has size points, the others keeping
// their steps from the font before each (the Reference font stays).
void SizeSheetFonts(TSheetFontSet& fonts, int size) {
  int before = fonts[0].size;
  fonts[0].size = size;
  for (std::size_t i = 1; i <= 4; ++i) {
    const int own = fonts[i].size;
    fonts[i].size = std::max(4, fonts[i - 1].size + (own - before));
    before = own;
  }
}

// The page chosen for the printer, as the printer set-up chooses it.
void ChoosePaper(QPrinter& printer) {
  if (gPaper.paper.empty()) return;
  const bool letter = gPaper.paper.rfind("Letter", 0) == 0;
  const bool landscape = gPaper.paper.find("landscape") != std::string::npos;
  printer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                    landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void UsePaperOptions() {
  if (gPaper.sheetFont > 0) {
    SizeSheetFonts(PDFSheetFonts, gPaper.sheetFont);
    SizeSheetFonts(PrinterSheetFonts, gPaper.sheetFont);
  }
  if (gPaper.headingFont > 0)
    for (TFontSpec& f : CurrentHeading().Fonts) f.size = gPaper.headingFont;
  TPageSettings& page = PageSettings();
  if (gPaper.margins > 0) {
    const float inches = static_cast<float>(gPaper.margins) / 100.0f;
    page.Page = TPrinterPage{inches, inches, inches, inches, inches, inches, page.Page.Pen, false};
    TAppSettings& a = AppSettings;
    a.PDFMetric = false;
    a.PDFTM = a.PDFBM = a.PDFLM = a.PDFRM = a.PDFHLM = a.PDFHRM = inches;
  }
  if (gPaper.lineSpace > 0) page.PrinterLineSpacePC = page.PDFLineSpacePC = gPaper.lineSpace;
  if (gPaper.blankLine >= 0) page.PrinterBlankLinePC = page.PDFBlankLinePC = gPaper.blankLine;
  ChoosePaper(SharedPrinter());
}

// The sheets to a PDF file through the PDF button or, with --printer, through the printer.
bool WriteSheets(const fs::path& file, const std::vector<std::vector<std::string>>& sheets, std::string& error) {
  if (!gPaper.printer) return WriteSheetsPdf(QString::fromStdString(file.string()), sheets, error);
  QPrinter& printer = SharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  ChoosePaper(printer);
  PrintSheetsOnPrinter(printer, sheets);
  printer.setOutputFileName(QString());
  if (fs::exists(file)) return true;
  error = "the printer wrote no file " + file.string();
  return false;
}

// The printed sheets as PDF files (pdf) or their markup lines alone: each item's, then the
// whole project's.
void WritePrinted(const fs::path& out, bool pdf) {
  std::string error;
  for (const auto& item : ItemList->Items()) {
    const std::vector<std::vector<std::string>> sheets = ItemWindowSheets(*item);
    if (sheets.empty()) continue;
    const std::string stem = "item" + std::to_string(item->Id());
    std::vector<std::string> markup;
    for (const auto& sheet : sheets) markup.insert(markup.end(), sheet.begin(), sheet.end());
    if (!WriteLines(out / (stem + ".printed.txt"), markup)) gProblems.push_back("cannot write " + stem + ".printed.txt");
    if (!pdf || gPaper.projectOnly) continue;
    const fs::path file = out / (stem + ".pdf");
    if (!WriteSheets(file, sheets, error)) gProblems.push_back(error);
  }
  const std::vector<std::vector<std::string>> sheets = PrintProjectSheets();
  std::vector<std::string> markup;
  for (const auto& sheet : sheets) markup.insert(markup.end(), sheet.begin(), sheet.end());
  if (!WriteLines(out / "project.printed.txt", markup)) gProblems.push_back("cannot write project.printed.txt");
  if (!pdf) return;
  const fs::path project = out / "project.pdf";
  if (!WriteSheets(project, sheets, error)) gProblems.push_back(error);
}

}  // namespace

int main(int argc, char** argv) {
  // As the program: a write past a file-size limit fails and is reported (exit code 1).
  txp::IgnoreFileSizeSignal();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::string bad; !TakePaperOptions(args, bad)) return Fail("bad paper option " + bad);
  const bool pdfs = !args.empty() && args.front() == "--pdf";
  const bool printed = !args.empty() && args.front() == "--printed";
  if (pdfs || printed) args.erase(args.begin());
  std::string loadEntry;
  if (!args.empty() && args.front().rfind("--load-entry=", 0) == 0) {
    loadEntry = args.front().substr(13);
    args.erase(args.begin());
    if (loadEntry != "total" && loadEntry != "dead/live") return Fail("--load-entry takes total or dead/live");
  }
  // A desktop whose numbers have a decimal comma (and a "." between thousands), as the
  // program takes it from the desktop at start-up.
  const bool commaDesktop = !args.empty() && args.front() == "--comma-desktop";
  if (commaDesktop) args.erase(args.begin());
  std::string addFrom;
  if (!args.empty() && args.front().rfind("--add-from=", 0) == 0) {
    addFrom = args.front().substr(11);
    args.erase(args.begin());
  }
  if (args.size() != 2)
    return Fail(
        "usage: project_probe [--pdf | --printed] [--load-entry=total|dead/live] [--comma-desktop] "
        "[--add-from=FILE] PROJECT_FILE OUTPUT_FOLDER");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The processor seconds an HTML page's layout may take, lowered by a test that runs many
  // pages (TX_PAGE_SECONDS).
  if (const int seconds = qEnvironmentVariableIntValue("TX_PAGE_SECONDS"); seconds > 0)
    HtmlTrialLimits().cpuSeconds = seconds;
  // The pages' one memory budget in MB, lowered by a test of objects larger together than
  // it (TX_PAGE_MEMORY_MB).
  if (const int mb = qEnvironmentVariableIntValue("TX_PAGE_MEMORY_MB"); mb > 0)
    SetPageMemoryBudget(std::int64_t{mb} << 20);
  // The sheet fonts of screen, printer, PDF and RTF copies, chosen from the installed faces
  // as the program chooses them at start, so that the PDFs are what the user prints.
  CreateStdFontsFromInstalled();
  UsePaperOptions();
  const std::string projectFile = args[0];
  const fs::path out = args[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) return Fail("cannot make the output folder " + out.string());

  if (commaDesktop) SetUserNumberFormat(',', '.');
  ProbeMessages messages;
  SetUserMessages(&messages);
  txp::MessageDispatcher mainWindow;
  SetMainWindow(&mainWindow);
  InstallItemDataAnswers(mainWindow);
  // The beam-data questions (a linked text page asks its beam for the "#" values and its load
  // lines), answered as the program's main window answers them.
  InstallBeamDataMessages(mainWindow);
  InstallWindowAreaAnswers(mainWindow);
  // The program's own model services: the beam items, the sheet markup, the script engine,
  // the project option lines and the providers of the project writers.
  InstallProgramModel();

  SetVersionInfo();
  CreateDefaultData();
  CreateQueue();
  CreateItemList();
  // The steel section catalogue the program ships beside itself, as the main window reads
  // it when first shown.
  std::string steelFile = (fs::absolute(argv[0]).parent_path() / "UKSteel.dta").string();
  if (fs::exists(steelFile)) ReadSteelFile(steelFile);

  int rc = 0;
  try {
    ProbeHost host;
    // The project's path, as the main window gives it (object pages find linked files
    // beside the project by it).
    mainWindow.SetHandler(wmAskPrjFilePath, [&host](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
      PutMainText(host.PrjFileName());
      return 0;
    });
    // The project file's name, as the page heading shows it.
    mainWindow.SetHandler(wmAskPrjFileName, [&host](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
      PutMainText(fs::path(host.PrjFileName()).filename().string());
      return 0;
    });
    TLineDispatcher dispatcher(host);
    TLinePump pump([&dispatcher] { dispatcher.ProcessQueuedLine(); });
    const long long readBefore = txtest::BytesReadSoFar();
    // The idle loop: lines while there are any, then the posted messages, until both are
    // done (bounded, so that a line that queues itself cannot hang the probe).
    auto idle = [&pump] {
      for (int pass = 0; pass < 100000; ++pass) {
        const int lines = pump.Pump(1000);
        const int posted = txp::PumpPostedMessages();
        if (lines == 0 && posted == 0) break;
      }
    };
    dispatcher.OpenFile(projectFile);
    idle();
    if (!addFrom.empty()) {
      const TImportFile file = ReadImportFile(addFrom);
      if (file.State != TImportFileState::Ok) gProblems.push_back("cannot add items from " + addFrom + ": " + file.Problem);
      TImportSession session(file.Items, addFrom);
      std::vector<int> all;
      for (const TImportItem& item : session.Items()) all.push_back(item.FileNo);
      if (!all.empty()) QueueImportedItems(session, all);
      idle();
    }
    // What the opening read (read() bytes), for the tests of files refused by their size.
    std::cerr << "project_probe: bytes read opening: " << txtest::BytesReadSoFar() - readBefore << "\n";
    // What of the object data files the opening took (their streams and whole files read).
    std::cerr << "project_probe: object data read opening: " << ObjectDataBytesRead() << "\n";
    if (QueueCount() > 0) gProblems.push_back("the line queue did not empty");
    if (ItemList->Count() == 0) gProblems.push_back("no items were read from " + projectFile);

    if (!loadEntry.empty()) {
      const bool dl = loadEntry == "dead/live";
      ProjectInfo.LoadEntry = dl ? leDeadLive : leTotal;
      ItemList->SetDeadLive(dl);
      txp::PumpPostedMessages();
    }
    {
      // A refresh of every item, as the program's: boxes of one kind show once.
      const TBoxGatheringScope gathering;
      for (const auto& item : ItemList->Items()) item->Refresh();
      txp::PumpPostedMessages();
    }

    const fs::path qa = out / fs::path(QAIniFileName(projectFile)).filename();
    fs::remove(qa, ec);
    ItemList->MakeQAIniFile(qa.string());
    // The project list: each item's line as the project window and the print list show it.
    TLines listLines;
    for (const auto& item : ItemList->Items()) listLines.push_back(item->PrjMgrLine());
    if (!WriteLines(out / "list.txt", listLines)) gProblems.push_back("cannot write list.txt");
    for (const auto& item : ItemList->Items()) {
      if (!WriteLines(out / ("item" + std::to_string(item->Id()) + ".txt"), PlainLines(item->DispLines)))
        gProblems.push_back("cannot write the sheet of item " + std::to_string(item->Id()));
      // A column's or post's full sheet (its base plate, its working) is its print lines.
      if (item->What() == Stanch || item->What() == TPost)
        if (!WriteLines(out / ("item" + std::to_string(item->Id()) + ".print.txt"), PlainLines(item->PrintLines)))
          gProblems.push_back("cannot write the printed sheet of item " + std::to_string(item->Id()));
      if (auto* beam = dynamic_cast<TBaseBeam*>(item.get())) {
        if (item->CanShowStl())
          if (const TAbstractStlBeam* stl = beam->Stl()) WriteDesignSheets(out, item->Id(), "steel", *stl);
        if (item->CanShowTim())
          if (const TBaseTimBeam* tim = beam->Tim()) WriteDesignSheets(out, item->Id(), "timber", *tim);
      }
    }
    // The XML export, named after the project.
    const fs::path xml = out / fs::path(projectFile).filename().replace_extension(".pvb");
    if (!ItemList->XMLSaveTo(xml.string())) gProblems.push_back("the XML export could not be written to " + xml.string());
    if (pdfs || printed) {
      // What printing read: read() bytes, and of the object data files.
      const long long readBefore = txtest::BytesReadSoFar();
      const std::uint64_t objectsBefore = ObjectDataBytesRead();
      WritePrinted(out, pdfs);
      std::cerr << "project_probe: bytes read printing: " << txtest::BytesReadSoFar() - readBefore << "\n";
      std::cerr << "project_probe: object data read printing: " << ObjectDataBytesRead() - objectsBefore << "\n";
    }
    const fs::path saved = out / fs::path(projectFile).filename();
    if (ItemList->SaveTo(saved.string()) != mrOk) gProblems.push_back("the project could not be saved to " + saved.string());
  } catch (const std::exception& e) {
    gProblems.push_back(std::string("failure: ") + e.what());
  }

  for (const std::string& p : gProblems) std::cerr << "project_probe: " << p << "\n";
  if (!gProblems.empty()) rc = 1;
  FreeItemList();
  FreeQueue();
  FreeDefaultData();
  FreeScriptEngine();
  SetMainWindow(nullptr);
  SetUserMessages(nullptr);
  return rc;
}
