/*
 * Copies the titled rows into the two arrays in order, skipping rows with no title and any beyond
 * the twentieth, then clears the entries left over.
 */
#include "shell/UserDocs.h"

void PackUserDocs(const std::vector<TUserDocRow>& rows, std::array<std::string, UserDocCount>& titles,
                  std::array<std::string, UserDocCount>& files) {
  std::size_t n = 0;
  for (const TUserDocRow& row : rows) {
    if (row.Title.empty() || n == titles.size()) continue;
    titles[n] = row.Title;
    files[n] = row.File;
    ++n;
  }
  for (; n < titles.size(); ++n) {
    titles[n].clear();
    files[n].clear();
  }
}
