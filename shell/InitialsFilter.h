#pragma once
// The rules of the initials as the user types them.
#include <string>

// At most this many characters of initials are typed.
inline constexpr std::size_t kMaxInitials = 4;

// The initials edit's text after each change: every lower-case letter a to z becomes upper
// case, except a "c" that is the first character or follows an "M" (so "mcd" gives "McD");
// then every character other than A to Z, that "c" and "-" is removed.
std::string FilterInitials(const std::string& typed);

// The text of the edit after typing `keys` one by one into it: a character is taken while
// the edit holds fewer than kMaxInitials characters, and the filter runs after each one.
std::string TypeInitials(const std::string& keys);

// Initials that are never taken into use.
bool InitialsRefused(const std::string& initials);

// Whether the start-up asks for the initials: none are known, the user is not the only user
// of the program, or the stored initials are ones that are never used.
bool InitialsNeeded(const std::string& initials, int status);
