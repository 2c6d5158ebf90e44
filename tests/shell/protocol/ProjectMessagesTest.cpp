// The project fields, the project file's name, the product and version texts, and opening
// a project from the file history, answered through the main window's channel.
#include "ProtocolFixture.h"

#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "shell/ProjectMessages.h"
#include "shell/ShellHost.h"
#include "shell/settings/History.h"

namespace {

// The host gives a fixed path, so the file-name message can be checked against its last part and
// the path message against the whole.
class NamedHost : public IShellHost {
 public:
  std::string PrjFileName() const override { return "/jobs/2026/Smith house.txv"; }
};

class ProjectMessagesTest : public ProtocolFixture {
 protected:
  void SetUp() override {
    ProtocolFixture::SetUp();
    // The callback records each file name the open message asks for instead of opening anything.
    InstallProjectMessages(main, host, [this](const std::string& fn) { opened.push_back(fn); });
    ProjectInfo = TPRJInfo{};
    ProjectInfo.Field = {"12 High St", "Extension", "J Smith", "J-104"};
    // HistoryList is shared global state; it is saved here and restored in TearDown so this test's
    // history does not reach later tests.
    savedHistory = HistoryList;
  }
  void TearDown() override {
    HistoryList = savedHistory;
    ProjectInfo = TPRJInfo{};
    ProtocolFixture::TearDown();
  }
  NamedHost host;
  std::vector<std::string> opened;
  std::vector<std::string> savedHistory;
};

TEST_F(ProjectMessagesTest, FieldsNamesAndVersion) {
  std::string reply;
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(SendMainQuery(wmAskPrjField, n, reply), n);
    EXPECT_EQ(reply, ProjectInfo.Field[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(Query(wmAskPrjFieldName, n), PrjFieldCaption(n));
  }
  // 0 and 5 reply with an empty text and return wParam.
  for (int n : {0, 5}) {
    // Seeding the reply with "stale" shows the handler really writes the empty text rather than
    // leaving the old reply in place.
    PutMainText("stale");
    EXPECT_EQ(SendMainQuery(wmAskPrjField, n, reply), n);
    EXPECT_EQ(reply, "");
    EXPECT_EQ(Query(wmAskPrjFieldName, n), "");
  }
  EXPECT_EQ(Query(wmAskProductName), "Torvex 7");
  EXPECT_EQ(Query(wmAskVersionText), "Torvex " + VersionText);
  EXPECT_EQ(Query(wmAskPrjFileName), "Smith house.txv");
  EXPECT_EQ(Query(wmAskPrjFilePath), "/jobs/2026/Smith house.txv");
}

TEST_F(ProjectMessagesTest, OpeningFromTheHistoryTakesEntryNOrTheDialog) {
  HistoryList = {"/a.txv", "/b.txv", "/c.txv"};
  // Entries are counted from 1, so 1 opens /a.txv and 3 opens /c.txv. 0, 4 (past the end) and -1
  // all pass an empty name to the callback.
  for (std::intptr_t n : {0, 1, 3, 4, -1}) Send(wmOpenProject, n);
  EXPECT_EQ(opened, (std::vector<std::string>{"", "/a.txv", "/c.txv", "", ""}));
}

}  // namespace
