/*
 * Shows the licence text in a modal dialog, either with Accept and Quit or with a single Close,
 * and maps the result to mrOk or mrCancel.
 */
#include "shell/gui/StartupDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/model/DesignData.h"

int ShowAboutBox(QWidget* parent, bool closeOnly) {
  WaitNotices();
  QDialog box(parent);
  box.setWindowTitle(QStringLiteral("Torvex ") + QString::fromStdString(VersionText));
  auto* layout = new QVBoxLayout(&box);
  auto* text = new QTextBrowser(&box);
  QString html = QStringLiteral("<h3 align=center>Torvex 7</h3><h1 align=center>LICENCE AGREEMENT</h1>");
  // Only the accept-or-quit form asks the user to read and choose.
  if (!closeOnly)
    html += QStringLiteral(
        "<p>You should carefully read the following terms and conditions before using this program. If you "
        "agree to them, press the Accept button below. If you do not agree, press the Quit button.</p>");
  html += QStringLiteral(
      "<p>The program is a design aid. Its results must be checked by a competent engineer, who remains "
      "responsible for the design.</p>");
  text->setHtml(html);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(&box);
  auto* accept = buttons->addButton(closeOnly ? QStringLiteral("Close") : QStringLiteral("&Accept"),
                                    QDialogButtonBox::AcceptRole);
  accept->setDefault(true);
  // Quit has the reject role; Escape or the window's close button also rejects, so mrCancel can
  // come back even in the Close-only form.
  if (!closeOnly) buttons->addButton(QStringLiteral("&Quit"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttons);
  box.resize(640, 420);
  return box.exec() == QDialog::Accepted ? mrOk : mrCancel;
}
