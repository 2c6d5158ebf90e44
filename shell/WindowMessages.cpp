/*
 * Registers the main window's message handlers with the dispatcher and holds the translations they
 * rely on. A print-kind request is turned into a name from the active viewer's content and the
 * item on display, then written back through PutMainText. Find and close messages for each editor
 * kind go to EditorRegistry. A display-font message stores the font in SheetFonts and updates
 * whatever uses that slot. A project-manager lookup is passed to MainWindowOps. ViewerCommandOf
 * and ObjectCopyText are helpers with no window state.
 */
#include "shell/WindowMessages.h"

#include "core/fonts/StandardFonts.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/EditorRegistry.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"

namespace {
// Every line, the last included, ends in "\r\n"; no lines give an empty string.
std::string JoinLines(const TLines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}
}  // namespace

// Kind 0 names what the active viewer shows, with a report named by its window caption. Kind 1
// uses the item's own description only when the item on display is loads-only. Any kind outside 0
// to 9 returns false and leaves name untouched.
bool PrintKindName(std::intptr_t kind, TViewerContent content, const std::string& caption, const TBaseItem* onDisplay,
                   std::string& name) {
  switch (kind) {
    case 0:
      switch (content) {
        case vcReport:
          name = caption;
          break;
        case vcSummary:
          name = "Project summary";
          break;
        case vcCatalogue:
          name = "Catalogue";
          break;
        case vcPrtPrj:
          name = "Project";
          break;
        default:
          name = "Page heading only";
      }
      return true;
    case 1:
      name = onDisplay != nullptr && onDisplay->What() == LoadsOnly ? onDisplay->PrintDesc(2) : "Loads only";
      return true;
    case 2:
      name = "Loads + steel beam";
      return true;
    case 3:
      name = "Steel beam analysis";
      return true;
    case 4:
      name = "Loads + timber beam";
      return true;
    case 5:
      name = "Timber beam analysis";
      return true;
    case 6:
      name = "Steel column";
      return true;
    case 7:
      name = "Timber post or stud";
      return true;
    case 8:
      name = "Text page/OLE object";
      return true;
    case 9:
      name = "N/A";
      return true;
    default:
      return false;
  }
}

// The owner's lines, when there is an owner, come before the object's: owner {"A"} and object
// {"B"} give "A\r\nB\r\n".
std::string ObjectCopyText(const TBaseItem& object, const TBaseItem* owner) {
  std::string text;
  if (owner != nullptr) text = JoinLines(owner->PrintLines);
  return text + JoinLines(object.PrintLines);
}

// Any code not listed maps to None, so callers can treat unknown codes as no command.
TViewerCommand ViewerCommandOf(std::intptr_t code) {
  switch (code) {
    case 2070: return TViewerCommand::ConvertTextPage;
    case 2074: return TViewerCommand::CopyViewerText;
    case 2079: return TViewerCommand::Edit;
    case 2229: return TViewerCommand::LinkTextPage;
    case 2250: return TViewerCommand::Print;
    case 2265: return TViewerCommand::ReloadTextPage;
    case 2268: return TViewerCommand::SaveTextPageAs;
    case 2288: return TViewerCommand::ShowBMSFDiagram;
    case 2294: return TViewerCommand::ShowLoadDiagram;
    case 2295: return TViewerCommand::ShowLoads;
    case 2296: return TViewerCommand::ShowPrjManager;
    case 2299: return TViewerCommand::ShowSteel;
    case 2300: return TViewerCommand::ShowStlAnalysis;
    case 2302: return TViewerCommand::ShowSteelSummary;
    case 2303: return TViewerCommand::ShowTimAnalysis;
    case 2304: return TViewerCommand::ShowTimberDetails;
    case 2305: return TViewerCommand::ShowTimberSummary;
    case 2306: return TViewerCommand::ShowTimber;
    case 2310: return TViewerCommand::SteelCheck;
    case 2312: return TViewerCommand::TileAll;
    default: return TViewerCommand::None;
  }
}

void InstallEditorMessages(txp::MessageDispatcher& main) {
  using txp::TMsgParam;
  using txp::TMsgResult;
  const std::pair<TMessageId, TEditorKind> finds[] = {{wmFindBeamEditor, TEditorKind::BeamEditor},
                                                      {wmFindPostEditor, TEditorKind::PostEditor},
                                                      {wmFindColumnEditor, TEditorKind::ColumnEditor},
                                                      {wmFindSteelCheck, TEditorKind::SteelCheck},
                                                      {wmFindTextEditor, TEditorKind::TextEditor}};
  // Each handler copies its kind when the lambda is created, so each message keeps the kind it was
  // paired with after the loop ends; the result of Find becomes the message result.
  for (const auto& [msg, kind] : finds)
    main.SetHandler(msg, [kind = kind](TMsgParam, TMsgParam) { return EditorRegistry().Find(kind); });
  const std::pair<TMessageId, TEditorKind> closes[] = {{wmCloseBeamEditor, TEditorKind::BeamEditor},
                                                       {wmClosePostEditor, TEditorKind::PostEditor},
                                                       {wmCloseColumnEditor, TEditorKind::ColumnEditor},
                                                       {wmCloseSteelCheck, TEditorKind::SteelCheck},
                                                       {wmCloseTextEditor, TEditorKind::TextEditor}};
  for (const auto& [msg, kind] : closes)
    main.SetHandler(msg, [kind = kind](TMsgParam, TMsgParam) {
      EditorRegistry().Close(kind);
      // Closing always answers 0, whether or not an editor of that kind was open.
      return TMsgResult{0};
    });
}

void SetDisplayFont(std::intptr_t slot, const TFontSpec* font) {
  // A null font or a slot outside 0 to 7 is ignored, so only eight entries of SheetFonts can be
  // written.
  if (font == nullptr || slot < 0 || slot > 7) return;
  SheetFonts[static_cast<std::size_t>(slot)] = *font;
  // Slots 0 to 5 redraw the viewers, slot 6 waits for the next toolbar fit, and slot 7 tells the
  // project manager to update.
  if (slot <= 5)
    MainWindowOps().RefreshViewers();
  else if (slot == 6)
    RefitToolbarCaptions = true;  // the toolbar takes the font as its captions are fitted
  else
    MainWindowOps().PostToPrjManager(wmPrjMgrUpdate);
}

void InstallWindowMessages(txp::MessageDispatcher& main) {
  using txp::TMsgParam;
  using txp::TMsgResult;
  main.SetHandler(wmAskPrintKindName, [](TMsgParam w, TMsgParam) {
    IMainWindowOps& ops = MainWindowOps();
    std::string name;
    // When the kind is unknown nothing is written, yet the reply is 0 either way.
    if (PrintKindName(w, ops.ActiveContent(), ops.ActiveChildCaption(), ops.ItemOnDisplay(), name)) PutMainText(name);
    return TMsgResult{0};
  });
  InstallEditorMessages(main);
  main.SetHandler(wmSetDisplayFont, [](TMsgParam w, TMsgParam l) {
    // The second parameter carries a pointer to the font; a null pointer falls to the guard in
    // SetDisplayFont.
    SetDisplayFont(w, txp::FromParam<TFontSpec>(l));
    return TMsgResult{0};
  });
  // The lookup's result is returned unchanged as the message result.
  main.SetHandler(wmFindPrjManager, [](TMsgParam, TMsgParam) { return MainWindowOps().FindPrjManager(); });
}
