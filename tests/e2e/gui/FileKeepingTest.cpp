// Nothing a user has is lost by the file commands: sequences run as engineers run them in
// the main window over a copy of the sample (leave the program while a project is read,
// save under a name typed in Project Details, Save As with an embedded object, an object
// inserted before the first save, a project whose object page names another page's
// storage, saves after a killed save), each checked on disk: the project file, its backup
// and the object data file beside it.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PageEditorSession.h"
#include "core/queue/ProjectReading.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "core/settings/FamilyIni.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

// What the disk holds of one project: its file, its backup and its object data file.
struct TOnDisk {
  std::string project, backup, data;
};

TOnDisk OnDisk(const std::string& projectFile) {
  return {txtest::ReadFileBytesOrNone(projectFile), txtest::ReadFileBytesOrNone(BackupFileName(projectFile)),
          txtest::ReadFileBytesOrNone(ObjectDataFileName(projectFile))};
}

// The number of items a project file says it holds ("{ITEM DATA [n items] }").
int ItemsInFile(const std::string& text) {
  const auto at = text.find("{ITEM DATA [");
  return at == std::string::npos ? -1 : std::stoi(text.substr(at + 12));
}

// The project file of nine items, its backup and its object data file, each as it was.
void ExpectNineItemsUntouched(const std::string& projectFile, const TOnDisk& before) {
  const TOnDisk after = OnDisk(projectFile);
  EXPECT_EQ(ItemsInFile(after.project), 9);
  EXPECT_TRUE(after.project == before.project) << "the project file was written";
  EXPECT_TRUE(after.backup == before.backup) << "the backup was written";
  EXPECT_TRUE(after.data == before.data) << "the object data file was written";
}

}  // namespace

class FileKeeping : public PageEditorSession {
 protected:
  void SetUp() override {
    PageEditorSession::SetUp();
    TObjectPageWindow::SetOpener([](const QString&) { return true; });
    TObjectPageWindow::SetFileAsker([this](QWidget*, const QString&, const QString&, bool) {
      if (insertAnswers_.empty()) return QString();
      const QString name = QString::fromStdString(insertAnswers_.front());
      insertAnswers_.erase(insertAnswers_.begin());
      return name;
    });
  }
  void TearDown() override {
    AppSettings.AutoSaveMinutes = 0;
    AppSettings.QAINIFile = false;
    PageEditorSession::TearDown();
    TObjectPageWindow::SetOpener({});
    TObjectPageWindow::SetFileAsker({});
  }

  TObjectPageWindow* PageWindow(int itemId) {
    for (TObjectPageWindow* w : Win().findChildren<TObjectPageWindow*>())
      if (w->ItemId() == itemId && w->isVisible()) return w;
    return nullptr;
  }

  // A picture file in the session's folder, filled with one colour.
  std::string PictureFile(const char* name, const QColor& colour) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    const std::string path = (Folder() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }

  // Embeds the picture file in the object page itemId through its window's "Insert from
  // file..." (answering Yes to replacing what the page holds).
  void Embed(int itemId, const std::string& file) {
    TObjectPageWindow* w = PageWindow(itemId);
    ASSERT_NE(w, nullptr) << "no window for object page " << itemId;
    QAction* insert = Line(w->ObjectMenu(), QStringLiteral("Insert from file..."));
    ASSERT_NE(insert, nullptr);
    insertAnswers_.push_back(file);
    auto* page = dynamic_cast<TObjectPage*>(ProjectItemWithId(itemId));
    ASSERT_NE(page, nullptr);
    if (page->HasObject()) Messages().QueueAnswer(mrYes);  // "Delete current OLE object?"
    insert->trigger();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    ASSERT_FALSE(page->Linked);
    ASSERT_EQ(page->Content().fileName, fs::path(file).filename().string());
  }

  // The object stream id of page itemId as the data file beside projectFile holds it, or
  // "<none>": the file name the stored object carries.
  static std::string StoredObjectName(const std::string& projectFile, int id) {
    std::string bytes, problem;
    if (!ReadStoredObject(ObjectDataFileName(projectFile), id, bytes, problem)) return "<none: " + problem + ">";
    const TObjectStreamRead r = ReadObjectStream(bytes);
    if (!r.ok) return "<unreadable: " + r.problem + ">";
    return ProbeObjectImage(r.image).fileName;
  }

  std::vector<std::string> insertAnswers_;
};

// Leaving the program and the timer's "$s": with auto-save on, leaving
// the program while a project is read used to write the half-read project over its file and
// its backup. Nothing is written until the project is read whole; afterwards leaving the
// program saves a changed project as before.
TEST_F(FileKeeping, LeavingTheProgramWhileAProjectIsReadWritesNothing) {
  AppSettings.AutoSaveMinutes = 5;
  const std::string fn = SampleFile();
  const TOnDisk before = OnDisk(fn);
  ASSERT_EQ(before.backup, "<no file>");

  bool left = false;
  int itemsWhenLeft = 0;
  bool saveQueuedWhileRead = false;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (left || !ProjectBeingRead() || ItemCount() < 3) return;
    left = true;
    itemsWhenLeft = ItemCount();
    // The user switches to another program...
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    // ...and the half-second timer ticks long after the last save.
    const std::int64_t later = Win().Now() + 60 * 60 * 100;
    Win().SetClock([later] { return later; });
    Win().TimerTick();
    saveQueuedWhileRead = QueueHasPrefix("$s");
  });
  watch.start();
  Win().OpenFile(fn);  // what File > Reopen runs
  ASSERT_TRUE(txtest::SpinUntil([&] { return left && Idle() && !ProjectBeingRead(); }));
  watch.stop();
  txtest::Settle();
  EXPECT_LT(itemsWhenLeft, 9) << "the user left before the project was read whole";
  EXPECT_FALSE(saveQueuedWhileRead);
  EXPECT_EQ(ItemCount(), 9);
  EXPECT_FALSE(Win().PrjNotSaved());
  ExpectNineItemsUntouched(fn, before);

  // Read whole and changed, the project is saved when the user leaves: the old file
  // becomes the backup.
  Win().SetPrjNotSaved(true);
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(fn)), before.project);
  EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(fn)), 9);
  EXPECT_EQ(ProgramComplaints(), "");
}

// File Save after Project Details: a project given, in Project
// Details, the name of another project's file used to replace that file without a word.
// The first save under such a name asks; No leaves the file, its backup and its object
// data as they were.
TEST_F(FileKeeping, ASaveUnderANameTypedInProjectDetailsAsksBeforeReplacingAnotherProject) {
  const std::string fn = SampleFile();
  const TOnDisk before = OnDisk(fn);
  const auto typeName = [this](const std::string& name) {
    Win().Options().PrjDetailsAnswer = [this, name](TPrjDetailsDlg& dlg) {
      dlg.FolderEdit()->setText(QString::fromStdString(Folder().string()));
      dlg.FileNameEdit()->setText(QString::fromStdString(name));
      return static_cast<int>(QDialog::Accepted);
    };
  };

  struct Case {
    const char* how;
    bool viaNew;  // File New (its Save As cancelled) instead of File Close
  };
  // (File New left at its Save As puts the project open before back: no name stays behind.)
  for (const Case& c : {Case{"File Close", false}}) {
    SCOPED_TRACE(c.how);
    Forget();
    typeName("Sample.txv");
    if (Win().PrjNotSaved()) Messages().QueueAnswers({mrNo});  // "Do you want to save your changes?"
    if (c.viaNew) {
      Trigger("acFileNew");  // the details dialog names the project; its Save As is cancelled
    } else {
      Trigger("acFileClose");
      Trigger("acPrjInfo");
    }
    ASSERT_EQ(ItemCount(), 0);
    ASSERT_EQ(Win().PrjFileName(), fn);
    Win().SetPrjNotSaved(true);
    Messages().QueueAnswers({mrNo});  // "Replace existing file?"
    Trigger("acFileSave");
    EXPECT_TRUE(Messages().Contains("Replace existing file?"));
    EXPECT_TRUE(Win().PrjNotSaved());
    ExpectNineItemsUntouched(fn, before);
  }

  // Yes replaces it, the old file kept as its backup; saved to once, the name is the
  // project's own and the next save asks nothing.
  Forget();
  Messages().QueueAnswers({mrYes});
  Trigger("acFileSave");
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(fn)), 0);
  EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(fn)), before.project);
  Forget();
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_FALSE(Messages().Contains("Replace existing file?"));
  EXPECT_FALSE(Win().PrjNotSaved());
  Win().Options().PrjDetailsAnswer = {};
}

// File Save As with an embedded object: Save As used to leave
// the embedded objects beside the old name, so the new project opened with its pages empty,
// whatever the answer to "Change project name to". The new name gets its own data file.
TEST_F(FileKeeping, SaveAsTakesTheEmbeddedObjectsToTheNewName) {
  Embed(9, PictureFile("Section.png", Qt::darkGreen));
  auto* page = dynamic_cast<TObjectPage*>(ProjectItemWithId(9));
  ASSERT_NE(page, nullptr);
  const int id = page->OLEId;
  Trigger("acFileSave");
  ASSERT_EQ(StoredObjectName(SampleFile(), id), "Section.png");

  for (int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer == mrYes ? "name changed" : "name kept");
    const std::string other = (Folder() / (answer == mrYes ? "Renamed.txv" : "Copy.txv")).string();
    const std::string current = Win().PrjFileName();
    Win().Options().SaveDialogAnswer = [other](const std::string&, const std::string&) { return other; };
    Messages().QueueAnswers({answer});  // "Change project name to ..."
    Trigger("acFileSaveAs");
    EXPECT_EQ(Win().PrjFileName(), answer == mrYes ? other : current);
    EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(other)), 9);
    EXPECT_EQ(StoredObjectName(other, id), "Section.png");
    // The old project's data file still holds its object.
    EXPECT_EQ(StoredObjectName(SampleFile(), id), "Section.png");
  }

  // Opened, the renamed project shows its picture and nothing is reported missing.
  const std::string renamed = (Folder() / "Renamed.txv").string();
  Forget();
  Win().OpenFile(renamed);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  txtest::Settle();
  page = dynamic_cast<TObjectPage*>(ProjectItemWithId(9));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Content().fileName, "Section.png");
  EXPECT_EQ(page->DataProblem(), "");
  EXPECT_FALSE(Messages().Contains("Could not find OLE data")) << ProgramComplaints();
  EXPECT_EQ(ProgramComplaints(), "");
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
}

// Storing objects at the first save (File Save As) and when the page window closes: an
// object inserted before the project's first save used to be lost while the project
// was marked saved. The first save stores it; closing the page's window stores a changed
// object; File Close closes the page windows before their pages go.
TEST_F(FileKeeping, AnObjectInsertedBeforeTheFirstSaveIsStoredWithIt) {
  Trigger("acFileClose");
  ASSERT_EQ(ItemCount(), 0);
  Trigger("mnpAddOLE");
  ASSERT_EQ(ItemCount(), 1);
  auto* page = dynamic_cast<TObjectPage*>(ProjectItemWithId(1));
  ASSERT_NE(page, nullptr);
  Embed(1, PictureFile("Detail.png", Qt::blue));

  const std::string fn = (Folder() / "NewJob.txv").string();
  Win().Options().SaveDialogAnswer = [fn](const std::string&, const std::string&) { return fn; };
  Messages().QueueAnswers({mrYes});  // "Change project name to ..."
  Trigger("acFileSaveAs");  // Save is offered only once the project has a name
  ASSERT_EQ(Win().PrjFileName(), fn);
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(fn)), 1);
  EXPECT_EQ(StoredObjectName(fn, page->OLEId), "Detail.png");
  EXPECT_FALSE(page->Modified());

  // A new object, then the page's window closed: the object is in the data file at once.
  Embed(1, PictureFile("Revised.png", Qt::red));
  ASSERT_TRUE(page->Modified());
  TObjectPageWindow* w = PageWindow(1);
  ASSERT_NE(w, nullptr);
  w->parentWidget()->close();
  ASSERT_TRUE(txtest::SpinUntil([&] { return PageWindow(1) == nullptr; }));
  EXPECT_EQ(StoredObjectName(fn, page->OLEId), "Revised.png");

  EXPECT_EQ(ProgramComplaints(), "");

  // Shown again and then the project closed: the window goes with the project.
  page->Disp(true);
  ASSERT_NE(PageWindow(1), nullptr);
  Messages().QueueAnswers({mrNo});  // "Do you want to save your changes?"
  Trigger("acFileClose");
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_TRUE(Win().findChildren<TObjectPageWindow*>().isEmpty());
  Forget();
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
}

// The "xr" line while a project is read: a project whose object
// page names another page's storage used to write page 1's object over object 2 while it
// was opened. Reading a project writes no file.
TEST_F(FileKeeping, OpeningAProjectWritesNothing) {
  // Object 1 and object 2, each a small text file, in the data file of a project whose
  // page 9 reads object 1 and then names storage 2, and whose page 10 shows object 2.
  const std::string fn = (Folder() / "TwoObjects.txv").string();
  std::string problem;
  const std::string first = BuildFileObjectImage("first.txt", std::string(200, 'a'), problem);
  const std::string second = BuildFileObjectImage("second.txt", std::string(9000, 'b'), problem);
  ASSERT_FALSE(first.empty() || second.empty()) << problem;
  ASSERT_TRUE(WriteStoredObjects(ObjectDataFileName(fn),
                                 {{1, WriteObjectStream(1, first)}, {2, WriteObjectStream(1, second)}}, problem))
      << problem;
  std::string text = txtest::ReadFileBytesOrNone(SampleFile());
  const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::string linked = "xf [linked file]=SampleSketch.txt" + eol + "xn [stored object number]=1";
  ASSERT_NE(text.find(linked), std::string::npos);
  text.replace(text.find(linked), linked.size(), "xn [stored object number]=1" + eol + "xr=2");
  const std::string tail = "{Torvex 7 structural member design}";
  ASSERT_NE(text.find(tail), std::string::npos);
  text.insert(text.find(tail), "Item 10=X (OLE object)" + eol + "x# [Unique ID]=1010" + eol +
                                   "xn [stored object number]=2" + eol + "xp [print]=Client" + eol + eol);
  {
    std::ofstream out(fn, std::ios::binary);
    out << text;
  }
  const TOnDisk before = OnDisk(fn);
  const auto stamp = fs::last_write_time(ObjectDataFileName(fn));

  Win().OpenFile(fn);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
  txtest::Settle();
  const TOnDisk after = OnDisk(fn);
  EXPECT_EQ(after.data, before.data) << "the object data file was written while the project was read";
  EXPECT_EQ(fs::last_write_time(ObjectDataFileName(fn)), stamp);
  EXPECT_EQ(after.project, before.project);
  EXPECT_EQ(after.backup, "<no file>");
  auto* page9 = dynamic_cast<TObjectPage*>(ProjectItemWithId(9));
  auto* page10 = dynamic_cast<TObjectPage*>(ProjectItemWithId(10));
  ASSERT_TRUE(page9 != nullptr && page10 != nullptr);
  EXPECT_EQ(page9->Content().fileName, "first.txt");
  EXPECT_EQ(page10->Content().fileName, "second.txt");

  // Saved and opened again, each page shows the object it showed before.
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_EQ(StoredObjectName(fn, page10->OLEId), "second.txt");
  Win().OpenFile(fn);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
  txtest::Settle();
  page9 = dynamic_cast<TObjectPage*>(ProjectItemWithId(9));
  page10 = dynamic_cast<TObjectPage*>(ProjectItemWithId(10));
  ASSERT_TRUE(page9 != nullptr && page10 != nullptr);
  EXPECT_EQ(page9->Content().fileName, "first.txt");
  EXPECT_EQ(page10->Content().fileName, "second.txt");
}

// Every file written beside a temporary copy (platform/registry/AtomicWrite.h): the
// temporary files a killed save of the object data file, the XML export or the settings
// left beside them used to stay for ever. The next save of that file removes them; files
// of other names stay.
TEST_F(FileKeeping, TheNextSaveRemovesWhatAKilledSaveLeft) {
  Embed(9, PictureFile("Leftover.png", Qt::gray));
  const std::string data = ObjectDataFileName(SampleFile());
  const fs::path xml = Folder() / "Sample.pvb";
  const fs::path settings = UserIniFileName();
  const auto leftover = [](const fs::path& of) {
    return of.parent_path() / ("." + of.filename().string() + ".tmp-Kq3x9Z");
  };
  const fs::path others = Folder() / ".Other.OLE.tmp-Kq3x9Z";
  for (const fs::path& f : {leftover(data), leftover(xml), leftover(settings), others}) {
    std::ofstream(f, std::ios::binary) << "half a file";
    ASSERT_TRUE(fs::exists(f)) << f;
  }

  Trigger("acFileSave");  // the project, then the object data file
  EXPECT_FALSE(fs::exists(leftover(data)));
  Win().Options().SaveDialogAnswer = [xml](const std::string&, const std::string&) { return xml.string(); };
  Trigger("acExportXML");
  EXPECT_FALSE(fs::exists(leftover(xml)));
  QueueAdd("$g");  // the settings saved, as the program does after setup
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_FALSE(fs::exists(leftover(settings)));
  EXPECT_TRUE(fs::exists(others)) << "a file of another name was removed";
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
}

// The save question of File Close and File New: each answer does to the files
// what it says. Cancel and No write nothing; Yes saves (Close) or asks for a name (New),
// the old file kept as the backup; a cancelled name keeps the project open.
TEST_F(FileKeeping, TheSaveQuestionOfCloseAndNewWritesOnlyWhenAnsweredYes) {
  const std::string fn = SampleFile();
  const std::string original = txtest::ReadFileBytesOrNone(fn);
  struct Case {
    const char* what;
    const char* command;
    int answer;
    int itemsAfter;
    bool written;
  };
  const Case cases[] = {
      {"Close, Cancel", "acFileClose", mrCancel, 9, false},
      {"Close, No", "acFileClose", mrNo, 0, false},
      {"New, Yes, name cancelled", "acFileNew", mrYes, 9, false},
      {"Close, Yes", "acFileClose", mrYes, 0, true},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    if (ItemCount() != 9) {
      Win().OpenFile(fn);
      ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
    }
    std::filesystem::remove(BackupFileName(fn));
    const TOnDisk before = OnDisk(fn);
    Forget();
    Win().SetPrjNotSaved(true);
    Messages().QueueAnswers({c.answer});  // "Do you want to save your changes?"
    Trigger(c.command);
    EXPECT_TRUE(Messages().Contains("Do you want to save your changes?"));
    EXPECT_EQ(ItemCount(), c.itemsAfter);
    const TOnDisk after = OnDisk(fn);
    EXPECT_EQ(ItemsInFile(after.project), 9);
    EXPECT_EQ(after.data, before.data);
    if (c.written) {
      EXPECT_EQ(after.backup, before.project);
    } else {
      EXPECT_EQ(after.project, before.project);
      EXPECT_EQ(after.backup, "<no file>");
    }
  });
  EXPECT_EQ(ItemsInFile(original), 9);
}

// File Save and the QA ini file: the QA file follows only a
// project file that was written, only with "QAINIFile" on, and never over an existing one.
TEST_F(FileKeeping, TheQAFileFollowsOnlyASuccessfulSaveAndOnlyWhenAskedFor) {
  const std::string fn = SampleFile();
  const std::string qa = QAIniFileName(fn);
  AppSettings.QAINIFile = false;
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_FALSE(fs::exists(qa)) << "written with the setting off";

  AppSettings.QAINIFile = true;
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  const std::string text = txtest::ReadFileBytesOrNone(qa);
  EXPECT_EQ(text.rfind("[General]\r\n", 0), 0u) << text.substr(0, 60);
  EXPECT_NE(text.find("\r\nDesc=Beam: Roof beam [4.0 m.]\r\n"), std::string::npos) << text.substr(0, 200);

  // A file checked by hand is kept as it is.
  txtest::WriteFileBytes(qa, "[General]\r\nchecked=by hand\r\n");
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_EQ(txtest::ReadFileBytesOrNone(qa), "[General]\r\nchecked=by hand\r\n");

  // A project that cannot be written (its folder is gone) gets no QA file.
  Trigger("acFileClose");
  const fs::path missing = Folder() / "gone";
  Win().Options().PrjDetailsAnswer = [missing](TPrjDetailsDlg& dlg) {
    dlg.FolderEdit()->setText(QString::fromStdString(missing.string()));
    dlg.FileNameEdit()->setText(QStringLiteral("Job.txv"));
    return static_cast<int>(QDialog::Accepted);
  };
  Trigger("acPrjInfo");
  ASSERT_EQ(Win().PrjFileName(), (missing / "Job.txv").string());
  Forget();
  Trigger("acFileSave");
  EXPECT_TRUE(Win().PrjNotSaved());
  EXPECT_TRUE(Messages().Contains("Could not create file")) << ProgramComplaints();
  EXPECT_FALSE(fs::exists(QAIniFileName((missing / "Job.txv").string())));
  Forget();
  AppSettings.QAINIFile = false;
  Win().Options().PrjDetailsAnswer = {};
}

// A picture embedded in the object page and File Save: the page shows "Package *" while its
// object is not yet stored, but the description saved, the file's list of items and the QA
// file never hold the marker; after the save the page shows "Package", and the project
// opened again reads "Package".
TEST_F(FileKeeping, TheUnsavedObjectMarkerNeverGoesIntoTheProjectFile) {
  AppSettings.QAINIFile = true;
  Embed(9, PictureFile("Marker.png", Qt::darkGreen));
  auto* page = dynamic_cast<TObjectPage*>(ProjectItemWithId(9));
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetObjDesc(), "Package *") << "the marker is shown before the save";
  EXPECT_EQ(page->ObjDescText(), "Package");

  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytesOrNone(SampleFile());
  EXPECT_NE(saved.find("xj [description]=Package\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("Package *"), std::string::npos);
  EXPECT_NE(saved.find("{9: Package}"), std::string::npos);
  EXPECT_EQ(txtest::ReadFileBytesOrNone(QAIniFileName(SampleFile())).find("Package *"), std::string::npos);
  EXPECT_EQ(page->GetObjDesc(), "Package") << "stored, the page has no unsaved marker";

  Win().OpenFile(SampleFile());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  page = dynamic_cast<TObjectPage*>(ProjectItemWithId(9));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetObjDesc(), "Package");
}

// What a killed write of the object data file left beside it is removed by the next File
// Save, also when no object changed since (nothing of the data file needs writing).
TEST_F(FileKeeping, AProjectSaveRemovesTheObjectDataFilesLeftoversWithNoObjectChanged) {
  const fs::path data = ObjectDataFileName(SampleFile());
  const fs::path leftover = data.parent_path() / ("." + data.filename().string() + ".tmp-Zr81aQ");
  std::ofstream(leftover, std::ios::binary) << "half a data file";
  ASSERT_TRUE(fs::exists(leftover));
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_FALSE(fs::exists(leftover));
}
