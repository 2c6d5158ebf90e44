// The section chooser on the screen (offscreen): a steel beam's "Check" command opens it on
// the beam's own section; choosing a 305 x 165 x 40 UKB hands that section to the beam's
// steel design, whose sheet then shows it; " x 2" sets two sections side by side, and the
// own weight follows. Without a selected row or without a catalogue nothing is handed over.
// The dialog is rendered to PNGs in the build folder for a person to look at.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/item/Beam.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/fonts/StandardFonts.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/SheetCommands.h"
#include "steel/BeamSectionHolder.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"
#include "steel/StlBeam.h"
#include "steel/StlSection.h"
#include "steel/column/Stanchion.h"
#include "steel/column/StnLoad.h"
#include "steel/gui/SectionChooser.h"

namespace {

// An item holding section s that takes every section handed over (or none, takes false),
// each one recorded.
struct TTestHolder : TSectionHolder {
  TStlSection* CurrentSection() override { return s; }
  bool TakeSection(TStlSection* section, int extra) override {
    taken.push_back({section, extra});
    return takes;
  }
  TStlSection* s = nullptr;
  bool takes = true;
  std::vector<std::pair<TStlSection*, int>> taken;
};

const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("steel-chooser");
  return dir.filePath("steel-chooser");
}

class SectionChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> families;
    for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
    CreateStdFonts(families);
    InitViewerGlobals();
    SetUserNumberFormat('.', ',');
    ProjectInfo = TPRJInfo{};
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    SteelSettingVars.Advance = true;
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
    SelSecTypes = "BCP";
    CreateDefaultData();
    InstallSteelBeamDesign();
    area_.resize(1100, 760);
    area_.show();
    SetViewHost(&host_);
    SetMainWindow(&channel_);
    channel_.SetHandler(wmFindWindowWithTag, [this](txp::TMsgParam, txp::TMsgParam l) {
      return static_cast<txp::TMsgResult>(host_.FindWindowWithTag(static_cast<int>(l)));
    });
    channel_.SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) { return txp::TMsgResult{1090}; });
    channel_.SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) { return txp::TMsgResult{750}; });
    channel_.SetHandler(wmProjectChanged, [this](txp::TMsgParam, txp::TMsgParam) {
      ++projectChanged_;
      return txp::TMsgResult{0};
    });
    InstallSheetCommands(channel_, &area_, state_);
    CreateItemList();
  }
  void TearDown() override {
    CloseSectionChooser();
    Settle();
    for (QMdiSubWindow* sub : area_.subWindowList()) {
      MdiViewHost::SetTagOf(sub, 1);
      delete sub;
    }
    FreeItemList();
    SetStlBeamMaker({});
    txp::DiscardPostedMessages();
    SetMainWindow(nullptr);
    SetViewHost(nullptr);
    FreeDefaultData();
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    SelSecTypes.clear();
    ProjectInfo = TPRJInfo{};
  }

  // A steel beam of item number 1: 6 m span, 10 kN/m total load, S275, full restraint,
  // checking UB 406 x 178 x 74, its steel sheet shown.
  TBeam* AddSteelBeam(bool autoOW) {
    ProjectInfo.NewBeamAutoOW = autoOW;
    auto b = std::make_unique<TBeam>(StlBeam, 1, 110, woLoads);
    b->IsNew = false;
    b->Location = "B1";
    b->AutoOW = autoOW;
    b->SetSpan(6);
    BmDataRec d;
    d.TypChar = 'U';
    d.DurChar = 'T';
    d.LdName = "floor";
    d.Ld1XP = "10";
    b->GetLoad(0)->SetData(d);
    b->RedoAll();
    TBeam* beam = static_cast<TBeam*>(ItemList->Add(std::move(b)));
    TAbstractStlBeam* stl = beam->Stl();
    stl->Data->Grade = S275;
    stl->Data->SpanEffLXP = stl->Data->CantR1EffLXP = stl->Data->CantR2EffLXP = "0";
    stl->Data->SSort = soCheck;
    stl->ThisStl = Find('B', "406", "178", "74");
    beam->Disp(true);
    beam->StlDisp(doDefault);
    Settle();
    return beam;
  }

  static TStlSection* Find(char code, const std::string& d, const std::string& w, const std::string& wt) {
    for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight])
      if (s->SecCode() == code && s->NomD == d && s->NomW == w && s->NomWt == wt) return s;
    return nullptr;
  }

  void Settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      txp::PumpPostedMessages();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TViewer* SteelSheet() { return TViewer::FindWithTag(111); }

  // Clicks the row of the section list with that caption; false when there is none.
  static bool ClickRow(TSectionChooser& dlg, const QString& caption) {
    QTreeWidget* list = dlg.SectionList();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == caption) {
        list->setCurrentItem(list->topLevelItem(i));
        emit list->itemClicked(list->topLevelItem(i), 0);
        return true;
      }
    return false;
  }

  static QString SelectedCaption(TSectionChooser& dlg) {
    const auto sel = dlg.SectionList()->selectedItems();
    return sel.isEmpty() ? QString("none") : sel.first()->text(0);
  }

  QMdiArea area_;
  MdiViewHost host_{&area_};
  txp::MessageDispatcher channel_;
  TSheetCommandState state_;
  RecordingUserMessages messages_;
  int projectChanged_ = 0;
};

}  // namespace

// The steel sheet's "Check" opens the chooser on the beam's own section; a 305 x 165 x 40
// UKB chosen " x 1" becomes the beam's section, and its steel sheet shows it.
TEST_F(SectionChooserTest, ChoosingAUKBForASteelBeamShowsItOnItsSheet) {
  TBeam* beam = AddSteelBeam(false);
  ASSERT_NE(SteelSheet(), nullptr);
  ASSERT_TRUE(RunSheetCommand(wmSteelCheckCmd, &area_, state_));
  Settle();
  TSectionChooser* dlg = FindSectionChooser();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->windowTitle(), "SELECT SECTION TO CHECK");
  EXPECT_TRUE(dlg->CountButton(0)->isVisible());
  EXPECT_FALSE(dlg->ApplyButton()->isVisible());
  // Opened on the beam's own section, in its family.
  EXPECT_EQ(dlg->FamilyList()->currentItem()->text(), "   UKB");
  EXPECT_EQ(SelectedCaption(*dlg), "406 x 178 x 74 UKB");
  EXPECT_TRUE(dlg->grab().save(OutputFolder() + "/chooser_beam.png"));

  ASSERT_TRUE(ClickRow(*dlg, "305 x 165 x 40 UKB"));
  EXPECT_TRUE(dlg->CountButton(0)->isEnabled());
  const int changed = projectChanged_;
  dlg->CountButton(0)->click();
  Settle();
  TAbstractStlBeam* stl = beam->Stl();
  EXPECT_EQ(stl->ThisStl, Find('B', "305", "165", "40"));
  EXPECT_EQ(stl->Data->Multi, 0);
  EXPECT_EQ(stl->Data->SSort, soCheck);
  EXPECT_GT(projectChanged_, changed);
  TViewer* sheet = SteelSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_NE(sheet->Frame()->windowTitle().toStdString().find("305 x 165 x 40 UKB"), std::string::npos)
      << sheet->Frame()->windowTitle().toStdString();
  bool named = false;
  for (const std::string& l : sheet->TextLines()) named = named || l.find("305 x 165 x 40 UKB") != std::string::npos;
  EXPECT_TRUE(named) << "the sheet names the section";
  // The check is of the new section: M = wL^2/8 = 10 x 6^2 / 8 = 45 kNm on Zx = 560 cm3
  // gives fbc = 45 x 1000 / 560 = 80.4 N/mm2.
  bool checked = false;
  for (const std::string& l : sheet->TextLines()) checked = checked || l.find("45.0 x 1000/560.0 = 80.4") != std::string::npos;
  EXPECT_TRUE(checked) << "the bending check uses the chosen section";
  EXPECT_TRUE(area_.grab().save(OutputFolder() + "/steel_sheet_after_choice.png"));
  EXPECT_EQ(FindSectionChooser(), dlg) << "the modeless chooser stays open";
  EXPECT_EQ(SendToMain(wmFindSteelCheck), reinterpret_cast<std::intptr_t>(dlg));
  SendToMain(wmCloseSteelCheck);
  Settle();
  EXPECT_EQ(FindSectionChooser(), nullptr);
  EXPECT_EQ(SendToMain(wmFindSteelCheck), 0);
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

// " x 2" gives two sections side by side; with the own weight worked out automatically the
// beam then carries 2 x 40.3 kg/m... here 2 x 40 kg/m x 9.81 / 1000 = 0.785 kN/m, raised to
// the next 0.05: 0.80 kN/m.
TEST_F(SectionChooserTest, TwoSectionsSideBySideCarryTheirOwnWeight) {
  TBeam* beam = AddSteelBeam(true);
  TSectionChooser* dlg = OpenSectionChooser(area_.window(), std::make_unique<TBeamSectionHolder>(1), true);
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(ClickRow(*dlg, "305 x 165 x 40 UKB"));
  dlg->CountButton(1)->click();
  Settle();
  TAbstractStlBeam* stl = beam->Stl();
  EXPECT_EQ(stl->Data->Multi, 1);
  EXPECT_EQ(stl->NoOfSecs(), 2);
  EXPECT_EQ(stl->ThisStl, Find('B', "305", "165", "40"));
  float ow = -1;
  for (int i = 0; i < 10; ++i)
    if (TLoad* ld = beam->GetLoad(i); ld->Typed().LdName == "o.w.") {
      ow = ld->LdW1();
      break;
    }
  EXPECT_NEAR(ow, 0.80, 1e-4);
}

// Without a selected row the count buttons do nothing; "Apply" of a column-mode chooser
// hands over one section; an empty catalogue opens no chooser and a chooser made anyway
// offers nothing.
TEST_F(SectionChooserTest, NothingIsHandedOverWithoutARowOrACatalogue) {
  TTestHolder holder;

  {
    TSectionChooser dlg(&holder, true);
    dlg.show();
    Settle();
    EXPECT_EQ(SelectedCaption(dlg), "none");
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(dlg.CountButton(i)->isEnabled());
      EXPECT_FALSE(dlg.ChooseSection(i));
    }
    // A family click alone selects no row in a fresh list.
    dlg.FamilyList()->setCurrentRow(1);
    EXPECT_FALSE(dlg.ChooseSection(0));
    EXPECT_TRUE(holder.taken.empty());
  }
  {
    holder.s = Find('C', "203", "203", "46");
    TSectionChooser dlg(&holder, false);
    dlg.show();
    Settle();
    EXPECT_FALSE(dlg.CountButton(0)->isVisible());
    EXPECT_TRUE(dlg.ApplyButton()->isVisible());
    EXPECT_FALSE(dlg.ApplyButton()->isEnabled()) << "Apply waits for a selection";
    EXPECT_EQ(SelectedCaption(dlg), "203 x 203 x 46 UKC");
    ASSERT_TRUE(ClickRow(dlg, "203 x 203 x 60 UKC"));
    EXPECT_TRUE(dlg.ApplyButton()->isEnabled());
    EXPECT_TRUE(dlg.grab().save(OutputFolder() + "/chooser_column.png"));
    dlg.ApplyButton()->click();
    ASSERT_EQ(holder.taken.size(), 1u);
    EXPECT_EQ(holder.taken[0].first, Find('C', "203", "203", "60"));
    EXPECT_EQ(holder.taken[0].second, 0);
    EXPECT_FALSE(dlg.ApplyButton()->isEnabled()) << "disabled after the choice";
    EXPECT_TRUE(dlg.isVisible());
    // With "Apply closes" on, the next choice closes the dialog.
    SteelSettingVars.ApplyCloses = true;
    ASSERT_TRUE(ClickRow(dlg, "203 x 203 x 71 UKC"));
    dlg.ApplyButton()->click();
    SteelSettingVars.ApplyCloses = false;
    ASSERT_EQ(holder.taken.size(), 2u);
    EXPECT_EQ(holder.taken[1].first, Find('C', "203", "203", "71"));
    EXPECT_FALSE(dlg.isVisible());
  }

  ResetSteelCatalogue();
  holder.taken.clear();
  EXPECT_EQ(OpenSectionChooser(area_.window(), std::make_unique<TBeamSectionHolder>(1), true), nullptr);
  EXPECT_TRUE(messages_.Contains("No steel sections are loaded"));
  EXPECT_FALSE(ChooseSectionModal(nullptr, holder, true));
  TSectionChooser dlg(&holder, true);
  dlg.show();
  Settle();
  EXPECT_EQ(dlg.FamilyList()->count(), 0);
  EXPECT_EQ(dlg.AdvanceLabel()->text(), "No steel sections are loaded");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(dlg.ChooseSection(i));
  EXPECT_FALSE(dlg.ShowAllButton()->isEnabled());
  EXPECT_TRUE(holder.taken.empty());
  EXPECT_TRUE(dlg.grab().save(OutputFolder() + "/chooser_empty.png"));
}

// The list order and "Show all" in the window: the selected section stays selected.
TEST_F(SectionChooserTest, OrderAndShowAllKeepTheSelection) {
  TTestHolder holder;
  holder.s = Find('B', "406", "178", "85");  // an Advance size: its row reads "... #"
  TSectionChooser dlg(&holder, true);
  dlg.show();
  Settle();
  EXPECT_EQ(SelectedCaption(dlg), "406 x 178 x 85 UKB #");
  dlg.OrderButton(soDepth)->click();
  EXPECT_EQ(SelectedCaption(dlg), "406 x 178 x 85 UKB #");
  dlg.OrderButton(soTable)->click();
  EXPECT_EQ(SelectedCaption(dlg), "406 x 178 x 85 UKB #");
  ASSERT_TRUE(ClickRow(dlg, "406 x 178 x 85 UKB #"));
  EXPECT_EQ(dlg.AdvanceLabel()->text(), "# Advance section - check availability");
  dlg.ShowAllButton()->click();
  EXPECT_EQ(dlg.ShowAllButton()->text(), "Show sel");
  EXPECT_EQ(dlg.FamilyList()->count(), static_cast<int>(SecTypesInFile.size()));
  EXPECT_EQ(SelectedCaption(dlg), "406 x 178 x 85 UKB #");
  EXPECT_TRUE(dlg.grab().save(OutputFolder() + "/chooser_show_all.png"));
}

// The main window's chooser stays with its beam: when the beam leaves the project and
// another item takes its number, a choice reaches neither.
TEST_F(SectionChooserTest, TheOpenChooserNeverReachesAnotherItemWithTheSameNumber) {
  TBeam* first = AddSteelBeam(false);
  TSectionChooser* dlg = OpenSectionChooser(area_.window(), std::make_unique<TBeamSectionHolder>(1), true);
  ASSERT_NE(dlg, nullptr);
  // The beam goes; a new steel beam becomes item 1.
  ASSERT_EQ(ItemList->ItemAt(ItemList->PosId(1)), first);
  ItemList->AtFree(ItemList->PosId(1));
  Settle();
  TBeam* second = AddSteelBeam(false);
  ASSERT_EQ(second->Id(), 1);
  TStlSection* before = second->Stl()->ThisStl;
  ASSERT_TRUE(ClickRow(*dlg, "305 x 165 x 40 UKB"));
  dlg->CountButton(0)->click();
  Settle();
  EXPECT_EQ(second->Stl()->ThisStl, before);
}

// A column's "Check" opens the chooser with "Apply" and no count buttons, on the column's
// own section; the section applied is the one the column is then checked with.
TEST_F(SectionChooserTest, AColumnTakesOneSectionThroughApply) {
  CreateDefaultStanchData();
  auto c = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
  c->Data->Sect = Find('C', "203", "203", "46");
  c->Data->SSort = soCheck;
  c->Data->Grade = S275;
  c->Data->LengthBelow = 3;
  c->Data->Location = "Grid B2";
  c->IsNew = false;
  TStnLoad* load = c->NewLoad();
  load->fData.ActsAt = 'A';
  load->fData.LdName = "floor";
  load->fData.DeadXP = "200";
  load->fData.LiveXP = "100";
  auto* column = static_cast<TStanchion*>(ItemList->Add(std::move(c)));
  column->SetEdited(true);
  column->Disp(true);
  Settle();
  ASSERT_TRUE(RunSheetCommand(wmSteelCheckCmd, &area_, state_));
  Settle();
  TSectionChooser* dlg = FindSectionChooser();
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(dlg->ApplyButton()->isVisible());
  EXPECT_FALSE(dlg->CountButton(0)->isVisible());
  EXPECT_EQ(SelectedCaption(*dlg), "203 x 203 x 46 UKC");
  ASSERT_TRUE(ClickRow(*dlg, "203 x 203 x 60 UKC"));
  dlg->ApplyButton()->click();
  Settle();
  EXPECT_EQ(column->Data->Sect, Find('C', "203", "203", "60"));
  EXPECT_EQ(column->Data->SSort, soCheck);
  TViewer* sheet = TViewer::FindWithTag(110);
  ASSERT_NE(sheet, nullptr);
  bool named = false;
  for (const std::string& l : sheet->TextLines()) named = named || l.find("203 x 203 x 60 UKC") != std::string::npos;
  EXPECT_TRUE(named) << "the column's sheet shows the section applied";
  CloseSectionChooser();
  Settle();
  FreeItemList();
  CreateItemList();
  FreeDefaultStanchData();
}

// A section the item did not take (its work cancelled and the item put back as it was)
// leaves the project as it was: nothing is marked changed and the chooser stays open.
TEST_F(SectionChooserTest, ASectionNotTakenMarksNothingChanged) {
  TTestHolder holder;
  holder.takes = false;
  holder.s = Find('C', "203", "203", "46");
  const bool closes = SteelSettingVars.ApplyCloses;
  SteelSettingVars.ApplyCloses = true;
  TSectionChooser dlg(&holder, false);
  dlg.show();
  Settle();
  ASSERT_TRUE(ClickRow(dlg, "203 x 203 x 60 UKC"));
  const int changed = projectChanged_;
  dlg.ApplyButton()->click();
  Settle();
  EXPECT_EQ(projectChanged_, changed);
  EXPECT_TRUE(dlg.isVisible());
  SteelSettingVars.ApplyCloses = closes;
}
