// A file's text made, copied and written a piece at a time: the pieces joined are the bytes
// the whole text encodes to (the codec's own encoding of the joined lines is the reference),
// each piece ends at a line's end, and a text of many pieces is long work with a step a
// piece. A large file's backup is the old file's bytes, read and written in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/project/ARXml.h"
#include "core/project/SafeFileWrite.h"
#include "fakes/ScriptedProgress.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace fs = std::filesystem;

namespace {

// n lines of width characters, each line its own.
std::vector<std::string> Lines(int n, std::size_t width, const std::string& tail = "") {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    std::string line = "Line " + std::to_string(i) + tail;
    line.resize(std::max(width, line.size()), '.');
    lines.push_back(line);
  }
  return lines;
}

std::string Joined(const TFilePieces& pieces) {
  std::string out;
  for (const std::string& p : pieces) out += p;
  return out;
}

}  // namespace

TEST(EncodeLinesInPieces, ThePiecesAreTheWholeTextsBytesCutAtLineEnds) {
  struct TCase {
    const char* what;
    std::vector<std::string> lines;
    bool xml;  // the five undefined bytes written as references first
  };
  std::vector<std::string> withLong = Lines(3, 10);
  withLong.insert(withLong.begin() + 1, std::string(kFilePieceBytes + 7, 'x'));
  // Characters with and without a Windows-1252 form, in many pieces: "£", "€" and "é" have
  // one, "✓" and "Ω" have none.
  const std::vector<std::string> foreign = Lines(4000, 180, " \xC2\xA3\xE2\x82\xAC\xC3\xA9 \xE2\x9C\x93\xCE\xA9");
  const std::vector<std::string> cases_xml = Lines(3000, 120, " <a b=\"\xC2\x81\xC2\x9D\"/>");
  const std::vector<TCase> cases = {
      {"no line", {}, false},
      {"empty lines", {"", "", ""}, false},
      {"a few lines", {"{Version 7.02}", "", "- END OF FILE -"}, false},
      {"a line longer than a piece", withLong, false},
      {"many pieces with foreign characters", foreign, false},
      {"an XML text of many pieces", cases_xml, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t expectLost = 0;
    const std::string joined = txp::JoinTextLines(c.lines);
    const std::string expect = txp::EncodeWin1252(c.xml ? XmlUndefinedWin1252AsReferences(joined) : joined, &expectLost);
    std::size_t lost = 99;
    const TFilePieces pieces = c.xml ? EncodeLinesInPieces(c.lines, "Writing", &lost, XmlUndefinedWin1252AsReferences)
                                     : EncodeLinesInPieces(c.lines, "Writing", &lost);
    EXPECT_TRUE(Joined(pieces) == expect) << "the pieces are not the whole text's bytes";
    EXPECT_EQ(lost, expectLost);
    std::size_t longest = 0;
    for (const std::string& line : c.lines) longest = std::max(longest, line.size() + 2);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].substr(pieces[i].size() - 2), "\r\n") << "piece " << i << " ends inside a line";
      // Encoding only shortens a text; XML references lengthen a line by at most 3 bytes a character.
      EXPECT_LE(pieces[i].size(), c.xml ? 3 * (kFilePieceBytes + longest) : kFilePieceBytes + longest) << i;
      // A character's encoding is at most three times shorter than its UTF-8 form.
      if (i + 1 < pieces.size()) {
        EXPECT_GE(pieces[i].size(), kFilePieceBytes / 3) << i;
      }
    }
  }
  // Of the foreign lines, two characters a line have no Windows-1252 form.
  std::size_t lost = 0;
  EncodeLinesInPieces(foreign, "Writing", &lost);
  EXPECT_EQ(lost, 2u * foreign.size());
}

TEST(EncodeLinesInPieces, ManyPiecesAreLongWorkWithAStepAPiece) {
  ScriptedProgress progress;
  const TFilePieces few = EncodeLinesInPieces(Lines(10, 40), "Saving Few.txv");
  EXPECT_EQ(few.size(), 1u);
  EXPECT_TRUE(progress.Pieces().empty()) << "a small file is no long work";
  const TFilePieces many = EncodeLinesInPieces(Lines(20000, 60), "Saving Many.txv");
  ASSERT_GE(many.size(), 4u);
  ASSERT_EQ(progress.Pieces().size(), 1u);
  EXPECT_EQ(progress.Pieces()[0].title, "Saving Many.txv");
  EXPECT_EQ(progress.Pieces()[0].steps, static_cast<long>(many.size()));
  EXPECT_FALSE(progress.Pieces()[0].canCancel);
  EXPECT_TRUE(progress.Pieces()[0].ended);
}

TEST(CopyToBackup, ALargeFilesBackupIsItsBytesCopiedInSteps) {
  const fs::path folder = txtest::MakeTempDir("backup_in_pieces");
  const fs::path file = folder / "Large.txv";
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * kFilePieceBytes + 123; ++i) bytes += "Line " + std::to_string(i) + "\r\n";
  txtest::WriteFileBytes(file, bytes);
  txtest::WriteFileBytes(BackupFileName(file.string()), "an older backup");
  ScriptedProgress progress;
  std::string error;
  ASSERT_TRUE(CopyToBackup(file.string(), &error)) << error;
  EXPECT_TRUE(txtest::ReadFileBytes(BackupFileName(file.string())) == bytes);
  EXPECT_TRUE(txtest::ReadFileBytes(file) == bytes) << "the file itself is left as it was";
  // Four pieces read, four written, and the syncs' waits: each a breath of the window.
  EXPECT_GE(progress.Steps(), 8);
  for (const auto& piece : progress.Pieces()) EXPECT_TRUE(piece.ended) << piece.title;
}

TEST(ReleaseLinesInSteps, ManyLinesAreFreedAsLongWorkAFewLinesAtOnce) {
  ScriptedProgress progress;
  std::vector<std::string> few = Lines(10, 40);
  ReleaseLinesInSteps(few);
  EXPECT_TRUE(few.empty());
  EXPECT_TRUE(progress.Pieces().empty()) << "a few lines are no long work";
  std::vector<std::string> many = Lines(60000, 40);
  ReleaseLinesInSteps(many);
  EXPECT_TRUE(many.empty());
  EXPECT_EQ(many.capacity(), 0u);
  ASSERT_EQ(progress.Pieces().size(), 1u);
  // A step for every 5,000 lines.
  EXPECT_EQ(progress.Pieces()[0].steps, 12);
}
