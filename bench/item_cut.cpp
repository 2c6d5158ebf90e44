// Cut of the first item of a large project and Move Down of the first item, each as the
// project manager runs it (every item kept first, to be put back on a Cancel): every later
// item takes a new number, every brought-forward reference follows and every item is worked
// out again. Items 3..n each bring forward a reaction of the
// item before them ("#<n-1>R1"), as a row of beams each carried by the next does, so that
// every renumbered item is referred to. The "per item" counter is the time an item: it
// stays flat from 2,000 to 10,000 items when Cut and Move are linear in the items.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemsKeptForCancel.h"
#include "core/model/BaseItem.h"
#include "core/queue/LineQueue.h"

namespace {

// An item with one load text that may bring forward another item's reaction.
class TBenchItem : public TBaseItem {
 public:
  TBenchItem(TItemTypes kind, int id, int wn, TWinOps op) : TBaseItem(kind, id, wn, op) {}
  std::string Load;
  void EachReferenceText(const std::function<void(std::string&)>& f) override { f(Load); }
};

// Every question answered Yes ("Delete item 1?").
class YesMessages : public HeadlessUserMessages {
 public:
  int TaskBox(const TaskBoxRequest& r) override { return r.buttons & cbYes ? mrYes : DefaultAnswer(r.buttons); }
};

struct ListScope {
  ListScope() {
    SetUserMessages(&yes);
    RegisterItemKind(LoadsOnly, [](TItemTypes kind, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TBenchItem>(kind, id, wn, op);
    });
    CreateQueue();
    CreateItemList();
  }
  ~ListScope() {
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    SetUserMessages(nullptr);
  }
  ListScope(const ListScope&) = delete;
  ListScope& operator=(const ListScope&) = delete;

  void Fill(int n) {
    ItemList->ZapItems();
    for (int i = 1; i <= n; ++i) {
      auto* item = static_cast<TBenchItem*>(ItemList->CreateItem(LoadsOnly));
      item->Load = i >= 3 ? "#" + std::to_string(i - 1) + "R1" : "2.5";
    }
    QueueClear();
  }

  YesMessages yes;
};

// The items and the time an item.
void CountPerItem(benchmark::State& state, int n) {
  state.counters["items"] = n;
  state.counters["per item"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CutFirstItem(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ListScope scope;
  for (auto _ : state) {
    state.PauseTiming();
    scope.Fill(n);
    state.ResumeTiming();
    TItemsKeptForCancel kept;
    ItemList->CutItem(0, &kept);
    state.PauseTiming();
    const auto* last = static_cast<TBenchItem*>(ItemList->ItemAt(n - 2));
    if (ItemList->Count() != n - 1 || last->Id() != n - 1 || last->Load != "#" + std::to_string(n - 2) + "R1")
      state.SkipWithError("the cut or the renumbering went wrong");
    state.ResumeTiming();
  }
  CountPerItem(state, n);
}
BENCHMARK(BM_CutFirstItem)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Move Down of the first item (which no item uses): the list's exchange, renumbering and
// working out again.
void BM_MoveFirstItemDown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ListScope scope;
  for (auto _ : state) {
    state.PauseTiming();
    scope.Fill(n);
    state.ResumeTiming();
    TItemsKeptForCancel kept;
    ItemList->MoveDown(0, &kept);
    state.PauseTiming();
    if (ItemList->ItemAt(2)->Id() != 3 || static_cast<const TBenchItem*>(ItemList->ItemAt(2))->Load != "#1R1")
      state.SkipWithError("the move or the renumbering went wrong");
    state.ResumeTiming();
  }
  CountPerItem(state, n);
}
BENCHMARK(BM_MoveFirstItemDown)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Looking up every item by number, as opening does for each brought-forward reference.
void BM_LookUpEveryItem(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ListScope scope;
  scope.Fill(n);
  for (auto _ : state) {
    long found = 0;
    for (int i = 1; i <= n; ++i) found += ItemList->PosId(i);
    benchmark::DoNotOptimize(found);
  }
  state.counters["items"] = n;
}
BENCHMARK(BM_LookUpEveryItem)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
