#pragma once
// The live part of a load brought forward from another item, as the pieces it is made of.
//
// A reaction or an axial load handed on by one item to another is one signed figure on the
// sheet and in the file, but its live part is the sum of the giving item's live pieces (a
// beam's live loads split at its supports, a column's or post's loads), each of which may be
// present or absent by itself, upward ones among them. The receiving item takes each piece on
// or off where it makes its own checked value worse, as it does its own live loads; the
// pieces travel on through every link of a chain (a beam on a beam on a post), each keeping
// the item and the number it started with, so a piece reaching an item by one load is one
// switch there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TLiveShare {
  int item = 0;   // the item whose live load the piece is
  int piece = 0;  // its number there
  double value = 0;  // what it adds to the figure brought forward, kN (down positive)
};
using TLiveShares = std::vector<TLiveShare>;

// Adds share into shares, summing it into a share of the same piece.
void AddLiveShare(TLiveShares& shares, const TLiveShare& share);

// Where the pieces of an item's reaction (1 or 2; a column or post: its axial load) are asked:
// the program's main window answers for the items of its project. Empty: the item gives no
// pieces (none installed, no such item, a project of total loads), and the figure is taken as
// one value.
using TLiveSharesSource = std::function<TLiveShares(int item, int reactNo)>;
void SetLiveSharesSource(TLiveSharesSource source);

// The pieces of the live part a brought-forward reference names ("#3R2L" in a project of dead
// + live loads), as resolved by LinkedReaction; empty for any other text.
TLiveShares BroughtForwardLiveShares(const std::string& xp);

// The pieces a load takes in a check: those brought forward, or, where there are none, its own
// live part as one piece of (item, piece) when not 0.
TLiveShares PiecesOrOwn(const TLiveShares& brought, double live, int item, int piece);

// A copy of load l (a column's or post's) at its place carrying the parts dead and live, named
// name: a face load's moment about its axis is (dead + live) x armM and its dead part's
// dead x armM, armM the arm in m. The piece each load's PartOf gives.
template <class Load>
std::unique_ptr<Load> LoadPieceOf(const Load& l, float dead, float live, const std::string& name, double armM) {
  auto p = std::make_unique<Load>(l.Owner);
  p->fData = l.fData;
  p->fData.LdName = name;
  p->Offset = l.Offset;
  p->Dead = dead;
  p->Live = live;
  p->Total = dead + live;
  const bool aboutX = l.fData.ActsAt == '1' || l.fData.ActsAt == '2';
  if (aboutX || l.fData.ActsAt == '3' || l.fData.ActsAt == '4') {
    (aboutX ? p->Mxx : p->Myy) = static_cast<float>(static_cast<double>(p->Total) * armM);
    (aboutX ? p->DeadMxx : p->DeadMyy) = static_cast<float>(static_cast<double>(dead) * armM);
  }
  return p;
}

// The loads of a column or post as its checks arrange them: a load whose live part is brought
// forward becomes one load per piece at the same place (the first keeping the dead part, each
// named after the load and its part), every other load stays as it is. Load gives PartOf(dead,
// live, name): a copy at its place carrying those parts.
template <class Load>
std::vector<std::unique_ptr<Load>> LoadsByPiece(const std::vector<std::unique_ptr<Load>>& loads) {
  std::vector<std::unique_ptr<Load>> out;
  for (const auto& l : loads) {
    const TLiveShares& pieces = l->BroughtLive;
    if (pieces.empty()) {
      out.push_back(l->PartOf(l->Dead, l->Live, l->fData.LdName));
      continue;
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      // A piece is named by the load it comes in and the item whose live load it is, so that an
      // arrangement on the sheet says which live load it leaves off.
      const std::string name = pieces.size() == 1 ? l->fData.LdName
                               : (l->fData.LdName.empty() ? std::string("B/F") : l->fData.LdName) +
                                     ": live load " + std::to_string(k + 1) + " of " +
                                     std::to_string(pieces.size()) + " from item " + std::to_string(pieces[k].item);
      out.push_back(l->PartOf(k == 0 ? l->Dead : 0.0f, static_cast<float>(pieces[k].value), name));
      // The piece it is: a piece reaching the member by several loads is one live load there.
      out.back()->BroughtLive = {pieces[k]};
    }
  }
  return out;
}

// The live part of the loads of a column or post as pieces: each load's brought-forward
// pieces, or its own live part as piece (item, its index).
template <class Load>
TLiveShares LoadPieces(const std::vector<std::unique_ptr<Load>>& loads, int item) {
  TLiveShares shares;
  for (std::size_t i = 0; i < loads.size(); ++i)
    for (const TLiveShare& s : PiecesOrOwn(loads[i]->BroughtLive, loads[i]->Live, item, static_cast<int>(i)))
      AddLiveShare(shares, s);
  return shares;
}

// Whether a live part is upward, or may be: below 0, or brought forward with an upward piece.
bool MayActUpward(double live, const TLiveShares& brought);
// The name of load n (from 1) of item id as a list of upward loads gives it.
std::string UpwardLoadName(int id, int n, const std::string& name);

// The upward live loads of a column or post (see TBaseItem::UpwardLiveLoads).
template <class Load>
std::vector<std::string> UpwardLoadsOf(const std::vector<std::unique_ptr<Load>>& loads, int id) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (MayActUpward(loads[i]->Live, loads[i]->BroughtLive))
      names.push_back(UpwardLoadName(id, static_cast<int>(i) + 1, loads[i]->fData.LdName));
  return names;
}

// Whether some load of the list brings its live part forward as pieces.
template <class Load>
bool AnyBroughtLive(const std::vector<std::unique_ptr<Load>>& loads) {
  for (const auto& l : loads)
    if (!l->BroughtLive.empty()) return true;
  return false;
}
