#pragma once
// The two reports of a check over the compiled program's calls (CompiledCalls.h): every call
// its list does not allow, one failure a function, and every entry of the list no function
// needs any more.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CompiledCalls.h"

namespace txtest {

// The calls of every object of the program that kindOf knows, and the objects read, scanned
// once for each check that asks.
struct ProgramCalls {
  std::vector<CompiledCall> calls;
  std::set<std::string> objects;
};
inline ProgramCalls ScanProgramCalls(const std::string& objectList,
                                     const std::function<const char*(const std::string&)>& kindOf) {
  ProgramCalls scan;
  ScanCompiledCalls(objectList, kindOf, scan.calls, scan.objects);
  return scan;
}

// Each function making a call the list does not allow: its object and name, advice, and the
// routines it calls.
template <std::size_t N>
void ReportCallsNotAllowed(const std::vector<CompiledCall>& calls, const AllowedCall (&list)[N],
                           const std::string& advice) {
  std::map<std::string, std::set<std::string>> found;  // object and function -> routines
  for (const CompiledCall& c : calls) {
    if (AllowedFor(list, c.function, c.routine) != nullptr) continue;
    found[c.object + ": " + c.function].insert(c.kind + ": " + c.routine);
  }
  for (const auto& [where, routines] : found) {
    std::string shown;
    for (const std::string& r : routines) shown += "\n    " + r;
    ADD_FAILURE() << where << " " << advice << shown;
  }
}

// An exception no function needs any more is gone from the list (but those the compiler may
// fold into their callers).
template <std::size_t N>
void ReportUnusedExceptions(const std::vector<CompiledCall>& calls, const AllowedCall (&list)[N]) {
  std::set<std::string> used;
  for (const CompiledCall& c : calls)
    if (const AllowedCall* a = AllowedFor(list, c.function, c.routine)) used.insert(a->function);
  for (const AllowedCall& a : list) {
    if (a.mayBeInlined) continue;
    EXPECT_TRUE(used.count(a.function)) << a.function << " no longer calls " << a.routines << ": take it out";
  }
}

}  // namespace txtest
