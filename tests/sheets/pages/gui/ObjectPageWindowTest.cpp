// The object page window: a picture drawn, any other file as an icon with its name, unknown
// content flagged; "Open" hands a temporary copy to the desktop and the changed copy comes
// back when asked; the project closed under an open window is safe. Pictures of the
// windows go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"

namespace {

std::string projectFile;
std::string ProjectFile() { return projectFile; }

class ObjectPageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    projectFile = dir_.filePath("Job.txv").toStdString();
    SetObjectPageProjectFile(ProjectFile);
    CreateItemList();
    ResetItemCounters();
    RegisterObjectPageItems();
    ResetObjectStoreIds();
    TObjectPageWindow::SetOpener([this](const QString& path) {
      opened_.push_back(path);
      return true;
    });
  }
  void TearDown() override {
    TObjectPageWindow::SetOpener(nullptr);
    if (ItemList != nullptr) FreeItemList();
    UnregisterItemKind(OLE);
    ResetItemListHooks();
    SetObjectPageProjectFile(nullptr);
  }
  TObjectPage* NewPage() { return dynamic_cast<TObjectPage*>(ItemList->CreateItem(OLE)); }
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

  QTemporaryDir dir_;
  std::vector<QString> opened_;
  FakeMainWindow main_;
  RecordingUserMessages messages_;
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
}

TEST_F(ObjectPageWindowTest, OpenHandsOutACopyAndTakesItBack) {
  TObjectPage* page = NewPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->InsertFile(Write("Schedule.csv", "a,b\n1,2\n").toStdString(), false));
  TObjectPageWindow w(page->Id());
  Save(w, "object-page-file.png");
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
  messages_.QueueAnswer(mrYes);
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

  FreeItemList();
  w.Refresh();
  w.repaint();
  EXPECT_EQ(w.Page(), nullptr);
  EXPECT_FALSE(w.ObjectMenu()->isEnabled());
}
