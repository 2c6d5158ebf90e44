#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundName.h"
#include "platform/compound/CompoundShape.h"
#include "platform/compound/CompoundWrite.h"
#include "platform/codec/Utf16.h"
#include "platform/files/ReadNamedFile.h"

#include <fstream>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/registry/AtomicWrite.h"

namespace txp {

namespace {

constexpr unsigned char Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

// The elements the shape check walked, with their bytes taken from the sector chains it
// found to end: a file is read in one pass over its directory and its sectors, however many
// elements a storage holds.
class WalkReader {
 public:
  WalkReader(std::string_view bytes, const TCompoundWalk& walk) : b_(bytes), w_(walk) {}

  // withBytes false: the tree of names alone, every stream left empty; rootOrder, when given,
  // gets the walk's index of each element of the root in the order the tree lists them.
  bool Read(TCompoundElement& root, bool withBytes = true, std::vector<std::size_t>* rootOrder = nullptr) {
    const std::size_t n = w_.elements.size();
    if (n == 0 || w_.elements[0].type != 5) return Fail("the directory has no root");
    if (!MiniStreamSectors()) return false;
    withBytes_ = withBytes;
    rootOrder_ = rootOrder;
    children_.assign(n, {});
    for (std::size_t i = 1; i < n; ++i) children_[static_cast<std::size_t>(w_.elements[i].parent)].push_back(i);
    root.classId = w_.elements[0].classId;
    return Fill(0, root);
  }

  // The bytes of the stream at index i of the walk alone.
  bool ReadOne(std::size_t i, std::string& out) {
    if (w_.elements.empty() || w_.elements[0].type != 5) return Fail("the directory has no root");
    if (i >= w_.elements.size() || w_.elements[i].type != 2) return Fail("no such stream");
    return MiniStreamSectors() && StreamBytes(w_.elements[i], out);
  }

  std::string error;

 private:
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }

  // The elements of storage i, in the order a directory lists them.
  bool Fill(std::size_t i, TCompoundElement& into) {
    struct TListed {
      std::u16string key;
      TCompoundElement element;
      std::size_t index;
    };
    std::vector<TListed> listed;
    for (const std::size_t k : children_[i]) {
      const TCompoundWalk::Element& e = w_.elements[k];
      TCompoundElement c;
      c.name = DecodeUtf16(e.name, false);
      if (e.type == 1) {
        c.storage = true;
        c.classId = e.classId;
        if (!Fill(k, c)) return false;
      } else if (withBytes_ && !StreamBytes(e, c.bytes)) {
        return false;
      }
      std::u16string key = CompoundNameKey(c.name);
      listed.push_back({std::move(key), std::move(c), k});
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return CompoundKeyBefore(a.key, b.key); });
    into.children.reserve(listed.size());
    for (auto& l : listed) {
      into.children.push_back(std::move(l.element));
      if (i == 0 && rootOrder_ != nullptr) rootOrder_->push_back(l.index);
    }
    return true;
  }

  std::size_t SectorSize() const { return std::size_t{1} << w_.shift; }

  // The big sectors holding the small sectors: the root's chain.
  bool MiniStreamSectors() {
    if (!mini_.empty()) return true;
    const TCompoundWalk::Element& root = w_.elements[0];
    const std::size_t needed = (std::size_t{root.size} + SectorSize() - 1) / SectorSize();
    std::uint32_t at = root.start;
    for (std::size_t k = 0; k < needed; ++k) {
      if (at >= w_.fat.size()) return Fail("the small-sector stream is cut short");
      mini_.push_back(at);
      at = w_.fat[at];
    }
    return true;
  }

  // Copies n bytes at offset of the file, false when they lie past its end.
  bool Copy(std::size_t offset, std::size_t n, std::string& out) {
    if (offset > b_.size() || n > b_.size() - offset) return Fail("a stream could not be read to its end");
    out.append(b_.data() + offset, n);
    return true;
  }

  bool StreamBytes(const TCompoundWalk::Element& e, std::string& out) {
    if (e.size > kMaxCompoundFileBytes - total_) return Fail("a stream is larger than the file can hold");
    total_ += e.size;
    out.reserve(e.size);
    std::size_t left = e.size;
    std::uint32_t at = e.start;
    if (e.size < kMiniCutoff) {
      while (left > 0) {
        const std::size_t offset = std::size_t{at} << kMiniShift;
        const std::size_t sector = offset >> w_.shift;
        if (at >= w_.miniFat.size() || sector >= mini_.size()) return Fail("a stream could not be read to its end");
        const std::size_t n = std::min<std::size_t>(left, std::size_t{1} << kMiniShift);
        // The small-sector stream ends at its declared size, which need not fill its last
        // small sector.
        if (offset + n > w_.elements[0].size) return Fail("a stream could not be read to its end");
        if (!Copy(((std::size_t{mini_[sector]} + 1) << w_.shift) + (offset & (SectorSize() - 1)), n, out)) return false;
        left -= n;
        at = w_.miniFat[at];
      }
      return true;
    }
    while (left > 0) {
      if (at >= w_.fat.size()) return Fail("a stream could not be read to its end");
      const std::size_t n = std::min(left, SectorSize());
      if (!Copy((std::size_t{at} + 1) << w_.shift, n, out)) return false;
      left -= n;
      at = w_.fat[at];
    }
    return true;
  }

  static constexpr unsigned kMiniShift = 6;
  static constexpr std::uint32_t kMiniCutoff = 4096;
  std::string_view b_;
  const TCompoundWalk& w_;
  std::vector<std::vector<std::size_t>> children_;
  std::vector<std::uint32_t> mini_;
  std::uint64_t total_ = 0;
  bool withBytes_ = true;
  std::vector<std::size_t>* rootOrder_ = nullptr;
};

int HeaderVersion(std::string_view bytes) {
  if (bytes.size() < 0x1C) return 3;
  const int major = static_cast<unsigned char>(bytes[0x1A]) | (static_cast<unsigned char>(bytes[0x1B]) << 8);
  return major == 4 ? 4 : 3;
}

// The names of storage and of every storage inside it as the format takes them: none empty,
// none over MaxCompoundNameLength UTF-16 units, no two of one storage equal whatever their
// case. Both the writer and the reader hold a tree to this, with the same sentences.
bool CheckNames(const TCompoundElement& storage, std::string* error) {
  std::vector<std::pair<std::u16string, const TCompoundElement*>> keys;
  keys.reserve(storage.children.size());
  for (const auto& c : storage.children) {
    if (c.name.empty()) {
      SetError(error, "An element of a compound file has no name");
      return false;
    }
    std::u16string key = CompoundNameKey(c.name);
    if (key.size() > MaxCompoundNameLength) {
      SetError(error, "The element name \"" + c.name + "\" is longer than " +
                          std::to_string(MaxCompoundNameLength) + " characters");
      return false;
    }
    keys.emplace_back(std::move(key), &c);
  }
  // A storage just read is listed in order already.
  const auto before = [](const auto& a, const auto& b) { return CompoundKeyBefore(a.first, b.first); };
  if (!std::is_sorted(keys.begin(), keys.end(), before)) std::sort(keys.begin(), keys.end(), before);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i - 1].first != keys[i].first) continue;
    // Named in one order whatever order they are found in: the writer and the reader say the same.
    const std::string& a = std::min(keys[i - 1].second->name, keys[i].second->name);
    const std::string& b = std::max(keys[i - 1].second->name, keys[i].second->name);
    SetError(error, a == b ? "Two elements are named \"" + a + "\""
                           : "Two elements are named \"" + a + "\" and \"" + b +
                                 "\", which a compound file takes for one name whatever their case");
    return false;
  }
  for (const auto& c : storage.children)
    if (c.storage && !CheckNames(c, error)) return false;
  return true;
}

}  // namespace

namespace {

// The place of the child named name as the format compares names; children.size() when none.
// An exact match is looked for first: names are unique whatever their case, so it is the
// only one, and a library's thousands of lookups by number make no keys.
std::size_t ChildPlace(const std::vector<TCompoundElement>& children, std::string_view name) {
  for (std::size_t k = 0; k < children.size(); ++k)
    if (children[k].name == name) return k;
  const std::u16string key = CompoundNameKey(name);
  for (std::size_t k = 0; k < children.size(); ++k)
    if (CompoundNameKey(children[k].name) == key) return k;
  return children.size();
}

}  // namespace

const TCompoundElement* TCompoundElement::Find(std::string_view childName) const {
  const std::size_t k = ChildPlace(children, childName);
  return k < children.size() ? &children[k] : nullptr;
}

TCompoundElement* TCompoundElement::Find(std::string_view childName) {
  const std::size_t k = ChildPlace(children, childName);
  return k < children.size() ? &children[k] : nullptr;
}

TCompoundElement& TCompoundElement::Stream(std::string_view childName) {
  if (TCompoundElement* c = Find(childName)) {
    if (c->storage) *c = TCompoundElement{std::string(childName), false, {}, {}, {}};
    return *c;
  }
  children.push_back(TCompoundElement{std::string(childName), false, {}, {}, {}});
  return children.back();
}

bool TCompoundElement::Remove(std::string_view childName) {
  const std::size_t k = ChildPlace(children, childName);
  if (k == children.size()) return false;
  children.erase(children.begin() + static_cast<std::ptrdiff_t>(k));
  return true;
}

bool HasCompoundSignature(std::string_view bytes) {
  return bytes.size() >= sizeof Signature && std::memcmp(bytes.data(), Signature, sizeof Signature) == 0;
}

bool IsCompoundFile(const std::string& path) {
  // A stream that reads only, by its type.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char head[sizeof Signature];
  in.read(head, sizeof head);
  return HasCompoundSignature(std::string_view(head, static_cast<std::size_t>(in.gcount())));
}

bool ParseCompound(std::string_view bytes, TCompoundFile& out, std::string* error) {
  out = TCompoundFile{};
  if (!HasCompoundSignature(bytes)) {
    SetError(error, "The file is not a compound file");
    return false;
  }
  out.version = HeaderVersion(bytes);
  // The directory and the sector chains are walked once, bounded by the file's size, and the
  // elements read from what that walk found.
  TCompoundWalk walk;
  if (std::string problem = CompoundShapeProblem(bytes, &walk); !problem.empty()) {
    SetError(error, problem);
    return false;
  }
  WalkReader reader(bytes, walk);
  if (!reader.Read(out.root)) {
    SetError(error, "The compound file is damaged: " + reader.error);
    return false;
  }
  // Names the writer would refuse are refused here with its sentence: a file is never read
  // into a form it cannot be saved in, nor one of two elements of one name dropped at a save.
  return CheckNames(out.root, error);
}

bool IndexCompound(std::string_view bytes, TCompoundIndex& out, std::string* error) {
  out = TCompoundIndex{};
  if (!HasCompoundSignature(bytes)) {
    SetError(error, "The file is not a compound file");
    return false;
  }
  if (std::string problem = CompoundShapeProblem(bytes, &out.walk); !problem.empty()) {
    SetError(error, problem);
    return false;
  }
  TCompoundElement root;
  WalkReader reader(bytes, out.walk);
  if (!reader.Read(root, false, &out.rootIndex)) {
    SetError(error, "The compound file is damaged: " + reader.error);
    return false;
  }
  if (!CheckNames(root, error)) return false;
  out.root = std::move(root);
  return true;
}

bool CompoundStreamBytes(std::string_view bytes, const TCompoundIndex& index, const TCompoundElement& child,
                         std::string& out, std::string* error) {
  out.clear();
  const std::vector<TCompoundElement>& listed = index.root.children;
  const std::size_t at = static_cast<std::size_t>(&child - listed.data());
  if (listed.empty() || &child < listed.data() || at >= listed.size() || child.storage) {
    SetError(error, "no such stream");
    return false;
  }
  WalkReader reader(bytes, index.walk);
  if (!reader.ReadOne(index.rootIndex[at], out)) {
    SetError(error, "The compound file is damaged: " + reader.error);
    out.clear();
    return false;
  }
  return true;
}

std::uint64_t CompoundStreamSize(const TCompoundIndex& index, const TCompoundElement& child) {
  const std::vector<TCompoundElement>& listed = index.root.children;
  const std::size_t at = static_cast<std::size_t>(&child - listed.data());
  if (listed.empty() || &child < listed.data() || at >= listed.size()) return 0;
  return index.walk.elements[index.rootIndex[at]].size;
}

bool LoadCompound(const std::string& path, TCompoundFile& out, std::string* error) {
  // The object data file beside a project: an ordinary file, never a pipe or a device.
  std::string bytes, why;
  if (!ReadNamedFile(path, bytes, &why, kMaxCompoundFileBytes)) {
    out = TCompoundFile{};
    SetError(error, "The file could not be read: " + why);
    return false;
  }
  return ParseCompound(bytes, out, error);
}

std::size_t CompoundElementCount(const TCompoundElement& storage) {
  std::size_t n = 1;
  for (const auto& c : storage.children) n += c.storage ? CompoundElementCount(c) : 1;
  return n;
}

namespace {
// The reader's limits (CompoundShape.h) held before a byte is built: what is written can be
// read back.
bool WithinReadLimits(const TCompoundElement& storage, int nesting, std::string* error) {
  if (nesting > kMaxCompoundNesting) {
    SetError(error, "The compound file's storages would be nested more than " + std::to_string(kMaxCompoundNesting) +
                        " deep, more than it can be read back with");
    return false;
  }
  for (const auto& c : storage.children) {
    if (!c.storage && c.bytes.size() > kMaxCompoundStreamBytes) {
      SetError(error, "The stream \"" + c.name + "\" would be larger than a compound file's stream can be read back");
      return false;
    }
    if (c.storage && !WithinReadLimits(c, nesting + 1, error)) return false;
  }
  return true;
}
}  // namespace

bool BuildCompound(const TCompoundFile& file, std::string& bytes, std::string* error) {
  if (!CheckNames(file.root, error)) return false;
  if (const std::size_t n = CompoundElementCount(file.root); n > kMaxCompoundEntries) {
    SetError(error, "The compound file would list " + std::to_string(n) + " elements, more than the " +
                        std::to_string(kMaxCompoundEntries) + " it can be read back with");
    return false;
  }
  if (!WithinReadLimits(file.root, 0, error)) return false;
  bytes = LayOutCompound(file);
  // What is written must pass the reader's own check of its shape.
  if (std::string problem = CompoundShapeProblem(bytes); !problem.empty()) {
    SetError(error, "The compound file built could not be read back: " + problem);
    bytes.clear();
    return false;
  }
  return true;
}

bool SaveCompound(const std::string& path, const TCompoundFile& file, std::string* error, bool replaceLink) {
  std::string bytes;
  if (!BuildCompound(file, bytes, error)) return false;
  AtomicWriteOptions options;
  options.replaceLink = replaceLink;
  return WriteFileAtomic(path, bytes, error, options);
}

}  // namespace txp
