/*
 * Implements the base project item and the process-wide counters beside it. One counter hands out
 * unique ids, which stay distinct from any id read from a file. Another steps whenever an item's
 * number changes, so that lookups by number know to rebuild their index. Each item owns the window
 * tags WinNo to WinNo+9 and closes them through messages to the main window. Renumber, UsesId and
 * ReferencedIds all walk the same texts that an override of EachReferenceText supplies; the base
 * item supplies none, so for it only Link counts.
 */
#include "core/model/BaseItem.h"
#include "core/items/ProjectCounters.h"

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/UserMessages.h"
#include "core/model/NotesMerge.h"
#include "core/model/ReferenceTexts.h"
#include "core/script/ScriptSeam.h"
#include "platform/channel/MainChannel.h"

namespace {

// The last unique id given or read. It is 0 until first used. SetUniqueId raises it to any larger
// id read, so a fresh id never repeats a read one.
int gUniqueIdCounter = 0;
// Steps whenever an item takes another number (lookups by number keep their index by it).
std::uint64_t gItemNumbersChanged = 0;

// A base operation that a concrete item should have overridden.
void ReportMissingOverride(const char* name) { MsgDialog(name, TMsgDlgType::mtCustom, cbOK); }

}  // namespace

int NextUniqueId() {
  // The counter is lifted only when it is below 1000. After a reset the first id given is 1001,
  // while a counter already raised by read ids keeps its value.
  if (gUniqueIdCounter < 1000) gUniqueIdCounter = 1000;
  // Read ids are held to MaxUniqueId, so the counter has a billion steps of room here; it
  // never passes the top of int, however it got there.
  if (gUniqueIdCounter >= std::numeric_limits<int>::max()) throw std::overflow_error("No unique item id is left");
  return ++gUniqueIdCounter;
}

int UniqueIdCounter() { return gUniqueIdCounter; }
void ResetUniqueIdCounter() { gUniqueIdCounter = 0; }
void SetUniqueIdCounter(int value) { gUniqueIdCounter = value; }

TItemTypes ItemTypeFromLetter(char ch) {
  switch (ch) {
    case 'L': case 'l': return LoadsOnly;
    case 'S': case 's': return StlBeam;
    case 'T': case 't': return TimBeam;
    case 'B': case 'b': return ABeam;
    case 'A': case 'a': return Stanch;
    case 'P': case 'p': return TPost;
    case 'U': case 'u': return UTP;
    case 'J': case 'j': return PTP;
    case 'X': case 'x': return OLE;
    default: return Nul;
  }
}

TRect CascadedItemRect(int IdNo, int W, int H) {
  // The item number picks one of seven offsets. For example IdNo 9 in an 800 x 600 area gives k =
  // 2, so offsets of 2*40 = 80 and 2*30 = 60; the last two figures, 560 and 420, are the same for
  // every item. A negative IdNo gives a negative k, because % keeps the sign.
  const int k = IdNo % 7;
  return TRect::FromBounds(k * (W / 20), k * (H / 20), (14 * W) / 20, (14 * H) / 20);
}

// ---- Construction ---------------------------------------------------------------------------

TBaseItem::TBaseItem(TItemTypes Wht, int IdNo, int wn, TWinOps wco) {
  FWhat = Wht;
  fId = IdNo;  // the constructor runs the base accessors: no override is reached yet
  WinNo = wn;
  // The item area's size is asked of the main window once, at construction; the integer division
  // by 20 in CascadedItemRect drops any remainder.
  const int W = static_cast<int>(SendToMain(wmItemAreaWidth));
  const int H = static_cast<int>(SendToMain(wmItemAreaHeight));
  fWinRect = CascadedItemRect(IdNo, W, H);
  WinCloseOp = wco;
  TBaseItem::RetagWin(WinNo);
  // The project's load-entry mode at creation time; SetDeadLive and TakeLoadEntryAsRead change it
  // later.
  FDeadLive = ProjectInfo.LoadEntry == leDeadLive;
  PrtPrjOps = 0;
}

TBaseItem::~TBaseItem() {
  // Only the windows: no pending messages are processed from a destructor.
  for (int tag = WinNo; tag <= WinNo + 9; ++tag) SendToMain(wmCloseWindowsWithTag, 0, tag);
}

// ---- Accessors and simple slots -------------------------------------------------------------

bool TBaseItem::GetIfSpliced() const { return false; }
const TLines* TBaseItem::ViewText() const { return nullptr; }
void TBaseItem::ResetPrtOps() { PrtPrjOps = 0; }
void TBaseItem::SetDeadLive(bool dl) { FDeadLive = dl; }
std::vector<std::string> TBaseItem::UpwardLiveLoads() { return {}; }
void TBaseItem::TakeLoadEntryAsRead(bool dl) { FDeadLive = dl; }
void TBaseItem::SetEdited(bool value) { fEdited = value; }
void TBaseItem::SetId(int value) {
  // Only a real change steps the counter, so setting the same number again does not force indexes
  // to be rebuilt.
  if (fId != value) ++gItemNumbersChanged;
  fId = value;
}

std::uint64_t ItemNumbersChanged() { return gItemNumbersChanged; }
void TBaseItem::SetWhat(TItemTypes Wh) { FWhat = Wh; }
void TBaseItem::SetWinRect(const TRect& rect) { fWinRect = rect; }

void TBaseItem::UpdateCaption() {
  const TViewHandle window = SendToMain(wmFindWindowWithTag, 0, WinNo);
  if (window != 0) ViewHost().SetWindowCaption(window, GetCaption());
}

bool TBaseItem::CanShowStl() const { return false; }
bool TBaseItem::CanShowTim() const { return false; }
std::string TBaseItem::GetCaption() const { return "ITEM " + std::to_string(fId); }
TLines TBaseItem::GetPrintLines(int) { return {}; }
std::string TBaseItem::ItemName() const { return "Item " + std::to_string(fId); }
std::unique_ptr<TJPEGImage> TBaseItem::JPEG(int, TBMPRect) { return nullptr; }
char32_t TBaseItem::MinVerCh() const { return 247; }
std::string TBaseItem::PrintDesc(int) const { return {}; }
std::string TBaseItem::PrjMgrLine() const { return GetCaption(); }

bool TBaseItem::Renumber(int OldId, int NewId) {
  // Returns before touching anything, so renumbering to the same number marks nothing edited.
  if (OldId == NewId) return false;
  if (fId == OldId) {
    SetEdited(true);
    SetId(NewId);
  }
  if (Link == OldId) Link = NewId;
  // A reference that now names another number is worked out again.
  bool referenced = false;
  // The rewrite is called before the ||, so that every text is renumbered even after an earlier
  // one matched; the other order would stop rewriting at the first match.
  EachReferenceText([&](std::string& text) { referenced = RenumberReferencesIn(text, OldId, NewId) || referenced; });
  if (referenced) SetEdited(true);
  return true;
}

bool TBaseItem::UsesId(int IdNo) {
  // A Link of 0 means no link, so it never matches.
  bool uses = Link != 0 && IdNo == Link;
  // Once a match is found the || skips the remaining texts.
  if (!uses) EachReferenceText([&](std::string& text) { uses = uses || TextRefersTo(text, IdNo); });
  if (uses) SetEdited(true);
  return uses;
}

void TBaseItem::EachReferenceText(const std::function<void(std::string&)>&) {}

// The same id referenced twice appears twice in the result.
std::vector<int> TBaseItem::ReferencedIds() {
  std::vector<int> ids;
  if (Link != 0) ids.push_back(Link);
  EachReferenceText([&](std::string& text) {
    EachReferenceIn(text, [&](std::size_t, std::size_t, int n) { ids.push_back(n); });
  });
  return ids;
}

int TBaseItem::ValidPrtOps() const { return 0; }

void TBaseItem::TakePrintOptionsRead(int value, int full) {
  const int valid = ValidPrtOps();
  // A kind whose ValidPrtOps is 0 declares no options, so whatever was read is kept unchecked.
  const int foreign = valid != 0 ? value & ~valid : 0;
  if (foreign != 0) {
    // Lists the set bits as quoted PrintDesc names, taking a bit's number where its description is
    // empty or "N/A". Only bits 0 to 30 are tried, keeping the shift clear of the sign bit.
    auto names = [this](int bits) {
      std::string s;
      for (int k = 0; k < 31; ++k) {
        if (!(bits & (1 << k))) continue;
        std::string d = PrintDesc(1 << k);
        if (d.empty() || d == "N/A") d = std::to_string(1 << k);
        s += (s.empty() ? "\"" : ", \"") + d + "\"";
      }
      return s;
    };
    const std::string was = names(foreign);
    // Example: valid 7, read 9, full 7. The foreign bits are 8 and value becomes (9 & 7) | 7 = 7,
    // so the kind's full print replaces the unknown option.
    value = (value & valid) | full;
    FlashNotice("Item " + std::to_string(Id()) + ": the print option " + was + " is not one of this item's",
                "It prints " + names(full) + " instead", 0);
  }
  DefPrint = PrtPrjOps = value;
}
// By default a copy carries the same lines as a save.
void TBaseItem::AddCopyLines(TLines& ts) { AddSaveLines(ts); }
void TBaseItem::AddQALines(TLines& ts) { ts.insert(ts.end(), QALines.begin(), QALines.end()); }
void TBaseItem::AddSaveLines(TLines&) { ReportMissingOverride("TBaseItem.AddSaveLines"); }
void TBaseItem::AddSummaryLines(TLines&) { ReportMissingOverride("TBaseItem.AddSummaryLines"); }
void TBaseItem::AddXMLSaveLines(TXmlNode&) { ReportMissingOverride("TBaseItem.AddXMLSaveLines"); }
void TBaseItem::CopyFrom(const TBaseItem& p) { DefPrint = p.DefPrint; }

// The base version only removes a file already at fn. The error_code overloads keep failures from
// throwing, and an empty or absent name does nothing.
void TBaseItem::CreatePDF(const std::string& fn) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path(fn);
  if (fn.empty() || !fs::exists(path, ec)) return;
  // Clear a read-only state first, then delete.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
  fs::remove(path, ec);
}

void TBaseItem::DeleteAllWindows() {
  // Unlike the destructor, this processes pending messages after each tag, so the closes take
  // effect before it returns.
  for (int tag = WinNo; tag <= WinNo + 9; ++tag) {
    SendToMain(wmCloseWindowsWithTag, 0, tag);
    ViewHost().ProcessPendingMessages();
  }
}

void TBaseItem::DeleteNonKeyWindows() {
  // Tags WinNo, WinNo+1 and WinNo+3 stay open; only +2 and +4 to +9 are closed.
  SendToMain(wmCloseWindowsWithTag, 0, WinNo + 2);
  for (int tag = WinNo + 4; tag <= WinNo + 9; ++tag) SendToMain(wmCloseWindowsWithTag, 0, tag);
  ViewHost().ProcessPendingMessages();
}

void TBaseItem::Disp(bool) { ReportMissingOverride("TBaseItem.Disp"); }
void TBaseItem::Edit() { ReportMissingOverride("TBaseItem.Edit"); }
void TBaseItem::PrintDiag(int) {}
// The base item keeps the line unchanged and only marks itself edited.
void TBaseItem::Process(std::string&) { SetEdited(true); }
void TBaseItem::ReadUTP(const std::string&) {}

void TBaseItem::CalculationFailed(const std::string&) {}

void TBaseItem::Refresh() {
  // The item is redisplayed only when its main window (tag WinNo) is open.
  if (SendToMain(wmFindWindowWithTag, 0, WinNo) != 0) Disp(false);
}

void TBaseItem::RetagWin(int NewTag) {
  // Only the size of the tag is compared, so a tag that differs from WinNo only in sign changes
  // nothing.
  if ((NewTag < 0 ? -NewTag : NewTag) == WinNo) return;
  const TViewHandle window = SendToMain(wmFindWindowWithTag, 0, WinNo);
  if (window != 0) ViewHost().SetWindowTag(window, NewTag);
  // WinNo takes NewTag as given, sign included.
  WinNo = NewTag;
}

void TBaseItem::SetScripterVars(IScriptSeam* Scripter) {
  if (Scripter == nullptr) return;
  Scripter->AddStringConstant("ProductCode", "TX");
  Scripter->AddFloatConstant("pi", 3.1415926535897932385);
  Scripter->AddIntegerConstant("mrOK", 1);
  Scripter->AddIntegerConstant("mrCancel", 2);
  Scripter->AddIntegerConstant("mrYes", 6);
  Scripter->AddIntegerConstant("mrNo", 7);
  Scripter->AddIntegerConstant("mtWarning", 0);
  Scripter->AddIntegerConstant("mtError", 1);
  Scripter->AddIntegerConstant("mtInformation", 2);
  Scripter->AddIntegerConstant("mtConfirmation", 3);
  Scripter->AddIntegerConstant("mbYes", 0);
  Scripter->AddIntegerConstant("mbNo", 1);
  Scripter->AddIntegerConstant("mbOK", 2);
  Scripter->AddIntegerConstant("mbCancel", 3);
  Scripter->AddIntegerConstant("mbYesNo", 13);
  // The addresses of the item's own caption and project-manager line fields are handed to the
  // engine.
  Scripter->AddStringVariable("WindowTitle", &ScriptCaption);
  Scripter->AddStringVariable("PrjMgrLine", &ScriptPrjMgrLine);
}

void TBaseItem::StlDisp(TDispOps) {}

// ---- Non-virtual ----------------------------------------------------------------------------

void TBaseItem::BothLinesAdd(const std::string& q) {
  DispLines.push_back(q);
  PrintLines.push_back(q);
}

void TBaseItem::BothLinesBlankAdd(const std::string& q) {
  // A blank line goes before q in each list.
  DispLines.push_back("");
  DispLines.push_back(q);
  PrintLines.push_back("");
  PrintLines.push_back(q);
}

void TBaseItem::BothLinesAddNotes(const TLines& notes) {
  TLines trimmed = notes;
  // Trailing blank lines are dropped, so notes that are all blank add nothing. A list that is
  // still empty gets no separator and no notes.
  TrimTrailingBlankLines(trimmed);
  if (trimmed.empty()) return;
  if (!DispLines.empty()) {
    DispLines.push_back("");
    MergeNotes(trimmed, DispLines, false, true);
  }
  if (!PrintLines.empty()) {
    PrintLines.push_back("");
    MergeNotes(trimmed, PrintLines, false, true);
  }
}

void TBaseItem::SetViewerPos() const { ViewHost().SetDefaultViewerRect(fWinRect); }

int TBaseItem::UniqueId() {
  // The id is given lazily; SetUniqueId with an out-of-range value leaves 0 here, so the next call
  // takes a fresh one.
  if (fUniqueId == 0) fUniqueId = NextUniqueId();
  return fUniqueId;
}

void TBaseItem::SetUniqueId(int Value) {
  // An id outside 1..MaxUniqueId (a damaged or hand-made file) is not taken: the item gets
  // a fresh one when it is next asked for, and the counter keeps its room.
  if (Value < 1 || Value > MaxUniqueId) {
    fUniqueId = 0;
    return;
  }
  fUniqueId = Value;
  // Raising the counter to the id read keeps NextUniqueId from handing it out again.
  if (Value > gUniqueIdCounter) gUniqueIdCounter = Value;
}
