// The kept item's helpers: which lines are the dispatcher's, and the references to other
// items' reactions that a kept item's lines may hold.
#include <gtest/gtest.h>

#include <string>

#include "core/items/KeptItem.h"

TEST(KeptItemLines, TheDispatchersOwnLinesAreNotAnItemsLines) {
  for (const char* s : {"$p1", "#deferred", "*file.txv", "- END OF FILE -", "/e1", "jl [load entry]=total",
                        "\u00e0  [project started]=x", "\u00e1  [last saved]=x", "\u00fe other.txv",
                        "\u00f7 Torvex 7 project file", "\u00fa Torvex 7 project file"})
    EXPECT_TRUE(IsDispatcherLine(s)) << s;
  for (const char* s : {"az", "a# [Unique ID]=1", "t\u00f0 [members]=2", "\"text\"", "\u00ae", "\u00af", "=3",
                        "\u00d83", "xr=2", "up [print ops]=256", "bg [steel grade]=50"})
    EXPECT_FALSE(IsDispatcherLine(s)) << s;
}

TEST(KeptItemLines, ReactionReferencesAreFoundAndRenumberedByTheirWholeNumber) {
  struct Case {
    const char* line;
    int oldId, newId;
    bool uses;
    const char* after;
  };
  for (const Case& c : {Case{"ald [dead]=#1R1", 1, 4, true, "ald [dead]=#4R1"},
                        Case{"ald [dead]=#12R1", 1, 4, false, "ald [dead]=#12R1"},
                        Case{"ald [dead]=#12R2D", 12, 3, true, "ald [dead]=#3R2D"},
                        Case{"all [live]=#2R1L+#2r2L", 2, 10, true, "all [live]=#10R1L+#10r2L"},
                        Case{"ald [dead]=#02R1", 2, 5, true, "ald [dead]=#5R1"},
                        Case{"aln [load name]=#1 beam", 1, 4, false, "aln [load name]=#1 beam"},
                        Case{"aln [load name]=#R1", 1, 4, false, "aln [load name]=#R1"}}) {
    SCOPED_TRACE(c.line);
    std::string s = c.line;
    EXPECT_EQ(HasReactionRef(s, c.oldId), c.uses);
    EXPECT_EQ(RenumberReactionRefs(s, c.oldId, c.newId), c.uses);
    EXPECT_EQ(s, c.after);
  }
}
