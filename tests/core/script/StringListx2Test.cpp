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
  b.Assign(std::vector<std::string>{"p", "q"});
  EXPECT_EQ(b.Count(), 2);
  EXPECT_TRUE(b.GetSubList(1)->empty());
}

TEST(StringListx2, SaveExpandedFile) {
  TStringListx2 list;
  list.Add("First");
  list.GetSubList(0)->assign({"a", "b"});
  list.Add("Second \xC2\xA3");  // a pound sign: one Windows-1252 byte on disk
  const auto dir = txtest::MakeTempDir("x2");
  const std::string fn = (dir / "out.txt").string();
  ASSERT_TRUE(list.SaveExpandedFile(fn));
  const std::string rule(80, '-');
  EXPECT_EQ(txtest::ReadFileBytes(fn),
            rule + "\r\nFirst\r\n\r\na\r\nb\r\n" + rule + "\r\nSecond \xA3\r\n\r\n");
  EXPECT_FALSE(list.SaveExpandedFile((dir / "missing" / "out.txt").string()));
}

}  // namespace
