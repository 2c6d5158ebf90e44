// A project an earlier version wrote with a decimal comma in a load ("ld1w1 [load]=2,5" on the
// floor beam) opened in the main window: the user is told ("Irregular load expression: 2,5")
// and the load's correction shows the text as the file held it, with the mark of a refused
// text after it ("2,5?"), never "25?" (which, with the mark deleted, was 25 kN). The user
// deletes the mark and makes the comma a point, key by key; the beam then carries 2.5 kN/m,
// its editor shows "2.5" and the project saved holds "2.5".
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ItemSession.h"
#include "beam/Load.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/item/Beam.h"
#include "core/gui/EvalErrDlg.h"
#include "core/items/ItemList.h"

namespace fs = std::filesystem;

namespace {

// Each correction of a load text that shows: its text is kept, and the user mends a text
// ending in the mark as said above (End, Backspace, Home, Right, Delete, ".") and presses OK.
class MendsTheMarkedText : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<TEvalErrDlg*>(watched); box != nullptr) {
        shown.push_back(box->ExprLine->text().toStdString());
        QPointer<TEvalErrDlg> keep(box);
        QTimer::singleShot(0, box, [keep] {
          if (keep.isNull()) return;
          QLineEdit* line = keep->ExprLine;
          line->setFocus();
          if (line->text().endsWith(QLatin1Char('?'))) {
            QTest::keyClick(line, Qt::Key_End);
            QTest::keyClick(line, Qt::Key_Backspace);
            QTest::keyClick(line, Qt::Key_Home);
            QTest::keyClick(line, Qt::Key_Right);
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClick(line, '.');
          }
          keep->btOK->click();
        });
      }
    return false;
  }
  std::vector<std::string> shown;
};

// The sample's text with the floor beam's dead load as an earlier version wrote it.
std::string WithOldComma(const std::string& sample) {
  std::string text = txtest::ReadFileBytes(sample);
  const std::string from = "Item 2=Steel beam: Floor beam";
  const std::string load = "ld1de [load desc]=floor dead\r\nld1w1 [load]=4\r\n";
  const std::size_t at = text.find(load, text.find(from));
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at, load.size(), "ld1de [load desc]=floor dead\r\nld1w1 [load]=2,5\r\n");
  return text;
}

}  // namespace

class OldCommaLoadCorrected : public ItemSession {};

TEST_F(OldCommaLoadCorrected, TheCorrectionShowsTheTextAsWrittenAndTheMendedLoadIsSaved) {
  const fs::path file = Folder() / "OldComma.txv";
  txtest::WriteFileBytes(file, WithOldComma(SampleFile()));
  MendsTheMarkedText mends;
  qApp->installEventFilter(&mends);
  Forget();
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; })) << "the project did not open";
  txtest::Settle();
  qApp->removeEventFilter(&mends);

  EXPECT_TRUE(Messages().Contains("Irregular load expression: 2,5")) << ProgramComplaints();
  ASSERT_FALSE(mends.shown.empty()) << "no correction was offered for the refused load";
  EXPECT_EQ(mends.shown.front(), "2,5?") << "the correction does not show the text as the file held it";

  // The beam carries what the user mended: 2.5 kN/m.
  auto* beam = dynamic_cast<TBeam*>(ProjectItemWithId(2));
  ASSERT_NE(beam, nullptr);
  TLoad* floor = nullptr;
  const std::vector<BmDataRec> loads = beam->LoadList();
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (loads[i].LdName == "floor dead") floor = beam->GetLoad(static_cast<int>(i));
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->Ld1XP(), "2.5");
  EXPECT_FLOAT_EQ(floor->LdW1(), 2.5f);
  EXPECT_TRUE(floor->Unreadable().empty()) << floor->Unreadable();

  // Its editor shows the load as mended.
  EditLoads(2, 0, &Win());
  txtest::Settle();
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  bool inTable = false;
  for (int r = 1; r <= dlg->Table().LoadCount(); ++r)
    if (dlg->Table().Row(r).LdName == "floor dead") {
      inTable = true;
      EXPECT_EQ(dlg->Table().Row(r).Ld1XP, "2.5");
    }
  EXPECT_TRUE(inTable);
  Picture(dlg, QStringLiteral("old_comma_load_mended"));
  dlg->close();
  txtest::Settle();

  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(file);
  EXPECT_NE(saved.find("ld1de [load desc]=floor dead\r\nld1w1 [load]=2.5\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("[load]=25\r\n"), std::string::npos) << saved;
}
