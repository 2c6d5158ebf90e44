// The link-to-beam dialog: the beams before the page are listed, the linked one selected;
// Link takes the selected beam and the load choice, Unlink or Link with nothing selected
// clear both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <cstdint>

#include "fakes/FakeMainWindow.h"
#include "platform/channel/MessageParams.h"
#include "sheets/gui/LinkTextDialog.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("sheets-dialogs");
  return dir.filePath("sheets-dialogs");
}

// A project of beams 1, 2 and 4, a column 3 and the text page 5; the main window lists the
// beams before the page it is asked about.
class LinkTextDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main.SetHandler(wmFillBeamsBefore, [this](auto w, auto l) -> std::intptr_t {
      auto* lines = reinterpret_cast<txp::TMsgStringList*>(l);
      lines->clear();
      for (int id : beams)
        if (id < w) lines->push_back({"  " + std::to_string(id) + ": Steel beam: Grid " + std::to_string(id), id});
      return 0;
    });
  }
  std::vector<int> beams = {1, 2, 4};
  FakeMainWindow main;
};

}  // namespace

TEST_F(LinkTextDialogTest, ListsTheBeamsBeforeThePageAndSelectsTheLinkedOne) {
  TLinkTextDialog dlg(5, 2, true);
  dlg.FillBeams();
  ASSERT_EQ(dlg.List()->count(), 3);
  ASSERT_NE(dlg.List()->currentItem(), nullptr);
  EXPECT_EQ(dlg.List()->currentItem()->data(Qt::UserRole).toInt(), 2);
  EXPECT_TRUE(dlg.ShowLoads()->isChecked());
  dlg.show();
  QApplication::processEvents();
  ASSERT_TRUE(dlg.grab().toImage().save(OutputFolder() + "/link_text_dialog.png"));

  int link = 2;
  bool loads = true;
  dlg.List()->setCurrentRow(2);
  dlg.ShowLoads()->setChecked(false);
  dlg.Result(true, link, loads);
  EXPECT_EQ(link, 4);
  EXPECT_FALSE(loads);
  dlg.Result(false, link, loads);  // Unlink
  EXPECT_EQ(link, 0);
  EXPECT_FALSE(loads);
}

TEST_F(LinkTextDialogTest, ADeletedBeamOrNoBeamLeavesNothingToLink) {
  beams = {1, 4};  // beam 2, linked so far, was deleted
  TLinkTextDialog dlg(5, 2, true);
  dlg.FillBeams();
  EXPECT_EQ(dlg.List()->count(), 2);
  EXPECT_EQ(dlg.List()->currentItem(), nullptr);
  int link = 2;
  bool loads = true;
  dlg.Result(true, link, loads);
  EXPECT_EQ(link, 0);
  EXPECT_FALSE(loads);

  beams.clear();
  TLinkTextDialog empty(1, 0, false);
  empty.FillBeams();
  EXPECT_EQ(empty.List()->count(), 0);
}
