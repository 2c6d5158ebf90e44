#pragma once
// Compound files (structured storage): a root storage holding named streams and
// sub-storages. A file is read whole into a tree of elements and written whole: a save
// builds the new file in memory, writes it beside the old one and renames it over. Reading
// and writing are the program's own, each one pass over the file however many elements a
// storage holds. Every element and class id read is written back as it
// was, so elements this program does not know survive a save untouched.
// This header holds no glib types: Qt code may include it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/compound/CompoundShape.h"

namespace txp {

using TClassId = std::array<std::uint8_t, 16>;

// Element names are limited by the file format, in UTF-16 units; longer names are refused
// before a save and when read.
inline constexpr std::size_t MaxCompoundNameLength = 31;

struct TCompoundElement {
  std::string name;
  bool storage = false;
  std::string bytes;                       // a stream's contents
  TClassId classId{};                      // a storage's class id (all zero: none)
  std::vector<TCompoundElement> children;  // a storage's elements; read, in the order of their
                                           // names (CompoundName.h)

  // The child of that name as the format compares names, whatever their case
  // (equal CompoundNameKey, CompoundName.h: a file's "TITLES" is its "Titles"), or nullptr.
  const TCompoundElement* Find(std::string_view childName) const;
  TCompoundElement* Find(std::string_view childName);
  // The stream of that name (found as Find finds it, keeping the name it has), made (at the
  // end) when missing; a storage of that name is replaced by an empty stream.
  TCompoundElement& Stream(std::string_view childName);
  // Removes the child Find finds; false when there is none.
  bool Remove(std::string_view childName);
};

struct TCompoundFile {
  int version = 3;  // 3: 512-byte sectors; 4: 4096-byte sectors
  TCompoundElement root{"Root Entry", true, {}, {}, {}};
};

// Whether the bytes begin with the compound-file signature.
bool HasCompoundSignature(std::string_view bytes);
// Whether the file exists and begins with the compound-file signature.
bool IsCompoundFile(const std::string& path);

// Reads every element of a compound file held in memory, a storage's elements hung from it in
// any tree shape. On failure returns false with a message in *error; out then holds the
// elements read before the failure. A file holding names BuildCompound refuses (empty, too
// long, two of one storage equal whatever their case) is refused with BuildCompound's
// sentence.
bool ParseCompound(std::string_view bytes, TCompoundFile& out, std::string* error = nullptr);
// The same for a file on disk.
bool LoadCompound(const std::string& path, TCompoundFile& out, std::string* error = nullptr);

// A compound file held in memory (or mapped, CompoundView.h) whose shape and names are
// checked as ParseCompound checks them, without a stream's bytes copied: the elements of its
// root by name (streams empty), from which one stream is then read.
struct TCompoundIndex {
  TCompoundElement root;               // as ParseCompound reads it, every stream empty
  std::vector<std::size_t> rootIndex;  // the place in walk of each of root's children
  TCompoundWalk walk;
};
bool IndexCompound(std::string_view bytes, TCompoundIndex& out, std::string* error = nullptr);
// The bytes of child, a stream among index.root's children (found by root.Find), read from the file's bytes.
bool CompoundStreamBytes(std::string_view bytes, const TCompoundIndex& index, const TCompoundElement& child,
                         std::string& out, std::string* error = nullptr);
// The length the directory gives such a stream.
std::uint64_t CompoundStreamSize(const TCompoundIndex& index, const TCompoundElement& child);

// The elements of storage, itself included: what a compound file's directory lists.
std::size_t CompoundElementCount(const TCompoundElement& storage);

// The bytes of a compound file holding the tree. False (with *error) when a name is empty
// or too long, a storage holds two elements of one name whatever their case, the tree is beyond what the
// reader takes back (more than kMaxCompoundEntries elements, storages nested deeper than
// kMaxCompoundNesting, a stream over kMaxCompoundStreamBytes; CompoundShape.h), or the bytes
// built fail the reader's check of their shape.
bool BuildCompound(const TCompoundFile& file, std::string& bytes, std::string* error = nullptr);
// Writes the tree to path through a temporary file renamed over it: a failure leaves any
// old file as it was.
// replaceLink: a symbolic link at path is replaced by the file, never written through.
bool SaveCompound(const std::string& path, const TCompoundFile& file, std::string* error = nullptr,
                  bool replaceLink = false);

}  // namespace txp
