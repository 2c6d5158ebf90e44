// The sample's project text page (item 8, linked to the floor beam, item 2) as a user works
// with it: its sheet window with the "&Text" menu and pop-up, the text editor opened from
// Edit and left without saving, Print as far as the preview, the link dialog left with
// Escape, and Export to a text file through the program's file-dialog seam, after which the
// page is a user text page with its own lines (save as, load another file, convert back).
// A new project text added from the Project menu opens the editor; written in HTML it shows
// in the HTML page window with its Page menu and pop-up.
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PageEditorSession.h"
#include "TestEnvironment.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/LinkTextDialog.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/pages/TextPage.h"
#include "sheets/pages/TextPageFiles.h"
#include "shell/gui/PrintCommands.h"
#include "support/ScopedFileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The text-page file dialogs answered by the test: the names asked for are recorded, and
// the ones handed back are given in turn ("" cancels). The program's dialogs come back after.
class FileAnswers {
 public:
  FileAnswers() : kept_(TextPageFileDialogs()) {
    TextPageFileDialogs().AskOpen = [this](const std::string&) { return Next("open"); };
    TextPageFileDialogs().AskSave = [this](const std::string&, const std::string&) { return Next("save"); };
  }
  ~FileAnswers() { TextPageFileDialogs() = kept_; }
  void Give(const std::string& name) { answers_.push_back(name); }
  std::string Asked() const { return asked_; }

 private:
  std::string Next(const char* kind) {
    asked_ += std::string(kind) + " ";
    if (answers_.empty()) return std::string();
    std::string name = answers_.front();
    answers_.erase(answers_.begin());
    return name;
  }
  TTextPageFileDialogs kept_;
  std::vector<std::string> answers_;
  std::string asked_;
};

bool EditorGone() {
  TTextEditor* e = OpenTextEditor();
  return e == nullptr || !e->isVisible();
}

// The pop-up of a window shown at its top left corner, pictured and closed.
void PicturePopup(QMenu* menu, QWidget* over, const QString& name, void (*picture)(QWidget*, const QString&)) {
  menu->popup(over->mapToGlobal(QPoint(40, 40)));
  txtest::Settle();
  picture(menu, name);
  menu->close();
  txtest::Settle();
}

}  // namespace

class PageText : public PageEditorSession {
 protected:
  TTextPage* Page8() { return dynamic_cast<TTextPage*>(Item(8)); }

  // The site notes written as file, taken in as a new user text page (item 10) through the
  // Project menu, and its editor opened from the page's window; the page's window is *v.
  TTextEditor* EditNewSiteNotesPage(const fs::path& file, TViewer** v) {
    txtest::WriteFileBytes(file, kSiteNotes);
    FileAnswers files;
    files.Give(file.string());
    Trigger("acAddUTP");
    EXPECT_TRUE(txtest::SpinUntil([&] { return Idle() && ItemCount() == 10; }));
    *v = ActivateSheet(10);
    if (*v == nullptr) return nullptr;
    Line((*v)->WindowMenu(), "&Edit ...")->trigger();
    EXPECT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
    return OpenTextEditor();
  }

  static constexpr const char* kSiteNotes = "Site notes\r\nPadstones 440 x 215 x 225 under the floor beam.\r\n";
};

TEST_F(PageText, TheLinkedProjectTextShowsItsMenuEditorPrintPreviewAndLinkDialog) {
  TTextPage* page = Page8();
  ASSERT_NE(page, nullptr);
  const int link = page->Link;
  ASSERT_GT(link, 0) << "the sample links its text to the floor beam";
  TViewer* v = ActivateSheet(8);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Frame()->windowTitle().toStdString(), "8: PROJECT TEXT [linked to 2]");
  const std::string shown = Joined(v->TextLines());
  EXPECT_NE(shown.find("blockwork pier at R2"), std::string::npos) << shown;
  Picture(v->Frame(), "page_text_window");
  EXPECT_EQ(v->WindowMenu()->title(), "&Text");
  for (const char* line : {"&Edit ...", "&Print ...", "Link to beam", "Export to text file ..."})
    EXPECT_NE(Line(v->WindowMenu(), line), nullptr) << line;
  for (const char* line : {"&Edit", "Link to beam", "Export to text file"})
    EXPECT_NE(Line(v->PopupMenu(), line), nullptr) << line;
  PicturePopup(v->PopupMenu(), v, "page_text_popup", &Picture);

  // Edit: the modeless editor on the page's own lines; a typed line is abandoned on closing.
  const std::vector<std::string> before = page->CoreText;
  Line(v->WindowMenu(), "&Edit ...")->trigger();
  ASSERT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
  TTextEditor* editor = OpenTextEditor();
  EXPECT_EQ(editor->windowTitle().toStdString(), "ITEM 8 PROJECT TEXT");
  EXPECT_TRUE(editor->Memo()->toPlainText().contains("blockwork pier at R2"));
  EXPECT_TRUE(editor->LinkLines()->isChecked()) << "the sample's page links its lines";
  editor->Memo()->moveCursor(QTextCursor::End);
  editor->Memo()->insertPlainText("\nBearing lengths to be checked on site.");
  EXPECT_TRUE(editor->TextChanged());
  Picture(editor, "page_text_editor");
  EXPECT_EQ(OpenModal([&] { editor->CloseButton()->click(); }, "page_text_editor_confirm",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->abandonButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_TRUE(txtest::SpinUntil(EditorGone));
  EXPECT_EQ(page->CoreText, before) << "abandoned changes are not written into the page";

  // Print: where to print is asked; the preview is pictured and closed, nothing printed.
  ActivateSheet(8);
  auto preview = std::make_shared<std::string>();
  EXPECT_EQ(OpenModal([&] { Line(v->WindowMenu(), "&Print ...")->trigger(); }, "page_text_print_choice",
                      [&](QWidget* box) {
                        QAbstractButton* b = Button(box, "Pre&view ...");
                        ASSERT_NE(b, nullptr);
                        preview = ArmModal("page_text_print_preview");
                        b->click();
                      }),
            "QMessageBox");
  ASSERT_TRUE(txtest::SpinUntil([&] { return !preview->empty(); }));
  EXPECT_EQ(*preview, "QPrintPreviewDialog");
  txtest::SpinUntil(Idle);

  // Link to beam: the beams before the page, the floor beam chosen; Escape keeps the link.
  ActivateSheet(8);
  EXPECT_EQ(OpenModal([&] { Line(v->WindowMenu(), "Link to beam")->trigger(); }, "page_text_link_dialog",
                      [](QWidget* d) {
                        auto* dlg = dynamic_cast<TLinkTextDialog*>(d);
                        ASSERT_NE(dlg, nullptr);
                        EXPECT_EQ(dlg->windowTitle(), "LINK TEXT TO BEAM");
                        // Items 1 to 5 are beams; the column and the post are not.
                        EXPECT_EQ(dlg->List()->count(), 5);
                        ASSERT_NE(dlg->List()->currentItem(), nullptr);
                        EXPECT_TRUE(dlg->List()->currentItem()->text().contains("Floor beam"))
                            << dlg->List()->currentItem()->text().toStdString();
                        dlg->reject();
                      }),
            "TLinkTextDialog");
  EXPECT_EQ(page->Link, link) << "Escape leaves the page linked to its beam";
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageText, ExportMakesAUserTextPageWhoseFileLinesWork) {
  TTextPage* page = Page8();
  ASSERT_NE(page, nullptr);
  TViewer* v = ActivateSheet(8);
  ASSERT_NE(v, nullptr);
  FileAnswers files;
  const fs::path exported = Folder() / "FloorBeamNote.txt";
  files.Give(exported.string());
  Messages().QueueAnswer(mrYes);  // "Export Project Text to a User Text Page file"
  Line(v->WindowMenu(), "Export to text file ...")->trigger();
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && page->What() == UTP; })) << files.Asked();
  txtest::Settle();
  EXPECT_EQ(files.Asked(), "save ");
  const std::string written = FileText(exported);
  EXPECT_NE(written.find("blockwork pier at R2; the builder confirms both before the\r\n"), std::string::npos)
      << written;
  EXPECT_EQ(page->SourceFile, exported.string());

  // Now a user text page: its window has the file lines.
  v = ActivateSheet(8);
  ASSERT_NE(v, nullptr);
  Picture(v->Frame(), "page_text_user_window");
  for (const char* line : {"Convert to project text", "Save text as ...", "Load new text file ..."})
    ASSERT_NE(Line(v->WindowMenu(), line), nullptr) << line;
  PicturePopup(v->PopupMenu(), v, "page_text_user_popup", &Picture);

  // Save text as: cancelled in the file dialog, the page keeps its file (the program says
  // the save was cancelled).
  Line(v->WindowMenu(), "Save text as ...")->trigger();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_EQ(files.Asked(), "save save ");
  EXPECT_EQ(page->SourceFile, exported.string());
  Forget();

  // Load new text file: another file's lines replace the page's.
  const fs::path other = Folder() / "PierNote.txt";
  txtest::WriteFileBytes(other, "Pier: 440 x 215 blockwork, 7.3 N/mm2 blocks.\r\n");
  files.Give(other.string());
  v = ActivateSheet(8);
  Line(v->WindowMenu(), "Load new text file ...")->trigger();
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && page->SourceFile == other.string(); })) << files.Asked();
  EXPECT_EQ(Joined(page->CoreText), "Pier: 440 x 215 blockwork, 7.3 N/mm2 blocks.\n");

  // Convert to project text: the lines stay in the project, the file is no longer read.
  v = ActivateSheet(8);
  Messages().QueueAnswer(mrYes);  // "Save text from User Text Page file as Project Text"
  Line(v->WindowMenu(), "Convert to project text")->trigger();
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && page->What() == PTP; }));
  EXPECT_TRUE(page->SourceFile.empty());
  EXPECT_EQ(Joined(page->CoreText), "Pier: 440 x 215 blockwork, 7.3 N/mm2 blocks.\n");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageText, ANewProjectTextOpensTheEditorAndInHtmlItsOwnWindow) {
  const int before = ItemCount();
  Trigger("acAddText");
  ASSERT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
  ASSERT_EQ(ItemCount(), before + 1);
  TTextEditor* editor = OpenTextEditor();
  EXPECT_EQ(editor->windowTitle().toStdString(), "ITEM 10 PROJECT TEXT");
  EXPECT_TRUE(editor->StdNotesList() != nullptr);
  Picture(editor, "page_new_text_editor");

  // Written in HTML and applied: the page shows in the HTML page window.
  editor->Memo()->setPlainText(
      "<HTML><body>\n<h2>Temporary works</h2>\n<p>Prop the floor at 1.2 m centres before the wall is cut.</p>\n"
      "</body></HTML>");
  editor->ApplyButton()->click();
  auto* page = dynamic_cast<TTextPage*>(Item(10));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && THtmlPageViewer::FindWithTag(page->WinNo) != nullptr; }));
  EXPECT_TRUE(page->IsHTML());
  editor->CloseButton()->click();  // nothing unsaved: no question
  ASSERT_TRUE(txtest::SpinUntil(EditorGone));
  txtest::SpinUntil(Idle);
  txtest::Settle();

  THtmlPageViewer* html = THtmlPageViewer::FindWithTag(page->WinNo);
  ASSERT_NE(html, nullptr);
  EXPECT_TRUE(html->Browser()->toPlainText().contains("Prop the floor at 1.2 m centres"));
  EXPECT_TRUE(html->Frame()->windowTitle().endsWith(" [HTML]")) << html->Frame()->windowTitle().toStdString();
  Picture(html->Frame(), "page_html_window");
  PicturePopup(html->PopupMenu(), html, "page_html_popup", &Picture);

  // Page menu: Expand takes the item area; Copy puts the text on the clipboard.
  QAction* expand = Line(html->PageMenu(), "Expand");
  QAction* copy = Line(html->PageMenu(), "Copy");
  ASSERT_TRUE(expand && copy);
  expand->trigger();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_EQ(html->Frame()->geometry().topLeft(), QPoint(0, 0));
  // The item area less the few pixels the main window keeps clear at its edges.
  const QSize area = Win().MdiArea()->viewport()->size();
  EXPECT_LE(html->Frame()->width(), area.width());
  EXPECT_GE(html->Frame()->width(), area.width() - 10);
  EXPECT_LE(html->Frame()->height(), area.height());
  EXPECT_GE(html->Frame()->height(), area.height() - 10);
  Picture(html->Frame(), "page_html_expanded");
  copy->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().contains("Temporary works"));

  // Print from the pop-up: where to print is asked; the preview is pictured and closed.
  auto preview = std::make_shared<std::string>();
  EXPECT_EQ(OpenModal([&] { Line(html->PopupMenu(), "Print")->trigger(); }, "page_html_print_choice",
                      [&](QWidget* box) {
                        QAbstractButton* b = Button(box, "Pre&view ...");
                        ASSERT_NE(b, nullptr);
                        preview = ArmModal("page_html_print_preview");
                        b->click();
                      }),
            "QMessageBox");
  ASSERT_TRUE(txtest::SpinUntil([&] { return !preview->empty(); }));
  EXPECT_EQ(*preview, "QPrintPreviewDialog");
  txtest::SpinUntil(Idle);

  // Save as HTML file: through the save seam, the page's lines written as they are.
  auto keep = THtmlPageViewer::HtmlSaveAsker();
  const fs::path saved = Folder() / "TemporaryWorks.htm";
  THtmlPageViewer::HtmlSaveAsker() = [&saved](QWidget*) { return saved.string(); };
  Line(html->PopupMenu(), "Save as HTML file")->trigger();
  txtest::SpinUntil(Idle);
  THtmlPageViewer::HtmlSaveAsker() = keep;
  EXPECT_EQ(FileText(saved),
            "<HTML><body>\r\n<h2>Temporary works</h2>\r\n<p>Prop the floor at 1.2 m centres before the wall is "
            "cut.</p>\r\n</body></HTML>\r\n");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageText, ANewUserTextPageReadsItsFileAndItsEditorIsLeftWithoutSaving) {
  const fs::path file = Folder() / "SiteNotes.txt";
  txtest::WriteFileBytes(file, "Site notes\r\nPadstones 440 x 215 x 225 under the floor beam.\r\n");
  FileAnswers files;
  files.Give(file.string());
  Trigger("acAddUTP");
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && ItemCount() == 10; }));
  auto* page = dynamic_cast<TTextPage*>(Item(10));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->What(), UTP);
  EXPECT_EQ(files.Asked(), "open ");
  EXPECT_EQ(page->SourceFile, file.string());
  TViewer* v = ActivateSheet(10);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Joined(v->TextLines()).find("Padstones 440 x 215 x 225") != std::string::npos);
  Picture(v->Frame(), "page_new_user_text_window");

  Line(v->WindowMenu(), "&Edit ...")->trigger();
  ASSERT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
  TTextEditor* editor = OpenTextEditor();
  EXPECT_EQ(editor->windowTitle().toStdString(), "EDITING USER TEXT PAGE FILE " + file.string());
  editor->Memo()->appendPlainText("Temporary props by the builder.");
  Picture(editor, "page_new_user_text_editor");
  EXPECT_EQ(OpenModal([&] { editor->CloseButton()->click(); }, "page_new_user_text_editor_confirm",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->abandonButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_TRUE(txtest::SpinUntil(EditorGone));
  EXPECT_EQ(FileText(file), "Site notes\r\nPadstones 440 x 215 x 225 under the floor beam.\r\n")
      << "the file is not written";
  EXPECT_EQ(ProgramComplaints(), "");
}

// An edit of a user text page whose file cannot be written (a file-size limit stands in for
// a full disk) stays pending: Apply stays on, the file keeps its text, closing the editor
// asks and Cancel keeps it open with the edit; File > Exit asks about it too, and once
// there is room "Apply changes" writes the file and the program asks to save the project.
TEST_F(PageText, AUserTextPageEditThatCannotBeWrittenStaysPendingUntilItIs) {
  const fs::path file = Folder() / "SiteNotes.txt";
  const std::string before = kSiteNotes;
  TViewer* v = nullptr;
  TTextEditor* editor = EditNewSiteNotesPage(file, &v);
  ASSERT_NE(editor, nullptr);
  editor->Memo()->appendPlainText("Temporary props by the builder.");
  ASSERT_TRUE(editor->ApplyButton()->isEnabled());
  Forget();
  {
    txtest::ScopedFileSizeLimit full(16);
    editor->ApplyButton()->click();
    txtest::SpinUntil(Idle);
    txtest::Settle();
  }
  EXPECT_TRUE(Messages().Contains("The text page could not be written")) << "the failed write was not told";
  EXPECT_EQ(FileText(file), before) << "the file was not kept whole";
  ASSERT_EQ(OpenTextEditor(), editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->ApplyButton()->isEnabled()) << "the unwritten edit is no longer pending";

  // Close: the question comes, and Cancel keeps the editor with its edit.
  EXPECT_EQ(OpenModal([&] { editor->CloseButton()->click(); }, "page_unwritten_edit_close",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->cancelButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_EQ(OpenTextEditor(), editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_NE(editor->Memo()->toPlainText().indexOf("Temporary props"), -1);

  // File > Exit with room again: the editor's question, "Apply changes", the save question.
  Messages().QueueAnswers({mrYes});
  const std::shared_ptr<std::string> seen = WatchModal("page_unwritten_edit_exit", [](QWidget* d) {
    if (auto* c = qobject_cast<ConfirmChangesDialog*>(d)) c->applyButton()->click();
  });
  Win().Action("mnfExit")->trigger();
  txtest::SpinUntil([seen] { return !seen->empty(); });
  EXPECT_EQ(*seen, "ConfirmChangesDialog") << "Exit did not ask about the unwritten edit";
  EXPECT_TRUE(txtest::SpinUntil([&] { return !Win().isVisible(); })) << "the program did not exit";
  EXPECT_EQ(FileText(file), before + "Temporary props by the builder.\r\n");
}

// Add UTP with the file dialog cancelled: no page is made, the project is not marked unsaved,
// and the command can be run again.
TEST_F(PageText, ANewUserTextPageCancelledMakesNoPage) {
  FileAnswers files;  // no answer: the dialog is cancelled
  const bool unsaved = Win().PrjNotSaved();
  Trigger("acAddUTP");
  EXPECT_EQ(files.Asked(), "open ");
  EXPECT_EQ(ItemCount(), 9) << "an empty user text page was made";
  EXPECT_EQ(Win().PrjNotSaved(), unsaved) << "the project was marked unsaved";
  EXPECT_TRUE(Win().Action("acAddUTP")->isEnabled());
  EXPECT_EQ(ProgramComplaints(), "");
}

// Another program appends a line to a user text page's file after the page read it. The page
// edited and applied asks before the file is replaced, as the project file does: No keeps the
// other program's line and the edit pending; Yes writes the page over it.
TEST_F(PageText, AUserTextPageFileChangedByAnotherProgramIsNotWrittenOverWithoutAsking) {
  const fs::path file = Folder() / "SiteNotes.txt";
  const std::string before = kSiteNotes;
  TViewer* v = nullptr;
  TTextEditor* editor = EditNewSiteNotesPage(file, &v);
  ASSERT_NE(editor, nullptr);
  const std::string other = before + "Added by the site office.\r\n";
  txtest::WriteFileBytes(file, other);  // another program, between reading and writing
  editor->Memo()->appendPlainText("Temporary props by the builder.");
  Forget();
  Messages().QueueAnswers({mrNo});
  editor->ApplyButton()->click();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_TRUE(Messages().Contains("SiteNotes.txt has been changed by another program since it was opened. Replace it?"))
      << "no question before the changed file was replaced";
  EXPECT_EQ(FileText(file), other) << "the other program's line was written over";
  ASSERT_EQ(OpenTextEditor(), editor);
  EXPECT_TRUE(editor->ApplyButton()->isEnabled()) << "the refused edit is no longer pending";
  EXPECT_EQ(Joined(v->TextLines()).find("Temporary props"), std::string::npos)
      << "the window shows an edit the file does not hold";

  Messages().QueueAnswers({mrYes});
  editor->ApplyButton()->click();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_EQ(FileText(file), before + "Temporary props by the builder.\r\n");
  EXPECT_NE(Joined(v->TextLines()).find("Temporary props"), std::string::npos);
  // Written by the program, the file is asked about again only when another program changes it.
  Forget();
  editor->Memo()->appendPlainText("Second line.");
  editor->ApplyButton()->click();
  txtest::SpinUntil(Idle);
  EXPECT_FALSE(Messages().Contains("has been changed by another program")) << "asked about the program's own write";
  EXPECT_EQ(FileText(file), before + "Temporary props by the builder.\r\nSecond line.\r\n");
}

// An edit that could not be written (a file-size limit stands in for a full disk), then
// abandoned when the editor is closed: the page's window shows what the file holds.
TEST_F(PageText, AnAbandonedUnwrittenEditLeavesTheWindowShowingTheFile) {
  const fs::path file = Folder() / "SiteNotes.txt";
  const std::string before = kSiteNotes;
  TViewer* v = nullptr;
  TTextEditor* editor = EditNewSiteNotesPage(file, &v);
  ASSERT_NE(editor, nullptr);
  const std::string shown = Joined(v->TextLines());
  editor->Memo()->appendPlainText("Temporary props by the builder.");
  {
    txtest::ScopedFileSizeLimit full(16);
    editor->ApplyButton()->click();
    txtest::SpinUntil(Idle);
    txtest::Settle();
  }
  ASSERT_EQ(FileText(file), before);
  EXPECT_EQ(OpenModal([&] { editor->CloseButton()->click(); }, "page_unwritten_edit_abandon",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->abandonButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_TRUE(txtest::SpinUntil(EditorGone));
  txtest::Settle();
  EXPECT_EQ(Joined(v->TextLines()), shown) << "the window shows the abandoned text";
  auto* page = dynamic_cast<TTextPage*>(Item(10));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Joined(page->CoreText), "Site notes\nPadstones 440 x 215 x 225 under the floor beam.\n");
}

// Another program changed the page's file; the edit applied, "Replace it?" answered No, then
// the edit abandoned as the editor closes: the page takes what the file holds now, and its
// window shows it, as the page will print it and as the project will read it next time.
TEST_F(PageText, AnEditRefusedOverAChangedFileAndAbandonedLeavesThePageShowingTheFile) {
  const fs::path file = Folder() / "SiteNotes.txt";
  TViewer* v = nullptr;
  TTextEditor* editor = EditNewSiteNotesPage(file, &v);
  ASSERT_NE(editor, nullptr);
  const std::string other = std::string(kSiteNotes) + "Added by the site office.\r\n";
  txtest::WriteFileBytes(file, other);
  editor->Memo()->appendPlainText("Temporary props by the builder.");
  Messages().QueueAnswers({mrNo});
  editor->ApplyButton()->click();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  ASSERT_EQ(FileText(file), other);
  EXPECT_EQ(OpenModal([&] { editor->CloseButton()->click(); }, "page_refused_edit_abandon",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->abandonButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_TRUE(txtest::SpinUntil(EditorGone));
  txtest::SpinUntil(Idle);
  txtest::Settle();
  auto* page = dynamic_cast<TTextPage*>(Item(10));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Joined(page->CoreText), "Site notes\nPadstones 440 x 215 x 225 under the floor beam.\nAdded by the site office.\n");
  EXPECT_NE(Joined(v->TextLines()).find("Added by the site office."), std::string::npos)
      << "the window shows the text read at opening, not the file's";
  EXPECT_EQ(Joined(v->TextLines()).find("Temporary props"), std::string::npos);
  EXPECT_EQ(FileText(file), other);
}
