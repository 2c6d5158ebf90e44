#pragma once
// A fresh project for each test: the queue, the item list and its clipboard, the test item
// kind registered for ABeam, a recording main window and user messages.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "support/fakes/FakeMainWindow.h"
#include "support/fakes/RecordingUserMessages.h"
#include "TestItem.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/queue/LineQueue.h"

class ItemListFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateQueue();
    QueueClear();
    ResetItemListHooks();
    ResetProjectContext();
    ProjectInfo = TPRJInfo{};
    ProjectStartedText.clear();
    SetVersionInfo();
    CreateItemList();
    ItemList->ZapItems();
    CreateItemClipboard();
    RefreshLog().clear();
    main.ClearLog();
    messages.Clear();
  }
  void TearDown() override {
    FreeItemList();
    FreeItemClipboard();
    FreeQueue();
    ResetItemListHooks();
    ResetProjectContext();
  }

  // n test items with these locations (blank when not given).
  std::vector<TTestItem*> MakeItems(int n, const std::vector<std::string>& locations = {}) {
    std::vector<TTestItem*> made;
    for (int i = 0; i < n; ++i) {
      auto* item = AsTest(ItemList->CreateItem(ABeam));
      EXPECT_NE(item, nullptr);
      const auto k = static_cast<std::size_t>(i);
      if (item && k < locations.size()) item->Location = locations[k];
      made.push_back(item);
    }
    return made;
  }

  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& item : ItemList->Items()) ids.push_back(item->Id());
    return ids;
  }

  std::vector<std::string> QueuedLines() const { return {CmdQueue->begin(), CmdQueue->end()}; }

  FakeMainWindow main;
  RecordingUserMessages messages;
  TestKindRegistration registration{ABeam};
};
