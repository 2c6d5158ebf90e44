#pragma once
// A small project item for the item-list and project-file tests: a location text, the item
// numbers it brings forward loads from, and a log of every recalculation (Refresh).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemFactory.h"
#include "core/model/BaseItem.h"
#include "NumbersAsReferences.h"
#include "core/project/XmlNode.h"

// Item numbers in the order items were refreshed.
inline std::vector<int>& RefreshLog() {
  static std::vector<int> log;
  return log;
}

class TTestItem : public TBaseItem {
 public:
  TTestItem(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TBaseItem(Wht, IdNo, wn, wco) {}

  std::string Location;
  std::vector<int> Uses;  // item numbers whose results this item brings forward
  char32_t VerCh = 247;

  std::string PrjMgrLine() const override { return "?" + std::to_string(Id()) + ": Test beam " + Location; }
  std::string PrintDesc(int x) const override { return "Sheet " + std::to_string(x); }
  char32_t MinVerCh() const override { return VerCh; }
  void EachReferenceText(const std::function<void(std::string&)>& f) override { WalkNumbersAsReferences(Uses, f); }
  void Refresh() override { RefreshLog().push_back(Id()); }
  // The header line, then the location with ";" as a grave accent (as a beam writes it).
  void AddSaveLines(TLines& ts) override {
    std::string header = "Item " + std::to_string(Id()) + "=B " + Location;
    std::replace(header.begin(), header.end(), ';', ' ');
    ts.push_back(header);
    std::string loc = Location;
    std::replace(loc.begin(), loc.end(), ';', '`');
    ts.push_back("lj [location]=" + loc);
  }
  void AddSummaryLines(TLines& ts) override { ts.push_back("Test beam " + Location); }
  void AddQALines(TLines& ts) override { ts.push_back("Span=5.000"); }
  void AddXMLSaveLines(TXmlNode& Node) override {
    Node.AddAttribute("ItemType", "Test beam");
    Node.AddAttribute("Location", Location);
    TXmlNode load = Node.AddChild("LOAD_1");
    load.AddAttribute("LoadType", "U");
    Node.AddAttribute("NoteLines", 0);
  }
};

// Registers TTestItem for a kind while it lives.
class TestKindRegistration {
 public:
  explicit TestKindRegistration(TItemTypes kind = ABeam) : kind_(kind) {
    RegisterItemKind(kind, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TTestItem>(k, id, wn, op);
    });
  }
  ~TestKindRegistration() { UnregisterItemKind(kind_); }
  TestKindRegistration(const TestKindRegistration&) = delete;
  TestKindRegistration& operator=(const TestKindRegistration&) = delete;

 private:
  TItemTypes kind_;
};

inline TTestItem* AsTest(TBaseItem* item) { return dynamic_cast<TTestItem*>(item); }
