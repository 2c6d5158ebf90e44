#pragma once
// The "Window Colours" dialog: the background colours of the sheet windows, the notice
// colours, the table-row and hint colours, and the colours of the coloured tab strips.
#include <QComboBox>
#include <QDialog>
#include <array>
#include <functional>

#include "core/colours/TabColours.h"
#include "shell/FontsDialogRules.h"

class QCheckBox;
class QPushButton;
class TTabColourStrip;

// Everything the dialog edits.
struct TWindowColourValues {
  TColourSelection colours{};  // window colours 1..14; NoticeColourNo, NoticeColourToNo
  std::array<TColor, TabColourCount> tabs = DefaultTabColours;
  bool tabsUseTheme = false;
  int picker = 0;  // "ColourPicker": 0 palette, 1 hex picker, 2 spectrum
};

TWindowColourValues CurrentWindowColourValues();
void StoreWindowColourValues(const TWindowColourValues& v);

// How "More Colors..." asks for a colour (tests replace it; nullptr restores the platform's
// colour dialog). Answers false when the user cancelled.
using TColourChooser = std::function<bool(QWidget* parent, TColor& colour)>;
void SetColourChooser(TColourChooser chooser);

// A colour selector: "Default" (the colour its default function gives), a palette, and
// "More Colors..." (the colour dialog).
class TColourSelectorBox : public QComboBox {
  Q_OBJECT
 public:
  TColourSelectorBox(std::function<TColor()> defaultColour, QWidget* parent = nullptr);
  TColor Colour() const { return colour_; }
  void SetColour(TColor colour);
  // What choosing item index does: 0 the default, the last the colour dialog.
  void Choose(int index);
  int MoreColorsIndex() const;
  // The "Default" swatch follows a changed default (the tab selector moves between tabs).
  void RefreshDefault();
 signals:
  void ColourChanged();

 private:
  std::function<TColor()> default_;
  TColor colour_ = 0;
  bool choosing_ = false;
};

class TColorPickDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TColorPickDlg(QWidget* parent = nullptr);
  void Load(const TWindowColourValues& v);
  TWindowColourValues Values() const;

  // The selector of a colour number (1..9, 11..14, NoticeColourNo, NoticeColourToNo).
  TColourSelectorBox* Selector(int colourNo) const;
  TColourSelectorBox* TabSelector() const { return tabSelector_; }
  void RestoreDefaults();
  void RestoreTabDefaults();
  void SelectTab(int index);
  void SetTabsUseTheme(bool on);
  void SetPicker(int style);

 private:
  std::array<TColourSelectorBox*, 17> selectors_{};
  TTabColourStrip* strip_ = nullptr;
  TColourSelectorBox* tabSelector_ = nullptr;
  QPushButton* tabDefaults_ = nullptr;
  QCheckBox* useTheme_ = nullptr;
  std::array<TColor, TabColourCount> tabs_ = DefaultTabColours;
  int tab_ = 0;
  int picker_ = 0;
};

// Fills the selectors from the colours in use, shows the dialog, and on OK writes the
// colours back. Answers the modal result.
int PickWindowColours(QWidget* parent);
// The Configuration menu's "Window Colors ...": PickWindowColours, then on OK the windows
// are repainted in the new colours and "$g" is queued.
int RunWindowColoursCommand(QWidget* mainWindow);
