#pragma once
// The standard timber sizes: comma lists of widths and depths that the size searches and
// the size lists of the beam and post edit dialogs draw on.
#include <string>
#include <vector>

// Two comma lists of size entries: a size text the expression evaluator reads ("47",
// "72mm", "2no 47") or "?", the marker that opens the beam lists.
struct TStdDims {
  std::string Widths;
  std::string Depths;
  friend bool operator==(const TStdDims&, const TStdDims&) = default;
};

extern const TStdDims DefaultBeamStdDims;
extern const TStdDims DefaultPostStdDims;

// The current lists, as read from the settings.
extern TStdDims BeamStdDims;
extern TStdDims PostStdDims;

// True when every entry of List is "?"-led or starts (after leading blanks and an optional
// sign) with a whole number above 0, text being allowed after the number ("72mm",
// "2no 47"). The first entry that fails ends the check and is left in BadEntry. An empty
// list passes this test; StdDimsEditOK refuses it where lists are edited.
bool CheckStdDimList(const std::string& List, std::string& BadEntry);

// The entries of a list in order, as they stand between the commas.
std::vector<std::string> StdDimEntries(const std::string& List);

// A list holds no entry at all when it is empty or only blanks.
bool StdDimListIsEmpty(const std::string& List);

// The lists as they are to be used once read (from the settings or anywhere else): a list
// that holds nothing becomes the default list.
TStdDims StdDimsAsRead(const TStdDims& read, const TStdDims& defaults);

// The check made when the STANDARD TIMBER DIMENSIONS dialog is closed with OK: the widths,
// then the depths; each list that fails gets its warning dialog ("Invalid entry ..." or,
// for an empty list, a request for at least one size). True when both pass.
bool StdDimsEditOK(const std::string& widths, const std::string& depths);

// OK of the dialog: when StdDimsEditOK passes both lists replace those of Dims at once and
// the result is true; otherwise Dims is unchanged.
bool ApplyStdDimsEdit(TStdDims& Dims, const std::string& widths, const std::string& depths);
