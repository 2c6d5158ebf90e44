#pragma once
// What reading lines may make. A project file holds an item or a load in a few bytes, while
// each takes memory (an item some kilobytes, a load about one; a load line numbered 999
// makes 999 loads), so a file well inside the size that is read could ask for gigabytes.
// The items and loads that lines make while they are read (a project opened, an include,
// items added from another project) are counted against one budget; past it the reading is
// refused whole, with one message, and the project open before it is kept.
//
// The budget is far above any building's project (a few hundred items of a few dozen loads)
// and, at what an item and a load take, keeps a reading to a few hundred megabytes.
#include <string>

inline constexpr int kMaxReadItems = 10000;
inline constexpr int kMaxReadLoads = 100000;

// Starts the count afresh: a project's first line, or the lines of a reading all read.
void ResetReadingBudget();
// An item is about to be made by reading lines, the project then holding itemsHeld items:
// false (and the budget spent) when that would pass the most a project may hold.
bool ChargeReadItem(int itemsHeld);
// The item lines a reading holds, counted before any is read: more than the most a project
// may hold spends the budget at once, so that the reading is refused before its items are
// made.
void ChargeItemsAhead(long long itemLines);
// A load made for an item: counted while lines are read (core/queue/ProjectReading.h),
// not while the user edits.
void ChargeReadLoad();
// Whether the lines read since the count was reset asked for more than the budget.
bool ReadingBudgetSpent();
// The one message saying so, naming the limit passed; the caller adds what became of the
// reading.
std::string ReadingBudgetMessage(const std::string& what);
