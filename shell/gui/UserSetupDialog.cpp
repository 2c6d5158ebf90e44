/*
 * Builds the two-page user setup dialog and moves the settings between it and the program.
 * RunUserSetup creates the dialog, calls Fill with GatherUserSetup, runs it, and on OK hands
 * Values to ScatterUserSetup. Fill and Values need the widgets that the Build methods make in the
 * constructor. Check boxes are registered under a setting name in checks_ and are found again
 * through CheckBox. The file fields have a context menu whose Copy, View and Check act on the file
 * a field names, through FieldFile.
 */
#include "shell/gui/UserSetupDialog.h"
#include "core/gui/DialogHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/Admin.h"
#include "core/files/Associations.h"
#include "core/files/Folders.h"
#include "core/files/UserFileSave.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ScreenFit.h"
#include "core/settings/FamilyIni.h"
#include "platform/channel/MessageIds.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/MemIniFile.h"
#include "platform/text/TextLines.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "sheets/notes/StdNotes.h"
#include "sheets/print/HeadingTemplate.h"
#include "shell/gui/MainWin.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr int kHelpPreferences = 100050;
constexpr int kHelpFiles = 100051;
constexpr int kViewerColour = 9;
constexpr const char* kOptionsHint = "|Right click for options";

// An empty name is never a file. The error_code keeps filesystem errors from throwing, so they
// count as absent.
bool FileExists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && fs::is_regular_file(name, ec);
}

// The file's lines as they stand (no decoding), read through the one reader: an ordinary
// file no larger than a project may be; none when it is not read.
std::vector<std::string> FileLines(const std::string& name) {
  std::string bytes;
  // A failed read gives no lines, the same as an empty file.
  if (!txp::ReadNamedFile(name, bytes)) return {};
  return txp::SplitTextLines(bytes);
}

void ErrorBox(const std::string& prefix, const std::exception& e) { WarningBox("Error", prefix + e.what()); }

}  // namespace

TSetupDlg::TSetupDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q(std::string(ProductSection) + " User Setup"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  // On a small screen the pages scroll rather than squeeze their fields.
  pages_->addTab(ScrollingPage(BuildPreferences()), "Preferences");
  pages_->addTab(ScrollingPage(BuildFiles()), "File names and locations");
  layout->addWidget(pages_);
  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton("Help", this);
  ok_ = new QPushButton("&OK", this);
  cancel_ = new QPushButton("Ca&ncel", this);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(help, &QPushButton::clicked, this,
          [this] { OpenHelpTopic(pages_->currentIndex() == 0 ? kHelpPreferences : kHelpFiles); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Each page change puts focus on the first field of the new page.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 0)
      history_->setFocus();
    else
      steelFile_->setFocus();
  });
  pages_->setCurrentIndex(0);
  // Starts with no default button. When Fill later ticks the "UseEnterEsc" box, its toggled signal
  // applies the setting.
  UseEnterEsc(false);
  GiveFieldLabelsKeys(this);
}

QWidget* TSetupDlg::BuildPreferences() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* left = new QFormLayout;
  auto* right = new QVBoxLayout;
  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);

  // The setting string is the key CheckBox looks up, and Fill and Values must use the very same
  // strings. The box is placed in a layout by the caller.
  auto addCheck = [this, page](const char* caption, const char* setting, const char* hint = nullptr) {
    auto* box = new QCheckBox(caption, page);
    if (hint != nullptr) box->setToolTip(hint);
    checks_.emplace_back(setting, box);
    return box;
  };
  // Wraps a spin box with its unit label in one margin-less row for the form.
  auto spinWithUnit = [page](QSpinBox* spin, const char* unit) {
    spin->setMinimumWidth(70);
    auto* row = new QWidget(page);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(spin);
    h->addWidget(new QLabel(unit, row));
    h->addStretch();
    return row;
  };

  history_ = new QSpinBox(page);
  history_->setRange(0, MaxHistory);
  left->addRow("File menu history items:", spinWithUnit(history_, ""));
  autoSave_ = new QSpinBox(page);
  autoSave_->setRange(0, 20);
  autoSave_->setToolTip("0 disables autosaving");
  left->addRow("Autosave:", spinWithUnit(autoSave_, "mins. (0=disable)"));
  flashTime_ = new QSpinBox(page);
  flashTime_->setRange(0, 20000);
  flashTime_->setSingleStep(100);
  left->addRow("Flash messages for", spinWithUnit(flashTime_, "ms"));
  left->addRow(addCheck("Create backup when saving", "Make backups"));

  auto* tileGroup = new QGroupBox("On reading in project", page);
  auto* tileRow = new QHBoxLayout(tileGroup);
  tileCount_ = new QComboBox(tileGroup);
  // Editable, so a count outside the choices can be typed; Values takes the text as it stands.
  tileCount_->setEditable(true);
  for (int n : TileCountChoices()) tileCount_->addItem(QString::number(n));
  tileRow->addWidget(new QLabel("Tile: ", tileGroup));
  tileRow->addWidget(tileCount_);
  tileRow->addWidget(new QLabel("items", tileGroup));
  tileRow->addStretch();
  left->addRow(tileGroup);

  left->addRow(addCheck("Reload last project on startup", "Reload"));
  left->addRow(addCheck("Show full path in title bar", "Full path"));
  left->addRow(addCheck("Apply button closes dialog", "Apply closes"));
  left->addRow(addCheck("When editing show current item", "Edit follows"));
  multSect_ = new QLineEdit(page);
  left->addRow("Multiple section description:", multSect_);

  auto* headingRow = new QWidget(page);
  auto* hr = new QHBoxLayout(headingRow);
  hr->setContentsMargins(0, 0, 0, 0);
  heading_ = new QComboBox(headingRow);
  delHeading_ = new QPushButton("&Del", headingRow);
  hr->addWidget(heading_, 1);
  hr->addWidget(delHeading_);
  left->addRow("Page heading:", headingRow);
  connect(heading_, &QComboBox::currentIndexChanged, this, [this] { HeadingChanged(); });
  connect(delHeading_, &QPushButton::clicked, this, [this] { DeleteHeading(); });

  shortcut_ = new QPushButton("&Create desktop shortcut", page);
  connect(shortcut_, &QPushButton::clicked, this, [this] { CreateShortcut(); });
  left->addRow(shortcut_);

  right->addWidget(addCheck("Ask before closing program", "Exit Prompt"));
  right->addWidget(addCheck("Use Advance designation", "Advance"));
  right->addWidget(new QLabel("Show steel grade as", page));
  gradeName_ = new QComboBox(page);
  gradeName_->addItems({"S275 / S355", "Grade 43 / Grade 50", "S275 (Grade 43) / S355 (Grade 50)",
                        "Grade 43 (S275) / Grade 50 (S355)"});
  gradeName_->setToolTip("Changes only take effect when member rechecked");
  right->addWidget(gradeName_);
  right->addWidget(addCheck("Invert bending moment diagram", "InvertBMDiag",
                            "Positive moment shown below x axis on BM diagram"));
  auto* gradeGroup = new QGroupBox("Default steel grade", page);
  auto* gg = new QHBoxLayout(gradeGroup);
  s275_ = new QRadioButton("S275", gradeGroup);
  s355_ = new QRadioButton("S355", gradeGroup);
  gg->addWidget(s275_);
  gg->addWidget(s355_);
  gg->addStretch();
  right->addWidget(gradeGroup);

  auto* secGroup = new QGroupBox("Steel section types to be displayed:", page);
  auto* secGrid = new QGridLayout(secGroup);
  // At most 19 section codes. Code i goes to row i / 4 and column i % 4, so i = 9 lands in row 2,
  // column 1, named cbStlUse10.
  secCodes_ = SecTypesInFile.substr(0, 19);
  QFont small = font();
  // Shrinks the font by a point only while that leaves it above 0.
  if (small.pointSizeF() > 1) small.setPointSizeF(small.pointSizeF() - 1);
  for (std::size_t i = 0; i < secCodes_.size(); ++i) {
    const char code = secCodes_[i];
    auto* box = new QCheckBox(Q(SecTypeAbbrev(code)), secGroup);
    box->setObjectName(QString("cbStlUse%1").arg(i + 1));
    box->setFont(small);
    box->setToolTip(Q(SecTypeDesc(code)));
    // A code with no abbreviation gets a disabled box.
    box->setEnabled(!SecTypeAbbrev(code).empty());
    secGrid->addWidget(box, static_cast<int>(i / 4), static_cast<int>(i % 4));
    secBoxes_.push_back(box);
  }
  // With no boxes, Values keeps the saved choice in steelSecs_.
  if (secBoxes_.empty()) secGrid->addWidget(new QLabel("(no steel data file read)", secGroup), 0, 0);
  right->addWidget(secGroup, 1);

  QCheckBox* enterEsc = addCheck("Dialogs handle Enter/Esc", "UseEnterEsc", "If checked Enter/Esc act as OK/Cancel");
  // Toggling the box applies the Enter/Esc choice to this dialog at once.
  connect(enterEsc, &QCheckBox::toggled, this, [this](bool on) { UseEnterEsc(on); });
  right->addWidget(enterEsc);
  right->addStretch();
  return page;
}

// Makes a line edit plus a "..." button that browses from the field's text, or from folder when
// the field is empty. An empty filter picks a folder instead of a file, and a cancelled dialog
// leaves the text alone. The tooltip follows the text on every change.
QLineEdit* TSetupDlg::FileEdit(QWidget* page, const QString& filter, const QString& folder, QToolButton** browse) {
  auto* edit = new QLineEdit(page);
  auto* button = new QToolButton(page);
  button->setText("...");
  connect(button, &QToolButton::clicked, this, [this, edit, filter, folder] {
    const QString start = edit->text().isEmpty() ? folder : edit->text();
    // No filter: the field names a folder.
    const QString name = filter.isEmpty() ? QFileDialog::getExistingDirectory(this, QString(), start)
                                          : QFileDialog::getOpenFileName(this, QString(), start, filter);
    if (!name.isEmpty()) edit->setText(name);
  });
  connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) { edit->setToolTip(text + kOptionsHint); });
  if (browse != nullptr) *browse = button;
  return edit;
}

QWidget* TSetupDlg::BuildFiles() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  const QString filterA = "DTA files (*.dta);;All files (*)";
  const QString filterC = "Note files (StdNotes.*);;All files (*)";
  const QString filterD = "INI files (*.ini);;All files (*)";
  auto row = [page](QLineEdit* edit, QToolButton* browse, QWidget* extra = nullptr) {
    auto* w = new QWidget(page);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(edit, 1);
    if (browse != nullptr) h->addWidget(browse);
    if (extra != nullptr) h->addWidget(extra);
    return w;
  };
  QToolButton* b = nullptr;
  // b is reused: each FileEdit call overwrites it with that field's browse button before row adds
  // it.
  steelFile_ = FileEdit(page, filterA, Q(FamilyDataFolder()), &b);
  form->addRow("Steel data file:", row(steelFile_, b));
  timberFile_ = FileEdit(page, filterA, Q(FamilyDataFolder()), &b);
  timberFile_->setPlaceholderText("Enter DEFAULT to use internal data");
  form->addRow("Timber data file:", row(timberFile_, b));
  // The help is a folder of HTML pages.
  helpFile_ = FileEdit(page, QString(), Q(ProgramFolder()), &b);
  form->addRow("Help folder:", row(helpFile_, b));
  stdNotes_ = FileEdit(page, filterC, Q(UserDataFolder()), &b);
  form->addRow("Standard notes file:", row(stdNotes_, b));
  masterIni_ = new QLineEdit(page);
  // The tooltip tracks the text only while the field is enabled, so a non-administrator keeps the
  // privilege message.
  connect(masterIni_, &QLineEdit::textChanged, masterIni_,
          [this](const QString& t) { if (masterIni_->isEnabled()) masterIni_->setToolTip(t + kOptionsHint); });
  form->addRow("Program settings file:", row(masterIni_, nullptr));
  userIni_ = FileEdit(page, filterD, Q(UserDataFolder()), &b);
  auto* multi = new QToolButton(page);
  multi->setText("&V");
  multi->setToolTip("Move INI files to default locations");
  // Only fills in default paths in the three fields; no file is moved here.
  connect(multi, &QToolButton::clicked, this, [this] { MoveToDefaultPlaces(); });
  form->addRow("User settings file:", row(userIni_, b, multi));

  prjExtn_ = new QLineEdit(page);
  prjExtn_->setMaxLength(20);
  prjExtn_->setToolTip("Separate extensions with semi-colons\rdefault extension first");
  regExt_ = new QPushButton("Register e&xtension(s)", page);
  // Every edit of the extensions refreshes the Register button's hint.
  connect(prjExtn_, &QLineEdit::textChanged, this, [this] { ExtnChanged(); });
  connect(regExt_, &QPushButton::clicked, this, [this] { RegisterExtensions(); });
  form->addRow("Project file extension(s):", row(prjExtn_, nullptr, regExt_));
  auto* note = new QLabel("Separate multiple extensions with semi-colons; default extension first", page);
  note->setWordWrap(true);
  form->addRow(note);
  handled_ = new QLineEdit(page);
  handled_->setReadOnly(true);
  form->addRow("Handled scripts file:", handled_);
  setupLog_ = new QLineEdit(page);
  form->addRow("Setup log file:", setupLog_);

  // Only these six fields get the file menu; the help folder and standard notes fields keep the
  // standard one.
  AddPopup(masterIni_, TSetupFileField::MasterIni);
  AddPopup(userIni_, TSetupFileField::UserIni);
  AddPopup(steelFile_, TSetupFileField::SteelData);
  AddPopup(timberFile_, TSetupFileField::TimberData);
  AddPopup(handled_, TSetupFileField::HandledScripts);
  AddPopup(setupLog_, TSetupFileField::SetupLog);

  // Moving the master file is for an administrator, and so are the file associations.
  if (!IsAdmin()) {
    masterIni_->setEnabled(false);
    masterIni_->setToolTip("You need to have Administrator privileges to change this entry");
    regExt_->setEnabled(false);
  }
  return page;
}

// Replaces the line edit's own context menu. Check is enabled only for the two INI fields, the
// only ones CheckFile acts on.
void TSetupDlg::AddPopup(QLineEdit* edit, TSetupFileField f) {
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QLineEdit::customContextMenuRequested, this, [this, edit, f](const QPoint& at) {
    QMenu menu(this);
    menu.addAction("Copy to file ...", this, [this, f] { CopyFile(f); });
    menu.addAction("View", this, [this, f] { ViewFile(f); });
    QAction* check = menu.addAction("Check", this, [this, f] { CheckFile(f); });
    check->setEnabled(f == TSetupFileField::MasterIni || f == TSetupFileField::UserIni);
    menu.exec(edit->mapToGlobal(at));
  });
}

// The setup-log field may show "None", so FieldFile reads setupLogName_ for it instead.
QLineEdit* TSetupDlg::Field(TSetupFileField f) const {
  switch (f) {
    case TSetupFileField::MasterIni: return masterIni_;
    case TSetupFileField::UserIni: return userIni_;
    case TSetupFileField::HandledScripts: return handled_;
    case TSetupFileField::SetupLog: return setupLog_;
    case TSetupFileField::SteelData: return steelFile_;
    case TSetupFileField::TimberData: return timberFile_;
  }
  return nullptr;
}

// Linear search by setting name; null when no box was registered under it.
QCheckBox* TSetupDlg::CheckBox(const std::string& setting) const {
  for (const auto& [name, box] : checks_)
    if (name == setting) return box;
  return nullptr;
}

// All in one try, so an exception stops the filling part-way, shows the error, and leaves the rest
// of the fields as built.
void TSetupDlg::Fill(const TUserSetupValues& v) {
  try {
    history_->setValue(v.History);
    autoSave_->setValue(v.AutoSave);
    flashTime_->setValue(v.FlashTime);
    tileCount_->setCurrentText(Q(v.TileCountText));
    multSect_->setText(Q(v.MultSectDesc));
    // Kept within the four name styles in gradeName_.
    gradeName_->setCurrentIndex(std::clamp(v.StlGradeNamePref, 0, 3));
    (v.DefStlGrade == 1 ? s355_ : s275_)->setChecked(true);
    const std::pair<const char*, bool> flags[] = {
        {"Make backups", v.MakeBackups}, {"Reload", v.Reload},           {"Full path", v.FullPath},
        {"Apply closes", v.ApplyCloses}, {"Edit follows", v.EditFollows}, {"Exit Prompt", v.ExitPrompt},
        {"Advance", v.Advance},          {"InvertBMDiag", v.InvertBMDiag}, {"UseEnterEsc", v.UseEnterEsc}};
    for (const auto& [name, on] : flags) CheckBox(name)->setChecked(on);
    // Kept for Values when there are no section boxes.
    steelSecs_ = v.SteelSecs;
    for (std::size_t i = 0; i < secBoxes_.size(); ++i)
      secBoxes_[i]->setChecked(v.SteelSecs.find(secCodes_[i]) != std::string::npos);

    heading_->clear();
    for (const std::string& name : HeadingNames()) heading_->addItem(Q(name));
    // A saved heading that is not in the list is added, so findText below always finds it.
    if (heading_->findText(Q(v.HeadingName)) < 0) heading_->addItem(Q(v.HeadingName));
    heading_->setCurrentIndex(heading_->findText(Q(v.HeadingName)));
    // Called directly because setting an unchanged index emits no signal.
    HeadingChanged();

    steelFile_->setText(Q(v.SteelDataFile));
    timberFile_->setText(Q(v.TimberData));
    helpFile_->setText(Q(v.HelpFile));
    stdNotes_->setText(Q(v.StdNotesFile));
    masterIni_->setText(Q(v.MasterIniFile));
    userIni_->setText(Q(v.UserIniFile));
    prjExtn_->setText(Q(v.PrjExtn));
    ExtnChanged();
    // Shown from HandledScriptsFileName rather than from v, and read-only. The cursor goes to
    // position 0 so the start of the path shows.
    handled_->setText(Q(HandledScriptsFileName()));
    handled_->setCursorPosition(0);
    // The real name is kept apart. A missing log shows "None" in a disabled field, and Values
    // still returns the kept name.
    setupLogName_ = v.SetupLog;
    const bool log = FileExists(v.SetupLog);
    setupLog_->setText(log ? Q(v.SetupLog) : QString("None"));
    setupLog_->setToolTip(log ? Q(v.SetupLog) : QString());
    setupLog_->setEnabled(log);
  } catch (const std::exception& e) {
    ErrorBox("User Setup initialisation error: ", e);
  }
}

TUserSetupValues TSetupDlg::Values() const {
  TUserSetupValues v;
  v.History = history_->value();
  v.AutoSave = autoSave_->value();
  v.FlashTime = flashTime_->value();
  v.TileCountText = S(tileCount_->currentText());
  v.MultSectDesc = S(multSect_->text());
  v.StlGradeNamePref = gradeName_->currentIndex();
  v.DefStlGrade = s355_->isChecked() ? 1 : 0;
  v.MakeBackups = CheckBox("Make backups")->isChecked();
  v.Reload = CheckBox("Reload")->isChecked();
  v.FullPath = CheckBox("Full path")->isChecked();
  v.ApplyCloses = CheckBox("Apply closes")->isChecked();
  v.EditFollows = CheckBox("Edit follows")->isChecked();
  v.ExitPrompt = CheckBox("Exit Prompt")->isChecked();
  v.Advance = CheckBox("Advance")->isChecked();
  v.InvertBMDiag = CheckBox("InvertBMDiag")->isChecked();
  v.UseEnterEsc = CheckBox("UseEnterEsc")->isChecked();
  // Without a steel data file there are no family boxes: the choice stays as it was.
  if (secBoxes_.empty()) {
    v.SteelSecs = steelSecs_;
  } else {
    std::vector<bool> ticked;
    for (QCheckBox* box : secBoxes_) ticked.push_back(box->isChecked());
    // Pairs each code in secCodes_ with its box's tick, in box order.
    v.SteelSecs = TickedCodes(secCodes_, ticked);
  }
  v.HeadingName = S(heading_->currentText());
  v.SteelDataFile = S(steelFile_->text());
  v.TimberData = S(timberFile_->text());
  v.HelpFile = S(helpFile_->text());
  v.StdNotesFile = S(stdNotes_->text());
  v.MasterIniFile = S(masterIni_->text());
  v.UserIniFile = S(userIni_->text());
  v.PrjExtn = S(prjExtn_->text());
  v.SetupLog = setupLogName_;
  return v;
}

void TSetupDlg::UseEnterEsc(bool on) {
  // Enter presses OK when asked for, and never any other button of the dialog (a stray
  // Enter must not delete a heading template or make a shortcut).
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  ok_->setDefault(on);
  ok_->setAutoDefault(on);
}

void TSetupDlg::ExtnChanged() {
  try {
    regExt_->setToolTip(Q(RegisterExtensionsHint(S(prjExtn_->text()))));
  } catch (const std::exception& e) {
    ErrorBox("User setup ExtnChanged error: ", e);
  }
}

void TSetupDlg::HeadingChanged() {
  try {
    // The last template cannot be deleted: Del needs at least two, and DeleteHeading checks again.
    const bool several = heading_->count() > 1;
    delHeading_->setEnabled(several);
    delHeading_->setToolTip(several ? "Delete heading template " + heading_->currentText() : QString());
  } catch (const std::exception& e) {
    ErrorBox("User Setup heading change error: ", e);
  }
}

void TSetupDlg::DeleteHeading() {
  try {
    const std::string name = S(heading_->currentText());
    if (name.empty() || heading_->count() < 2) return;
    if (WarningBox("WARNING",
                   "About to delete heading template " + name + ". This operation cannot be reversed. CONTINUE?", "",
                   "", 0, cbYes | cbNo) != mrYes)
      return;
    // Removes the name from both INI files, when they exist: its key in Headings and its own H_
    // section.
    for (const std::string& path : {UserIniFileName(), MasterIniFileName()}) {
      if (!FileExists(path)) continue;
      txp::TMemIniFile ini{fs::path(path)};
      ini.DeleteKey("Headings", name);
      ini.EraseSection("H_" + name);
      ini.UpdateFile();
    }
    // The list is rebuilt from the master file alone, sorted, with "Default" when it is empty. It
    // is written through the reference HeadingNames returns.
    txp::TMemIniFile master{fs::path(MasterIniFileName())};
    std::vector<std::string>& names = HeadingNames();
    names = master.ReadSection("Headings");
    std::sort(names.begin(), names.end());
    if (names.empty()) names.push_back("Default");
    heading_->clear();
    for (const std::string& n : names) heading_->addItem(Q(n));
    heading_->setCurrentIndex(0);
    HeadingChanged();
    InfoDlg("Heading template " + name + " has been deleted");
  } catch (const std::exception& e) {
    ErrorBox("User Setup heading delete error: ", e);
  }
}

void TSetupDlg::MoveToDefaultPlaces() {
  masterIni_->setText(Q((fs::path(FamilyDataFolder()) / FamilyAppsIniName).string()));
  userIni_->setText(Q((fs::path(UserDataFolder()) / FamilyAppsIniName).string()));
  // Keeps the notes file's name and moves only its folder, so a field holding old/StdNotes.txt
  // becomes StdNotes.txt in UserDataFolder.
  const std::string notes = fs::path(S(stdNotes_->text())).filename().string();
  stdNotes_->setText(Q((fs::path(UserDataFolder()) / notes).string()));
}

void TSetupDlg::RegisterExtensions() {
  try {
    const std::string hint = RegisterExtensionsHint(S(prjExtn_->text()));
    // The same hint as the button's tooltip is shown for confirmation; anything but Yes registers
    // nothing.
    if (ConfirmDlg(hint, cbYes | cbNo) != mrYes) return;
    RegisterFileTypes(S(prjExtn_->text()), "TXVFile", std::string(ProductSection) + " project file", true, 0);
  } catch (const std::exception& e) {
    ErrorBox("User setup Register Extensions error: ", e);
  }
}

void TSetupDlg::CreateShortcut() {
  try {
    const std::string title = ProductSection;
    if (ConfirmDlg("Create " + title + " desktop shortcut", cbYes | cbNo) != mrYes) return;
    std::string link;
    CreateDesktopShortcut(title, "", link);
  } catch (const std::exception& e) {
    ErrorBox("User Setup create shortcut error: ", e);
  }
}

std::string TSetupDlg::FieldFile(TSetupFileField f) const {
  // The setup log's field may read "None", so the kept name is used.
  if (f == TSetupFileField::SetupLog) return setupLogName_;
  return S(Field(f)->text());
}

void TSetupDlg::CheckFile(TSetupFileField f) {
  if (f != TSetupFileField::MasterIni && f != TSetupFileField::UserIni) return;
  const std::string name = FieldFile(f);
  try {
    const int n = RemoveEmptyKeyLines(name);
    if (n < 0) return;  // already reported
    // For example, n = 1 reads "1 error corrected" and n = 3 reads "3 errors corrected".
    if (n > 0)
      WarningDlg(std::to_string(n) + " error" + (n == 1 ? "" : "s") + " corrected");
    else
      WarningDlg("No errors found");
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("User Setup check INI file error: ") + e.what(), name);
  }
}

namespace {
// One function shared by every dialog. While it is set, CopyFile asks it for the target instead of
// showing the save dialog; when it is empty, the dialog is used.
std::function<QString(QWidget*, const QString&)>& CopyTargetAsker() {
  static std::function<QString(QWidget*, const QString&)> ask;
  return ask;
}
}  // namespace

void TSetupDlg::SetCopyTargetAsker(std::function<QString(QWidget*, const QString&)> ask) {
  CopyTargetAsker() = std::move(ask);
}

void TSetupDlg::CopyFile(TSetupFileField f) {
  const std::string name = FieldFile(f);
  // A missing source is reported before any target is asked for.
  if (!FileExists(name)) {
    WarningBox("Copy failed", "File " + name + " not found");
    return;
  }
  const QString target = CopyTargetAsker() ? CopyTargetAsker()(this, Q(name))
                                           : QFileDialog::getSaveFileName(this, "Save file as", Q(name));
  // An empty target means the choice was cancelled.
  if (target.isEmpty()) return;
  // Saved as every file of the user is: the chosen file's backup copy first, and the file
  // whole under its name until the complete copy replaces it.
  CopyUserFile(name, S(target), {"Copy failed", "Could not copy " + name + " to " + S(target)});
}

void TSetupDlg::ViewFile(TSetupFileField f) {
  const std::string name = FieldFile(f);
  TMainWin* win = MainWin();
  // Without a main window there is no area to show the view in.
  if (win == nullptr) return;
  if (!FileExists(name)) {
    WarningBox("View", "File " + name + " not found");
    return;
  }
  const TSetupViewPlace place = SetupViewPlace(f);
  std::vector<std::string> lines;
  const std::string caption = place.CaptionStart + name;
  // INI files are shown as a settings extract stamped with today's date and time. Other files are
  // shown as the caption, a blank line, then their lines unchanged.
  if (f == TSetupFileField::MasterIni || f == TSetupFileField::UserIni) {
    lines = SettingsFileExtract(name, TodayStr() + " " + TimeAmPm());
  } else {
    lines = {caption, ""};
    for (std::string& l : FileLines(name)) lines.push_back(std::move(l));
  }
  // A view of the same file replaces the one before it; views of other files stay.
  TViewer::CloseWithTag(place.WinNo);
  auto* v = new TViewer;
  v->SetMenuName("File viewer");
  v->RebuildMenu();
  v->AddMenuLine("-", "", "", 0, 0, -1);
  v->AddMenuLine("Copy to Clipboard", "", "", 0, static_cast<int>(wmCopyViewerText), -1);
  v->AddMenuLine("&Print ...", "Alt+P", "", 0, static_cast<int>(wmPrintActiveWindow), 17);
  v->AddPopupLine("Copy to Clipboard", static_cast<int>(wmCopyViewerText), -1);
  // The tag is what CloseWithTag matches when a later view of this place replaces this one.
  v->SetTag(place.WinNo);
  v->SetColorNo(kViewerColour);
  v->SetContent(vcReport);
  v->SetLines(&lines);
  v->setWindowTitle(Q(caption));
  QMdiArea* area = win->MdiArea();
  QMdiSubWindow* sub = v->ShowInArea(area);
  sub->setWindowTitle(Q(caption));
  sub->showNormal();
  const QSize client = area->viewport()->size();
  // Placed at (Position, Position) in the area, half its width and two thirds its height; a 1200
  // by 900 viewport gives 600 by 600.
  sub->setGeometry(place.Position, place.Position, client.width() / 2, client.height() * 2 / 3);
}

// A failed construction is reported and nothing else happens. keep deletes the dialog on every
// return after that. Settings are written only when the dialog is accepted.
void RunUserSetup(QWidget* owner) {
  TSetupDlg* dlg = nullptr;
  try {
    dlg = new TSetupDlg(owner);
  } catch (const std::exception& e) {
    ErrorBox("User Setup dialog create error: ", e);
    return;
  }
  std::unique_ptr<TSetupDlg> keep(dlg);
  dlg->Fill(GatherUserSetup());
  if (dlg->exec() != QDialog::Accepted) return;
  try {
    ScatterUserSetup(dlg->Values());
    // Section names are made again with the designation now chosen.
    ZapSectionNames();
  } catch (const std::exception& e) {
    ErrorBox("User Setup dialog execute error: ", e);
  }
}
