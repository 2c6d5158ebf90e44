/*
 * Finds widths by view through the transparent hash, copies the text into a string only when
 * keeping it, and serves one static cache.
 */
#include "sheets/SheetWidthCache.h"

const int* TSheetWidthCache::Find(const TWidths& widths, std::u32string_view text) const {
  const auto it = widths.find(text);
  return it == widths.end() ? nullptr : &it->second;
}

void TSheetWidthCache::Keep(TWidths& widths, std::u32string_view text, int width) {
  cache_.Keep(widths, std::u32string(text), width);
}

TSheetWidthCache& SheetWidths() {
  static TSheetWidthCache cache;
  return cache;
}
