/*
 * Builds what() from the message and place, e.g. ("Division by zero", 3, 7) gives "Division by
 * zero at position 3,7", and keeps the parts apart.
 */
#include "platform/pascal/PasError.h"

namespace pas {

ScriptError::ScriptError(const std::string& message, int line, int column)
    : std::runtime_error(message + " at position " + std::to_string(line) + "," +
                         std::to_string(column)),
      message_(message),
      line_(line),
      column_(column) {}

}  // namespace pas
