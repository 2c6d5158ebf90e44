#pragma once
// A project of object pages for the window and print tests: the item list making object
// pages, the project file (and so its object data file) in a folder of the test's own, and
// the main window and messages faked.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"

namespace txtest {

inline std::string& ObjectPageProjectFile() {
  static std::string file;
  return file;
}

class ObjectPageProject : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ObjectPageProjectFile() = dir_.filePath("Job.txv").toStdString();
    SetObjectPageProjectFile([] { return ObjectPageProjectFile(); });
    CreateItemList();
    ResetItemCounters();
    RegisterObjectPageItems();
    ResetObjectStoreIds();
  }
  void TearDown() override {
    if (ItemList != nullptr) FreeItemList();
    UnregisterItemKind(OLE);
    ResetItemListHooks();
    SetObjectPageProjectFile(nullptr);
  }
  TObjectPage* NewPage() { return dynamic_cast<TObjectPage*>(ItemList->CreateItem(OLE)); }

  QTemporaryDir dir_;
  FakeMainWindow main_;
  RecordingUserMessages messages_;
};

}  // namespace txtest
