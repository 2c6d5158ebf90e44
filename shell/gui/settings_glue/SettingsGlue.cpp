/*
 * Joins AppSettings to each part of the program that keeps its own copy of a settings value, by
 * registering one Collect/Apply client per part and then the chart, column edit and print glues.
 * Collect copies the live value into AppSettings before a save, and Apply copies AppSettings back
 * out after a read. Several Apply functions also hand over values their Collect never returns,
 * such as "Apply closes" and the tab-theme flag, so AppSettings stays their only owner. The
 * installed-printer lister is set as the Names hook alongside the print glue's hooks.
 * Unregistering removes the same client names and hooks.
 */
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/gui/settings_glue/ChartSettingsGlue.h"
#include "shell/gui/settings_glue/ColumnEditSettingsGlue.h"
#include "shell/gui/settings_glue/PrintSettingsGlue.h"

#include <QPrinterInfo>
#include <exception>

#include "core/files/Backup.h"
#include "core/fonts/FontInfo.h"
#include "core/gui/DialogHelpers.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/BeamEditPlaces.h"
#include "beam/masonry/MasonryReference.h"
#include "core/gui/QtConvert.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/SheetWindows.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelSettings.h"
#include "timber/StdDims.h"
#include "timber/PostEditPlace.h"

namespace {

// The steel design reads the grade naming, the chosen families and the Advance names from
// its own copy; the default grade and the data file name are kept by the settings (the
// design data ask DefaultSteelGrade, the main window reads the file), so they are only
// handed over.
void CollectSteel() {
  TAppSettings& s = AppSettings;
  s.StlGradeNamePref = SteelSettingVars.StlGradeNamePref;
  s.SteelSecs = SteelSettingVars.SteelSecs;
  s.Advance = SteelSettingVars.Advance;
}

// Besides the values Collect returns, Apply hands over the default grade, the data file name,
// MultSectDesc and "Apply closes", which are kept only by the settings.
void ApplySteel() {
  const TAppSettings& s = AppSettings;
  SteelSettingVars.StlGradeNamePref = s.StlGradeNamePref;
  SteelSettingVars.DefStlGrade = s.DefStlGrade;
  SteelSettingVars.SteelSecs = s.SteelSecs;
  SteelSettingVars.Advance = s.Advance;
  SteelSettingVars.SteelDataFile = s.SteelDataFile;
  SteelSettingVars.MultSectDesc = s.MultSectDesc;
  SteelSettingVars.ApplyCloses = s.ApplyCloses;
}

void CollectTimber() {
  TAppSettings& s = AppSettings;
  s.TimWidths = BeamStdDims.Widths;
  s.TimDepths = BeamStdDims.Depths;
  s.TimPostWidths = PostStdDims.Widths;
  s.TimPostDepths = PostStdDims.Depths;
}

void ApplyTimber() {
  TAppSettings& s = AppSettings;
  // Each list read is passed to StdDimsAsRead together with its built-in default, and the result
  // replaces the list in use.
  BeamStdDims = StdDimsAsRead(TStdDims{s.TimWidths, s.TimDepths}, DefaultBeamStdDims);
  PostStdDims = StdDimsAsRead(TStdDims{s.TimPostWidths, s.TimPostDepths}, DefaultPostStdDims);
  CollectTimber();  // the lists as they are used
}

void CollectSheets() {
  TAppSettings& s = AppSettings;
  // The loop runs to the settings' array size, so WindowColours must hold at least that many
  // entries.
  for (std::size_t i = 0; i < s.WindowColours.size(); ++i) s.WindowColours[i] = WindowColours[i];
  s.SheetLineSpacePC = SheetLineSpacePC;
  s.SheetBlankLinePC = SheetBlankLinePC;
}

void ApplySheets() {
  const TAppSettings& s = AppSettings;
  for (std::size_t i = 0; i < s.WindowColours.size(); ++i) WindowColours[i] = s.WindowColours[i];
  SheetLineSpacePC = s.SheetLineSpacePC;
  SheetBlankLinePC = s.SheetBlankLinePC;
  // Runs after the colours and spacing are set, so it sees the new values.
  ApplyHintColours();
}

// The masonry strength dialog starts from the last reference it built ("Def Masonry").
void CollectMasonry() { AppSettings.DefMasonry = LastMasonryRef; }
void ApplyMasonry() { LastMasonryRef = AppSettings.DefMasonry; }

void CollectDialogFont() {
  // The dialog font is stored as text built from the font currently in use.
  AppSettings.DialogFontText = FontToText(FromQFont(GetDialogFont()));
  AppSettings.UseEnterEsc = DialogsUseEnterEsc();
}

void ApplyDialogFont() {
  SetDialogsUseEnterEsc(AppSettings.UseEnterEsc);
  BeamEditApplyCloses = AppSettings.ApplyCloses;
  // An empty font text leaves the dialog font alone. The Enter/Esc and Apply-closes values are set
  // before this return, so they still apply.
  if (AppSettings.DialogFontText.empty()) return;
  // Starts from the current dialog font, so TextToFont changes that font rather than a blank one.
  TFontSpec f = FromQFont(GetDialogFont());
  TextToFont(f, AppSettings.DialogFontText);
  SetDialogFont(ToQFont(f));
}

// The beam edit dialog's place, height and table height.
void CollectBeamEdit() {
  const TBeamEditPlaces& b = BeamEditPlaces();
  TWindowPlaces& p = AppSettings.Places;
  p.BeamEditLeft = b.Left;
  p.BeamEditTop = b.Top;
  p.BeamEditHeight = b.Height;
  p.BeamEditLoadSplitter = b.LoadSplitter;
}

void ApplyBeamEdit() {
  TBeamEditPlaces& b = BeamEditPlaces();
  const TWindowPlaces& p = AppSettings.Places;
  b.Left = p.BeamEditLeft;
  b.Top = p.BeamEditTop;
  // The stored height goes through BeamEditHeightKept rather than being used as read, while
  // Collect stores the dialog's height unchanged.
  b.Height = BeamEditHeightKept(p.BeamEditHeight);
  b.LoadSplitter = p.BeamEditLoadSplitter;
  b.TabsUseTheme = AppSettings.TabsUseTheme;
}

// The post edit dialog's place and height.
void CollectPostEdit() {
  const TPostEditPlace& e = PostEditPlace();
  TWindowPlaces& p = AppSettings.Places;
  p.PostEditLeft = e.Left;
  p.PostEditTop = e.Top;
  p.PostEditHeight = e.Height;
}

void ApplyPostEdit() {
  TPostEditPlace& e = PostEditPlace();
  const TWindowPlaces& p = AppSettings.Places;
  e.Left = p.PostEditLeft;
  e.Top = p.PostEditTop;
  e.Height = p.PostEditHeight;
  e.TabsUseTheme = AppSettings.TabsUseTheme;
}

// "Make backups": the project save reads the file services' own switch.
void CollectFiles() { AppSettings.MakeBackups = MakeBackups; }
void ApplyFiles() { MakeBackups = AppSettings.MakeBackups; }

// Asks the print system for its printer names; installed below as the Names hook.
std::vector<std::string> InstalledPrinters() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

}  // namespace

void RegisterSettingsGlue() {
  RegisterSettingsClient({"steel", CollectSteel, ApplySteel});
  RegisterSettingsClient({"timber", CollectTimber, ApplyTimber});
  RegisterSettingsClient({"sheets", CollectSheets, ApplySheets});
  RegisterSettingsClient({"dialog font", CollectDialogFont, ApplyDialogFont});
  RegisterSettingsClient({"masonry", CollectMasonry, ApplyMasonry});
  RegisterSettingsClient({"files", CollectFiles, ApplyFiles});
  RegisterSettingsClient({"beam edit", CollectBeamEdit, ApplyBeamEdit});
  RegisterSettingsClient({"post edit", CollectPostEdit, ApplyPostEdit});
  RegisterChartSettingsGlue();
  RegisterColumnEditSettingsGlue();
  // Names is set on a copy of the current hooks, so the other hook members stay; the print glue
  // then sets Read, Write and Select on top.
  TPrinterSectionHooks printers = PrinterSectionHooks();
  printers.Names = InstalledPrinters;
  SetPrinterSectionHooks(printers);
  RegisterPrintSettingsGlue();
}

void UnregisterSettingsGlue() {
  // These names must match the registrations above. Column edit is removed by its client name here
  // because its header declares no unregister function.
  for (const char* name : {"steel", "timber", "sheets", "dialog font", "masonry", "files", "beam edit", "post edit"})
    UnregisterSettingsClient(name);
  UnregisterChartSettingsGlue();
  UnregisterSettingsClient("column edit");
  UnregisterPrintSettingsGlue();
  // Names is cleared after the print glue has cleared its own hooks, again on a copy so the rest
  // stay as they are.
  TPrinterSectionHooks printers = PrinterSectionHooks();
  printers.Names = nullptr;
  SetPrinterSectionHooks(printers);
}
