// Windows follow a change at once: a colour changed in Configuration > Window Colours shows
// on the sheets already open (no restart), and the project manager's line of an item reads
// what its edit dialog's Apply wrote (no reopen). Pictures are follow_*.
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ItemSession.h"
#include "KeyboardSession.h"
#include "core/gui/QtConvert.h"
#include "sheets/ViewerGlobals.h"
#include "shell/gui/ProjectManager.h"
#include "shell/gui/WindowColoursDialog.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"
#include "support/EachRow.h"

namespace {

// The colour most of the picture shows (the sheet's ground).
QRgb Ground(const QImage& image) {
  std::map<QRgb, int> count;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) ++count[image.pixel(x, y) | 0xFF000000u];
  QRgb best = 0;
  int most = 0;
  for (const auto& [rgb, n] : count)
    if (n > most) {
      most = n;
      best = rgb;
    }
  return best;
}

}  // namespace

TEST_F(ItemSession, AnOpenSheetTakesANewWindowColourAtOnce) {
  TViewer* v = Sheet("2: STEEL CHECK");
  ASSERT_NE(v, nullptr);
  // Colour 2 is the steel beams' sheets: made a pale green.
  const TColor green = 0xC0F0C0;  // $BBGGRR
  OpenModal([&] { Trigger("mngWinColors"); }, QStringLiteral("follow_colours_dialog"), [&](QWidget* w) {
    auto* dlg = qobject_cast<TColorPickDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    TWindowColourValues values = dlg->Values();
    values.colours[2] = green;
    dlg->Load(values);
    dlg->accept();
  });
  ASSERT_EQ(WindowColours[1], green);
  txtest::Settle();
  EXPECT_EQ(v->DefColor(), green);
  Picture(v->Frame(), QStringLiteral("follow_steel_sheet_green"));
  EXPECT_EQ(Ground(v->grab().toImage()), ToQColor(green).rgb() | 0xFF000000u);
  EXPECT_EQ(ProgramComplaints(), "");
}

// An item is added (its edit dialog opens), its length typed and Apply pressed: the project
// manager's line of the item shows the new length at once, with the dialog still open.
TEST_F(ItemSession, TheProjectManagersLineFollowsAnApplyAtOnce) {
  const struct {
    const char* action;
    const char* picture;
    const char* kind;    // how the manager's line names the item
    const char* length;  // and gives its new length
  } cases[] = {
      {"acAddSteelBeam", "follow_prjmgr_beam", ": Beam: ", "[4.5 m.]"},
      {"acAddStanch", "follow_prjmgr_column", ": Column: ", "[4.5 m.]"},
      {"acAddPost", "follow_prjmgr_post", ": Timber post/stud: ", "[4.5m]"},
  };
  TProjectManager* manager = Win().PrjManager();
  ASSERT_NE(manager, nullptr);
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.action);
    Trigger(c.action);
    const int index = ItemCount() - 1;
    QWidget* dialog = nullptr;
    if (auto* beam = Newest<TLoadEditDlg>(); beam != nullptr && std::string(c.action) == "acAddSteelBeam") {
      dialog = beam;
      TypeInto(beam->SpanEdit(), QStringLiteral("4.5"));
      beam->ApplyButton()->click();
    } else if (auto* column = Newest<TStanchEditDlg>(); column != nullptr) {
      dialog = column;
      TypeInto(column->LengthEdit(), QStringLiteral("4.5"));
      column->ApplyButton()->click();
    } else if (auto* post = Newest<TPostEditDlg>(); post != nullptr) {
      dialog = post;
      post->LengthEdit()->setFocus();
      post->LengthEdit()->selectAll();
      txtest::TypeText(post->LengthEdit(), QStringLiteral("4.5"));
      post->ApplyButton()->click();
    }
    ASSERT_NE(dialog, nullptr) << "no edit dialog";
    txtest::Settle();
    ASSERT_TRUE(dialog->isVisible());
    QListWidget* list = manager->List();
    ASSERT_GT(list->count(), index);
    const QString line = list->item(index)->text();
    EXPECT_TRUE(line.contains(QString::fromLatin1(c.kind))) << line.toStdString();
    EXPECT_TRUE(line.contains(QString::fromLatin1(c.length))) << line.toStdString();
    EXPECT_EQ(line.toStdString(), ItemList->GetItem(index)->PrjMgrLine());
    Picture(&Win(), QString::fromLatin1(c.picture));
    qobject_cast<QDialog*>(dialog)->reject();
    txtest::Settle();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
  });
  EXPECT_EQ(ProgramComplaints(), "");
}
