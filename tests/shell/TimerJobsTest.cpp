// The half-second timer's jobs: the Tile All page hint and the automatic-save check, on an
// injected monotonic clock (hundredths of a second).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Progress.h"
#include "shell/TimerJobs.h"

namespace {
// Starts far from 0 so that no tile time reads as "never tiled".
constexpr std::int64_t T0 = 8'640'000;  // one day of hundredths: past a midnight of the day clock
}  // namespace

// The hint names the page the next click shows: the next page within ten seconds of a tile,
// the first page afterwards, the first again after the last page; no items: the button's hint.
TEST(TimerJobs, TileHintNamesTheNextPage) {
  struct Case {
    int items, tileCount, firstTiled;
    std::int64_t since;  // hundredths since the last Tile All; -1: never tiled
    const char* hint;
  } cases[] = {
      {10, 4, 0, 500, "Tile windows for items 5-8"},
      {10, 4, 0, 1000, "Tile windows for items 5-8"},
      {10, 4, 0, 1001, "Tile windows for items 1-4"},
      {10, 4, 4, 200, "Tile windows for items 9-10"},
      {8, 4, 4, 200, "Tile windows for items 1-4"},
      {3, 50, 0, -1, "Tile windows for items 1-3"},
      {0, 4, 0, -1, TileAllHint},
      {0, 4, 4, 100, TileAllHint},
  };
  for (const Case& c : cases) {
    TTileState st;
    st.FirstItemTile = c.firstTiled;
    st.ItemsLastTiledTime = c.since < 0 ? 0 : T0;
    EXPECT_EQ(TileHint(st, c.items, c.tileCount, T0 + (c.since < 0 ? 0 : c.since)), c.hint)
        << c.items << " items, first " << c.firstTiled << ", " << c.since;
  }
}

// The page hint agrees with the page Tile All then lays out, click after click.
TEST(TimerJobs, TileHintAgreesWithTheNextTileAll) {
  TTileState st;
  std::int64_t now = T0;
  for (int click = 0; click < 5; ++click) {
    const std::string hint = TileHint(st, 10, 4, now);
    const TTilePage page = NextTilePage(st, 10, 4, now);
    EXPECT_EQ(hint, "Tile windows for items " + std::to_string(page.First + 1) + "-" +
                        std::to_string(page.First + page.Count))
        << click;
    now += 300;
  }
}

// Automatic save: only an unsaved, named project, saved more than AutoSave minutes ago, with
// a sheet window active, no editor open and the window not closing.
TEST(TimerJobs, AutoSaveIsDueOnlyWhenEveryConditionHolds) {
  TAutoSaveCheck due;
  due.AutoSaveMinutes = 10;
  due.LastSaved = T0;
  due.Now = T0 + 10 * 60 * 100 + 1;
  due.Unsaved = true;
  due.HasFileName = true;
  due.SheetWindowActive = true;
  EXPECT_TRUE(AutoSaveDue(due));

  auto with = [&](auto change) {
    TAutoSaveCheck c = due;
    change(c);
    return AutoSaveDue(c);
  };
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.Now = c.LastSaved + 10 * 60 * 100; }));  // saved just now
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.HasFileName = false; }));                // never named
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.Unsaved = false; }));
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.AutoSaveMinutes = 0; }));
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.SheetWindowActive = false; }));
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.EditorOpen = true; }));
  EXPECT_FALSE(with([](TAutoSaveCheck& c) { c.Closing = true; }));
  // A long run: a day and more after the save is still long enough (no wrap at midnight).
  EXPECT_TRUE(with([](TAutoSaveCheck& c) { c.Now = c.LastSaved + 3 * T0; }));
}

// Long work lets timers fire between its steps: no automatic save runs inside it, whether or
// not its progress dialog shows, and one may run again once the work has ended.
TEST(TimerJobs, NoAutomaticSaveRunsInsideLongWork) {
  SetAutoSaveHeld(false);
  const std::string fn;  // a new project: nothing of another file is replaced
  ASSERT_TRUE(AutoSaveMayRunNow(fn, false));
  {
    TProgressSteps steps("Working out every item again", 3);
    EXPECT_FALSE(AutoSaveMayRunNow(fn, false));
    EXPECT_FALSE(AutoSaveMayRunNow(fn, true));
    steps.Next();
    {
      TProgressSteps inner("Choosing a section for column 1", 10, false);
      EXPECT_FALSE(AutoSaveMayRunNow(fn, false));
    }
    EXPECT_FALSE(AutoSaveMayRunNow(fn, false));
  }
  EXPECT_TRUE(AutoSaveMayRunNow(fn, false));
}
