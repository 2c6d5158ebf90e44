#pragma once
// Shared set-up of the beam item tests: a fake main window and user messages, the "."
// number format, and beams built from typed loads.
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "core/model/DesignData.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"

namespace beamtest {

struct TypedLoad {
  char type;
  char dur;
  std::string name, w1, x1, w2, x2;
};

// Sets the project's load entry and the number format the expected texts are written in.
void SetProjectMode(bool deadLive);

// A beam of the kind with item number id, span and loads (in the project's present mode),
// analysed.
std::unique_ptr<TBeam> MakeBeam(int id, const std::string& location, float span, const std::vector<TypedLoad>& loads,
                                TItemTypes kind = LoadsOnly);

// Every line of a list joined with "\n" (for readable failure output).
std::string Joined(const TLines& lines);

}  // namespace beamtest
