#include "shell/LineDispatcher.h"
#include "shell/ProjectOptions.h"
#include "core/queue/ProjectReading.h"
#include "shell/KeptProject.h"
#include "shell/ProjectNames.h"
#include "shell/TimerJobs.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/Progress.h"
#include "core/BoxGathering.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/KeptItem.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "core/model/ItemFieldRead.h"
#include "core/model/ReadFinished.h"
#include "core/queue/OutsideFiles.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectVersion.h"
#include "core/queue/ReadingBudget.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/channel/MainChannel.h"
#include "platform/codec/Win1252.h"
#include "shell/ImportItems.h"
#include "shell/ShellFlags.h"
#include "shell/ShellHost.h"

namespace {
constexpr int kCodeOwnHeader = 23;     // an old text header of this product
constexpr int kCodeSiblingHeader = 24; // an old text header of the sibling product
constexpr int kCodeStarted = 224;      // "à": the project-started line
constexpr int kCodeLastSaved = 225;    // "á": the last-saved line
constexpr int kCodeIncludeProject = 254;  // "þ": another project file read in here
// The internal command that puts the open project aside for the file whose lines follow it.
const std::string SetAsideForReadingLine = "$k";

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return static_cast<char>(c - 'A' + 'a'); }

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

std::string TrimBoth(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The text after the first character (which may take several bytes).
std::string AfterFirstChar(const std::string& s) {
  std::size_t pos = 0;
  txp::NextUtf8(s, pos);
  return s.substr(pos);
}

// An item's lines read from a file without a version line, or pasted, are read with the mark
// of lines being read (core/queue/ProjectReading.h, TItemLinesRead): the item then works
// nothing out at its calculation line and is worked out once the lines have ended, as a
// project's items are. The project mark stays as it is: pasted object pages tell a paste from
// a project by it.

// The dispatcher's mark of a project being read and the program's (core/queue/ProjectReading.h,
// which the automatic saves and the object pages test) move together.
void MarkReading(bool& mark, bool reading) {
  // From a project's version line until the queue runs dry, boxes that only tell are
  // gathered and shown once of each kind (core/BoxGathering.h).
  if (reading) BeginBoxGathering();
  // What the project's lines make is counted from its first line (core/queue/ReadingBudget.h).
  if (reading) ResetReadingBudget();
  mark = reading;
  SetProjectBeingRead(reading);
}

// Set by FinishReadItems when the user cancelled the reading of a project; its callers then
// end the reading at once.
bool readCancelled = false;
bool FileExists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

// A line that opens or reads in a file ("$$$*" + name from the start-up, "*" + name, "**"
// + name, a catalogue link "$o" + "file://" + name) whose whole rest names an existing
// file: the braces are part of the name.
bool NamesExistingFile(const std::string& s) {
  if (s.empty() || (s[0] != '$' && s[0] != '*')) return false;
  if (StartsWith(s, "$ofile://")) return FileExists(TrimBoth(s.substr(9)));
  const auto start = s.find_first_not_of("$*");
  if (start == std::string::npos || s.find('*') == std::string::npos) return false;
  return FileExists(TrimBoth(s.substr(start)));
}

}  // namespace

int FirstCharCode(const std::string& s) {
  if (s.empty()) return 0;
  std::size_t pos = 0;
  const char32_t cp = txp::NextUtf8(s, pos);
  const int byte = txp::Win1252ByteOf(cp);
  return byte >= 0 ? byte : static_cast<int>(cp);
}

TLineDispatcher::TLineDispatcher(IShellHost& host) : host_(host) {}

void TLineDispatcher::Normalise(std::string& s) {
  // Comments in braces, with everything after them. Braces after the first "=" belong to
  // the value: notes, scripts, locations and project fields keep them as they were written;
  // so do braces in the name of a file that a line opens or reads in.
  if (!s.empty() && s[0] != '"') {
    const auto open = s.find('{');
    const auto eq = s.find('=');
    if (open != std::string::npos && (eq == std::string::npos || open < eq) &&
        s.find('}', open + 1) != std::string::npos && !NamesExistingFile(s))
      s = TrimRight(s.substr(0, open));
  }
  // Old text headers become version lines.
  if (!s.empty() && (s[0] == 'o' || s[0] == '?') && s.find("project file", 1) != std::string::npos) {
    if (s.find("Torvex", 1) != std::string::npos)
      s = std::string(1, static_cast<char>(kCodeOwnHeader)) + s.substr(1);
    else if (s.find("Kelmar", 1) != std::string::npos)
      s = std::string(1, static_cast<char>(kCodeSiblingHeader)) + s.substr(1);
  }
  // Old start lines.
  if (s.size() >= 2 && s[0] == 'a' && s[1] == ' ') {
    if (s.find("project started") != std::string::npos) {
      ProjectStartedText = ValueText(s);
      s.clear();
    } else if (s.find("last saved") != std::string::npos) {
      s.clear();
    } else if (ProjectStartedText.empty()) {
      ProjectStartedText = ValueText(s);
      s.clear();
    }
  }
  // Two capitals at the start are lowered; old key spellings.
  if (s.size() >= 2 && s[0] != '"' && IsUpper(s[0]) && IsUpper(s[1])) {
    s[0] = Lower(s[0]);
    s[1] = Lower(s[1]);
  }
  if (StartsWith(s, "bj"))
    s.replace(0, 2, "lj");
  else if (StartsWith(s, "sp"))
    s.replace(0, 2, "l:");
}

void TLineDispatcher::ProcessQueuedLine() {
  SetBusy(true);
  std::string s = QueuePop();
  const std::string line = s;
  NoteLineRead(line);
  try {
    Normalise(s);
    if (!s.empty()) {
      switch (s[0]) {
        case '#':
          QueueAdd(s.substr(1));
          s.clear();
          break;
        case '$':
          DoInternalCommand(s);
          break;
        case 'i':
          DispatchItemHeader(s, line);
          break;
        case 'I':
          // The file writes "Item n=..." with one capital, which the case rule keeps.
          if (s.size() >= 4 && (s[1] == 't' || s[1] == 'T') && (s[2] == 'e' || s[2] == 'E') &&
              (s[3] == 'm' || s[3] == 'M'))
            DispatchItemHeader(s, line);
          break;
        default:
          break;
      }
      if (!s.empty() && ItemList != nullptr && !skippingItemLines_) {
        if (TBaseItem* last = ItemList->LastItem()) {
          // An item kept as read keeps the line as it was read, not as prepared here.
          if (auto* kept = dynamic_cast<TKeptItem*>(last)) {
            kept->Keep(line, s);
          } else {
            // Lines read from any file, a project or not, work nothing out before they have
            // ended: a later line may still change the item (the calculation lines only
            // mark it, as while a project is read).
            const TItemLinesRead reading;
            // A line whose value the item could not take is the item's refused field, kept
            // as written and named, not a fault of the reading as a whole.
            const std::string asRead = s;
            try {
              last->Process(s);
            } catch (const std::exception& e) {
              RefuseUnreadLine(*last, asRead, e);
              s.clear();
            }
          }
          readItemLines_ = true;
        }
      }
      if (!s.empty()) DispatchRest(s);
      if (!s.empty() && ShowInvalidCodes) BadCmdList.push_back(s);
    }
    StepReadingProgress();
    // Lines that asked for more items or loads than a reading may make: refused whole at
    // once, before anything is worked out.
    if (ReadingBudgetSpent()) RefuseOverBudget();
    if (QueueSkipBlanks() == 0) {
      readingSteps_.reset();
      includedFiles_.clear();
      ResetReadingBudget();
      if (ReadingProject) FinishIncompleteProject();
      if (readItemLines_) FinishReadItems();
      // Whatever the lines were, their reading is over: a project put aside for them is
      // no longer wanted.
      KeptProjectWhileReading().Drop();
      RunKeptItemCommands();
      TellDecimalCommasRead();
    }
  } catch (const std::exception& e) {
    WarningBox("Processing error", "An error occurred while processing an internal message", line, e.what());
  } catch (...) {
    WarningBox("Processing error", "An error occurred while processing an internal message", line);
  }
  // The work the lines asked for is done: what was gathered is shown, once of each kind.
  if (QueueSkipBlanks() == 0) {
    EndBoxGathering();
    EndProjectOpening();
  }
  SetBusy(false);
}

void TLineDispatcher::TellDecimalCommasRead() {
  const std::vector<std::string> read = TakeDecimalCommaReads();
  if (read.empty()) return;
  std::string values;
  for (const std::string& r : read) values += (values.empty() ? "" : "\r\n") + r;
  InfoBox(DecimalCommaNoteHeading, DecimalCommaNoteText, values);
}

void TLineDispatcher::BeginReadingProgress() {
  readingSteps_.reset();
  // Each line dispatched is a step: the version line and the lines of the file still queued.
  // Only a project's reading can be cancelled, and only while the project before it (an
  // empty one when none was open) is kept to be put back.
  readingSteps_ = std::make_unique<TProgressSteps>("Reading " + FilePart(host_.PrjFileName()),
                                                   static_cast<long>(QueueLinesToDispatch()) + 1,
                                                   KeptProjectWhileReading().Holds());
}

void TLineDispatcher::StepReadingProgress() {
  if (readingSteps_ == nullptr || !readingSteps_->Next()) return;
  CancelReading();
}

void TLineDispatcher::CancelReading() {
  // The rest of the file is dropped and the project open before put back (none was open:
  // the program is left with no project, as before the opening).
  const std::string name = host_.PrjFileName();
  const bool projectBefore = KeptProjectWhileReading().HoldsAProject();
  AbandonReading();
  FlashNotice(projectBefore ? "Opening cancelled: the project open before is kept" : "Opening cancelled: no project is open",
              name);
  if (!projectBefore) host_.OpeningCancelledWithNoProject();
}

void TLineDispatcher::FinishReadItems() {
  // Lines may reach an item after the next header or the end line (a damaged or hand-edited
  // file): every item, in list order, works out what it read since it was last worked out,
  // so that what is shown and saved is what the lines give.
  readItemLines_ = false;
  readCancelled = false;
  if (ItemList == nullptr) return;
  TKeptProject& kept = KeptProjectWhileReading();
  {
    // Only a project's reading can be cancelled, and only while the project before it is
    // kept to be put back.
    const bool canCancel = ReadingProject && kept.Holds();
    TProgressSteps steps("Working out the items of " + FilePart(host_.PrjFileName()), ItemList->Count(), canCancel);
    // A Cancel pressed while an item chooses its section stops the search at once.
    std::optional<TCancelTaken> cancelTaken;
    if (canCancel) cancelTaken.emplace();
    try {
      // One item is worked out at a time, and the window answers after each one (paints,
      // messages; the user's input waits, the progress bar takes it once shown), so that
      // the window waits for one item at most, however many the project holds and however
      // busy the machine is. The list is taken by place, so that an answer that changed it
      // ends the pass at its new end rather than in a freed entry.
      for (int i = 0; i < ItemList->Count(); ++i) {
        if (auto* read = dynamic_cast<IReadFinished*>(ItemList->ItemAt(i))) read->ReadFinished();
        if (steps.NextAnswering()) {
          readCancelled = true;
          break;
        }
      }
    } catch (const TCancelledByUser&) {
      readCancelled = true;
    }
  }
  if (readCancelled) CancelReading();
}

void TLineDispatcher::AbandonReading() {
  readingSteps_.reset();
  QueueClear();
  MarkReading(ReadingProject, false);
  includedFiles_.clear();
  keptItems_.clear();
  keptItemCommands_.clear();
  fileNumbers_.Clear();
  skippingItemLines_ = false;
  readItemLines_ = false;
  // What the dropped lines gave is not told.
  TakeDecimalCommaReads();
  BadCmdList.clear();
  ShowInvalidCodes = true;
  CurrentItemIndex = -1;
  KeptProjectWhileReading().PutBack(host_);
  host_.ActiveFormChanged();
  SendToMain(wmPrjMgrUpdate);
}

void TLineDispatcher::RefuseOverBudget() {
  const bool project = ReadingProject;
  const std::string name = host_.PrjFileName();
  const bool keptBefore = KeptProjectWhileReading().Holds();
  const std::string said = ReadingBudgetMessage(project ? "The project " + name : "What is being added");
  AbandonReading();
  ResetReadingBudget();
  if (project && !keptBefore) {
    // No project was put aside for this one (none was open, or one that cannot be put
    // aside): what was read is freed, so that no part of the file stands under its name.
    if (ItemList != nullptr) ItemList->ZapItems();
    host_.SetPrjFileName("");
    PrjFileOnDisk().clear();
    host_.SetPrjNotSaved(false);
    SendToMain(wmPrjMgrUpdate);
  }
  const bool openBefore = keptBefore && ItemList != nullptr && ItemList->Count() > 0;
  const std::string after = !project    ? ", so nothing after the limit was read"
                            : openBefore ? ", so it was not opened: the project open before is kept as it was"
                                         : ", so it was not opened";
  WarningDlg(said + after);
}

void TLineDispatcher::DispatchItemHeader(std::string& s, const std::string& line) {
  // The item read before this header is worked out once all the lines have been read, as
  // every item is: a later line (the load entry, say) may still change what it holds.
  // "Item 3=T ...": the kind letter is the value's first character.
  const TItemTypes kind = ItemTypeFromLetter(ValueFirstChar(s));
  // Each item takes memory however few lines it has: past the most a project may hold, the
  // reading is refused whole once this line has been dispatched.
  if (ItemList != nullptr && kind != Nul && !ChargeReadItem(ItemList->Count())) {
    skippingItemLines_ = true;
    s.clear();
    return;
  }
  // A kind this build does not make: its lines are kept as read and saved back unchanged.
  if (ItemList != nullptr && kind != Nul && IsItemKind(kind) && !ItemKindRegistered(kind)) {
    const auto eq = line.find('=');
    const std::string header = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    const int id = NextItemNo();
    auto kept = std::make_unique<TKeptItem>(kind, id, NextWinNo(), header, fileVerCh_);
    keptItems_.push_back(kept->PrjMgrLine());
    if (ReadingProject) fileNumbers_.Note(kept.get(), line);
    ItemList->Add(std::move(kept));
    SendToMain(wmProjectChanged);
    CurrentItemIndex = ItemList->Count() - 1;
    skippingItemLines_ = false;
    s.clear();
    return;
  }
  TBaseItem* made = (ItemList != nullptr && kind != Nul) ? ItemList->CreateItem(kind) : nullptr;
  if (made != nullptr) {
    if (ReadingProject) fileNumbers_.Note(made, line);
    if (auto* read = dynamic_cast<IReadFinished*>(made)) read->ReadStarted();
    readItemLines_ = true;
    CurrentItemIndex = ItemList->Count() - 1;
    skippingItemLines_ = false;
    s.clear();
    return;
  }
  // No item: the header and the lines after it go to the report instead of changing the
  // item read before it.
  skippingItemLines_ = true;
}

void TLineDispatcher::DispatchRest(std::string& s) {
  const int code = FirstCharCode(s);
  if (VerChProduct(code) != TVerProduct::vpNone) {
    VersionLine(code, s);
    return;
  }
  switch (code) {
    case '!':
    case 'c':
    case 'e':
    case 'w':
    case kCodeLastSaved:
      s.clear();
      SetBusy(false);
      return;
    case '*': {
      std::string rest = s.substr(1);
      s.clear();
      if (!rest.empty() && rest[0] == '*')
        IncludeFile(rest.substr(1), "file", false);
      else
        IncludeFile(rest, "file", true);
      return;
    }
    case '-':
      s.clear();
      EndLine();
      return;
    case '/':
      ItemCommand(s);
      s.clear();
      return;
    case 'a':
    case 'b':
    case 's':
    case 't':
      ProcessOldFormatLine(s);
      return;
    case 'j':
      host_.ReadPrjOptionLine(s);
      return;
    case 'u':
      if (s.size() >= 3 && s[1] == 'r' && ItemList != nullptr) {
        TBaseItem* item = ItemList->ItemAt(CurrentItemIndex);
        if (item != nullptr && item->What() == UTP) {
          // The name is taken as written: file names keep their case here.
          item->ReadUTP(TrimBoth(s.substr(2, 255)));
          item->Disp(true);
          s.clear();
        }
      }
      return;
    case 'x':
      // Closing the main window is no line of a project: a file, a pasted or an imported
      // item could otherwise end the program. The line stays and is reported as skipped;
      // the program's own request to close is the internal command "$x".
      return;
    case kCodeStarted:
      ProjectStartedText = ValueText(s);
      s.clear();
      return;
    case kCodeIncludeProject: {
      const std::string rest = TrimBoth(AfterFirstChar(s));
      s.clear();
      IncludeFile(rest, " project file", true);
      return;
    }
    default:
      return;
  }
}

void TLineDispatcher::VersionLine(int code, std::string& s) {
  s.clear();
  const TVerProduct product = VerChProduct(code);
  if (product != TVerProduct::vpOwn && product != TVerProduct::vpSecondSibling) {
    // A file of another product class: nothing of it is read, and the open project stays
    // as it was (an include line may have brought this file into a project).
    WarningDlg("\x03THIS FILE CANNOT BE PROCESSED");
    readingSteps_.reset();
    QueueClear();
    MarkReading(ReadingProject, false);
    KeptProjectWhileReading().PutBack(host_);
    return;
  }
  ResetUniqueIdCounter();
  if (ItemList != nullptr) ItemList->ZapItems();
  // The project read starts from a new project's fields and options: a file without
  // project-data lines must not inherit the site, job, client and job number, the print
  // copies, project options or chart options of the project open before. Without a load
  // entry line a file is of totals.
  StartFromNewProjectOptions(leTotal);
  keptItemCommands_.clear();
  fileNumbers_.Clear();
  CurrentItemIndex = -1;
  fileVerCh_ = code;
  keptItems_.clear();
  skippingItemLines_ = false;
  if (product == TVerProduct::vpSecondSibling) {
    ShowInvalidCodes = false;
    WarningDlg("This is a Kelmar file: some data may not be recognised");
  }
  host_.SetPrjFileName(LastQueuedFile);
  NotePrjFileOnDisk(LastQueuedFile);
  host_.RebuildReopenMenu();
  MarkReading(ReadingProject, true);
  // A project of more items than a project may hold is refused from the count of its item
  // lines, before one of them is made.
  ChargeItemsAhead(ItemHeadersQueued());
  BeginReadingProgress();
}

long long TLineDispatcher::ItemHeadersQueued() const {
  long long n = 0;
  if (CmdQueue == nullptr) return 0;
  for (const std::string& raw : *CmdQueue) {
    const std::size_t first = raw.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const char c = raw[first];
    // As the dispatcher takes them: "i..." lines, and "Item" in any case after a capital I.
    const bool header = c == 'i' || (c == 'I' && raw.size() >= first + 4 &&
                                      (raw[first + 1] | 0x20) == 't' && (raw[first + 2] | 0x20) == 'e' &&
                                      (raw[first + 3] | 0x20) == 'm');
    if (header && ItemTypeFromLetter(ValueFirstChar(raw)) != Nul) ++n;
  }
  return n;
}

void TLineDispatcher::ReportKeptItems() {
  if (keptItems_.empty()) return;
  std::string list;
  for (const std::string& item : keptItems_) list += (list.empty() ? "" : "\n") + item;
  const bool one = keptItems_.size() == 1;
  keptItems_.clear();
  WarningBox("Items kept as read",
             std::string(one ? "This item is" : "These items are") +
                 " of a kind this version cannot show or edit yet. " + (one ? "Its" : "Their") +
                 " data are kept as they were read and saved back unchanged with the project.",
             list);
}

void TLineDispatcher::EndLine() { FinishProjectLines(true); }

void TLineDispatcher::FinishIncompleteProject() { FinishProjectLines(false); }

void TLineDispatcher::FinishProjectLines(bool endLineRead) {
  // The lines have been read (up to the end line, or up to where a file cut short stops);
  // the references follow the file's numbers before any item is worked out.
  readingSteps_.reset();
  fileNumbers_.Follow();
  FinishReadItems();
  if (readCancelled) return;
  KeptProjectWhileReading().Drop();
  MarkReading(ReadingProject, false);
  const std::string name = host_.PrjFileName();
  // A file cut short ends as a whole one does: its item commands run on the items read, the
  // project holds what the file holds (nothing unsaved) and its pages number from one.
  RunKeptItemCommands();
  if (!endLineRead)
    WarningDlg("The project file " + name + " ends without its end line: it may be incomplete. The items read are kept.");
  ReportKeptItems();
  skippingItemLines_ = false;
  host_.ResetTileTime();
  host_.SetLastSavedNow();
  host_.ProcessPendingMessages();
  host_.SetPrjNotSaved(false);
  // A file of the sibling product loses its name, so that saving asks for one instead of
  // writing over that product's file.
  if (!ShowInvalidCodes) {
    host_.SetPrjFileName("");
    PrjFileOnDisk().clear();
  }
  ShowInvalidCodes = true;
  host_.ShowLoadEntry(ProjectInfo.LoadEntry);
  host_.ResetPageNo();
  SetBusy(false);
  QueueAdd("$p1");
  QueueAdd("$t");
  QueueAdd("$h");
  QueueAdd("$$$$b");
  host_.ActiveFormChanged();
  SendToMain(wmPrjMgrUpdate);
}

void TLineDispatcher::ItemCommand(const std::string& s) {
  // While lines are read (a project, or items read since they were last worked out), an
  // item command would show and so work out an item that later lines may still change: it
  // runs once the lines have ended and every item is worked out.
  if (ReadingProject || readItemLines_) {
    keptItemCommands_.push_back(s);
    return;
  }
  RunItemCommand(s);
}

void TLineDispatcher::RunKeptItemCommands() {
  if (ReadingProject || readItemLines_) return;
  std::vector<std::string> commands;
  commands.swap(keptItemCommands_);
  for (const std::string& c : commands) RunItemCommand(c);
}

void TLineDispatcher::RunItemCommand(const std::string& s) {
  if (s.size() < 3 || ItemList == nullptr) return;
  const char letter = s[1];
  const std::string digits = DeleteChar(' ', s.substr(2, 3));
  if (digits.empty() || !AllDigits(digits)) return;
  TBaseItem* item = ItemList->ItemAt(ItemList->PosId(std::stoi(digits)));
  if (item == nullptr) return;
  switch (letter) {
    case 'b':
      item->StlDisp(doDefault);
      break;
    case 'e':
      item->SetEdited(true);
      break;
    case 'r':
      item->Refresh();
      break;
    case 's':
      item->Disp(false);
      break;
    default:
      return;
  }
  host_.ProcessPendingMessages();
}

void TLineDispatcher::IncludeFile(const std::string& rawName, const std::string& what, bool mustExist) {
  const std::string name = ProjectFileName(TrimBoth(rawName));
  if (!FileExists(name)) {
    if (mustExist) QueueFile(name, what);  // tells the user the file is missing
    return;
  }
  // A received project's file outside its folder only when the user agrees: not even its
  // version is looked at before.
  if (!MayReadProjectFile(name)) {
    WarningDlg(OutsideFileNote(name));
    return;
  }
  // Only project files are read in: any other file's lines would be taken as commands
  // and shown in the report.
  if (!IsProjectVersionCode(FileVerCh(name))) {
    WarningDlg(name + " CANNOT BE READ BY TORVEX: " + ProjectRefusalReason(name));
    return;
  }
  // A file that includes itself, directly or through others, would be read for ever: a
  // file already read in since the queue was last empty is not read again.
  const std::string reading = ReadingProject ? SameFileKey(LastQueuedFile) : std::string();
  if (!reading.empty() && std::find(includedFiles_.begin(), includedFiles_.end(), reading) == includedFiles_.end())
    includedFiles_.push_back(reading);
  const std::string key = SameFileKey(name);
  if (std::find(includedFiles_.begin(), includedFiles_.end(), key) != includedFiles_.end()) {
    WarningDlg("File " + name + " is already being read: it is not read again");
    return;
  }
  includedFiles_.push_back(key);
  // A project named by a line of the project being read adds its items to it. Read whole,
  // its own frame (version line, project lines, end line) would clear the open project and
  // give it the other file's name, so that a save would write over that file.
  if (ReadingProject) {
    AddIncludedItems(name);
    return;
  }
  // Read in place of the open project (at start-up, or named by a line of another file):
  // its version line clears the open project. That project is put aside first, as File >
  // Open puts it aside, so that the reading can be cancelled and gives it back (with no
  // project open, an empty one without a name). The lines still queued before the file's
  // own (the rest of the file that names it) work on the open project, as they are written
  // to: it is put aside by a command queued right before the file's lines.
  QueueAdd(SetAsideForReadingLine);
  if (!QueueFile(name, what)) QueueTakeBackLast(SetAsideForReadingLine);
}

void TLineDispatcher::AddIncludedItems(const std::string& name) {
  const TImportFile file = ReadImportFile(name);
  if (file.State != TImportFileState::Ok) {
    WarningDlg("The project file " + name + " is not read in: " + file.Problem);
    return;
  }
  // Its loads are read in the open project's load entry: entered the other way, they would
  // be misread.
  const std::string mismatch = LoadEntryMismatchText(file.DeadLive, ProjectInfo.LoadEntry == leDeadLive);
  if (!mismatch.empty()) {
    WarningDlg("The project file " + name + " is not read in: " + mismatch);
    return;
  }
  // As "Add item(s) from another project" adds every item: numbered after the open
  // project's items, their references to each other following the new numbers.
  TImportSession session(file.Items, name);
  std::vector<int> all;
  for (const TImportItem& item : session.Items()) all.push_back(item.FileNo);
  // An object page names its object by the store number of the other project's data file:
  // read here, it would show (and on a save share) the open project's object of that number.
  // Only the dialog copies such objects over.
  const auto objectPages = ObjectPagesAmong(session, all);
  for (const auto& [fileNo, lines] : objectPages) std::erase(all, fileNo);
  if (!objectPages.empty())
    WarningDlg("The object pages of the project file " + name +
               " are not read in: their objects are kept with that project. Add them with "
               "\"Add item(s) from another project\", which copies their objects.");
  for (const std::string& line : session.LinesToAdd(all, NextImportedItemNo())) QueueLine(line);
}

void TLineDispatcher::DoInternalCommand(std::string& s) {
  const std::string cmd = s + "   ";
  s.clear();
  const std::string rest = TrimRight(cmd.substr(2));
  switch (cmd[1]) {
    case '!':
    case '+':
    case '-':
      break;
    case '$':
      QueueAdd("$" + rest);
      break;
    case '*':
      QueueAdd("*" + rest);
      break;
    case '=':
      InfoDlg(TrimBoth(rest));
      break;
    case '?':
      PostToMain(wmViewerMenuCommand, wmShowPrjManager);
      break;
    case 'b':
      ShowUnrecognisedReport();
      break;
    case 'c':
      host_.TileItemWindows();
      host_.CascadeWindows();
      break;
    case 'k':
      ClearForProject(true);
      break;
    case 'g':
      host_.ConfigSave();
      break;
    case 'h':
      host_.RebuildReopenMenu();
      break;
    case 'm':
      host_.MaximiseMainWindow();
      break;
    case 'x':
      host_.CloseMainWindow();
      break;
    case 'o':
      CatalogueLink(cmd.substr(2));
      break;
    case 'p':
      if (cmd[2] == '2') {
        if (host_.PrjManagerExists()) host_.PostToPrjManager(wmPrjMgrDblClick);
      } else {
        SetBusy(false);
        SendToMain(wmPrjMgrUpdate);
      }
      break;
    case 's':
      RunAutoSave(host_, true);
      break;
    case 't':
      host_.TileItemWindows();
      break;
    case 'v':
      SendToMain(wmDisplayItemAt, ValueInt(cmd));
      break;
    case 'w':
      if (cmd[2] == '=') WarningDlg(TrimBoth(ValueText(cmd)));
      else s = cmd;
      break;
    default:
      s = cmd;
      break;
  }
}

void TLineDispatcher::CatalogueLink(const std::string& link) {
  // link: what followed "$o" (padded).
  const auto mask = link.find("File mask:", 1);
  if (mask != std::string::npos) {
    const std::string maskText = TrimBoth(link.substr(link.find(':') + 1));
    if (!maskText.empty()) host_.RebuildCatalogue(maskText);
    return;
  }
  // "file://" + the absolute name ("file:///home/..." keeps the name's leading "/").
  const std::string name = StartsWith(link, "file://") ? TrimBoth(link.substr(7))
                           : link.size() > 8           ? TrimBoth(link.substr(8))
                                                       : std::string();
  if (!FileExists(name)) return;
  ViewHost().CloseWindowsWithTag(16);
  OpenFile(name);
}

std::vector<std::string> TLineDispatcher::UnrecognisedReportLines() const {
  std::vector<std::string> lines = {"Program: Torvex 7 " + VersionText,
                                    "",
                                    "Project file: " + host_.PrjFileName(),
                                    "",
                                    "The following line(s) were skipped:",
                                    ""};
  lines.insert(lines.end(), BadCmdList.begin(), BadCmdList.end());
  return lines;
}

void TLineDispatcher::ShowUnrecognisedReport() {
  if (BadCmdList.empty()) return;
  host_.ShowReport(UnrecognisedReportCaption, UnrecognisedReportLines());
  BadCmdList.clear();
}
