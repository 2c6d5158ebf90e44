#pragma once
// What a renumbering of the item list did: the old and the new number of every item whose
// number changed. Open editors follow their items with it, and rewrite the brought-forward
// references ("#" + item + "R" ...) in the texts they hold but have not applied yet.
#include <string>
#include <utility>
#include <vector>

using TRenumbering = std::vector<std::pair<int, int>>;  // (old number, new number)

// The new number of item `old`, or `old` when the renumbering did not move it.
int RenumberedId(const TRenumbering& moved, int old);
// Every reference "#" + n + "R" in text takes n's new number, all at once (so a chain such
// as 3 -> 2, 2 -> 1 never moves a reference twice); other text is left as it is.
std::string RenumberReferences(const std::string& text, const TRenumbering& moved);
