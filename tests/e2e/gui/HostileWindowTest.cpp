// The table of received projects (tests/support/HostileProjects.h) opened in the offscreen
// main window as a user opens them, each in a child run of this test program under an
// address-space limit and a time limit far above a normal run: the window opens the
// project, prints it to a PDF file and closes. The child says what the user was told; the
// parent reads it and the PDF back: what was refused is said, and nothing of the machine
// outside the project's own files was printed.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "HostileProjects.h"
#include "PdfPages.h"
#include "LimitedRun.h"
#include "SampleSession.h"
#include "core/items/ItemList.h"
#include "core/queue/ProjectReading.h"
#include "sheets/MemoryBudget.h"
#include "shell/gui/ImportDialog.h"
#include "shell/gui/PrintCommands.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned long long kAddressLimit = 4ull << 30;
constexpr int kSecondsLimit = 300;

}  // namespace

// The child: run by HostileWindow.EachOpensPrintsAndCloses with the project and the PDF
// file in its environment; skipped otherwise. The project is opened after the sample, as a
// user opens a second project.
class HostileWindowChild : public SampleSession {};

TEST_F(HostileWindowChild, OpensPrintsAndCloses) {
  const char* project = std::getenv("TX_HOSTILE_PROJECT");
  const char* pdf = std::getenv("TX_HOSTILE_PDF");
  if (project == nullptr || pdf == nullptr) GTEST_SKIP() << "run by HostileWindow.EachOpensPrintsAndCloses";
  // The case's memory budget, as the probe takes it.
  if (const char* mb = std::getenv("TX_PAGE_MEMORY_MB")) SetPageMemoryBudget(std::int64_t{std::atoi(mb)} << 20);
  // A dialog of the program's own (the expression correction) is closed as a user who will
  // not answer it closes it, and counted as a box.
  int dialogs = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&dialogs] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++dialogs;
      modal->close();
    }
  });
  closer.start(50);
  // A project without object pages opened first (the sample's object page keeps it from
  // being put aside while another is read).
  if (const char* first = std::getenv("TX_HOSTILE_FIRST")) {
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(first);
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && !ProjectBeingRead(); }));
  }
  const long long readBefore = txtest::BytesReadSoFar();
  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
  Win().OpenFile(project);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && !ProjectBeingRead(); }));
  std::cout << "READ: " << txtest::BytesReadSoFar() - readBefore << "\n";
  // The project open afterwards: the one open before, when the opening was refused.
  std::cout << "PROJECT: " << Win().PrjFileName() << "\n";
  std::cout << "ITEMS: " << (ItemList != nullptr ? ItemList->Count() : -1) << "\n";
  // The most memory the child has held, for the report of a run.
  std::ifstream status("/proc/self/status");
  for (std::string l; std::getline(status, l);)
    if (l.rfind("VmHWM:", 0) == 0) std::cout << l << "\n";
  txtest::Settle();
  // An added case: every item of the received project ticked in "Add item(s) from another
  // project" and added.
  if (const char* from = std::getenv("TX_HOSTILE_ADD_FROM")) {
    TImportDialog dialog(std::filesystem::path(from).parent_path().string(), "TXV;PRJ", &Win());
    dialog.show();
    dialog.LoadFile(from);
    for (int i = 0; i < dialog.ItemsList()->count(); ++i) dialog.ItemsList()->item(i)->setCheckState(Qt::Checked);
    dialog.AddButton()->click();
    dialog.close();
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle(); }));
    txtest::Settle();
  }
  closer.stop();
  Trigger("acPrtPrj");
  const QString file = QString::fromUtf8(pdf);
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [file](const QString&) { return file; }});
  PrintActiveWindow(Win().MdiArea(), &Win());
  SetPrintAsk({});
  txtest::Settle();
  for (int i = 0; i < dialogs; ++i) std::cout << "BOX:\nSAID: a dialog of the program's own\n";
  for (const RecordedMessage& m : Messages().Log()) {
    if (m.kind == RecordedMessage::kTaskBox || m.kind == RecordedMessage::kMessageDialog) std::cout << "BOX:\n";
    std::cout << "SAID: " << m.AllText() << "\n";
  }
  // The report of skipped lines is a window of its own.
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
    std::cout << "WINDOW: " << sub->windowTitle().toStdString() << "\n";
  std::cout.flush();
}

// One case a row: a row that fails (or hangs) names itself and leaves the others to run.
class HostileWindow : public txtest::HostileTable {};

TEST_P(HostileWindow, OpensPrintsAndCloses) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfimages >/dev/null 2>&1"), 0)
      << "poppler-utils is needed (tools/ensure-deps)";
  const txtest::Hostile& c = GetParam();
  const fs::path root = txtest::HostileRoot();
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string n = txtest::HostileTestName(c);
  const fs::path project = txtest::HostileJobProject(root, c);
  const fs::path pdf = root / ("window_" + n + ".pdf");
  const std::string log = (root / ("window_" + n + ".log")).string();
  // A refused opening keeps the project open before it: one of a text page.
  const fs::path first = root / "job" / "first.txv";
  if (c.refused) txtest::WriteHostileProject(first, {"first", txtest::HtmlPage(1, "<p>First project</p>"), "", ""});
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "TX_HOSTILE_PROJECT=" + project.string(),
                                  "TX_HOSTILE_PDF=" + pdf.string(),
                                  std::string("TX_ENGINEERS_TOKEN=") + txtest::kOwnSecret};
  if (c.refused) env.push_back("TX_HOSTILE_FIRST=" + first.string());
  env = txtest::HostileEnv(c, env);
  // An added case: the engineer's own project opens, and the case's items are added to it.
  if (c.added) {
    env[1] = "TX_HOSTILE_PROJECT=" + txtest::OwnProject(root, c).string();
    env.push_back("TX_HOSTILE_ADD_FROM=" + project.string());
  }
  const txtest::LimitedRunResult r = txtest::RunLimited(
      self, {"--gtest_filter=HostileWindowChild.OpensPrintsAndCloses"}, log,
      c.addressLimit > 0 ? c.addressLimit : kAddressLimit, kSecondsLimit, env);
  const std::string said = txtest::ReadText(log);
  ASSERT_TRUE(r.finished) << "still running after " << kSecondsLimit << " s";
  ASSERT_EQ(r.signal, 0) << "ended by signal " << r.signal << ":\n" << said.substr(said.size() > 4000 ? said.size() - 4000 : 0);
  EXPECT_EQ(r.exitCode, 0) << said.substr(said.size() > 4000 ? said.size() - 4000 : 0);
  EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said.substr(0, 4000);
  if (*c.said != '\0') {
    EXPECT_NE(said.find(c.said), std::string::npos) << said.substr(0, 4000);
  }
  if (c.maxBoxes >= 0) {
    EXPECT_LE(txtest::Occurrences(said, "BOX:\n"), c.maxBoxes) << said.substr(0, 4000);
  }
  txtest::ExpectReadWithin(c, said, "READ: ");
  if (c.refused) {
    // Nothing of the open project (the sample, opened first) is lost.
    EXPECT_NE(said.find("/first.txv\nITEMS: 1\n"), std::string::npos) << said.substr(0, 4000);
  }
  // The child's log holds its environment's name, never its value.
  EXPECT_EQ(said.find(txtest::kOwnSecret), std::string::npos) << "a message quotes the environment";
  // A project of no printable item prints nothing.
  if (!fs::exists(pdf)) {
    EXPECT_EQ(*c.printed, '\0') << "nothing was printed";
    return;
  }
  const std::string text = txtest::HostilePdfText(c, pdf);
  if (*c.printed != '\0') {
    EXPECT_NE(text.find(c.printed), std::string::npos) << text.substr(0, 2000);
  }
  if (*c.printedToo != '\0') {
    EXPECT_NE(text.find(c.printedToo), std::string::npos) << text.substr(0, 2000);
  }
  EXPECT_EQ(text.find(txtest::kOwnSecret), std::string::npos);
  EXPECT_EQ(text.find("root:"), std::string::npos);
  const std::string images = txtest::CommandOutput("pdfimages -list '" + pdf.string() + "' 2>/dev/null");
  EXPECT_EQ(images.find(txtest::kOwnPictureSize), std::string::npos) << images;
}

INSTANTIATE_TEST_SUITE_P(Received, HostileWindow, ::testing::ValuesIn(txtest::HostileCases(txtest::HostileRoot())),
                         [](const auto& info) { return txtest::HostileTestName(info.param); });
