// Reading a project: any text goes through the line queue and the shell's dispatcher as an
// opened project file does, with the program's own items, and the project is saved again.
#include <QCoreApplication>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/ItemDataAnswers.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellHost.h"
#include "shell/gui/SharedStateSetup.h"

namespace {

class FuzzHost : public IShellHost {
 public:
  std::string PrjFileName() const override { return name_; }
  void SetPrjFileName(const std::string& n) override { name_ = n; }
  void ShowReport(const std::string&, const std::vector<std::string>&) override {}
  void ReadPrjOptionLine(std::string& s) override { ::ReadPrjOptionLine(s); }

 private:
  std::string name_;
};

txp::MessageDispatcher* gMain = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QCoreApplication app(*argc, *argv);
  static HeadlessUserMessages quiet;
  SetUserMessages(&quiet);
  gMain = new txp::MessageDispatcher;
  SetMainWindow(gMain);
  InstallItemDataAnswers(*gMain);
  gMain->SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 800; });
  gMain->SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 600; });
  InstallProgramModel();
  SetVersionInfo();
  CreateDefaultData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto file = txfuzz::ScratchFile(".txv");
  static const auto saved = txfuzz::ScratchFile("-saved.txv");
  txfuzz::WriteScratch(file, txfuzz::Bytes(data, size));
  CreateQueue();
  CreateItemList();
  {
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
    std::error_code ec;
    std::filesystem::remove(saved, ec);
    (void)ItemList->SaveTo(saved.string());
  }
  FreeItemList();
  FreeQueue();
  return 0;
}
