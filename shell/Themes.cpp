/*
 * Holds the theme tables as parallel arrays indexed by theme number and answers lookups with range
 * checks that give an empty string or nullptr outside. Captions carry one extra entry for the
 * no-theme index, which ThemeIndex also matches. Menu lines with access keys are worked out once,
 * on first call, from the menu captions. Colours exist only for indices below WindowsTheme.
 */
#include "shell/Themes.h"

#include <array>

namespace {
// Entries line up by index with kCaptions and kMenuCaptions, though a name may differ from its
// caption, as Cobalt XEMedia does from Cobalt.
constexpr std::array<const char*, ThemeCount> kStyleNames = {
    "Amakrits",       "Amethyst Kamri",  "Aqua Light Slate",    "Auric",        "Cobalt XEMedia",
    "Cyan Dusk",      "Golden Graphite", "Iceberg Classico",    "Lavender Classico", "Luna",
    "Metropolis UI Blue", "Obsidian",    "Sapphire Kamri",      "Silver",       "Sky",
    "Slate Classico", "Smokey Quartz Kamri", "Tablet Light",    "TabletDark",   "Windows"};

// One entry longer than the other tables: index NoTheme holds "?".
constexpr std::array<const char*, ThemeCount + 1> kCaptions = {
    "Amakrits", "Amethyst", "Aqua Light Slate", "Auric", "Cobalt",        "Cyan Dusk",    "Golden Graphite",
    "Iceberg",  "Lavender", "Luna",             "Metro Blue", "Obsidian", "Sapphire",     "Silver",
    "Sky",      "Slate",    "Smokey Quartz",    "Tablet Light", "Tablet Dark", "Windows", "?"};

constexpr std::array<const char*, ThemeCount> kMenuCaptions = {
    "Amakrits", "Amethyst",   "Aqua Light Slate", "Auric",    "Cobalt",       "Cyan Dusk",    "Golden Graphite",
    "Iceberg",  "Lavender",   "Luna",             "Metro Blue", "Obsidian",   "Sapphire",     "Silver",
    "Sky",      "Slate Grey", "Smoky Quartz",     "Tablet Light", "Tablet Dark", "Windows Grey"};

// Window, window text, base, alternate base, text, button, button text, highlight,
// highlighted text, dark.
constexpr std::array<TThemeColours, WindowsTheme> kColours = {{
    {0x3C3F41, 0xE0E0E0, 0x2B2B2B, 0x333638, 0xE0E0E0, 0x45494A, 0xE0E0E0, 0xE8A33D, 0x000000, true},   // Amakrits
    {0xE6E0EE, 0x1E1428, 0xFFFFFF, 0xF3EFF8, 0x1E1428, 0xD9CFE6, 0x1E1428, 0x7650A0, 0xFFFFFF, false},  // Amethyst
    {0xE4EAEE, 0x1A2630, 0xFFFFFF, 0xF0F4F7, 0x1A2630, 0xD3DEE5, 0x1A2630, 0x2A7398, 0xFFFFFF, false},  // Aqua
    {0x3A3A3A, 0xF0E6C8, 0x2E2E2E, 0x363636, 0xF0E6C8, 0x4A4638, 0xF0E6C8, 0xD4A634, 0x000000, true},   // Auric
    {0x1E2A3A, 0xE6ECF2, 0x16202C, 0x1C2836, 0xE6ECF2, 0x2A3A50, 0xE6ECF2, 0x2C62B8, 0xFFFFFF, true},   // Cobalt
    {0x26313A, 0xDDEEF2, 0x1D262D, 0x232D35, 0xDDEEF2, 0x33434E, 0xDDEEF2, 0x26A9C6, 0x000000, true},   // Cyan Dusk
    {0x333333, 0xEAEAEA, 0x262626, 0x2E2E2E, 0xEAEAEA, 0x404040, 0xEAEAEA, 0xE0B040, 0x000000, true},   // Golden
    {0xEEF4F8, 0x102030, 0xFFFFFF, 0xF5F9FB, 0x102030, 0xDCE8F0, 0x102030, 0x2F6FAF, 0xFFFFFF, false},  // Iceberg
    {0xECEAF4, 0x201A30, 0xFFFFFF, 0xF5F4FA, 0x201A30, 0xDDD9EC, 0x201A30, 0x7B68B5, 0xFFFFFF, false},  // Lavender
    {0xECE9D8, 0x000000, 0xFFFFFF, 0xF7F6EE, 0x000000, 0xECE9D8, 0x000000, 0x316AC5, 0xFFFFFF, false},  // Luna
    {0xF0F0F0, 0x202020, 0xFFFFFF, 0xF7F7F7, 0x202020, 0xE6E6E6, 0x202020, 0x0F6FB0, 0xFFFFFF, false},  // Metro
    {0x2D2D30, 0xF1F1F1, 0x1E1E1E, 0x262628, 0xF1F1F1, 0x3F3F46, 0xF1F1F1, 0x007ACC, 0xFFFFFF, true},   // Obsidian
    {0xDDE6F2, 0x0F1E33, 0xFFFFFF, 0xEEF3F9, 0x0F1E33, 0xC9D7EA, 0x0F1E33, 0x1F4E99, 0xFFFFFF, false},  // Sapphire
    {0xE8E8EC, 0x202024, 0xFFFFFF, 0xF3F3F5, 0x202024, 0xD8D8DE, 0x202024, 0x58677F, 0xFFFFFF, false},  // Silver
    {0xE3EFFA, 0x0C2036, 0xFFFFFF, 0xF1F7FD, 0x0C2036, 0xCFE3F5, 0x0C2036, 0x1F6FC8, 0xFFFFFF, false},  // Sky
    {0xDCE0E4, 0x1C2228, 0xFFFFFF, 0xEDEFF1, 0x1C2228, 0xC8CED4, 0x1C2228, 0x5A6A7A, 0xFFFFFF, false},  // Slate
    {0x4B4646, 0xF0EAEA, 0x3A3636, 0x433E3E, 0xF0EAEA, 0x5A5454, 0xF0EAEA, 0xB58E7A, 0x000000, true},   // Smokey
    {0xF7F7F7, 0x1A1A1A, 0xFFFFFF, 0xF2F2F2, 0x1A1A1A, 0xFFFFFF, 0x1A1A1A, 0x1F64BA, 0xFFFFFF, false},  // Tablet Light
    {0x2B2B2B, 0xF0F0F0, 0x202020, 0x282828, 0xF0F0F0, 0x3A3A3A, 0xF0F0F0, 0x1F64BA, 0xFFFFFF, true},   // Tablet Dark
}};
}  // namespace

std::string ThemeMenuCaption(int i) {
  return i >= 0 && i < ThemeCount ? kMenuCaptions[static_cast<std::size_t>(i)] : "";
}

std::string ThemeMenuLine(int i) {
  if (i < 0 || i >= ThemeCount) return "";
  // Each line in turn takes the first free letter that starts a word, else the first free
  // letter of its caption.
  static const std::array<std::string, ThemeCount> lines = [] {
    std::array<std::string, ThemeCount> out;
    // One slot per letter, shared by upper and lower case, so an access key is never reused in
    // either case.
    bool used[26] = {};
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Valid only for letters, which is why the letter test comes first in the condition below.
    const auto slot = [](char c) { return (c >= 'a' ? c - 'a' : c - 'A'); };
    for (std::size_t n = 0; n < out.size(); ++n) {
      const std::string caption = kMenuCaptions[n];
      std::size_t at = std::string::npos;
      // Pass 0 accepts only word starts, pass 1 any letter. Amakrits takes A; Amethyst then finds
      // A used and falls to m; Aqua Light Slate takes the L of Light.
      for (int pass = 0; pass < 2 && at == std::string::npos; ++pass)
        for (std::size_t k = 0; k < caption.size() && at == std::string::npos; ++k) {
          const bool wordStart = k == 0 || caption[k - 1] == ' ';
          if (letter(caption[k]) && !used[slot(caption[k])] && (pass == 1 || wordStart)) at = k;
        }
      // With no free letter in the caption, the line is the caption with no access key.
      if (at == std::string::npos) {
        out[n] = caption;
        continue;
      }
      used[slot(caption[at])] = true;
      out[n] = caption.substr(0, at) + "&" + caption.substr(at);
    }
    return out;
  }();
  return lines[static_cast<std::size_t>(i)];
}

std::string ThemeStyleName(int i) { return i >= 0 && i < ThemeCount ? kStyleNames[static_cast<std::size_t>(i)] : ""; }

// Unlike the other lookups, accepts ThemeCount itself and so reaches the "?" entry.
std::string ThemeCaption(int i) { return i >= 0 && i <= ThemeCount ? kCaptions[static_cast<std::size_t>(i)] : ""; }

int ThemeIndex(const std::string& caption) {
  // Stays 9 when nothing matches. The loop has no break, so a caption listed twice resolves to its
  // last index.
  int found = 9;
  for (int i = 0; i <= ThemeCount; ++i)
    if (caption == kCaptions[static_cast<std::size_t>(i)]) found = i;
  return found;
}

// Negative values, 19, and 20 and above all map to WindowsTheme.
int ThemeToApply(int index) { return index >= 0 && index < WindowsTheme ? index : WindowsTheme; }

const TThemeColours* ThemeColours(int i) {
  // The table stops before WindowsTheme, so index 19 gets nullptr, as an out-of-range index does.
  return i >= 0 && i < WindowsTheme ? &kColours[static_cast<std::size_t>(i)] : nullptr;
}
