/*
 * Keeps a named list of routines that create and free shared state, in a function-local static.
 * AddSharedStateHook replaces a hook of the same name in place. CreateSharedState and
 * FreeSharedState run the list in the order the hooks were added, and each returns how many
 * routines threw.
 */
#include "shell/SharedStateHooks.h"

#include <exception>

#include "core/UserMessages.h"

namespace {
std::vector<TSharedStateHook>& Hooks() {
  static std::vector<TSharedStateHook> hooks;
  return hooks;
}

int RunAll(bool create, const std::string& prefix) {
  int failed = 0;
  // A copy: a routine may add hooks of later subsystems while it runs.
  const auto hooks = Hooks();
  for (const auto& hook : hooks) {
    // A hook may lack either routine; it is skipped for that pass.
    const auto& fn = create ? hook.Create : hook.Free;
    if (!fn) continue;
    // A routine that throws is counted and reported in a warning, and the remaining routines still
    // run.
    try {
      fn();
    } catch (const std::exception& e) {
      ++failed;
      WarningDlg(prefix + e.what());
    } catch (...) {
      ++failed;
      WarningDlg(prefix + "unknown error in " + hook.Name);
    }
  }
  return failed;
}
}  // namespace

void AddSharedStateHook(TSharedStateHook hook) {
  for (auto& h : Hooks())
    if (h.Name == hook.Name) {
      h = std::move(hook);
      return;
    }
  Hooks().push_back(std::move(hook));
}

const std::vector<TSharedStateHook>& SharedStateHooks() { return Hooks(); }
void ClearSharedStateHooks() { Hooks().clear(); }

int CreateSharedState(const std::string& errorPrefix) { return RunAll(true, errorPrefix); }
int FreeSharedState(const std::string& errorPrefix) { return RunAll(false, errorPrefix); }
