#include "sheets/gui/LinkTextDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/HelpTopics.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"

namespace {
constexpr int kHelpLinkText = 100038;
// The dialog's result for "Unlink"; Escape (Rejected) leaves the link as it was.
constexpr int kUnlinked = 2;
}

TLinkTextDialog::TLinkTextDialog(int stopAt, int linkId, bool showLoads, QWidget* parent)
    : QDialog(parent), StopAt(stopAt), LinkId(linkId) {
  setObjectName("LinkTextDialog");
  setWindowTitle(QStringLiteral("LINK TEXT TO BEAM"));
  // A dialog's frame: a title and a close button, nothing to minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFixedHeight(160);
  ListBox1->setMinimumWidth(320);
  cbShowLoads = new QCheckBox(QStringLiteral("Print beam loads before text"), this);
  cbShowLoads->setObjectName("cbShowLoads");
  cbShowLoads->setChecked(showLoads);
  btHelp = new QPushButton(QStringLiteral("Help"), this);
  btHelp->setObjectName("btHelp");
  btHelp->setAutoDefault(false);
  btLink = new QPushButton(QStringLiteral("&Link"), this);
  btLink->setObjectName("btLink");
  btLink->setDefault(true);
  btUnlink = new QPushButton(QStringLiteral("&Unlink"), this);
  btUnlink->setObjectName("btUnlink");
  btUnlink->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btHelp);
  buttons->addStretch();
  buttons->addWidget(btLink);
  buttons->addWidget(btUnlink);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1);
  layout->addWidget(cbShowLoads);
  layout->addLayout(buttons);
  connect(btLink, &QPushButton::clicked, this, &QDialog::accept);
  connect(btUnlink, &QPushButton::clicked, this, [this] { done(kUnlinked); });
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpLinkText); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TLinkTextDialog::FillBeams() {
  txp::TMsgStringList lines;
  SendToMain(wmFillBeamsBefore, StopAt, txp::ToParam(&lines));
  ListBox1->clear();
  for (const txp::TMsgStringLine& line : lines) {
    // Only beams before the page: a later one is not there yet when the project is read.
    if (line.Object <= 0 || (StopAt > 0 && line.Object >= StopAt)) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(line.Text), ListBox1);
    item->setData(Qt::UserRole, static_cast<int>(line.Object));
    if (line.Object == LinkId) ListBox1->setCurrentItem(item);
  }
  // Wide enough for the beams' whole lines (a section name is at their ends), within reason.
  const int want = ListBox1->sizeHintForColumn(0) + 2 * ListBox1->frameWidth() + 24;
  ListBox1->setMinimumWidth(std::clamp(want, 320, 640));
}

void TLinkTextDialog::Result(bool linked, int& link, bool& showLoads) const {
  QListWidgetItem* current = ListBox1->currentItem();
  if (linked && current != nullptr && current->isSelected()) {
    link = current->data(Qt::UserRole).toInt();
    showLoads = cbShowLoads->isChecked();
  } else {
    link = 0;
    showLoads = false;
  }
}

void LinkTextToBeam(int pageId, int& link, bool& showLoads, QWidget* owner) {
  TLinkTextDialog dlg(pageId, link, showLoads, owner);
  dlg.FillBeams();
  const int result = dlg.exec();
  // Escape leaves the page as it was: only "Unlink" removes the link.
  if (result == QDialog::Rejected) return;
  dlg.Result(result == QDialog::Accepted, link, showLoads);
}
