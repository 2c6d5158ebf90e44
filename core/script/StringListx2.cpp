#include "core/script/StringListx2.h"

#include <stdexcept>

#include "core/UserMessages.h"

namespace {
// More entries than any use of the list could want: an index beyond is a fault, not a
// request to fill memory.
constexpr int kMaxEntries = 1'000'000;
}  // namespace

int TStringListx2::Add(const std::string& s) {
  entries_.push_back(std::make_unique<Entry>(Entry{s, {}}));
  return Count() - 1;
}

std::vector<std::string>* TStringListx2::GetSubList(int x) {
  try {
    if (x < 0 || x >= kMaxEntries)
      throw std::out_of_range("List index out of bounds (" + std::to_string(x) + ")");
    while (Count() <= x) Add("");
    return &entries_[static_cast<std::size_t>(x)]->sub;
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("TStringListx2.GetSubList error: ") + e.what());
    return nullptr;
  }
}

void TStringListx2::Assign(const TStringListx2& source) {
  if (&source == this) return;
  Clear();
  for (const auto& entry : source.entries_) entries_.push_back(std::make_unique<Entry>(*entry));
}

void TStringListx2::Assign(const std::vector<std::string>& source) {
  Clear();
  for (const std::string& s : source) Add(s);
}
