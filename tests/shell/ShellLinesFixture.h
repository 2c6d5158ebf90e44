#pragma once
// A fixture for reading project lines and files through the dispatcher as the main window
// does: the real reader of the "j" lines, a plain test item registered for every item kind,
// recording fakes for the host, the user messages and the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingShellHost.h"
#include "TestItem.h"
#include "TestEnvironment.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "core/queue/OutsideFiles.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/codec/Win1252.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellFlags.h"

// The host of the main window with the real project-option reader and a project manager.
class LinesHost : public RecordingShellHost {
 public:
  bool ManagerExists = false;
  void ReadPrjOptionLine(std::string& s) override { ::ReadPrjOptionLine(s); }
  void MaximiseMainWindow() override { Calls.push_back("Maximise"); }
  bool PrjManagerExists() const override { return ManagerExists; }
  void RebuildCatalogue(const std::string& maskText) override { Calls.push_back("Catalogue:" + maskText); }
  void PostToPrjManager(unsigned msg) override { Calls.push_back("PostToPrjManager:" + std::to_string(msg)); }
};

inline const TItemTypes kAllKinds[] = {LoadsOnly, StlBeam, TimBeam, ABeam, Stanch, TPost, UTP, PTP, OLE};

class ShellLinesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
    CreateItemList();
    ResetItemCounters();
    for (TItemTypes kind : kAllKinds)
      RegisterItemKind(kind, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<TTestItem>(k, id, wn, op);
      });
    ProjectStartedText.clear();
    ProjectInfo = TPRJInfo{};
    ProjectOptions() = TProjectOptions{};
    LastQueuedFile.clear();
    // A project opened by an earlier test leaves its folder as the project's folder, which
    // would hold back the files of this test's own folder.
    BeginProjectFolder("");
    dir = txtest::MakeTempDir("shelllines");
  }
  void TearDown() override {
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    ResetShellFlags();
  }
  // Runs the queue as the idle pump does; returns the number of lines taken (at most limit).
  int Run(int limit = 100000) {
    TLinePump pump([&] { d.ProcessQueuedLine(); });
    return pump.Pump(limit);
  }
  TTestItem* Item(int i) { return dynamic_cast<TTestItem*>(ItemList->ItemAt(i)); }
  std::vector<std::string> Queued() const { return {CmdQueue->begin(), CmdQueue->end()}; }
  // Writes bytes as they stand on disk.
  std::string Write(const std::string& name, const std::string& bytes) {
    const auto p = dir / name;
    txtest::WriteFileBytes(p, bytes);
    return p.string();
  }
  // A line as the dispatcher sees it: Windows-1252 text decoded.
  static std::string Dec(const std::string& win1252) { return txp::DecodeWin1252(win1252); }
  int DialogsWith(const std::string& text) const {
    int n = 0;
    for (const auto& dlg : messages.Dialogs()) n += dlg.message == text;
    return n;
  }
  // Puts a project of one item with value v in the list, named name and saved.
  void OpenProjectWithOneItem(double v, const std::string& name = "/p/open.txv") {
    QueueClear();
    ItemList->ZapItems();
    QueueAdd("Item 1=L");
    QueueAdd("kv = " + std::to_string(v));
    Run();
    host.Name = name;
    host.NotSaved = false;
    messages.Clear();
    host.Calls.clear();
  }

  RecordingUserMessages messages;
  FakeMainWindow main;
  LinesHost host;
  TLineDispatcher d{host};
  std::filesystem::path dir;
};
