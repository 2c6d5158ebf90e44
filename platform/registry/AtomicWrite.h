#pragma once
// The whole-file writer moved to platform/files/AtomicWrite.h (it keeps every file the user
// owns, not only the settings); this name stays for code that still includes it here.
#include "platform/files/AtomicWrite.h"
