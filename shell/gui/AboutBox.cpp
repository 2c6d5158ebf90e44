#include "shell/gui/AboutBox.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/gui/HelpKey.h"
#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/DialogHelpers.h"
#include "core/model/DesignData.h"
#include "shell/AboutText.h"
#include "shell/gui/DesktopOpen.h"
#include "shell/gui/StartupDialogs.h"

namespace {
QString BuildDate() {
  const QFileInfo exe(QCoreApplication::applicationFilePath());
  return exe.exists() ? exe.lastModified().date().toString(Qt::ISODate) : QStringLiteral("unknown");
}
}  // namespace

TAboutBox::TAboutBox(QWidget* mainForm, bool closeOnly) : QDialog(mainForm) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Torvex ") + QString::fromStdString(VersionText));
  // Its text sends the user to the help pages with F1: their contents.
  setProperty(kHelpTopicProperty, HelpContentsTopic);
  setFont(GetDialogFont());
  auto* layout = new QVBoxLayout(this);
  viewer_ = new QTextBrowser(this);
  viewer_->setObjectName(QStringLiteral("HTMLViewer1"));
  viewer_->setOpenLinks(false);
  viewer_->setFocusPolicy(Qt::NoFocus);
  // A page named without a folder ("latest information") is one of those beside the program.
  connect(viewer_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
    const std::string target = url.toString().toStdString();
    OpenOnDesktop(url.isRelative() ? ProgramFolder() + "/" + target : target, "File not opened",
                  "The page could not be opened", "File: ");
  });
  const std::string builtWith = "C++20 and Qt " QT_VERSION_STR;
  viewer_->setHtml(QString::fromStdString(AboutHtml(!closeOnly, builtWith, BuildDate().toStdString())));
  layout->addWidget(viewer_, 1);

  auto* bar = new QHBoxLayout;
  accept_ = new QPushButton(closeOnly ? QStringLiteral("Close") : QStringLiteral("&Accept"), this);
  accept_->setObjectName(QStringLiteral("btAccept"));
  accept_->setDefault(true);
  accept_->installEventFilter(this);
  quit_ = new QPushButton(QStringLiteral("&Quit"), this);
  quit_->setObjectName(QStringLiteral("btQuit"));
  quit_->setVisible(!closeOnly);
  connect(accept_, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(quit_, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // Accept just left of the centre and Quit just right of it; Close alone in the centre.
  bar->addStretch(1);
  bar->addWidget(accept_);
  if (!closeOnly) {
    bar->addSpacing(10);
    bar->addWidget(quit_);
  }
  bar->addStretch(1);
  layout->addLayout(bar);
  FitHeight(mainForm);
  accept_->setFocus();
}

void TAboutBox::FitHeight(QWidget* mainForm) {
  const int mainWidth = mainForm ? mainForm->width() : 1124;
  const int width = std::clamp(mainWidth - 100, 300, 1024);
  // The tallest the box may be; its height is fitted to its text once it is laid out.
  int most = mainForm ? (mainForm->height() < 250 ? 200 : mainForm->height() - 50) : 2000;
  most = std::max(most, 100);
  fitted_ = QSize(width, most);
  resize(width, std::min(most, 400));
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Laid out at its width, the box takes the height of its text, its button bar and 25
  // pixels, within the room the main window gives it. The text is measured on a copy at the
  // width the viewer shows it, which the viewer's own layout may not have reached yet.
  resize(fitted_.width(), height());
  if (layout() != nullptr) layout()->activate();
  std::unique_ptr<QTextDocument> text(viewer_->document()->clone());
  text->setTextWidth(viewer_->viewport()->width());
  const int chrome = height() - viewer_->viewport()->height();
  const int wanted = static_cast<int>(std::ceil(text->size().height())) + chrome + 25;
  resize(fitted_.width(), std::clamp(wanted, 100, fitted_.height()));
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  const QString t = event->text();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || t == "o" || t == "O") {
    done(mrOk);
    return;
  }
  if (event->key() == Qt::Key_Escape || t == "q" || t == "Q") {
    done(mrCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == accept_ && event->type() == QEvent::KeyPress) {
    QScrollBar* bar = viewer_->verticalScrollBar();
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_PageUp:
      case Qt::Key_Home:
      case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
      case Qt::Key_PageDown:
      case Qt::Key_End:
      case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int ShowAboutBox(QWidget* parent, bool closeOnly) {
  WaitNotices();
  TAboutBox box(parent, closeOnly);
  return box.exec();
}
