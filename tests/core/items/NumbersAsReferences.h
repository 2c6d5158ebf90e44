#pragma once
// The item numbers a test item uses, walked as the references a load would hold ("#3R1"):
// the base item's walk finds and renumbers them as it does a beam's ("?" for a cut item
// becomes 0).
#include <functional>
#include <string>
#include <vector>

#include "core/model/ReferenceTexts.h"

inline void WalkNumbersAsReferences(std::vector<int>& numbers, const std::function<void(std::string&)>& f) {
  for (int& u : numbers) {
    std::string t = "#" + std::to_string(u) + "R1";
    f(t);
    int now = 0;
    EachReferenceIn(t, [&](std::size_t, std::size_t, int n) { now = n; });
    u = now;
  }
}
