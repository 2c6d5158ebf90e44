#pragma once
// What the project targets share: the program's model set up once as the program sets it
// up, a project file opened through the line queue and the shell's dispatcher with the
// program's own items, and the sheets the items then show.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/BoxGathering.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/DesignData.h"
#include "core/model/RectSection.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/ItemDataAnswers.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellHost.h"
#include "shell/gui/SharedStateSetup.h"
#include "steel/SteelFileReader.h"

namespace txfuzz {

class FuzzHost : public IShellHost {
 public:
  std::string PrjFileName() const override { return name_; }
  void SetPrjFileName(const std::string& n) override { name_ = n; }
  void ShowReport(const std::string&, const std::vector<std::string>&) override {}
  void ReadPrjOptionLine(std::string& s) override { ::ReadPrjOptionLine(s); }

 private:
  std::string name_;
};

// The headless answers, noting the text of every box and dialog shown, as a user reads them,
// and of every box gathered into another while the project was read (the summary lists only
// some of them, each joined to its detail line): the warnings of a reading are what a first
// opening may show on its sheets and a reopening not (tests/support/ReopenedSheets.h).
class NotedMessages : public HeadlessUserMessages {
 public:
  int TaskBox(const TaskBoxRequest& request) override {
    shown.push_back(request.content);
    return HeadlessUserMessages::TaskBox(request);
  }
  int MessageDialog(const MessageDialogRequest& request) override {
    shown.push_back(request.message);
    return HeadlessUserMessages::MessageDialog(request);
  }
  std::vector<std::string> shown;
};

inline NotedMessages& Messages() {
  static NotedMessages noted;
  return noted;
}

// Once, from LLVMFuzzerInitialize: offscreen Qt, quiet messages, the main window's answers
// the items need, the program's model services, then what the main window makes when it is
// created and first shown: the line queue, the item list and the steel catalogue the
// program ships (so that steel beams and columns are selected and designed). These live
// for the whole run, as they live for the whole life of the main window.
inline void SetUpProgram(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QCoreApplication app(*argc, *argv);
  SetUserMessages(&Messages());
  SetGatheredBoxListener([](const std::string& message) { Messages().shown.push_back(message); });
  static txp::MessageDispatcher main;
  SetMainWindow(&main);
  InstallItemDataAnswers(main);
  main.SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 800; });
  main.SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 600; });
  InstallProgramModel();
  SetVersionInfo();
  CreateDefaultData();
  CreateQueue();
  CreateItemList();
  std::string steel = TX_SOURCE_DIR "/data/UKSteel.dta";
  if (!ReadSteelFile(steel)) {
    std::fprintf(stderr, "the steel catalogue %s could not be read\n", steel.c_str());
    std::abort();
  }
}

// Opens file as the program opens a project, and lets every item analyse.
inline void OpenProject(const std::filesystem::path& file) {
  Messages().shown.clear();
  FuzzHost host;
  TLineDispatcher dispatcher(host);
  TLinePump pump([&dispatcher] { dispatcher.ProcessQueuedLine(); });
  dispatcher.OpenFile(file.string());
  // Bounded, so that a line that queues itself cannot hang the target.
  for (int pass = 0; pass < 1000; ++pass) {
    const int lines = pump.Pump(1000);
    const int posted = txp::PumpPostedMessages();
    if (lines == 0 && posted == 0) break;
  }
  for (const auto& item : ItemList->Items()) item->Refresh();
  txp::PumpPostedMessages();
}

// Closes the project and resets what closing the main window resets (the project record, the
// project options and the design defaults), so that no input depends on the one before it. The item list and
// the steel catalogue stay, as they do between projects in the program.
inline void CloseProject() {
  QueueClear();
  ItemList->ZapItems();
  ProjectInfo = TPRJInfo{};
  ProjectOptions() = TProjectOptions{};
  // The defaults new members start from follow the last member designed; they go with the
  // main window too.
  CreateDefaultData();
  txp::PumpPostedMessages();
}

// Saves the open project as saved (any older file there goes first); whether it was written.
inline bool SaveProjectAs(const std::filesystem::path& saved) {
  std::error_code ec;
  std::filesystem::remove(saved, ec);
  return ItemList->SaveTo(saved.string()) == mrOk;
}

// Every item's sheet lines, a column's or post's print lines, and a beam's steel and timber
// designs' display and print lines, each block headed by the item's number and kind.
inline std::vector<std::string> Sheets() {
  std::vector<std::string> out;
  auto add = [&out](const std::string& head, const TLines& lines) {
    out.push_back(head);
    out.insert(out.end(), lines.begin(), lines.end());
  };
  // The project list's line of every item (its span, section and flag as listed).
  for (const auto& item : ItemList->Items()) out.push_back("list " + item->PrjMgrLine());
  for (const auto& item : ItemList->Items()) {
    const std::string id = std::to_string(item->Id()) + " kind " + std::to_string(item->What());
    add("item " + id, item->DispLines);
    // What Print gives of a column or a post (a beam prints its design sheets, below).
    if (!item->PrintLines.empty()) add("print " + id, item->PrintLines);
    if (auto* beam = dynamic_cast<TBaseBeam*>(item.get())) {
      if (item->CanShowStl())
        if (const TAbstractStlBeam* stl = beam->Stl()) {
          add("steel " + id, stl->DispLines);
          add("steel print " + id, stl->PrintLines);
        }
      if (item->CanShowTim())
        if (const TBaseTimBeam* tim = beam->Tim()) {
          add("timber " + id, tim->DispLines);
          add("timber print " + id, tim->PrintLines);
        }
    }
  }
  return out;
}

}  // namespace txfuzz
