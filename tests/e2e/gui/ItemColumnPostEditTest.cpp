// The column and post edit dialogs over the sample's steel column (item 6) and timber post
// (item 7): opened from the item's sheet window with View > Edit (F2), every page pictured,
// the dialogs the pages open (the section chooser, the standard timber dimensions) pictured and cancelled, and the dialog closed with nothing
// changed: the item's sheet reads as it did before.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "ItemSession.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

template <class Dlg>
void CloseUnchanged(Dlg* dlg) {
  ASSERT_FALSE(dlg->ApplyButton()->isEnabled()) << "the dialog holds a change it should not";
  QPointer<Dlg> guard(dlg);
  dlg->close();
  ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));
  txtest::Settle();
}

}  // namespace

TEST_F(ItemSession, TheColumnDialogShowsItsPagesAndTheSectionChooser) {
  TViewer* v = Sheet("6: COLUMN CHECK");
  ASSERT_NE(v, nullptr);
  const std::string before = Text(v);
  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->ItemId(), 6);
  EXPECT_EQ(dlg->LocationEdit()->text(), "Grid C3");
  QTabWidget* pages = dlg->Pages();
  QStringList shown;
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    txtest::Settle();
    shown << pages->tabText(i);
    Picture(dlg, "item_column6_" + pages->tabText(i).remove(QLatin1Char('&')).toLower());
    // The caption names the page.
    EXPECT_TRUE(dlg->windowTitle().startsWith("ITEM 6: ")) << dlg->windowTitle().toStdString();
  }
  EXPECT_EQ(shown, QStringList({"&Loads", "&Section", "&Base"}));

  pages->setCurrentIndex(1);
  txtest::Settle();
  ASSERT_TRUE(dlg->SectionButton()->isVisible());
  EXPECT_EQ(OpenModal([&] { dlg->SectionButton()->click(); }, "item_column6_section_chooser"), "TSectionChooser");
  CloseUnchanged(dlg);
  EXPECT_EQ(Text(v), before) << "looking at the column's dialogs changed its sheet";
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemSession, ThePostDialogShowsItsPagesAndTheStandardDimensions) {
  TViewer* v = Sheet("7: TIMBER POST");
  ASSERT_NE(v, nullptr);
  const std::string before = Text(v);
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->ItemId(), 7);
  EXPECT_EQ(dlg->LocationEdit()->text(), "Post under roof beam");
  EXPECT_EQ(dlg->windowTitle(), "ITEM 7 TIMBER POST/STUD");
  QTabWidget* pages = dlg->Tabs();
  QStringList shown;
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    txtest::Settle();
    shown << pages->tabText(i);
    Picture(dlg, "item_post7_" + pages->tabText(i).remove(QLatin1Char('&')).toLower());
  }
  EXPECT_EQ(shown, QStringList({"&Loads", "&Section"}));

  // "Change std dims" sits on the loads page, beside the post's sizes.
  pages->setCurrentIndex(0);
  txtest::Settle();
  ASSERT_TRUE(dlg->StdDimsButton()->isVisible());
  std::string title;
  EXPECT_EQ(OpenModal([&] { dlg->StdDimsButton()->click(); }, "item_post7_std_dims",
                      [&](QWidget* w) {
                        title = w->windowTitle().toStdString();
                        qobject_cast<QDialog*>(w)->reject();
                      }),
            "TStdTimDimDlg");
  EXPECT_EQ(title, "STANDARD TIMBER DIMENSIONS");
  CloseUnchanged(dlg);
  EXPECT_EQ(Text(v), before) << "looking at the post's dialogs changed its sheet";
  EXPECT_EQ(ProgramComplaints(), "");
}
