#pragma once
// A string list whose every entry owns a string list of its own.
#include <memory>
#include <string>
#include <vector>

class TStringListx2 {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Strings(int i) const { return entries_.at(static_cast<std::size_t>(i))->text; }
  // Appends an entry with an empty sub-list; its index.
  int Add(const std::string& s);

  // The sub-list of entry x; entries with empty sub-lists are appended until x exists. A
  // bad index shows the warning "Error" / "TStringListx2.GetSubList error: " + message and
  // gives nullptr.
  std::vector<std::string>* GetSubList(int x);

  // Clears, then copies every entry with a copy of its sub-list.
  void Assign(const TStringListx2& source);
  // Clears, then takes the lines as entries with empty sub-lists.
  void Assign(const std::vector<std::string>& source);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::string text;
    std::vector<std::string> sub;
  };
  // Entries are held by pointer so that a sub-list handed out stays where it is while
  // entries are added.
  std::vector<std::unique_ptr<Entry>> entries_;
};
