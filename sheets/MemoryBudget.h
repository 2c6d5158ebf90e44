#pragma once
// The one budget for what a project's pages hold in memory at once: the pictures decoded for
// pages (sheets/gui/PictureBudget.h) and the objects object pages have read from the data
// file (sheets/pages/ObjectPage.h). Each kind of holding tells the budget what it holds and
// how to let go of what nobody uses now; a new holding that would pass the budget first
// makes every kind let go of its unused holdings, and is refused when it would still pass.
#include <cstdint>
#include <functional>
#include <string>

// The budget at start, in bytes.
inline constexpr std::int64_t kPageMemoryBudgetBytes = std::int64_t{512} << 20;

struct TMemoryHolding {
  std::function<std::int64_t()> held;    // the bytes held now
  std::function<void()> letGoUnused;    // gives back what nobody uses now
};

// A kind of holding, counted from now on.
void AddMemoryHolding(TMemoryHolding holding);

// The bytes every kind holds now.
std::int64_t PageMemoryHeld();
std::int64_t PageMemoryBudget();
// For tests: the budget set (kPageMemoryBudgetBytes at start).
void SetPageMemoryBudget(std::int64_t bytes);

// Whether need more bytes fit in the budget, after unused holdings are let go when they
// would not fit beside them.
bool PageMemoryRoomFor(std::int64_t need);

// For a sentence: whole megabytes ("71 MB").
std::string MegaBytesText(std::int64_t bytes);
