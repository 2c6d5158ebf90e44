/*
 * Maps a compound file into memory, indexes its directory from the mapped bytes, and reads each
 * stream through that index only when asked, so Read needs a successful Open first.
 */
#include "platform/compound/CompoundView.h"

namespace txp {

void TCompoundView::Close() {
  file_.Close();
  open_ = false;
  index_ = {};
}

bool TCompoundView::Open(const std::string& path, std::string* error) {
  Close();
  std::string why;
  if (!MapNamedFile(path, file_, &why, kMaxCompoundFileBytes)) {
    if (error != nullptr) *error = "The file could not be read: " + why;
    return false;
  }
  open_ = true;
  if (!IndexCompound(Bytes(), index_, error)) {
    // Close releases the mapping and resets the index, so a failed index leaves the view as closed
    // as before Open.
    Close();
    return false;
  }
  return true;
}

bool TCompoundView::Read(const TCompoundElement& stream, std::string& out, std::string* error) const {
  return CompoundStreamBytes(Bytes(), index_, stream, out, error);
}

}  // namespace txp
