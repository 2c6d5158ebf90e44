// The object page window: a picture drawn, any other file as an icon with its name, unknown
// content flagged; "Open" hands a temporary copy to the desktop and the changed copy comes
// back when asked; the project closed under an open window is safe. Pictures of the
// windows go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "ObjectPageProject.h"
#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/MemoryBudget.h"
#include "sheets/gui/ObjectPagePicture.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/gui/PictureBudget.h"
#include "sheets/pages/ObjectPage.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectStore.h"
#include "support/EachRow.h"

namespace {

const std::string& projectFile = txtest::ObjectPageProjectFile();

class ObjectPageWindowTest : public txtest::ObjectPageProject {
 protected:
  void SetUp() override {
    ObjectPageProject::SetUp();
    TObjectPageWindow::SetOpener([this](const QString& path) {
      opened_.push_back(path);
      return true;
    });
  }
  void TearDown() override {
    TObjectPageWindow::SetOpener(nullptr);
    ObjectPageProject::TearDown();
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  void Save(QWidget& w, const QString& name) {
    w.show();
    txtest::Settle();
    ASSERT_TRUE(w.grab().toImage().save(txtest::PictureFolder("sheets-dialogs") + "/" + name));
  }

  std::vector<QString> opened_;
};

}  // namespace

TEST_F(ObjectPageWindowTest, PictureDrawnInTheSizeModes) {
  QImage plan(120, 80, QImage::Format_RGB32);
  plan.fill(Qt::white);
  {
    QPainter p(&plan);
    p.fillRect(10, 10, 100, 60, QColor(200, 40, 40));
  }
  ASSERT_TRUE(plan.save(dir_.filePath("plan.png")));
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  TObjectPageWindow w(page->Id());
  ASSERT_TRUE(w.InsertFile(dir_.filePath("plan.png"), false));
  ASSERT_FALSE(w.Picture().isNull());
  EXPECT_EQ(w.Picture().size(), QSize(120, 80));
  w.resize(400, 300);
  Save(w, "object-page-picture.png");
  // Scaled into 400 wide: the red block's middle is drawn in the middle of the window.
  page->Pref.SzMode = TObjectSizeMode::Scale;
  w.update();
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(200, 160).red(), 200);
  Save(w, "object-page-picture-scaled.png");

  // In print: the picture itself, in the page's size mode, with its heading flag.
  page->Pref.Heading = false;
  const TObjectPrint printed = ObjectPagePrint(page->Id());
  EXPECT_EQ(printed.PictureSize(), QSize(120, 80));
  ASSERT_TRUE(printed.decode);
  QStringList instead;
  // the whole at its own size, and the red block's right half at half its size
  const QImage whole = printed.decode(QSize(120, 80), QRect(0, 0, 120, 80), instead);
  EXPECT_EQ(whole.size(), QSize(120, 80));
  EXPECT_EQ(whole.pixelColor(60, 40).red(), 200);
  const QImage half = printed.decode(QSize(25, 30), QRect(60, 10, 50, 60), instead);
  EXPECT_EQ(half.size(), QSize(25, 30));
  EXPECT_EQ(half.pixelColor(12, 15).red(), 200);
  EXPECT_TRUE(instead.isEmpty());
  EXPECT_EQ(printed.mode, TObjectSizeMode::Scale);
  EXPECT_FALSE(printed.heading);
  EXPECT_TRUE(printed.label.isEmpty());
}

// A picture of 4000 x 3000 scaled into a window: decoded at no more pixels than the window's
// preview area has (the whole would be 12,000,000), its proportions kept, and still drawn:
// the window's middle shows its red.
TEST_F(ObjectPageWindowTest, ALargePictureIsDecodedAtTheSizeTheWindowShowsIt) {
  QImage plan(4000, 3000, QImage::Format_RGB32);
  plan.fill(QColor(200, 40, 40));
  ASSERT_TRUE(plan.save(dir_.filePath("large.png")));
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  page->Pref.SzMode = TObjectSizeMode::Scale;
  TObjectPageWindow w(page->Id());
  w.resize(400, 300);
  ForgetDecodedPictures();
  ASSERT_TRUE(w.InsertFile(dir_.filePath("large.png"), false));
  const QRect area = w.rect();  // the preview lies within the window
  const QImage& shown = w.Picture();
  ASSERT_FALSE(shown.isNull());
  EXPECT_LE(shown.width(), area.width());
  EXPECT_LE(shown.height(), area.height());
  EXPECT_NEAR(shown.width() * 3.0 / 4, shown.height(), 2);
  EXPECT_LE(DecodedPictureBytes(), qint64{area.width()} * area.height() * 4);
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2).red(), 200);
}

TEST_F(ObjectPageWindowTest, OpenHandsOutACopyAndTakesItBack) {
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->InsertFile(Write("Schedule.csv", "a,b\n1,2\n").toStdString(), false));
  TObjectPageWindow w(page->Id());
  Save(w, "object-page-file.png");
  messages_.QueueAnswer(mrYes);  // "Open file"
  ASSERT_TRUE(w.OpenObject());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0].endsWith("/Schedule.csv"));
  EXPECT_NE(opened_[0], dir_.filePath("Schedule.csv"));  // a copy, never the page's own bytes
  EXPECT_FALSE(w.CopyChanged());
  {
    QFile copy(opened_[0]);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("a,b\n1,2\n3,4\n");
  }
  EXPECT_TRUE(w.CopyChanged());
  EXPECT_EQ(page->Content().data, "a,b\n1,2\n");  // nothing taken until the user says so
  ASSERT_TRUE(w.TakeBackCopy());
  EXPECT_EQ(page->Content().data, "a,b\n1,2\n3,4\n");
  EXPECT_EQ(page->Content().fileName, "Schedule.csv");
  EXPECT_FALSE(w.CopyChanged());

  // A copy changed in another window that is then closed: the user is asked, and Yes takes
  // it back.
  messages_.QueueAnswer(mrYes);  // "Open file"
  messages_.QueueAnswer(mrYes);  // take the changed copy back
  auto* closing = new TObjectPageWindow(page->Id());
  ASSERT_TRUE(closing->OpenObject());
  {
    QFile copy(opened_.back());
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("x,y\n");
  }
  closing->close();  // deletes itself
  txtest::Settle();
  EXPECT_TRUE(messages_.Contains("Take the changed copy back"));
  EXPECT_EQ(page->Content().data, "x,y\n");
}

TEST_F(ObjectPageWindowTest, OpenRefusesProgramsAndScriptsAndAsksBeforeOtherFiles) {
  // The rule of a text page's links: a program or script, linked or embedded, by its name or
  // because anyone may run it, is never handed to the desktop; any other file only once the
  // user agrees.
  struct Case {
    const char* name;
    bool linked;
    bool runnable;
    int answer;  // 0: not asked
    bool opened;
    const char* holds = "echo hello\n";
  };
  const Case cases[] = {
      {"run.sh", true, false, 0, false},     {"run.sh", false, false, 0, false},
      {"Start.desktop", true, false, 0, false}, {"tool.jar", false, false, 0, false},
      {"runnable.txt", true, true, 0, false}, {"notes.txt", true, false, mrNo, false},
      {"notes.txt", true, false, mrYes, true}, {"sketch.csv", false, false, mrYes, true},
      // By the name a desktop reads (blanks and dots at the end do not count), by a name
      // with no extension, and by what the file holds whatever its name.
      {"evil.sh ", false, false, 0, false},  {"evil.sh. ", true, false, 0, false},
      {"tool.pyw", false, false, 0, false},  {"README", true, false, 0, false},
      {"letter.txt", false, false, 0, false, "#!/bin/sh\necho hello\n"},
      {"drawing.dat", true, false, 0, false, "\x7f" "ELF\x02\x01\x01"},
      {"sheet.doc", false, false, 0, false, "MZ\x90\x00"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    opened_.clear();
    messages_.Clear();
    TObjectPage* page = NewPage();
    ASSERT_NE(page, nullptr);
    const QString file = Write(c.name, c.holds);
    if (c.runnable) QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner);
    ASSERT_TRUE(page->InsertFile(file.toStdString(), c.linked)) << c.name;
    TObjectPageWindow w(page->Id());
    if (c.answer != 0) messages_.QueueAnswer(c.answer);
    EXPECT_EQ(w.OpenObject(), c.opened) << c.name;
    EXPECT_EQ(opened_.size(), c.opened ? 1u : 0u) << c.name;
    EXPECT_EQ(messages_.Contains("Open file"), c.answer != 0) << c.name;
    if (c.answer == 0) {
      EXPECT_TRUE(messages_.Contains("program or a script")) << c.name;
    }
  });
}

TEST_F(ObjectPageWindowTest, UnknownContentAndAClosedProject) {
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(ObjectDataFileName(projectFile), {{5, std::string("BDOC\x01", 5)}}, problem));
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  std::string line = "xn [stored object number]=5";
  page->Process(line);
  ASSERT_EQ(page->Content().kind, TObjectKind::Unknown);
  TObjectPageWindow w(page->Id());
  EXPECT_FALSE(w.OpenObject());
  EXPECT_TRUE(messages_.Contains("could not be found"));
  Save(w, "object-page-unknown.png");
  // In print: the warning icon and "Unknown content" with the reason, never the bytes.
  const TObjectPrint printed = ObjectPagePrint(page->Id());
  EXPECT_TRUE(printed.image.isNull());
  EXPECT_FALSE(printed.icon.isNull());
  ASSERT_EQ(printed.label.size(), 2);
  EXPECT_EQ(printed.label[0], "Unknown content");
  EXPECT_EQ(printed.label[1].toStdString(), page->DataProblem());

  FreeItemList();
  w.Refresh();
  w.repaint();
  EXPECT_EQ(w.Page(), nullptr);
  EXPECT_FALSE(w.ObjectMenu()->isEnabled());
}

// A picture whose object does not fit the pages' memory budget at the moment: the window
// and the print say why in words (no internal name), nothing of it is read, and once there
// is room the window shows the picture at its next paint.
TEST_F(ObjectPageWindowTest, AnObjectPastTheBudgetSaysWhyAndShowsOnceThereIsRoom) {
  QImage plan(300, 200, QImage::Format_RGB32);
  plan.fill(Qt::darkGreen);
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    plan.save(&buffer, "PNG");
  }
  std::string problem;
  const std::string stream =
      WriteObjectStream(1, BuildFileObjectImage("Plan.png", png.toStdString() + std::string(std::size_t{1} << 20, '\0'), problem));
  ASSERT_TRUE(WriteStoredObjects(ObjectDataFileName(projectFile), {{3, stream}}, problem)) << problem;
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  std::string line = "xn [stored object number]=3";
  page->Process(line);
  SetPageMemoryBudget(std::int64_t{1} << 20);
  const std::uint64_t before = ObjectDataBytesRead();
  TObjectPageWindow w(page->Id());
  w.resize(420, 300);
  Save(w, "object-page-past-budget.png");
  EXPECT_TRUE(w.Picture().isNull());
  EXPECT_EQ(ObjectDataBytesRead(), before) << "nothing read of an object that does not fit";
  const TObjectPrint printed = ObjectPagePrint(page->Id());
  ASSERT_EQ(printed.label.size(), 2);
  EXPECT_EQ(printed.label[0], "Unknown content");
  EXPECT_NE(printed.label[1].indexOf("does not fit in the memory"), -1) << printed.label[1].toStdString();
  EXPECT_EQ(printed.label[1].indexOf("bad_alloc"), -1);
  SetPageMemoryBudget(kPageMemoryBudgetBytes);
  w.repaint();
  ASSERT_FALSE(w.Picture().isNull());
  EXPECT_EQ(w.Picture().pixelColor(10, 10), QColor(Qt::darkGreen));
  EXPECT_EQ(ObjectDataBytesRead() - before, stream.size());
  Save(w, "object-page-past-budget-then-room.png");
}

namespace {

void Put32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Another program's object whose cached picture is a 2 x 2 blue bitmap: a 40-byte bitmap
// header, then two rows of 2 x 3 bytes (blue, green, red) padded to 8 bytes.
std::string ForeignObjectImage(bool cutPicture) {
  std::string dib;
  for (std::uint32_t v : {40u, 2u, 2u}) Put32(dib, v);
  dib += std::string("\x01\x00\x18\x00", 4);  // 1 plane, 24 bits
  for (int i = 0; i < 6; ++i) Put32(dib, i == 1 ? 16u : 0u);
  for (int row = 0; row < 2; ++row) dib += std::string("\xFF\x00\x00\xFF\x00\x00\x00\x00", 8);
  std::string pres;
  for (std::uint32_t v : {0xFFFFFFFFu, 8u, 4u, 1u, 0xFFFFFFFFu, 2u, 0u, 100u, 100u}) Put32(pres, v);
  Put32(pres, static_cast<std::uint32_t>(dib.size()));
  pres += cutPicture ? dib.substr(0, 30) : dib;
  std::string compObj(28, '\0');
  compObj += std::string("\x0E\x00\x00\x00", 4) + "Drawing Sheet" + std::string(1, '\0');
  txp::TCompoundFile f;
  f.root.Stream("\x01""CompObj").bytes = compObj;
  f.root.Stream("\x02OlePres000").bytes = pres;
  std::string image, error;
  EXPECT_TRUE(txp::BuildCompound(f, image, &error)) << error;
  return image;
}

}  // namespace

// Another program's object shows its cached picture; a cut picture leaves the icon and name.
TEST_F(ObjectPageWindowTest, ForeignObjectShowsItsCachedPicture) {
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects(ObjectDataFileName(projectFile),
                                 {{7, WriteObjectStream(1, ForeignObjectImage(false))},
                                  {8, WriteObjectStream(1, ForeignObjectImage(true))}},
                                 problem))
      << problem;
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  std::string line = "xn [stored object number]=7";
  page->Process(line);
  ASSERT_EQ(page->Content().kind, TObjectKind::Foreign);
  EXPECT_EQ(page->Content().className, "Drawing Sheet");
  TObjectPageWindow w(page->Id());
  ASSERT_EQ(w.Picture().size(), QSize(2, 2));
  EXPECT_EQ(w.Picture().pixelColor(0, 0), QColor(0, 0, 255));
  Save(w, "object-page-foreign.png");

  TObjectPage* cut = NewPage();
  ASSERT_NE(cut, nullptr);
  line = "xn [stored object number]=8";
  cut->Process(line);
  EXPECT_EQ(cut->Content().kind, TObjectKind::Foreign);
  EXPECT_TRUE(cut->Content().previewDib.empty());
  TObjectPageWindow w2(cut->Id());
  EXPECT_TRUE(w2.Picture().isNull());
}
