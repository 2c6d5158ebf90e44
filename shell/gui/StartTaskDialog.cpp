/*
 * Builds a task dialog from a TStartTaskSetup and turns its result into main-window requests. The
 * constructor adds an optional icon and bold instruction, the content, one command link per entry,
 * an optional expander with hidden text, a verification box and an OK button. A link click stores
 * its index in chosen_ and accepts. StartDialogSetup fixes the link order that StartChoiceOf
 * decodes and PostStartChoice acts on, so the three must change together.
 */
#include "shell/gui/StartTaskDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/FocusRing.h"
#include "core/gui/QtConvert.h"
#include "platform/channel/MainChannel.h"

TStartTaskDialog::TStartTaskDialog(const TStartTaskSetup& setup, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StartTaskDialog"));
  setWindowTitle(setup.Title);
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  if (setup.InfoIcon) {
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    head->addWidget(icon);
  }
  auto* texts = new QVBoxLayout;
  if (!setup.Instruction.isEmpty()) {
    auto* instruction = new QLabel(setup.Instruction, this);
    QFont f = instruction->font();
    // The instruction is 1.4 times the base size, so 9 pt becomes 12.6 pt.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    instruction->setFont(f);
    instruction->setStyleSheet(QStringLiteral("color: navy"));
    texts->addWidget(instruction);
  }
  auto* content = new QLabel(setup.Content, this);
  content->setWordWrap(true);
  texts->addWidget(content);
  head->addLayout(texts, 1);
  layout->addLayout(head);

  // Each link and the expander take a key of their own, the first free letter of their words.
  QString taken;
  // Records the lower-case letter after the first single "&" in the result as taken, so later
  // links and the expander avoid it; a text with no marker adds nothing. For example, a result of
  // "&Open a saved project" takes "o".
  const auto keyed = [&taken](const QString& words) {
    const QString text = WithFreeAccessKey(words, taken);
    const int at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    if (at >= 0) taken += text[at + 1].toLower();
    return text;
  };
  // Links are made in setup order, so a link's index equals its position in CommandLinks.
  for (std::size_t i = 0; i < setup.CommandLinks.size(); ++i) {
    auto* link = new QCommandLinkButton(keyed(setup.CommandLinks[i]), this);
    // Return presses the link that has the focus, as Space does.
    link->setAutoDefault(true);
    // The style draws no focus on a command link: the one with the keyboard has a ring.
    ShowFocusRing(link);
    const int index = static_cast<int>(i);
    connect(link, &QCommandLinkButton::clicked, this, [this, index] {
      // chosen_ is set before accept, so the caller of exec can read it once exec returns.
      chosen_ = index;
      accept();
    });
    links_.push_back(link);
    layout->addWidget(link);
  }

  if (!setup.ExpandText.isEmpty()) {
    expander_ = new QToolButton(this);
    expander_->setCheckable(true);
    expander_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    expander_->setArrowType(Qt::DownArrow);
    // Both expander texts are keyed now, so they take different letters even though only one is
    // shown at a time.
    const QString collapsedText = keyed(setup.ExpandText);
    const QString expandedText = keyed(setup.CollapseText);
    expander_->setText(collapsedText);
    expander_->setAutoRaise(true);
    expanded_ = new QLabel(setup.ExpandedText, this);
    expanded_->setWordWrap(true);
    expanded_->setVisible(false);
    connect(expander_, &QToolButton::toggled, this, [this, collapsedText, expandedText](bool on) {
      expander_->setText(on ? expandedText : collapsedText);
      expander_->setArrowType(on ? Qt::UpArrow : Qt::DownArrow);
      expanded_->setVisible(on);
      // Resizes the dialog so it grows and shrinks with the shown or hidden label.
      adjustSize();
    });
  }
  auto* bottom = new QHBoxLayout;
  if (expander_ != nullptr) bottom->addWidget(expander_);
  if (!setup.Verification.isEmpty()) {
    verify_ = new QCheckBox(setup.Verification, this);
    bottom->addWidget(verify_);
  }
  bottom->addStretch();
  if (setup.OkButton) {
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(ok_);
  }
  layout->addLayout(bottom);
  // The expanded text goes below the bottom row.
  if (expanded_ != nullptr) layout->addWidget(expanded_);
  setMinimumWidth(440);
  // The first link starts with the focus, shown as a keyboard focus so that the user sees
  // which choice Return or Space makes.
  if (!links_.empty() && ok_ == nullptr) links_.front()->setFocus(Qt::TabFocusReason);
}

bool TStartTaskDialog::Verified() const { return verify_ != nullptr && verify_->isChecked(); }

// Links are 0 open, 1 new, then 2 reload only when reloadName is not empty, and close last.
TStartTaskSetup StartDialogSetup(const std::string& reloadName) {
  TStartTaskSetup s;
  s.Title = QStringLiteral("Start here");
  s.Instruction = QStringLiteral("Torvex 7");
  s.Content = QStringLiteral("Please choose an option");
  s.CommandLinks = {QStringLiteral("Open a saved project"), QStringLiteral("Start a new project")};
  if (!reloadName.empty()) s.CommandLinks.push_back(QStringLiteral("Reload ") + Q(reloadName));
  s.CommandLinks.push_back(QStringLiteral("Close this dialog"));
  s.Verification = QStringLiteral("Don't show this again");
  s.ExpandText = QStringLiteral("More information");
  s.CollapseText = QStringLiteral("Hide");
  s.ExpandedText = QStringLiteral(
      "If starting a new project, enter the project details in the dialog that appears next, then the file "
      "name under which it is to be saved. Then add beams and columns using the toolbar buttons or Project "
      "menu options");
  return s;
}

// With reload, 2 gives Reload and 3 gives Close; without reload, 2 gives Close and 3 gives None.
// -1 (no link pressed) also gives None.
TStartChoice StartChoiceOf(int chosen, bool hasReload) {
  switch (chosen) {
    case 0:
      return TStartChoice::scOpen;
    case 1:
      return TStartChoice::scNew;
    case 2:
      return hasReload ? TStartChoice::scReload : TStartChoice::scClose;
    case 3:
      return hasReload ? TStartChoice::scClose : TStartChoice::scNone;
    default:
      return TStartChoice::scNone;
  }
}

void PostStartChoice(TStartChoice choice) {
  switch (choice) {
    case TStartChoice::scOpen:
      // Open and Reload both post wmOpenProject and differ only in the second argument, 0 or 1.
      PostToMain(wmOpenProject, 0);
      break;
    case TStartChoice::scNew:
      PostToMain(wmNewProject);
      break;
    case TStartChoice::scReload:
      PostToMain(wmOpenProject, 1);
      break;
    default:
      break;
  }
}

void ShowStartDialog(QWidget* parent, const std::string& reloadName, bool& showAgain) {
  try {
    TStartTaskDialog dlg(StartDialogSetup(reloadName), parent);
    dlg.exec();
    // A dialog closed without a link gives scNone, which posts nothing.
    PostStartChoice(StartChoiceOf(dlg.Chosen(), !reloadName.empty()));
    // On an exception showAgain keeps its old value and only the warning is shown.
    showAgain = !dlg.Verified();
  } catch (const std::exception& e) {
    WarningDlg(std::string("ERROR: ") + e.what());
  }
}

TStartTaskSetup NewPrjHintSetup() {
  TStartTaskSetup s;
  s.Title = QStringLiteral("Start here");
  s.Content = QStringLiteral(
      "To add beams, columns or other items to your project, close this message box then use the toolbar "
      "'Add ...' buttons or menu options");
  s.OkButton = true;
  s.InfoIcon = true;
  s.Verification = QStringLiteral("Don't show this again");
  return s;
}

void ShowNewPrjHint(QWidget* parent, bool& showAgain) {
  TStartTaskDialog dlg(NewPrjHintSetup(), parent);
  dlg.exec();
  showAgain = !dlg.Verified();
}
