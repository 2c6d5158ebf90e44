#pragma once
// A few routines every script needs to show what it computed, registered through the
// same native-routine registration as the host's library: WriteLn and Write (to the
// engine's output list), IntToStr, Length, Inc, Dec, Ord, Chr.

namespace pas {

class Engine;

void AddBasicRoutines(Engine& engine);

}  // namespace pas
