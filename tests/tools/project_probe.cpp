// project_probe PROJECT_FILE OUTPUT_FOLDER
//
// Test driver: opens a project file the way the program does (the line queue, the shell's
// line dispatcher and its idle pump, items made by the item factory), lets every item
// analyse, then writes into OUTPUT_FOLDER
//   - the QA ini file (named as the program names it),
//   - item<N>.txt: the sheet lines of item N in their plain-text form, one file per item,
//   - the project saved again under its own file name.
// Any message box, unrecognised line or failure is printed and the exit code is 1.
//
// The main window's answers that the items need while a project is read (item kinds and
// brought-forward reactions) and the reading of the project option lines are given here
// by a small stand-in of the main window.
#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "beam/item/BeamRegistration.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "sheets/SheetMarkup.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ShellHost.h"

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

struct ProbeOptions {
  int printCopies = 0;
  bool printCharts = false;
  int advance = 0;
};

class ProbeHost : public IShellHost {
 public:
  explicit ProbeHost(ProbeOptions& o) : options_(o) {}
  std::string PrjFileName() const override { return name_; }
  void SetPrjFileName(const std::string& n) override { name_ = n; }
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines) override {
    std::string s = caption + ":";
    for (const std::string& l : lines) s += "\n  " + l;
    gProblems.push_back(s);
  }
  void ReadPrjOptionLine(std::string& s) override {
    if (s.size() < 2) return;
    const auto eq = s.find('=');
    const std::string value = eq == std::string::npos ? std::string() : s.substr(eq + 1);
    switch (s[1]) {
      case 't': {
        const char n = s.size() > 2 ? s[2] : ' ';
        if (n >= '1' && n <= '4') ProjectInfo.Field[static_cast<std::size_t>(n - '1')] =
            ReplaceAll("¬", ";", TrimLeftBlanks(value));
        break;
      }
      case 'p':
        options_.printCopies = StrToIntLoose(value);
        break;
      case 's': {
        std::string v = value;
        for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ProjectInfo.ShowSectClass = v.find('C') != std::string::npos;
        ProjectInfo.SummaryNotes = v.find('N') != std::string::npos;
        ProjectInfo.PrtPrjIncSummary = v.find('S') != std::string::npos;
        ProjectInfo.NewBeamAutoOW = v.find('O') != std::string::npos;
        options_.advance = v.find('I') != std::string::npos ? 2 : (v.find('F') != std::string::npos ? 1 : 0);
        break;
      }
      case 'g':
        ProjectInfo.PrtLoadDiagram = s.find('L', 1) != std::string::npos;
        ProjectInfo.PrtBMSFDiagram = s.find('B', 1) != std::string::npos;
        options_.printCharts = s.find('P', 1) != std::string::npos;
        break;
      case 'l': {
        const std::string v = TrimLeftBlanks(value);
        ProjectInfo.LoadEntry = !v.empty() && (v[0] == 'D' || v[0] == 'd') ? leDeadLive : leTotal;
        break;
      }
      default:
        return;
    }
    s.clear();
  }

 private:
  ProbeOptions& options_;
  std::string name_;
};

// The item-data answers of the main window the items ask while they are read.
void InstallItemAnswers(txp::MessageDispatcher& main) {
  main.SetHandler(wmGetItemKind, [](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgResult {
    TBaseItem* item = ProjectItemWithId(static_cast<int>(w));
    return item ? item->What() : 0;
  });
  main.SetHandler(wmIsDeadLive, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    return ProjectInfo.LoadEntry == leDeadLive ? 1 : 0;
  });
  main.SetHandler(wmGetReaction, [](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    auto* item = dynamic_cast<TBaseCalcItem*>(ProjectItemWithId(static_cast<int>(w)));
    if (item == nullptr || item->What() < LoadsOnly || item->What() > ABeam) return 0;
    const int reactNo = static_cast<int>(l & 0xFF);
    const bool dead = ((l >> 8) & 0xFF) != 0, live = ((l >> 16) & 0xFF) != 0;
    const TFactored f = ((l >> 24) & 0xFF) != 0 ? eqFactored : eqNoFactor;
    TWhichLoads set;
    if (dead) set.Include(duDead);
    if (live) set.Include(duLive);
    if (dead && live) set.Include(duNA);
    float r = item->React(reactNo, set, f);
    if (ProjectInfo.LoadEntry == leDeadLive) r = std::max(r, item->ReactLLSpanOnly(reactNo, set, f));
    return PackSingle(r);
  });
  main.SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 800; });
  main.SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 600; });
}

bool WriteLines(const fs::path& p, const std::vector<std::string>& lines) {
  std::ofstream f(p, std::ios::binary);
  for (const std::string& l : lines) f << l << "\n";
  return static_cast<bool>(f);
}

int Fail(const std::string& message) {
  std::cerr << "project_probe: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: project_probe PROJECT_FILE OUTPUT_FOLDER");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string projectFile = argv[1];
  const fs::path out = argv[2];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) return Fail("cannot make the output folder " + out.string());

  ProbeMessages messages;
  SetUserMessages(&messages);
  txp::MessageDispatcher mainWindow;
  SetMainWindow(&mainWindow);
  InstallItemAnswers(mainWindow);
  ProbeOptions options;
  ProjectContext().PrintCopiesMask = [&options] { return options.printCopies; };
  ProjectContext().PrintCharts = [&options] { return options.printCharts; };
  ProjectContext().AdvanceOption = [&options] { return options.advance; };

  SetVersionInfo();
  CreateDefaultData();
  CreateQueue();
  CreateItemList();
  RegisterBeamItems();
  InstallSheetMarkup();

  int rc = 0;
  try {
    ProbeHost host(options);
    TLineDispatcher dispatcher(host);
    TLinePump pump([&dispatcher] { dispatcher.ProcessQueuedLine(); });
    dispatcher.OpenFile(projectFile);
    // The idle loop: lines while there are any, then the posted messages, until both are
    // done (bounded, so that a line that queues itself cannot hang the probe).
    for (int pass = 0; pass < 100000; ++pass) {
      const int lines = pump.Pump(1000);
      const int posted = txp::PumpPostedMessages();
      if (lines == 0 && posted == 0) break;
    }
    if (QueueCount() > 0) gProblems.push_back("the line queue did not empty");
    if (ItemList->Count() == 0) gProblems.push_back("no items were read from " + projectFile);

    for (const auto& item : ItemList->Items()) item->Refresh();
    txp::PumpPostedMessages();

    const fs::path qa = out / fs::path(QAIniFileName(projectFile)).filename();
    fs::remove(qa, ec);
    ItemList->MakeQAIniFile(qa.string());
    for (const auto& item : ItemList->Items()) {
      std::vector<std::string> plain;
      for (const std::string& l : item->DispLines) plain.push_back(NoteLineDisplay(std::string_view(l)));
      if (!WriteLines(out / ("item" + std::to_string(item->Id()) + ".txt"), plain))
        gProblems.push_back("cannot write the sheet of item " + std::to_string(item->Id()));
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
  SetMainWindow(nullptr);
  SetUserMessages(nullptr);
  return rc;
}
