#pragma once
// A fixture for the main window's message handlers: a small project of items that can
// bring forward each other's results, a recording stand-in for the main window's windows,
// the fake main window carrying the real handlers, and recorded user messages.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/ReferenceTexts.h"
#include "core/queue/LineQueue.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "shell/EditorRegistry.h"
#include "shell/MainWindowMessages.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"

// What the items did, in order ("Disp 2", "Refresh 3", "StlDisp 1" ...).
inline std::vector<std::string>& ItemEvents() {
  static std::vector<std::string> events;
  return events;
}

// A calculation item that brings forward the results of the items in Uses.
class TLinkItem : public TBaseCalcItem {
 public:
  using TBaseCalcItem::TBaseCalcItem;
  std::set<int> Uses;
  bool ThrowOnRefresh = false;
  bool ThrowOnSetWhat = false;
  std::string Line;  // the project-manager line; empty gives "ITEM n"

  // The items used, as the references a load would hold (the base item walks them).
  void EachReferenceText(const std::function<void(std::string&)>& f) override {
    std::set<int> now;
    for (int u : Uses) {
      std::string t = "#" + std::to_string(u) + "R1";
      f(t);
      EachReferenceIn(t, [&](std::size_t, std::size_t, int n) { now.insert(n); });
    }
    Uses = now;
  }
  // "!" makes the line fail.
  std::string PrjMgrLine() const override {
    if (Line == "!") throw std::runtime_error("no line");
    return Line.empty() ? GetCaption() : Line;
  }
  void Disp(bool) override { Note("Disp"); }
  void Refresh() override {
    if (ThrowOnRefresh) throw std::runtime_error("refresh failed");
    Note("Refresh");
  }
  void StlDisp(TDispOps) override { Note("StlDisp"); }
  void TimDisp(TDispOps) override { Note("TimDisp"); }
  void SetWhat(TItemTypes kind) override {
    if (ThrowOnSetWhat) throw std::runtime_error("kind change failed");
    TBaseItem::SetWhat(kind);
  }
  void SetWinRect(const TRect& r) override {
    TBaseItem::SetWinRect(r);
    Note("SetWinRect");
  }
  int ValidPrtOps() const override { return 6; }
  std::string PrintDesc(int x) const override { return "Loads " + std::to_string(x); }

 private:
  void Note(const std::string& what) { ItemEvents().push_back(what + " " + std::to_string(Id())); }
};

// A text page: no calculation item.
class TPageItem : public TBaseItem {
 public:
  using TBaseItem::TBaseItem;
  void Disp(bool) override { ItemEvents().push_back("Disp " + std::to_string(Id())); }
  void Refresh() override {}
};

// The main window's windows as the handlers see them, recording what they were asked.
class RecordingWindowOps : public IMainWindowOps {
 public:
  std::vector<std::string> Calls;
  TBaseItem* OnDisplay = nullptr;
  bool Expand = false;
  bool Changing = false;
  TChildKind Kind = TChildKind::None;
  TViewerContent Content = vcUnknown;
  std::string Caption;
  std::vector<int> Tags;
  int Activated = -1;
  bool PrjNotSaved = false;
  bool Manager = false;

  void CloseEditors() override {
    Calls.push_back("CloseEditors");
    IMainWindowOps::CloseEditors();
  }
  void PostToPrjManager(unsigned msg, std::intptr_t) override {
    if (Manager) Calls.push_back("PostToPrjManager " + std::to_string(msg));
  }
  TViewerContent ActiveContent() const override { return Content; }
  TBaseItem* ItemOnDisplay() const override { return OnDisplay; }
  TRect ItemAreaRect() const override { return TRect::FromBounds(0, 0, 640, 480); }
  bool ExpandMode() const override { return Expand; }
  bool ChangingForm() const override { return Changing; }
  void SetPrjNotSaved(bool value) override {
    PrjNotSaved = value;
    Calls.push_back(value ? "NotSaved" : "Saved");
  }
  void ActiveFormChanged() override { Calls.push_back("ActiveFormChanged"); }
  TChildKind ActiveChildKind() const override { return Kind; }
  std::string ActiveChildCaption() const override { return Caption; }
  void MarkActiveSheetUpdated() override { Calls.push_back("SheetUpdated"); }
  void RestoreActiveChildIfMinimised() override { Calls.push_back(std::string("Restore busy=") + (Busy() ? "1" : "0")); }
  void FocusActiveChild() override { Calls.push_back(std::string("Focus busy=") + (Busy() ? "1" : "0")); }
  std::vector<int> ChildTags() const override { return Tags; }
  void ActivateChild(int position) override { Activated = position; }
};

inline const TItemTypes kCalcKinds[] = {LoadsOnly, StlBeam, TimBeam, ABeam, Stanch, TPost};
inline const TItemTypes kPageKinds[] = {UTP, PTP, OLE};

class ProtocolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
    CreateItemList();
    ItemEvents().clear();
    EditorRegistry().Clear();
    for (TItemTypes kind : kCalcKinds)
      RegisterItemKind(kind, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<TLinkItem>(k, id, wn, op);
      });
    for (TItemTypes kind : kPageKinds)
      RegisterItemKind(kind, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<TPageItem>(k, id, wn, op);
      });
    ops.Calls.clear();
    ops.PrjNotSaved = false;
    SetMainWindowOps(&ops);
    InstallMainWindowMessages(main, [this] { ++pastedRuns; });
  }
  void TearDown() override {
    SetMainWindowOps(nullptr);
    EditorRegistry().Clear();
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    ResetShellFlags();
  }
  // Appends an item of the kind; returns it.
  TLinkItem* Add(TItemTypes kind, std::set<int> uses = {}) {
    auto* item = dynamic_cast<TLinkItem*>(ItemList->CreateItem(kind));
    item->Uses = std::move(uses);
    return item;
  }
  TBaseItem* Page(TItemTypes kind = UTP) { return ItemList->CreateItem(kind); }
  // The item numbers in list order.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& item : ItemList->Items()) ids.push_back(item->Id());
    return ids;
  }
  std::intptr_t Send(TMessageId msg, std::intptr_t w = 0, std::intptr_t l = 0) { return SendToMain(msg, w, l); }
  std::string Query(TMessageId msg, std::intptr_t w = 0, std::intptr_t l = 0) {
    std::string reply;
    SendMainQuery(msg, w, reply, l);
    return reply;
  }
  // The lines of a list message, as "text=object".
  std::vector<std::string> List(TMessageId msg, std::intptr_t w = 0) {
    txp::TMsgStringList list{{"stale", 99}};
    Send(msg, w, txp::ToParam(&list));
    std::vector<std::string> out;
    for (const auto& line : list) out.push_back(line.Text + "=" + std::to_string(line.Object));
    return out;
  }

  RecordingUserMessages messages;
  FakeMainWindow main;
  RecordingWindowOps ops;
  int pastedRuns = 0;
};
