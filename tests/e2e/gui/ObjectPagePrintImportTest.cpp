// Object pages of the sample in print and brought in from another project, as a user does
// it: the print-project list printed to PDF (read back with the PDF tools) and to the print
// preview, and Project > "Add item(s) from another project" choosing another project's
// embedded object page, then one whose data file is damaged.
#include <QApplication>
#include <QBuffer>
#include <QListWidget>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CommandOutput.h"
#include "PdfPages.h"
#include "SampleSession.h"
#include "core/model/DesignData.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"
#include "shell/gui/ImportDialog.h"
#include "shell/gui/PrintCommands.h"

namespace fs = std::filesystem;

namespace {

std::string Shell(const std::string& cmd) { return txtest::CommandOutput(cmd); }

std::string Bytes(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A small PNG: 64 x 40, green with a black band.
std::string PngBytes() {
  QImage image(64, 40, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  for (int x = 0; x < 64; ++x)
    for (int y = 16; y < 24; ++y) image.setPixel(x, y, qRgb(0, 0, 0));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

TObjectPage* PageAt(int i) { return dynamic_cast<TObjectPage*>(ItemList->ItemAt(i)); }

class ObjectPageSession : public SampleSession {
 protected:
  void TearDown() override {
    SetPrintAsk({});
    SampleSession::TearDown();
  }
  // Only item n (1-based) marked in the print-project list, no summary.
  static void PrintOnly(int n) {
    ProjectInfo.PrtPrjIncSummary = false;
    for (int i = 0; i < ItemList->Count(); ++i) ItemList->ItemAt(i)->PrtPrjOps = i + 1 == n ? 256 : 0;
  }
  // The print-project list printed to a PDF file; the file.
  QString PrintProjectToPdf(const std::string& name) {
    Trigger("acPrtPrj");
    const QString pdf = txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/" + QString::fromStdString(name) + ".pdf";
    QFile::remove(pdf);
    SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [pdf](const QString&) { return pdf; }});
    PrintActiveWindow(Win().MdiArea(), &Win());
    return pdf;
  }
};

}  // namespace

// The sample's item 9 links SampleSketch.txt, a text file: its page prints the icon and name
// as its window shows them (a picture of the label), with the page heading; the preview
// shows the same page.
TEST_F(ObjectPageSession, TheSampleObjectPagePrintsItsIconAndName) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfimages >/dev/null 2>&1"), 0)
      << "poppler-utils is needed (tools/ensure-deps)";
  ASSERT_NE(PageAt(8), nullptr);
  PrintOnly(9);
  const QString pdf = PrintProjectToPdf("objprint_sample_page");
  ASSERT_TRUE(QFile::exists(pdf));
  const std::string info = Shell("pdfinfo '" + pdf.toStdString() + "' 2>/dev/null");
  ASSERT_NE(info.find("Pages:"), std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(info.find("Pages:") + 6)), 1) << "one page: the object page alone";
  // the icon is the one picture on the page; the name and "linked file" are text under it,
  // and the heading (with the project file's name) is above
  const std::string images = Shell("pdfimages -list '" + pdf.toStdString() + "' 2>/dev/null");
  EXPECT_NE(images.find("   1     0 image"), std::string::npos) << images;
  const std::string text = txtest::PdfText(pdf.toStdString());
  EXPECT_NE(text.find("Sample.txv"), std::string::npos) << text;
  EXPECT_NE(text.find("SampleSketch.txt\nlinked file"), std::string::npos) << text;
  const std::string png = (txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/objprint_sample_page").toStdString();
  EXPECT_TRUE(txtest::PdfPagePicture(pdf.toStdString(), 1, png, 60));

  SetPrintAsk({[](const std::string&) { return TPrintChoice::Preview; }, {}});
  EXPECT_EQ(OpenModal([&] { PrintActiveWindow(Win().MdiArea(), &Win()); }, "objprint_sample_preview"),
            "QPrintPreviewDialog");

  // The page's own window, active, prints the same page.
  PageAt(8)->Disp(true);
  txtest::Settle();
  ASSERT_NE(qobject_cast<TObjectPageWindow*>(Win().MdiArea()->activeSubWindow()->widget()), nullptr);
  const QString own = txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/objprint_sample_page_window.pdf";
  QFile::remove(own);
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [own](const QString&) { return own; }});
  PrintActiveWindow(Win().MdiArea(), &Win());
  const std::string ownText = txtest::PdfText(own.toStdString());
  EXPECT_NE(ownText.find("SampleSketch.txt\nlinked file"), std::string::npos) << ownText;
  EXPECT_EQ(ProgramComplaints(), "");
}

// Another project (the sample with item 9 holding an embedded PNG in its own data file) is
// chosen: its object page comes in with its picture, copied into the sample's data file
// under a new storage id, and prints the picture at its pixel size. The same page chosen
// again after the other data file was damaged is refused with the reason; nothing is added
// and the first copy is kept.
TEST_F(ObjectPageSession, AnEmbeddedPageComesInFromAnotherProjectAndPrints) {
  const fs::path other = Folder() / "Other";
  fs::create_directories(other);
  {
    std::string project = Bytes(TX_SOURCE_DIR "/data/Sample.txv");
    const std::string link = "xf [linked file]=SampleSketch.txt\r\n";
    const std::size_t at = project.find(link);
    ASSERT_NE(at, std::string::npos);
    project.replace(at, link.size(), "{embedded}\r\n");  // the same number of lines
    std::ofstream((other / "Job.txv").string(), std::ios::binary) << project;
    std::string problem;
    const std::string image = BuildFileObjectImage("Plan.png", PngBytes(), problem);
    ASSERT_FALSE(image.empty()) << problem;
    ASSERT_TRUE(WriteStoredObjects((other / "Job.OLE").string(), {{1, WriteObjectStream(1, image)}}, problem))
        << problem;
  }
  const std::string sketch = Bytes(Folder() / "SampleSketch.txt");

  TImportDialog dialog(other.string(), "TXV", &Win());
  dialog.show();
  dialog.LoadFile((other / "Job.txv").string());
  ASSERT_EQ(dialog.ItemsList()->count(), 9);
  dialog.ItemsList()->item(8)->setCheckState(Qt::Checked);
  Picture(&dialog, "objprint_import_dialog");
  dialog.AddSelected();
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
  EXPECT_EQ(ProgramComplaints(), "");

  TObjectPage* added = PageAt(9);
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->Linked);
  EXPECT_EQ(added->Content().kind, TObjectKind::File);
  EXPECT_EQ(added->Content().fileName, "Plan.png");
  EXPECT_EQ(added->Content().data, PngBytes());
  EXPECT_NE(added->OLEId, PageAt(8)->OLEId) << "never the stream of the sample's own page";
  std::string stored, problem;
  ASSERT_TRUE(ReadStoredObject((Folder() / "Sample.OLE").string(), added->OLEId, stored, problem)) << problem;
  EXPECT_EQ(stored, added->StreamBytes());
  // the sample's own page keeps its link
  EXPECT_TRUE(PageAt(8)->Linked);
  EXPECT_EQ(PageAt(8)->Content().data, sketch);
  added->Disp(true);
  txtest::Settle();
  Picture(Newest<TObjectPageWindow>(), "objprint_imported_page");

  // the other project's data file damaged: the page is refused with the reason
  std::ofstream((other / "Job.OLE").string(), std::ios::binary) << "not a compound file";
  const std::string before = Bytes(Folder() / "Sample.OLE");
  Forget();
  dialog.ItemsList()->item(8)->setCheckState(Qt::Checked);
  dialog.AddSelected();
  txtest::SpinUntil(Idle);
  EXPECT_EQ(ItemCount(), 10);
  const std::string said = ProgramComplaints();
  EXPECT_NE(said.find("This object page was not added:"), std::string::npos) << said;
  EXPECT_NE(said.find("Item 9: the object data file"), std::string::npos) << said;
  EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
  EXPECT_EQ(Bytes(Folder() / "Sample.OLE"), before);
  Forget();
  dialog.close();

  // the picture prints at its own pixel size, within the page
  ASSERT_EQ(std::system("command -v pdfimages >/dev/null 2>&1"), 0) << "poppler-utils is needed (tools/ensure-deps)";
  PrintOnly(10);
  const QString pdf = PrintProjectToPdf("objprint_imported_page");
  const std::string images = Shell("pdfimages -list '" + pdf.toStdString() + "' 2>/dev/null");
  EXPECT_NE(images.find("   1     0 image      64    40"), std::string::npos) << images;
  const std::string png = (txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/objprint_imported_page_print").toStdString();
  EXPECT_TRUE(txtest::PdfPagePicture(pdf.toStdString(), 1, png, 60));
  EXPECT_EQ(ProgramComplaints(), "");
}
// An object page added as a tenth item and the windows tiled (as adding items does): the
// windows of the sheets that tiling closes and opens again come back, and no window being
// closed is brought to the front.
TEST_F(ObjectPageSession, TilingAfterAnAddedObjectPageBringsEveryWindowBack) {
  std::vector<QString> before;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList()) before.push_back(sub->windowTitle());
  QueueLine("Item 10=X (OLE object)");
  QueueLine("xm [no object]=5");
  QueueAdd("$p");
  QueueAdd("$t");
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
  txtest::Settle();
  std::vector<QString> after;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList()) after.push_back(sub->windowTitle());
  for (const QString& title : before)
    EXPECT_NE(std::find(after.begin(), after.end(), title), after.end()) << title.toStdString();
  EXPECT_NE(std::find(after.begin(), after.end(), QStringLiteral("ITEM 10: Object:  EMPTY!")), after.end());
}
