// The kept item's helpers: which lines are the dispatcher's.
#include <gtest/gtest.h>

#include <string>

#include "core/items/KeptItem.h"

// Each text is checked on its own, and a failure names the text that was misjudged.
TEST(KeptItemLines, TheDispatchersOwnLinesAreNotAnItemsLines) {
  // Lines the dispatcher writes (markers, the end-of-file line, its keyed entries and the project
  // header lines) must each be taken as its own.
  for (const char* s : {"$p1", "#deferred", "*file.txv", "- END OF FILE -", "/e1", "jl [load entry]=total",
                        "\u00e0  [project started]=x", "\u00e1  [last saved]=x", "\u00fe other.txv",
                        "\u00f7 Torvex 7 project file", "\u00fa Torvex 7 project file"})
    EXPECT_TRUE(IsDispatcherLine(s)) << s;
  // Item lines, some keyed just like the dispatcher's ("up [print ops]=256" beside "jl [load
  // entry]=total"), must be left to the items.
  for (const char* s : {"az", "a# [Unique ID]=1", "t\u00f0 [members]=2", "\"text\"", "\u00ae", "\u00af", "=3",
                        "\u00d83", "xr=2", "up [print ops]=256", "bg [steel grade]=50"})
    EXPECT_FALSE(IsDispatcherLine(s)) << s;
}
