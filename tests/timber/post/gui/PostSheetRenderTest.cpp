// The sheet of a timber stud as its window shows it (the flag line first when a check is
// flagged), drawn offscreen in the sheet window in its detailed and summary forms and saved
// as PNGs beside the tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>

#include "beam/item/BeamMenus.h"
#include "core/ViewHost.h"
#include "core/fonts/StandardFonts.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MessageIds.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "timber/TimberList.h"
#include "timber/TimberPost.h"

namespace {

class CapturingHost : public IViewHost {
 public:
  TViewHandle ShowSheet(const TSheetShowRequest& r) override {
    tag = r.Tag;
    caption = r.Caption;
    lines = *r.Lines;
    closeOp = r.CloseOp;
    details = r.ShowDetails;
    return 1;
  }
  int tag = 0;
  TWinOps closeOp = woUnknown;
  bool details = false;
  std::string caption;
  std::vector<std::string> lines;
};

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("timber-render");
  return dir.filePath("timber-render");
}

void Render(const std::vector<std::string>& lines, const QString& name) {
  TViewer v;
  v.SetColorNo(6);
  v.SetLines(&lines);
  v.resize(900, 1100);
  v.show();
  QApplication::processEvents();
  v.CalcLayout();
  ASSERT_TRUE(v.grab().toImage().save(OutputFolder() + "/" + name));
}

}  // namespace

// The stud worked by hand in PostCheckTest (C16 47 x 150, load sharing, medium term, 8 kN at
// face 1, 0.05 kNm about y-y): compression is 18 %, bending x-x 43 % and y-y 11 % of
// permissible and the combined ratio 0.757, so with a flag at 70 % only the combined check
// is flagged and the sheet opens with its flag line.
TEST(PostSheetRender, StudSheetInBothForms) {
  FakeMainWindow main;
  RecordingUserMessages messages;
  CapturingHost host;
  SetViewHost(&host);
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = leDeadLive;
  SetUserNumberFormat('.', ',');
  CreateDefaultData();
  CreateTimberList();
  ResetDefaultPostData();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  {
    TTimbPost post(TPost, 3, 130, woPost);
    TPostData& d = *post.Data;
    d.Location = "Stud wall, grid B";
    d.bXP = "47";
    d.dXP = "150";
    d.GradeNo = TimberList->IndexOf("C16");
    d.ActLength = 2.4f;
    d.LxEffXP = "1.0L";
    d.LyEffXP = "0.6";
    d.Members = 0;
    d.K3value = 1;
    d.FlagIf = 70;
    d.AddYMomentXP = "0.05";
    d.Notes = {"Studs at 400 centres."};
    TPostLoad* l = d.AddLoad();
    l->fData = {'1', "floor", "3", "5", "0"};
    post.SetEdited(true);
    post.Disp(true);

    EXPECT_EQ(host.tag, 130);
    EXPECT_EQ(host.caption, "??? 3: TIMBER POST/STUD");
    ASSERT_GE(host.lines.size(), 3u);
    EXPECT_EQ(host.lines[0].rfind("<n>Combined compression and bending exceed", 0), 0u) << host.lines[0];
    EXPECT_NE(host.lines[0].find("70% of allowable"), std::string::npos) << host.lines[0];
    EXPECT_EQ(host.lines[1], "");
    Render(host.lines, "post_stud_detailed.png");
    // the window's menu offers the form the sheet does not show
    TSheetMenus menus;
    ASSERT_TRUE(SheetWindowMenus(host.closeOp, post.What(), host.details, menus));
    EXPECT_EQ(menus.MenuName, "&Timber");
    EXPECT_EQ(menus.Menu.back().Caption, "Show summary only");

    post.TimDisp(doSummary);
    EXPECT_FALSE(d.ShowDetails);
    Render(host.lines, "post_stud_summary.png");
    ASSERT_TRUE(SheetWindowMenus(host.closeOp, post.What(), host.details, menus));
    EXPECT_EQ(menus.Menu.back().Caption, "Show detailed calculation");
    EXPECT_EQ(menus.Popup.back().Command, static_cast<int>(wmShowTimberDetails));
    EXPECT_EQ(messages.BoxCount(), 0u);
  }
  SetViewHost(nullptr);
  FreeTimberList();
  FreeDefaultData();
  ResetDefaultPostData();
}
