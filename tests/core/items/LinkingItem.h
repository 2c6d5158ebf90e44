#pragma once
// A project item for the item-list tests: it brings forward results from any number of
// earlier items (the way a beam's "#nR1" loads do), keeps a name that follows it through
// every renumbering, and logs each recalculation.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemFactory.h"
#include "core/model/BaseItem.h"
#include "NumbersAsReferences.h"

// Names of the items in the order they were refreshed.
inline std::vector<std::string>& LinkingRefreshLog() {
  static std::vector<std::string> log;
  return log;
}

class TLinkingItem : public TBaseItem {
 public:
  TLinkingItem(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TBaseItem(Wht, IdNo, wn, wco) {}

  std::string Name;
  std::vector<int> Refs;  // item numbers this item brings forward loads from

  std::string PrjMgrLine() const override { return std::to_string(Id()) + ": beam " + Name; }
  void EachReferenceText(const std::function<void(std::string&)>& f) override { WalkNumbersAsReferences(Refs, f); }
  void Refresh() override { LinkingRefreshLog().push_back(Name); }
  void AddSaveLines(TLines& ts) override { ts.push_back("Item=" + Name); }
  void AddSummaryLines(TLines& ts) override { ts.push_back(Name); }
};

inline TLinkingItem* AsLinking(TBaseItem* item) { return dynamic_cast<TLinkingItem*>(item); }
