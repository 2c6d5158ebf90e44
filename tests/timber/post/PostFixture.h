#pragma once
// Shared set-up of the timber post tests: a fake main window and user messages, the "."
// number format, the built-in timber list, the starting default post data, and posts made
// from typed data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "timber/TimberPost.h"

namespace posttest {

// A load as typed: position key, name, dead (or total) text, live text, offset text.
struct TypedLoad {
  char at = 'A';
  std::string name = "load";
  std::string dead;
  std::string live;
  std::string offset;
};

// A post as a test gives it.
struct PostInput {
  std::string b = "100", d = "100";
  std::string grade = "C24";
  float length = 3.0f;
  std::string lx = "1.0L", ly = "1.0L";
  int members = 1;
  int k3 = 0;
  bool wet = false;
  int flag = 0;
  std::string addX, addY;
  std::vector<TypedLoad> loads;
};

class PostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A post numbered id made from the input (not yet designed).
  TTimbPost& MakePost(const PostInput& input, bool deadLive = false, int id = 1);
  // The design run as every display reaches it.
  TTimbPost& Design();

  static std::string Joined(const TLines& lines);
  static bool HasLine(const TLines& lines, const std::string& line);
  // Some line holds part.
  static bool HasPart(const TLines& lines, const std::string& part);
  // The value of a checking line "key=value" as a number (NaN when missing).
  static double QA(const TLines& lines, const std::string& key);

  FakeMainWindow main_;
  RecordingUserMessages messages_;
  std::unique_ptr<TTimbPost> post_;
};

}  // namespace posttest
