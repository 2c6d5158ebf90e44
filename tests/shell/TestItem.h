#pragma once
// A plain project item for the tests of reading: kind LoadsOnly ("Item n=L"). It takes the
// lines that begin with "k" ("kv = 2.5" sets its value, "kn = text" its name) and leaves
// every other line. A value that is not a number is a failure of the line.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/items/ItemFactory.h"
#include "core/model/BaseItem.h"
#include "core/queue/LineQueue.h"

class TTestItem : public TBaseItem {
 public:
  TTestItem(TItemTypes kind, int id, int wn, TWinOps op) : TBaseItem(kind, id, wn, op) {}
  double Value = 0.0;
  std::string Name;
  int Displays = 0;
  int Refreshes = 0;

  void Process(std::string& s) override {
    if (s.size() < 2 || s[0] != 'k') return;
    if (s[1] == 'v') {
      const std::string text = ValueText(s);
      std::size_t used = 0;
      double v = 0.0;
      try {
        v = std::stod(text, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used == 0 || used != text.size()) throw std::runtime_error("'" + text + "' is not a valid number");
      Value = v;
      s.clear();
    } else if (s[1] == 'n') {
      Name = ValueText(s);
      s.clear();
    }
  }
  void Disp(bool) override { ++Displays; }
  void Refresh() override { ++Refreshes; }
};

inline void RegisterTestItems() {
  RegisterItemKind(LoadsOnly, [](TItemTypes kind, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TTestItem>(kind, id, wn, op);
  });
}
