// The roof beam's script (item 1 of the sample) as the user reaches it: the beam's edit
// dialog from View > Edit, its notes in the Script format, and the "Editor" button that opens
// the script editor. The test run prints the beam's own figures; the editor is left without
// saving and the beam's notes are as they were.
//
// Hand working (item 1: 4.0 m simply supported, roof dead 3 kN/m and snow 1.5 kN/m, both
// over the whole span; the script sees the unfactored totals):
//   w = 3 + 1.5 = 4.5 kN/m; R1 = w L / 2 = 4.5 x 4 / 2 = 9.00 kN;
//   MaxBM = w L^2 / 8 = 4.5 x 16 / 8 = 9.00 kNm.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "PageEditorSession.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BeamNotesPart.h"
#include "sheets/gui/ScriptCodeEdit.h"
#include "sheets/gui/ScriptEditor.h"

class EditorScript : public PageEditorSession {};

TEST_F(EditorScript, TheRoofBeamsScriptRunsInTheScriptEditorAndIsLeftUnchanged) {
  ASSERT_NE(ActivateSheet(1), nullptr);
  Trigger("acEdit");
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() != nullptr && TLoadEditDlg::Open()->isVisible(); }));
  TLoadEditDlg* d = TLoadEditDlg::Open();
  EXPECT_EQ(d->windowTitle(), "ITEM 1: BEAM LOADING");
  TBeamNotesPart* notes = d->NotesPart();
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->FormatList()->currentText(), "Script");
  const QString before = notes->Edit()->toPlainText();
  EXPECT_TRUE(before.contains("FormatFloat('0.00', R1)")) << before.toStdString();
  Picture(d, "editor_beam_notes");

  std::vector<std::string> out;
  EXPECT_EQ(OpenModal([&] { notes->EditorButton()->click(); }, "editor_beam_script",
                      [&](QWidget* w) {
                        auto* ed = qobject_cast<TScriptEditor*>(w);
                        ASSERT_NE(ed, nullptr);
                        EXPECT_TRUE(ed->windowTitle().contains("1")) << ed->windowTitle().toStdString();
                        EXPECT_TRUE(ed->Memo()->toPlainText().contains("Output.Add('MaxBM = '"));
                        ed->RunButton()->click();
                        txtest::Settle();
                        out = ed->ScriptOut();
                        Picture(ed, "editor_beam_script_run");
                        for (int i = 1; i < ed->Pages()->count(); ++i) {
                          ed->Pages()->setCurrentIndex(i);
                          Picture(ed, QStringLiteral("editor_beam_script_page%1").arg(i + 1));
                        }
                        EXPECT_FALSE(ed->TextChanged()) << "a test run changes nothing";
                        ed->CloseButton()->click();
                      }),
            "TScriptEditor");
  EXPECT_EQ(out, (std::vector<std::string>{"R1 = 9.00 kN", "MaxBM = 9.00 kNm"}));
  EXPECT_EQ(notes->Edit()->toPlainText(), before) << "closed without saving";
  EXPECT_FALSE(d->LoadsChanged());
  d->close();
  txtest::SpinUntil(Idle);
  EXPECT_EQ(ProgramComplaints(), "");
}
