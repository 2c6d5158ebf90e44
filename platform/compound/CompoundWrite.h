#pragma once
// The bytes of a compound file laid out by the program itself, in one pass over its elements:
// header, big-sector streams, the small-sector stream and its table, the directory, the
// sector table and its index. Each storage's elements are listed as a chain of right
// siblings in the order a directory lists them (ListedBefore), every element black; streams
// under 4096 bytes go in 64-byte small sectors.
#include <string>

#include "platform/compound/CompoundFile.h"

namespace txp {

// The tree must already hold the reader's limits (names, counts, sizes: BuildCompound).
std::string LayOutCompound(const TCompoundFile& file);

}  // namespace txp
