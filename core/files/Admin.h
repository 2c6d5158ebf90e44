#pragma once
// Whether the user may change machine-wide things: here, whether the program runs as root.
#include <optional>

bool IsAdmin();

// Tests answer IsAdmin themselves (std::nullopt: ask the system again).
void SetIsAdminOverride(std::optional<bool> value);
