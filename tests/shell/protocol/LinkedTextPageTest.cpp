// A text page linked to a real beam: the main window's answers put the beam's own results
// into the page's placeholders. And the text page lines of a sheet window's menu reach the
// main window's operations.
#include "ProtocolFixture.h"

#include "beam/item/Beam.h"
#include "beam/item/BeamRegistration.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "sheets/pages/TextPage.h"
#include "shell/WindowMessages.h"

namespace {

class LinkedTextPage : public ProtocolFixture {
 protected:
  void SetUp() override {
    ProtocolFixture::SetUp();
    RegisterBeamItems();
    RegisterTextPageItems();
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leTotal;
    SetUserNumberFormat('.', ',');
  }
};

}  // namespace

// A 6 m beam carrying 12 kN/m over its whole span (total loads):
//   R1 = R2 = wL/2 = 12 x 6 / 2 = 36 kN, W = 72 kN, M = wL^2/8 = 12 x 36 / 8 = 54 kNm.
TEST_F(LinkedTextPage, APageShowsTheLinkedBeamsHandWorkedValues) {
  auto* beam = dynamic_cast<TBeam*>(ItemList->CreateItem(LoadsOnly));
  ASSERT_NE(beam, nullptr);
  beam->IsNew = false;
  beam->SetSpan(6);
  BmDataRec d;
  d.TypChar = 'U';
  d.DurChar = 'T';
  d.LdName = "floor";
  d.Ld1XP = "12";
  beam->GetLoad(0)->SetData(d);
  beam->RedoAll();

  auto* page = dynamic_cast<TTextPage*>(ItemList->CreateItem(PTP));
  ASSERT_NE(page, nullptr);
  page->CoreText = {"Reactions #R1 kN and #R2 kN",
                    "{#R1-30}Padstone under a reaction of #R1 kN",  // 36 - 30 = 6: kept
                    "Moment {#W*6/8} kNm",                           // 72 x 6 / 8 = 54
                    "{#R2-36}Not shown: 36 - 36 = 0",
                    "###",
                    "Never shown"};
  page->Link = beam->Id();
  EXPECT_EQ(page->ShownLines(), (TLines{"Reactions 36.00 kN and 36.00 kN", "Padstone under a reaction of 36.00 kN",
                                        "Moment 54.00 kNm"}));

  // With the beam's loads shown, its display lines come first, then the same text.
  page->ShowLinkLoads = true;
  const TLines shown = page->ShownLines();
  ASSERT_EQ(shown.size(), beam->DispLines.size() + 3);
  EXPECT_TRUE(std::equal(beam->DispLines.begin(), beam->DispLines.end(), shown.begin()));
  EXPECT_EQ(shown.back(), "Moment 54.00 kNm");

  // Linked to an item that is not a beam: the lines as they stand, placeholders and all.
  page->ShowLinkLoads = false;
  page->Link = page->Id();
  EXPECT_EQ(page->ShownLines().front(), "Reactions #R1 kN and #R2 kN");
}

TEST_F(LinkedTextPage, TextPageMenuCodesReachTheMainWindowsOperations) {
  struct TextOps : RecordingWindowOps {
    void ConvertTextPage() override { Calls.push_back("Convert"); }
    void SaveTextPageAs() override { Calls.push_back("SaveAs"); }
    void ReloadTextPage() override { Calls.push_back("Reload"); }
  } textOps;
  SetMainWindowOps(&textOps);
  RunViewerMenuCode(main, 2070, 110);  // convert: through wmConvertTextPage
  RunViewerMenuCode(main, 2268, 110);  // save as: not the save message itself
  RunViewerMenuCode(main, 2265, 110);
  EXPECT_EQ(textOps.Calls, (std::vector<std::string>{"Convert", "SaveAs", "Reload"}));
  EXPECT_EQ(main.CountOf(wmConvertTextPage), 1);
  EXPECT_EQ(main.CountOf(wmSaveTextPage), 0);
  SetMainWindowOps(&ops);
}
