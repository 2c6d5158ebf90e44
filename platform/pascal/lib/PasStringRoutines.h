#pragma once
// String and conversion routines: Copy, Delete, Insert, Pos, UpperCase, LowerCase, Trim,
// TrimLeft, TrimRight, StrToInt, StrToIntDef, StrToFloat, IntToHex, Odd, Low, High. Strings
// count their characters from 1.

#include "platform/pascal/lib/PasLibrary.h"

namespace pas::lib {

void AddStringRoutines(Engine& engine, const LibraryOptions& options);

}  // namespace pas::lib
