#include "sheets/SheetWidthCache.h"

TSheetWidthCache::TWidths& TSheetWidthCache::For(const std::string& key) {
  auto& slot = fonts_[key];
  if (!slot) slot = std::make_unique<TWidths>();
  return *slot;
}

const int* TSheetWidthCache::Find(const TWidths& widths, std::u32string_view text) const {
  const auto it = widths.find(text);
  return it == widths.end() ? nullptr : &it->second;
}

void TSheetWidthCache::Clear() {
  for (auto& [key, w] : fonts_) w->clear();
  count_ = 0;
}

void TSheetWidthCache::Keep(TWidths& widths, std::u32string_view text, int width) {
  if (count_ >= limit_) Clear();
  if (widths.emplace(std::u32string(text), width).second) ++count_;
}

TSheetWidthCache& SheetWidths() {
  static TSheetWidthCache cache;
  return cache;
}
