#pragma once
// Checks the compound-file tests share.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/compound/CompoundFile.h"

namespace txtest {

// The tree read holds what was written, found by exact name at every level: kinds, bytes,
// class ids and the number of elements of every storage.
inline void ExpectAsWritten(const txp::TCompoundElement& read, const txp::TCompoundElement& written,
                            const std::string& where) {
  ASSERT_EQ(read.storage, written.storage) << where;
  EXPECT_TRUE(read.bytes == written.bytes) << where;
  if (!read.storage) return;
  EXPECT_EQ(read.classId, written.classId) << where;
  ASSERT_EQ(read.children.size(), written.children.size()) << where;
  for (const txp::TCompoundElement& w : written.children) {
    const txp::TCompoundElement* r = read.Find(w.name);
    ASSERT_NE(r, nullptr) << where << ": \"" << w.name << "\" is missing";
    ExpectAsWritten(*r, w, where + "/" + w.name);
  }
}

// A table row's description as a test's name: letters and digits.
inline std::string CaseTestName(const char* name) {
  std::string out;
  for (const char* p = name; *p != '\0'; ++p) out += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
  return out;
}

}  // namespace txtest
