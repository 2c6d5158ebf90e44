#pragma once
// A project for the file-format checks: a fixed clock (7 Nov 2025, 09:04:03, a morning
// hour of one digit so that the padding of every time text shows), the initials "JQ", the
// default project-field captions, and items of a small probe kind whose lines, comment
// line, QA lines and XML attributes the tests choose.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestEnvironment.h"
#include "core/Clock.h"
#include "core/files/Backup.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "support/fakes/FakeMainWindow.h"
#include "support/fakes/RecordingUserMessages.h"

// An item that writes what a beam writes for its location and notes: the header line with
// every ";" of the location as a blank, the location line and note lines with every ";" as
// the grave accent.
class TProbeItem : public TBaseItem {
 public:
  TProbeItem(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TBaseItem(Wht, IdNo, wn, wco) {}

  std::string Location;
  std::vector<std::string> Notes;
  // The project-manager line; when empty, "?" + number + ": Probe " + location.
  std::string MgrLine;
  char32_t VerCh = 247;
  std::vector<std::string> QA{"Span=4.500"};

  std::string PrjMgrLine() const override {
    return MgrLine.empty() ? "?" + std::to_string(Id()) + ": Probe " + Location : MgrLine;
  }
  char32_t MinVerCh() const override { return VerCh; }
  void AddSaveLines(TLines& ts) override {
    ts.push_back("Item " + std::to_string(Id()) + "=T" + Swap(Location, ';', ' '));
    ts.push_back("lj [location]=" + Swap(Location, ';', '`'));
    for (const auto& n : Notes) ts.push_back("l/=" + Swap(n, ';', '`'));
  }
  void AddQALines(TLines& ts) override { ts.insert(ts.end(), QA.begin(), QA.end()); }
  void AddXMLSaveLines(TXmlNode& Node) override {
    Node.AddAttribute("ItemType", "Probe");
    Node.AddAttribute("Location", Location);
    Node.AddAttribute("Loads", 3);
  }

  static std::string Swap(std::string s, char from, char to) {
    for (char& c : s)
      if (c == from) c = to;
    return s;
  }
};

class ProjectFormatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateQueue();
    QueueClear();
    ResetItemListHooks();
    ResetProjectContext();
    ProjectInfo = TPRJInfo{};
    ProjectStartedText.clear();
    MakeBackups = false;
    SetVersionInfo();
    RegisterItemKind(TimBeam, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TProbeItem>(k, id, wn, op);
    });
    CreateItemList();
    ItemList->ZapItems();
    clock.Set(TClockTime{2025, 11, 7, 9, 4, 3, 0});
    SetClock(&clock);
    ProjectContext().Initials = [] { return std::string("JQ"); };
    ProjectContext().AdvanceOption = [] { return 0; };
    dir = txtest::MakeTempDir("projectformat");
    messages.Clear();
  }
  void TearDown() override {
    SetClock(nullptr);
    FreeItemList();
    FreeQueue();
    UnregisterItemKind(TimBeam);
    ResetItemListHooks();
    ResetProjectContext();
  }

  TProbeItem* AddProbe(const std::string& location = {}) {
    auto* item = dynamic_cast<TProbeItem*>(ItemList->CreateItem(TimBeam));
    EXPECT_NE(item, nullptr);
    if (item) item->Location = location;
    return item;
  }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  FakeMainWindow main;
  RecordingUserMessages messages;
  FixedClock clock;
  std::filesystem::path dir;
};

// Lines joined as the program's text files are written: every line ended by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}
