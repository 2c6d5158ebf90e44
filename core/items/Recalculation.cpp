#include "core/items/Recalculation.h"

#include <exception>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/model/BaseItem.h"

void RecordCalculationError(TBaseItem& item, const std::string& what) {
  try {
    item.CalculationFailed(what);
  } catch (const std::exception&) {
    // The box below still names the item and the error.
  }
  std::string line;
  try {
    line = item.PrjMgrLine();
  } catch (const std::exception&) {
    line.clear();
  }
  WarningBox("Item " + std::to_string(item.Id()) + ": calculation error", what, line);
}

bool WorkOut(TBaseItem& item, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const TCancelledByUser&) {
    // The user's Cancel is no failure of the item: the command around the work puts it back.
    throw;
  } catch (const std::exception& e) {
    RecordCalculationError(item, e.what());
  } catch (...) {
    RecordCalculationError(item, "unknown error");
  }
  return false;
}
