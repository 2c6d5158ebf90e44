#pragma once
// The brought-forward reference of a load value: "#" + item number + "R" + reaction number
// (1 or 2), then "D" (dead part) or "L" (live part) in a dead + live project. The reaction
// is asked of the main window. An invalid reference is marked with "?" in front and is 0.
#include <cstddef>
#include <functional>
#include <string>

float LinkedReaction(std::string& xp);

// A reference read whole: the item, the reaction (1 or 2) and the part asked ('D', 'L', or
// '\0' for both). The whole text is the reference or it is none: "#1R1Dx2" or "#1R1D+5"
// is no reference (never the bare "#1R1D" with the rest dropped). In a dead + live project
// the part is required; in a total-load project "L" is refused and a "D" (a dead + live
// file's form) stands for both.
struct TReferenceRead {
  int item = -1;
  int reaction = 0;
  char part = '\0';
  bool Ok() const { return item >= 0; }
};
TReferenceRead ReadReference(const std::string& xp, bool deadLive);

// The item number a reference names ("#12R1D" names 12): the text between "#" and the first
// "R" read as a whole number; -1 when it is none (or the text is no reference).
int ReferencedItemNo(const std::string& xp);

// An item brings forward only from an earlier item: a reference naming the item itself or a
// later one is refused by every item kind. Empty when item ownerId may take xp, else what the
// user is told ("Item 7 cannot bring forward a load from itself"). ownerId 0 (the default
// data of a new member) takes any item.
std::string ReferenceOrderFault(const std::string& xp, int ownerId);

// The value of one load text of a column or a post (its dead or live part), one rule for both:
//  - a brought-forward reference is first put right (validate, the item kind's own check);
//    one that names this item or a later one is refused (the "B/F load error" warning), marked
//    "?" and cut to maxLength;
//  - a text marked "?" is 0;
//  - a reference is resolved (LinkedReaction); one that gives no reaction is marked "?", is
//    0, and is warned about with who's name: warn(who + " invalid load expression", the
//    text without its mark), shown as the item kind shows it;
//  - any other text is an expression: evaluate gives its value (and may put the text right).
// ownerId: the item's number.
struct TLoadPartRules {
  int ownerId = 0;
  std::string who;
  int maxLength = 20;
  void (*validate)(std::string& xp) = nullptr;
  std::function<void(const std::string& message, const std::string& detail)> warn;
  std::function<double(std::string& xp)> evaluate;
};
float LoadPartValue(std::string& xp, const TLoadPartRules& rules);
