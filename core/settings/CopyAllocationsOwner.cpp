/*
 * Keeps the installed owner hooks in a function-local static, and the allocations count as kept
 * only when both Get and Set are non-empty.
 */
#include "core/settings/CopyAllocationsOwner.h"

#include <utility>

namespace {
TCopyAllocationsOwner& Owner() {
  static TCopyAllocationsOwner owner;
  return owner;
}
}  // namespace

void SetCopyAllocationsOwner(TCopyAllocationsOwner owner) { Owner() = std::move(owner); }
const TCopyAllocationsOwner& CopyAllocationsOwner() { return Owner(); }
bool CopyAllocationsKept() { return Owner().Get && Owner().Set; }
