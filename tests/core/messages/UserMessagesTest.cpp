/*
 * Exercises the free user-message routines, the notice timing settings, printer name handling and
 * shell opening. Most tests build a RecordingUserMessages, which the free routines reach while it
 * exists, and then read back the task boxes, dialogs and ordered log it kept. Tests that install a
 * printer list provider or a shell open hook clear it in TearDown. The next test then starts with
 * none installed, which is what the first checks of those tests expect. The headless test clears
 * the installed messages to see the answers the routines give when nobody can reply.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "support/fakes/RecordingUserMessages.h"
#include "support/EachRow.h"

namespace {

// Each box routine hands its texts, its own icon and the buttons to whatever shows boxes.
TEST(TaskBoxes, EachRoutineSendsItsTextsIconAndButtons) {
  RecordingUserMessages messages;
  using Show = int (*)(const std::string&, const std::string&, const std::string&, const std::string&, int,
                       TCommonButtons, TCodePlace);
  struct Case {
    const char* what;
    Show show;
    TTaskDialogIcon icon;
    TCommonButtons buttons;
  };
  const Case cases[] = {
      {"warning", &WarningBox, TTaskDialogIcon::tiWarning, cbOK},
      {"question", &QuestionBox, TTaskDialogIcon::tiQuestion, cbYes | cbNo},
      {"information", &InfoBox, TTaskDialogIcon::tiInformation, cbOK},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    // Clearing for each row keeps one routine's box out of the next row's count of one.
    messages.Clear();
    c.show("Heading", "The message", "File: x", "More", 7, c.buttons, TCodePlace::current());
    // ASSERT rather than EXPECT, so the read of element 0 below never runs on an empty list.
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    const TaskBoxRequest r = messages.TaskBoxes()[0];
    EXPECT_EQ(r.instruction, "Heading");
    EXPECT_EQ(r.content, "The message");
    EXPECT_EQ(r.footer, "File: x");
    EXPECT_EQ(r.expanded, "More");
    EXPECT_EQ(r.icon, c.icon);
    EXPECT_EQ(r.buttons, c.buttons);
  });
}

// What the standard library's own exceptions say (caught here from the library itself) never
// reaches a box or a dialog: a message that passes one on shows plain words in its place.
TEST(TaskBoxes, ShowNoNameOfTheLibrarysExceptions) {
  // The texts come from real library failures rather than typed-in strings, so the test follows
  // whatever wording the library in use produces.
  std::vector<std::string> said;
  try {
    std::vector<char> v;
    // No vector can reserve more than max_size, so this throws length_error.
    v.reserve(v.max_size() + 1);
  } catch (const std::exception& e) {
    said.push_back(e.what());
  }
  try {
    // volatile forces the size to be read at run time; 2 to the 62nd bytes is far beyond any real
    // allocation, so new is expected to throw before the dereference runs.
    volatile std::size_t huge = std::size_t{1} << 62;
    said.push_back(std::to_string(*new char[huge]));
  } catch (const std::exception& e) {
    said.push_back(e.what());
  }
  // Each pass adds two texts. "x" gives stoi an invalid_argument, and 400 nines followed by "x"
  // parse as a value too large for a double, so stod throws out_of_range. The 41-digit string
  // overflows int for stoi and, after the nines, overflows stod again.
  for (const char* number : {"x", "99999999999999999999999999999999999999999"}) {
    try {
      said.push_back(std::to_string(std::stoi(number)));
    } catch (const std::exception& e) {
      said.push_back(e.what());
    }
    try {
      said.push_back(std::to_string(std::stod(std::string(400, '9') + number)));
    } catch (const std::exception& e) {
      said.push_back(e.what());
    }
  }
  try {
    // Position 10 lies past the end of "abc", so substr throws out_of_range.
    said.push_back(std::string("abc").substr(10));
  } catch (const std::exception& e) {
    said.push_back(e.what());
  }
  // One from reserve, one from new, four from the loop and one from substr make seven.
  ASSERT_EQ(said.size(), 7u);
  RecordingUserMessages messages;
  for (const std::string& what : said) {
    SCOPED_TRACE(what);
    messages.Clear();
    // The raw text goes into every box field and into the dialog message, both alone and inside
    // plain words, so the checks below catch any field that lets it through.
    WarningBox("Error saving OLE data", "Error: " + what, what, what);
    WarningDlg("Could not read it: " + what);
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    ASSERT_EQ(messages.Dialogs().size(), 1u);
    const TaskBoxRequest r = messages.TaskBoxes()[0];
    // Besides the exact text, a "std::" qualifier is looked for, which would show part of a
    // library type name slipping through.
    for (const std::string& text : {r.content, r.footer, r.expanded, messages.Dialogs()[0].message}) {
      EXPECT_EQ(text.find(what), std::string::npos) << text;
      EXPECT_EQ(text.find("std::"), std::string::npos) << text;
    }
    // The heading carries no exception text and is kept exactly as given.
    EXPECT_EQ(r.instruction, "Error saving OLE data");
  }
}

// With nobody to answer, a box gets the choice that changes nothing: Cancel when offered,
// else No, else OK; the free routines use these answers when no user messages are installed.
TEST(HeadlessUserMessages, AnswerTheChoiceThatChangesNothing) {
  struct Case {
    TCommonButtons buttons;
    int answer;
  };
  // Cancel wins wherever it is offered, and Yes and No without Cancel give mrNo. Close alone gives
  // mrClose, while Yes alone has none of these and falls to mrOk.
  const Case cases[] = {
      {cbYes | cbNo | cbCancel, mrCancel}, {cbOK | cbCancel, mrCancel}, {cbYes | cbNo, mrNo},
      {cbOK, mrOk}, {cbClose, mrClose}, {cbYes, mrOk},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadlessUserMessages::DefaultAnswer(c.buttons), c.answer) << c.buttons;
  SetUserMessages(nullptr);
  // The two-text call leaves the buttons at their default, and its answer mrNo shows that default
  // holds No without Cancel.
  EXPECT_EQ(QuestionBox("Replace?", "Replace the file?", "", "", 0, cbYes | cbNo | cbCancel), mrCancel);
  EXPECT_EQ(QuestionBox("Replace?", "Replace the file?"), mrNo);
  EXPECT_EQ(WarningDlg("Careful"), mrOk);
}

// The log order shows that ConfirmDlg closes any standing notice before it shows its dialog.
// cbHelp asked for with help context 0 is dropped, while a nonzero context adds cbHelp to a plain
// cbOK.
TEST(MessageDialogs, CloseNoticesFirstAndCarryHelpOnlyWithAContext) {
  RecordingUserMessages messages;
  FlashNotice("Saved", "", 0);
  EXPECT_EQ(ConfirmDlg("Delete it?"), mrNo);
  const auto& log = messages.Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, RecordedMessage::kNotice);
  EXPECT_EQ(log[1].kind, RecordedMessage::kKillNotices);
  EXPECT_EQ(log[2].kind, RecordedMessage::kMessageDialog);
  EXPECT_EQ(log[2].dialog.type, TMsgDlgType::mtConfirmation);

  WarningDlg("w", cbOK | cbHelp, 0);
  InfoDlg("i", cbOK, 1234);
  // Element 0 is the confirmation above, so the warning and the information dialog sit at 1 and 2.
  const auto dialogs = messages.Dialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[1].buttons, cbOK);
  EXPECT_EQ(dialogs[2].buttons, cbOK | cbHelp);
  EXPECT_EQ(dialogs[2].helpContext, 1234);
}

class NoticeSettingsTest : public ::testing::Test {
 protected:
  // NoticeDuration is a global that the test changes and the clamp lowers, so it is restored here
  // to the starting value the first check expects.
  void TearDown() override { NoticeDuration = 1000; }
};

TEST_F(NoticeSettingsTest, DurationIsCappedAtFiveSeconds) {
  EXPECT_EQ(NoticeDuration, 1000);
  EXPECT_EQ(NoticeColour, 0x00FFFF);
  EXPECT_EQ(NoticeColourTo, 0xF0FBFF);
  // A positive argument is used as given, and zero or less falls back to NoticeDuration. That
  // duration is capped above 5000, as -3 with a duration of 9000 shows.
  EXPECT_EQ(NoticeInterval(0), 1000);
  EXPECT_EQ(NoticeInterval(250), 250);
  NoticeDuration = 9000;
  EXPECT_EQ(NoticeInterval(-3), 5000);
  EXPECT_EQ(NoticeDuration, 5000);  // the global itself is lowered
  NoticeDuration = 0;
  // The clamp has no lower bound, so zero stays zero.
  EXPECT_EQ(ClampNoticeDuration(), 0);
}

// The cut first drops everything from " on " onward, then keeps what follows the last backslash.
// For example, \\server\Laser on Ne01: loses " on Ne01:" and then \\server\, leaving Laser; a name
// ending in a backslash leaves nothing.
TEST(Printers, NameCutting) {
  struct Case {
    const char* listed;
    const char* shown;
  };
  const Case cases[] = {
      {"\\\\server\\Laser on Ne01:", "Laser"},
      {"\\\\server\\Laser", "Laser"},
      {"Office Jet on LPT1:", "Office Jet"},
      {"HP LaserJet 4", "HP LaserJet 4"},
      {"Draft on \\\\box\\share", "Draft"},  // cut before " on " first
      {"a\\b\\c", "c"},
      {"Ends with\\", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutPrinterName(c.listed), c.shown) << c.listed;
}

class PrintersTest : public ::testing::Test {
 protected:
  void TearDown() override { SetPrinterListProvider(nullptr); }
  RecordingUserMessages messages;
};

TEST_F(PrintersTest, DefaultPrinterName) {
  // With no provider installed, no printer is found and the name is empty, yet no dialog follows,
  // as the box count at the end shows.
  EXPECT_FALSE(PrinterInstalled());
  EXPECT_EQ(DefaultPrinterName(), "");

  // The list has two entries with index 1 current, and that entry's name is cut as CutPrinterName
  // would cut it.
  TPrinterList list{{"Local", "\\\\srv\\Plotter on Ne02:"}, 1};
  SetPrinterListProvider([&] { return list; });
  EXPECT_TRUE(PrinterInstalled());
  EXPECT_EQ(DefaultPrinterName(), "Plotter");
  // An index of -1, or 2, which is one past the last of two entries, gives this fixed text rather
  // than an error.
  list.current = -1;
  EXPECT_EQ(DefaultPrinterName(), "No default printer selected");
  list.current = 2;
  EXPECT_EQ(DefaultPrinterName(), "No default printer selected");
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(PrintersTest, FailingQueryIsReportedAndCountsAsNoPrinter) {
  // The provider's exception is caught: PrinterInstalled returns false and shows one warning
  // dialog made of its own prefix and the exception's text. The name is then empty.
  SetPrinterListProvider([]() -> TPrinterList { throw std::runtime_error("spooler gone"); });
  EXPECT_FALSE(PrinterInstalled());
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "PrinterInstalled error: spooler gone");
  EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtWarning);
  EXPECT_EQ(DefaultPrinterName(), "");
}

class ShellOpenTest : public ::testing::Test {
 protected:
  void TearDown() override { SetShellOpenHook(nullptr); }
  RecordingUserMessages messages;
};

TEST_F(ShellOpenTest, ResultOfTheOpenerOrAWarningWhenItThrows) {
  // With no hook installed, ShellOpen returns 0.
  EXPECT_EQ(ShellOpen("https://example.org"), 0);  // nothing installed
  std::string opened;
  // The target reaches the hook unchanged, and the hook's return value comes straight back with no
  // box shown.
  SetShellOpenHook([&](const std::string& t) {
    opened = t;
    return 42;
  });
  EXPECT_EQ(ShellOpen("/tmp/report.pdf"), 42);
  EXPECT_EQ(opened, "/tmp/report.pdf");
  EXPECT_EQ(messages.BoxCount(), 0u);

  // A throwing hook makes ShellOpen return 0 and raise one task box naming the target, with the
  // footer "Error 0".
  SetShellOpenHook([](const std::string&) -> int { throw std::runtime_error("no desktop"); });
  EXPECT_EQ(ShellOpen("https://example.org"), 0);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const TaskBoxRequest box = messages.TaskBoxes()[0];
  EXPECT_EQ(box.instruction, "Internet access error");
  EXPECT_EQ(box.content, "Web site https://example.org could not be accessed");
  EXPECT_EQ(box.footer, "Error 0");
  EXPECT_FALSE(box.trustedLinks);
}

// In these cases only the http, https and mailto schemes pass, and the case of the scheme does not
// matter. A scheme with nothing after it, a bare path, other schemes and empty text all fail.
TEST(ShellOpen, OnlyWebAndMailLinksAreSafe) {
  EXPECT_TRUE(IsSafeLinkTarget("http://example.org"));
  EXPECT_TRUE(IsSafeLinkTarget("HTTPS://example.org/a?b"));
  EXPECT_TRUE(IsSafeLinkTarget("mailto:someone@example.org"));
  EXPECT_FALSE(IsSafeLinkTarget("file:///usr/bin/xterm"));
  EXPECT_FALSE(IsSafeLinkTarget("/usr/bin/xterm"));
  EXPECT_FALSE(IsSafeLinkTarget("javascript:alert(1)"));
  EXPECT_FALSE(IsSafeLinkTarget("https://"));
  EXPECT_FALSE(IsSafeLinkTarget(""));
}

}  // namespace
