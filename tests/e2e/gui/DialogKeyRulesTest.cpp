// The keyboard walk's rule that the control with the keyboard can be seen whole, held against
// the pixels: a control painted in a colour nothing else uses lies in a scrolled page of a
// small dialog; the rule must call it seen exactly when every one of its pixels shows in a
// picture of the dialog. The rows put it in view, partly cut by the page's viewport (at the
// bottom, at the right, with a line's room left, which a rule asking only for room to show a
// line lets pass), inside a frame smaller than itself, under a later sibling laid over it,
// below the view, and scrolled to.
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>

#include "DialogKeyRules.h"

namespace {

const QColor kInk(0xFF, 0x00, 0xFF);

struct TSeenRow {
  const char* name;
  // The control's box on the page; y is counted from the viewport's bottom edge (so that the
  // rows hold whatever height the style gives the viewport).
  int x, yFromBottom, width, height;
  // How far the page is scrolled down.
  int scroll;
  // Held in a frame of this size at the control's place, which clips it (0: no frame).
  int frame;
  // A later sibling of this height laid over the control's lower part (0: none), as the
  // next row of a layout squeezed below its least size runs over this one.
  int cover = 0;
};

class SeenRule : public ::testing::TestWithParam<TSeenRow> {};

// Pixels of the control's colour in a picture of the dialog.
int InkSeen(QDialog& dlg) {
  const QImage picture = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (QColor(picture.pixel(x, y)) == kInk) ++n;
  return n;
}

TEST_P(SeenRule, CallsAControlSeenExactlyWhenAllItsPixelsShow) {
  const TSeenRow& row = GetParam();
  QDialog dlg;
  dlg.setFixedSize(320, 220);
  auto* layout = new QVBoxLayout(&dlg);
  auto* area = new QScrollArea;
  auto* page = new QWidget;
  page->setFixedSize(600, 900);
  area->setWidget(page);
  layout->addWidget(area);
  layout->addWidget(new QPushButton("OK"));
  dlg.move(40, 40);
  dlg.show();
  txtest::Settle();
  const int bottom = area->viewport()->height();

  QWidget* holder = page;
  QPoint at(row.x, bottom + row.yFromBottom);
  if (row.frame > 0) {
    holder = new QFrame(page);
    holder->setGeometry(QRect(at, QSize(row.frame, row.frame)));
    at = QPoint(0, 0);
  }
  auto* control = new QWidget(holder);
  control->setFocusPolicy(Qt::StrongFocus);
  control->setAutoFillBackground(true);
  QPalette ink = control->palette();
  ink.setColor(QPalette::Window, kInk);
  control->setPalette(ink);
  control->setGeometry(QRect(at, QSize(row.width, row.height)));
  if (row.cover > 0) {
    auto* over = new QWidget(holder);
    over->setAutoFillBackground(true);
    over->setGeometry(QRect(at + QPoint(0, row.height - row.cover), QSize(row.width, row.cover)));
    over->show();
  }
  holder->show();
  control->show();
  area->verticalScrollBar()->setValue(row.scroll);
  control->setFocus();
  txtest::Settle();
  ASSERT_EQ(dlg.devicePixelRatioF(), 1.0);

  const int seen = InkSeen(dlg);
  const bool whole = seen == row.width * row.height;
  const std::string fault = txtest::SeenFault(&dlg, control);
  EXPECT_EQ(fault.empty(), whole) << row.name << ": " << seen << " of " << row.width * row.height
                                  << " pixels show; the rule says \"" << fault << "\"";
}

const TSeenRow kRows[] = {
    {"whole_in_view", 10, -60, 100, 30, 0, 0},
    {"cut_at_the_bottom", 10, -15, 100, 30, 0, 0},
    // A line's room shows (40 of 60 pixels), the rest lies under the viewport's edge.
    {"a_line_shows_the_rest_cut", 10, -40, 100, 60, 0, 0},
    {"cut_at_the_right", 200, -100, 300, 30, 0, 0},
    {"below_the_view", 10, 80, 100, 30, 0, 0},
    {"scrolled_to", 10, 80, 100, 30, 200, 0},
    {"scrolled_past", 10, -160, 100, 30, 200, 0},
    {"clipped_by_a_small_frame", 10, -150, 100, 30, 0, 50},
    {"inside_a_frame_large_enough", 10, -150, 40, 30, 0, 50},
    {"the_next_row_runs_over_it", 10, -100, 100, 30, 0, 0, 10},
};

INSTANTIATE_TEST_SUITE_P(Boxes, SeenRule, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TSeenRow>& info) { return std::string(info.param.name); });

// A window that runs off the screen: whatever it shows, the control is not seen. (The screen
// is the test's, 800 x 600 unless set otherwise; the dialog is put wholly beyond its right
// edge, then back on it.)
TEST(SeenRuleScreen, AControlInAWindowOffTheScreenIsNotSeen) {
  QDialog dlg;
  dlg.setFixedSize(200, 100);
  auto* button = new QPushButton("OK", &dlg);
  button->setGeometry(10, 10, 80, 30);
  dlg.show();
  const QRect screen = dlg.screen()->availableGeometry();
  dlg.move(screen.left() + 20, screen.top() + 20);
  button->setFocus();
  txtest::Settle();
  EXPECT_EQ(txtest::SeenFault(&dlg, button), "");
  dlg.move(screen.right() - 50, screen.top() + 20);
  txtest::Settle();
  EXPECT_NE(txtest::SeenFault(&dlg, button), "");
}


// The controls of a page scrolled inside the dialog are the dialog's own: the command-key rule
// sees a button there without an access key (and then with one), and the Tab walk counts the
// page's field among the stops it must reach.
TEST(ScrolledPageRules, ThePagesControlsAreTheDialogsOwn) {
  QDialog dlg;
  auto* layout = new QVBoxLayout(&dlg);
  auto* area = new QScrollArea;
  auto* page = new QWidget;
  auto* inPage = new QVBoxLayout(page);
  auto* field = new QLineEdit;
  auto* browse = new QPushButton("Browse");
  inPage->addWidget(field);
  inPage->addWidget(browse);
  area->setWidget(page);
  area->setWidgetResizable(true);
  layout->addWidget(area);
  auto* ok = new QPushButton("OK");
  ok->setDefault(true);
  layout->addWidget(ok);
  dlg.show();
  txtest::Settle();
  const std::vector<QWidget*> stops = txtest::TabStops(&dlg);
  EXPECT_NE(std::find(stops.begin(), stops.end(), field), stops.end()) << "the page's field is no Tab stop";
  std::vector<std::string> faults = txtest::CommandKeyFaults(&dlg);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults.front().find("Browse"), std::string::npos) << faults.front();
  browse->setText("&Browse");
  EXPECT_TRUE(txtest::CommandKeyFaults(&dlg).empty());
}

// The rule that a field's label takes the keyboard to it by an access key finds the label by
// where it stands. A label left of its field without a buddy fails, so does one with a buddy
// and no key while a letter of it is free; one whose every letter is a key of another control
// shown with it passes, and so do words after a field that finish that field's label.
TEST(FieldLabelRule, ALabelBesideAFieldTakesTheKeyboardToItByAKey) {
  QDialog dlg;
  auto* grid = new QGridLayout(&dlg);
  auto* job = new QLineEdit;
  auto* jobLabel = new QLabel("Job:");
  grid->addWidget(jobLabel, 0, 0);
  grid->addWidget(job, 0, 1);
  auto* client = new QLineEdit;
  auto* clientLabel = new QLabel("Client:");
  clientLabel->setBuddy(client);
  grid->addWidget(clientLabel, 1, 0);
  grid->addWidget(client, 1, 1);
  auto* b = new QLineEdit;
  auto* bLabel = new QLabel("B");
  bLabel->setBuddy(b);
  grid->addWidget(bLabel, 2, 0);
  grid->addWidget(b, 2, 1);
  grid->addWidget(new QLabel("% Dead"), 2, 2);
  grid->addWidget(new QPushButton("&Base"), 3, 0);
  dlg.show();
  txtest::Settle();
  std::vector<std::string> faults = txtest::FieldLabelFaults(&dlg);
  ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("\"Job:\" does not take the keyboard"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("\"Client:\" has no access key"), std::string::npos) << faults[1];
  jobLabel->setBuddy(job);
  jobLabel->setText("&Job:");
  clientLabel->setText("&Client:");
  EXPECT_TRUE(txtest::FieldLabelFaults(&dlg).empty()) << ::testing::PrintToString(txtest::FieldLabelFaults(&dlg));
}

}  // namespace
