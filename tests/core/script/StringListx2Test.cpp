/*
 * Tests TStringListx2, a list of strings in which each entry has its own sub-list: GetSubList
 * grows the list up to an index and hands out a pointer that stays put, a negative index shows one
 * error box and gives null, and Assign copies entries together with their sub-lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "core/script/StringListx2.h"
#include "fakes/RecordingUserMessages.h"

namespace {

TEST(StringListx2, GetSubListFillsUpToTheIndex) {
  TStringListx2 list;
  std::vector<std::string>* sub = list.GetSubList(3);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(sub->empty());
  sub->push_back("a");
  EXPECT_EQ(list.GetSubList(3), sub);  // the same list again
  // Growing from 4 to 11 entries must not move the sub-list already handed out.
  list.GetSubList(10);                  // growing keeps the earlier sub-lists in place
  EXPECT_EQ(list.GetSubList(3), sub);
  EXPECT_EQ(sub->front(), "a");
}

TEST(StringListx2, BadIndexWarnsAndGivesNothing) {
  RecordingUserMessages messages;
  TStringListx2 list;
  EXPECT_EQ(list.GetSubList(-1), nullptr);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "TStringListx2.GetSubList error: List index out of bounds (-1)");
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringListx2, AssignCopiesEntriesAndSubLists) {
  TStringListx2 a;
  a.Add("one");
  a.GetSubList(0)->push_back("x");
  TStringListx2 b;
  b.Add("old");
  b.Assign(a);
  ASSERT_EQ(b.Count(), 1);
  EXPECT_EQ(b.Strings(0), "one");
  EXPECT_EQ(*b.GetSubList(0), std::vector<std::string>{"x"});
  a.GetSubList(0)->push_back("y");  // a copy, not shared
  EXPECT_EQ(b.GetSubList(0)->size(), 1u);
  // Assigning plain strings gives each new entry an empty sub-list.
  b.Assign(std::vector<std::string>{"p", "q"});
  EXPECT_EQ(b.Count(), 2);
  EXPECT_TRUE(b.GetSubList(1)->empty());
}

}  // namespace
