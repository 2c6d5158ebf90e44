#pragma once
// The base of every project item: numbers, windows, line lists and the virtual operations
// the rest of the program uses. Concrete items override what they support; the base
// versions of operations an item must override tell the user which one was missed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ViewHost.h"
#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "core/model/Rect.h"
#include "core/model/RefusedFields.h"
#include "core/sheettypes/SheetTypes.h"

// A count that steps whenever any item takes another number, so that an index of items by
// number knows when to be built again.
std::uint64_t ItemNumbersChanged();

class TXmlNode;  // an element of the XML export document
class IScriptSeam;

using TLines = std::vector<std::string>;

class TBaseItem {
 public:
  // Kind, item number, window number (the item owns the tags wn..wn+9), a cascaded window
  // rectangle from the main window's item area, the close option, and the project's
  // dead + live mode. The base setters run here, never an override: a concrete item that
  // keeps more state for these applies it in its own constructor.
  TBaseItem(TItemTypes Wht, int IdNo, int wn, TWinOps wco);
  TBaseItem(const TBaseItem&) = delete;
  TBaseItem& operator=(const TBaseItem&) = delete;
  // Closes every window of the item.
  virtual ~TBaseItem();

  // ---- Virtual operations ----
  virtual bool GetIfSpliced() const;
  bool IsSpliced() const { return GetIfSpliced(); }
  // The item's own text, when it has one (text pages); nullptr otherwise.
  virtual const TLines* ViewText() const;
  virtual void ResetPrtOps();
  virtual void SetDeadLive(bool dl);
  // The item's live loads that act upward, or may (a live part brought forward whose pieces
  // include upward ones), each named as the user knows it ("item 3 load 2 \"Wind\""): taken
  // into total loads they would relieve always. None by default.
  virtual std::vector<std::string> UpwardLiveLoads();
  // The project's load-entry mode read from a file after this item's own lines: the item
  // takes the mode as if it had been read first (no conversion of loads as typed). Here
  // the mode is only stored.
  virtual void TakeLoadEntryAsRead(bool dl);
  virtual void SetEdited(bool value);
  virtual void SetId(int value);
  virtual void SetWhat(TItemTypes Wh);
  virtual void SetWinRect(const TRect& rect);
  virtual void UpdateCaption();
  virtual bool CanShowStl() const;
  virtual bool CanShowTim() const;
  virtual std::string GetCaption() const;
  // A new list owned by the caller.
  virtual TLines GetPrintLines(int PrintWhat);
  virtual std::string ItemName() const;
  virtual std::unique_ptr<TJPEGImage> JPEG(int ImageNo, TBMPRect Sz);
  // The oldest project-file version character that can hold the item (its code point).
  virtual char32_t MinVerCh() const;
  virtual std::string PrintDesc(int x) const;
  virtual std::string PrjMgrLine() const;
  // Item OldId has become NewId (0: it was cut): the item's own number, its Link and every
  // brought-forward reference of EachReferenceText follow ("#?R" for a cut item). True
  // unless OldId = NewId. Items that keep the number elsewhere too extend it.
  virtual bool Renumber(int OldId, int NewId);
  // Whether the item uses item IdNo: its Link or a brought-forward reference of
  // EachReferenceText names it. An item that does is marked edited.
  bool UsesId(int IdNo);
  // Every text of the item's own data that may bring forward another item's reaction (beam
  // loads, column and post loads, bearings' additional loads, lines kept as read), each
  // handed to f, which may rewrite it. The one list that what an item uses, Cut and Move,
  // renumbering and recalculation of dependents follow. The base item has none.
  virtual void EachReferenceText(const std::function<void(std::string&)>& f);
  // The item numbers the item refers to (its Link, then each reference in text order).
  std::vector<int> ReferencedIds();
  virtual int ValidPrtOps() const;
  // A print-option value read from a file becomes DefPrint and PrtPrjOps. Options the item's
  // kind has not got (a steel design named for a timber beam) never print less: they give
  // way to `full`, the kind's full print, and a notice says so.
  void TakePrintOptionsRead(int value, int full);
  virtual void AddCopyLines(TLines& ts);
  virtual void AddQALines(TLines& ts);
  virtual void AddSaveLines(TLines& ts);
  virtual void AddSummaryLines(TLines& ts);
  virtual void AddXMLSaveLines(TXmlNode& Node);
  virtual void CopyFrom(const TBaseItem& p);
  virtual void CreatePDF(const std::string& fn);
  virtual void DeleteAllWindows();
  virtual void DeleteNonKeyWindows();
  virtual void Disp(bool BTF);
  virtual void Edit();
  virtual void PrintDiag(int DiagNo);
  // One project-file line of the item; an item that consumes it may empty it.
  virtual void Process(std::string& lcm);
  virtual void ReadUTP(const std::string& fn);
  virtual void Refresh();
  // A calculation of the item raised the error what (core/items/Recalculation.h): the item
  // keeps it as its failure. Nothing for an item without a calculation.
  virtual void CalculationFailed(const std::string& what);
  virtual void RetagWin(int NewTag);
  // Registers the item's script constants and variables; nothing without an engine.
  virtual void SetScripterVars(IScriptSeam* Scripter);
  virtual void StlDisp(TDispOps TDO);

  // The fields whose text was refused when read: kept as written, and the item not worked
  // out while one is.
  TRefusedFields RefusedFields;

  // ---- Non-virtual operations ----
  void BothLinesAdd(const std::string& q);
  void BothLinesBlankAdd(const std::string& q);
  // Merges user notes into both sheets (only into lists that already hold lines).
  void BothLinesAddNotes(const TLines& notes);
  // The default sheet-window rectangle := this item's window rectangle.
  void SetViewerPos() const;

  // ---- Properties ----
  const TRect& WinRect() const { return fWinRect; }
  const TRect& DwgWinRect() const { return fDwgWinRect; }
  void SetDwgWinRect(const TRect& r) { fDwgWinRect = r; }
  int Id() const { return fId; }
  // Given on first reading when not yet given.
  int UniqueId();
  void SetUniqueId(int Value);
  TItemTypes What() const { return FWhat; }
  bool Edited() const { return fEdited; }
  bool DeadLive() const { return FDeadLive; }

  // ---- Fields ----
 protected:
  TRect fWinRect;
  TRect fDwgWinRect;
  int fId = 0;
  int fUniqueId = 0;
  TItemTypes FWhat = Nul;
  bool fEdited = false;

 public:
  int LastWinId = 0;

 protected:
  bool FDeadLive = false;

 public:
  int Link = 0;
  int DefPrint = 0;
  bool ShowLinkLoads = false;
  int WinNo = 0;
  TWinOps WinCloseOp = woUnknown;
  int PrtPrjOps = 0;
  bool Chk = false;
  bool IsNew = false;
  std::string ScriptCaption;
  std::string ScriptPrjMgrLine;
  TLines QALines;
  TLines DispLines;
  TLines PrintLines;
};

// The largest unique id an item takes from a file; a larger (or a non-positive) one read
// is replaced by a fresh id, so that the counter can never run past the top of int.
inline constexpr int MaxUniqueId = 999999999;
// The next unique id: 1001 first, never repeating one given or read.
int NextUniqueId();
// The unique-id counter (0 at load); for the item list's reset and for tests.
int UniqueIdCounter();
void ResetUniqueIdCounter();

// The item kind of a project-file kind letter (either case); Nul for any other.
TItemTypes ItemTypeFromLetter(char ch);

// The window rectangle of item IdNo in an item area of W x H pixels: seven positions
// stepping down and right by a twentieth of the area.
TRect CascadedItemRect(int IdNo, int W, int H);
