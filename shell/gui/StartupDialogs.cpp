#include "shell/gui/StartupDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/model/DesignData.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"

int ShowAboutBox(QWidget* parent, bool closeOnly) {
  WaitNotices();
  QDialog box(parent);
  box.setWindowTitle(QStringLiteral("Torvex ") + QString::fromStdString(VersionText));
  auto* layout = new QVBoxLayout(&box);
  auto* text = new QTextBrowser(&box);
  QString html = QStringLiteral("<h3 align=center>Torvex 7</h3><h1 align=center>LICENCE AGREEMENT</h1>");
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
  if (!closeOnly) buttons->addButton(QStringLiteral("&Quit"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttons);
  box.resize(640, 420);
  return box.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

bool EditInitials(QWidget* parent, std::string& initials, int& status) {
  QDialog dlg(parent);
  dlg.setWindowTitle(QStringLiteral("User initials"));
  auto* form = new QFormLayout(&dlg);
  auto* edit = new QLineEdit(&dlg);
  edit->setMaxLength(4);
  const std::string shown = DeleteChar('?', initials);
  edit->setText(QString::fromStdString(shown.substr(0, 4)));
  form->addRow(QStringLiteral("Your initials:"), edit);
  QRadioButton* choices[3] = {new QRadioButton(QStringLiteral("I am the only user"), &dlg),
                              new QRadioButton(QStringLiteral("I am the usual user"), &dlg),
                              new QRadioButton(QStringLiteral("I am one of several users"), &dlg)};
  for (auto* c : choices) form->addRow(c);
  choices[(status >= 0 && status <= 2) ? status : 2]->setChecked(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  form->addRow(buttons);
  edit->setFocus();
  if (dlg.exec() != QDialog::Accepted) return false;
  initials = edit->text().trimmed().toStdString();
  for (int i = 0; i < 3; ++i)
    if (choices[i]->isChecked()) status = i;
  return true;
}

void ShowStartDialog(QWidget* parent, const std::string& reloadName, bool& showAgain) {
  QMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("Start here"));
  box.setText(QStringLiteral("Torvex 7"));
  box.setInformativeText(QStringLiteral("Please choose an option"));
  auto* open = box.addButton(QStringLiteral("Open a saved project"), QMessageBox::ActionRole);
  auto* fresh = box.addButton(QStringLiteral("Start a new project"), QMessageBox::ActionRole);
  QPushButton* reload = nullptr;
  if (!reloadName.empty())
    reload = box.addButton(QStringLiteral("Reload ") + QString::fromStdString(reloadName), QMessageBox::ActionRole);
  box.addButton(QStringLiteral("Close this dialog"), QMessageBox::RejectRole);
  auto* dontShow = new QCheckBox(QStringLiteral("Don't show this again"), &box);
  box.setCheckBox(dontShow);
  box.exec();
  if (box.clickedButton() == open)
    PostToMain(wmOpenProject, 0);
  else if (box.clickedButton() == fresh)
    PostToMain(wmNewProject);
  else if (reload != nullptr && box.clickedButton() == reload)
    PostToMain(wmOpenProject, 1);
  showAgain = !dontShow->isChecked();
}

int AskExit(QWidget* parent, const std::string& caption, bool& askFlag) {
  QDialog dlg(parent);
  dlg.setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(&dlg);
  auto* label = new QLabel(QStringLiteral("<b>Exit?</b>"), &dlg);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  auto* dontAsk = new QCheckBox(QStringLiteral("Don't ask me again"), &dlg);
  layout->addWidget(buttons);
  layout->addWidget(dontAsk);
  if (dlg.exec() != QDialog::Accepted) return mrNo;
  askFlag = !dontAsk->isChecked();
  return mrYes;
}
