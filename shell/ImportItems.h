#pragma once
// Adding items of another project file to the open project. The chosen file is cleaned and
// cut into items at its item lines; the chosen items' lines go to the line queue, so that
// the dispatcher makes and fills the new items exactly as when a project file is read.
//
// Items bring forward loads from earlier items ("#3R1D") and text pages link to a beam
// ("=3"): the numbers are those of the other file. The lines queued say the numbers the
// items will have in the open project, and an item is only added together with the items
// it takes values from, so that no load ever comes from an unrelated item of the open project.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/model/Enums.h"

struct TImportItem {
  int FileNo = 0;                  // 1.. in file order
  std::string Entry;               // the check-list line: FileNo + ": " + its description
  TItemTypes Kind = Nul;           // from the item line's value
  std::vector<std::string> Lines;  // the item line first
  std::set<int> Uses;              // file numbers of the earlier items it takes values from
};

// Whether a (cleaned) line is an item line: its first character is "i" or "I".
bool IsImportItemLine(const std::string& line);

// Every line loses its leading blanks; empty lines and lines beginning with "-" go, and so
// does every line before the first item line.
std::vector<std::string> CleanImportLines(const std::vector<std::string>& lines);

// The check-list text of item n from its item line: n + ": " + the value text, with
// "A stanchion/column" shown as "Column".
std::string ImportEntryText(int n, const std::string& itemLine);

// Cuts cleaned lines into items at the item lines. Lines of a project's frame that an
// item never holds (file includes, version lines, project lines, deferred and internal
// commands) are left out of the items.
std::vector<TImportItem> CutIntoItems(const std::vector<std::string>& cleaned);

enum class TImportFileState { Ok, Missing, Unreadable, NotProjectFile, Damaged };

struct TImportFile {
  TImportFileState State = TImportFileState::Missing;
  std::string Problem;  // what the user is told when the state is not Ok
  bool DeadLive = false;  // the file's loads are entered as dead + live (its "jl" line)
  std::vector<TImportItem> Items;
};

// Reads and cuts a project file. A file whose first character is not a project-file version
// character, or one that is damaged (cut short before its end line, or not holding the
// number of lines its end line says), gives its state and no items.
TImportFile ReadImportFile(const std::string& fileName);

// The file's description lines from the catalogue page built for it (fileName its full
// name): after the second line that holds the name, the following "<P>" lines (until one
// that is not), without their "<P>" and "</P>", as plain text.
std::vector<std::string> ImportDescription(const std::vector<std::string>& html, const std::string& fileName);

// One run of the import dialog over one file.
class TImportSession {
 public:
  // fromFile: the project file the items are read from ("" when none).
  explicit TImportSession(std::vector<TImportItem> items, std::string fromFile = {});

  const std::vector<TImportItem>& Items() const { return items_; }
  const std::string& FromFile() const { return fromFile_; }
  // The file numbers, in file order, of the items that the ticked ones take values from
  // (directly or through others) and that are not ticked. Items added by an earlier press
  // of Add count as not chosen: the open project may have renumbered them since.
  std::vector<int> MissingSources(const std::vector<int>& ticked) const;
  // The lines of the ticked items (file numbers; taken in file order, each once) as they
  // are queued when the first of them becomes item firstNewNo of the open project: the
  // references follow the new numbers; a reference to an item not among them is left
  // broken. Records the new numbers. replaced: file number -> the lines queued in place of
  // that item's own (an object page with its new storage id).
  std::vector<std::string> LinesToAdd(const std::vector<int>& ticked, int firstNewNo,
                                      const std::map<int, std::vector<std::string>>& replaced = {});
  // The project number an item of the file got by the last LinesToAdd, or 0.
  int AddedAs(int fileNo) const;

 private:
  const TImportItem* Find(int fileNo) const;
  std::vector<TImportItem> items_;
  std::string fromFile_;
  std::map<int, int> added_;  // file number -> project number
};

// The item number the next item made from the line queue will get: the open project's
// items and the item lines still waiting in the queue.
int NextImportedItemNo();

// Queues the lines of the chosen items (file numbers) as the items after those of the open
// project and the queue, then "$p" and "$t" (project manager brought up to date, item
// windows tiled), and tells the main window that the project changed. replaced: as for
// LinesToAdd. The files the lines name are checked against the folder of the project they
// come from (core/queue/OutsideFiles.h).
void QueueImportedItems(TImportSession& session, const std::vector<int>& chosen,
                        const std::map<int, std::vector<std::string>>& replaced = {});

// The object pages among the chosen items (file number -> the item's lines): their objects
// are stored in the other project's data file and are copied before the pages are queued.
std::map<int, std::vector<std::string>> ObjectPagesAmong(const TImportSession& session, const std::vector<int>& chosen);

// Loads are read in the open project's load-entry mode: items of a file entered the other
// way would lose or misread their brought-forward loads. The message that says so, or ''
// when the modes agree.
std::string LoadEntryMismatchText(bool fileDeadLive, bool projectDeadLive);

// The message that names the items a choice lacks; '' when none are missing.
std::string MissingSourcesText(const std::vector<int>& ticked, const std::vector<int>& missing);
