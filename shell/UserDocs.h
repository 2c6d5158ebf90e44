#pragma once
// The user's own documents (titles and files or web addresses) offered by the main window's
// documents menu: packing the editor's rows into the twenty kept entries.
#include <array>
#include <string>
#include <vector>

inline constexpr int UserDocCount = 20;

struct TUserDocRow {
  std::string Title;
  std::string File;
};

// The rows, in the order shown, whose title is not empty become documents 1, 2, ...; the
// remaining entries up to 20 are cleared. A row with a file but no title is dropped.
void PackUserDocs(const std::vector<TUserDocRow>& rows, std::array<std::string, UserDocCount>& titles,
                  std::array<std::string, UserDocCount>& files);
