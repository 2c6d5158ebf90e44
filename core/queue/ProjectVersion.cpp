#include "core/queue/ProjectVersion.h"

#include "platform/codec/AnsiOrUtf8.h"
#include "platform/codec/Win1252.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/text/TextLines.h"

namespace {
struct VerInfo {
  int code;
  const char* tag;
  TVerProduct product;
};

constexpr VerInfo kVersions[] = {
    {23, "[unknown]", TVerProduct::vpOwn},
    {24, "[unknown]", TVerProduct::vpSecondSibling},
    {177, "[KJ2]", TVerProduct::vpThirdFamily},
    {178, "[KJ2+]", TVerProduct::vpThirdFamily},
    {179, "[KJ3]", TVerProduct::vpThirdFamily},
    {180, "[KJ3+]", TVerProduct::vpThirdFamily},
    {181, "[KJ3.5]", TVerProduct::vpThirdFamily},
    {182, "[KJ3.5+]", TVerProduct::vpThirdFamily},
    {183, "[KJ4.57]", TVerProduct::vpThirdFamily},
    {184, "[KJ4.57+]", TVerProduct::vpThirdFamily},
    {219, "[TX2 USA]", TVerProduct::vpUSA},
    {220, "[TX4.4 USA]", TVerProduct::vpUSA},
    {236, "[KM2]", TVerProduct::vpSecondSibling},
    {237, "[KM4]", TVerProduct::vpSecondSibling},
    {238, "[KM5]", TVerProduct::vpSecondSibling},
    {240, "[TX2]", TVerProduct::vpOwn},
    {241, "[TX3]", TVerProduct::vpOwn},
    {242, "[TX4]", TVerProduct::vpOwn},
    {243, "[KM5.1]", TVerProduct::vpSecondSibling},
    {244, "[TX4.25]", TVerProduct::vpOwn},
    {245, "[TX4.3]", TVerProduct::vpOwn},
    {246, "[KM5.10e]", TVerProduct::vpSecondSibling},
    {247, "[TX4.4]", TVerProduct::vpOwn},
    {248, "[KM5.2]", TVerProduct::vpSecondSibling},
    {249, "[TX6USA]", TVerProduct::vpUSA6},
    {250, "[TX4.53]", TVerProduct::vpOwn},
    {251, "[KM5.33]", TVerProduct::vpSecondSibling},
    {252, "[KM5.42]", TVerProduct::vpSecondSibling},
};

const VerInfo* Find(int code) {
  for (const auto& v : kVersions)
    if (v.code == code) return &v;
  return nullptr;
}

// Whether needle occurs at 1-based position 2 or later.
bool OccursAfterFirst(const std::string& s, const char* needle) {
  return s.size() > 1 && s.find(needle, 1) != std::string::npos;
}
}  // namespace

bool IsProjectVersionCode(int code) {
  for (int c : kProjectVersionCodes)
    if (c == code) return true;
  return false;
}

int VerChOfFirstLine(const std::string& firstLine) {
  if (firstLine.empty()) return 0;
  std::size_t pos = 0;
  const char32_t first = txp::NextUtf8(firstLine, pos);
  const int byte = txp::Win1252ByteOf(first);
  const int code = byte < 0 ? '?' : byte;
  if (IsProjectVersionCode(code)) return code;
  if (OccursAfterFirst(firstLine, "Torvex 6 USA project file")) return 249;
  if (OccursAfterFirst(firstLine, "Torvex") && OccursAfterFirst(firstLine, "project file created")) return 247;
  if (OccursAfterFirst(firstLine, "Kelmar") && OccursAfterFirst(firstLine, "project file created")) return 252;
  return code;
}

namespace {
// The file's text as the line queue reads it (core/queue/LineQueue.h), read only when it is
// an ordinary file within the size the queue reads (looked at before a byte is read); false
// when it is not read (*why says why).
bool FileText(const std::string& fileName, txp::TFileText& text, std::string* why = nullptr) {
  std::string bytes;
  if (!txp::ReadNamedFile(fileName, bytes, why)) return false;
  text = txp::DecodeAnsiOrUtf8(bytes);
  return true;
}

// The start of the file's text, whole lines only (the rest of a line cut at the end is left
// out, so that no character is cut in two): what a look at the file's first lines needs,
// without reading a large file whole. *whole: the file was read whole.
bool FileStartText(const std::string& fileName, txp::TFileText& text, bool* whole = nullptr) {
  constexpr std::size_t kStart = std::size_t{1} << 20;
  txp::TNamedFileRead read = txp::ReadNamedFileStart(fileName, kStart + 1, txp::kMaxNamedFileBytes);
  if (!read.ok) return false;
  const bool all = read.bytes.size() <= kStart;
  if (!all) {
    read.bytes.resize(kStart);
    const std::size_t end = read.bytes.rfind('\n');
    if (end != std::string::npos) read.bytes.resize(end + 1);
  }
  if (whole != nullptr) *whole = all;
  text = txp::DecodeAnsiOrUtf8(read.bytes);
  return true;
}

std::string FirstLineOf(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

int VerChOfText(const txp::TFileText& text) {
  if (text.form == txp::TFileTextForm::Utf16) return '?';
  return VerChOfFirstLine(FirstLineOf(text.text));
}

// Whether a line of a project file's that marks it as one begins a line of text (past its
// first line).
bool HoldsProjectLine(const std::string& all) {
  bool first = true;
  for (const std::string& text : txp::SplitTextLines(all)) {
    if (first) {
      first = false;
      if (text.find("project file") != std::string::npos) return true;
      continue;
    }
    std::size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
    const std::string s = text.substr(at);
    for (const char* start : {"Item ", "ITEM ", "{Version", "- END OF FILE", "\xC3\xA0", "\xC3\xA1", "jl", "jt", "js"})
      if (s.rfind(start, 0) == 0) return true;
  }
  return false;
}
}  // namespace

int FileVerCh(const std::string& fileName) {
  txp::TFileText text;
  if (!FileStartText(fileName, text)) return 0;
  return VerChOfText(text);
}

std::string ProjectRefusalReason(const std::string& fileName, bool userChoseIt) {
  txp::TFileText text;
  std::string why;
  if (!FileText(fileName, text, &why)) return "it is not read: " + why;
  if (text.form == txp::TFileTextForm::Utf16)
    return "it is UTF-16 text; a project file is Windows-1252 or UTF-8 text (save it as one of those)";
  const std::string first = FirstLineOf(text.text);
  if (text.text.empty()) return "it is empty";
  if (first.empty()) return "its first line is empty, where a project file names its program and version";
  const std::string refused = "its first line does not begin with a project file's version character";
  // A file a project names may be none of the user's: nothing of what it holds is quoted.
  if (!userChoseIt) return refused;
  std::string shown;
  std::size_t pos = 0;
  for (int n = 0; n < 40 && pos < first.size(); ++n) {
    const char32_t c = txp::NextUtf8(first, pos);
    txp::AppendUtf8(shown, c < 0x20 ? U'?' : c);
  }
  return refused + " (it reads \"" + shown + (pos < first.size() ? "...\")" : "\")");
}

bool IsProjectFile(const std::string& fileName) {
  // Its start first: the whole of a large file is read only when the start tells nothing.
  txp::TFileText start;
  bool whole = false;
  if (!FileStartText(fileName, start, &whole) || !IsProjectVersionCode(VerChOfText(start))) return false;
  if (HoldsProjectLine(start.text)) return true;
  if (whole) return false;
  txp::TFileText file;
  return FileText(fileName, file) && HoldsProjectLine(file.text);
}

TVerProduct VerChProduct(int code) {
  const VerInfo* v = Find(code);
  return v ? v->product : TVerProduct::vpNone;
}

std::string VerChTag(int code) {
  const VerInfo* v = Find(code);
  return v ? v->tag : "[unknown]";
}
