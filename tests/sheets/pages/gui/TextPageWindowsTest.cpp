// Text pages in their windows: a project text and a user text page each get the menu lines
// of their kind in a sheet window; a page written in HTML opens the HTML page window with
// its popup and Page menu, expands to the item area and keeps its place when it closes.
// Pictures of both windows go to the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include "PictureFolder.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/ViewHost.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "platform/registry/AtomicWrite.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/Viewer.h"
#include "sheets/pages/TextPage.h"
#include "shell/gui/MdiViewHost.h"

namespace {

std::vector<std::string> Captions(const QMenu* menu) {
  std::vector<std::string> out;
  for (const QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

class TextPageWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateItemList();
    RegisterTextPageItems();
    frame.resize(900, 640);
    frame.setCentralWidget(area);
    frame.show();
    SetViewHost(&host);
    DefaultViewerRect = TRect::FromBounds(10, 10, 520, 360);
    main.Answer(wmItemAreaWidth, 800);
    main.Answer(wmItemAreaHeight, 560);
  }
  void TearDown() override {
    SetViewHost(nullptr);
    area->closeAllSubWindows();
    txtest::Settle();
    FreeItemList();
    ClearItemKinds();
  }
  TTextPage* NewPage(TItemTypes kind) { return dynamic_cast<TTextPage*>(ItemList->CreateItem(kind)); }

  QMainWindow frame;
  QMdiArea* area = new QMdiArea;
  MdiViewHost host{area};
  FakeMainWindow main;
  RecordingUserMessages messages;
};

}  // namespace

TEST_F(TextPageWindows, EachKindOfPageGetsTheMenuLinesOfItsKind) {
  TTextPage* ptp = NewPage(PTP);
  ASSERT_NE(ptp, nullptr);
  ptp->CoreText = {"<h>SITE NOTES", "", "1. All dimensions in millimetres.",
                   "2. Steel grade S275 to BS EN 10025.", "3. Timber C24, kiln dried."};
  ptp->Disp(true);
  txtest::Settle();
  TViewer* v = TViewer::FindWithTag(ptp->WinNo);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Content(), vcPrjText);
  EXPECT_EQ(v->HelpContext(), 100036);
  EXPECT_EQ(v->WindowMenu()->title(), "&Text");
  const auto menu = Captions(v->WindowMenu());
  EXPECT_TRUE(Has(menu, "Export to text file ...")) << "a project text is exported to a file";
  EXPECT_TRUE(Has(menu, "Link to beam"));
  EXPECT_FALSE(Has(menu, "Save text as ..."));
  EXPECT_TRUE(Has(Captions(v->PopupMenu()), "Export to text file"));
  ASSERT_TRUE(v->Frame()->grab().save(txtest::PictureFolder("sheets-dialogs") + "/text_page_window.png"));

  const auto dir = txtest::MakeTempDir("textpagewin");
  txtest::WriteFileBytes(dir / "spec.txt", "Padstones 440 x 215 x 102\r\n");
  TTextPage* utp = NewPage(UTP);
  utp->ReadTextFile((dir / "spec.txt").string());
  utp->Disp(true);
  txtest::Settle();
  TViewer* u = TViewer::FindWithTag(utp->WinNo);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Content(), vcUTP);
  const auto umenu = Captions(u->WindowMenu());
  for (const char* line : {"Convert to project text", "Save text as ...", "Load new text file ..."})
    EXPECT_TRUE(Has(umenu, line)) << line;
  EXPECT_FALSE(Has(umenu, "Export to text file ..."));
}

TEST_F(TextPageWindows, AnHtmlPageOpensItsOwnWindowThatExpandsAndKeepsItsPlace) {
  TTextPage* page = NewPage(PTP);
  page->CoreText = {"<HTML><body>", "<h2>Method statement</h2>",
                    "<p>Prop the floor before the wall is cut. See <a href=\"https://example.org/props\">props</a>.</p>",
                    "<pre>Needle beams at 1.2 m centres</pre>", "</body></HTML>"};
  page->SetWinRect(TRect::FromBounds(30, 20, 500, 320));
  page->Disp(true);
  txtest::Settle();
  THtmlPageViewer* v = THtmlPageViewer::FindWithTag(page->WinNo);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->AssocObj(), page);
  EXPECT_EQ(v->Content(), vcPrjText);
  EXPECT_TRUE(v->Browser()->toPlainText().contains("Method statement"));
  EXPECT_EQ(v->Frame()->geometry(), QRect(30, 20, 500, 320));
  EXPECT_TRUE(v->Frame()->windowTitle().endsWith(" [HTML]"));
  EXPECT_EQ(host.FindWindowWithTag(page->WinNo) != 0, true) << "the main window finds it by its tag";
  ASSERT_TRUE(v->Frame()->grab().save(txtest::PictureFolder("sheets-dialogs") + "/html_page_window.png"));

  EXPECT_EQ(Captions(v->PageMenu()), (std::vector<std::string>{"Expand", "Copy"}));
  EXPECT_EQ(Captions(v->PopupMenu()),
            (std::vector<std::string>{"Print", "Save as HTML file", "Select All", "Copy", "Expand", "&Edit"}));
  // The popup's Edit line asks the main window to edit the active page.
  main.ClearLog();
  v->PopupMenu()->actions().back()->trigger();
  txp::PumpPostedMessages();
  const auto edits = main.Of(wmViewerMenuCommand);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].wParam, 2079);
  EXPECT_EQ(edits[0].lParam, page->WinNo);

  // Expand: from maximised back to normal, at 0,0 with the item area's size.
  v->Frame()->showMaximized();
  txtest::Settle();
  v->Expand();
  txtest::Settle();
  EXPECT_FALSE(v->Frame()->isMaximized());
  EXPECT_EQ(v->Frame()->geometry(), QRect(0, 0, 800, 560));

  // Closing in the normal state: the page keeps the window's place for the next time.
  v->Frame()->setGeometry(40, 50, 450, 300);
  v->Frame()->close();
  txtest::Settle();
  EXPECT_EQ(THtmlPageViewer::FindWithTag(page->WinNo), nullptr);
  EXPECT_EQ(page->WinRect(), TRect::FromBounds(40, 50, 450, 300));
}

TEST_F(TextPageWindows, SaveAsHtmlWritesThePageAfterTheUserNamesAFile) {
  const auto dir = txtest::MakeTempDir("htmlsave");
  auto keep = THtmlPageViewer::HtmlSaveAsker();
  std::string answer = (dir / "page.htm").string();
  THtmlPageViewer::HtmlSaveAsker() = [&answer](QWidget*) { return answer; };
  THtmlPageViewer v;
  v.SetPageLines({"<html><body>", "<p>Lintel 2/100x50</p>", "</body></html>"});
  v.SaveAsHtml();
  std::string bytes;
  ASSERT_TRUE(txp::ReadWholeFile(answer, bytes));
  EXPECT_EQ(bytes, "<html><body>\r\n<p>Lintel 2/100x50</p>\r\n</body></html>\r\n");
  answer.clear();  // cancelled: nothing written, nothing said
  v.SaveAsHtml();
  EXPECT_TRUE(messages.Log().empty());
  // Saved again over the same file after Yes to replacing it: the old page is kept as its
  // backup, as every file of the user's is.
  const bool backups = MakeBackups;
  MakeBackups = true;
  answer = (dir / "page.htm").string();
  v.SetPageLines({"<p>Lintel 2/150x50</p>"});
  messages.QueueAnswer(mrYes);
  v.SaveAsHtml();
  ASSERT_TRUE(txp::ReadWholeFile(answer, bytes));
  EXPECT_EQ(bytes, "<p>Lintel 2/150x50</p>\r\n");
  std::string old;
  ASSERT_TRUE(txp::ReadWholeFile(BackupFileName(answer), old));
  EXPECT_EQ(old, "<html><body>\r\n<p>Lintel 2/100x50</p>\r\n</body></html>\r\n");
  MakeBackups = backups;
  THtmlPageViewer::HtmlSaveAsker() = keep;
}
