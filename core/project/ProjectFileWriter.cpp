#include "core/project/ProjectFileWriter.h"

#include <exception>
#include <filesystem>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/Backup.h"
#include "core/items/FileMgrLine.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ObjectPageSaving.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/project/ProjectFieldLines.h"
#include "core/project/SafeFileWrite.h"
#include "core/queue/ProjectVersion.h"
#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace {

const std::string kSeparator = "{" + std::string(50, '=') + "}";

std::string NoLineBreaks(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

std::string Utf8Char(char32_t cp) {
  std::string s;
  txp::AppendUtf8(s, cp);
  return s;
}

std::string ProjectOptionLetters() {
  std::string s;
  if (ProjectInfo.ShowSectClass) s += "C";
  if (ProjectInfo.SummaryNotes) s += "N";
  if (ProjectInfo.PrtPrjIncSummary) s += "S";
  if (ProjectInfo.NewBeamAutoOW) s += "O";
  const int advance = AdvanceSectionOption();
  if (advance == 1) s += "F";
  if (advance == 2) s += "I";
  return s;
}

}  // namespace

int ProjectFileVerCh(const TItemList& list) {
  for (const auto& item : list.Items())
    if (item->MinVerCh() == static_cast<char32_t>(kVerChNewer)) return kVerChNewer;
  return kVerChCurrent;
}

std::string FrameFieldText(const std::string& s) { return ReplaceAll(";", "¬", NoLineBreaks(s)); }

std::string ItemCommentText(const std::string& prjMgrLine) {
  std::string s = TrimChar(' ', NoLineBreaks(BareMgrLine(prjMgrLine)));
  for (char& c : s)
    if (c == ';') c = '`';
  return s;
}

std::string ProjectFileBytes(const std::vector<std::string>& lines, std::size_t* unmappable) {
  return txp::EncodeWin1252(txp::JoinTextLines(lines), unmappable);
}

void AddProjectSaveLines(TItemList& list, TLines& ts) { list.AddProjectSaveLines(ts); }

void TItemList::AddProjectSaveLines(TLines& ts) {
  Renumber();
  const std::size_t start = ts.size();
  const int v = ProjectFileVerCh(*this);
  const std::string initials = FrameFieldText(UserInitials());
  const std::string today = TodayStr();

  ts.push_back(Utf8Char(static_cast<char32_t>(v)) + " " + "Torvex 7" + " project file created " + today + " " +
               TimeHHMMSS() + " by " + initials + " " + VerChTag(v));
  ts.push_back("{Version " + VersionText + "}");
  ts.push_back("");
  if (ProjectStartedText.empty()) ProjectStartedText = today + " by " + UserInitials();
  ts.push_back("à  [project started]=" + FrameFieldText(ProjectStartedText));
  ts.push_back("á  [last saved]=" + today + " by " + initials);
  ts.push_back("");
  ts.push_back("{PROJECT DATA}");
  ts.push_back("");
  for (int i = 1; i <= 4; ++i)
    ts.push_back(ProjectFieldLine(i, PrjFieldCaption(i), ProjectInfo.Field[static_cast<std::size_t>(i - 1)]));
  ts.push_back("");
  const std::string copies = RefusedProjectOptionText("jp");
  ts.push_back("jp [print copies]=" + (copies.empty() ? std::to_string(PrintCopiesMask()) : copies));
  ts.push_back("js [project options]=" + ProjectOptionLetters());
  ts.push_back("");
  ts.push_back(std::string("jg [chart options]=") + (ProjectInfo.PrtLoadDiagram ? "Loads/" : "") +
               (ProjectInfo.PrtBMSFDiagram ? "BM+SF" : "") + (PrintChartsOn() ? " Print" : ""));
  const std::string entry = RefusedProjectOptionText("jl");
  ts.push_back("jl [load entry]=" +
               (!entry.empty() ? entry : std::string(ProjectInfo.LoadEntry == leDeadLive ? "dead/live" : "total")));
  ts.push_back("");
  ts.push_back("{ ITEMS }");
  ts.push_back("");
  {
    TLongPass listing("Listing the project's items", Count(), 100);
    for (const auto& item : Items()) {
      listing.Next();
      ts.push_back("{" + ItemCommentText(FileMgrLine(*item)) + "}");
    }
  }
  const int n = Count();
  ts.push_back("");
  ts.push_back("{ITEM DATA [" + std::to_string(n) + " item" + PluralS(n) + "] }");
  ts.push_back("");
  // an item a step: a large project's save lets the window paint as it goes
  TProgressSteps steps("Saving the project's items", n, false);
  for (const auto& item : Items()) {
    steps.Next();
    ts.push_back("");
    ts.push_back(kSeparator);
    ts.push_back("");
    const std::size_t first = ts.size();
    item->AddSaveLines(ts);
    // A line break inside a line would split it in the file.
    for (std::size_t i = first; i < ts.size(); ++i) ts[i] = NoLineBreaks(std::move(ts[i]));
  }
  ts.push_back("");
  ts.push_back(kSeparator);
  ts.push_back("");
  ts.push_back("{Torvex 7 structural member design}");
  ts.push_back("{Project file written by Torvex 7 " + VersionText + "}");
  ts.push_back("");
  ts.push_back("- END OF FILE - [" + std::to_string(ts.size() - start) + " lines written]");
}

namespace {
std::string projectFileBeingSaved;

// Names the file being written for the life of a save, on every way out.
class TSavingProjectFile {
 public:
  explicit TSavingProjectFile(const std::string& fn) { projectFileBeingSaved = fn; }
  ~TSavingProjectFile() { projectFileBeingSaved.clear(); }
  TSavingProjectFile(const TSavingProjectFile&) = delete;
  TSavingProjectFile& operator=(const TSavingProjectFile&) = delete;
};
}  // namespace

const std::string& ProjectFileBeingSaved() { return projectFileBeingSaved; }

int TItemList::SaveTo(const std::string& fn) {
  if (fn.empty()) return mrCancel;
  int result = mrOk;
  // The object pages store their objects beside fn, whatever name the project has now.
  TSavingProjectFile saving(fn);
  try {
    TLines lines;
    AddProjectSaveLines(lines);
    std::size_t unmappable = 0;
    const TFilePieces bytes = EncodeLinesInPieces(lines, "Saving " + std::filesystem::path(fn).filename().string(), &unmappable);
    ReleaseLinesInSteps(lines);
    std::string error;
    // What a killed save left beside the file goes first.
    RemoveLeftoverTempFiles(fn);
    // The old file stays in place until the new one is complete: it is copied to its backup
    // (or, without backups, to the trash) and then replaced in one rename. A read-only file
    // is replaced only when the user agrees.
    // Characters the file cannot hold are asked about before anything is replaced: the file
    // and its backup still hold them until the user agrees to lose them.
    if (unmappable > 0 &&
        QuestionBox("Characters the file cannot hold",
                    std::to_string(unmappable) + " character" + PluralS(static_cast<int>(unmappable)) +
                        " with no Windows-1252 form would be written as \"?\". Save anyway?",
                    fn, "", 0, cbYes | cbNo) != mrYes) {
      WarningBox("Save cancelled", "The project was not saved: the file keeps what it held", fn);
      return mrCancel;
    }
    const bool mayReplace = ConfirmReadOnlyOverwrite(fn);
    const bool kept = mayReplace && (MakeBackups ? CopyToBackup(fn, &error) : CopyToTrashBeforeReplacing(fn, &error));
    if (!kept) {
      WarningBox("Save cancelled",
                 "File could not be backed up. Please try saving under a different name or to a different file "
                 "system or folder",
                 "File name: " + fn, error);
      result = mrCancel;
    } else if (!WriteFileReplacing(fn, bytes, &error)) {
      WarningBox("Project not saved", "Could not create file", fn, error);
      result = mrCancel;
    }
  } catch (const std::exception& e) {
    WarningBox("Project not saved", "Could not create file", fn, e.what());
    result = mrCancel;
  }
  // The objects follow only a project file that was written: a refused or failed save
  // leaves every file as it was, the data file of another project included. A project
  // whose objects were not stored is not reported as saved, so that the user is asked
  // again rather than left with pages that open empty.
  if (result != mrOk) return result;
  if (ItemListHooks().BeginOLESave && OLEItemCount() > 0) ItemListHooks().BeginOLESave(fn);
  if (!StoreOLEItems()) result = mrCancel;
  return result;
}
