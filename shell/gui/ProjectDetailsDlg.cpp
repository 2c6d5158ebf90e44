/*
 * A dialog for a project's four fields, its start text, its print and new-beam options, load entry
 * and Advance sections choice. For a new project, which is one without a file name, it also edits
 * the folder and the file name. The constructor fills the controls from TPRJInfo and
 * TPrjDetailsExtra, and Collect writes them back after OK. EditPrjDetails runs the dialog and
 * stores the file name, start text and Advance option. When the Advance option changed, it asks
 * the main window to work out every item again, and it posts wmProjectChanged on every OK.
 */
#include "shell/gui/ProjectDetailsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

#include "core/UserMessages.h"
#include "core/files/FileNames.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ModalKeyboard.h"
#include "core/gui/QtConvert.h"
#include "core/gui/ScreenFit.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "shell/ProjectOptions.h"

namespace {
constexpr int kHelpContext = 100009;
constexpr const char* kDefaultNote = "(default for new beams added to project)";
constexpr const char* kFileNameHint = "Use field content as project filename";

std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

// Removes every trailing '/' but keeps a lone "/": "D:/Jobs//" gives "D:/Jobs".
std::string WithoutTrailingDelimiter(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}
}  // namespace

TPrjDetailsDlg::TPrjDetailsDlg(const TPRJInfo& info, const TPrjDetailsExtra& extra,
                               const TPrjDetailsSetting& setting, QWidget* parent)
    : QDialog(parent), setting_(setting), newProject_(extra.FileName.empty()), fileName_(extra.FileName) {
  setObjectName(QStringLiteral("PRJDetailsDlg"));
  setWindowTitle(QStringLiteral("PROJECT DETAILS AND OPTIONS"));
  SetDefFont(this);
  auto* outer = new QVBoxLayout(this);
  // The fields and options scroll on a small screen rather than squeeze; the buttons stay.
  auto* body = new QWidget(this);
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(0, 0, 0, 0);

  auto* fields = new QGridLayout;
  // Fields 0..3 use Captions and Field at the same index; the controls are named
  // edField1..edField4.
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(Q(setting.Captions[static_cast<std::size_t>(i)] + ":"), this);
    auto* edit = new QLineEdit(Q(info.Field[static_cast<std::size_t>(i)]), this);
    edit->setObjectName(QStringLiteral("edField%1").arg(i + 1));
    edit->setMinimumWidth(320);
    label->setBuddy(edit);
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btField%1").arg(i + 1));
    button->setText(QStringLiteral("..."));
    // The button is reached with Tab after its field, like every other control.
    button->setFocusPolicy(Qt::TabFocus);
    edField_[static_cast<std::size_t>(i)] = edit;
    btField_[static_cast<std::size_t>(i)] = button;
    fields->addWidget(label, i, 0);
    fields->addWidget(edit, i, 1);
    fields->addWidget(button, i, 2);
    // The tooltip is shown only while the field has text to turn into a file name.
    const auto hint = [edit, button] {
      button->setToolTip(edit->text().isEmpty() ? QString() : QString::fromLatin1(kFileNameHint));
    };
    hint();
    connect(edit, &QLineEdit::textChanged, this, hint);
    // The button passes the field's 1-based number, as FieldToFileName takes it.
    connect(button, &QToolButton::clicked, this, [this, i] { FieldToFileName(i + 1); });
    // A project with a file keeps its name: the field buttons go.
    if (!newProject_) button->hide();
  }
  auto* startedLabel = new QLabel(QStringLiteral("Project started:"), this);
  edStarted_ = new QLineEdit(Q(extra.Started), this);
  edStarted_->setObjectName(QStringLiteral("edStarted"));
  fields->addWidget(startedLabel, 4, 0);
  fields->addWidget(edStarted_, 4, 1);
  top->addLayout(fields);

  auto* options = new QWidget(this);
  options->setObjectName(QStringLiteral("pnOptions"));
  auto* ol = new QGridLayout(options);
  ol->setContentsMargins(0, 0, 0, 0);
  auto* checks = new QVBoxLayout;
  // Adds a tick box under the options; defaultNote adds an indented italic note under it, saying
  // the value is only a default for new beams.
  const auto check = [&](const char* name, const QString& caption, bool on, bool defaultNote) {
    auto* box = new QCheckBox(caption, options);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    checks->addWidget(box);
    if (defaultNote) {
      auto* note = new QLabel(QString::fromLatin1(kDefaultNote), options);
      note->setIndent(22);
      QFont f = note->font();
      f.setItalic(true);
      note->setFont(f);
      checks->addWidget(note);
    }
    return box;
  };
  cbSummaryNotes_ = check("cbSummaryNotes", QStringLiteral("Show notes in summary"), info.SummaryNotes, false);
  cbPPincSummary_ =
      check("cbPPincSummary", QStringLiteral("Print Project includes Project Summary"), info.PrtPrjIncSummary, false);
  cbPrintLoadDiagram_ =
      check("cbPrintLoadDiagram", QStringLiteral("Print beam loading diagram"), info.PrtLoadDiagram, true);
  cbPrintBMSFDiagram_ =
      check("cbPrintBMSFDiagram", QStringLiteral("Print B.M. && S.F. diagram"), info.PrtBMSFDiagram, true);
  cbAutoOW_ = check("cbAutoOW", QStringLiteral("Add self weight to beam loads"), info.NewBeamAutoOW, true);
  checks->addStretch(1);
  ol->addLayout(checks, 0, 0, 2, 1);

  auto* loadEntry = new QGroupBox(QStringLiteral("Load entry:"), options);
  auto* ll = new QVBoxLayout(loadEntry);
  rbTotal_ = new QRadioButton(QStringLiteral("Total loads"), loadEntry);
  rbTotal_->setObjectName(QStringLiteral("rbTotal"));
  rbDeadLive_ = new QRadioButton(QStringLiteral("Separate dead && live loads"), loadEntry);
  rbDeadLive_->setObjectName(QStringLiteral("rbDeadLive"));
  ll->addWidget(rbTotal_);
  ll->addWidget(rbDeadLive_);
  (info.LoadEntry == leTotal ? rbTotal_ : rbDeadLive_)->setChecked(true);
  ol->addWidget(loadEntry, 0, 1);

  auto* advance = new QGroupBox(QStringLiteral("Additional Advance steel sections"), options);
  advance->setObjectName(QStringLiteral("rgAdvance"));
  auto* al = new QVBoxLayout(advance);
  const char* advanceTexts[3] = {"Include with standard sections", "Show any Advance alternative",
                                 "Skip when selecting sections"};
  for (int i = 0; i < 3; ++i) {
    rbAdvance_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(advanceTexts[i]), advance);
    al->addWidget(rbAdvance_[static_cast<std::size_t>(i)]);
  }
  // An Advance value outside 0..2 ticks the first choice: 5 gives 0.
  rbAdvance_[static_cast<std::size_t>(extra.Advance >= 0 && extra.Advance <= 2 ? extra.Advance : 0)]->setChecked(true);
  ol->addWidget(advance, 1, 1);
  top->addWidget(options);

  auto* fileGroup = new QGroupBox(QStringLiteral("Project file folder and file name"), this);
  auto* fl = new QGridLayout(fileGroup);
  // The proposed name is always "Noname." plus the default extension; the folder is shown without
  // trailing '/'.
  adeFolder_ = new QLineEdit(Q(WithoutTrailingDelimiter(setting.Folder)), fileGroup);
  adeFolder_->setObjectName(QStringLiteral("adeFolder"));
  aeFileName_ = new QLineEdit(Q("Noname." + setting.DefaultExt), fileGroup);
  aeFileName_->setObjectName(QStringLiteral("aeFileName"));
  stFileName_ = new QLabel(Q(extra.FileName), fileGroup);
  stFileName_->setObjectName(QStringLiteral("stFileName"));
  stFileName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fl->addWidget(adeFolder_, 0, 0);
  fl->addWidget(aeFileName_, 1, 0);
  fl->addWidget(stFileName_, 2, 0);
  // A new project shows the folder and name editors; an existing one shows only its file name,
  // which is read-only but selectable.
  if (newProject_) {
    stFileName_->hide();
  } else {
    adeFolder_->setEnabled(false);
    adeFolder_->hide();
    aeFileName_->setEnabled(false);
    aeFileName_->hide();
  }
  top->addWidget(fileGroup);
  outer->addWidget(ScrollingPage(body), 1);

  // Help at the left, OK and Cancel at the right, reached by Tab in that order after the
  // file name and before the first field again.
  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  help->setObjectName(QStringLiteral("btHelp"));
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
  cancel->setObjectName(QStringLiteral("btCancel"));
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });
  outer->addLayout(buttons);
  // Return is OK wherever the keyboard is (Help, first of the row, would take it otherwise).
  ok->setDefault(true);
  // Each choice is one Tab stop, its ticked button.
  TabToTickedChoice(loadEntry);
  TabToTickedChoice(advance);
  GiveFieldLabelsKeys(this);
  ApplyEnterEscSetting(this);
}

// An empty safe name leaves the file name as it is; otherwise the field's safe name gets the
// default extension and replaces it.
void TPrjDetailsDlg::FieldToFileName(int n) {
  const std::string name = SafeFileName(Text(FieldEdit(n)));
  if (!name.empty()) aeFileName_->setText(Q(AddDefaultExt(name, setting_.DefaultExt)));
}

// With the Enter/Esc setting on, Return and Enter accept wherever the focus is, even on a button;
// otherwise Qt's default handling applies.
void TPrjDetailsDlg::keyPressEvent(QKeyEvent* event) {
  if (DialogsUseEnterEsc() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Writes the controls back; the caller's info and extra keep nothing else from before. An existing
// project's file name stays as it was.
void TPrjDetailsDlg::Collect(TPRJInfo& info, TPrjDetailsExtra& extra) const {
  for (std::size_t i = 0; i < 4; ++i) info.Field[i] = Text(edField_[i]);
  extra.FileName = fileName_;
  if (newProject_) {
    // A blank name keeps the file name empty; otherwise the folder, one '/' and the name with the
    // default extension form the full path.
    const std::string name = TrimBlanks(Text(aeFileName_));
    if (!name.empty())
      extra.FileName = WithoutTrailingDelimiter(Text(adeFolder_)) + "/" + AddDefaultExt(name, setting_.DefaultExt);
  }
  extra.Started = Text(edStarted_);
  info.SummaryNotes = cbSummaryNotes_->isChecked();
  info.PrtPrjIncSummary = cbPPincSummary_->isChecked();
  info.PrtLoadDiagram = cbPrintLoadDiagram_->isChecked();
  info.PrtBMSFDiagram = cbPrintBMSFDiagram_->isChecked();
  info.NewBeamAutoOW = cbAutoOW_->isChecked();
  info.LoadEntry = rbTotal_->isChecked() ? leTotal : leDeadLive;
  // One Advance choice is always ticked from construction, so extra.Advance is always set here.
  for (int i = 0; i < 3; ++i)
    if (rbAdvance_[static_cast<std::size_t>(i)]->isChecked()) extra.Advance = i;
}

bool EditPrjDetails(TPRJInfo& info, std::string& fileName, const TPrjDetailsSetting& setting,
                    const std::function<int(TPrjDetailsDlg&)>& run) {
  try {
    // The dialog starts from the current start text, Advance option and file name.
    TPrjDetailsExtra extra{ProjectStartedText, ProjectOptions().Advance, fileName};
    TPrjDetailsDlg dlg(info, extra, setting);
    // The window the command came from has the keyboard again afterwards.
    if (RunReturningKeyboard([&] { return run ? run(dlg) : dlg.exec(); }) != QDialog::Accepted) return false;
    // Taken before Collect so that a change of the Advance option can be detected and sent to the
    // main window.
    const int oldAdvance = ProjectOptions().Advance;
    dlg.Collect(info, extra);
    fileName = extra.FileName;
    ProjectStartedText = extra.Started;
    ProjectOptions().Advance = extra.Advance;
    // Every item is worked out again under the new option; cancelled, the option and the
    // items are put back.
    if (extra.Advance != oldAdvance && SendToMain(wmSetAllEdited, oldAdvance + 1) != 0)
      FlashNotice("Working out the items again cancelled", "The Advance sections option and every item are as they were");
    // Posted on every OK, even when nothing changed.
    PostToMain(wmProjectChanged);
    return true;
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Project field edit error: ") + e.what());
    return false;
  }
}
