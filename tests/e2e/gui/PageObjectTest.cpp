// The sample's object page (item 9, linked to SampleSketch.txt beside the project) in its
// window, with every line of its Object menu: open (handed to a recording opener, never the
// desktop's application), save a copy and insert a file or a link (through the window's
// file-asking seam, never a native dialog), take back an edited copy, the size modes, the
// printing options, the page heading, the description, and clear (the project is then not
// saved).
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PageEditorSession.h"
#include "TestEnvironment.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/pages/ObjectPage.h"

namespace fs = std::filesystem;

namespace {

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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
  fs::path Folder() const { return fs::path(SampleFile()).parent_path(); }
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

  // Open: a linked file is handed over itself (to the recording opener).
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
    if (a->menu() != nullptr && a->text() == "Printing options") printing = a->menu();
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

// Project > Add OLE Object Page makes a page and runs its insert step at once: the file the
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
  EXPECT_EQ(ProgramComplaints(), "");
}
