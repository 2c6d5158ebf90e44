// Opening another project cancelled while the project open before holds object pages, in the
// offscreen main window over the sample. The project open before has the sample's linked
// page, a page whose embedded picture is stored in the project's data file, a page whose
// embedded file is not saved yet, a temporary copy of the stored picture handed to the
// desktop's application (a recording opener) and changed there, a diagram window and every
// item's window. Cancel is pressed through the progress seam (ScriptedProgress) while the
// other project's lines are read and while its items are worked out; after each Cancel the
// project's items, its pages' objects, the store-number counter, the window list (kind,
// caption, place, order, the object page and diagram windows themselves), the copy handed
// out, the settings an opening may change and the bytes of every file in the folder equal
// what they were before the opening.
// The copy is then taken back, and a page added afterwards takes a store number of its own:
// saved, every page's object is in the data file under its own number.
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressDialog>
#include <QTimer>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OpeningChecks.h"
#include "core/gui/QtProgress.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"
#include "shell/gui/MdiMainWindowOps.h"
#include "shell/gui/MdiViewHost.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

// The item area's windows bottom to top: kind, caption, place and state, which is active,
// and for an object page window whether its copy handed out has changed since.
std::vector<std::string> WindowList(QMdiArea* area) {
  std::vector<std::string> s;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
    const QRect g = sub->geometry();
    std::string line = std::to_string(static_cast<int>(WindowKind(sub))) + " " + sub->windowTitle().toStdString() +
                       " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                       std::to_string(g.width()) + "x" + std::to_string(g.height()) +
                       (sub->isMaximized() ? " maximised" : "") + (sub->isMinimized() ? " minimised" : "") +
                       (sub == area->activeSubWindow() ? " active" : "") + (sub->isVisible() ? "" : " hidden");
    if (const auto* page = qobject_cast<const TObjectPageWindow*>(sub->widget()))
      line += page->CopyChanged() ? " copy changed" : " no copy changed";
    s.push_back(line);
  }
  return s;
}

// The windows that hold more than their item shows, by identity.
std::set<const QWidget*> WindowsKeptWhole(QMdiArea* area) {
  std::set<const QWidget*> s;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (qobject_cast<const TObjectPageWindow*>(sub->widget()) != nullptr ||
        WindowKind(sub) == TChildKind::LoadDiagram)
      s.insert(sub->widget());
  return s;
}

class OpeningCancel : public OpeningSession {
 protected:
  void SetUp() override {
    OpeningSession::SetUp();
    TObjectPageWindow::SetOpener([this](const QString& path) {
      handedOut_.push_back(path.toStdString());
      return true;
    });
    TObjectPageWindow::SetFileAsker([this](QWidget*, const QString&, const QString&, bool) {
      return QString::fromStdString(insert_);
    });
  }
  void TearDown() override {
    OpeningSession::TearDown();
    TObjectPageWindow::SetOpener({});
    TObjectPageWindow::SetFileAsker({});
  }

  // "Add Object Page" with the file embedded; the new page.
  TObjectPage* AddPage(const fs::path& file) {
    insert_ = file.string();
    Trigger("mnpAddOLE");
    insert_.clear();
    return dynamic_cast<TObjectPage*>(ItemList->ItemAt(ItemCount() - 1));
  }

  TObjectPageWindow* WindowOf(const TObjectPage* page) {
    for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
      if (auto* w = qobject_cast<TObjectPageWindow*>(sub->widget()); w != nullptr && w->Page() == page) return w;
    return nullptr;
  }

  std::vector<std::string> handedOut_;
  std::string insert_;
};

TEST_F(OpeningCancel, CancelledAtAnyStepGivesBackTheProjectWithItsObjectPagesCopiesAndWindows) {
  // The project open before: the sample with a picture stored in its data file and a file
  // embedded since the last save.
  QImage plan(120, 80, QImage::Format_RGB32);
  plan.fill(Qt::white);
  {
    QPainter p(&plan);
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawRect(10, 10, 100, 60);
  }
  const fs::path planFile = Folder() / "Plan.png";
  ASSERT_TRUE(plan.save(QString::fromStdString(planFile.string())));
  const fs::path notesFile = Folder() / "SiteNotes.txt";
  txtest::WriteFileBytes(notesFile.string(), "Trial pit 2: clay at 900 mm\n");
  TObjectPage* stored = AddPage(planFile);
  ASSERT_NE(stored, nullptr);
  ASSERT_TRUE(stored->HasObject());
  ASSERT_TRUE(Win().FileSave());
  ASSERT_TRUE(fs::exists(Folder() / "Sample.OLE"));
  EXPECT_FALSE(stored->Modified());
  TObjectPage* unsaved = AddPage(notesFile);
  ASSERT_NE(unsaved, nullptr);
  EXPECT_TRUE(unsaved->Modified());
  EXPECT_TRUE(Win().PrjNotSaved());
  ASSERT_EQ(ItemCount(), 11);

  // The stored picture handed to the desktop's application as a copy, which the user changed
  // there.
  TObjectPageWindow* storedWindow = WindowOf(stored);
  ASSERT_NE(storedWindow, nullptr);
  Messages().QueueAnswer(mrYes);  // "Hand the object's file to the program ...?"
  ASSERT_TRUE(storedWindow->OpenObject());
  ASSERT_EQ(handedOut_.size(), 1u);
  const std::string copy = handedOut_[0];
  QImage edited = plan;
  QPainter(&edited).fillRect(40, 30, 40, 20, Qt::red);
  ASSERT_TRUE(edited.save(QString::fromStdString(copy), "PNG"));
  const std::string copyBytes = txtest::ReadFileBytes(copy);
  ASSERT_TRUE(storedWindow->CopyChanged());

  // A diagram window and the timber analysis of the first beam beside the items' windows.
  const auto activateFirstBeam = [this] {
    Win().MdiArea()->setActiveSubWindow(nullptr);
    for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
      if (MdiViewHost::TagOf(sub) == ItemList->ItemAt(0)->WinNo) Win().MdiArea()->setActiveSubWindow(sub);
  };
  activateFirstBeam();
  Trigger("acLoadDiag");  // View, Loading diagram
  activateFirstBeam();
  SendToMain(wmViewerMenuCommand, wmShowTimAnalysis);  // the sheet's menu, Timber analysis
  ASSERT_NE(SendToMain(wmFindWindowWithTag, 0, ItemList->ItemAt(0)->WinNo + 4), 0) << "no timber analysis shown";
  // The user's own placing of the stored page's window, which the window keeps.
  qobject_cast<QMdiSubWindow*>(storedWindow->parentWidget())->setGeometry(30, 40, 420, 310);
  Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(storedWindow->parentWidget()));
  txtest::Settle();

  const TProjectState project = ProjectInWindow(Win());
  const std::vector<std::string> windows = WindowList(Win().MdiArea());
  const std::set<const QWidget*> keptWhole = WindowsKeptWhole(Win().MdiArea());
  ASSERT_EQ(keptWhole.size(), 4u) << "three object page windows and a diagram:\n" << Diff(windows, {});
  Picture(&Win(), "opening_cancel_before");

  // The other project: the project as saved, under another name with its data file, whose
  // object pages' store numbers the reading counts again from 1.
  const fs::path other = Folder() / "Other.txv";
  fs::copy_file(SampleFile(), other);
  fs::copy_file(Folder() / "Sample.OLE", Folder() / "Other.OLE");
  const std::map<std::string, std::string> files = FolderFiles(Folder());
  const std::vector<std::string> settings = OpeningSettings();
  const auto open = [&] {
    Messages().QueueAnswers({mrNo});  // "Save changes?"
    Win().OpenFile(other.string());
  };
  CancelEachOpeningStep("Other.txv", open, [&] {
    const TProjectState projectAfter = ProjectInWindow(Win());
    EXPECT_TRUE(projectAfter == project) << Diff(project, projectAfter);
    const std::vector<std::string> windowsAfter = WindowList(Win().MdiArea());
    EXPECT_TRUE(windowsAfter == windows) << Diff(windows, windowsAfter);
    EXPECT_TRUE(WindowsKeptWhole(Win().MdiArea()) == keptWhole) << "a page's or diagram's window was made anew";
    EXPECT_EQ(txtest::ReadFileBytes(copy), copyBytes) << "the copy handed out is gone";
    ExpectOpeningCancelled(settings, files, "Opening cancelled: the project open before is kept");
  });
  Picture(&Win(), "opening_cancel_after");

  // The copy changed in the application comes back into its page.
  storedWindow = WindowOf(stored);
  ASSERT_NE(storedWindow, nullptr);
  ASSERT_TRUE(storedWindow->TakeBackCopy());
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(stored->Content().data)).pixelColor(60, 40),
            QColor(Qt::red));

  // A page added now takes a store number none of the pages holds; saved, each page's
  // object is in the data file under its own number.
  TObjectPage* added = AddPage(notesFile);
  ASSERT_NE(added, nullptr);
  for (const auto& item : ItemList->Items()) {
    const auto* page = dynamic_cast<const TObjectPage*>(item.get());
    if (page != nullptr && page != added) {
      EXPECT_NE(page->OLEId, added->OLEId) << "item " << page->Id();
    }
  }
  ASSERT_TRUE(Win().FileSave());
  for (const auto& item : ItemList->Items()) {
    const auto* page = dynamic_cast<const TObjectPage*>(item.get());
    if (page == nullptr || page->Linked) continue;
    std::string bytes, problem;
    ASSERT_TRUE(ReadStoredObject((Folder() / "Sample.OLE").string(), page->OLEId, bytes, problem)) << problem;
    EXPECT_EQ(ReadObjectStream(bytes).image, ReadObjectStream(page->StreamBytes()).image) << "item " << page->Id();
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

// The program's own progress dialog over the reading of the other project's lines: it names
// the file, counts the lines, and its Cancel button gives back the project open before. The
// dialog's clock is the test's own, so that it shows at the first line whatever the speed.
TEST_F(OpeningCancel, TheReadingShowsItsProgressAndItsCancelButtonStopsIt) {
  const fs::path other = Folder() / "Other.txv";
  fs::copy_file(SampleFile(), other);
  const TProjectState project = ProjectInWindow(Win());
  long ms = 0;
  QtProgress progress([this] { return static_cast<QWidget*>(&Win()); }, [&ms] { return ms += 100; });
  SetProgress(&progress);
  std::string seen;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QProgressDialog* dialog = progress.Dialog();
    if (!seen.empty() || dialog == nullptr || dialog->value() < 100) return;
    seen = dialog->labelText().toStdString() + " " + std::to_string(dialog->value()) + " of " +
           std::to_string(dialog->maximum());
    Picture(dialog, "opening_reading_progress");
    dialog->cancel();
  });
  watch.start();
  Win().OpenFile(other.string());
  const bool ended = txtest::SpinUntil([&] { return !seen.empty() && Idle(); });
  watch.stop();
  SetProgress(nullptr);
  ASSERT_TRUE(ended) << "no progress dialog showed while the lines were read";
  EXPECT_EQ(seen.rfind("Reading Other.txv ", 0), 0u) << seen;
  EXPECT_EQ(Win().PrjFileName(), SampleFile());
  const TProjectState after = ProjectInWindow(Win());
  EXPECT_TRUE(after == project) << Diff(project, after);
  EXPECT_TRUE(Told("Opening cancelled: the project open before is kept")) << Notices();
  EXPECT_EQ(ProgramComplaints(), "");
}

}  // namespace
