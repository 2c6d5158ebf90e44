#pragma once
// Short fixed texts the member designs put on their sheets.
#include "core/model/Enums.h"

// The verdict of a check, indexed by whether it is satisfied.
inline constexpr const char* OKFailText[2] = {" <e>FAIL<->", " OK"};

// Load-duration class names by class 0..3.
inline constexpr const char* LoadDurationText[4] = {"long term", "medium term", "short term", "very short term"};

// Live-load class names in TLLClass order.
inline constexpr const char* LLClassNames[9] = {"domestic", "office",   "assembly", "retail", "storage",
                                                "traffic1", "traffic2", "roof",     "snow"};

// Yes and no as one letter, indexed by the flag.
inline constexpr const char* YesNoText[2] = {"N", "Y"};
