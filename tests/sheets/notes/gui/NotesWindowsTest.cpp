// The LIBRARY dialog, the text editor and the script editor: what their controls do, a test
// run of a script, and offscreen pictures of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTreeWidget>

#include "TestEnvironment.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/ModalHelper.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseCalcItem.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/MessageParams.h"
#include "sheets/gui/LibraryDialog.h"
#include "sheets/gui/ScriptCodeEdit.h"
#include "sheets/gui/ScriptEditor.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/gui/ViewPane.h"
#include "sheets/notes/StdNotes.h"
#include "shell/EditorRegistry.h"
#include "shell/gui/MdiViewHost.h"

namespace {

using Lines = std::vector<std::string>;

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("sheets-dialogs");
  return dir.filePath("sheets-dialogs");
}

void Snap(QWidget& w, const char* name) {
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.grab().toImage().save(OutputFolder() + "/" + name));
}

class NotesWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = txtest::MakeTempDir("noteswin");
    StdNotesState() = TStdNotesState{};
    StdNotesState().StdNotesFile = (dir / "StdNotes.txkm").string();
    CreateStdNotes();
    SetStdNote(-1, "Timber moisture", TNoteText{{"Timber to be kiln dried to a moisture content not exceeding 20%."}});
    SetStdNote(-1, "Reaction script", TNoteText{{"// Reactions", "Output.Add('R1 = ' + FloatToStr(R1));"}});
    SetStdNote(-1, "Padstone", TNoteText{{"Provide a 440 x 215 x 102 concrete padstone under each bearing."}});
    SaveStdNotes();
    InstallPascalScriptEngine();
  }
  void TearDown() override {
    FreeStdNotes();
    StdNotesState() = TStdNotesState{};
  }
  std::filesystem::path dir;
  RecordingUserMessages messages;
};

// An item whose script texts the test run must leave alone.
class TScriptedItem : public TBaseCalcItem {
 public:
  using TBaseCalcItem::TBaseCalcItem;
  float React(int, TWhichLoads, TFactored) override { return 0; }
  float ReactLLSpanOnly(int, TWhichLoads, TFactored) override { return 0; }
  void Disp(bool) override {}
  void Refresh() override {}
};

}  // namespace

TEST_F(NotesWindows, LibraryDialogEditsNotesAndLoadNames) {
  TNoteEditDlg dlg;
  std::array<std::string, LoadNameRows> descs{};
  descs[0] = "Floor|U|D";
  descs[1] = "Wall|u|x";
  descs[2] = "o.w.|U|D|0.5";
  descs[4] = "Roof|p|q2x";
  dlg.SetLoadNames(SplitLoadNames(descs));
  Snap(dlg, "library_load_names.png");
  const auto packed = PackLoadNames(dlg.LoadNames());
  EXPECT_EQ(packed[0], "Floor|U|D");
  EXPECT_EQ(packed[1], "Wall|U");
  EXPECT_EQ(packed[2], "o.w.|U|D|0.5");
  EXPECT_EQ(packed[3], "Roof|P|Q2");
  EXPECT_EQ(packed[4], "");
  // A typed cell goes into the buffer.
  dlg.Grid()->item(5, 1)->setText("Snow");
  dlg.Grid()->item(5, 2)->setText("u");
  EXPECT_EQ(PackLoadNames(dlg.LoadNames())[4], "Snow|U");

  dlg.Pages()->setCurrentIndex(1);
  dlg.Select(0);
  Snap(dlg, "library_notes.png");
  EXPECT_EQ(dlg.Titles()->count(), 3);
  EXPECT_EQ(dlg.TitleEdit()->text(), "Timber moisture");
  EXPECT_FALSE(dlg.SaveButton()->isEnabled());
  EXPECT_FALSE(dlg.UpButton()->isEnabled());
  EXPECT_TRUE(dlg.DownButton()->isEnabled());
  EXPECT_TRUE(dlg.DeleteButton()->isEnabled());

  // Edit and save: reflowed into the library at the same place.
  dlg.NoteMemo()->setPlainText("Line one\nline two\n\nNew   paragraph");
  EXPECT_TRUE(dlg.SaveButton()->isEnabled());
  dlg.SaveNote();
  EXPECT_EQ(StdNotes()->Note(0).lines, (Lines{"Line one line two", "", "New paragraph"}));
  EXPECT_EQ(dlg.Selected(), 0);
  EXPECT_FALSE(dlg.SaveButton()->isEnabled());

  // Add as new: appended and selected.
  dlg.TitleEdit()->setText("Copy");
  dlg.AddNote();
  EXPECT_EQ(StdNoteCount(), 4);
  EXPECT_EQ(dlg.Selected(), 3);

  // Move up twice: the note moves in the library, the selection follows.
  dlg.MoveNote(-1);
  dlg.MoveNote(-1);
  EXPECT_EQ(StdNotes()->Title(1), "Copy");
  EXPECT_EQ(dlg.Selected(), 1);

  // Delete asks first; on No nothing happens, on Yes the next note is selected.
  messages.QueueAnswer(mrNo);
  dlg.DeleteNote();
  EXPECT_EQ(StdNoteCount(), 4);
  messages.QueueAnswer(mrYes);
  dlg.DeleteNote();
  EXPECT_EQ(StdNoteCount(), 3);
  EXPECT_EQ(dlg.Selected(), 1);
  EXPECT_EQ(dlg.TitleEdit()->text(), "Reaction script");
}

// Export takes what the stored note is: a script gets its header line and ".arspas" even
// when the memo holds unsaved plain text, and a plain note stays plain.
TEST_F(NotesWindows, ExportDecidesFromTheStoredNote) {
  std::string name;
  const Lines script = TNoteEditDlg::ExportLines(1, name);
  EXPECT_EQ(name, "Reaction script.arspas");
  ASSERT_EQ(script.size(), 3u);
  EXPECT_EQ(script[0].rfind("// Torvex Pascal script exported ", 0), 0u);
  EXPECT_NE(script[0].find("Torvex 7"), std::string::npos);
  const Lines plain = TNoteEditDlg::ExportLines(0, name);
  EXPECT_EQ(name, "Timber moisture.txt");
  EXPECT_EQ(plain, StdNotes()->Note(0).lines);
}

TEST_F(NotesWindows, ModalTextEditorReturnsTheTextOnlyOnOk) {
  std::string text = "First line\r\nSecond line\r\n";
  OnModal([](QWidget* w) {
    auto* ed = qobject_cast<TTextEditor*>(w);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->windowTitle(), "Editing Standard note");
    EXPECT_EQ(ed->ApplyButton()->text(), "&OK");
    EXPECT_FALSE(ed->LinkLines()->isEnabled());
    ed->Memo()->setPlainText("Changed   \nmore\n\n  \n");
    ASSERT_TRUE(ed->grab().toImage().save(OutputFolder() + "/text_editor.png"));
    ed->ApplyButton()->click();
  });
  EXPECT_EQ(EditTextModal(nullptr, "Standard note", text), mrOk);
  EXPECT_EQ(text, "Changed\r\nmore\r\n");

  // Close after a change: Abandon changes leaves the caller's text alone.
  OnModal([](QWidget* w) {
    auto* ed = qobject_cast<TTextEditor*>(w);
    ASSERT_NE(ed, nullptr);
    ed->Memo()->setPlainText("Thrown away");
    OnModal([](QWidget* confirm) {
      for (auto* b : confirm->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')).contains("Abandon")) b->click();
    });
    ed->CloseButton()->click();
  });
  EXPECT_EQ(EditTextModal(nullptr, "", text), mrCancel);
  EXPECT_EQ(text, "Changed\r\nmore\r\n");

  // Use this note puts the chosen plain note in the memo; scripts are not offered.
  OnModal([](QWidget* w) {
    auto* ed = qobject_cast<TTextEditor*>(w);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->StdNotesList()->count(), 2);
    ed->StdNotesList()->setCurrentIndex(1);
    ed->UseNote(false);
    ed->ApplyButton()->click();
  });
  EXPECT_EQ(EditTextModal(nullptr, "", text), mrOk);
  EXPECT_EQ(text, "Provide a 440 x 215 x 102 concrete padstone under each bearing.\r\n");
}

TEST_F(NotesWindows, ScriptEditorRunsAScriptIntoItsOutputPane) {
  TScriptEditor ed;
  ed.Buffer = {"// Example", "function Str2DP(X: single): string;", "begin", "  Result := FormatFloat('#0.00', X);",
               "end;", "", "begin", "  Output.Add('<e>Check');", "  Output.Add('Span = ' + Str2DP(4.5) + ' m');",
               "end."};
  ed.CoreCaption = "Editing Standard note";
  ed.Prepare();
  ed.resize(980, 700);
  ed.show();
  QApplication::processEvents();
  EXPECT_EQ(ed.windowTitle(), "Editing Standard note");
  ASSERT_EQ(ed.Explorer()->topLevelItemCount(), 1);
  EXPECT_EQ(ed.Explorer()->topLevelItem(0)->text(0), "function Str2DP");
  ed.RunButton()->click();
  EXPECT_EQ(ed.ScriptOut(), (Lines{"<e>Check", "Span = 4.50 m"}));
  EXPECT_EQ(ed.OutputPane()->TextLines(), (Lines{"<e>Check", "Span = 4.50 m"}));
  EXPECT_EQ(messages.BoxCount(), 0u);
  Snap(ed, "script_editor.png");
  ed.Pages()->setCurrentIndex(3);
  Snap(ed, "script_editor_library_functions.png");
  ed.Pages()->setCurrentIndex(1);
  Snap(ed, "script_editor_variables.png");

  // A second run shows only its own output.
  ed.RunButton()->click();
  EXPECT_EQ(ed.OutputPane()->TextLines().size(), 2u);

  // Typing marks it changed: the caption and the Close button say so.
  ed.Memo()->appendPlainText("// more");
  EXPECT_TRUE(ed.TextChanged());
  EXPECT_EQ(ed.windowTitle(), "* Editing Standard note");
  EXPECT_EQ(ed.CloseButton()->text(), "Cancel");
}

TEST_F(NotesWindows, AScriptErrorMovesTheCaretToItsPosition) {
  TScriptEditor ed;
  ed.Buffer = {"begin", "  Output.Add('a');", "  x := 1;", "end."};
  ed.Prepare();
  ed.show();
  ed.Memo()->GoTo(1, 1);
  ed.RunButton()->click();
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Script error");
  EXPECT_EQ(messages.TaskBoxes()[0].content.rfind("Editor run error: ", 0), 0u);
  const QTextCursor c = ed.Memo()->textCursor();
  EXPECT_EQ(c.blockNumber() + 1, 3) << messages.TaskBoxes()[0].content;
  EXPECT_EQ(c.positionInBlock() + 1, 3);
}

TEST_F(NotesWindows, ALoopingScriptStopsAtTheBudget) {
  IScriptEngine& engine = ScriptEngine();
  auto* pascal = dynamic_cast<PascalScriptEngine*>(&engine);
  ASSERT_NE(pascal, nullptr);
  const long long keep = pascal->RunLimits().maxSteps;
  pascal->RunLimits().maxSteps = 20000;
  TScriptEditor ed;
  ed.Buffer = {"var i: integer;", "begin", "  i := 0;", "  while true do i := i + 1;", "end."};
  ed.Prepare();
  ed.RunButton()->click();
  pascal->RunLimits().maxSteps = keep;
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_NE(messages.TaskBoxes()[0].content.find("step limit"), std::string::npos) << messages.TaskBoxes()[0].content;
}

// The item registers its own caption and project-manager line when the main window asks it
// (wmSetScripterVars with the item and the engine); a test run writes the editor's copies
// and leaves the item's texts as they were.
TEST_F(NotesWindows, ATestRunNeverChangesTheItemsTexts) {
  RegisterItemKind(LoadsOnly, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TScriptedItem>(k, id, wn, op);
  });
  CreateItemList();
  TBaseItem* item = ItemList->CreateItem(LoadsOnly);
  item->ScriptCaption = "Item caption";
  item->ScriptPrjMgrLine = "Item line";
  FakeMainWindow main;
  main.SetHandler(wmSetScripterVars, [&](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    if (w == item->Id()) item->SetScripterVars(txp::FromParam<IScriptSeam>(l));
    return 0;
  });
  {
    TScriptEditor ed;
    ed.ItemId = item->Id();
    ed.Buffer = {"begin", "  WindowTitle := 'Changed by the run';", "  PrjMgrLine := 'Also changed';",
                 "  Output.Add(WindowTitle);", "end."};
    ed.Prepare();
    main.ClearLog();
    ed.RunButton()->click();
    EXPECT_EQ(ed.ScriptOut(), Lines{"Changed by the run"});
    const auto asked = main.Of(wmSetScripterVars);
    ASSERT_EQ(asked.size(), 1u) << "the run asks the main window to register the item's variables";
    EXPECT_EQ(asked[0].wParam, item->Id());
    EXPECT_NE(asked[0].lParam, 0);
  }
  EXPECT_EQ(item->ScriptCaption, "Item caption");
  EXPECT_EQ(item->ScriptPrjMgrLine, "Item line");
  FreeItemList();
  ClearItemKinds();
}

TEST_F(NotesWindows, ScriptEditorModalReturnsTheEditedScriptOnOk) {
  Lines script = {"// one"};
  OnModal([](QWidget* w) {
    auto* ed = qobject_cast<TScriptEditor*>(w);
    ASSERT_NE(ed, nullptr);
    ed->Memo()->setPlainText("// two\nOutput.Add('x');");
    for (auto* b : ed->findChildren<QPushButton*>())
      if (b->text() == "&OK") b->click();
  });
  EXPECT_EQ(EditScriptModal(nullptr, "Standard note", script, ABeam, 0), mrOk);
  EXPECT_EQ(script, (Lines{"// two", "Output.Add('x');"}));
}

// The modeless editor writes straight into the page's lines, tells the main window, and asks
// before it leaves a page with unsaved changes (No discards them).
TEST_F(NotesWindows, ModelessTextEditorGathersAndScattersPages) {
  FakeMainWindow main;
  Lines page1 = {"Page one"}, page2 = {"Page two"};
  main.SetHandler(wmGetTextPageLines, [&](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgParam {
    return reinterpret_cast<txp::TMsgParam>(w == 1 ? &page1 : &page2);
  });
  ShowTextEditor("", 1);
  TTextEditor* ed = OpenTextEditor();
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(ed->windowTitle(), "ITEM 1 PROJECT TEXT");
  EXPECT_EQ(ed->Memo()->toPlainText(), "Page one");
  EXPECT_FALSE(ed->ApplyButton()->isEnabled());
  ed->Memo()->setPlainText("Page one edited   \n\n");
  EXPECT_TRUE(ed->ApplyButton()->isEnabled());
  ed->ApplyButton()->click();
  EXPECT_EQ(page1, Lines{"Page one edited"});
  EXPECT_EQ(main.CountOf(wmSaveTextPage), 1);
  EXPECT_TRUE(ed->isVisible());

  ed->Memo()->setPlainText("Unsaved");
  messages.QueueAnswer(mrNo);
  ShowTextEditor("", 2);
  EXPECT_EQ(OpenTextEditor(), ed);
  EXPECT_EQ(page1, Lines{"Page one edited"});
  EXPECT_EQ(ed->Memo()->toPlainText(), "Page two");
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Save changes?");
  ed->close();
  QApplication::processEvents();
}

// The modeless editor opened by the main window is the program's text editor in the
// registry: found by kind, closed by the main window; renumbering its page keeps what the
// user typed, another page asks first.
TEST_F(NotesWindows, ModelessTextEditorRegistersAndFollowsRenumbering) {
  FakeMainWindow main;
  Lines pageA = {"Page A"}, pageB = {"Page B"};
  int numberOfA = 3;
  main.SetHandler(wmGetTextPageLines, [&](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgParam {
    if (w == numberOfA) return reinterpret_cast<txp::TMsgParam>(&pageA);
    if (w == 7) return reinterpret_cast<txp::TMsgParam>(&pageB);
    return 0;
  });
  MdiViewHost host(nullptr);
  host.OpenTextEditor("", 3);
  TTextEditor* ed = OpenTextEditor();
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(EditorRegistry().Find(TEditorKind::TextEditor), reinterpret_cast<TViewHandle>(ed));

  ed->Memo()->setPlainText("Page A typed, not applied");
  numberOfA = 2;  // an item before the page was removed
  EXPECT_EQ(ed->Messages().Send(wmItemIdChanged, 2), 2);
  EXPECT_EQ(ed->ItemId(), 2);
  EXPECT_EQ(ed->Memo()->toPlainText(), "Page A typed, not applied");
  EXPECT_TRUE(ed->TextChanged());
  EXPECT_TRUE(messages.TaskBoxes().empty()) << "a renumbered page is the same page: nothing to ask";

  messages.QueueAnswer(mrYes);
  EXPECT_EQ(ed->Messages().Send(wmItemIdChanged, 7), 7);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Save changes?");
  EXPECT_EQ(pageA, Lines{"Page A typed, not applied"}) << "Yes stores the text in the page it was typed for";
  EXPECT_EQ(ed->Memo()->toPlainText(), "Page B");
  EXPECT_EQ(ed->Messages().Send(wmItemIdChanged, -1), 7) << "no number below 0";

  // A close the user cancels leaves it open and still found; then the main window closes it.
  ed->Memo()->setPlainText("Page B typed");
  OnModal([](QWidget* w) {
    auto* confirm = qobject_cast<ConfirmChangesDialog*>(w);
    ASSERT_NE(confirm, nullptr);
    confirm->cancelButton()->click();
  });
  EditorRegistry().Close(TEditorKind::TextEditor);
  EXPECT_TRUE(ed->isVisible());
  EXPECT_EQ(EditorRegistry().Find(TEditorKind::TextEditor), reinterpret_cast<TViewHandle>(ed));
  ed->SetTextChanged(false);
  QPointer<TTextEditor> guard(ed);
  EditorRegistry().Close(TEditorKind::TextEditor);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(OpenTextEditor(), nullptr);
  EXPECT_EQ(EditorRegistry().Find(TEditorKind::TextEditor), 0);
}
