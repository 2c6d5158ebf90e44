/*
 * Builds the QA ini file's lines from the item list and writes them beside the project. The file
 * opens with a General section holding the date, time and program. Each item then gets a section
 * named by its unique id, with a description and the item's own QA lines. The lines are encoded to
 * Windows-1252 in pieces and written through the atomic replacing write.
 */
#include "core/project/QAIniWriter.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/Progress.h"
#include "core/dates/DateTexts.h"
#include "core/items/FileMgrLine.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectFileWriter.h"
#include "core/project/SafeFileWrite.h"
#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"

namespace {

// The first n characters (code points) of a UTF-8 text.
std::string FirstChars(const std::string& s, std::size_t n) {
  std::size_t pos = 0;
  // NextUtf8 moves pos past one whole code point, so the cut never splits a multi-byte character.
  for (std::size_t count = 0; count < n && pos < s.size(); ++count) txp::NextUtf8(s, pos);
  return s.substr(0, pos);
}

}  // namespace

std::string QAIniFileName(const std::string& projectFile) {
  const std::string version = DeleteChar('.', VersionText);
  std::filesystem::path p(projectFile);
  p.replace_extension(".TX" + version + ".ini");
  return p.string();
}

std::string QAItemDesc(const std::string& prjMgrLine) {
  const std::string line = BareMgrLine(prjMgrLine);
  const auto colon = line.find(':');
  std::string s = colon == std::string::npos ? line : line.substr(colon + 1);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  // The 255-character limit is applied before trimming, so leading blanks count toward it.
  s = TrimChar(' ', FirstChars(s, 255));
  return s.empty() ? "Unknown" : s;
}

TLines TItemList::QAIniLines() {
  Renumber();
  TLines ts;
  ts.push_back("[General]");
  ts.push_back("FileDate=" + TodayStr());
  ts.push_back("FileTime=" + TrimChar(' ', TimeAmPm()));
  ts.push_back("Program=Torvex 7 " + VersionText);
  ts.push_back("");
  TLongPass pass("Writing the QA file", Count(), 50);
  for (const auto& item : Items()) {
    pass.Next();
    ts.push_back("[ITEM TX" + std::to_string(item->UniqueId()) + "]");
    ts.push_back("Desc=" + QAItemDesc(FileMgrLine(*item)));
    item->AddQALines(ts);
    ts.push_back("");
  }
  return ts;
}

bool TItemList::MakeQAIniFile(const std::string& fn) {
  std::error_code ec;
  // An existing file is never replaced: the call returns false and writes nothing.
  if (fn.empty() || std::filesystem::exists(fn, ec)) return false;
  TLines lines = QAIniLines();
  const TFilePieces bytes = EncodeLinesInPieces(lines, "Writing " + std::filesystem::path(fn).filename().string());
  ReleaseLinesInSteps(lines);
  std::string error;
  // A failed write throws rather than returning false, so false only means that no file was due.
  if (!WriteFileReplacing(fn, bytes, &error)) throw std::runtime_error("Cannot write the QA file " + fn + ": " + error);
  return true;
}
