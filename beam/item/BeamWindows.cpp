// TBeam: its windows, reached through the main-window channel and the view host. The loads
// sheet has the tag WinNo; the steel sheet +1, steel analysis +2, timber sheet +3, timber
// analysis +4, loading diagram +6 and BM and SF diagram +7.
#include <algorithm>
#include <exception>

#include "beam/chart/DiagramRefresh.h"
#include "beam/item/Beam.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "platform/channel/MainChannel.h"

// The reply to wmFindWindowWithTag is read as a flag: any nonzero value means a window with that
// tag is open.
void TBeam::CloseTag(int tag) const { SendToMain(wmCloseWindowsWithTag, 0, tag); }
void TBeam::PostCloseTag(int tag) const { PostToMain(wmCloseWindowsWithTag, 0, tag); }
bool TBeam::WindowOpen(int tag) const { return SendToMain(wmFindWindowWithTag, 0, tag) != 0; }

void TBeam::DeleteAllWindows() {
  try {
    // Closes the nine tags WinNo to WinNo + 8, which covers every tag used in this file. A failure
    // stops the loop at that tag and shows a warning instead of propagating.
    for (int tag = WinNo; tag <= WinNo + 8; ++tag) CloseTag(tag);
  } catch (const std::exception& e) {
    WarningBox("Error", "An error occured in TBeam.DeleteAllWindows", e.what());
  }
}

// When a steel or timber part is shown, each part displays its own windows and is always brought
// to the front. BTF only affects the loads sheet.
void TBeam::Disp(bool BTF) {
  // Brings the loads up to date before anything is displayed, so the sheets show the edited
  // values.
  if (Edited()) LoadsChanged();
  // A beam of kind ABeam shows both parts. Each part is shown only if it exists.
  const bool stlShown = (What() == StlBeam || What() == ABeam) && fStl;
  const bool timShown = (What() == TimBeam || What() == ABeam) && fTim;
  if (What() != LoadsOnly && (stlShown || timShown)) {
    if (stlShown) fStl->Disp(true);
    if (timShown) fTim->Disp(true);
  } else {
    // Switching to loads only closes the part and diagram windows, from WinNo + 1 up to WinNo + 9.
    if (What() == LoadsOnly)
      for (int tag = WinNo + 1; tag <= WinNo + 9; ++tag) CloseTag(tag);
    // The viewer position is set only when the loads sheet is not already open, so an open sheet
    // keeps its place.
    if (!WindowOpen(WinNo)) SetViewerPos();
    TSheetShowRequest request;
    request.Tag = WinNo;
    request.Caption = GetCaption();
    request.Bounds = WinRect();
    request.BringToFront = BTF;
    request.Lines = &DispLines;
    request.CloseOp = woLoads;
    request.ColorNo = 1;
    ViewHost().ShowSheet(request);
    LastWinId = Id();
  }
  // A new beam goes straight on to its editor after its first display. Edit clears IsNew, so this
  // happens once.
  if (IsNew) Edit();
}

void TBeam::Edit() {
  IsNew = false;
  if (Edited()) LoadsChanged();
  ViewHost().OpenItemEditor(What(), Id());
}

void TBeam::PrintDiag(int) {}

void TBeam::Refresh() {
  // The fInLoadsChanged guard stops a Refresh made from inside LoadsChanged from calling it again.
  if (Edited() && !fInLoadsChanged) LoadsChanged();
  if (WindowOpen(WinNo)) Disp(false);
  // The diagrams are told of the change even when the loads sheet is closed.
  NoteDiagramsChanged(WinNo);
}

// The parts keep their fixed offsets from the new tag: +1 for steel and +3 for timber, as in the
// tag layout.
void TBeam::RetagWin(int NewTag) {
  TBeamAnalysis::RetagWin(NewTag);
  if (fStl) fStl->RetagWin(NewTag + 1);
  if (fTim) fTim->RetagWin(NewTag + 3);
}

void TBeam::ShowAnalysisWindow(int tag, const std::string& caption, const TLines& lines) {
  TSheetShowRequest request;
  request.Tag = tag;
  request.Caption = caption;
  request.BringToFront = true;
  request.Lines = &lines;
  // Only WinNo + 2 is treated as the steel analysis; any other tag gets the timber close operation
  // and colour.
  request.CloseOp = tag == WinNo + 2 ? woStlA : woTimA;
  request.ColorNo = tag == WinNo + 2 ? 3 : 5;
  request.Shrink = true;
  // A window that is already open keeps its bounds. A new one is sized from the item area and that
  // size becomes the default. For example, an area of 1200 by 900 gives the arguments 20, 20, 900
  // and 750.
  if (!WindowOpen(tag)) {
    const int w = static_cast<int>(SendToMain(wmItemAreaWidth));
    const int h = static_cast<int>(SendToMain(wmItemAreaHeight));
    const TRect r = TRect::FromBounds(20, 20, (3 * w) / 4, h - 150);
    ViewHost().SetDefaultViewerRect(r);
    request.Bounds = r;
  }
  ViewHost().ShowSheet(request);
}

TLines TBeam::StlAnalysis() {
  TAbstractStlBeam* stl = fStl.get();
  // A beam with no steel part gives no lines.
  if (stl == nullptr) return {};
  TLines lines = AnalysisLines(stl->CBV);
  // The section line goes after the first four lines, or at the end when there are fewer. The
  // clamp keeps the iterator within the list.
  const auto at = lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, lines.size()));
  lines.insert(at, "<e>Section<-> : <s>" + stl->ExtSectName());
  return lines;
}

void TBeam::ShowStlAnalysis() {
  try {
    const TLines lines = StlAnalysis();
    ShowAnalysisWindow(WinNo + 2, std::to_string(Id()) + ": STEEL ANALYSIS", lines);
  } catch (const std::exception& e) {
    WarningBox("Error", "An error occured whilst displaying the steel analysis", e.what());
  }
}

void TBeam::ShowTimAnalysis() {
  // A span of zero, a negative span or NaN shows nothing.
  if (!(fSpan > 0)) return;
  const TLines lines = TimAnalysis();
  ShowAnalysisWindow(WinNo + 4, std::to_string(Id()) + ": TIMBER ANALYSIS", lines);
}

// The diagrams are drawn by the view host (the diagram windows are not part of the model).
void TBeam::ShowLoadDiagram() {}
void TBeam::ShowBMSFDiagram() {}

std::unique_ptr<TJPEGImage> TBeam::JPEG(int ImageNo, TBMPRect Sz) {
  // Image 1 is the loading diagram and image 2 the BM and SF diagram. WinNo + 5 + ImageNo gives
  // the tags +6 and +7.
  if (ImageNo != 1 && ImageNo != 2) {
    WarningDlg("Invalid beam JPEG request " + std::to_string(ImageNo));
    return nullptr;
  }
  try {
    return ViewHost().RenderJPEG(WinNo + 5 + ImageNo, ImageNo, Sz);
  } catch (const std::exception& e) {
    WarningBox("Error", std::string(ImageNo == 1 ? "Error fetching beam load diagram: "
                                                 : "Error fetching beam BM/SF diagram: ") +
                            e.what());
  }
  // Reached only after a caught rendering error.
  return nullptr;
}
