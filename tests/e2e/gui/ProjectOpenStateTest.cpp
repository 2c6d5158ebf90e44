// What the main window says about the project as an engineer opens, refuses and starts
// projects over a copy of the sample: reading a project marks nothing changed (the title
// never shows the unsaved "*" while a project with a beam that is not analysed is read and
// its warning is up); a beam whose steel and timber designs both fail is flagged once, on
// screen and never in the saved file; a file of a few stray bytes that begins like a project
// is refused with a clear message and the open project stays; File New leaves no site, job
// or client of the old project in the status bar.
#include <QLabel>
#include <QDockWidget>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PageEditorSession.h"
#include "ProjectSnapshot.h"
#include "TestEnvironment.h"
#include "beam/item/Beam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/queue/ProjectReading.h"
#include "shell/gui/ProjectManager.h"

namespace fs = std::filesystem;

namespace {

// The sample's text with from replaced by to (which must be there once).
std::string SampleWith(const std::string& sample, const std::string& from, const std::string& to) {
  std::string text = txtest::ReadFileBytes(sample);
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

class ProjectOpenState : public PageEditorSession {
 protected:
  TProjectManager* Manager() {
    Trigger("mnbPrjManager");
    TProjectManager* m = Win().PrjManagerIfAny();
    EXPECT_NE(m, nullptr);
    return m;
  }
};

// Item 2 of the sample given a 150 m span, saved, and opened with File Open: the beam is not
// analysed (beyond the longest span analysed, 100 m) and the program says so, but nothing
// was changed by reading: the title never ends in "*", from the command to the idle window.
TEST_F(ProjectOpenState, ReadingAProjectMarksNothingChanged) {
  const fs::path file = Folder() / "LongSpan.txv";
  const std::string text = SampleWith(SampleFile(), "L: [span]=4.000\r\n\r\n{*** LOADS ***}\r\n\r\nld1UD [new load]\r\n"
                                                    "ld1de [load desc]=floor dead",
                                      "L: [span]=150.000\r\n\r\n{*** LOADS ***}\r\n\r\nld1UD [new load]\r\n"
                                      "ld1de [load desc]=floor dead");
  txtest::WriteFileBytes(file, text);
  Forget();
  bool markedWhileRead = false;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Win().PrjNotSaved() || Win().windowTitle().endsWith(QStringLiteral("*"))) markedWhileRead = true;
  });
  watch.start();
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9 && !ProjectBeingRead(); }));
  txtest::Settle();
  watch.stop();
  EXPECT_TRUE(Messages().Contains("beam not analysed")) << "the notice of the beam that is not analysed";
  EXPECT_FALSE(markedWhileRead) << "the title showed the unsaved marker while the project was read";
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_FALSE(Win().windowTitle().endsWith(QStringLiteral("*"))) << Win().windowTitle().toStdString();
  Picture(&Win(), QStringLiteral("open_state_long_span_read"));

  // A change after reading is one: the title says so.
  Win().SetPrjNotSaved(true);
  EXPECT_TRUE(Win().windowTitle().endsWith(QStringLiteral("*")));
}

// Item 2 made a beam designed in steel and in timber under 400 kN/m: both designs fail. The
// project manager and the saved file's item list show the beam flagged once ("!!!" and no
// second flag), and the file's list of items holds no flag at all.
TEST_F(ProjectOpenState, ABeamFailingInSteelAndTimberIsFlaggedOnceAndTheFileHoldsNoFlag) {
  const fs::path file = Folder() / "BothFail.txv";
  std::string text = SampleWith(SampleFile(), "Item 2=Steel beam: Floor beam", "Item 2=Beam of both kinds: Floor beam");
  const std::string load = "ld1de [load desc]=floor dead\r\nld1w1 [load]=4\r\n";
  ASSERT_NE(text.find(load), std::string::npos);
  text.replace(text.find(load), load.size(), "ld1de [load desc]=floor dead\r\nld1w1 [load]=400\r\n");
  txtest::WriteFileBytes(file, text);
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  txtest::Settle();
  auto* beam = dynamic_cast<TBeam*>(ProjectItemWithId(2));
  ASSERT_NE(beam, nullptr);
  ASSERT_EQ(beam->What(), ABeam);
  ASSERT_TRUE(beam->Stl() != nullptr && beam->Tim() != nullptr);
  EXPECT_TRUE(beam->Stl()->MemberFails() && beam->Tim()->MemberFails()) << "both designs fail under 400 kN/m";

  const std::string line = beam->PrjMgrLine();
  EXPECT_EQ(line.rfind("!!!   2: Beam: Floor beam", 0), 0u) << line;
  TProjectManager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(txtest::SpinUntil([&] { return manager->List()->count() == 9; }));
  const std::string shown = ManagerLines(manager->List());
  EXPECT_EQ(shown.find("!!! !!!"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("? !!!"), std::string::npos) << shown;
  Picture(Win().PrjMgrDock(), QStringLiteral("open_state_both_fail_prjmgr"));

  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(file);
  const std::size_t items = saved.find("{ ITEMS }");
  const std::size_t data = saved.find("{ITEM DATA");
  ASSERT_TRUE(items != std::string::npos && data != std::string::npos);
  const std::string list = saved.substr(items, data - items);
  EXPECT_EQ(list.find("!!!"), std::string::npos) << list;
  EXPECT_NE(list.find("{2: Beam: Floor beam"), std::string::npos) << list;
}

// A 17-byte file that begins with a project's version character and holds nothing of a
// project: File Open refuses it with a message naming it, and the sample stays open as it
// was (its nine items listed, its name, nothing changed).
TEST_F(ProjectOpenState, AFileWithNoProjectLineIsRefusedAndTheOpenProjectStays) {
  const fs::path file = Folder() / "Stray.txv";
  txtest::WriteFileBytes(file, std::string("\xF7\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x0F\x10\x11\x12\x13", 17));
  ASSERT_EQ(fs::file_size(file), 17u);
  TProjectManager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(txtest::SpinUntil([&] { return manager->List()->count() == 9; }));
  const std::string before = ManagerLines(manager->List());
  const std::string title = Win().windowTitle().toStdString();
  Forget();
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_TRUE(Messages().Contains("holds no project")) << ProgramComplaints();
  EXPECT_TRUE(Messages().Contains("Stray.txv"));
  EXPECT_FALSE(Messages().Contains("ends without its end line"));
  EXPECT_EQ(ItemCount(), 9);
  EXPECT_EQ(ManagerLines(manager->List()), before);
  EXPECT_EQ(Win().windowTitle().toStdString(), title);
  EXPECT_FALSE(Win().PrjNotSaved());
}

// The sample's site, job and client shown in the status bar (the project-details button's
// hint, as when the pointer rests on it), then File New: the status bar shows none of them.
TEST_F(ProjectOpenState, FileNewClearsTheOldProjectsFieldsFromTheStatusBar) {
  TProjectManager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  const QString tip = manager->PrjInfoButton()->statusTip();
  ASSERT_TRUE(tip.contains(QStringLiteral("Loft conversion"))) << tip.toStdString();
  Win().statusBar()->showMessage(tip);
  txtest::Settle();
  auto* hint = Win().findChild<QLabel*>(QStringLiteral("StatusPanel0"));
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->text().contains(QStringLiteral("A. Client"))) << hint->text().toStdString();

  // The new project named as New asks (a New left without a name keeps the open project).
  const std::string named = (Folder() / "NewJob.txv").string();
  Win().Options().SaveDialogAnswer = [named](const std::string&, const std::string&) { return named; };
  Trigger("acFileNew");
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 0; }));
  txtest::Settle();
  for (const char* old : {"Mill Lane", "Loft conversion", "A. Client", "2026/017"}) {
    EXPECT_FALSE(hint->text().contains(QString::fromLatin1(old))) << old << " in " << hint->text().toStdString();
    EXPECT_FALSE(manager->PrjInfoButton()->statusTip().contains(QString::fromLatin1(old))) << old;
  }
  Picture(&Win(), QStringLiteral("open_state_file_new_status_bar"));
}
