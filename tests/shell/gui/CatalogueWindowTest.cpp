// The project-file catalogue window on the offscreen platform: it opens as window 16 over a
// folder's project files, finds text, saves its page (telling the user only after a real
// write), queues the command its links stand for, and the options dialog. Pictures go to
// the build folder's shell-render folder.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "PdfPages.h"
#include "PictureFolder.h"
#include "TestEnvironment.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/Catalogue.h"
#include "shell/gui/CatalogueWindow.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/MdiViewHost.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so line endings and escaped characters are compared exactly
// as written.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class CatalogueWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The command queue is created and emptied, and the catalogue's search text cleared, so queued
    // commands and a search from an earlier test cannot leak in.
    CreateQueue();
    QueueClear();
    CatalogueSearchText().clear();
    dir = txtest::MakeTempDir("catwin");
    // Two project files in a fresh folder: one with a job title and a further line, and one whose
    // title holds "<" and ">" to show how the listing and the saved page treat them.
    txtest::WriteFileBytes(dir / "house.txv",
                           "\xf7 Torvex 7 project file\r\njt2 [Job]=Loft conversion\r\n~Two beams\r\n- END\r\n");
    txtest::WriteFileBytes(dir / "shop.txv", "\xf7 Torvex 7 project file\r\njt2 [Job]=Shop <front>\r\n- END\r\n");
    area.resize(1000, 700);
    area.show();
  }
  // Link and click tests queue commands; clearing here leaves the queue empty for the next test.
  void TearDown() override { QueueClear(); }
  // Runs the catalogue over every .txv file in the folder, with the folder (ending in "/") as the
  // base for names; the mask is kept in a member so it outlives the call.
  TCatViewer* Open() {
    mask = (dir / "*.txv").string();
    return RunCatalogue(&area, mask, dir.string() + "/", "txv", false);
  }
  RecordingUserMessages messages;
  QMdiArea area;
  fs::path dir;
  std::string mask;
};

TEST_F(CatalogueWindow, OpensAsWindowSixteenListingTheFolder) {
  TCatViewer* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* sub = area.subWindowList().first();
  // The catalogue's subwindow carries tag 16, by which the host finds it again.
  EXPECT_EQ(MdiViewHost::TagOf(sub), 16);
  EXPECT_EQ(sub->windowTitle().toStdString(), "Project File Catalogue");
  const std::string text = v->Browser()->toPlainText().toStdString();
  EXPECT_NE(text.find("1: FILE: house.txv"), std::string::npos) << text;
  EXPECT_NE(text.find("Job: Shop <front>"), std::string::npos) << text;
  EXPECT_NE(text.find("2 files found"), std::string::npos);
  // A second run replaces the window.
  Open();
  EXPECT_EQ(area.subWindowList().size(), 1);
  txtest::Settle();
  EXPECT_TRUE(area.grab().save(txtest::PictureFolder("shell-render") + "/catalogue-window.png"));
}

TEST_F(CatalogueWindow, PrintWritesTheCatalogueToAPdfFile) {
  // Fails rather than skips when pdftotext is absent, so the PDF check cannot pass without
  // running.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) FAIL() << "poppler-utils is not installed (tools/ensure-deps installs it)";
  TCatViewer* v = Open();
  const QString pdf = QString::fromStdString((dir / "catalogue.pdf").string());
  std::string asked;
  // The first callback receives the title offered for printing and chooses a PDF file; the second
  // supplies the file's path.
  SetPrintAsk({[&asked](const std::string& name) {
                 asked = name;
                 return TPrintChoice::PdfFile;
               },
               [&pdf](const QString&) { return pdf; }});
  v->findChild<QPushButton*>(QStringLiteral("btPrint"))->click();
  // Clears the print callbacks so later tests print as normal.
  SetPrintAsk({});
  EXPECT_EQ(asked, "Project File Catalogue");
  const std::string text = txtest::PdfText(pdf.toStdString());
  EXPECT_NE(text.find("house.txv"), std::string::npos) << text;
  EXPECT_NE(text.find("Shop <front>"), std::string::npos) << text;
}

TEST_F(CatalogueWindow, FindsTextForwardsAndBackwardsNotMindingCase) {
  TCatViewer* v = Open();
  v->FindEdit()->setText(QStringLiteral("loft"));
  // The search ignores case: "loft" selects "Loft", and the backward search then finds it too.
  EXPECT_TRUE(v->FindNext(false));
  EXPECT_EQ(v->Browser()->textCursor().selectedText().toStdString(), "Loft");
  EXPECT_TRUE(v->FindNext(true));
  v->FindEdit()->setText(QStringLiteral("nowhere"));
  EXPECT_FALSE(v->FindNext(false));
}

TEST_F(CatalogueWindow, SavingTellsTheUserOnlyAfterARealWrite) {
  TCatViewer* v = Open();
  std::string proposed;
  // Stands in for the save dialog, recording the proposed name and answering with a path in the
  // temp folder.
  v->AskSaveName = [&](const std::string&, const std::string&, const std::string& name) {
    proposed = name;
    return (dir / "list.htm").string();
  };
  v->SaveAs();
  // rfind from position 0 tests that the proposed name starts with the text.
  EXPECT_EQ(proposed.rfind("Torvex 7 projects ", 0), 0u);
  EXPECT_EQ(proposed.substr(proposed.size() - 4), ".htm");
  const std::string saved = Slurp(dir / "list.htm");
  EXPECT_NE(saved.find("shop.txv"), std::string::npos);
  // In the saved HTML the title's angle brackets are escaped as entities, whereas the browser's
  // plain text shows them raw.
  EXPECT_NE(saved.find("Shop &lt;front&gt;"), std::string::npos);
  EXPECT_TRUE(messages.Contains("This catalogue has been saved as"));

  // Cancelled: nothing said. Unwritable: a warning, no claim of saving.
  messages.Clear();
  // An empty answer means the user cancelled, and the save then says nothing.
  v->AskSaveName = [](const std::string&, const std::string&, const std::string&) { return std::string(); };
  v->SaveAs();
  EXPECT_FALSE(messages.Contains("This catalogue has been saved as"));
  // Saving into a folder that does not exist fails, returns false and gives exactly one warning
  // box.
  EXPECT_FALSE(v->SaveTo((dir / "no such folder" / "list.htm").string()));
  EXPECT_FALSE(messages.Contains("This catalogue has been saved as"));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Catalogue not saved");
}

TEST_F(CatalogueWindow, ALinkQueuesTheCommandThatFollowsIt) {
  // FollowLink is static and needs no open window; each link's text is queued as "$o " followed by
  // the whole link, whatever its form.
  TCatViewer::FollowLink("file://" + (dir / "house.txv").string());
  TCatViewer::FollowLink("File mask:/p/*.txv");
  ASSERT_EQ(QueueCount(), 2u);
  EXPECT_EQ(CmdQueue->at(0), "$o file://" + (dir / "house.txv").string());
  EXPECT_EQ(CmdQueue->at(1), "$o File mask:/p/*.txv");
}

TEST_F(CatalogueWindow, ClickingAFilesLinkQueuesTheCommandThatOpensIt) {
  TCatViewer* v = Open();
  txtest::Settle();
  QTextCursor at = v->Browser()->document()->find(QStringLiteral("shop.txv"));
  ASSERT_FALSE(at.isNull());
  // Moves the cursor two characters into the file name so the click point lies inside the link
  // rather than on its edge.
  at.setPosition(at.selectionStart() + 2);
  const QPointF pos = v->Browser()->cursorRect(at).center();
  QWidget* port = v->Browser()->viewport();
  const QPointF global = port->mapToGlobal(pos);
  // Press and release both go to the browser's viewport, where a text browser handles link clicks.
  QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(port, &press);
  QApplication::sendEvent(port, &release);
  ASSERT_EQ(QueueCount(), 1u);
  EXPECT_EQ(CmdQueue->front(), "$o file://" + (dir / "shop.txv").string());
}

// The dialog opens with the mask and search text it is given.
TEST_F(CatalogueWindow, TheOptionsDialogShowsTheMaskAndSearchText) {
  TCatalogueDlg dialog("/home/ab/jobs/*.txv", "loft");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Catalogue Disk Files");
  EXPECT_EQ(dialog.MaskEdit()->text().toStdString(), "/home/ab/jobs/*.txv");
  EXPECT_EQ(dialog.SearchEdit()->text().toStdString(), "loft");
  txtest::Settle();
  EXPECT_TRUE(dialog.grab().save(txtest::PictureFolder("shell-render") + "/catalogue-options.png"));
}

}  // namespace
