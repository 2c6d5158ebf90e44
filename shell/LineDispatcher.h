#pragma once
// The main window's dispatcher of queued lines. A project file (or a pasted or imported
// item) reaches the program as lines in the line queue; so do the internal commands that
// begin with "$". The idle pump hands the dispatcher one line at a time.
#include <memory>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "core/items/FileNumbers.h"

class IShellHost;

class TLineDispatcher {
 public:
  explicit TLineDispatcher(IShellHost& host);

  // Takes the next queued line and processes it (Busy is set meanwhile and cleared on
  // every way out). A failure is reported with the line and the next line is taken later.
  void ProcessQueuedLine();
  // Runs the "$" command s. s comes back empty when it was a command, else unchanged but
  // padded with three blanks.
  void DoInternalCommand(std::string& s);
  // Opens a project file; asks for one when fn is empty.
  void OpenFile(std::string fn);

  // The report of the lines that were skipped: the header lines and the lines.
  std::vector<std::string> UnrecognisedReportLines() const;
  // Shows the report when there are skipped lines, then forgets them.
  void ShowUnrecognisedReport();

  // The steps before dispatch: comments, old headers and start lines, case.
  static void Normalise(std::string& s);

  // Unrecognised lines collected while a file is read.
  std::vector<std::string> BadCmdList;
  // False while a file of the sibling product is read: its unknown lines are not collected.
  bool ShowInvalidCodes = true;
  // The list index of the item made by the last item header; -1 when none.
  int CurrentItemIndex = -1;
  // True from a project's version line until its end line: a file that ends without its
  // end line is then reported as incomplete.
  bool ReadingProject = false;

 private:
  // line: the header as read (the kept item of a kind this build does not make keeps it).
  void DispatchItemHeader(std::string& s, const std::string& line);
  // Tells every item that the lines read have ended, with progress (and Cancel: see the .cpp).
  void FinishReadItems();
  // The progress of a project's lines being read, one step for each line, from its version
  // line until its lines have ended; Cancel is offered while a project is put aside for it.
  void BeginReadingProgress();
  // Counts the line just read; a Cancel the user pressed ends the reading.
  void StepReadingProgress();
  // Tells the user which items were kept as read, once the file has been read.
  void ReportKeptItems();
  // Tells the user, once the lines have been read, which numbers an earlier version wrote
  // with a decimal comma were read as the numbers they were written as.
  void TellDecimalCommasRead();
  void DispatchRest(std::string& s);
  void VersionLine(int code, std::string& s);
  void EndLine();
  void ItemCommand(const std::string& s);
  // Runs an item command line ("/b", "/e", "/r", "/s" + the item number).
  void RunItemCommand(const std::string& s);
  // Runs the item commands kept while lines were read, in their order, once every item read
  // has been worked out.
  void RunKeptItemCommands();
  // Reads an included file into the queue when it is a project file. mustExist: a
  // missing file is reported (else it is skipped).
  void IncludeFile(const std::string& name, const std::string& what, bool mustExist);
  // Queues the items of the project file name (an include line of the project being read)
  // as items added to the open project.
  void AddIncludedItems(const std::string& name);
  void CatalogueLink(const std::string& link);
  // Clears the open project and its windows for a project file about to be read; keep: the
  // project is put aside first (TKeptProject), true when it was.
  bool ClearForProject(bool keep);
  // The queue ran dry inside a project: the file was cut short. What was read stays and the
  // user is told; the reading ends as at the end line.
  void FinishIncompleteProject();
  // The end of reading a project's lines, at its end line or where a file cut short stops.
  void FinishProjectLines(bool endLineRead);
  // Ends a reading before its end: the rest of the lines are dropped and a project put aside
  // for it is put back as it was (what was read is freed).
  void AbandonReading();
  // Cancel pressed while a project is read or its items worked out: AbandonReading, told.
  void CancelReading();
  // The lines read asked for more items or loads than a reading may make
  // (core/queue/ReadingBudget.h): the reading is abandoned with one message; a project read
  // with none put aside for it is freed whole.
  void RefuseOverBudget();
  // The item header lines the queue holds, counted as the dispatcher would take them.
  long long ItemHeadersQueued() const;

  IShellHost& host_;
  // The files read in by include lines (and the file being read when they came) since the
  // queue was last empty.
  std::vector<std::string> includedFiles_;
  // Set by an item header that made no item (an unknown kind, or a kind this program
  // cannot make): the lines of that item are reported, never given to the item before it.
  bool skippingItemLines_ = false;
  // Lines were given to items (or an item was made by its header) since FinishReadItems.
  bool readItemLines_ = false;
  // The version character of the project being read (its code).
  int fileVerCh_ = 0;
  // The items of this read that were kept as read, by their project-manager lines.
  std::vector<std::string> keptItems_;
  // Item commands read while items were read and not yet worked out.
  std::vector<std::string> keptItemCommands_;
  // The numbers the file being read gave its items, which its references follow.
  TFileNumbers fileNumbers_;
  // The reading's progress while a project's lines are read (kept from one idle pass to
  // the next).
  std::unique_ptr<TProgressSteps> readingSteps_;
};

// The caption of the unrecognised-lines report window.
inline constexpr const char* UnrecognisedReportCaption = "Unrecognised commands in project file";
// The code of a line's first character (its Windows-1252 code, the character's own code
// above 255); 0 for an empty line.
int FirstCharCode(const std::string& s);
