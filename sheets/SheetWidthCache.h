#pragma once
// The widths of sheet texts already measured, per font and resolution (a key the measuring
// side makes), so that repaints and layouts measure each text once. The program keeps one
// (SheetWidths); it forgets everything when it grows past its limit, which bounds memory
// whatever the sheets hold. Measuring is exact, so a width found is the width measured.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sheets/FontKeyedCache.h"

class TSheetWidthCache {
 public:
  // Texts looked up as views without building a string.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view s) const { return std::hash<std::u32string_view>{}(s); }
  };
  using TWidths = std::unordered_map<std::u32string, int, Hash, std::equal_to<>>;

  explicit TSheetWidthCache(std::size_t limit = 50000) : cache_(limit) {}

  // The widths of one font at one resolution; the same object for the same key while the
  // cache lives.
  TWidths& For(const std::string& key) { return cache_.For(key); }
  // The width kept for text, or nullptr.
  const int* Find(const TWidths& widths, std::u32string_view text) const;
  // Keeps a measured width; past the limit every font's widths are forgotten first.
  void Keep(TWidths& widths, std::u32string_view text, int width);
  std::size_t Count() const { return cache_.Count(); }
  // Forgets every width (a program starting afresh).
  void Clear() { cache_.Clear(); }

 private:
  TFontKeyedCache<TWidths> cache_;
};

// The program's cache (the GUI thread's).
TSheetWidthCache& SheetWidths();
