#pragma once
// Where object pages keep their objects: one stream per page in the object data file, a
// compound file beside the project file (the project's name with the extension ".OLE"),
// named by the page's storage id in decimal. Storage ids come from one counter per project.
//
// A stream holds a 12-byte head (the bytes "BDOC", the draw aspect and the length N of the
// object's image, both 32-bit little-endian) and then the image. A stream is overwritten in
// place and never shortened: bytes after the first 12 + N are left from an earlier, longer
// object and are ignored.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// ---- Storage ids ----

// The next free id (the counter then moves on by one).
int NextObjectStoreId();
// A new project: the counter back to 1.
void ResetObjectStoreIds();
// An id read from a project file: the counter moves past it when it is at or above it.
void NoteObjectStoreId(int id);
int ObjectStoreCounter();
// The counter set whole (a project put aside and given back keeps its own).
void SetObjectStoreCounter(int value);

// ---- The stream format ----

inline constexpr std::uint32_t kObjectStreamSignature = 0x434F4442;  // "BDOC" as stored
inline constexpr std::size_t kObjectStreamHead = 12;

struct TObjectStreamRead {
  bool ok = false;
  std::uint32_t aspect = 0;
  std::string image;    // the object's own image (N bytes)
  std::string problem;  // why it could not be read ("" when ok)
};
// Reads a stream's bytes; a short stream, a wrong signature or a length past the end of
// the stream is refused with a problem, never read past.
TObjectStreamRead ReadObjectStream(std::string_view bytes);
// The bytes of a stream that held `old` once image is written into it: the head and the
// image, and then whatever of `old` lies beyond them.
std::string WriteObjectStream(std::uint32_t aspect, std::string_view image, std::string_view old = {});

// ---- The data file ----

// The data file of a project file: its extension replaced by ".OLE" (added when it has
// none). An existing file whose extension differs only in case is taken instead.
std::string ObjectDataFileName(const std::string& projectFile);

// The raw bytes of stream id of the data file. False with a problem when the file is
// missing, is no compound file, is damaged or has no such stream. The file's directory is
// read, and of its streams only that one.
bool ReadStoredObject(const std::string& dataFile, int id, std::string& bytes, std::string& problem);
// Whether the data file holds stream id, and its length, as ReadStoredObject would find it,
// with none of its bytes read.
bool StoredObjectSize(const std::string& dataFile, int id, std::uint64_t& size, std::string& problem);
// The bytes taken from object data files so far: each stream read, and each whole file read
// to be written again or copied.
std::uint64_t ObjectDataBytesRead();

// Writes streams (id -> the stream's new bytes) into the data file, keeping every other
// stream as it was; the file is made when missing. A file at the path that cannot be read
// as a compound file is never overwritten: false with a problem.
bool WriteStoredObjects(const std::string& dataFile, const std::map<int, std::string>& streams, std::string& problem);

// Copies the data file from (a readable compound file) to to, replacing what is there, so
// that a project saved under a new name keeps every stream of its objects, those it could
// not read included. False with a problem when from cannot be read or to cannot be written;
// to is then as it was.
bool CopyObjectDataFile(const std::string& from, const std::string& to, std::string& problem);
