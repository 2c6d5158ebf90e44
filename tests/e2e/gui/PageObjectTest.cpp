// The sample's object page (item 9, linked to SampleSketch.txt beside the project) in its
// window, with every line of its Object menu: open (handed to a recording opener, never the
// desktop's application), save a copy and insert a file or a link (through the window's
// file-asking seam, never a native dialog), take back an edited copy, the size modes, the
// printing options, the page heading, the description, and clear (the project is then not
// saved). The page's window also takes the main window's Edit, Tile All and Move Up, and its
// own menu steps to the next and previous item (F6, F7) and saves a changed object at once.
#include <QImage>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PageEditorSession.h"
#include "TestEnvironment.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/TextPage.h"
#include "shell/gui/ProjectManager.h"

namespace fs = std::filesystem;

namespace {

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The object page windows of the item area, and the frame of a window.
std::vector<TObjectPageWindow*> ObjectWindows(QMdiArea* area) {
  std::vector<TObjectPageWindow*> out;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (auto* w = qobject_cast<TObjectPageWindow*>(sub->widget())) out.push_back(w);
  return out;
}
QMdiSubWindow* FrameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

}  // namespace

class PageObject : public PageEditorSession {
 protected:
  void SetUp() override {
    PageEditorSession::SetUp();
    TObjectPageWindow::SetOpener([this](const QString& path) {
      opened_.push_back(path.toStdString());
      return true;
    });
    TObjectPageWindow::SetFileAsker([this](QWidget*, const QString& caption, const QString& proposed, bool save) {
      asked_ += caption.toStdString() + (save ? " [" + proposed.toStdString() + "]" : std::string()) + "\n";
      if (answers_.empty()) return QString();
      const QString name = QString::fromStdString(answers_.front());
      answers_.erase(answers_.begin());
      return name;
    });
  }
  void TearDown() override {
    PageEditorSession::TearDown();
    TObjectPageWindow::SetOpener({});
    TObjectPageWindow::SetFileAsker({});
  }
  // The window with its frame and caption, as the user sees it in the item area.
  static QWidget* Framed(QWidget* w) {
    return qobject_cast<QMdiSubWindow*>(w->parentWidget()) != nullptr ? w->parentWidget() : w;
  }
  TObjectPage* Page9() { return dynamic_cast<TObjectPage*>(Item(9)); }

  // Runs the Object menu's line caption (the menu made ready as a right click makes it).
  void Run(TObjectPageWindow* w, const char* caption) {
    QAction* a = Line(w->ObjectMenu(), caption);
    ASSERT_NE(a, nullptr) << caption;
    ASSERT_TRUE(a->isEnabled()) << caption;
    a->trigger();
    txtest::SpinUntil(Idle);
    txtest::Settle();
  }

  // Makes w's window the active one, as a click on it does.
  void Activate(QWidget* w) {
    Win().MdiArea()->setActiveSubWindow(FrameOf(w));
    txtest::SpinUntil(Idle);
    txtest::Settle();
  }

  std::vector<std::string> opened_;
  std::vector<std::string> answers_;
  std::string asked_;
};

TEST_F(PageObject, TheLinkedSketchOpensSavesACopyAndTakesEveryObjectMenuLine) {
  TObjectPage* page = Page9();
  ASSERT_NE(page, nullptr);
  auto* w = Newest<TObjectPageWindow>();
  ASSERT_NE(w, nullptr) << "the object page shows in its window when the sample opens";
  EXPECT_EQ(w->ItemId(), 9);
  EXPECT_TRUE(w->windowTitle().contains("Roof sketch")) << w->windowTitle().toStdString();
  EXPECT_TRUE(page->Linked);
  EXPECT_EQ(page->Content().fileName, "SampleSketch.txt");
  EXPECT_FALSE(page->LinkMissing());
  Picture(Framed(w), "page_object_window");
  w->ObjectMenu()->popup(w->mapToGlobal(QPoint(30, 30)));
  txtest::Settle();
  Picture(w->ObjectMenu(), "page_object_menu");
  w->ObjectMenu()->close();
  txtest::Settle();

  // Open: a linked file is handed over itself (to the recording opener), once the user agrees.
  Messages().QueueAnswer(mrYes);  // "Open file"
  Run(w, "Open");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(fs::path(opened_[0]).filename(), "SampleSketch.txt");
  EXPECT_TRUE(fs::equivalent(opened_[0], Folder() / "SampleSketch.txt"));
  EXPECT_FALSE(Line(w->ObjectMenu(), "Take back edited copy")->isEnabled()) << "a linked file is not a copy";

  // Save copy as: the name offered is the file's own; the copy holds the file's bytes.
  const fs::path copy = Folder() / "SketchCopy.txt";
  answers_.push_back(copy.string());
  Run(w, "Save copy as...");
  EXPECT_EQ(asked_, "Save copy as [SampleSketch.txt]\n");
  EXPECT_EQ(FileBytes(copy), FileBytes(Folder() / "SampleSketch.txt"));

  // Size modes, printing options and the heading: each is what the page keeps.
  const std::pair<const char*, TObjectSizeMode> modes[] = {{"Clip", TObjectSizeMode::Clip},
                                                           {"Centre", TObjectSizeMode::Centre},
                                                           {"Scale", TObjectSizeMode::Scale},
                                                           {"Autosize", TObjectSizeMode::AutoSize}};
  for (const auto& [caption, mode] : modes) {
    Run(w, caption);
    EXPECT_EQ(page->Pref.SzMode, mode) << caption;
  }
  QMenu* printing = nullptr;
  for (QAction* a : w->ObjectMenu()->actions())
    if (a->menu() != nullptr && a->text() == "Printing &options") printing = a->menu();
  ASSERT_NE(printing, nullptr);
  printing->popup(w->mapToGlobal(QPoint(30, 30)));
  txtest::Settle();
  Picture(printing, "page_object_printing_options");
  printing->close();
  Line(printing, "Print within program margins")->trigger();
  EXPECT_EQ(page->Pref.PrintArea, TObjectPrintArea::Client);
  Line(printing, "Use whole sheet width")->trigger();
  EXPECT_EQ(page->Pref.PrintArea, TObjectPrintArea::Page);
  const bool heading = page->Pref.Heading;
  Run(w, "Print page heading");
  EXPECT_EQ(page->Pref.Heading, !heading);

  // Description: asked for, and the page's caption follows it.
  Messages().QueueInput(std::string("Roof sketch, rafters at 400 centres"));
  Run(w, "Change Description ...");
  EXPECT_EQ(page->GetObjDesc(), "Roof sketch, rafters at 400 centres");
  EXPECT_TRUE(w->windowTitle().contains("rafters at 400")) << w->windowTitle().toStdString();
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageObject, AnInsertedPictureShowsInEachSizeModeAndAnEditedCopyComesBack) {
  TObjectPage* page = Page9();
  auto* w = Newest<TObjectPageWindow>();
  ASSERT_TRUE(page != nullptr && w != nullptr);

  // A small picture of a roof section, embedded in place of the linked sketch.
  QImage image(160, 90, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setPen(QPen(Qt::darkRed, 3));
    p.drawLine(10, 80, 80, 15);
    p.drawLine(80, 15, 150, 80);
    p.drawLine(10, 80, 150, 80);
  }
  const fs::path png = Folder() / "RoofSection.png";
  ASSERT_TRUE(image.save(QString::fromStdString(png.string())));
  answers_.push_back(png.string());
  Messages().QueueAnswer(mrYes);  // "Delete current OLE object?"
  Run(w, "Insert from file...");
  EXPECT_EQ(asked_, "Insert from file\n");
  EXPECT_FALSE(page->Linked);
  EXPECT_EQ(page->Content().fileName, "RoofSection.png");
  EXPECT_EQ(w->Picture().size(), QSize(160, 90));
  for (const char* mode : {"Clip", "Centre", "Scale"}) {
    Run(w, mode);
    Picture(Framed(w), QStringLiteral("page_object_picture_%1").arg(QString::fromLatin1(mode).toLower()));
  }

  // Open hands over a temporary copy; once the copy is changed it can be taken back.
  Messages().QueueAnswer(mrYes);  // "Open file"
  Run(w, "Open");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_NE(fs::path(opened_[0]).parent_path(), Folder()) << "an embedded file opens as a copy";
  QImage edited = image.copy();
  edited.fill(Qt::yellow);
  ASSERT_TRUE(edited.save(QString::fromStdString(opened_[0]), "PNG"));
  Run(w, "Take back edited copy");
  EXPECT_EQ(w->Picture().pixelColor(5, 5), QColor(Qt::yellow));
  EXPECT_EQ(page->Content().data, FileBytes(opened_[0]));

  // Insert link to file: the sketch again, now linked.
  answers_.push_back((Folder() / "SampleSketch.txt").string());
  Messages().QueueAnswer(mrYes);
  Run(w, "Insert link to file...");
  EXPECT_TRUE(page->Linked);
  EXPECT_EQ(page->Content().fileName, "SampleSketch.txt");

  // Clear: the page is empty; the session then closes without saving.
  Messages().QueueAnswer(mrOk);  // "Delete current OLE object?"
  Run(w, "Clear");
  EXPECT_FALSE(page->HasObject());
  Picture(Framed(w), "page_object_cleared");
  EXPECT_FALSE(Line(w->ObjectMenu(), "Open")->isEnabled());
  EXPECT_EQ(ProgramComplaints(), "");
}

// Project > Add Object Page makes a page and runs its insert step at once: the file the
// user chooses is embedded in the new page, whose window shows it.
TEST_F(PageObject, AddObjectPageInsertsTheChosenFileAtOnce) {
  const fs::path file = Folder() / "Detail.txt";
  txtest::WriteFileBytes(file, "Detail A: padstone under the floor beam.\r\n");
  answers_.push_back(file.string());
  Trigger("mnpAddOLE");
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
  EXPECT_EQ(asked_, "Insert from file\n");
  auto* page = dynamic_cast<TObjectPage*>(Item(10));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->HasObject()) << "the new page is empty: its insert step did not run";
  EXPECT_FALSE(page->Linked);
  EXPECT_EQ(page->Content().fileName, "Detail.txt");
  EXPECT_EQ(page->Content().data, FileBytes(file));
  auto* w = Newest<TObjectPageWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Page(), page);
  Picture(Framed(w), "page_object_added");
  // The project manager lists the new page by what it holds, not as an empty page.
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && manager->List()->count() == 10; }));
  const std::string line = manager->List()->item(9)->text().toStdString();
  EXPECT_EQ(line.find("[Empty]"), std::string::npos) << line;
  EXPECT_EQ(line, page->PrjMgrLine());
  EXPECT_NE(line.find(page->Content().className), std::string::npos) << line;
  Picture(manager, "page_object_added_in_manager");
}

// The object page and an HTML text page take the main window's commands as sheet windows
// do; Tile All, Move Up and the Object menu's item lines keep the page's window right.
TEST_F(PageObject, EditIsOfferedForTheObjectPageAndAnHtmlPage) {
  std::vector<TObjectPageWindow*> objects = ObjectWindows(Win().MdiArea());
  ASSERT_EQ(objects.size(), 1u);
  Activate(objects[0]);
  EXPECT_EQ(Win().ActiveContent(), vcOLE);
  ASSERT_TRUE(Win().Action("acEdit")->isEnabled()) << "Edit is disabled for the object page";
  // Edit opens the page's object (the linked sketch) in the desktop's program.
  Messages().QueueAnswer(mrYes);  // "Open file"
  Trigger("acEdit");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(fs::path(opened_[0]).filename(), "SampleSketch.txt");

  // Item 8, the job's text, written in HTML: it shows in the HTML page window, and Edit
  // opens the text editor on it.
  auto* text = dynamic_cast<TTextPage*>(Item(8));
  ASSERT_NE(text, nullptr);
  text->CoreText = {"<HTML><body>", "<p>Prop the floor at 1.2 m centres.</p>", "</body></HTML>"};
  text->Disp(true);
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && THtmlPageViewer::FindWithTag(text->WinNo) != nullptr; }));
  THtmlPageViewer* html = THtmlPageViewer::FindWithTag(text->WinNo);
  Activate(html);
  EXPECT_EQ(Win().ActiveContent(), vcPrjText);
  ASSERT_TRUE(Win().Action("acEdit")->isEnabled()) << "Edit is disabled for the HTML page";
  Trigger("acEdit");
  ASSERT_TRUE(txtest::SpinUntil([] { return OpenTextEditor() != nullptr && OpenTextEditor()->isVisible(); }));
  EXPECT_NE(OpenTextEditor()->Memo()->toPlainText().indexOf("Prop the floor"), -1);
  OpenTextEditor()->CloseButton()->click();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageObject, TileAllGivesTheObjectPageItsPlace) {
  Trigger("acTileAll");
  std::vector<TObjectPageWindow*> objects = ObjectWindows(Win().MdiArea());
  ASSERT_EQ(objects.size(), 1u);
  QMdiSubWindow* page = FrameOf(objects[0]);
  const TRect& r = Item(9)->WinRect();
  EXPECT_EQ(page->geometry(), QRect(r.Left, r.Top, r.Width(), r.Height()));
  // Its place is its own: no other item's window stands on it.
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList()) {
    if (sub == page || !sub->isVisible()) continue;
    EXPECT_FALSE(sub->geometry().intersects(page->geometry().adjusted(2, 2, -2, -2)))
        << sub->windowTitle().toStdString() << " overlaps the object page";
  }
  Picture(&Win(), "page_object_tiled");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageObject, MovingThePageUpLeavesOneWindowUnderItsNewNumber) {
  TProjectManager* manager = Win().PrjManager();
  ASSERT_NE(manager, nullptr);
  QListWidget* list = manager->List();
  list->setCurrentRow(8);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  ASSERT_TRUE(manager->MoveUpButton()->isEnabled());
  manager->MoveUpButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  auto* page = dynamic_cast<TObjectPage*>(Item(8));
  ASSERT_NE(page, nullptr) << "the object page is item 8 now";

  std::vector<TObjectPageWindow*> objects = ObjectWindows(Win().MdiArea());
  ASSERT_EQ(objects.size(), 1u) << "a stale object page window was left";
  EXPECT_EQ(objects[0]->Page(), page);
  EXPECT_EQ(std::abs(objects[0]->Tag()), page->WinNo);
  EXPECT_TRUE(FrameOf(objects[0])->windowTitle().startsWith("ITEM 8: Object"))
      << FrameOf(objects[0])->windowTitle().toStdString();
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
    EXPECT_FALSE(sub->windowTitle().startsWith("ITEM 9: Object")) << sub->windowTitle().toStdString();
  // Item 9 (the text page moved down) still has its own window.
  EXPECT_NE(Item(9)->WinNo, page->WinNo);
  Picture(&Win(), "page_object_moved_up");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(PageObject, ObjectMenuStepsThroughTheItemsAndSavesChanges) {
  std::vector<TObjectPageWindow*> objects = ObjectWindows(Win().MdiArea());
  ASSERT_EQ(objects.size(), 1u);
  TObjectPageWindow* w = objects[0];
  Activate(w);
  QAction* next = Line(w->ObjectMenu(), "Next Item");
  QAction* previous = Line(w->ObjectMenu(), "Previous Item");
  QAction* save = Line(w->ObjectMenu(), "Save Changes");
  ASSERT_TRUE(next && previous && save);
  EXPECT_EQ(next->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(previous->shortcut(), QKeySequence(Qt::Key_F7));

  // Previous Item: item 8's window comes to the front; Next Item from there: the page again.
  previous->trigger();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  QMdiSubWindow* active = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(active, nullptr);
  EXPECT_TRUE(active->windowTitle().startsWith("8:")) << active->windowTitle().toStdString();
  Activate(w);
  next->trigger();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  active = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(active, nullptr);
  EXPECT_NE(active, FrameOf(w)) << "Next Item stayed on the page";

  // Save Changes: off for the linked sketch; a picture embedded in its place is written to
  // the project's data file at once, and the line goes off again.
  EXPECT_FALSE(save->isEnabled());
  const fs::path png = fs::path(SampleFile()).parent_path() / "Detail.png";
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(QString::fromStdString(png.string())));
  Messages().QueueAnswer(mrYes);  // "Delete current OLE object?"
  ASSERT_TRUE(w->InsertFile(QString::fromStdString(png.string()), false));
  auto* page = w->Page();
  ASSERT_NE(page, nullptr);
  const fs::path data = page->DataFile();
  ASSERT_FALSE(data.empty());
  EXPECT_TRUE(page->Modified());
  EXPECT_TRUE(save->isEnabled());
  save->trigger();
  txtest::SpinUntil(Idle);
  EXPECT_FALSE(page->Modified());
  EXPECT_TRUE(fs::exists(data)) << data;
  EXPECT_GT(fs::file_size(data), fs::file_size(png));
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(ProgramComplaints(), "");
}
