// The window order of Next and Previous, the names of the print kinds, the editors found
// and closed by kind, and the codes of the sheet windows' menu lines.
#include "ProtocolFixture.h"

#include "core/fonts/StandardFonts.h"
#include "shell/WindowMessages.h"
#include "shell/WindowOrder.h"

namespace {

// NextWindowPosition returns a position in tags, not a tag. It walks the tags sorted by window
// number and wraps at both ends. Forward from 1200 wraps to 18, at position 3. A negative current
// tag is matched as if it were positive: -130 goes on to 1200 at position 1.
TEST(WindowOrder, NextAndPreviousFollowTheWindowNumbers) {
  // Children tagged 110, 1200, 130 and 18 in MDI-child order: the walk is 18, 110, 130, 1200.
  const std::vector<int> tags{110, 1200, 130, 18};
  struct Case {
    int current;
    bool forward;
    int position;
  } cases[] = {
      {18, true, 0},     {110, true, 2},     {130, true, 1},     {1200, true, 3},  // wraps to 18
      {110, false, 3},   {18, false, 1},     {-130, true, 1},                      // a negative tag matches
      {999, true, 3},    // a number no child has: the first in window-number order
      {999, false, 2},   // ... or the second last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + (c.forward ? " next" : " previous"));
    EXPECT_EQ(NextWindowPosition(tags, c.current, c.forward), c.position);
  }
  // With no children the result is -1. A single child is its own next window.
  EXPECT_EQ(NextWindowPosition({}, 110, true), -1);
  EXPECT_EQ(NextWindowPosition({140}, 140, true), 0);
}

class WindowMessagesTest : public ProtocolFixture {};

// wParam 1 walks forward and 0 walks back, from the tag in lParam. Previous from 18 wraps to 1200,
// at position 1.
TEST_F(WindowMessagesTest, NextWindowActivatesTheChildInWindowNumberOrder) {
  ops.Tags = {110, 1200, 130, 18};
  Send(wmNextWindow, 1, 130);
  EXPECT_EQ(ops.Activated, 1);
  Send(wmNextWindow, 0, 18);
  EXPECT_EQ(ops.Activated, 1);
  Send(wmNextWindow, 1, 1200);
  EXPECT_EQ(ops.Activated, 3);
  ops.Tags.clear();
  ops.Activated = -1;
  // With no children ActivateChild is never called, so Activated keeps its -1.
  Send(wmNextWindow, 1, 110);
  EXPECT_EQ(ops.Activated, -1);
}

// Kind 0 is named from the active viewer's content, and a report takes the active child's caption.
// For kind 1, a LoadsOnly item on display names itself through PrintDesc. A steel item, or no
// item, gives the fixed name.
TEST_F(WindowMessagesTest, PrintKindsAreNamed) {
  TLinkItem* loads = Add(LoadsOnly);
  TLinkItem* steel = Add(StlBeam);
  struct Case {
    std::intptr_t kind;
    TViewerContent content;
    TBaseItem* onDisplay;
    const char* name;
  } cases[] = {
      {0, vcReport, nullptr, "Window caption"},
      {0, vcSummary, nullptr, "Project summary"},
      {0, vcCatalogue, nullptr, "Catalogue"},
      {0, vcPrtPrj, nullptr, "Project"},
      {0, vcLoads, nullptr, "Page heading only"},
      {1, vcUnknown, loads, "Loads 2"},
      {1, vcUnknown, steel, "Loads only"},
      {1, vcUnknown, nullptr, "Loads only"},
      {2, vcUnknown, nullptr, "Loads + steel beam"},
      {3, vcUnknown, nullptr, "Steel beam analysis"},
      {4, vcUnknown, nullptr, "Loads + timber beam"},
      {5, vcUnknown, nullptr, "Timber beam analysis"},
      {6, vcUnknown, nullptr, "Steel column"},
      {7, vcUnknown, nullptr, "Timber post or stud"},
      {8, vcUnknown, nullptr, "Text page/OLE object"},
      {9, vcUnknown, nullptr, "N/A"},
  };
  ops.Caption = "Window caption";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ops.Content = c.content;
    ops.OnDisplay = c.onDisplay;
    EXPECT_EQ(Query(wmAskPrintKindName, c.kind), c.name);
  }
  // The text is seeded so the check can tell that kind 10 writes no reply at all.
  PutMainText("untouched");
  Send(wmAskPrintKindName, 10);
  EXPECT_EQ(PeekMainText(), "untouched") << "no reply for a kind beyond 9";
}

// Each find message returns the window number of the newest editor of its kind, or 0 when there is
// none. Closing the beam editor closes only editor 12, after which editor 11 is found.
TEST_F(WindowMessagesTest, EditorsAreFoundAndClosedByKindTheLastOpenedFirst) {
  std::vector<std::string> closed;
  auto closer = [&](const char* name) { return [&closed, name] { closed.push_back(name); }; };
  EditorRegistry().Add(TEditorKind::TextEditor, 10, closer("text"));
  EditorRegistry().Add(TEditorKind::BeamEditor, 11, closer("beam 11"));
  EditorRegistry().Add(TEditorKind::BeamEditor, 12, closer("beam 12"));
  EditorRegistry().Add(TEditorKind::SteelCheck, 13, closer("check"));
  EXPECT_EQ(Send(wmFindBeamEditor), 12);
  EXPECT_EQ(Send(wmFindTextEditor), 10);
  EXPECT_EQ(Send(wmFindPostEditor), 0);
  EXPECT_EQ(Send(wmFindColumnEditor), 0);
  EXPECT_EQ(Send(wmFindSteelCheck), 13);
  EXPECT_TRUE(MainWindowOps().EditorOpen());
  EXPECT_EQ(MainWindowOps().OpenEditorForm(), 13);

  Send(wmCloseBeamEditor);
  EXPECT_EQ(closed, std::vector<std::string>{"beam 12"});
  EXPECT_EQ(Send(wmFindBeamEditor), 11);
  // The shared operation closes beam, post, column editors, the check, then the text editor.
  closed.clear();
  MainWindowOps().CloseEditors();
  // Editors are closed in kind order, not in the order they were registered: the beam editor, then
  // the steel check, then the text editor.
  EXPECT_EQ(closed, (std::vector<std::string>{"beam 11", "check", "text"}));
  EXPECT_FALSE(MainWindowOps().EditorOpen());
  EXPECT_EQ(MainWindowOps().OpenEditorForm(), 0);
}

// Codes 2235 and 2259 fall between mapped codes but give None, as do 0 and a negated valid code.
TEST_F(WindowMessagesTest, MenuCodesRunTheirCommandAndNoOther) {
  struct Case {
    std::intptr_t code;
    TViewerCommand command;
  } cases[] = {
      {2070, TViewerCommand::ConvertTextPage}, {2074, TViewerCommand::CopyViewerText},
      {2079, TViewerCommand::Edit},            {2229, TViewerCommand::LinkTextPage},
      {2250, TViewerCommand::Print},           {2265, TViewerCommand::ReloadTextPage},
      {2268, TViewerCommand::SaveTextPageAs},  {2288, TViewerCommand::ShowBMSFDiagram},
      {2294, TViewerCommand::ShowLoadDiagram}, {2295, TViewerCommand::ShowLoads},
      {2296, TViewerCommand::ShowPrjManager},  {2299, TViewerCommand::ShowSteel},
      {2300, TViewerCommand::ShowStlAnalysis}, {2302, TViewerCommand::ShowSteelSummary},
      {2303, TViewerCommand::ShowTimAnalysis}, {2304, TViewerCommand::ShowTimberDetails},
      {2305, TViewerCommand::ShowTimberSummary}, {2306, TViewerCommand::ShowTimber},
      {2310, TViewerCommand::SteelCheck},      {2312, TViewerCommand::TileAll},
      {2235, TViewerCommand::None},            {2259, TViewerCommand::None},
      {0, TViewerCommand::None},               {-2070, TViewerCommand::None},
  };
  for (const auto& c : cases) EXPECT_EQ(ViewerCommandOf(c.code), c.command) << c.code;

  // Running codes: an item message number that is no menu code does nothing, the Tile All
  // code queues the tiling command, the save code of a text page is not the message.
  Add(LoadsOnly);
  // The log is cleared so the empty check at 769 sees only the two calls that follow it.
  main.ClearLog();
  RunViewerMenuCode(main, wmItemApplied, 110);
  // The save-as code goes to the main window's operations, not to a message, so the log stays
  // empty.
  RunViewerMenuCode(main, 2268, 110);
  EXPECT_TRUE(main.Log().empty());
  RunViewerMenuCode(main, 2312, 110);
  std::string line;
  // The Tile All code puts "$t" on the line queue instead of tiling at once.
  QueuePop(line);
  EXPECT_EQ(line, "$t");
  RunViewerMenuCode(main, 2074, 110);
  EXPECT_EQ(main.CountOf(wmCopyViewerText), 1);
}

// Numbers 0 to 5 refresh the viewers and 6 asks for the toolbar captions to be refitted. Number 7
// posts wmPrjMgrUpdate, which is recorded only because Manager is true. A number above 7, or no
// font, changes nothing.
TEST_F(WindowMessagesTest, DisplayFontsTakeTheFontGiven) {
  const auto saved = SheetFonts;
  TFontSpec font;
  font.name = "Courier New";
  font.size = 11;
  font.bold = true;
  struct Refresh : RecordingWindowOps {
    int refreshes = 0;
    void RefreshViewers() override { ++refreshes; }
  } refresh;
  refresh.Manager = true;
  SetMainWindowOps(&refresh);
  for (std::intptr_t n : {0, 5}) Send(wmSetDisplayFont, n, txp::ToParam(&font));
  EXPECT_EQ(SheetFonts[0], font);
  EXPECT_EQ(SheetFonts[5], font);
  EXPECT_EQ(refresh.refreshes, 2);
  Send(wmSetDisplayFont, 6, txp::ToParam(&font));
  EXPECT_EQ(SheetFonts[6], font);
  EXPECT_TRUE(RefitToolbarCaptions);
  Send(wmSetDisplayFont, 7, txp::ToParam(&font));
  EXPECT_EQ(SheetFonts[7], font);
  EXPECT_EQ(refresh.Calls, std::vector<std::string>{"PostToPrjManager " + std::to_string(wmPrjMgrUpdate)});
  // Any other number, or no font: nothing.
  SheetFonts = saved;
  Send(wmSetDisplayFont, 8, txp::ToParam(&font));
  Send(wmSetDisplayFont, 2, 0);
  EXPECT_EQ(SheetFonts, saved);
  EXPECT_EQ(refresh.refreshes, 2);
  // refresh is a local object, so the fixture's ops are put back before it goes out of scope.
  SetMainWindowOps(&ops);
}

// Every line ends with "\r\n". When a beam is given, its print lines come before the flitch's own;
// with nullptr, only the flitch's lines are copied.
TEST(ObjectCopyText, AFlitchSheetCopiesItsBeamsLinesFirst) {
  TLinkItem beam(LoadsOnly, 1, 110, woUnknown);
  TLinkItem flitch(Nul, 1, 113, woUnknown);
  beam.PrintLines = {"Beam line"};
  flitch.PrintLines = {"Flitch 1", "Flitch 2"};
  EXPECT_EQ(ObjectCopyText(flitch, &beam), "Beam line\r\nFlitch 1\r\nFlitch 2\r\n");
  EXPECT_EQ(ObjectCopyText(flitch, nullptr), "Flitch 1\r\nFlitch 2\r\n");
}

}  // namespace
