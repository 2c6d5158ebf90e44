#include "core/gui/TaskBoxDialog.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/HelpTopics.h"
#include "core/gui/ScreenFit.h"

namespace {

struct ButtonDef {
  TCommonButton bit;
  const char* caption;
  int result;
};

// In the order the buttons stand in the row.
const ButtonDef kButtons[] = {
    {cbYes, "&Yes", mrYes},       {cbNo, "&No", mrNo},           {cbOK, "OK", mrOk},
    {cbRetry, "&Retry", mrRetry}, {cbAbort, "&Abort", mrAbort},   {cbIgnore, "&Ignore", mrIgnore},
    {cbCancel, "Cancel", mrCancel}, {cbClose, "&Close", mrClose},
};

QString RichOf(const QString& text) {
  QString t = text;
  t.replace("\r\n", "\n");
  t.replace("\n", "<br>");
  return t;
}

}  // namespace

TaskBoxContent ContentOf(const TaskBoxRequest& r) {
  TaskBoxContent c;
  c.instruction = QString::fromStdString(r.instruction);
  c.content = QString::fromStdString(r.content);
  c.footer = QString::fromStdString(r.footer);
  c.expanded = QString::fromStdString(r.expanded);
  c.helpContext = r.helpContext;
  switch (r.icon) {
    case TTaskDialogIcon::tiNone: c.icon = TBoxIcon::None; break;
    case TTaskDialogIcon::tiWarning: c.icon = TBoxIcon::Warning; break;
    case TTaskDialogIcon::tiQuestion: c.icon = TBoxIcon::Question; break;
    case TTaskDialogIcon::tiInformation: c.icon = TBoxIcon::Information; break;
  }
  c.buttons = r.buttons;
  c.trustedLinks = r.trustedLinks;
  return c;
}

TaskBoxDialog::TaskBoxDialog(const TaskBoxContent& content, QWidget* parent, LinkOpener openLink)
    : QDialog(parent), spec_(content), openLink_(std::move(openLink)) {
  setWindowTitle(spec_.title);
  setModal(true);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);

  QStyle::StandardPixmap pix = QStyle::SP_CustomBase;
  switch (spec_.icon) {
    case TBoxIcon::Warning: pix = QStyle::SP_MessageBoxWarning; break;
    case TBoxIcon::Question: pix = QStyle::SP_MessageBoxQuestion; break;
    case TBoxIcon::Information: pix = QStyle::SP_MessageBoxInformation; break;
    case TBoxIcon::Error: pix = QStyle::SP_MessageBoxCritical; break;
    case TBoxIcon::None: break;
  }
  if (pix != QStyle::SP_CustomBase) {
    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(pix, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon, 0, Qt::AlignTop);
  }

  texts_ = new QVBoxLayout;
  top->addLayout(texts_, 1);
  if (!spec_.instruction.isEmpty()) AddText(spec_.instruction, true, false)->setObjectName("instruction");
  if (!spec_.content.isEmpty()) {
    contentLabel_ = AddText(spec_.content, false, false);
    contentLabel_->setObjectName("content");
  }
  if (!spec_.expanded.isEmpty()) {
    more_ = new QToolButton(this);
    more_->setObjectName("more");
    more_->setText("&More");
    more_->setCheckable(true);
    more_->setArrowType(Qt::RightArrow);
    more_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    more_->setAutoRaise(true);
    texts_->addWidget(more_, 0, Qt::AlignLeft);
    expandedLabel_ = AddText(spec_.expanded, false, false);
    expandedLabel_->setObjectName("expanded");
    expandedLabel_->setVisible(false);
    connect(more_, &QToolButton::toggled, this, [this](bool on) {
      more_->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
      expandedLabel_->setVisible(on);
      adjustSize();
    });
  }
  if (!spec_.footer.isEmpty()) AddText(spec_.footer, false, true)->setObjectName("footer");

  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  if (spec_.helpContext != 0) {
    help_ = new QPushButton("Help", this);
    help_->setObjectName("help");
    help_->setAutoDefault(false);
    // Help opens the topic and leaves the box open: the user still has to answer it.
    connect(help_, &QPushButton::clicked, this, [this] { OpenHelpTopic(spec_.helpContext); });
    row->addWidget(help_);
  }
  row->addStretch(1);
  bool first = true;
  TCommonButtons buttons = spec_.buttons & ~cbHelp;
  if (buttons == 0) buttons = cbOK;
  for (const auto& b : kButtons) {
    if (!(buttons & b.bit)) continue;
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QString("result%1").arg(b.result));
    const int result = b.result;
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    if (first) {
      button->setDefault(true);
      button->setFocus();
      first = false;
    }
    buttons_[result] = button;
    row->addWidget(button);
  }
  setMinimumWidth(360);
}

QLabel* TaskBoxDialog::AddText(const QString& text, bool bold, bool small) {
  auto* label = new QLabel(this);
  label->setWordWrap(true);
  if (spec_.trustedLinks) {
    label->setTextFormat(Qt::RichText);
    label->setText(RichOf(text));
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, this, &TaskBoxDialog::onLink);
  } else {
    // Texts may carry file content: markup is shown as it stands and nothing is a link.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  QFont f = label->font();
  if (bold) {
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
  }
  if (small && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * 0.9);
  label->setFont(f);
  texts_->addWidget(label);
  return label;
}

void TaskBoxDialog::onLink(const QString& href) {
  if (!spec_.trustedLinks) return;
  if (openLink_)
    openLink_(href);
  else
    ShellOpen(href.toStdString());
}

QPushButton* TaskBoxDialog::buttonFor(int result) const {
  const auto it = buttons_.find(result);
  return it == buttons_.end() ? nullptr : it->second;
}

void TaskBoxDialog::reject() {
  // Escape and the close box answer Cancel when the box offers it, or the only answer
  // there is, or No to a question (No leaves things as they are), or Abort where it is
  // offered with Retry and Ignore (it stops what asked). A question whether to save has no
  // such answer: No there drops the user's work, so the user has to press a button.
  const bool asksToSave = (spec_.instruction + QLatin1Char(' ') + spec_.content)
                              .contains(QStringLiteral("Save"), Qt::CaseSensitive);
  if (buttons_.count(mrCancel)) {
    done(mrCancel);
  } else if (buttons_.size() == 1) {
    done(buttons_.begin()->first);
  } else if (buttons_.count(mrNo) && !asksToSave) {
    done(mrNo);
  } else if (buttons_.count(mrAbort)) {
    done(mrAbort);
  }
}

void TaskBoxDialog::placeOn(QWidget* window, Placement placement) {
  placeOn_ = window;
  placement_ = placement;
}

// The box placed on the window by its frame, and kept whole on the screen with the frame it
// has, or before the window manager has framed it, the frame it will have: a main window that
// reaches the screen's edge never puts the box's bottom or right edge beyond it.
void TaskBoxDialog::Place() {
  if (!placeOn_) return;
  const QRect m = placeOn_->frameGeometry();
  const QRect f = frameGeometry();
  const QPoint offset = pos() - f.topLeft();  // the frame's left and top edges
  QPoint at = placement_ == Placement::BottomRight
                  ? QPoint(m.left() + m.width() - f.width(), m.top() + m.height() - f.height()) + offset
                  : QPoint(m.center().x() - f.width() / 2, m.center().y() - f.height() / 2) + offset;
  if (const QScreen* s = placeOn_->screen() != nullptr ? placeOn_->screen() : screen()) {
    const QRect avail = s->availableGeometry();
    // Once the window system has framed the box, pos() and move() are its frame's corner:
    // the frame's box is kept on the screen. Before, they are the box's own corner, and the
    // frame it will have is allowed for round it.
    const bool framed = frameGeometry() != geometry();
    const QMargins frame = framed ? QMargins() : FrameMarginsOf(this);
    const QSize outer = framed ? frameGeometry().size() : size().grownBy(frame);
    at.setX(std::max(avail.left() + frame.left(), std::min(at.x(), avail.left() + avail.width() - outer.width() + frame.left())));
    at.setY(std::max(avail.top() + frame.top(), std::min(at.y(), avail.top() + avail.height() - outer.height() + frame.top())));
  }
  move(at);
}

void TaskBoxDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isVisible()) Place();
}

void TaskBoxDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Place();
  // The frame is known only once the window is on screen: place again then.
  QTimer::singleShot(0, this, [this] { Place(); });
}
