#include "sheets/pages/ObjectStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <new>

#include <sys/stat.h>

#include "core/queue/OutsideFiles.h"
#include "core/queue/ProjectReading.h"
#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundShape.h"
#include "platform/compound/CompoundView.h"
#include "platform/registry/AtomicWrite.h"

namespace fs = std::filesystem;

namespace {

int storeCounter = 1;

std::uint32_t Get32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

void Put32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int NextObjectStoreId() { return storeCounter++; }
void ResetObjectStoreIds() { storeCounter = 1; }
void NoteObjectStoreId(int id) {
  if (id >= storeCounter) storeCounter = id + 1;
}
int ObjectStoreCounter() { return storeCounter; }
void SetObjectStoreCounter(int value) { storeCounter = value; }

TObjectStreamRead ReadObjectStream(std::string_view bytes) {
  TObjectStreamRead r;
  if (bytes.size() < kObjectStreamHead) {
    r.problem = "the object data is " + std::to_string(bytes.size()) + " bytes long, shorter than its 12-byte head";
    return r;
  }
  if (Get32(bytes, 0) != kObjectStreamSignature) {
    r.problem = "the object data does not start with its signature";
    return r;
  }
  r.aspect = Get32(bytes, 4);
  const std::uint32_t n = Get32(bytes, 8);
  if (n > bytes.size() - kObjectStreamHead) {
    r.problem = "the object data gives a length of " + std::to_string(n) + " bytes but holds only " +
                std::to_string(bytes.size() - kObjectStreamHead);
    return r;
  }
  r.image.assign(bytes.substr(kObjectStreamHead, n));
  r.ok = true;
  return r;
}

std::string WriteObjectStream(std::uint32_t aspect, std::string_view image, std::string_view old) {
  std::string out;
  Put32(out, kObjectStreamSignature);
  Put32(out, aspect);
  Put32(out, static_cast<std::uint32_t>(image.size()));
  out.append(image);
  if (old.size() > out.size()) out.append(old.substr(out.size()));
  return out;
}

std::string ObjectDataFileName(const std::string& projectFile) {
  fs::path p(projectFile);
  p.replace_extension(".OLE");
  std::error_code ec;
  if (fs::exists(p, ec)) return p.string();
  // Files copied from another system may carry the extension in another case.
  const fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  const std::string want = Lower(p.filename().string());
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (Lower(e.path().filename().string()) == want) return (p.parent_path() / e.path().filename()).string();
  return p.string();
}

namespace {

std::uint64_t bytesTaken = 0;

// The data file last opened while a project is read, kept open for the rest of the reading:
// every object page of the project looks for its object in the one file, whose directory is
// then walked once rather than once a page. The file is mapped, not read: an object's bytes
// are read from the disk when that object is taken. It is known again by where it is on the
// disk, its size and its time of change, so a file changed in between is opened afresh.
struct TOpenDataFile {
  std::string name;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  std::int64_t changed = 0;
  bool ok = false;
  std::string error;
  txp::TCompoundView file;
};

TOpenDataFile& LastDataFile() {
  static TOpenDataFile last;
  return last;
}

void LetGoDataFile() {
  TOpenDataFile& last = LastDataFile();
  last.file.Close();
  last.name.clear();
  last.ok = false;
  last.error.clear();
  last.size = -1;
}

const TOpenDataFile& DataFileOpened(const std::string& dataFile) {
  TOpenDataFile& last = LastDataFile();
  struct stat st {};
  const bool known = ::stat(dataFile.c_str(), &st) == 0;
  const std::int64_t changed = known ? st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec : 0;
  if (known && ProjectBeingRead() && last.name == dataFile && last.device == st.st_dev && last.inode == st.st_ino &&
      last.size == st.st_size && last.changed == changed)
    return last;
  LetGoDataFile();
  last.ok = last.file.Open(dataFile, &last.error);
  // Kept only while a project is read: afterwards each use opens the file afresh.
  if (known && ProjectBeingRead()) {
    last.name = dataFile;
    last.device = st.st_dev;
    last.inode = st.st_ino;
    last.size = st.st_size;
    last.changed = changed;
  }
  return last;
}

// Lets the data file go as the use of one object ends, unless a project is being read
// (the next page then looks in the same file).
struct TLetGoUnlessReading {
  ~TLetGoUnlessReading() {
    if (!ProjectBeingRead()) LetGoDataFile();
  }
};

// The stream of object id in the data file, or nullptr with a problem.
const txp::TCompoundElement* FindStream(const std::string& dataFile, int id, const TOpenDataFile*& opened,
                                        std::string& problem) {
  opened = nullptr;
  std::error_code ec;
  if (!fs::exists(dataFile, ec)) {
    problem = "the object data file " + dataFile + " is missing";
    return nullptr;
  }
  // A data file that is a link leading outside the project's folder (another project's
  // objects) only when the user agrees.
  if (!MayReadDataFile(dataFile)) {
    problem = OutsideFileNote(dataFile);
    return nullptr;
  }
  const TOpenDataFile& open = DataFileOpened(dataFile);
  if (!open.ok) {
    problem = "the object data file " + dataFile + " cannot be read: " + open.error;
    return nullptr;
  }
  const txp::TCompoundElement* e = open.file.Find(std::to_string(id));
  if (e == nullptr || e->storage) {
    problem = "the object data file holds no object " + std::to_string(id);
    return nullptr;
  }
  opened = &open;
  return e;
}

}  // namespace

bool StoredObjectSize(const std::string& dataFile, int id, std::uint64_t& size, std::string& problem) {
  size = 0;
  const TLetGoUnlessReading letGo;
  const TOpenDataFile* open = nullptr;
  const txp::TCompoundElement* e = FindStream(dataFile, id, open, problem);
  if (e == nullptr) return false;
  size = open->file.Size(*e);
  return true;
}

bool ReadStoredObject(const std::string& dataFile, int id, std::string& bytes, std::string& problem) {
  bytes.clear();
  const TLetGoUnlessReading letGo;
  const TOpenDataFile* open = nullptr;
  const txp::TCompoundElement* e = FindStream(dataFile, id, open, problem);
  if (e == nullptr) return false;
  std::string error;
  if (!open->file.Read(*e, bytes, &error)) {
    problem = "the object data file " + dataFile + " cannot be read: " + error;
    return false;
  }
  bytesTaken += bytes.size();
  return true;
}

std::uint64_t ObjectDataBytesRead() { return bytesTaken; }

namespace {

// A data file whose name is a link leading outside its folder is never written through:
// the link gives way to a file of the project's own, which takes from where the link led
// only what the user agreed to read.
bool WrittenInPlaceOfLink(const std::string& dataFile) {
  return LeadsOutsideFolder(dataFile, fs::path(dataFile).parent_path().string());
}

}  // namespace

namespace {

bool WriteStreams(const std::string& dataFile, const std::map<int, std::string>& streams, std::string& problem) {
  txp::TCompoundFile file;
  std::error_code ec;
  const bool replaceLink = WrittenInPlaceOfLink(dataFile);
  if (fs::exists(dataFile, ec) && (!replaceLink || DataFileAgreed(dataFile))) {
    std::string error;
    if (!txp::LoadCompound(dataFile, file, &error)) {
      problem = "the object data file " + dataFile + " cannot be read (" + error + ") and is left as it is";
      return false;
    }
    bytesTaken += fs::file_size(dataFile, ec);
  }
  for (const auto& [id, bytes] : streams) file.root.Stream(std::to_string(id)).bytes = bytes;
  std::string error;
  if (!txp::SaveCompound(dataFile, file, &error, replaceLink)) {
    problem = "the object data file " + dataFile + " cannot be written: " + error;
    return false;
  }
  return true;
}

}  // namespace

bool WriteStoredObjects(const std::string& dataFile, const std::map<int, std::string>& streams, std::string& problem) {
  // The file is written whole beside the old one and renamed over it: a write that runs out
  // of memory leaves the old file as it was.
  try {
    return WriteStreams(dataFile, streams, problem);
  } catch (const std::bad_alloc&) {
    problem = "the object data file " + dataFile +
              " is larger than the memory the program has left to write it again; it is left as it was";
    return false;
  }
}

bool CopyObjectDataFile(const std::string& from, const std::string& to, std::string& problem) {
  // Objects from where a link leads outside the folder go along only when the user agreed to
  // read them; otherwise the pages store their own.
  if (WrittenInPlaceOfLink(from) && !DataFileAgreed(from)) return true;
  // Checked as it is read, then written as it is: every stream byte for byte, read once.
  txp::TCompoundView file;
  std::string error;
  if (!file.Open(from, &error)) {
    problem = "the object data file " + from + " cannot be read (" + error + ")";
    return false;
  }
  bytesTaken += file.Bytes().size();
  txp::AtomicWriteOptions options;
  options.replaceLink = WrittenInPlaceOfLink(to);
  if (!txp::WriteFileAtomic(to, file.Bytes(), &error, options)) {
    problem = "the object data file " + to + " cannot be written: " + error;
    return false;
  }
  return true;
}
