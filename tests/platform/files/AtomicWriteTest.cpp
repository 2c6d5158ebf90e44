// The whole-file writer every saved file goes through: the bytes reach the file's name only
// once they are all on disk, a write that fails part way (a file-size limit stands in for a
// full disk) leaves the old file and no temporary file, and a symbolic link keeps pointing
// at the file it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/FileNotes.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {
int Entries(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}
}  // namespace

TEST(WriteFileAtomic, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path folder = txtest::MakeTempDir("atomic_full");
  const fs::path file = folder / "job.txv";
  txtest::WriteFileBytes(file, "old");
  std::string error;
  {
    txtest::ScopedFileSizeLimit limit(1024);
    EXPECT_FALSE(txp::WriteFileAtomic(file, std::string(8192, 'n'), &error));
  }
  EXPECT_EQ(error, "File too large");
  EXPECT_EQ(txtest::ReadFileBytes(file), "old");
  EXPECT_EQ(Entries(folder), 1);
  EXPECT_TRUE(txp::WriteFileAtomic(file, std::string(8192, 'n'), &error)) << error;
  EXPECT_EQ(txtest::ReadFileBytes(file), std::string(8192, 'n'));
  EXPECT_EQ(Entries(folder), 1);
}

TEST(WriteFileAtomic, ALinkKeepsNamingTheFileItReplaces) {
  const fs::path folder = txtest::MakeTempDir("atomic_link");
  const fs::path file = folder / "real.txt";
  const fs::path link = folder / "link.txt";
  txtest::WriteFileBytes(file, "old");
  fs::create_symlink(file, link);
  ASSERT_TRUE(txp::WriteFileAtomic(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(txtest::ReadFileBytes(file), "new");
  EXPECT_TRUE(txp::SyncFolder(folder));
}

// Asked to, the write replaces a link by the new file: where the link led (a read-only file
// included) is left as it was.
TEST(WriteFileAtomic, ALinkReplacedIsNeverWrittenThrough) {
  const fs::path folder = txtest::MakeTempDir("atomic_link_replaced");
  const fs::path file = folder / "elsewhere.txt";
  const fs::path link = folder / "link.txt";
  txtest::WriteFileBytes(file, "theirs");
  fs::permissions(file, fs::perms::owner_read);
  fs::create_symlink(file, link);
  txp::AtomicWriteOptions options;
  options.replaceLink = true;
  std::string error;
  ASSERT_TRUE(txp::WriteFileAtomic(link, "ours", &error, options)) << error;
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(txtest::ReadFileBytes(link), "ours");
  EXPECT_EQ(txtest::ReadFileBytes(file), "theirs");
  fs::permissions(file, fs::perms::owner_all);
}

// A file whose name is as long as the file system allows (255 bytes) or nearly so: the
// temporary name used to be the name plus 12 characters, too long for names of 244 bytes
// and more, so such a file could never be saved ("File name too long"). Each length is
// written, replaced, and a leftover temporary file of a killed write is cleaned up.
TEST(WriteFileAtomic, NamesUpToTheFileSystemsLimitCanBeWritten) {
  const fs::path folder = txtest::MakeTempDir("atomic_long_names");
  // A name of n bytes ending ".txv"; one with two-byte characters cut where a character
  // would straddle the kept head.
  const std::string twoByte = "\xC3\xA9";  // e-acute
  const std::vector<std::string> names = {
      std::string(239, 'a') + ".txv", std::string(240, 'b') + ".txv", std::string(247, 'c') + ".txv",
      std::string(251, 'd') + ".txv", [&] {
        std::string n = "x";
        while (n.size() + 2 <= 251) n += twoByte;
        return n + ".txv";
      }()};
  txtest::EachRow(names, [&](const std::string& name) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    ASSERT_LE(name.size(), 255u);
    const fs::path file = folder / name;
    std::string error;
    ASSERT_TRUE(txp::WriteFileAtomic(file, "first", &error)) << error;
    ASSERT_TRUE(txp::WriteFileAtomic(file, "second", &error)) << error;
    EXPECT_EQ(txtest::ReadFileBytes(file), "second");
    const std::string prefix = txp::TempNamePrefix(name);
    EXPECT_LE(prefix.size() + 6, 255u);
    // What a write killed before its rename leaves is found and removed, and only that.
    txtest::WriteFileBytes(folder / (prefix + "AbC123"), "half");
    EXPECT_EQ(txp::RemoveLeftoverTemps(file), 1);
    EXPECT_EQ(txtest::ReadFileBytes(file), "second");
    fs::remove(file);
    EXPECT_EQ(Entries(folder), 0);
  });
  // Two long names that share their first 240 bytes have temporary names of their own.
  EXPECT_NE(txp::TempNamePrefix(std::string(240, 'e') + "-one.txv"), txp::TempNamePrefix(std::string(240, 'e') + "-two.txv"));
  EXPECT_EQ(txp::TempNamePrefix("job.txv"), ".job.txv.tmp-");
}

// createOnly: the complete file takes the name only when no file has it, so a file made
// meanwhile is never overwritten and a failed write leaves no file at all.
TEST(WriteFileAtomic, CreateOnlyNeverReplacesAndLeavesNothingOnFailure) {
  const fs::path folder = txtest::MakeTempDir("atomic_create_only");
  txp::AtomicWriteOptions createOnly;
  createOnly.createOnly = true;
  std::string error;
  const fs::path taken = folder / "taken.dta";
  txtest::WriteFileBytes(taken, "theirs");
  EXPECT_FALSE(txp::WriteFileAtomic(taken, "ours", &error, createOnly));
  EXPECT_EQ(error, "A file of that name exists");
  EXPECT_EQ(txtest::ReadFileBytes(taken), "theirs");
  const fs::path fresh = folder / "fresh.dta";
  {
    txtest::ScopedFileSizeLimit limit(1024);
    EXPECT_FALSE(txp::WriteFileAtomic(fresh, std::string(8192, 'n'), &error, createOnly));
  }
  EXPECT_EQ(error, "File too large");
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(Entries(folder), 1);
  EXPECT_TRUE(txp::WriteFileAtomic(fresh, "new", &error, createOnly)) << error;
  EXPECT_EQ(txtest::ReadFileBytes(fresh), "new");
  EXPECT_EQ(Entries(folder), 2);
}

namespace {

// A file sync that fails with EIO and counts its calls.
int g_failedSyncs = 0;
int FailingSync(int) {
  ++g_failedSyncs;
  return EIO;
}

}  // namespace

// A file written in pieces is the pieces one after another, each piece (and each system
// write of a long one) reported; its note is the whole file's, as a whole write's is.
TEST(WriteFileAtomic, PiecesMakeTheFileTheyJoinInto) {
  const fs::path folder = txtest::MakeTempDir("atomic_pieces");
  const std::string longPiece(txp::AtomicWriteChunk + 10, 'L');
  struct TCase {
    const char* what;
    std::vector<std::string> pieces;
    int reports;  // pieces, with a long one counted once for each system write
  };
  const std::vector<TCase> cases = {
      {"no piece", {}, 0},
      {"one piece", {"abc"}, 1},
      {"empty pieces among others", {"", "ab", "", "c\r\n"}, 2},
      {"a piece longer than a system write", {"head", longPiece, "tail"}, 4},
  };
  txtest::EachRow(cases, [&](const TCase& c) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "pieces.txt";
    txtest::WriteFileBytes(file, "old");
    std::string whole;
    for (const std::string& p : c.pieces) whole += p;
    std::string read;
    ASSERT_TRUE(txp::ReadWholeFile(file, read));  // noted: the write notes anew
    int reports = 0;
    int blockingCalls = 0;
    txp::AtomicWriteOptions options;
    options.chunkWritten = [&reports] { ++reports; };
    options.runBlocking = [&blockingCalls](const std::function<bool()>& call) { return ++blockingCalls, call(); };
    std::string error;
    ASSERT_TRUE(txp::WriteFileAtomic(file, std::vector<std::string_view>(c.pieces.begin(), c.pieces.end()), &error,
                                     options))
        << error;
    EXPECT_TRUE(txtest::ReadFileBytes(file) == whole);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(blockingCalls, 2) << "the file's sync and the folder's each go to the runner";
    EXPECT_EQ(txp::FileNoteOf(file), txp::NoteOfBytes(whole));
    EXPECT_EQ(Entries(folder), 1);
  });
}

// A file read in pieces hands over the file's bytes, each piece at most the size asked, and
// notes the whole file as a whole read does.
TEST(WriteFileAtomic, AFileReadInPiecesIsTheWholeFile) {
  const fs::path folder = txtest::MakeTempDir("atomic_read_pieces");
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{999}, std::size_t{1000}, std::size_t{2501}}) {
    SCOPED_TRACE(size);
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>('a' + i % 26);
    const fs::path file = folder / ("read" + std::to_string(size));
    txtest::WriteFileBytes(file, bytes);
    std::string joined;
    std::size_t pieces = 0, largest = 0;
    ASSERT_TRUE(txp::ReadFileInPieces(file, 1000, [&](std::string&& piece) {
      ++pieces;
      largest = std::max(largest, piece.size());
      joined += piece;
    }));
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(pieces, (size + 999) / 1000);
    EXPECT_LE(largest, 1000u);
    EXPECT_EQ(txp::FileNoteOf(file), txp::NoteOfBytes(bytes));
  }
  EXPECT_FALSE(txp::ReadFileInPieces(folder / "missing", 1000, [](std::string&&) {}));
}

// A file whose sync to disk fails is not written: the old file stays, with no temporary
// file beside it, and the failure says why.
TEST(WriteFileAtomic, AFailedSyncLeavesTheOldFile) {
  const fs::path folder = txtest::MakeTempDir("atomic_sync_fails");
  const fs::path file = folder / "job.txv";
  txtest::WriteFileBytes(file, "old");
  g_failedSyncs = 0;
  const txp::TFileSync previous = txp::SetFileSync(FailingSync);
  std::string error;
  const bool written = txp::WriteFileAtomic(file, "new", &error);
  txp::SetFileSync(previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(g_failedSyncs, 1);
  EXPECT_EQ(error, std::strerror(EIO));
  EXPECT_EQ(txtest::ReadFileBytes(file), "old");
  EXPECT_EQ(Entries(folder), 1);
}

// The note taken piece by piece is the note of the joined bytes, however they are cut.
TEST(FileNotes, ANoteTakenInPiecesIsTheWholeBytesNote) {
  const std::string bytes = "Torvex 7 project file\r\n\xE9\x80 and more";
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    txp::TNoteTaker taker;
    taker.Add(std::string_view(bytes).substr(0, cut));
    taker.Add(std::string_view(bytes).substr(cut));
    EXPECT_EQ(taker.Note(), txp::NoteOfBytes(bytes)) << "cut at " << cut;
  }
  EXPECT_NE(txp::NoteOfBytes("ab"), txp::NoteOfBytes("ba"));
}
