#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/channel/MainChannel.h"
#include "platform/codec/AnsiOrUtf8.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextLines.h"

std::deque<std::string>* CmdQueue = nullptr;
std::string LastQueuedFile;

namespace {

// The lines of a file queued in one step of the reading's progress: a file of ten times as
// many is queued with progress.
constexpr long kQueuedLinesPerStep = 2000;
// The least file whose passes over its bytes (decoding, the NUL bytes, the lines) are steps.
constexpr std::size_t kStepPassesFromBytes = std::size_t{1} << 20;

std::deque<std::string>& Queue() {
  if (!CmdQueue) CreateQueue();
  return *CmdQueue;
}

bool Queueable(const std::string& s) { return !s.empty() && s[0] != '{'; }


// An internal command, also one deferred by "#": the dispatcher takes the "#" off such a
// line and queues the rest again, so "#$s" or "# #$s" would become "$s" one pass later.
bool IsCommand(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) <= 32 || s[i] == '#')) ++i;
  return i < s.size() && s[i] == '$';
}

}  // namespace

namespace {
bool projectBeingRead = false;
bool itemLinesBeingRead = false;
}  // namespace

bool ProjectBeingRead() { return projectBeingRead; }
void SetProjectBeingRead(bool reading) { projectBeingRead = reading; }
bool LinesBeingRead() { return projectBeingRead || itemLinesBeingRead; }
void SetItemLinesBeingRead(bool reading) { itemLinesBeingRead = reading; }

void CreateQueue() {
  if (!CmdQueue) CmdQueue = new std::deque<std::string>();
  projectBeingRead = false;
  itemLinesBeingRead = false;
}

void FreeQueue() {
  delete CmdQueue;
  CmdQueue = nullptr;
  projectBeingRead = false;
  itemLinesBeingRead = false;
}

void QueueAdd(const std::string& s) {
  if (Queueable(s)) Queue().push_back(s);
}

void QueueInsertFirst(const std::string& s) {
  if (Queueable(s)) Queue().push_front(s);
}

void QueueTakeBackLast(const std::string& s) {
  auto& q = Queue();
  if (!q.empty() && q.back() == s) q.pop_back();
}

int QueueLine(const std::string& s) {
  if (s.empty()) return 0;
  if (s[0] == '"') {
    Queue().push_back(s);
    return 1;
  }
  if (IsCommand(s)) {
    WarningDlg("System error 233");
    return 0;
  }
  int queued = 0;
  auto take = [&](const std::string& piece) {
    if (piece.empty() || piece[0] == '{' || IsCommand(piece)) return;
    Queue().push_back(piece);
    ++queued;
  };
  std::size_t start = 0;
  for (std::size_t semi = s.find(';'); semi != std::string::npos; semi = s.find(';', start)) {
    take(s.substr(start, semi - start));
    start = semi + 1;
  }
  take(s.substr(start));
  return queued;
}

bool QueueFile(const std::string& fileName, const std::string& what) {
  if (fileName.empty()) return false;
  // A message about the file must not stand behind the splash screen.
  SendToMain(wmCloseSplash);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) {
    WarningDlg("File " + fileName + " not found");
    return false;
  }
  std::string bytes, why;
  if (!txp::ReadNamedFile(fileName, bytes, &why)) {
    WarningDlg("Cannot access " + fileName + ": " + why);
    return false;
  }
  KillNotices();
  FlashNotice("Reading " + what, fileName);
  // A NUL byte is no character of a text (a damaged file holds runs of them): it is left
  // out, so that no text read holds one, nor the file written next.
  // Windows-1252, the program's own encoding, or UTF-8 as another editor may have saved
  // it (core/queue/ProjectVersion.h refuses UTF-16 before a project gets here).
  const std::string title = "Reading " + std::filesystem::path(fileName).filename().string();
  // A long file shows its reading from its bytes on: a step after each pass over them.
  std::optional<TProgressSteps> passes;
  if (bytes.size() >= kStepPassesFromBytes) passes.emplace(title, 3, false);
  std::string text = txp::DecodeAnsiOrUtf8(bytes).text;
  bytes = std::string();
  if (passes) passes->Next();
  const auto nul = std::remove(text.begin(), text.end(), '\0');
  if (nul != text.end()) {
    text.erase(nul, text.end());
    WarningDlg(fileName + " holds NUL bytes (the file may be damaged): they were left out");
  }
  if (passes) passes->Next();
  const long count = static_cast<long>(txp::CountTextLines(text));
  if (passes) passes->Next();
  passes.reset();
  // A long file's lines are split off and queued one at a time with progress, before the
  // reading of them shows its own: no pass over the whole text holds the window.
  {
    TLongPass pass(title, count, kQueuedLinesPerStep, 10 * kQueuedLinesPerStep);
    std::string_view line;
    for (std::size_t from = 0; txp::NextTextLine(text, from, line);) {
      QueueLine(std::string(line));
      pass.Next();
    }
  }
  text = std::string();
  LastQueuedFile = fileName;
  return true;
}

std::string QueuePop() {
  auto& q = Queue();
  if (q.empty()) return {};
  std::string s = std::move(q.front());
  q.pop_front();
  return LineAsRead(s);
}

std::string LineAsRead(std::string_view s) {
  while (const std::size_t n = LeadingBlankBytes(s)) s.remove_prefix(n);
  // A text page's line is quoted: what stands inside the quotes is the page's own.
  if (!s.empty() && s[0] == '"') return std::string(s);
  return TrimBlanks(s);
}

void QueuePop(std::string& s) { s = QueuePop(); }

int QueueSkipBlanks() {
  auto& q = Queue();
  while (!q.empty() && q.front().empty()) q.pop_front();
  return static_cast<int>(q.size());
}

bool QueueHasPrefix(const std::string& s) {
  for (const auto& line : Queue())
    if (line.compare(0, s.size(), s) == 0) return true;
  return false;
}

void QueueClear() { Queue().clear(); }

bool QueueHoldsProjectLines() {
  if (CmdQueue == nullptr) return false;
  for (const auto& line : *CmdQueue) {
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) continue;
    if (line[first] != '$') return true;
    const auto after = line.find_first_not_of('$', first);
    if (after != std::string::npos && line[after] == '*') return true;
  }
  return false;
}

std::size_t QueueCount() { return Queue().size(); }

std::size_t QueueLinesToDispatch() {
  std::size_t n = 0;
  for (const auto& line : Queue())
    if (!line.empty()) ++n;
  return n;
}

std::string ValueText(const std::string& line) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return {};
  return TrimBlanks(std::string_view(line).substr(eq + 1));
}

std::string ValueAsWritten(const std::string& line) {
  const auto eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

char ValueFirstChar(const std::string& line) {
  const std::string v = ValueText(line);
  if (v.empty()) return '\0';
  const char c = v[0];
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int ValueInt(const std::string& line) { return IntFromFile(ValueText(line)); }

double ValueFloat(const std::string& line) { return NumberFromFile(ValueText(line)); }
