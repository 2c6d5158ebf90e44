#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundShape.h"
#include "platform/files/ReadNamedFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <fstream>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/registry/AtomicWrite.h"

namespace txp {

namespace {

constexpr unsigned char Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void InitGsf() {
  static std::once_flag once;
  std::call_once(once, [] { gsf_init(); });
}

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

std::string GErrorText(GError* err, const char* fallback) {
  std::string s = (err != nullptr && err->message != nullptr) ? err->message : fallback;
  if (err != nullptr) g_error_free(err);
  return s;
}

struct Reader {
  std::uint64_t total = 0;
  std::string error;

  bool ReadStream(GsfInput* input, std::string& out) {
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxCompoundFileBytes - total) {
      error = "a stream is larger than the file can hold";
      return false;
    }
    total += static_cast<std::uint64_t>(size);
    out.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < out.size()) {
      const std::size_t n = std::min<std::size_t>(out.size() - done, 1 << 16);
      const guint8* p = gsf_input_read(input, n, nullptr);
      if (p == nullptr) {
        out.resize(done);
        error = "a stream could not be read to its end";
        return false;
      }
      std::memcpy(out.data() + done, p, n);
      done += n;
    }
    return true;
  }

  bool ReadStorage(GsfInfile* infile, TCompoundElement& into, int depth) {
    if (depth > kMaxCompoundNesting) {
      error = "storages are nested too deeply";
      return false;
    }
    if (GSF_IS_INFILE_MSOLE(infile)) gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(infile), into.classId.data());
    const int n = gsf_infile_num_children(infile);
    for (int i = 0; i < n; ++i) {
      GsfInput* child = gsf_infile_child_by_index(infile, i);
      if (child == nullptr) {
        error = "an element could not be opened";
        return false;
      }
      TCompoundElement e;
      const char* name = gsf_input_name(child);
      e.name = name != nullptr ? name : "";
      bool ok;
      if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
        e.storage = true;
        ok = ReadStorage(GSF_INFILE(child), e, depth + 1);
      } else {
        ok = ReadStream(child, e.bytes);
      }
      g_object_unref(child);
      into.children.push_back(std::move(e));
      if (!ok) return false;
    }
    return true;
  }
};

int HeaderVersion(std::string_view bytes) {
  if (bytes.size() < 0x1C) return 3;
  const int major = static_cast<unsigned char>(bytes[0x1A]) | (static_cast<unsigned char>(bytes[0x1B]) << 8);
  return major == 4 ? 4 : 3;
}

bool CheckNames(const TCompoundElement& storage, std::string* error) {
  std::set<std::string> seen;
  for (const auto& c : storage.children) {
    if (c.name.empty()) {
      SetError(error, "An element of a compound file has no name");
      return false;
    }
    if (c.name.size() > MaxCompoundNameLength) {
      SetError(error, "The element name \"" + c.name + "\" is longer than " +
                          std::to_string(MaxCompoundNameLength) + " characters");
      return false;
    }
    if (!seen.insert(c.name).second) {
      SetError(error, "Two elements are named \"" + c.name + "\"");
      return false;
    }
    if (c.storage && !CheckNames(c, error)) return false;
  }
  return true;
}

std::string UpperAscii(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

bool WriteStorage(GsfOutfile* outfile, const TCompoundElement& storage, std::string* error) {
  static const TClassId none{};
  if (storage.classId != none && GSF_IS_OUTFILE_MSOLE(outfile))
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(outfile), storage.classId.data());
  // Elements are written in the order a directory lists them (shorter names first, then by
  // upper-cased name), the order a read gives back: a file read and written again unchanged
  // comes out byte for byte the same.
  std::vector<const TCompoundElement*> order;
  for (const auto& c : storage.children) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(), [](const TCompoundElement* a, const TCompoundElement* b) {
    if (a->name.size() != b->name.size()) return a->name.size() < b->name.size();
    return UpperAscii(a->name) < UpperAscii(b->name);
  });
  for (const TCompoundElement* e : order) {
    const TCompoundElement& c = *e;
    GsfOutput* child = gsf_outfile_new_child(outfile, c.name.c_str(), c.storage ? TRUE : FALSE);
    if (child == nullptr) {
      SetError(error, "The element \"" + c.name + "\" could not be made");
      return false;
    }
    bool ok = true;
    if (c.storage) {
      ok = WriteStorage(GSF_OUTFILE(child), c, error);
    } else if (!c.bytes.empty() &&
               !gsf_output_write(child, c.bytes.size(), reinterpret_cast<const guint8*>(c.bytes.data()))) {
      SetError(error, "The stream \"" + c.name + "\" could not be written");
      ok = false;
    }
    gsf_output_close(child);
    g_object_unref(child);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

const TCompoundElement* TCompoundElement::Find(std::string_view childName) const {
  for (const auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

TCompoundElement* TCompoundElement::Find(std::string_view childName) {
  for (auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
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
  for (auto it = children.begin(); it != children.end(); ++it)
    if (it->name == childName) {
      children.erase(it);
      return true;
    }
  return false;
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
  InitGsf();
  out = TCompoundFile{};
  if (!HasCompoundSignature(bytes)) {
    SetError(error, "The file is not a compound file");
    return false;
  }
  out.version = HeaderVersion(bytes);
  // libgsf walks the directory and the sector chains without bounds: their shape is checked
  // first, so that libgsf only ever walks a bounded tree of chains that end.
  if (std::string problem = CompoundShapeProblem(bytes); !problem.empty()) {
    SetError(error, problem);
    return false;
  }
  GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                         static_cast<gsf_off_t>(bytes.size()), FALSE);
  if (input == nullptr) {
    SetError(error, "The compound file could not be opened");
    return false;
  }
  GError* err = nullptr;
  GsfInfile* infile = gsf_infile_msole_new(input, &err);
  g_object_unref(input);
  if (infile == nullptr) {
    SetError(error, "The compound file is damaged: " + GErrorText(err, "its header or directory cannot be read"));
    return false;
  }
  Reader reader;
  const bool ok = reader.ReadStorage(infile, out.root, 0);
  g_object_unref(infile);
  if (!ok) SetError(error, "The compound file is damaged: " + reader.error);
  return ok;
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
  InitGsf();
  if (!CheckNames(file.root, error)) return false;
  if (const std::size_t n = CompoundElementCount(file.root); n > kMaxCompoundEntries) {
    SetError(error, "The compound file would list " + std::to_string(n) + " elements, more than the " +
                        std::to_string(kMaxCompoundEntries) + " it can be read back with");
    return false;
  }
  if (!WithinReadLimits(file.root, 0, error)) return false;
  GsfOutput* sink = gsf_output_memory_new();
  GsfOutfile* outfile = gsf_outfile_msole_new_full(sink, file.version == 4 ? 4096 : 512, 64);
  if (outfile == nullptr) {
    g_object_unref(sink);
    SetError(error, "The compound file could not be started");
    return false;
  }
  bool ok = WriteStorage(outfile, file.root, error);
  if (!gsf_output_close(GSF_OUTPUT(outfile)) && ok) {
    SetError(error, "The compound file could not be finished");
    ok = false;
  }
  g_object_unref(outfile);
  if (ok) {
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
    const gsf_off_t size = gsf_output_size(sink);
    bytes.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
  }
  g_object_unref(sink);
  // What is written must pass the reader's own check of its shape.
  if (ok) {
    if (std::string problem = CompoundShapeProblem(bytes); !problem.empty()) {
      SetError(error, "The compound file built could not be read back: " + problem);
      bytes.clear();
      ok = false;
    }
  }
  return ok;
}

bool SaveCompound(const std::string& path, const TCompoundFile& file, std::string* error, bool replaceLink) {
  std::string bytes;
  if (!BuildCompound(file, bytes, error)) return false;
  AtomicWriteOptions options;
  options.replaceLink = replaceLink;
  return WriteFileAtomic(path, bytes, error, options);
}

}  // namespace txp
