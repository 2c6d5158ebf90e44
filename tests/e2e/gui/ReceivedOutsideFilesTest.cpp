// A received project naming the engineer's own files outside its folder (a user text
// page's file, an object page's linked picture), opened in the offscreen main window as a
// user opens it and printed to a PDF file: one question lists both files and the picture a
// page of its own text links to from the folder above; No leaves them unread (the page says
// so, nothing of them prints), Yes reads them (a page's own text reads no file either way).
#include <QMdiArea>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "HostileProjects.h"
#include "PdfPages.h"
#include "SampleSession.h"
#include "core/queue/ProjectReading.h"
#include "shell/gui/PrintCommands.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOwnText = "ENGINEERS-OWN-LETTER";
constexpr const char* kQuestion = "Read files outside the project's folder?";

}  // namespace

class ReceivedOutsideFiles : public SampleSession, public ::testing::WithParamInterface<bool> {};

TEST_P(ReceivedOutsideFiles, OneQuestionNoLeavesThemUnreadYesReadsThem) {
  const bool agree = GetParam();
  const fs::path root = txtest::MakeTempDir("received_outside");
  fs::create_directories(root / "job");
  fs::create_directories(root / "home");
  std::ofstream(root / "home" / "letter.txt") << kOwnText << "\n";
  std::ofstream(root / "home" / "private.png", std::ios::binary) << txtest::PngOf(77, 33);
  std::ofstream(root / "private.png", std::ios::binary) << txtest::PngOf(77, 33);
  std::vector<std::string> job = txtest::ProjectHeader("total");
  // A page of the project's own text whose picture is linked from the project's folder up.
  for (const std::string& l : txtest::HtmlPage(3, "<p>Job notes <img src='../private.png'></p>")) job.push_back(l);
  for (const std::string& l : txtest::UserPage(1, (root / "home" / "letter.txt").string())) job.push_back(l);
  for (const std::string& l : {std::string("Item 2=X (OLE object)"),
                               "xf [linked file]=" + (root / "home" / "private.png").string(),
                               std::string("xn [stored object number]=1")})
    job.push_back(l);
  job.push_back("-");
  const fs::path project = root / "job" / "Job.txv";
  txtest::WriteProject(project, job);

  Messages().Clear();
  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
  Messages().QueueAnswer(agree ? mrYes : mrNo);
  Win().OpenFile(project.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && !ProjectBeingRead(); }));
  txtest::Settle();

  int questions = 0;
  for (const TaskBoxRequest& b : Messages().TaskBoxes()) {
    if (b.instruction != kQuestion) continue;
    ++questions;
    for (const char* f : {"letter.txt", "private.png"})
      EXPECT_NE(b.content.find((root / "home" / f).string()), std::string::npos) << f << "\n" << b.content;
    EXPECT_NE(b.content.find((root / "private.png").string() + "\n"), std::string::npos) << b.content;
  }
  EXPECT_EQ(questions, 1);

  Trigger("acPrtPrj");
  const fs::path pdf = root / "printed.pdf";
  const QString file = QString::fromStdString(pdf.string());
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [file](const QString&) { return file; }});
  PrintActiveWindow(Win().MdiArea(), &Win());
  SetPrintAsk({});
  txtest::Settle();
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = txtest::PdfText(pdf);
  EXPECT_EQ(text.find(kOwnText) != std::string::npos, agree) << text.substr(0, 3000);
  if (!agree) {
  }
  if (!agree) {
    EXPECT_NE(text.find("outside"), std::string::npos) << text.substr(0, 3000);
    const std::string images = txtest::CommandOutput("pdfimages -list '" + pdf.string() + "' 2>/dev/null");
    EXPECT_EQ(images.find(txtest::kOwnPictureSize), std::string::npos) << images;
  }
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Answered, ReceivedOutsideFiles, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Yes") : std::string("No"); });

// A received project whose include line names a project outside its folder, opened in the
// offscreen main window and the question answered Yes: the included project's items come
// after the project's own, which stay; the project keeps its name, and saved, its file
// holds all three pages while the included file is left as it was.
class IncludeAfterAgreeing : public SampleSession {};

TEST_F(IncludeAfterAgreeing, AddsTheIncludedItemsAndSavesThemWithTheProjectsOwn) {
  const fs::path root = txtest::MakeTempDir("include_agreed");
  fs::create_directories(root / "job");
  fs::create_directories(root / "home");
  std::vector<std::string> other = txtest::ProjectHeader("total");
  for (const std::string& l : txtest::HtmlPage(1, "Included page")) other.push_back(l);
  other.push_back("-");
  const fs::path otherFile = root / "home" / "other.txv";
  txtest::WriteProject(otherFile, other);
  const std::string otherBefore = txtest::ReadFileBytes(otherFile);
  std::vector<std::string> job = txtest::ProjectHeader("total");
  for (const std::string& l : txtest::HtmlPage(1, "Own page one")) job.push_back(l);
  for (const std::string& l : txtest::HtmlPage(2, "Own page two")) job.push_back(l);
  job.push_back("\u00fe" + otherFile.string());
  job.push_back("-");
  const fs::path project = root / "job" / "Job.txv";
  txtest::WriteProject(project, job);

  Messages().Clear();
  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
  Messages().QueueAnswer(mrYes);  // read the file outside the folder
  Win().OpenFile(project.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && !ProjectBeingRead(); }));
  txtest::Settle();
  EXPECT_TRUE(Messages().Contains(kQuestion));
  EXPECT_EQ(ItemCount(), 3);
  EXPECT_EQ(Win().PrjFileName(), project.string());

  Win().SetPrjNotSaved(true);
  Messages().QueueAnswers({mrYes});  // should the save ask to replace the file
  Trigger("acFileSave");
  txtest::Settle();
  const std::string saved = txtest::ReadFileBytes(project);
  for (const char* page : {"Own page one", "Own page two", "Included page"})
    EXPECT_EQ(txtest::Occurrences(saved, page), 1) << page << "\n" << saved;
  EXPECT_EQ(txtest::Occurrences(saved, "Item "), 3) << saved;
  EXPECT_EQ(txtest::ReadFileBytes(otherFile), otherBefore);
  fs::remove_all(root);
}
