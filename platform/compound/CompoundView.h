#pragma once
// A compound file on disk mapped into memory instead of read whole: opening it walks and
// checks its directory and sector tables as LoadCompound checks a file it read (the same
// limits, the same sentences), and a stream's bytes come from the disk only when that stream
// is taken. A data file of hundreds of megabytes then costs its directory to open, and each
// object what it holds when it is read.
//
// The file is mapped by MapNamedFile (platform/files/ReadNamedFile.h), under its rules.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/compound/CompoundFile.h"
#include "platform/files/ReadNamedFile.h"

namespace txp {

class TCompoundView {
 public:
  TCompoundView() = default;
  TCompoundView(const TCompoundView&) = delete;
  TCompoundView& operator=(const TCompoundView&) = delete;

  // Opens path: an ordinary file of at most kMaxCompoundFileBytes that is a compound file of
  // a shape and names LoadCompound takes. False with a sentence in *error otherwise (the
  // sentences LoadCompound gives).
  bool Open(const std::string& path, std::string* error = nullptr);
  void Close();
  bool IsOpen() const { return open_; }

  // The element of that name at the root, as the format compares names; nullptr when none.
  const TCompoundElement* Find(std::string_view name) const { return index_.root.Find(name); }
  // The stream's length as the directory gives it.
  std::uint64_t Size(const TCompoundElement& stream) const { return CompoundStreamSize(index_, stream); }
  // The stream's bytes (a stream Find gave).
  bool Read(const TCompoundElement& stream, std::string& out, std::string* error = nullptr) const;
  // The whole file's bytes, as mapped.
  std::string_view Bytes() const { return file_.Bytes(); }

 private:
  TMappedFile file_;
  bool open_ = false;
  TCompoundIndex index_;
};

}  // namespace txp
