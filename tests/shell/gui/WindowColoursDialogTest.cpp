// The window colours dialog: its picture, the "Default" item and "Restore defaults" of the
// selectors, the tab colours, and Cancel leaving every colour as it was.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "sheets/ViewerGlobals.h"
#include "shell/gui/WindowColoursDialog.h"
#include "beam/BeamEditPlaces.h"
#include "steel/column/ColumnEditPlaces.h"
#include "timber/PostEditPlace.h"

namespace {

TWindowColourValues Odd() {
  TWindowColourValues v;
  v.colours.fill(0x102030);
  v.tabs.fill(0x405060);
  return v;
}

void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start(5);
}

}  // namespace

TEST(WindowColoursDialog, ShowsEverySelectorAndIsPictured) {
  TColorPickDlg dlg;
  dlg.Load(CurrentWindowColourValues());
  dlg.show();
  txtest::Settle();
  EXPECT_TRUE(dlg.grab().save(txtest::PictureFolder("shell-render") + "/window_colours_dialog.png"));
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, NoticeColourNo, NoticeColourToNo}) {
    SCOPED_TRACE(n);
    ASSERT_NE(dlg.Selector(n), nullptr);
    EXPECT_EQ(dlg.Selector(n)->itemText(0), "Default");
  }
  EXPECT_EQ(dlg.Selector(10), nullptr);  // colour 10 is not edited here
}

TEST(WindowColoursDialog, DefaultItemSetsTheColourOfEachSelectorsTag) {
  TColorPickDlg dlg;
  dlg.Load(Odd());
  struct Case {
    int colourNo;
    TColor expected;
  };
  // Loads and Other windows their own defaults; both notice selectors lime; the second
  // table-row and second hint selector the default of colour 12.
  const Case cases[] = {{1, 0xFEB4C2}, {9, 0xE3F8E2}, {NoticeColourNo, 0x00FF00}, {NoticeColourToNo, 0x00FF00},
                        {11, 0xFADBBE}, {12, 0xFFF0F0}, {13, 0xFADBBE}, {14, 0xFFF0F0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colourNo);
    dlg.Selector(c.colourNo)->Choose(0);
    EXPECT_EQ(dlg.Values().colours[static_cast<std::size_t>(c.colourNo)], c.expected);
    EXPECT_EQ(dlg.Selector(c.colourNo)->currentText(), "Default");
  }
  // A colour loaded at its default shows as "Default"; any other as its palette entry or "Custom".
  TWindowColourValues v = Odd();
  v.colours[3] = 0xF4F7F5;
  v.colours[4] = 0x0000FF;
  dlg.Load(v);
  EXPECT_EQ(dlg.Selector(3)->currentText(), "Default");
  EXPECT_EQ(dlg.Selector(4)->currentText(), "#FF0000");
  EXPECT_EQ(dlg.Selector(5)->currentText(), "Custom");
}

TEST(WindowColoursDialog, MoreColoursTakesTheChosenColourAndCancelKeepsTheOld) {
  TColorPickDlg dlg;
  dlg.Load(Odd());
  bool accept = true;
  SetColourChooser([&accept](QWidget*, TColor& c) {
    c = 0x0A0B0C;
    return accept;
  });
  TColourSelectorBox* loads = dlg.Selector(1);
  loads->Choose(loads->MoreColorsIndex());
  EXPECT_EQ(dlg.Values().colours[1], 0x0A0B0Cu);
  accept = false;
  TColourSelectorBox* columns = dlg.Selector(7);
  columns->Choose(columns->MoreColorsIndex());
  EXPECT_EQ(dlg.Values().colours[7], 0x102030u);
  SetColourChooser(nullptr);
}

TEST(WindowColoursDialog, RestoreDefaultsLeavesTheNoticeEndColour) {
  TColorPickDlg dlg;
  dlg.Load(Odd());
  dlg.RestoreDefaults();
  const TWindowColourValues v = dlg.Values();
  EXPECT_EQ(v.colours[4], 0xC9F3EEu);
  EXPECT_EQ(v.colours[NoticeColourNo], 0xE0FEFEu);
  EXPECT_EQ(v.colours[13], 0xC0C0C0u);
  EXPECT_EQ(v.colours[14], 0xFFFFFFu);
  EXPECT_EQ(v.colours[NoticeColourToNo], 0x102030u);
}

TEST(WindowColoursDialog, TabColoursFollowTheChosenTabAndThemeSwitch) {
  TColorPickDlg dlg;
  dlg.Load(Odd());
  dlg.SelectTab(3);
  dlg.TabSelector()->Choose(0);  // "Default" of tab 3
  TWindowColourValues v = dlg.Values();
  EXPECT_EQ(v.tabs[3], 0x00FFFFu);
  EXPECT_EQ(v.tabs[2], 0x405060u);
  dlg.RestoreTabDefaults();
  v = dlg.Values();
  EXPECT_EQ(v.tabs[0], 0x2020FFu);
  EXPECT_EQ(v.tabs[6], 0xFF0000u);
  dlg.SetTabsUseTheme(true);
  EXPECT_FALSE(dlg.TabSelector()->isEnabled());
  auto* check = dlg.findChild<QCheckBox*>();
  ASSERT_NE(check, nullptr);
  check->setChecked(true);
  EXPECT_EQ(check->toolTip(), "Uncheck to choose your own tab colours");
  EXPECT_TRUE(dlg.Values().tabsUseTheme);
}

TEST(WindowColoursDialog, CancelWritesNothingAndOkWritesTheColoursBack) {
  const TWindowColourValues before = CurrentWindowColourValues();
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TColorPickDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->Selector(2)->SetColour(0x010203);
    dlg->reject();
  });
  EXPECT_EQ(PickWindowColours(nullptr), mrCancel);
  EXPECT_EQ(WindowColours[1], before.colours[2]);

  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TColorPickDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->Selector(2)->SetColour(0x010203);
    dlg->Selector(NoticeColourToNo)->SetColour(0x040506);
    dlg->accept();
  });
  EXPECT_EQ(PickWindowColours(nullptr), mrOk);
  EXPECT_EQ(WindowColours[1], 0x010203u);
  EXPECT_EQ(NoticeColourTo, 0x040506u);
  StoreWindowColourValues(before);
}

namespace {

QToolButton* SwatchButton(QWidget* popup, const char* name) {
  return popup != nullptr ? popup->findChild<QToolButton*>(name) : nullptr;
}

}  // namespace

// The picker style chosen from the form's menu changes how every selector opens: a grid of
// the palette swatches, the palette listed with hex codes, or a spectrum grid. The colours
// already chosen are kept through a change of style, and a swatch clicked is the colour chosen.
TEST(WindowColoursDialog, ThePickerStyleChangesHowEverySelectorOffersItsColours) {
  const QString folder = txtest::PictureFolder("shell-render");
  TColorPickDlg dlg;
  dlg.Load(Odd());
  dlg.show();
  TColourSelectorBox* box = dlg.Selector(2);
  ASSERT_NE(box, nullptr);
  box->SetColour(0x0000FF);  // red in $00BBGGRR, a palette colour
  const TColor keptOn7 = dlg.Selector(7)->Colour();

  // Palette: 16 swatches four to a row, the current one marked, with Default and More Colors...
  dlg.SetPicker(0);
  box->showPopup();
  QWidget* popup = box->SwatchPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->findChildren<QToolButton*>(QRegularExpression("^swatch#")).size(), 16);
  ASSERT_NE(SwatchButton(popup, "swatch#FF0000"), nullptr);
  EXPECT_TRUE(SwatchButton(popup, "swatch#FF0000")->isChecked());
  EXPECT_NE(SwatchButton(popup, "swatchDefault"), nullptr);
  EXPECT_NE(SwatchButton(popup, "swatchMore"), nullptr);
  EXPECT_TRUE(popup->grab().save(folder + "/window_colours_palette_style.png"));
  SwatchButton(popup, "swatch#00FF00")->click();
  QApplication::processEvents();
  EXPECT_EQ(box->Colour(), 0x00FF00u);
  EXPECT_EQ(box->SwatchPopup(), nullptr);

  // Spectrum: 48 swatches, twelve to a row, reaching colours the palette does not have
  // (orange: hue 30 degrees at full saturation and half lightness is #FF8000).
  dlg.SetPicker(2);
  EXPECT_EQ(dlg.Selector(7)->PickerStyle(), 2);
  EXPECT_EQ(dlg.TabSelector()->PickerStyle(), 2);
  EXPECT_EQ(dlg.Selector(7)->Colour(), keptOn7);
  box->showPopup();
  popup = box->SwatchPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->findChildren<QToolButton*>(QRegularExpression("^swatch#")).size(), 48);
  ASSERT_NE(SwatchButton(popup, "swatch#FF8000"), nullptr);
  EXPECT_EQ(SwatchButton(popup, "swatch#FF8000")->y(), SwatchButton(popup, "swatch#FF0000")->y());
  EXPECT_TRUE(popup->grab().save(folder + "/window_colours_spectrum_style.png"));
  SwatchButton(popup, "swatch#FF8000")->click();
  QApplication::processEvents();
  EXPECT_EQ(box->Colour(), 0x0080FFu);
  EXPECT_EQ(box->currentText(), "#FF8000");
  EXPECT_EQ(dlg.Values().picker, 2);

  // Hex picker: the plain list of the palette with each colour's hex code; a spectrum colour
  // kept from before shows as "Custom".
  dlg.SetPicker(1);
  EXPECT_EQ(box->Colour(), 0x0080FFu);
  EXPECT_EQ(box->currentText(), "Custom");
  box->showPopup();
  EXPECT_EQ(box->SwatchPopup(), nullptr);
  EXPECT_TRUE(box->view()->isVisible());
  EXPECT_NE(box->findText("#FF0000"), -1);
  box->hidePopup();
  EXPECT_EQ(dlg.Values().picker, 1);
  EXPECT_TRUE(dlg.grab().save(folder + "/window_colours_hex_style.png"));
}

// "Tabs use current theme" confirmed with OK reaches the item dialogs opened from then on.
TEST(WindowColoursDialog, TheThemeChoiceReachesTheItemDialogs) {
  const TWindowColourValues before = CurrentWindowColourValues();
  for (bool themed : {true, false}) {
    SCOPED_TRACE(themed);
    TWindowColourValues v = before;
    v.tabsUseTheme = themed;
    StoreWindowColourValues(v);
    EXPECT_EQ(BeamEditPlaces().TabsUseTheme, themed);
    EXPECT_EQ(PostEditPlace().TabsUseTheme, themed);
    EXPECT_EQ(ColumnEditPlaces().TabsUseTheme, themed);
  }
  StoreWindowColourValues(before);
}
