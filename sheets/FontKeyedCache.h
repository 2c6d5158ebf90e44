#pragma once
// Things worked out for sheet text kept per font and resolution (a key the measuring or
// drawing side makes), each font's in a map of its own that stays the same object while the
// cache lives. Past its limit everything is forgotten before the next is kept, which bounds
// the memory whatever the sheets hold.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

template <class TMap>
class TFontKeyedCache {
 public:
  explicit TFontKeyedCache(std::size_t limit) : limit_(limit) {}

  // The map of one font at one resolution; the same object for the same key.
  TMap& For(const std::string& key) {
    auto& slot = fonts_[key];
    if (!slot) slot = std::make_unique<TMap>();
    return *slot;
  }
  // Keeps value for text in map (one that For answered); past the limit every font's map is
  // emptied first. The entry for text.
  template <class TText, class TValue>
  typename TMap::iterator Keep(TMap& map, TText&& text, TValue&& value) {
    if (count_ >= limit_) Clear();
    auto [it, added] = map.emplace(std::forward<TText>(text), std::forward<TValue>(value));
    if (added) ++count_;
    return it;
  }
  std::size_t Count() const { return count_; }
  // Forgets everything kept.
  void Clear() {
    for (auto& [key, map] : fonts_) map->clear();
    count_ = 0;
  }

 private:
  std::unordered_map<std::string, std::unique_ptr<TMap>> fonts_;
  std::size_t count_ = 0;
  std::size_t limit_;
};
