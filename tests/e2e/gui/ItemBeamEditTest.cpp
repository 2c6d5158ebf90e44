// The beam edit dialog over the five beams of the sample: opened from each beam's sheet
// window with View > Edit (F2) and once by a double click in the project manager, every page
// it shows for the beam's kind pictured, the dialogs its pages open (the section chooser,
// the standard timber dimensions, the brought-forward load choice, the masonry strength)
// pictured and cancelled, and the dialog closed with nothing changed: the beam's sheet
// reads as it did before.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ItemSession.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BearingPage.h"
#include "beam/gui/SteelDesignPage.h"
#include "beam/gui/TimberDesignPage.h"
#include "support/EachRow.h"

namespace {

struct BeamCase {
  const char* window;    // part of the sheet window's caption
  const char* name;      // the picture names' part
  const char* location;  // the beam's location as the dialog shows it
  bool steel;
  bool timber;
};

const BeamCase kBeams[] = {
    {"ITEM 1: BEAM LOADS", "beam1_loads_only", "Roof beam", false, false},
    {"2: STEEL CHECK", "beam2_steel", "Floor beam", true, false},
    {"3: TIMBER DESIGN", "beam3_timber", "Joist", false, true},
    {"4: TIMBER CHECK", "beam4_glulam", "Glulam beam", false, true},
    {"5: TIMBER CHECK", "beam5_flitch", "Flitch beam", false, true},
};

QString TabName(const QTabWidget* pages, int i) {
  // Both bearing pages read "Bearings": the page before says whose they are.
  QString name = pages->tabText(i).remove('&').toLower();
  if (name == "bearings") name = (pages->tabText(i - 1).remove('&').toLower()) + "_bearings";
  return name;
}

}  // namespace

class ItemBeamEdit : public ItemSession {
 protected:
  // Opens the edit dialog from the beam's sheet window as F2 does; the dialog.
  TLoadEditDlg* EditFromSheet(const BeamCase& c) {
    TViewer* v = Sheet(c.window);
    if (v == nullptr) return nullptr;
    Trigger("acEdit");
    TLoadEditDlg* dlg = TLoadEditDlg::Open();
    EXPECT_NE(dlg, nullptr) << c.window;
    if (dlg != nullptr) {
      EXPECT_TRUE(dlg->isVisible());
    }
    return dlg;
  }

  void CloseDialog(TLoadEditDlg* dlg) {
    ASSERT_FALSE(dlg->ApplyButton()->isEnabled()) << "the dialog holds a change it should not";
    dlg->CloseButton()->click();
    ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }
};

TEST_F(ItemBeamEdit, EveryPageOfEachBeamIsShownAndClosingChangesNothing) {
  txtest::EachRow(kBeams, [&](const BeamCase& c) {
    SCOPED_TRACE(c.window);
    TViewer* v = Sheet(c.window);
    ASSERT_NE(v, nullptr);
    const std::string before = Text(v);
    TLoadEditDlg* dlg = EditFromSheet(c);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->LocationEdit()->text(), c.location);
    EXPECT_EQ(dlg->SteelBox()->isChecked(), c.steel);
    EXPECT_EQ(dlg->TimberBox()->isChecked(), c.timber);
    QTabWidget* pages = dlg->Pages();
    QStringList shown;
    for (int i = 0; i < pages->count(); ++i) {
      // The pages of a design the beam does not have stay greyed in the strip.
      if (!dlg->PageEnabled(i)) continue;
      pages->setCurrentIndex(i);
      txtest::Settle();
      shown << pages->tabText(i).remove('&');  // as the user reads it, without its access key's mark
      Picture(dlg, "item_" + QString(c.name) + "_" + TabName(pages, i));
    }
    QStringList expected{"Loads"};
    if (c.steel) expected << "Steel" << "Bearings";
    if (c.timber) expected << "Timber" << "Bearings";
    EXPECT_EQ(shown, expected);
    CloseDialog(dlg);
    EXPECT_EQ(Text(v), before) << "closing the dialog changed the sheet";
    EXPECT_EQ(ProgramComplaints(), "");
  });
}

TEST_F(ItemBeamEdit, ADoubleClickInTheProjectManagerShowsTheBeamForEditing) {
  // The double click brings the item's window forward (another one is active first); F2
  // then edits it.
  Sheet("ITEM 1: BEAM LOADS");
  DoubleClickManagerLine(1);  // "2: Beam: Floor beam"
  QMdiSubWindow* active = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(active, nullptr);
  EXPECT_TRUE(active->windowTitle().startsWith("2: STEEL CHECK")) << active->windowTitle().toStdString();
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->ItemId(), 2);
  EXPECT_EQ(dlg->LocationEdit()->text(), "Floor beam");
  Picture(dlg, "item_beam2_from_project_manager");
  CloseDialog(dlg);
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemBeamEdit, TheLoadsPageBringsAReactionForward) {
  // Item 1 is the first item: nothing comes before it to bring forward, so the floor beam.
  TViewer* v = Sheet(kBeams[1].window);
  const std::string before = Text(v);
  TLoadEditDlg* dlg = EditFromSheet(kBeams[1]);
  ASSERT_NE(dlg, nullptr);
  const std::string shown = OpenModal([&] { dlg->BFButton()->click(); }, "item_beam2_loads_bf_load");
  EXPECT_EQ(shown, "TBFBeamDialog");
  CloseDialog(dlg);
  EXPECT_EQ(Text(v), before);
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemBeamEdit, TheSteelPagesOpenTheSectionChooserAndTheBearingChoices) {
  TViewer* v = Sheet(kBeams[1].window);
  const std::string before = Text(v);
  TLoadEditDlg* dlg = EditFromSheet(kBeams[1]);
  ASSERT_NE(dlg, nullptr);
  dlg->ShowPage(TLoadEditDlg::pgSteel);
  txtest::Settle();
  TSteelDesignPage* steel = dlg->SteelPage();
  ASSERT_TRUE(steel->SectionButton()->isVisible());
  std::string sections;
  EXPECT_EQ(OpenModal([&] { steel->SectionButton()->click(); }, "item_beam2_steel_section_chooser",
                      [&](QWidget* w) {
                        auto* chooser = qobject_cast<QDialog*>(w);
                        sections = w->windowTitle().toStdString();
                        chooser->reject();
                      }),
            "TSectionChooser");
  EXPECT_NE(sections.find("SELECT SECTION"), std::string::npos) << sections;

  dlg->ShowPage(TLoadEditDlg::pgSteelBearings);
  txtest::Settle();
  TBearingPage* bearings = dlg->SteelBearingPage();
  // The masonry strength of each end's wall.
  std::vector<QPushButton*> wizards;
  for (QPushButton* b : bearings->findChildren<QPushButton*>())
    if (b->toolTip() == "Masonry strength wizard" && b->isVisible()) wizards.push_back(b);
  ASSERT_EQ(wizards.size(), 2u) << "one wizard button for each end";
  for (int end = 0; end < 2; ++end)
    EXPECT_EQ(OpenModal([&] { wizards[end]->click(); }, QString("item_beam2_bearing_end%1_masonry").arg(end + 1)),
              "TBrickDialog");
  // A brought-forward load on the first end: the box is ticked to reach the button, the
  // choice cancelled, and Undo reads the page from the beam again.
  bearings->AddLoadBox(0)->setChecked(true);
  ASSERT_TRUE(bearings->BroughtForwardButton(0)->isEnabled());
  Picture(dlg, "item_beam2_bearing_end1_add_load");
  EXPECT_EQ(OpenModal([&] { bearings->BroughtForwardButton(0)->click(); }, "item_beam2_bearing_end1_bf_load"),
            "TBFBeamDialog");
  dlg->UndoButton()->click();
  txtest::Settle();
  EXPECT_FALSE(bearings->AddLoadBox(0)->isChecked());
  CloseDialog(dlg);
  EXPECT_EQ(Text(v), before);
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemBeamEdit, TheTimberPageOpensTheStandardDimensions) {
  TViewer* v = Sheet(kBeams[2].window);
  const std::string before = Text(v);
  TLoadEditDlg* dlg = EditFromSheet(kBeams[2]);
  ASSERT_NE(dlg, nullptr);
  dlg->ShowPage(TLoadEditDlg::pgTimber);
  txtest::Settle();
  QPushButton* dims = dlg->TimberPage()->StdDimsButton();
  ASSERT_TRUE(dims->isVisible());
  std::string title;
  EXPECT_EQ(OpenModal([&] { dims->click(); }, "item_beam3_timber_std_dims",
                      [&](QWidget* w) {
                        title = w->windowTitle().toStdString();
                        qobject_cast<QDialog*>(w)->reject();
                      }),
            "TStdTimDimDlg");
  EXPECT_NE(title.find("STANDARD TIMBER DIMENSIONS"), std::string::npos) << title;
  CloseDialog(dlg);
  EXPECT_EQ(Text(v), before);
  EXPECT_EQ(ProgramComplaints(), "");
}
