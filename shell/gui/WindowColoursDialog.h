#pragma once
// The "Window Colours" dialog: the background colours of the sheet windows, the notice
// colours, the table-row and hint colours, and the colours of the coloured tab strips.
#include <QComboBox>
#include <QDialog>
#include <QPointer>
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
  // How the choices are shown when the selector opens ("ColourPicker"): 0 a grid of the 16
  // palette swatches, 1 the palette as a list with each colour's hex code, 2 a grid of a
  // spectrum of hues in light, full and dark shades with a row of greys. "Default" and
  // "More Colors..." are offered in every style; the colour kept is not changed.
  void SetPickerStyle(int style);
  int PickerStyle() const { return style_; }
  // The open swatch grid (styles 0 and 2), nullptr when none is open.
  QWidget* SwatchPopup() const;
  void showPopup() override;
  void hidePopup() override;
 signals:
  void ColourChanged();

 private:
  void Fill();
  std::function<TColor()> default_;
  TColor colour_ = 0;
  bool choosing_ = false;
  int style_ = 0;
  QPointer<QWidget> popup_;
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
