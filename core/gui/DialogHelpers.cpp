#include "core/gui/DialogHelpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QBoxLayout>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/fonts/StandardFonts.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/text/NumberFormat.h"

namespace {

std::optional<QFont>& DialogFontStore() {
  static std::optional<QFont> font;
  return font;
}

// Escape presses the cancel button (and so runs what it runs) instead of only rejecting.
class EscapeClicksButton : public QObject {
 public:
  EscapeClicksButton(QPushButton* button, QObject* parent) : QObject(parent), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && button_ && button_->isEnabled()) {
      button_->click();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QPushButton> button_;
};

}  // namespace

namespace {
std::vector<std::string> InstalledFamilies() {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  return families;
}
}  // namespace

void CreateStdFontsFromInstalled() { CreateStdFonts(InstalledFamilies()); }

QFont DefaultDialogFont() {
  static std::optional<QFont> font;
  if (!font) font = ToQFont(ChooseDefaultDialogFont(InstalledFamilies()));
  return *font;
}

QFont GetDialogFont() {
  if (!DialogFontStore()) DialogFontStore() = DefaultDialogFont();
  return *DialogFontStore();
}

void SetDialogFont(const QFont& font) {
  QFont f = GetDialogFont();
  f.setFamily(font.family());
  if (font.pointSizeF() > 0) f.setPointSizeF(font.pointSizeF());
  f.setBold(font.bold());
  f.setItalic(font.italic());
  f.setUnderline(font.underline());
  f.setStrikeOut(font.strikeOut());
  DialogFontStore() = f;
}

int Center(const QWidget* form) { return form->width() / 2; }

QRect CheckPosRect(QRect form, const QRect& screen, const QRect& mainRect, bool sizeable) {
  if (sizeable) {
    while (form.width() > screen.width() && form.width() > 20) form.setWidth(form.width() - 20);
    while (form.height() > screen.height() && form.height() > 20) form.setHeight(form.height() - 20);
  }
  const QRect centreOn = mainRect.isValid() ? mainRect : screen;
  if (form.left() < screen.left() || form.left() + form.width() > screen.left() + screen.width())
    form.moveLeft(centreOn.left() + (centreOn.width() - form.width()) / 2);
  if (form.top() < screen.top() || form.top() + form.height() > screen.top() + screen.height())
    form.moveTop(centreOn.top() + (centreOn.height() - form.height()) / 2);
  return form;
}

void CheckPos(QWidget* form, const QWidget* mainWindow) {
  if (!form) return;
  QScreen* screen = form->screen();
  if (!screen) return;
  const bool sizeable = form->minimumSize() != form->maximumSize();
  const QRect frame = form->frameGeometry();
  const QRect r = CheckPosRect(frame, screen->availableGeometry(),
                               mainWindow ? mainWindow->frameGeometry() : QRect(), sizeable);
  // A form that fits is left exactly where it is; one that is moved keeps its client area
  // the frame's margins inside the new frame rectangle (a move() before the window exists
  // would take the client's corner for the frame's).
  if (r == frame) return;
  const QRect client = form->geometry();
  form->setGeometry(r.left() + client.left() - frame.left(), r.top() + client.top() - frame.top(),
                    r.width() - (frame.width() - client.width()), r.height() - (frame.height() - client.height()));
}

void SetDefFont(QWidget* form) {
  if (!form) return;
  QFont f = form->font();
  const QFont d = GetDialogFont();
  f.setFamily(d.family());
  f.setPointSizeF(d.pointSizeF());
  f.setBold(d.bold());
  f.setItalic(d.italic());
  f.setUnderline(d.underline());
  form->setFont(f);
}

bool UseEnterEscKeys(QDialog* form) {
  if (!form) return false;
  auto* ok = form->findChild<QPushButton*>("btOK");
  auto* cancel = form->findChild<QPushButton*>("btCancel");
  if (ok) {
    ok->setDefault(true);
    ok->setAutoDefault(true);
  }
  if (cancel) form->installEventFilter(new EscapeClicksButton(cancel, form));
  return ok || cancel;
}

namespace {
bool gDialogsUseEnterEsc = false;
}

void SetDialogsUseEnterEsc(bool on) { gDialogsUseEnterEsc = on; }
bool DialogsUseEnterEsc() { return gDialogsUseEnterEsc; }
bool ApplyEnterEscSetting(QDialog* form) { return gDialogsUseEnterEsc && UseEnterEscKeys(form); }

int xHeight10(const QWidget* form, int x) {
  const int xh = QFontMetrics(form->font()).xHeight();
  return static_cast<int>(DelphiRound(static_cast<double>(x) * xh / 10.0));
}

int CtrlBottom(const QWidget* control) { return control->y() + control->height(); }
int CtrlRight(const QWidget* control) { return control->x() + control->width(); }
void SetCtrlRight(QWidget* control, int x) { control->move(x - control->width(), control->y()); }

QHBoxLayout* HelpOkCancelRow(QDialog* dlg, int helpContext) {
  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(QStringLiteral("Help"), dlg);
  auto* ok = new QPushButton(QStringLiteral("&OK"), dlg);
  auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), dlg);
  ok->setDefault(true);
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  QObject::connect(help, &QPushButton::clicked, dlg, [helpContext] { OpenHelpTopic(helpContext); });
  QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
  return buttons;
}

TApplyUndoCloseRow ApplyUndoCloseRow(QWidget* dlg) {
  TApplyUndoCloseRow r{new QHBoxLayout,
                       new QPushButton(QStringLiteral("Help"), dlg),
                       new QPushButton(QStringLiteral("&Apply"), dlg),
                       new QPushButton(QStringLiteral("&Undo"), dlg),
                       new QPushButton(QStringLiteral("Close"), dlg)};
  r.Apply->setToolTip(QStringLiteral("Commits changes without closing dialog"));
  r.Row->addWidget(r.Help);
  r.Row->addStretch(1);
  for (QPushButton* b : {r.Apply, r.Undo, r.Close}) r.Row->addWidget(b);
  return r;
}

QString WithFreeAccessKey(const QString& words, const QString& taken) {
  QString plain = words;
  plain.replace(QStringLiteral("&"), QStringLiteral("&&"));
  for (int i = 0, at = 0; i < words.size(); ++i, ++at) {
    if (words[i] == QLatin1Char('&')) ++at;  // the doubled "&" before it
    if (words[i].isLetterOrNumber() && !taken.contains(words[i].toLower())) return plain.insert(at, QLatin1Char('&'));
  }
  return plain;
}

QString PositionCaption(char key) {
  return key == 'A' ? QStringLiteral("A") : QStringLiteral("&") + QChar(key);
}

QLabel* FieldLabel(const QString& text, QWidget* field, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(field);
  return label;
}

namespace {

// The access key text gives (lower case), or a null character without one.
QChar AccessKeyOf(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

}  // namespace

namespace {

// The pages w lies on: each ancestor of w below window that is a page of a stacked widget (a
// tab widget's pages among them).
std::vector<const QWidget*> PagesOf(const QWidget* w, const QWidget* window) {
  std::vector<const QWidget*> pages;
  for (const QWidget* p = w; p != nullptr && p != window; p = p->parentWidget())
    if (qobject_cast<const QStackedWidget*>(p->parentWidget()) != nullptr) pages.push_back(p);
  return pages;
}

// Whether two controls can be shown at once: not on two different pages of one stack. A
// control's access key works only while it is shown, so only such controls can clash.
bool ShownTogether(const std::vector<const QWidget*>& a, const std::vector<const QWidget*>& b) {
  for (const QWidget* pa : a)
    for (const QWidget* pb : b)
      if (pa != pb && pa->parentWidget() == pb->parentWidget()) return false;
  return true;
}

}  // namespace

namespace {

// A field a user types or picks in, which a label can name.
bool IsTypedField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(w) != nullptr;
}

// A label that words a field: no buddy yet, and words with a letter.
bool IsUnpairedLabel(const QWidget* w) {
  const auto* l = qobject_cast<const QLabel*>(w);
  if (l == nullptr || l->buddy() != nullptr || !l->pixmap().isNull()) return false;
  const QString text = l->text();
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Words just after a field that end without a colon ("% Dead", "kN") finish that field's
// label: they name no field of their own.
bool IsSuffixOf(const QWidget* label, const QWidget* before) {
  const auto* l = qobject_cast<const QLabel*>(label);
  return l != nullptr && before != nullptr && IsTypedField(before) && !l->text().trimmed().endsWith(QLatin1Char(':'));
}

// Makes each label laid out just before a field on its row (the next cell of a grid, the next
// place of a row of widgets) that field's buddy, unless it ends the field before it.
void PairFieldLabels(QWidget* window) {
  for (QLayout* layout : window->findChildren<QLayout*>()) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      for (int i = 0; i < grid->count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        QWidget* label = grid->itemAt(i)->widget();
        QLayoutItem* next = grid->itemAtPosition(row, col + cols);
        QLayoutItem* before = col > 0 ? grid->itemAtPosition(row, col - 1) : nullptr;
        if (label == nullptr || next == nullptr || !IsUnpairedLabel(label)) continue;
        if (IsSuffixOf(label, before != nullptr ? before->widget() : nullptr)) continue;
        if (QWidget* field = next->widget(); field != nullptr && IsTypedField(field))
          static_cast<QLabel*>(label)->setBuddy(field);
      }
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout);
               box != nullptr && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)) {
      for (int i = 0; i + 1 < box->count(); ++i) {
        QWidget* label = box->itemAt(i)->widget();
        QWidget* field = box->itemAt(i + 1)->widget();
        QWidget* before = i > 0 ? box->itemAt(i - 1)->widget() : nullptr;
        if (label != nullptr && field != nullptr && IsUnpairedLabel(label) && IsTypedField(field) && !IsSuffixOf(label, before))
          static_cast<QLabel*>(label)->setBuddy(field);
      }
    }
  }
}

// The access keys (lower case) given in window by the controls that can be shown with w: its
// buttons, tabs, group boxes and labels, w's own left out.
QString KeysShownWith(const QWidget* w, const QWidget* window) {
  const std::vector<const QWidget*> pages = PagesOf(w, window);
  QString taken;
  const auto take = [&](const QWidget* other, const QString& text) {
    const QChar k = AccessKeyOf(text);
    if (other != w && !k.isNull() && ShownTogether(pages, PagesOf(other, window))) taken += k;
  };
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) take(b, b->text());
  for (QTabBar* t : window->findChildren<QTabBar*>())
    for (int i = 0; i < t->count(); ++i) take(t, t->tabText(i));
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) take(g, g->title());
  for (QLabel* l : window->findChildren<QLabel*>()) take(l, l->text());
  return taken;
}

}  // namespace

QString KeysTakenAround(const QWidget* control) {
  return KeysShownWith(control, control->window());
}

void GiveFieldLabelsKeys(QWidget* window) {
  PairFieldLabels(window);
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (l->buddy() == nullptr || !AccessKeyOf(l->text()).isNull()) continue;
    l->setText(WithFreeAccessKey(l->text(), KeysShownWith(l, window)));
  }
}
