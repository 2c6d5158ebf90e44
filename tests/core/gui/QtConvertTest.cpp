/*
 * Checks conversions between the program's colour and font values and Qt's, including system
 * colours resolved through the application palette, then checks how help topics open with and
 * without an installed opener.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include "core/gui/QtConvert.h"

namespace {

// 0x0080FF has 0xFF in its low byte, so it reads as red 255, green 128, blue 0.
TEST(QtConvert, ColoursKeepRedInTheLowByte) {
  EXPECT_EQ(ToQColor(0x0080FF), QColor(255, 128, 0));
  EXPECT_EQ(FromQColor(QColor(255, 128, 0)), 0x0080FF);
  EXPECT_EQ(FromQColor(ToQColor(0x123456)), 0x123456);
}

TEST(QtConvert, SystemColoursComeFromThePalette) {
  QPalette pal = QApplication::palette();
  pal.setColor(QPalette::Button, QColor(10, 20, 30));
  QApplication::setPalette(pal);
  // clBtnFace now follows the Button colour set just above.
  InstallPaletteSystemColours();
  EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(10, 20, 30));
  EXPECT_EQ(ToQColor(clBtnFace), QColor(10, 20, 30));
  // Removes the resolver and restores the standard palette so later tests see neither.
  SetSystemColourResolver(nullptr);
  QApplication::setPalette(QApplication::style()->standardPalette());
}

TEST(QtConvert, FontsRoundTrip) {
  TFontSpec f;
  f.name = "Courier New";
  f.size = 11;
  f.bold = true;
  f.underline = true;
  f.colour = clRed;
  const QFont q = ToQFont(f);
  EXPECT_EQ(q.family(), "Courier New");
  EXPECT_EQ(q.pointSize(), 11);
  EXPECT_TRUE(q.bold());
  EXPECT_FALSE(q.italic());
  EXPECT_TRUE(q.underline());
  // The colour is passed apart because QFont carries none.
  EXPECT_EQ(FromQFont(q, clRed), f);
}

}  // namespace

#include "core/gui/HelpTopics.h"
#include "support/fakes/RecordingUserMessages.h"

namespace {

TEST(HelpTopics, MissingHelpPageGivesANotice) {
  RecordingUserMessages messages;
  // With no opener, the topic is reported as a notice instead.
  SetHelpOpener(nullptr);
  OpenHelpTopic(987654);
  ASSERT_EQ(messages.Notices().size(), 1u);
  EXPECT_EQ(messages.Notices()[0].line1, "Help is not available");
  EXPECT_EQ(messages.Notices()[0].line2, "No help page for topic 987654");
  int seen = 0;
  SetHelpOpener([&](int ctx) { seen = ctx; });
  OpenHelpTopic(12);
  EXPECT_EQ(seen, 12);
  SetHelpOpener(nullptr);
}

}  // namespace
