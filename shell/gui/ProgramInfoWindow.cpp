/*
 * GatherProgramInfo fills a TProgramInfo from platform queries (host, system, primary screen,
 * program path) and from the settings and catalogue globals. ShowProgramInfoWindow first closes
 * any window carrying the program-information tag, so only one is open. It then sets up a report
 * viewer over the given lines and places it in the MDI area. Last, it widens the window when the
 * laid-out sheet is wider than its client area.
 */
#include "shell/gui/ProgramInfoWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QScreen>
#include <QSysInfo>
#include <algorithm>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/Folders.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/QtConvert.h"
#include "core/settings/FamilyIni.h"
#include "platform/channel/MessageIds.h"
#include "platform/registry/Registry.h"
#include "sheets/gui/Viewer.h"
#include "sheets/notes/StdNotes.h"
#include "sheets/print/HeadingTemplate.h"
#include "shell/gui/DesktopOpen.h"
#include "shell/gui/SheetReports.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelCatalogue.h"
#include "timber/TimberList.h"

namespace {
// Copies font slots 0..5; slots 6 and 7 are read below as the toolbar and project-manager fonts,
// so SheetFontSlots must be at least 8.
std::array<TFontSpec, 6> FirstSix(const std::array<TFontSpec, SheetFontSlots>& fonts) {
  std::array<TFontSpec, 6> six{};
  std::copy_n(fonts.begin(), six.size(), six.begin());
  return six;
}
}  // namespace

TProgramInfo GatherProgramInfo() {
  TProgramInfo info;
  info.ProductName = "Torvex 7";
  info.Date = TodayStr();
  info.Time = TimeAmPm();
  info.ComputerName = QSysInfo::machineHostName().toStdString();
  info.OperatingSystem = QSysInfo::prettyProductName().toStdString();
  // With no primary screen, the screen size and pixels per inch keep their TProgramInfo defaults.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    info.ScreenWidth = screen->size().width();
    info.ScreenHeight = screen->size().height();
    // Rounded to the nearest whole number: 95.6 dpi gives 96.
    info.PixelsPerInch = static_cast<int>(screen->logicalDotsPerInch() + 0.5);
  }
  info.Initials = AppSettings.UserInitials;
  info.ProgramFile = QApplication::applicationFilePath().toStdString();
  info.HelpFile = HelpFolder();
  info.SteelDataFile = AppSettings.SteelDataFile;
  info.SectionCount = SectionCount();
  info.TimberData = AppSettings.TimberData;
  info.SpeciesCount = TimberSpeciesCount();
  info.StdNotesFile = AppSettings.StdNotesFile;
  info.InstallLog = AppSettings.SetupLog;
  info.ProjectFolder = AppSettings.PrjDir;
  info.TextFolder = AppSettings.TextDir;
  info.PDFFolder = AppSettings.PDFDir;
  info.ScriptImportFolder = FamilyDataFolder() + "/Scripts";
  info.ScriptExportFolder = AppSettings.ScriptDir;
  // The file named in the standard-notes state when it has one, otherwise the default name.
  info.HandledScriptsFile =
      StdNotesState().HandledScriptsFile.empty() ? HandledScriptsFileName() : StdNotesState().HandledScriptsFile;
  info.MasterIniFile = MasterIniFileName();
  info.MasterIniKey = MasterIniKeyName();
  info.UserIniFile = UserIniFileName();
  info.UserIniKey = UserIniKeyName();
  info.MasterRegistryFile = txp::RegistryFilePath(txp::RegistryHive::LocalMachine).string();
  info.UserRegistryFile = txp::RegistryFilePath(txp::RegistryHive::CurrentUser).string();
  info.ScreenFonts = FirstSix(SheetFonts);
  info.ToolbarFont = SheetFonts[6];
  info.PrjMgrFont = SheetFonts[7];
  info.DialogFont = FromQFont(GetDialogFont());
  // The printer set in the settings, else the system default; with neither, the text below.
  info.PrinterName = AppSettings.PrinterName.empty() ? DefaultPrinterName() : AppSettings.PrinterName;
  if (info.PrinterName.empty()) info.PrinterName = "no printer installed";
  info.PrinterFonts = PrinterSheetFonts;
  info.PDFFonts = PDFSheetFonts;
  info.RTFFonts = RTFSheetFonts;
  for (const TFontSpec& f : CurrentHeading().Fonts) info.HeadingFonts.push_back(f);
  info.ThemeName = AppSettings.Theme;
  return info;
}

TViewer* ShowProgramInfoWindow(QMdiArea* area, const std::vector<std::string>& lines) {
  TViewer::CloseWithTag(ProgramInfoTag);
  auto* v = new TViewer;
  const QString caption = QStringLiteral("Program information");
  SetUpReportViewer(*v,
                    {.caption = caption.toStdString(),
                     .tag = ProgramInfoTag,
                     .helpContext = ProgramInfoHelpContext,
                     .watermark = false},
                    lines);
  QMdiSubWindow* sub = v->ShowInArea(area);
  sub->setWindowTitle(caption);
  sub->showNormal();
  const QSize room = area->viewport()->size();
  // For example, a viewport of 1000 × 700 gives 750 × 640 at 40, 20; the floors 300 and 120 hold
  // for a very small area.
  sub->setGeometry(40, 20, std::max(300, room.width() * 3 / 4), std::max(120, room.height() - 60));
  area->setActiveSubWindow(sub);
  v->Shrink();
  // The longest lines (file and folder names) show whole when the area has room for them;
  // a narrower area leaves the horizontal scroll bar to reach the rest.
  v->CalcLayout();
  // sheetWidth is known only after CalcLayout, which is why the layout is worked out before this
  // check.
  const int need = v->Layout().sheetWidth;
  const QSize client = v->ClientSize();
  if (need >= client.width()) {
    QRect r = sub->geometry();
    // For example, a client 700 wide with a sheet 900 wide needs 200 more, plus the vertical bar's
    // width and tmHeight; this is capped at the viewport width less 40, and the window never
    // becomes narrower than it was.
    const int wanted = r.width() + (need - client.width()) + v->VerticalBar()->sizeHint().width() + v->Layout().tmHeight;
    r.setWidth(std::max(r.width(), std::min(std::max(300, room.width() - 40), wanted)));
    sub->setGeometry(r);
    // The window now has a new width, so the viewer is invalidated and draws again.
    v->Invalidate();
  }
  return v;
}
