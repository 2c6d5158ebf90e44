// The program's style keeps the standard icons it has made: a window frame or tool bar that
// asks again gets the icon made the first time, for each layout direction of its own, and a
// theme on the same style keeps the style (and what it has kept) while its colours change.
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/gui/ThemePalette.h"

namespace {

TEST(ProgramStyle, StandardIconsAreMadeOnceAndKeptPerDirection) {
  std::unique_ptr<QStyle> style(MakeProgramStyle(QStringLiteral("Fusion")));
  ASSERT_NE(style, nullptr);
  QWidget left, right;
  right.setLayoutDirection(Qt::RightToLeft);
  const QIcon first = style->standardIcon(QStyle::SP_ArrowBack, nullptr, &left);
  EXPECT_FALSE(first.isNull());
  EXPECT_EQ(style->standardIcon(QStyle::SP_ArrowBack, nullptr, &left).cacheKey(), first.cacheKey());
  const QIcon mirrored = style->standardIcon(QStyle::SP_ArrowBack, nullptr, &right);
  EXPECT_NE(mirrored.cacheKey(), first.cacheKey()) << "the other direction has its own icon";
  // A frame's title bar buttons come with the title bar's option.
  QStyleOptionTitleBar bar;
  bar.initFrom(&left);
  const QIcon close = style->standardIcon(QStyle::SP_TitleBarCloseButton, &bar, &left);
  EXPECT_FALSE(close.isNull());
  EXPECT_EQ(style->standardIcon(QStyle::SP_TitleBarCloseButton, &bar, &left).cacheKey(), close.cacheKey());
  EXPECT_EQ(style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &left).cacheKey(), close.cacheKey());
  // Other icons asked with an option are made each time (the option may ask for another
  // state); what they show is the style's own.
  QStyleOption plain;
  plain.initFrom(&left);
  EXPECT_EQ(style->standardIcon(QStyle::SP_FileIcon, &plain, &left).pixmap(16).toImage(),
            style->standardIcon(QStyle::SP_FileIcon, nullptr, &left).pixmap(16).toImage());
}

TEST(ProgramStyle, AThemeOnTheStyleInUseKeepsTheStyle) {
  ASSERT_TRUE(ApplyThemePalette(0));
  QStyle* before = QApplication::style();
  const QColor window = QApplication::palette().color(QPalette::Window);
  ASSERT_TRUE(ApplyThemePalette(1));
  EXPECT_EQ(QApplication::style(), before) << "a theme on the same style keeps it";
  EXPECT_NE(QApplication::palette().color(QPalette::Window), window) << "the colours changed";
}

}  // namespace
