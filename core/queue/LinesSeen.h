#pragma once
// The fields an item has taken from their own lines since its lines began to be read. Some
// lines also give other fields their starting values (an older file holds no line for them);
// such a line gives a starting value only to a field whose own line has not been read, so
// that a field read from its own line is never undone by a line after it, whatever the order
// of the lines, while a file without the field's line still gets the starting value. Outside
// a reading (core/queue/ProjectReading.h) each line given to an item is a command of its own:
// nothing counts as read before it.
#include <set>
#include <string>

#include "core/queue/ProjectReading.h"

class TLinesSeen {
 public:
  void Mark(const std::string& field) { seen_.insert(field); }
  bool Has(const std::string& field) const { return LinesBeingRead() && seen_.count(field) != 0; }
  // A field read again for a new part (a load's lines after its name line).
  void Forget(const std::string& field) { seen_.erase(field); }
  void Clear() { seen_.clear(); }

 private:
  std::set<std::string> seen_;
};
