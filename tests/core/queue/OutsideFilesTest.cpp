// A received project's files outside its own folder: which names lie outside (by where the
// links lead), and the one question for the opening that lists them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestEnvironment.h"
#include "core/queue/LineQueue.h"
#include "core/queue/OutsideFiles.h"
#include "core/queue/ProjectReading.h"
#include "support/fakes/RecordingUserMessages.h"

namespace fs = std::filesystem;

namespace {

class OutsideFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = txtest::MakeTempDir("outside_files");
    fs::create_directories(root_ / "job" / "pictures");
    fs::create_directories(root_ / "home");
    for (const fs::path& f : {root_ / "job" / "Job.txv", root_ / "job" / "notes.txt", root_ / "job" / "pictures" / "a.png",
                              root_ / "home" / "own.txt", root_ / "home" / "own.png", root_ / "home" / "other.txv"})
      std::ofstream(f) << "x\n";
    fs::create_symlink(root_ / "home" / "own.txt", root_ / "job" / "link.txt");
    BeginProjectFolder((root_ / "job" / "Job.txv").string());
    CreateQueue();
  }
  void TearDown() override {
    SetProjectBeingRead(false);
    BeginProjectFolder("");
    FreeQueue();
    fs::remove_all(root_);
  }
  std::string At(const std::string& rel) const { return (root_ / rel).string(); }
  fs::path root_;
  RecordingUserMessages messages;
};

TEST_F(OutsideFiles, NamesLieOutsideByWhereTheyLead) {
  struct Row {
    std::string name;
    bool outside;
  };
  const Row rows[] = {
      {At("job/notes.txt"), false},
      {At("job/pictures/a.png"), false},
      {At("job/pictures/../notes.txt"), false},
      {At("job/../home/own.txt"), true},
      {At("home/own.txt"), true},
      {At("job/link.txt"), true},  // a link in the folder to a file outside it
      {At("job2/x.txt"), true},    // a folder whose name begins as the project's does
      {"/etc/passwd", true},
  };
  for (const Row& r : rows) EXPECT_EQ(OutsideProjectFolder(r.name), r.outside) << r.name;
}

TEST_F(OutsideFiles, OneQuestionListsEveryFileTheLinesNameAndNoHoldsForTheOpening) {
  SetProjectBeingRead(true);
  for (const std::string& l : {"uf [source file]=" + At("home/own.txt"), "xf [linked file]=" + At("home/own.png"),
                               "uf [source file]=" + At("job/notes.txt"), "*" + At("home/other.txv"),
                               std::string("uf [source file]=/proc/self/environ")})
    QueueAdd(l);
  messages.QueueAnswer(mrNo);
  EXPECT_FALSE(MayReadProjectFile(At("home/own.txt")));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const std::string asked = messages.TaskBoxes()[0].content;
  EXPECT_NE(asked.find("3 files"), std::string::npos) << asked;
  for (const char* f : {"home/own.txt", "home/own.png", "home/other.txv"})
    EXPECT_NE(asked.find(At(f)), std::string::npos) << f << "\n" << asked;
  // A file the reader refuses anyway, and one inside the folder, are not asked about.
  EXPECT_EQ(asked.find("environ"), std::string::npos);
  EXPECT_EQ(asked.find("notes.txt"), std::string::npos);
  EXPECT_FALSE(MayReadProjectFile(At("home/own.png")));
  EXPECT_FALSE(MayReadProjectFile(At("job/link.txt")));
  EXPECT_TRUE(MayReadProjectFile(At("job/notes.txt")));
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
  // Lines after the end line are still the received file's.
  SetProjectBeingRead(false);
  EXPECT_FALSE(MayReadProjectFile(At("home/own.txt")));
  // The user's own choice, made once the opening has ended, is read.
  EndProjectOpening();
  EXPECT_TRUE(MayReadProjectFile(At("home/own.txt")));
}

// A page's own text links to files it never reads; the question names them all the same,
// a relative link taken from the project's folder, whether the page was read before the
// first file asked about or is still to be read, a tag running over two lines or not.
TEST_F(OutsideFiles, TheQuestionNamesThePagesLinksOutsideTheFolder) {
  for (const char* f : {"private.png", "home/style.css"}) std::ofstream(root_ / f) << "x\n";
  SetProjectBeingRead(true);
  for (const std::string& l : {std::string("Item 1=Job specific text"), std::string("\u00ae"),
                               std::string("\"<p>Seen <img"), std::string("\"   src='../private.png'></p>\""),
                               std::string("\"<img src='pictures/a.png'>\""), std::string("\u00af"),
                               std::string("up [print ops]=256")})
    NoteLineRead(l);
  for (const std::string& l : {std::string("uf [source file]=") + At("home/own.txt"), std::string("Item 3=Job specific text"),
                               std::string("\u00ae"), "\"<link href='file://" + At("home/style.css") + "'>\"",
                               std::string("\"<a href='../home/own.png#top'>x</a> <img src='data:image/png;base64,AAAA'>\""),
                               std::string("\u00af")})
    QueueAdd(l);
  messages.QueueAnswer(mrNo);
  EXPECT_FALSE(MayReadProjectFile(At("home/own.txt")));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const std::string asked = messages.TaskBoxes()[0].content;
  EXPECT_NE(asked.find("4 files"), std::string::npos) << asked;
  for (const char* f : {"home/own.txt", "private.png", "home/style.css", "home/own.png"})
    EXPECT_NE(asked.find(At(f) + "\n"), std::string::npos) << f << "\n" << asked;
  // A picture inside the folder is not asked about.
  EXPECT_EQ(asked.find("a.png"), std::string::npos) << asked;
}

TEST_F(OutsideFiles, YesReadsTheFilesListedAndAFileMetLaterAsksAgain) {
  SetProjectBeingRead(true);
  QueueAdd("xf [linked file]=" + At("home/own.png"));
  messages.QueueAnswers({mrYes, mrNo});
  EXPECT_TRUE(MayReadProjectFile(At("home/own.txt")));
  EXPECT_TRUE(MayReadProjectFile(At("home/own.png")));
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_FALSE(MayReadProjectFile(At("home/other.txv")));
  EXPECT_EQ(messages.TaskBoxes().size(), 2u);
  // A new opening asks afresh.
  BeginProjectFolder(At("job/Job.txv"));
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(MayReadProjectFile(At("home/other.txv")));
  EXPECT_EQ(messages.TaskBoxes().size(), 3u);
}

TEST_F(OutsideFiles, LinesOfAnotherProjectAreHeldToThatProjectsFolderUntilTheyAreRead) {
  // The open project (job) has been read; items of a project in home are added to it.
  EndProjectOpening();
  EXPECT_TRUE(MayReadProjectFile(At("home/own.txt"))) << "no lines are read: the user's own choice";
  BeginLinesFromFolder(At("home"));
  QueueAdd("uf [source file]=" + At("job/notes.txt"));
  messages.QueueAnswer(mrNo);
  // Beside the other project: read; in the open project's folder, outside the other's: asked.
  EXPECT_TRUE(MayReadProjectFile(At("home/own.txt")));
  EXPECT_FALSE(MayReadProjectFile(At("job/notes.txt")));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_NE(messages.TaskBoxes()[0].content.find(At("home")), std::string::npos) << messages.TaskBoxes()[0].content;
  EXPECT_FALSE(MayReadProjectFile(At("job/pictures/a.png")));
  EXPECT_EQ(messages.TaskBoxes().size(), 1u) << "No holds for the rest of these lines";
  // Once they are read, the open project's folder counts again, and nothing is held back.
  EndProjectOpening();
  EXPECT_EQ(ProjectFolder(), fs::weakly_canonical(root_ / "job").string());
  EXPECT_TRUE(MayReadProjectFile(At("job/notes.txt")));
  // Another addition asks afresh: Yes reads.
  BeginLinesFromFolder(At("home"));
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(MayReadProjectFile(At("job/notes.txt")));
  EXPECT_EQ(messages.TaskBoxes().size(), 2u);
  EndProjectOpening();
}

}  // namespace
