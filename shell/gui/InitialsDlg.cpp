/*
 * Builds and runs the initials dialog: a large centred edit, three status radio buttons with ids
 * 0..2, and an OK button, with the edit's key presses going through the dialog's event filter.
 * Once the dialog is shown, typed text passes through FilterInitials. OK and a window close accept
 * only non-empty initials that InitialsRefused lets through. EditInitials places the dialog,
 * decides from the incoming initials whether Escape may end it, and copies the answer back.
 */
#include "shell/gui/InitialsDlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>

#include "core/UserMessages.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/text/TextHelpers.h"
#include "shell/InitialsFilter.h"

namespace {
constexpr int kHelpContext = 100058;
// The button ids follow this order, so key 1 checks the first line and Status() returns the index
// of the checked line.
const char* const kStatusTexts[3] = {"1. the only user of this program", "2. the usual user of this program",
                                     "3. one of a number of users"};
}  // namespace

TInitialDlg::TInitialDlg(const std::string& initials, int status, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("InitialDlg"));
  setWindowTitle(QStringLiteral("USER INITIALS"));
  // No close box: the window's title bar has only its caption.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);

  edInitials_ = new QLineEdit(this);
  edInitials_->setObjectName(QStringLiteral("edInitials"));
  edInitials_->setMaxLength(static_cast<int>(kMaxInitials));
  edInitials_->setPlaceholderText(QStringLiteral("Initials"));
  edInitials_->setAlignment(Qt::AlignCenter);
  QFont big = edInitials_->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  edInitials_->setFont(big);
  // The width fits five wide W glyphs plus 16 pixels, so the field keeps one size whatever the
  // dialog's width.
  edInitials_->setFixedWidth(edInitials_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 16);
  // Key presses reach eventFilter before the edit, so the digit, Enter and F1 keys are taken there
  // and never typed.
  edInitials_->installEventFilter(this);
  auto* editRow = new QHBoxLayout;
  editRow->addStretch();
  editRow->addWidget(edInitials_);
  editRow->addStretch();
  layout->addLayout(editRow);

  auto* group = new QGroupBox(QStringLiteral("I am ..."), this);
  auto* gl = new QVBoxLayout(group);
  rgStatus_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(kStatusTexts[i]), group);
    rgStatus_->addButton(b, i);
    gl->addWidget(b);
  }
  layout->addWidget(group);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btOK_ = new QPushButton(QStringLiteral("&OK"), this);
  btOK_->setObjectName(QStringLiteral("btOK"));
  btOK_->setAutoDefault(false);
  buttons->addWidget(btOK_);
  layout->addLayout(buttons);
  connect(btOK_, &QPushButton::clicked, this, &TInitialDlg::OkClick);

  // Any "?" is dropped before the text is shown and at most kMaxInitials characters are kept; for
  // example, "A?B" shows as "AB".
  const std::string shown = DeleteChar('?', initials);
  edInitials_->setText(Q(shown.substr(0, kMaxInitials)));
  // A status outside 0..2 falls back to 2, the third line.
  StatusButton((status >= 0 && status <= 2) ? status : 2)->setChecked(true);
  edInitials_->setFocus();
}

QRadioButton* TInitialDlg::StatusButton(int status) const {
  return qobject_cast<QRadioButton*>(rgStatus_->button(status));
}

std::string TInitialDlg::Initials() const { return edInitials_->text().toStdString(); }

// With no button checked, checkedId is -1, which is reported as 2, the same fallback the
// constructor uses.
int TInitialDlg::Status() const { return rgStatus_->checkedId() < 0 ? 2 : rgStatus_->checkedId(); }

void TInitialDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SetButtonGlyph(btOK_, dgOK);
  // The filter works while the user types, not on the text the dialog was opened with.
  connect(edInitials_, &QLineEdit::textChanged, this, &TInitialDlg::InitialsChanged, Qt::UniqueConnection);
  edInitials_->setFocus();
}

void TInitialDlg::InitialsChanged() {
  // The setText below fires textChanged again; filtering_ makes that nested call return at once.
  if (filtering_) return;
  filtering_ = true;
  const QString filtered = Q(FilterInitials(edInitials_->text().toStdString()));
  if (filtered != edInitials_->text()) edInitials_->setText(filtered);
  // The cursor goes to the end after every change, even when the filter left the text as it was.
  edInitials_->setCursorPosition(static_cast<int>(edInitials_->text().size()));
  filtering_ = false;
}

void TInitialDlg::OkClick() {
  if (edInitials_->text().isEmpty()) {
    WarningDlg("You must enter your initials");
    ReturnFocusTo(edInitials_);
    return;
  }
  if (InitialsRefused(Initials())) {
    WarningBox("Error", "Change initials error: Invalid initials");
    ReturnFocusTo(edInitials_);
    return;
  }
  accept();
}

void TInitialDlg::closeEvent(QCloseEvent* event) {
  if (!edInitials_->text().isEmpty() && !InitialsRefused(Initials())) {
    accept();
    event->accept();
  } else {
    event->ignore();
  }
}

bool TInitialDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edInitials_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Without Ctrl, digits 1 to 3 choose statuses 0 to 2; for example, Key_2 - Key_1 = 1 checks
    // the second line. Returning true keeps the digit out of the edit.
    if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_3 && !(key->modifiers() & Qt::ControlModifier)) {
      StatusButton(key->key() - Qt::Key_1)->setChecked(true);
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter is OK's key, as it is the default button: pressed when initials are typed.
      if (!edInitials_->text().isEmpty()) btOK_->click();
      // Enter is swallowed even when the edit is empty, so it never reaches any other handler.
      return true;
    }
    if (key->key() == Qt::Key_F1) {
      OpenHelpTopic(kHelpContext);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool EditInitials(QWidget* parent, std::string& initials, int& status) {
  try {
    TInitialDlg dlg(initials, status, parent);
    dlg.adjustSize();
    // The dialog is centred on the main window's frame unless that window is maximised or there is
    // none; then it is centred on the primary screen's available area. For example, a 400x300
    // dialog on an area centred at (800,450) moves to (600,300).
    const QWidget* main = parent != nullptr ? parent->window() : nullptr;
    QRect area = main != nullptr && !main->isMaximized() ? main->frameGeometry() : QRect();
    if (!area.isValid() && QGuiApplication::primaryScreen() != nullptr)
      area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isValid()) dlg.move(area.center() - QPoint(dlg.width() / 2, dlg.height() / 2));
    // Escape may go back only to initials that can be used.
    const std::string known = DeleteChar('?', initials);
    const bool cancellable = !known.empty() && !InitialsRefused(known);
    dlg.SetCancellable(cancellable);
    // When the dialog is not cancellable, an exec that does not end in Accepted still falls
    // through, and the dialog's values are copied.
    if (dlg.exec() != QDialog::Accepted && cancellable) return false;
    initials = dlg.Initials();
    status = dlg.Status();
  } catch (const std::exception& e) {
    // After a reported exception the function still returns true; initials and status keep
    // whatever had been assigned before the throw.
    WarningBox("Error", std::string("Change initials error: ") + e.what());
  }
  return true;
}
