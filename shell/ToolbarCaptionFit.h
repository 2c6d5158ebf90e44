#pragma once
// Fitting the toolbar's captions to its width after the main window was moved or resized,
// or its font changed: the wide buttons take short captions while the toolbar lacks room,
// then long captions again where the text a long caption adds fits, and when even the
// short captions do not fit the toolbar font shrinks by a point and the fitting runs again
// at the next idle pass.
#include <string>

enum class TFitButton { PrintProject, AddConnection, Summary, TileAll, AddColumn, SteelCheck, ShowOpenings };

class IToolbarFitHost {
 public:
  virtual ~IToolbarFitHost() = default;
  // The toolbar's client width less the right edge of its end spacer, as the toolbar now
  // stands.
  virtual int Spare() = 0;
  virtual void SetCaption(TFitButton button, const std::string& caption) = 0;
  // The width of a text in the toolbar's canvas font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int FontSize() const = 0;
  virtual void SetFontSize(int points) = 0;
  // The status bar's first panel takes the width the other panels leave.
  virtual void FitStatusHint() {}
};

// Runs the fitting; clears RefitToolbarCaptions, and sets it again when the font shrank.
void FitToolbarCaptions(IToolbarFitHost& host);
