#include "platform/pascal/lib/PasLibrary.h"

#include <memory>

#include "platform/pascal/PasBasicRoutines.h"
#include "platform/pascal/PasEngine.h"
#include "platform/pascal/lib/PasDateRoutines.h"
#include "platform/pascal/lib/PasHostRoutines.h"
#include "platform/pascal/lib/PasMathRoutines.h"
#include "platform/pascal/lib/PasStringList.h"
#include "platform/pascal/lib/PasStringRoutines.h"

namespace pas {

void RegisterStandardLibrary(Engine& engine, const LibraryOptions& options) {
  // IntToStr, Length, Ord, Chr, Inc and Dec come with the interpreter; Write and WriteLn
  // are replaced below by the ones that write to the host's list.
  AddBasicRoutines(engine);
  lib::AddStringRoutines(engine, options);
  lib::AddMathRoutines(engine);
  lib::AddDateRoutines(engine, options);
  lib::AddHostRoutines(engine, options);
  RegisterClassesLibrary(engine);
}

void RegisterClassesLibrary(Engine& engine) {
  engine.RegisterClass(std::make_shared<StringListClass>());
}

}  // namespace pas
