#pragma once
// Shared set-up of the timber beam tests: a fake main window and user messages, the "."
// number format, the default design data, the built-in timber list, the timber maker, and
// timber beams built from typed loads with the design data a test gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "timber/TimberBeam.h"

namespace timbertest {

struct TypedLoad {
  char type;  // U udl, P point, R partial udl ...
  char dur;   // T total, D dead, L live
  std::string w1, x1, w2, x2;
};

// A member as a test gives it: sizes as typed, grade name, member count, load duration
// class, wet service, glulam grade and laminations (grade -1: solid).
struct Member {
  std::string b, d;
  std::string grade = "C24";
  int members = 1;
  int k3 = 0;
  bool wet = false;
  int glulamGrade = -1;
  int lamCount = 0;
  int lamThk = 0;
};

class TimberBeamTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A beam of kind TimBeam, analysed, whose timber design is set to m (not yet run).
  TBeam& MakeBeam(float span, const std::vector<TypedLoad>& loads, const Member& m, bool deadLive = false);
  // The timber design of the last beam made.
  TFlitchBeam& Tim();
  // The design run through AutoSelect, as every display and recalculation reaches it.
  TFlitchBeam& Design();
  // Makes the last beam's timber a flitch beam: a steel plate thk x depth mm, M12 bolts 50 mm
  // off the centre line.
  TFlitchBeam& WithPlate(const std::string& thk, const std::string& depth);

  static std::string Joined(const TLines& lines);
  static bool HasLine(const TLines& lines, const std::string& line);
  // Some line holds part.
  static bool HasPart(const TLines& lines, const std::string& part);
  // The value of a QA line "key=value" as a number.
  static double QA(const TLines& lines, const std::string& key);

  FakeMainWindow main_;
  RecordingUserMessages messages_;
  std::unique_ptr<TBeam> beam_;
};

}  // namespace timbertest
