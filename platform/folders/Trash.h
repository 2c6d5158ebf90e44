#pragma once
// The freedesktop trash of the user: $XDG_DATA_HOME/Trash with files/ and info/.
#include <filesystem>
#include <string>

namespace txp {

std::filesystem::path TrashFolder();

// Moves a file or folder into the trash with its .trashinfo record (original path and
// deletion time), so the desktop's trash can put it back. A name already in the trash gets
// " (2)", " (3)" ... False on failure, with the reason in *error when given.
// *trashedAs, when given, receives the path inside the trash.
bool MoveToTrash(const std::filesystem::path& path, std::string* error = nullptr,
                 std::filesystem::path* trashedAs = nullptr);

// Puts a copy of a file into the trash, recorded under the file's own path as MoveToTrash
// records it; the file stays where it is. For a file about to be replaced in place: the
// old contents can be had back from the trash, and the file is never missing meanwhile.
bool CopyToTrash(const std::filesystem::path& path, std::string* error = nullptr,
                 std::filesystem::path* trashedAs = nullptr);

// The Path= form of the trash record: percent-encoding of every byte outside the unreserved
// characters and "/".
std::string TrashInfoPathEncode(const std::string& absolutePath);

}  // namespace txp
