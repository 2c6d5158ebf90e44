#pragma once
// The bytes of a compound file laid out by the program itself, in one pass over its elements:
// header, big-sector streams, the small-sector stream and its table, the directory, the
// sector table and its index. Each storage's elements hang from it as a balanced red-black
// tree in the order a directory lists them (CompoundName.h), so a reader finds each by its
// name from the top; streams under 4096 bytes go in 64-byte small sectors.
#include <string>

#include "platform/compound/CompoundFile.h"

namespace txp {

// The tree must already hold the reader's limits (names, counts, sizes: BuildCompound).
std::string LayOutCompound(const TCompoundFile& file);

}  // namespace txp
