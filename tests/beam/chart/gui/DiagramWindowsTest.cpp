// The diagram windows and pictures: both diagrams of the reference beam drawn offscreen to
// PNG files in the build folder (for a reviewer to look at), the windows' menus, copying,
// and saving a picture (a failed save is reported and never said to have succeeded).
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "../ChartTestBeams.h"
#include "DiagramPictureFolder.h"
#include "beam/chart/ChartWindowPlace.h"
#include "beam/gui/DiagramWindows.h"
#include "support/EachRow.h"

using namespace charttest;

namespace {

// The share of pixels that are not the background colour (something was drawn).
double InkShare(const QImage& image, QRgb background) {
  qint64 ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++ink;
  return static_cast<double>(ink) / (static_cast<double>(image.width()) * image.height());
}

class DiagramWindowsTest : public ChartFixture {
 protected:
  DiagramWindowsTest() {
    area_.resize(1000, 700);
    area_.show();
  }
  QMdiArea area_;
};

}  // namespace

TEST_F(DiagramWindowsTest, ReferenceBeamPicturesForScreenAndPrint) {
  Add(ReferenceBeam(2));
  const QString dir = DiagramPictureFolder();
  struct Shot {
    TDiagramKind kind;
    const TChartOptions* options;
    int w, h;
    const char* name;
  };
  const std::vector<Shot> shots = {
      {TDiagramKind::Loading, &ScreenChartOptions, 640, 420, "reference-loading-screen.png"},
      {TDiagramKind::BMSF, &ScreenChartOptions, 640, 420, "reference-bmsf-screen.png"},
      {TDiagramKind::Loading, &PrinterChartOptions, 945, 709, "reference-loading-printer.png"},
      {TDiagramKind::BMSF, &PrinterChartOptions, 945, 709, "reference-bmsf-printer.png"},
  };
  txtest::EachRow(shots, [&](const Shot& s) {
    const QImage picture = RenderDiagramPicture(s.kind, 2, s.w, s.h, *s.options);
    ASSERT_EQ(picture.size(), QSize(s.w, s.h));
    const TColor back = s.kind == TDiagramKind::Loading ? s.options->LoadBackColour : s.options->BMSFBackColour;
    const QRgb bg = qRgb(GetRValue(back), GetGValue(back), GetBValue(back));
    EXPECT_GT(InkShare(picture, bg), 0.02) << s.name;
    EXPECT_TRUE(picture.save(QDir(dir).filePath(s.name)));
  });
  // The current options are put back after drawing with the printer set.
  EXPECT_EQ(CurrentChartOptions, ScreenChartOptions);
}

// Fifty short loads side by side (200 points of total load, beyond the 127 a fixed corner
// buffer would hold) fill the whole band.
TEST_F(DiagramWindowsTest, FiftyLoadPicture) {
  std::vector<Typed> loads;
  for (int i = 0; i < 50; ++i) {
    const double from = 0.1 * i;
    loads.push_back({'R', 'T', std::to_string(1 + i % 5), std::to_string(from), "", std::to_string(from + 0.05)});
  }
  Add(MakeChartBeam(5, 6, false, loads));
  const QImage picture = RenderDiagramPicture(TDiagramKind::Loading, 5, 900, 420, ScreenChartOptions);
  EXPECT_TRUE(picture.save(QDir(DiagramPictureFolder()).filePath("fifty-loads-loading.png")));
  // Half-way up the picture the bars of the loads of 3 kN/m and more are in the fill colour:
  // 3 of every 5 loads, each some pixels wide.
  const TColor fill = ScreenChartOptions.TotFillColour;
  int filled = 0;
  for (int x = 0; x < picture.width(); ++x)
    if ((picture.pixel(x, picture.height() / 2) & 0xFFFFFF) == (qRgb(GetRValue(fill), GetGValue(fill), GetBValue(fill)) & 0xFFFFFF))
      ++filled;
  EXPECT_GT(filled, 30 * 3);
}

TEST_F(DiagramWindowsTest, WindowsShowTheirDiagramWithMenus) {
  Add(ReferenceBeam(2));
  TChartForm* load = ShowLoadDiagramWindow(&area_, 2, 126);
  TChartForm* bmsf = ShowBMSFDiagramWindow(&area_, 2, 127);
  ASSERT_NE(load, nullptr);
  ASSERT_NE(bmsf, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(load->ChartCaption(), "2: BEAM LOADING DIAGRAM");
  EXPECT_EQ(bmsf->ChartCaption(), "2: B.M. AND S.F. DIAGRAM");
  EXPECT_EQ(load->parentWidget()->property("txTag").toInt(), 126);
  EXPECT_EQ(bmsf->parentWidget()->property("txTag").toInt(), 127);

  QStringList lines;
  for (QAction* a : load->MenuBar()->actions().front()->menu()->actions()) lines << a->text();
  EXPECT_EQ(lines, (QStringList{"Show &loads", "BM && SF diagram", "Print with calculations", "Copy to clipboard",
                                "Save as JPEG file", "Save as PNG file"}));
  QStringList popup;
  for (QAction* a : bmsf->PopupMenu()->actions()) popup << a->text();
  EXPECT_EQ(popup, (QStringList{"Show loads", "Loading diagram", "Print with loads", "", "Copy to clipboard",
                                "Save as JPEG file", "Save as PNG file"}));

  const QString dir = DiagramPictureFolder();
  EXPECT_TRUE(area_.grab().save(QDir(dir).filePath("diagram-windows.png")));
  const QImage picture = load->Picture();
  EXPECT_EQ(picture.size(), load->View()->size());
  EXPECT_TRUE(picture.save(QDir(dir).filePath("loading-window-client.png")));

  // Opening the loading diagram again for the same beam leaves one window.
  ShowLoadDiagramWindow(&area_, 2, 126);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  int loading = 0;
  for (TChartForm* f : DiagramWindows(&area_))
    if (f->Kind() == TDiagramKind::Loading) ++loading;
  EXPECT_EQ(loading, 1);
}

TEST_F(DiagramWindowsTest, PrintFlagCopyAndLoadChanges) {
  TBeam* beam = Add(ReferenceBeam(2));
  TChartForm* form = ShowBMSFDiagramWindow(&area_, 2, 127);
  QCoreApplication::processEvents();
  ASSERT_FALSE(beam->PrintBMSFDiagram);
  form->PrintAction()->setChecked(true);
  form->TogglePrint(false);
  EXPECT_TRUE(beam->PrintBMSFDiagram);
  EXPECT_TRUE(form->PopupPrintAction()->isChecked());
  EXPECT_FALSE(messages_.Contains("Printing is not built yet"));
  // The printed sheet marks the diagram at once (#17 + the beam's number), where an analysis
  // puts it: after the results, before the notes; unticked, the mark goes again.
  const std::string bmsf = std::string(1, '\x11') + "2";
  auto marks = [&](const std::string& m) {
    const TLines lines = beam->GetPrintLines(2);
    return std::count(lines.begin(), lines.end(), m);
  };
  EXPECT_EQ(marks(bmsf), 1);
  const TLines ticked = beam->GetPrintLines(2);
  beam->RedoAll();
  EXPECT_EQ(beam->GetPrintLines(2), ticked);
  form->PopupPrintAction()->setChecked(false);
  form->TogglePrint(true);
  EXPECT_FALSE(beam->PrintBMSFDiagram);
  EXPECT_EQ(marks(bmsf), 0);
  form->PopupPrintAction()->setChecked(true);
  form->TogglePrint(true);

  form->CopyToClipboard();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), form->View()->size());

  // A heavier load is drawn after the beam tells its windows.
  const float before = form->Chart()->List[1].MaxV;
  beam->GetLoad(0)->SetData([] {
    BmDataRec d;
    d.TypChar = 'U';
    d.DurChar = 'D';
    d.Ld1XP = "20";
    return d;
  }());
  beam->RedoAll();
  form->NoteLoadsChanged();
  EXPECT_GT(form->Chart()->List[1].MaxV, before);
}

TEST_F(DiagramWindowsTest, SavingReportsFailureAndNeverSuccessWhenItFails) {
  Add(ReferenceBeam(2));
  TChartForm* form = ShowLoadDiagramWindow(&area_, 2, 126);
  QCoreApplication::processEvents();
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());

  // No such folder.
  const QString missing = QDir(tmp.path()).filePath("no-such-folder/diagram.jpg");
  TPictureSaveResult r = form->SavePictureAs(missing, "JPG");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_TRUE(messages_.Contains("Error saving diagram"));
  EXPECT_FALSE(messages_.Contains("Diagram saved"));

  // A folder that refuses writing.
  messages_.Clear();
  const QString locked = QDir(tmp.path()).filePath("locked");
  ASSERT_TRUE(QDir().mkpath(locked));
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  const QString refused = QDir(locked).filePath("diagram.png");
  r = form->SavePictureAs(refused, "PNG");
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!QFileInfo(locked).isWritable() || !r.ok) {
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(messages_.Contains("Diagram saved"));
    EXPECT_TRUE(messages_.Contains("Error saving diagram"));
  }

  // Written: JPEG and PNG read back at the window's size, and the notice says so.
  messages_.Clear();
  for (const char* format : {"JPG", "PNG"}) {
    const QString file = QDir(tmp.path()).filePath(QString("diagram.") + (QString(format) == "JPG" ? "jpg" : "png"));
    r = form->SavePictureAs(file, format);
    EXPECT_TRUE(r.ok) << r.error;
    QImageReader reader(file);
    EXPECT_EQ(reader.size(), form->View()->size());
  }
  EXPECT_TRUE(messages_.Contains("Diagram saved"));
  EXPECT_TRUE(messages_.TaskBoxes().empty());
}

TEST_F(DiagramWindowsTest, ClosingKeepsTheWindowsPlace) {
  Add(ReferenceBeam(2));
  const TChartWindowPlace saved = BMSFDiagPlace;
  BMSFDiagPlace = {30, 40, 500, 300};
  TChartForm* form = ShowBMSFDiagramWindow(&area_, 2, 127);
  QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->geometry(), QRect(30, 40, 500, 300));
  sub->setGeometry(60, 70, 520, 310);
  sub->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(BMSFDiagPlace, (TChartWindowPlace{60, 70, 520, 310}));
  BMSFDiagPlace = saved;
}
