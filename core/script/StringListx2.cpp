#include "core/script/StringListx2.h"

#include <fstream>
#include <stdexcept>

#include "core/UserMessages.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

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

bool TStringListx2::SaveExpandedFile(const std::string& fn) const {
  std::vector<std::string> lines;
  for (const auto& entry : entries_) {
    lines.push_back(std::string(80, '-'));
    lines.push_back(entry->text);
    lines.emplace_back();
    lines.insert(lines.end(), entry->sub.begin(), entry->sub.end());
  }
  std::ofstream out(fn, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << txp::EncodeWin1252(txp::JoinTextLines(lines));
  return static_cast<bool>(out.flush());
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
