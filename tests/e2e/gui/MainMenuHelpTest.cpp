// The Miscellaneous and Help menus over the sample: the steel section data, calculator and
// calendar windows, the user's initials, the documents list, the licence and the about box.
// The commands that hand a folder, file or address to the desktop are checked through the
// desktop seam (nothing is launched): what they would open, or the word that they cannot.
// Pictures are menu_misc_* and menu_help_*.
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>

#include "MainMenuSession.h"
#include "shell/gui/AboutBox.h"
#include "shell/gui/CalculatorForm.h"
#include "shell/gui/CalendarForm.h"
#include "shell/gui/UserDocsDlg.h"
#include "shell/settings/SettingsVars.h"
#include "steel/gui/SteelDataWindow.h"

TEST_F(MainMenuSession, MiscellaneousWindowsOpenAndHandOversOpenNothing) {
  PictureMenu(BarMenu(QStringLiteral("Miscellaneous")), QStringLiteral("menu_misc"));

  Trigger("acShowSteelData");
  TSteelDataForm* steel = Newest<TSteelDataForm>();
  ASSERT_NE(steel, nullptr);
  Picture(Win().MdiArea()->activeSubWindow(), QStringLiteral("menu_misc_steel_data"));

  Trigger("acCalculator");
  TCalculatorForm* calculator = Newest<TCalculatorForm>();
  ASSERT_NE(calculator, nullptr);
  Picture(calculator, QStringLiteral("menu_misc_calculator"));
  calculator->close();

  Trigger("acCalendar");
  TCalendarForm* calendar = Newest<TCalendarForm>();
  ASSERT_NE(calendar, nullptr);
  Picture(calendar, QStringLiteral("menu_misc_calendar"));
  calendar->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");

  // The initials dialog shows the user's initials.
  const std::string initials = AppSettings.UserInitials;
  EXPECT_EQ(OpenModal([&] { Trigger("acInitials"); }, QStringLiteral("menu_misc_initials"),
                      [](QWidget* w) {
                        // It has no Cancel: OK keeps the initials as they were.
                        auto* ok = w->findChild<QPushButton*>(QStringLiteral("btOK"));
                        ASSERT_NE(ok, nullptr);
                        ok->click();
                      }),
            "TInitialDlg");
  EXPECT_EQ(AppSettings.UserInitials, initials);
  EXPECT_TRUE(Win().Action("acInitials")->statusTip().contains(QString::fromStdString(initials)));
  EXPECT_EQ(ProgramComplaints(), "");

  // The file manager is handed the project folder; nothing else is opened.
  Trigger("acExplorer");
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], AppSettings.PrjDir);
  EXPECT_NE(AppSettings.PrjDir.find("sample_session"), std::string::npos) << AppSettings.PrjDir;

  // The file manager's line says what it opens here; the program has no website, so the
  // menu has no line for one.
  EXPECT_EQ(Win().Action("acExplorer")->text(), QStringLiteral("&File Manager"));
  EXPECT_EQ(Win().Action("acWebSite"), nullptr);
  for (QAction* a : BarMenu(QStringLiteral("Miscellaneous"))->actions())
    EXPECT_FALSE(a->text().contains(QStringLiteral("Website")) || a->text().contains(QStringLiteral("Windows")))
        << a->text().toStdString();

  // Latest Information: the release notes shipped beside the program.
  Trigger("acReadme");
  ASSERT_EQ(Opened().size(), 2u) << ProgramComplaints();
  EXPECT_NE(Opened()[1].find("TXREADME.HTM"), std::string::npos) << Opened()[1];
  EXPECT_EQ(ProgramComplaints(), "");
  Forget();
}

TEST_F(MainMenuSession, HelpMenuPagesDocumentsLicenceAndAbout) {
  PictureMenu(BarMenu(QStringLiteral("Help")), QStringLiteral("menu_help"));

  // Contents and Search hand their page, shipped beside the program, to the desktop.
  for (const char* action : {"acHelpContents", "acHelpSearch"}) {
    SCOPED_TRACE(action);
    const std::size_t before = Opened().size();
    Trigger(action);
    ASSERT_EQ(Opened().size(), before + 1) << ProgramComplaints();
    EXPECT_NE(Opened().back().find("/help/"), std::string::npos) << Opened().back();
    EXPECT_EQ(ProgramComplaints(), "");
    Forget();
  }
  // No support forums exist: no line for them.
  EXPECT_EQ(Win().Action("mnhForums"), nullptr);
  for (QAction* a : BarMenu(QStringLiteral("Help"))->actions())
    EXPECT_FALSE(a->text().contains(QStringLiteral("Forum"))) << a->text().toStdString();

  // Other documents: the list, and its editor.
  QMenu* docs = Win().findChild<QMenu*>(QStringLiteral("DocsMenu"));
  ASSERT_NE(docs, nullptr);
  PictureMenu(docs, QStringLiteral("menu_help_documents"));
  EXPECT_EQ(OpenModal([&] { Trigger("acEditDocList"); }, QStringLiteral("menu_help_documents_edit"),
                      [](QWidget* w) {
                        auto* dlg = qobject_cast<TUserDocsDlg*>(w);
                        ASSERT_NE(dlg, nullptr);
                        EXPECT_GT(dlg->Grid()->rowCount(), 0);
                        dlg->reject();
                      }),
            "TUserDocsDlg");
  EXPECT_EQ(ProgramComplaints(), "");

  // A document's line hands its file to the desktop; a document with a title but no file
  // has no line. The editor's line comes first, then a rule, then the documents.
  AppSettings.DocTitles[0] = "Sample sketch";
  AppSettings.DocFiles[0] = TX_SOURCE_DIR "/data/SampleSketch.txt";
  AppSettings.DocTitles[1] = "Title only";
  AppSettings.DocFiles[1] = "";
  Win().RebuildDocsMenu();
  ASSERT_EQ(docs->actions().size(), 3);
  EXPECT_EQ(docs->actions()[0]->text(), QStringLiteral("&Add/remove Documents"));
  EXPECT_TRUE(docs->actions()[1]->isSeparator());
  QAction* sketch = docs->actions()[2];
  EXPECT_EQ(sketch->text(), QStringLiteral("Sample sketch"));
  EXPECT_EQ(sketch->toolTip(), QString::fromStdString(" Document file " + AppSettings.DocFiles[0]));
  const std::size_t before = Opened().size();
  sketch->trigger();
  txtest::Settle();
  ASSERT_EQ(Opened().size(), before + 1);
  EXPECT_EQ(Opened().back(), AppSettings.DocFiles[0]);
  EXPECT_EQ(ProgramComplaints(), "");

  EXPECT_EQ(OpenModal([&] { Trigger("mnhLicence"); }, QStringLiteral("menu_help_licence")), "TAboutBox");
  EXPECT_EQ(OpenModal([&] { Trigger("mnhAbout"); }, QStringLiteral("menu_help_about")), "TAboutBox");
  EXPECT_EQ(ProgramComplaints(), "");
}
