// A file command the user gives while a project is still opening (its lines still being read,
// or its items still being worked out) writes what it writes once the opening has ended: the
// project file saved and the sheet printed are those of the whole project, every item worked
// out, never of the part read so far.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "SampleSession.h"
#include "MixedProject.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "shell/gui/PrintCommands.h"

namespace fs = std::filesystem;

namespace {

class CommandsDuringOpening : public SampleSession {
 protected:
  void SetUp() override {
    SampleSession::SetUp();
    // Forty items of every kind: steel beams choosing their sections, columns and posts
    // bringing forward the roof beams' reactions, text pages linked to the steel beams.
    const std::vector<std::string> sample = txp::SplitTextLines(txp::DecodeWin1252(txtest::ReadFileBytes(SampleFile())));
    project_ = Folder() / "Mixed.txv";
    txtest::WriteFileBytes(project_, txp::EncodeWin1252(txp::JoinTextLines(txtest::MixedProject(sample, 40))));
  }

  // Opens the project; rushed: the commands follow at once, without a turn of the event loop
  // between, as a click that the window takes between two lines of the reading.
  void OpenThenSaveAsAndPrint(bool rushed, const fs::path& saved, const fs::path& pdf) {
    Win().OpenFile(project_.string());
    if (!rushed) {
      ASSERT_TRUE(txtest::SpinUntil(Idle)) << "the opening did not end";
      txtest::Settle();
    }
    Win().Options().SaveDialogAnswer = [saved](const std::string&, const std::string&) { return saved.string(); };
    Messages().QueueAnswers({mrNo});  // "Change project name to ...": No
    Trigger("acFileSaveAs");
    Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
    // The first steel floor beam's sheet (item 2), whose section the opening chose.
    SendToMain(wmDisplayItemAt, 1, 0);
    SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
                 [pdf](const QString&) { return QString::fromStdString(pdf.string()); }});
    Trigger("acPrint");
    ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && fs::exists(pdf); })) << "the opening or the print did not end";
    SetPrintAsk({});
    txtest::Settle();
    EXPECT_EQ(ItemCount(), 40);
    EXPECT_EQ(Win().PrjFileName(), project_.string());
  }

  void Trigger(const char* action) { Win().Action(action)->trigger(); }

  // The text of a printed PDF without the time it was printed at.
  static std::string PrintedText(const fs::path& pdf) {
    std::string out;
    for (const std::string& line : txp::SplitTextLines(txtest::PdfTextUnchecked(pdf)))
      if (line.rfind("Printed ", 0) != 0) out += line + "\n";
    return out;
  }

  fs::path project_;
};

TEST_F(CommandsDuringOpening, SaveAsAndPrintGivenAsTheOpeningBeginsWriteWhatTheyWriteOnceItHasEnded) {
  const fs::path quietSaved = Folder() / "Quiet.txv", quietPdf = Folder() / "Quiet.pdf";
  OpenThenSaveAsAndPrint(false, quietSaved, quietPdf);
  const std::string quiet = txtest::ReadFileBytesOrNone(quietSaved.string());
  ASSERT_FALSE(quiet.empty()) << "the quiet opening's Save As wrote nothing";
  ASSERT_TRUE(fs::exists(quietPdf)) << "the quiet opening's Print wrote nothing";

  // The project opened again, changes given up, with the commands given at once.
  Win().SetPrjNotSaved(false);
  const fs::path rushedSaved = Folder() / "Rushed.txv", rushedPdf = Folder() / "Rushed.pdf";
  OpenThenSaveAsAndPrint(true, rushedSaved, rushedPdf);
  EXPECT_EQ(txtest::ReadFileBytesOrNone(rushedSaved.string()), quiet)
      << "Save As given as the opening began wrote another project than the opened one";
  ASSERT_TRUE(fs::exists(rushedPdf)) << "Print given as the opening began wrote nothing";
  EXPECT_NE(PrintedText(quietPdf).find("Beam: Floor beam"), std::string::npos) << "the floor beam's sheet was printed";
  EXPECT_EQ(PrintedText(rushedPdf), PrintedText(quietPdf))
      << "Print given as the opening began printed another sheet than the opened project's";
  EXPECT_EQ(ProgramComplaints(), "");
}

}  // namespace
