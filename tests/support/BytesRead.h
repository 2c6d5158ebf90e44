#pragma once
// How many bytes this process has read through read() so far: rchar of /proc/self/io. The
// tests of files refused by their size compare it before and after an opening.
#include <fstream>
#include <string>

namespace txtest {

// -1 when the count is not known.
inline long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = -1;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

}  // namespace txtest
