// The timber sheet of a beam as its window shows it: the lines the design hands to the view
// host (the beam's own lines first, the flag message at the top when a check is flagged),
// drawn offscreen in the sheet window and saved as a PNG beside the tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>

#include "beam/item/Beam.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/ViewHost.h"
#include "core/fonts/StandardFonts.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "timber/StdDims.h"
#include "timber/TimberBeam.h"
#include "timber/TimberList.h"
#include "timber/TimberRegistration.h"

namespace {

class CapturingHost : public IViewHost {
 public:
  TViewHandle ShowSheet(const TSheetShowRequest& r) override {
    tag = r.Tag;
    caption = r.Caption;
    lines = *r.Lines;
    return 1;
  }
  int tag = 0;
  std::string caption;
  std::vector<std::string> lines;
};

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("timber-render");
  return dir.filePath("timber-render");
}

}  // namespace

// C24 single member 47 x 200 over 3 m with 1.5 kN/m (the check table's first row): its
// deflection is 83 % of the limit, so with FlagIf 80 the sheet opens with the flag line.
TEST(TimberSheetRender, DetailedSheetRendersWithTheFlagLine) {
  FakeMainWindow main;
  RecordingUserMessages messages;
  CapturingHost host;
  SetViewHost(&host);
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = leTotal;
  SetUserNumberFormat('.', ',');
  CreateDefaultData();
  CreateTimberList();
  BeamStdDims = DefaultBeamStdDims;
  InstallTimberBeamMaker();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  {
    TBeam beam(TimBeam, 1, 110, woLoads);
    beam.IsNew = false;
    beam.Location = "Joist B1";
    beam.SetSpan(3.0f);
    BmDataRec d;
    d.TypChar = 'U';
    d.DurChar = 'T';
    d.LdName = "floor";
    d.Ld1XP = "1.5";
    beam.GetLoad(0)->SetData(d);
    beam.RedoAll();
    auto* t = dynamic_cast<TFlitchBeam*>(beam.Tim());
    ASSERT_NE(t, nullptr);
    t->Data->bXP = "47";
    t->Data->dXP = "200";
    t->Data->GradeNo = TimberList->IndexOf("C24");
    t->Data->Members = 1;
    t->Data->ENet = 0;
    t->Data->FlagIf = 80;
    t->Data->SpanMaxDefXP = "0.003L";
    t->SetEdited(true);
    t->Disp(true);

    EXPECT_EQ(host.tag, 113);
    EXPECT_EQ(host.caption, "??? 1: TIMBER CHECK  [47x200 C24]");
    ASSERT_GE(host.lines.size(), 3u);
    EXPECT_EQ(host.lines[0], "<n>Deflection exceeds 80% of allowable value");
    EXPECT_EQ(host.lines[1], "");

    TViewer v;
    v.SetColorNo(4);
    v.SetLines(&host.lines);
    v.resize(900, 1100);
    v.show();
    QApplication::processEvents();
    v.CalcLayout();
    ASSERT_TRUE(v.grab().toImage().save(OutputFolder() + "/timber_sheet_c24.png"));
    EXPECT_EQ(messages.BoxCount(), 0u);
  }
  SetTimBeamMaker({});
  SetViewHost(nullptr);
  FreeTimberList();
  FreeDefaultData();
}
