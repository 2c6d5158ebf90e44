#pragma once
// The user's notes library comes back at the end of a test that changes it, for the tests
// that follow in this run: the file as it was (or none), and the library read from it, what
// the test left unsaved given up.
#include <filesystem>
#include <string>
#include <utility>

#include "TestEnvironment.h"
#include "platform/registry/AtomicWrite.h"
#include "sheets/notes/StdNotes.h"

class TLibraryPutBack {
 public:
  explicit TLibraryPutBack(std::string path) : path_(std::move(path)) { hadOwn_ = txp::ReadWholeFile(path_, own_); }
  ~TLibraryPutBack() {
    std::error_code ec;
    std::filesystem::remove(path_ + ".unreadable", ec);
    if (hadOwn_)
      txtest::WriteFileBytes(path_, own_);
    else
      std::filesystem::remove(path_, ec);
    StdNotesState().SavePending = false;
    LoadStdNotes();
  }
  TLibraryPutBack(const TLibraryPutBack&) = delete;
  TLibraryPutBack& operator=(const TLibraryPutBack&) = delete;

 private:
  std::string path_, own_;
  bool hadOwn_ = false;
};
