// The design and bearing pages of the beam edit dialog on a timber beam of the project,
// driven as the user drives them: sizes left to be selected, a padstone chosen at R1, Apply,
// and the timber sheet then shows what was chosen. A double click on a bearing length marks
// only its own page changed, and the pages of the other kind keep their data. Pictures of
// each page go to the build folder.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "core/gui/EditingGrid.h"
#include "BeamPageAnswers.h"
#include "beam/bearings/Bearings.h"
#include "beam/item/BeamDesignObjects.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/StlBeam.h"
#include "steel/SteelSettings.h"
#include "beam/gui/DesignPageHooks.h"
#include "core/gui/HelpTopics.h"
#include <QLabel>
#include "beam/gui/BearingPage.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/SteelDesignPage.h"
#include "beam/gui/TimberDesignPage.h"
#include "beam/gui/StdNotesBar.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "timber/gui/StdTimberDimsDialog.h"
#include "beam/BeamEditPlaces.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/QtConvert.h"
#include "core/gui/ModalHelper.h"
#include "fakes/RecordingUserMessages.h"
#include "core/items/ItemListHooks.h"
#include "shell/ItemDataMessages.h"
#include "shell/gui/DesignDataHooksSetup.h"
#include "timber/StdDims.h"
#include "timber/TimberBeam.h"
#include "timber/TimberList.h"
#include "timber/TimberRegistration.h"
#include "PictureFolder.h"
#include "support/EachRow.h"

using namespace beamedit;

namespace {

QString OutputFolder() { return txtest::PictureFolder("beam-dialogs"); }
using txtest::Settle;

bool HasLine(const TLines& lines, const std::string& fragment) {
  for (const std::string& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

std::string Joined(const TLines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The main window's design answers on top of the beam page answers, and the redisplay of a
// design view as the main window does it (views 3 and 4 are the timber pages).
class DesignPageMainWindow : public BeamPageMainWindow {
 public:
  DesignPageMainWindow() {
    InstallSteelDataMessages(*this);
    InstallTimberDataMessages(*this);
    SetHandler(wmRedisplayItem, [](auto w, auto l) -> std::intptr_t {
      TBeam* b = BeamOf(w);
      if (b == nullptr) return 0;
      if (l == 3 || l == 4) b->TimDisp(doDefault);
      if (l == 1 || l == 2) b->StlDisp(doDefault);
      return 0;
    });
  }
};

class BeamDesignPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leTotal;
    CreateDefaultData();
    CreateTimberList();
    BeamStdDims = DefaultBeamStdDims;
    InstallTimberBeamMaker();
    ResetSteelCatalogue();
    std::string steelFile = TX_SOURCE_DIR "/data/UKSteel.dta";
    ASSERT_TRUE(ReadSteelFile(steelFile));
    InstallSteelBeamDesign();
    InstallDesignDataHooks();
    ItemListHooks().ListTimberGrades = ListTimberGrades;
    CreateItemList();
    // 1.5 kN/m over 3 m: R1 = R2 = 1.5 x 3 / 2 = 2.25 kN.
    beam_ = AddBeam(1, "B1", 3, {{'U', "floor", "1.5", "", ""}});
    beam_->SetWhat(TimBeam);
    TTimData& d = *beam_->Tim()->Data;
    d.bXP = "47";
    d.dXP = "200";
    d.Members = 1;
    d.ENet = 0;
    d.GradeNo = TimberList->IndexOf("C24");
    d.SpanMaxDefXP = "0.003L";
    d.FlagIf = 99;
    beam_->Tim()->SetEdited(true);
    beam_->TimDisp(doDefault);
  }
  void TearDown() override {
    if (TLoadEditDlg* d = TLoadEditDlg::Open()) {
      if (d->AnyChanged())
        OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
      d->SetItemId(0);
      d->close();
    }
    Settle();
    txp::DiscardPostedMessages();
    FreeItemList();
    SetTimBeamMaker({});
    SetStlBeamMaker({});
    ItemListHooks().ListTimberGrades = {};
    ResetSteelCatalogue();
    FreeTimberList();
    FreeDefaultData();
  }

  TLoadEditDlg* OpenOn(int item, int page) {
    EditLoads(item, page);
    Settle();
    TLoadEditDlg* d = TLoadEditDlg::Open();
    EXPECT_NE(d, nullptr);
    return d;
  }

  void Picture(TLoadEditDlg* d, const QString& name) {
    d->resize(760, 720);
    Settle();
    EXPECT_TRUE(d->grab().save(OutputFolder() + "/" + name + ".png"));
  }

  // Answers the next confirm-changes question with the button button picks, and notes what it
  // asked.
  void AnswerChanges(std::function<QPushButton*(ConfirmChangesDialog*)> button) {
    asked_.clear();
    OnModal([this, button](QWidget* w) {
      auto* c = qobject_cast<ConfirmChangesDialog*>(w);
      ASSERT_NE(c, nullptr);
      asked_ = (c->windowTitle() + " / " + c->messageLabel()->text()).toStdString();
      button(c)->click();
    });
  }

  DesignPageMainWindow main_;
  RecordingUserMessages messages_;
  TBeam* beam_ = nullptr;
  std::string asked_;
};

// Depth "?" at width 47, C24 single member, 3 m span, 1.5 kN/m, limit 0.003L = 9 mm: by
// hand 175 fails (I = 47 x 175^3/12 = 2099 cm4, EI = 151.1 kNm2 with E 7200, bending
// deflection 5 x 1.5 x 3^4/(384 x 151.1) = 10.47 mm > 9) and 195 passes (I = 2904 cm4,
// EI = 209.1 kNm2, 7.57 + 0.49 shear = 8.06 mm; fb = 1687.5/297.9 = 5.67 N/mm2 <= 7.86).
TEST_F(BeamDesignPagesTest, TimberSizesLeftToSelectionShowTheSelectedSizeAfterApply) {
  TLoadEditDlg* d = OpenOn(1, 3);
  ASSERT_TRUE(d->PageEnabled(1 + TLoadEditDlg::pgTimber));
  EXPECT_FALSE(d->PageEnabled(1 + TLoadEditDlg::pgSteel));
  EXPECT_EQ(d->Page(), 1 + TLoadEditDlg::pgTimber);
  TTimberDesignPage* page = d->TimberPage();
  EXPECT_EQ(page->Width()->currentText(), "47");
  EXPECT_EQ(page->Grade()->currentText(), "C24");
  page->Depth()->setCurrentText("");  // cleared: to be selected
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgTimber));
  Picture(d, "beam-edit-timber-page");
  ASSERT_TRUE(d->Apply());
  Settle();
  TBaseTimBeam* tim = beam_->Tim();
  EXPECT_EQ(tim->Data->dXP, "? 195");
  EXPECT_NE(tim->GetCaption().find("47x195"), std::string::npos) << tim->GetCaption();
  EXPECT_FALSE(d->PageChanged(TLoadEditDlg::pgTimber));
  // The page shows the design as it now stands.
  EXPECT_EQ(page->Depth()->currentText(), "? 195");
}

// Without a grade list (the timber list not read) the page leaves the member's grade alone
// instead of writing the first entry of an empty list.
TEST_F(BeamDesignPagesTest, AnEmptyGradeListLeavesTheGradeAlone) {
  ItemListHooks().ListTimberGrades = {};
  const int grade = beam_->Tim()->Data->GradeNo;
  ASSERT_GT(grade, 0);
  TLoadEditDlg* d = OpenOn(1, 3);
  d->TimberPage()->Width()->setCurrentText("50");
  ASSERT_TRUE(d->Apply());
  EXPECT_EQ(beam_->Tim()->Data->bXP, "50");
  EXPECT_EQ(beam_->Tim()->Data->GradeNo, grade);
}

// Padstone 440 x 100 x 215 at R1 in a total-load project with "% Live" 100: the factor is
// 1.4 + 100 x 0.2/100 = 1.6, so the factored reaction is 2.25 x 1.6 = 3.60 kN.
TEST_F(BeamDesignPagesTest, APadstoneAtR1ShowsItsCheckOnTheSheet) {
  TLoadEditDlg* d = OpenOn(1, 4);
  TBearingPage* page = d->TimberBearingPage();
  page->TypeButton(0, brPadstone)->click();
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgTimberBearings));
  page->Strength(0)->setText("0.850");
  page->Width(0)->setValue(100);
  page->Length(0)->setValue(440);
  page->Height(0)->setValue(215);
  page->PercentLive()->setValue(100);
  Picture(d, "beam-edit-timber-bearings-page");
  ASSERT_TRUE(d->Apply());
  Settle();
  TBearings* b = beam_->Tim()->Bearings;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->BTyp[0], brPadstone);
  EXPECT_FLOAT_EQ(b->Factor, 1.6f);
  const TLines& sheet = beam_->Tim()->DispLines;
  EXPECT_TRUE(HasLine(sheet, "R1: 440 x 100 x 215h mm padstone")) << Joined(sheet);
  EXPECT_TRUE(HasLine(sheet, "Factored reaction = 2.25 x 1.60 = 3.60 kN")) << Joined(sheet);
  EXPECT_FALSE(HasLine(sheet, "R2: 440")) << Joined(sheet);
}

// A masonry strength or an additional load typed so that it cannot be read ("12,5" on a desktop
// writing a decimal point was stored as 125 N/mm2; "2x" and "0.02W" as 2 and 0.02) leaves the
// page unapplied, the message naming the field; the bearings keep what they had.
TEST_F(BeamDesignPagesTest, ABearingFieldThatCannotBeReadIsNotApplied) {
  struct Case {
    bool strength;
    const char* typed;
    const char* name;
  };
  for (const Case& c : {Case{true, "12,5", "The masonry strength at R1"}, Case{true, "2x", "The masonry strength at R1"},
                        Case{false, "0.02W", "The additional load at R1"}, Case{false, "2x", "The additional load at R1"}}) {
    SCOPED_TRACE(c.typed);
    messages_.Clear();
    TLoadEditDlg* d = OpenOn(1, 4);
    TBearingPage* page = d->TimberBearingPage();
    page->TypeButton(0, brPadstone)->click();
    if (c.strength) {
      page->Strength(0)->setText(c.typed);
    } else {
      page->Strength(0)->setText("0.850");
      page->AddLoadBox(0)->click();
      page->AddLoadLive(0)->setText(c.typed);
    }
    EXPECT_FALSE(d->Apply());
    Settle();
    EXPECT_TRUE(messages_.Contains(std::string(c.name) + " \"" + c.typed + "\" cannot be read"));
    EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgTimberBearings));
    const TBearings* b = beam_->Tim()->Bearings;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->BTyp[0], brNone);
    EXPECT_FALSE(b->IncAddLoad[0]);
    page->TypeButton(0, brNone)->click();
    page->Strength(0)->setText("0.700");
    if (!c.strength) page->AddLoadBox(0)->click();
    ASSERT_TRUE(d->Apply());
    Settle();
  }
}

// A double click on a bearing length of the timber beam sets it to its smallest value and
// marks the timber bearing page changed, not the steel one.
TEST_F(BeamDesignPagesTest, ADoubleClickOnATimberBearingMarksOnlyItsOwnPage) {
  TLoadEditDlg* d = OpenOn(1, 4);
  TBearingPage* page = d->TimberBearingPage();
  page->TypeButton(0, brPadstone)->click();
  page->Length(0)->setValue(600);
  d->SetPageChanged(TLoadEditDlg::pgTimberBearings, false);
  QLineEdit* field = page->Length(0)->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(field, &dbl);
  EXPECT_EQ(page->Length(0)->value(), page->Length(0)->minimum());
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgTimberBearings));
  EXPECT_FALSE(d->PageChanged(TLoadEditDlg::pgSteelBearings));
  EXPECT_FALSE(d->PageChanged(TLoadEditDlg::pgSteel));
}

// Switching a timber beam to steel and back: the timber data stays as it was (nothing of
// the steel page goes into it), and the steel page shows the steel design's own data.
TEST_F(BeamDesignPagesTest, SwitchingTheKindKeepsEachDesignsDataApart) {
  TLoadEditDlg* d = OpenOn(1, 3);
  const std::string width = beam_->Tim()->Data->bXP;
  const int grade = beam_->Tim()->Data->GradeNo;
  d->Pages()->setCurrentIndex(0);  // the kind boxes are on the loads page
  d->TimberBox()->click();
  d->SteelBox()->click();
  Settle();
  EXPECT_TRUE(d->PageEnabled(1 + TLoadEditDlg::pgSteel));
  EXPECT_FALSE(d->PageEnabled(1 + TLoadEditDlg::pgTimber));
  ASSERT_NE(beam_->Stl(), nullptr);
  d->ShowPage(TLoadEditDlg::pgSteel);
  d->SteelPage()->Grade()->setCurrentIndex(1);  // S355
  d->SteelPage()->MinWidth()->setValue(120);
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgSteel));
  Picture(d, "beam-edit-steel-page");
  // Leaving the steel page asks about its changes: applied.
  AnswerChanges([](ConfirmChangesDialog* c) { return c->applyButton(); });
  d->ShowPage(TLoadEditDlg::pgSteelBearings);
  Settle();
  EXPECT_EQ(asked_, "Item 1 / Steel design data has changed");
  EXPECT_EQ(d->Page(), 1 + TLoadEditDlg::pgSteelBearings);
  Picture(d, "beam-edit-steel-bearings-page");
  EXPECT_EQ(beam_->Stl()->Data->Grade, S355);
  EXPECT_EQ(beam_->Stl()->Data->MinW, 120);
  EXPECT_EQ(beam_->Tim()->Data->bXP, width);
  EXPECT_EQ(beam_->Tim()->Data->GradeNo, grade);
  d->Pages()->setCurrentIndex(0);
  d->SteelBox()->click();
  d->TimberBox()->click();
  Settle();
  EXPECT_TRUE(d->PageEnabled(1 + TLoadEditDlg::pgTimber));
  EXPECT_EQ(d->TimberPage()->Width()->currentText().toStdString(), width);
  EXPECT_EQ(beam_->Stl()->Data->Grade, S355);  // kept by the beam while it is timber
}

// Glulam, 12 laminations of 45 mm: depth 12 x 45 = 540 mm. The grade chosen is GL28h,
// whose mean E in the timber data file is 12300 N/mm2; the page shows that grade and its E
// (the position of GL28h in the glulam list would have given C16's 8800).
TEST_F(BeamDesignPagesTest, AGlulamGradeShowsItsOwnEAndIsWrittenWithItsLaminations) {
  TLoadEditDlg* d = OpenOn(1, 3);
  TTimberDesignPage* page = d->TimberPage();
  page->GradeTabs()->setCurrentIndex(1);
  page->Laminations()->setValue(12);
  page->LaminationThickness()->setCurrentText("45");
  ASSERT_GE(page->GlulamGrade()->findText("GL28h"), 0);
  page->GlulamGrade()->setCurrentText("GL28h");
  EXPECT_EQ(page->Depth()->currentText(), "540mm");
  EXPECT_EQ(page->Grade()->currentText(), "GL28h");
  EXPECT_EQ(page->EValue()->value(), 12300);
  EXPECT_FALSE(page->EValue()->isEnabled());
  Picture(d, "beam-edit-timber-glulam-page");
  ASSERT_TRUE(d->Apply());
  Settle();
  const TTimData& data = *beam_->Tim()->Data;
  EXPECT_TRUE(data.IsGlulam);
  EXPECT_EQ(data.GradeNo, TimberList->IndexOf("GL28h"));
  EXPECT_EQ(data.GlulamLamCt, 12);
  EXPECT_EQ(data.GlulamLamThk, 45);
  EXPECT_EQ(data.dXP, "540");
}

// A steel beam on a circular hollow section: its bearings offer no padstone or plate, and a
// padstone it had shows, and is written back, as user defined.
TEST_F(BeamDesignPagesTest, ACircularHollowSectionHasNoPadstoneOrPlate) {
  beam_->SetWhat(StlBeam);
  TAbstractStlBeam* stl = beam_->Stl();
  ASSERT_NE(stl, nullptr);
  stl->ThisStl = SectionByName("168.3x10 CHS");
  ASSERT_NE(stl->ThisStl, nullptr);
  stl->Bearings->BTyp[0] = brPadstone;
  TLoadEditDlg* d = OpenOn(1, 2);
  TBearingPage* page = d->SteelBearingPage();
  for (int end = 0; end < 2; ++end) {
    EXPECT_FALSE(page->TypeButton(end, brPadstone)->isEnabled());
    EXPECT_FALSE(page->TypeButton(end, brPlate)->isEnabled());
    EXPECT_TRUE(page->TypeButton(end, brUser)->isEnabled());
  }
  EXPECT_TRUE(page->TypeButton(0, brUser)->isChecked());
  page->Width(0)->setValue(120);  // any edit, so that the page is written
  ASSERT_TRUE(d->Apply());
  EXPECT_EQ(stl->Bearings->BTyp[0], brUser);

  // An I section takes a padstone again.
  stl->ThisStl = SectionByName("203x203x46 UC");
  d->Undo();
  EXPECT_TRUE(page->TypeButton(0, brPadstone)->isEnabled());
}

// In a total-load project the flitch "Dead/live" fields and the timber bearings' "% Dead"
// and "% Live" are one figure: flitch dead 30 gives "% Live" 70, written as the factor
// 1.4 + 70 x 0.2 / 100 = 1.54; "% Live" 100 on the bearing page gives flitch dead 0.
TEST_F(BeamDesignPagesTest, TheFlitchDeadLiveFieldsAndTheBearingPercentagesAreOneFigure) {
  TLoadEditDlg* d = OpenOn(1, 3);
  TTimberDesignPage* page = d->TimberPage();
  page->Flitch()->click();
  EXPECT_TRUE(page->FlitchDead()->isVisibleTo(page));
  page->FlitchDead()->setValue(30);
  EXPECT_EQ(page->FlitchLive()->value(), 70);
  EXPECT_EQ(d->TimberBearingPage()->PercentLive()->value(), 70);
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgTimberBearings)) << "the factor is the bearings'";
  Picture(d, "beam-edit-timber-flitch-page");
  ASSERT_TRUE(d->Apply());
  EXPECT_NEAR(beam_->Tim()->Bearings->Factor, 1.54f, 1e-6);

  d->TimberBearingPage()->PercentLive()->setValue(100);
  EXPECT_EQ(page->FlitchDead()->value(), 0);
  EXPECT_EQ(page->FlitchLive()->value(), 100);
}

// "Change std dims" edits the standard beam sizes and the width and depth lists follow,
// each entry as written between the commas ("2no 47" keeps its blank).
TEST_F(BeamDesignPagesTest, ChangeStdDimsFillsTheSizeListsAgain) {
  TLoadEditDlg* d = OpenOn(1, 3);
  TTimberDesignPage* page = d->TimberPage();
  EXPECT_GE(page->Width()->findText("2no 47"), 0);
  OnModal([](QWidget* w) {
    auto* dims = qobject_cast<TStdTimDimDlg*>(w);
    ASSERT_NE(dims, nullptr);
    EXPECT_EQ(dims->windowTitle(), "STANDARD TIMBER DIMENSIONS");
    EXPECT_TRUE(dims->grab().save(OutputFolder() + "/standard-timber-dimensions.png"));
    dims->Widths()->setText("38, 2no 63,75");
    dims->Depths()->setText("?,100mm,150mm");
    dims->OKButton()->click();
  });
  page->StdDimsButton()->click();
  Settle();
  EXPECT_EQ(BeamStdDims.Widths, "38, 2no 63,75");
  ASSERT_EQ(page->Width()->count(), 3);
  EXPECT_EQ(page->Width()->itemText(1), "2no 63");
  ASSERT_EQ(page->Depth()->count(), 3);
  EXPECT_EQ(page->Depth()->itemText(2), "150mm");
  EXPECT_EQ(page->Width()->currentText(), "47") << "the beam's own width stays";
  BeamStdDims = DefaultBeamStdDims;
}

// The steel and timber pages and each bearing end take standard notes from the library.
TEST_F(BeamDesignPagesTest, TheDesignPagesTakeStandardNotes) {
  TLoadEditDlg* d = OpenOn(1, 3);
  TStdNotesBar* bar = d->TimberPage()->StdNotes();
  ASSERT_NE(bar, nullptr);
  const bool any = bar->List()->count() > 0;
  EXPECT_EQ(bar->UseButton()->isEnabled(), any);
  EXPECT_TRUE(bar->EditorButton()->isEnabled());
  // An end with no bearing has no notes to take.
  TBearingPage* bearings = d->TimberBearingPage();
  bearings->TypeButton(0, brNone)->click();
  EXPECT_FALSE(bearings->StdNotes(0)->EditorButton()->isEnabled());
  bearings->TypeButton(0, brUser)->click();
  EXPECT_TRUE(bearings->StdNotes(0)->EditorButton()->isEnabled());
}

// "B/F load" of a bearing end brings a reaction of an earlier item forward as the end's
// additional load: in a total-load project dead "0" and live "#1R2", with no position asked.
TEST_F(BeamDesignPagesTest, ABearingsAdditionalLoadIsBroughtForwardFromAnEarlierItem) {
  TBeam* second = AddBeam(2, "B2", 4, {{'U', "floor", "3", "", ""}});
  second->SetWhat(TimBeam);
  TLoadEditDlg* d = OpenOn(2, 4);
  TBearingPage* page = d->TimberBearingPage();
  EXPECT_FALSE(page->BroughtForwardButton(0)->isEnabled()) << "no additional load yet";
  page->AddLoadBox(0)->click();
  ASSERT_TRUE(page->BroughtForwardButton(0)->isEnabled());
  bool positionHidden = false;
  OnModal([&positionHidden](QWidget* w) {
    auto* bf = qobject_cast<TBFBeamDialog*>(w);
    ASSERT_NE(bf, nullptr);
    positionHidden = !bf->PositionEdit()->isVisible();
    ASSERT_EQ(bf->List()->count(), 1);
    bf->List()->setCurrentRow(0);
    bf->ReactionButton(2)->setChecked(true);
    bf->OKButton()->click();
  });
  page->BroughtForwardButton(0)->click();
  Settle();
  EXPECT_TRUE(positionHidden);
  EXPECT_EQ(page->AddLoadDesc(0)->text(), "Beam: B1 : R2");
  EXPECT_EQ(page->AddLoadDead(0)->text(), "0");
  EXPECT_EQ(page->AddLoadLive(0)->text(), "#1R2");
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgTimberBearings));
  ASSERT_TRUE(d->Apply());
  const TBearings& b = *second->Tim()->Bearings;
  EXPECT_TRUE(b.IncAddLoad[0]);
  EXPECT_EQ(b.AddLoadDesc[0], "Beam: B1 : R2");
  EXPECT_EQ(b.AddLoadLiveXP[0], "#1R2");
}

}  // namespace

// The page tabs are drawn in the tab colours: the open page's tab in its colour with a lighter
// rim, the other tabs in their own colours toned down; the steel tabs of a timber beam are
// greyed. With "Tabs use theme" the strip is left to the visual style. Closing resets the flags.
TEST_F(BeamDesignPagesTest, TheTabsAreDrawnInTheTabColoursOrByTheTheme) {
  BeamEditPlaces().TabsUseTheme = false;
  TLoadEditDlg* d = OpenOn(1, 3);
  auto* bar = qobject_cast<ColourTabBar*>(d->Pages()->tabBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->themed());
  Picture(d, "beam-edit-colour-tabs");
  const QImage strip = bar->grab().toImage();
  const int active = 1 + TLoadEditDlg::pgTimber;
  ASSERT_EQ(bar->currentIndex(), active);
  for (int i : {0, active, 1 + TLoadEditDlg::pgTimberBearings}) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(bar->isTabVisible(i));
    const QRect r = bar->tabRect(i);
    const TTabPaint paint = TabPaintColours(i, i == active);
    // Just inside the tab's corner lies the rim (the whole colour of an inactive tab); six pixels
    // in lies the core of the open tab.
    EXPECT_EQ(strip.pixelColor(r.left() + 1, r.top() + 1), ToQColor(paint.outer));
    EXPECT_EQ(strip.pixelColor(r.left() + 6, r.top() + 6), ToQColor(paint.inner));
  }
  // The open tab stands out from the others, and each shown tab keeps its own colour.
  EXPECT_NE(TabPaintColours(active, true).inner, TabPaintColours(0, false).outer);
  // The steel tab is drawn in the grey tint of its colour.
  const int steelTab = 1 + TLoadEditDlg::pgSteel;
  EXPECT_FALSE(d->PageEnabled(steelTab));
  EXPECT_FALSE(TabColourAsIs[steelTab]);
  const QRect sr = bar->tabRect(steelTab);
  EXPECT_EQ(strip.pixelColor(sr.left() + 1, sr.top() + 1), ToQColor(TabPaintColours(steelTab, false).outer));
  TabColourAsIs[steelTab] = true;
  const TColor asIs = TabPaintColours(steelTab, false).outer;
  TabColourAsIs[steelTab] = false;
  EXPECT_NE(ToQColor(asIs), strip.pixelColor(sr.left() + 1, sr.top() + 1)) << "the steel tab is not greyed";
  EXPECT_TRUE(TabColourAsIs[1 + TLoadEditDlg::pgTimber]);
  d->close();
  Settle();
  for (bool asIs : TabColourAsIs) EXPECT_TRUE(asIs);

  BeamEditPlaces().TabsUseTheme = true;
  d = OpenOn(1, 3);
  bar = qobject_cast<ColourTabBar*>(d->Pages()->tabBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->themed());
  Picture(d, "beam-edit-themed-tabs");
  BeamEditPlaces().TabsUseTheme = false;
}

// Each page sets the caption, the help topic, the focus, and has the main window bring up the
// beam's sheet of its design (view 3: the timber sheet; 0: the beam itself).
TEST_F(BeamDesignPagesTest, EachPageHasItsCaptionHelpFocusAndSheet) {
  TLoadEditDlg* d = OpenOn(1, 0);
  int opened = 0;
  SetHelpOpener([&opened](int context) { opened = context; });
  QPushButton* help = nullptr;
  for (QPushButton* b : d->findChildren<QPushButton*>())
    if (b->text() == "Help") help = b;
  ASSERT_NE(help, nullptr);
  struct Case {
    int page;
    const char* caption;
    int help;
    int view;
    QWidget* focus;
  } cases[] = {
      {3, "ITEM 1: TIMBER DESIGN PARAMETERS", 100028, 3, d->TimberPage()->Width()},
      {4, "ITEM 1: TIMBER BEARING DETAILS", 100025, 3, nullptr},
      {0, "ITEM 1: BEAM LOADING", 100020, 0, d->LocationEdit()},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.caption);
    main_.ClearLog();
    d->Pages()->setCurrentIndex(c.page);
    Settle();
    EXPECT_EQ(d->Page(), c.page);
    EXPECT_EQ(d->windowTitle().toStdString(), c.caption);
    help->click();
    EXPECT_EQ(opened, c.help);
    const auto shown = main_.Of(wmRedisplayItem);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().wParam, 1);
    EXPECT_EQ(shown.back().lParam, c.view);
    if (c.focus != nullptr) {
      QWidget* f = d->focusWidget();
      EXPECT_TRUE(f == c.focus || (f != nullptr && c.focus->isAncestorOf(f)))
          << (f != nullptr ? f->metaObject()->className() : "none");
    }
  });
  SetHelpOpener({});
}

// A page of a design the beam does not have leads back to the loads page and the question
// whether the beam should have it: No leaves the beam as it is, Yes makes it a steel/timber
// beam and opens the steel page.
TEST_F(BeamDesignPagesTest, ChoosingAPageOfAnotherDesignAsksToMakeTheBeamSo) {
  TLoadEditDlg* d = OpenOn(1, 0);
  ASSERT_FALSE(d->PageEnabled(1 + TLoadEditDlg::pgSteelBearings));
  messages_.QueueAnswers({mrNo});
  d->Pages()->setCurrentIndex(1 + TLoadEditDlg::pgSteelBearings);
  Settle();
  ASSERT_EQ(messages_.Dialogs().size(), 1u);
  EXPECT_EQ(messages_.Dialogs()[0].message, "Make this a steel/timber beam");
  EXPECT_EQ(d->Page(), 0);
  EXPECT_EQ(d->windowTitle(), "ITEM 1: BEAM LOADING");
  EXPECT_EQ(beam_->What(), TimBeam);
  EXPECT_FALSE(d->SteelBox()->isChecked());

  messages_.QueueAnswers({mrYes});
  d->Pages()->setCurrentIndex(1 + TLoadEditDlg::pgSteelBearings);
  Settle();
  EXPECT_EQ(beam_->What(), ABeam);
  EXPECT_TRUE(d->SteelBox()->isChecked());
  EXPECT_EQ(d->Page(), 1 + TLoadEditDlg::pgSteel);
  EXPECT_EQ(d->windowTitle(), "ITEM 1: STEEL DESIGN PARAMETERS");
  EXPECT_FALSE(d->AnyChanged());
}

// Unapplied work on one page is never lost or applied by another page: leaving a page asks
// about it ("Cancel" stays, "Abandon changes" reads the page again, "Apply changes" writes
// it), and Undo on the timber page reads only that page.
TEST_F(BeamDesignPagesTest, LeavingAPageSettlesItsChangesAndUndoKeepsToThePageShown) {
  TLoadEditDlg* d = OpenOn(1, 3);
  d->TimberPage()->Width()->setCurrentText("50");
  ASSERT_TRUE(d->PageChanged(TLoadEditDlg::pgTimber));
  AnswerChanges([](ConfirmChangesDialog* c) { return c->cancelButton(); });
  d->Pages()->setCurrentIndex(0);
  Settle();
  EXPECT_EQ(asked_, "Item 1 / Timber design data has changed");
  EXPECT_EQ(d->Page(), 1 + TLoadEditDlg::pgTimber);
  EXPECT_EQ(d->Pages()->currentIndex(), 1 + TLoadEditDlg::pgTimber);
  EXPECT_EQ(d->TimberPage()->Width()->currentText(), "50");
  EXPECT_EQ(beam_->Tim()->Data->bXP, "47");

  AnswerChanges([](ConfirmChangesDialog* c) { return c->abandonButton(); });
  d->Pages()->setCurrentIndex(1 + TLoadEditDlg::pgTimberBearings);
  Settle();
  EXPECT_EQ(d->Page(), 1 + TLoadEditDlg::pgTimberBearings);
  EXPECT_EQ(d->TimberPage()->Width()->currentText(), "47");
  EXPECT_FALSE(d->AnyChanged());

  // Loads edited, then the timber tab: asked; Cancel keeps the edit unapplied on the loads
  // page, Apply writes it before the timber page shows.
  d->Pages()->setCurrentIndex(0);
  Settle();
  const bool autoOW = beam_->AutoOW;
  d->AutoOWBox()->click();
  ASSERT_TRUE(d->LoadsChanged());
  AnswerChanges([](ConfirmChangesDialog* c) { return c->cancelButton(); });
  d->Pages()->setCurrentIndex(1 + TLoadEditDlg::pgTimber);
  Settle();
  EXPECT_EQ(asked_, "Item 1 / Load data has changed");
  EXPECT_EQ(d->Page(), 0);
  EXPECT_TRUE(d->LoadsChanged());
  EXPECT_EQ(beam_->AutoOW, autoOW);
  AnswerChanges([](ConfirmChangesDialog* c) { return c->applyButton(); });
  d->Pages()->setCurrentIndex(1 + TLoadEditDlg::pgTimber);
  Settle();
  EXPECT_EQ(d->Page(), 1 + TLoadEditDlg::pgTimber);
  EXPECT_EQ(beam_->AutoOW, !autoOW);
  d->TimberPage()->Width()->setCurrentText("60");
  EXPECT_TRUE(d->UndoButton()->isEnabled());
  d->UndoButton()->click();
  EXPECT_EQ(d->TimberPage()->Width()->currentText(), "47");
  EXPECT_EQ(d->AutoOWBox()->isChecked(), !autoOW);
  EXPECT_FALSE(d->AnyChanged());
}

// Ticking "Steel" reads the new steel design only: the unapplied load edit stays unapplied
// (and Apply on the loads page still writes it), and the timber design is not read again.
TEST_F(BeamDesignPagesTest, TickingAKindReadsOnlyTheNewDesign) {
  TLoadEditDlg* d = OpenOn(1, 0);
  d->AutoOWBox()->click();
  const bool typed = d->AutoOWBox()->isChecked();
  main_.ClearLog();
  d->SteelBox()->click();
  Settle();
  EXPECT_EQ(main_.CountOf(wmGetStlData), 1);
  EXPECT_EQ(main_.CountOf(wmGetTimData), 0) << "the timber page was read again";
  EXPECT_TRUE(d->LoadsChanged());
  EXPECT_TRUE(d->ApplyButton()->isEnabled());
  EXPECT_EQ(d->AutoOWBox()->isChecked(), typed);
  ASSERT_TRUE(d->Apply());
  EXPECT_EQ(beam_->AutoOW, typed);
  EXPECT_EQ(beam_->What(), ABeam);
}

// The button showing the section asks about the steel page's own changes and writes nothing
// of another page; each choice the chooser makes shows on the page at once.
TEST_F(BeamDesignPagesTest, TheSectionButtonSettlesOnlyTheSteelPage) {
  beam_->SetWhat(StlBeam);
  TAbstractStlBeam* stl = beam_->Stl();
  ASSERT_NE(stl, nullptr);
  TLoadEditDlg* d = OpenOn(1, 1);
  const int minW = stl->Data->MinW;
  d->SteelPage()->MinWidth()->setValue(minW + 50);
  QString during;
  bool ran = false;
  ChooseBeamSection = [&](QWidget*, int item, std::function<void()> chosen) {
    ran = true;
    EXPECT_EQ(item, 1);
    stl->ThisStl = SectionByName("203x203x46 UC");
    chosen();
    txp::PumpPostedMessages();
    during = d->SteelPage()->SectionButton()->text().remove('&');
    return true;
  };
  AnswerChanges([](ConfirmChangesDialog* c) { return c->abandonButton(); });
  d->SteelPage()->SectionButton()->click();
  Settle();
  EXPECT_EQ(asked_, "Item 1 / Steel design data has changed");
  EXPECT_TRUE(ran);
  EXPECT_EQ(stl->Data->MinW, minW) << "the abandoned width was written";
  EXPECT_EQ(d->SteelPage()->MinWidth()->value(), minW);
  EXPECT_EQ(stl->Data->SSort, soCheck);
  EXPECT_EQ(during, "203x203x46 UC");
  EXPECT_FALSE(d->AnyChanged());
}

// The steel page: grade names by the setting, the Advance hints of the design modes, and
// "check" applying an unchanged page at once. In a dead + live project the bearing page
// shows no "% Dead" / "% Live" texts without their fields.
TEST_F(BeamDesignPagesTest, TheSteelPageFollowsTheSettingsAndCheckAppliesAtOnce) {
  const int pref = SteelSettingVars.StlGradeNamePref;
  SteelSettingVars.StlGradeNamePref = 1;
  main_.Answer(wmGetAdvanceOption, 2);
  beam_->SetWhat(StlBeam);
  TAbstractStlBeam* stl = beam_->Stl();
  stl->Data->SSort = soWeight;
  TLoadEditDlg* d = OpenOn(1, 1);
  SteelSettingVars.StlGradeNamePref = pref;
  TSteelDesignPage* page = d->SteelPage();
  EXPECT_EQ(page->Grade()->itemText(0), "43");
  EXPECT_EQ(page->Grade()->itemText(1), "50");
  EXPECT_EQ(page->WeightMode()->toolTip(), "Additional Advance sections will be skipped");
  EXPECT_EQ(page->DepthMode()->toolTip(), "Additional Advance sections will be skipped");
  ASSERT_TRUE(page->WeightMode()->isChecked());
  page->CheckMode()->click();
  Settle();
  EXPECT_EQ(stl->Data->SSort, soCheck) << "check did not apply the unchanged page";
  EXPECT_FALSE(d->AnyChanged());
  for (QCheckBox* b : page->FamilyBoxes()) EXPECT_FALSE(b->isEnabled());

  // With another change first, check is one more change of the page.
  page->WeightMode()->click();
  page->CheckMode()->click();
  EXPECT_TRUE(d->PageChanged(TLoadEditDlg::pgSteel));
  EXPECT_EQ(stl->Data->SSort, soCheck);
}

TEST_F(BeamDesignPagesTest, ADeadAndLiveProjectShowsNoPercentagesOnTheBearingPages) {
  ProjectInfo.LoadEntry = leDeadLive;
  TLoadEditDlg* d = OpenOn(1, 4);
  TBearingPage* page = d->TimberBearingPage();
  for (QLabel* l : page->findChildren<QLabel*>()) {
    EXPECT_NE(l->text(), "% Dead");
    EXPECT_NE(l->text(), "% Live");
    EXPECT_NE(l->text(), "taken as");
  }
  EXPECT_FALSE(page->PercentLive()->isVisibleTo(page));
  Picture(d, "beam-edit-timber-bearings-dead-live");
}

// A load still being typed in its cell when another tab is chosen, or the dialog closed, is
// asked about like any other unapplied load: it is neither lost nor written unasked.
TEST_F(BeamDesignPagesTest, ALoadStillBeingTypedIsAskedAboutBeforeAnotherPageShows) {
  TLoadEditDlg* d = OpenOn(1, 0);
  d->show();
  Settle();
  TEditingGrid* g = d->Grid();
  g->setFocus();
  g->setCurrentCell(0, lcW1);
  g->EditCell(0, lcW1);
  Settle();
  auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
  ASSERT_NE(editor, nullptr);
  editor->setText("2.5");
  ASSERT_FALSE(d->LoadsChanged()) << "the text is not yet confirmed";
  AnswerChanges([](ConfirmChangesDialog* c) { return c->cancelButton(); });
  d->Pages()->setCurrentIndex(1 + TLoadEditDlg::pgTimber);
  Settle();
  EXPECT_EQ(asked_, "Item 1 / Load data has changed");
  EXPECT_EQ(d->Page(), 0);
  EXPECT_EQ(d->Table().Row(1).Ld1XP, "2.5");
  EXPECT_EQ(beam_->Loads[0]->Ld1XP(), "1.5") << "written unasked";

  // Undone, typed again, and the dialog closed while the cell is still open.
  d->Undo();
  g->setFocus();
  g->setCurrentCell(0, lcW1);
  g->EditCell(0, lcW1);
  Settle();
  editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
  ASSERT_NE(editor, nullptr);
  editor->setText("3.5");
  AnswerChanges([](ConfirmChangesDialog* c) { return c->cancelButton(); });
  d->close();
  Settle();
  EXPECT_EQ(asked_, "Item 1 / Load data has changed");
  EXPECT_TRUE(d->isVisible()) << "closed, losing the load";
  EXPECT_EQ(beam_->Loads[0]->Ld1XP(), "1.5");
}
