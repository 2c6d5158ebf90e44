// The PDFs that project_probe writes for the end-to-end tests are the PDFs a user prints: the
// program at start chooses its sheet fonts from the installed faces, prints the sample's
// project to a PDF file through Print Project, and the probe's PDF of the same project uses
// the same fonts (read back with pdffonts).
#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "CommandOutput.h"
#include "SampleSession.h"
#include "core/gui/DialogHelpers.h"
#include "shell/gui/PrintCommands.h"

namespace fs = std::filesystem;

namespace {

// The font names of a PDF (without the subset prefix "ABCDEF+").
std::set<std::string> PdfFonts(const std::string& pdf) {
  std::istringstream in(txtest::CommandOutput("pdffonts '" + pdf + "' 2>/dev/null"));
  std::set<std::string> names;
  std::string row;
  std::getline(in, row);  // the column heads
  std::getline(in, row);  // the rule under them
  while (std::getline(in, row)) {
    std::string name = row.substr(0, row.find(' '));
    if (const std::size_t plus = name.find('+'); plus != std::string::npos) name.erase(0, plus + 1);
    if (!name.empty()) names.insert(name);
  }
  return names;
}

std::string Joined(const std::set<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}

// The program as it starts: the sheet fonts chosen before the main window opens.
class ProgramFontsSession : public SampleSession {
 protected:
  void SetUp() override {
    CreateStdFontsFromInstalled();
    SampleSession::SetUp();
  }
  void TearDown() override {
    SetPrintAsk({});
    SampleSession::TearDown();
  }
};

}  // namespace

TEST_F(ProgramFontsSession, TheProbesPdfHasTheFontsOfTheProgramsPrint) {
  ASSERT_EQ(std::system("command -v pdffonts >/dev/null 2>&1"), 0) << "poppler-utils is needed (tools/ensure-deps)";
  Trigger("acPrtPrj");
  const QString pdf = txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/print_fonts_program.pdf";
  QFile::remove(pdf);
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [pdf](const QString&) { return pdf; }});
  PrintActiveWindow(Win().MdiArea(), &Win());
  ASSERT_TRUE(QFile::exists(pdf));

  const fs::path out = fs::path(SampleFile()).parent_path() / "probe";
  const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen \"") + TX_PROJECT_PROBE + "\" --pdf \"" + SampleFile() +
                          "\" \"" + out.string() + "\" 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::set<std::string> program = PdfFonts(pdf.toStdString());
  const std::set<std::string> probe = PdfFonts((out / "project.pdf").string());
  // the bold heading lines are in the bold face in both
  EXPECT_TRUE(program.count("LiberationSans-Bold")) << Joined(program);
  EXPECT_EQ(probe, program) << "probe: " << Joined(probe) << "\nprogram: " << Joined(program);
}
