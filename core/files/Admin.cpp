/*
 * IsAdmin answers from a test's override when one is set, otherwise from whether the effective
 * user id is 0.
 */
#include "core/files/Admin.h"

#include <unistd.h>

namespace {
std::optional<bool> g_override;
}

bool IsAdmin() {
  if (g_override) return *g_override;
  return ::geteuid() == 0;
}

void SetIsAdminOverride(std::optional<bool> value) { g_override = value; }
