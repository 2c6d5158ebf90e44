// The Configuration menu over the sample: the page heading, project field names, copy
// allocations, the standard-notes library, fonts, window colours, beam diagram options and
// both pages of the user setup, each dialog pictured and cancelled; Make larger/smaller on
// the sheets; the program information window. Pictures are menu_config_*.
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <string>

#include "MainMenuSession.h"
#include "core/fonts/StandardFonts.h"
#include "core/settings/CopyAllocationsOwner.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/UserSetupDialog.h"

TEST_F(MainMenuSession, ConfigurationDialogsOpenOverTheSample) {
  PictureMenu(BarMenu(QStringLiteral("Configuration")), QStringLiteral("menu_config"));
  const struct {
    const char* action;
    const char* picture;
  } dialogs[] = {
      {"mngHeading", "menu_config_page_heading"},
      {"mngPRJFieldNames", "menu_config_field_names"},
      {"acLibrary", "menu_config_library"},
      {"acChangeFonts", "menu_config_fonts"},
      {"mngWinColors", "menu_config_window_colours"},
      {"mngBMSFops", "menu_config_beam_diagram_options"},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.action);
    QString title;
    const std::string shown = OpenModal([&] { Trigger(d.action); }, QString::fromLatin1(d.picture), [&](QWidget* w) {
      title = w->windowTitle();
      qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_FALSE(shown.empty());
    EXPECT_FALSE(title.isEmpty()) << "a dialog without a title";
    EXPECT_EQ(ProgramComplaints(), "");
  }

  // Copy allocations: the dialog where the heading template keeps them, else the word that
  // it cannot.
  if (CopyAllocationsKept()) {
    EXPECT_FALSE(OpenModal([&] { Trigger("mngCopyAllocations"); }, QStringLiteral("menu_config_copy_allocations")).empty());
  } else {
    Trigger("mngCopyAllocations");
    EXPECT_NE(Notices().find("not built yet"), std::string::npos) << Notices();
  }

  // User setup: both its pages.
  int pages = 0;
  QString setupTitle;
  EXPECT_EQ(OpenModal([&] { Trigger("acUserSetup"); }, QStringLiteral("menu_config_user_setup"),
                      [&](QWidget* w) {
                        auto* dlg = dynamic_cast<TSetupDlg*>(w);
                        ASSERT_NE(dlg, nullptr);
                        pages = dlg->Pages()->count();
                        setupTitle = dlg->windowTitle();
                        for (int i = 1; i < pages; ++i) {
                          dlg->Pages()->setCurrentIndex(i);
                          txtest::Settle();
                          Picture(dlg, QStringLiteral("menu_config_user_setup_%1").arg(i + 1));
                        }
                        dlg->reject();
                      }),
            "TSetupDlg");
  EXPECT_FALSE(setupTitle.isEmpty());
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(MainMenuSession, ConfigurationFontSizeAndInformation) {
  // Make larger and Make smaller step the sheet font by a point each, keeping the steps
  // between the sheet's fonts.
  const int base = SheetFonts[0].size, step = SheetFonts[1].size - SheetFonts[0].size;
  Trigger("mngFontInc");
  EXPECT_EQ(SheetFonts[0].size, base + 1);
  EXPECT_EQ(SheetFonts[1].size - SheetFonts[0].size, step);
  Picture(&Win(), QStringLiteral("menu_config_font_larger"));
  Trigger("mngFontDec");
  Trigger("mngFontDec");
  EXPECT_EQ(SheetFonts[0].size, base - 1);
  Picture(&Win(), QStringLiteral("menu_config_font_smaller"));
  Trigger("mngFontInc");
  EXPECT_EQ(SheetFonts[0].size, base);

  // Information: the program's facts in a window of their own.
  Trigger("mngProgInfo");
  QMdiSubWindow* info = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(info, nullptr);
  std::string lines;
  for (TViewer* v : TViewer::All())
    if (v->Frame() == info)
      for (const std::string& line : v->TextLines()) lines += line + "\n";
  EXPECT_FALSE(lines.empty());
  EXPECT_NE(lines.find("Torvex"), std::string::npos) << lines;
  Picture(info, QStringLiteral("menu_config_information"));
  EXPECT_EQ(ProgramComplaints(), "");
}
