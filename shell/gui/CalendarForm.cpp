/*
 * Shows a month calendar whose window caption follows the selected date. The four step buttons,
 * PgUp/PgDn (with Ctrl for a year) and Escape/Enter all act by clicking the form's own buttons.
 * UpdateCaption rewrites the title after each step, selection change, page change, activation and
 * show. The form filters key presses on the calendar and its inner widgets so that it replaces the
 * calendar's own paging.
 */
#include "shell/gui/CalendarForm.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"

namespace {
// The calendar's pale blue.
const QColor kBackground(240, 250, 255);
}  // namespace

TCalendarForm::TCalendarForm(QWidget* mainForm, QDate start) : QWidget(mainForm, Qt::Window), mainForm_(mainForm) {
  setObjectName(QStringLiteral("TorvexFamilyCalendar"));
  // No minimise or maximise: the window closes through its Close button or its close box
  // (a frame that names no button at all would be given every one by the window manager).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("CALENDAR"));
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("Calendar1"));
  calendar_->setNavigationBarVisible(false);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setFirstDayOfWeek(Qt::Sunday);
  calendar_->setGridVisible(true);
  QFont f(QStringLiteral("Tahoma"), 18);
  f.setBold(true);
  calendar_->setFont(f);
  QPalette p = calendar_->palette();
  p.setColor(QPalette::Base, kBackground);
  p.setColor(QPalette::AlternateBase, kBackground);
  calendar_->setPalette(p);
  // Weekends in the same ink as the other days.
  QTextCharFormat plain;
  plain.setForeground(palette().color(QPalette::Text));
  calendar_->setWeekdayTextFormat(Qt::Saturday, plain);
  calendar_->setWeekdayTextFormat(Qt::Sunday, plain);
  // An invalid start date falls back to today.
  calendar_->setSelectedDate(start.isValid() ? start : QDate::currentDate());
  // The day names in the header whole ("Wed", never "W..."): each of the seven columns is
  // as wide as the widest name needs.
  QTextCharFormat header = calendar_->headerTextFormat();
  QFont headerFont = f;
  headerFont.setPointSize(12);
  header.setFont(headerFont);
  calendar_->setHeaderTextFormat(header);
  const QFontMetrics hm(headerFont);
  int widest = 0;
  for (int day = 1; day <= 7; ++day) widest = std::max(widest, hm.horizontalAdvance(QLocale().dayName(day, QLocale::ShortFormat)));
  // Example: a widest short day name of 40 pixels asks for 7 × (40 + 16) = 392, so the floor of
  // 420 applies; a widest name of 60 pixels gives 7 × 76 = 532.
  calendar_->setMinimumSize(std::max(420, 7 * (widest + 16)), 300);
  layout->addWidget(calendar_, 1);

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("pnBottom"));
  auto* row = new QHBoxLayout(bottom);
  const auto button = [&](const char* name, const QString& glyph, const char* hint) {
    auto* b = new QPushButton(glyph, bottom);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    b->setFixedWidth(48);
    QFont arrows = b->font();
    arrows.setPointSizeF(arrows.pointSizeF() * 1.6);
    arrows.setBold(true);
    b->setFont(arrows);
    row->addWidget(b);
    return b;
  };
  btPrevYear_ = button("btPrevYear", QStringLiteral("\u00ab"), "Previous year [Ctrl+PgUp]");
  btPrevMonth_ = button("btPrevMonth", QStringLiteral("\u2039"), "Previous month [PgUp]");
  btNextMonth_ = button("btNextMonth", QStringLiteral("\u203a"), "Next month [PgDn]");
  btNextYear_ = button("btNextYear", QStringLiteral("\u00bb"), "Next year [Ctrl+PgDn]");
  row->addStretch();
  btClose_ = new QPushButton(QStringLiteral("Close"), bottom);
  btClose_->setObjectName(QStringLiteral("btClose"));
  btClose_->setAutoDefault(false);
  row->addWidget(btClose_);
  layout->addWidget(bottom);

  // Escape and Enter close the calendar as its Close button does.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    new QShortcut(key, this, [this] { btClose_->click(); });
  connect(btPrevYear_, &QPushButton::clicked, this, [this] { Step(-12); });
  connect(btPrevMonth_, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(btNextMonth_, &QPushButton::clicked, this, [this] { Step(1); });
  connect(btNextYear_, &QPushButton::clicked, this, [this] { Step(12); });
  connect(btClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &TCalendarForm::UpdateCaption);
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, &TCalendarForm::UpdateCaption);
  // The form sees the keys first: the calendar's own paging keys are taken over.
  calendar_->installEventFilter(this);
  // Key presses go to whichever inner child has focus rather than to the calendar itself, so each
  // child that exists now also gets the filter; children made later would not.
  for (QWidget* w : calendar_->findChildren<QWidget*>()) w->installEventFilter(this);
  UpdateCaption();
}

QDate TCalendarForm::Date() const { return calendar_->selectedDate(); }

// The standalone month name is followed by a space and the year, then upper-cased; in an English
// locale, month 3 becomes "MARCH" followed by the year.
QString TCalendarForm::CaptionFor(QDate date) {
  return (QLocale().standaloneMonthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ') +
          QString::number(date.year()))
      .toUpper();
}

// A year is a step of 12 months. addMonths keeps the day where it can and otherwise takes the new
// month's last day, so stepping from the 31st into a 30-day month lands on the 30th.
void TCalendarForm::Step(int months) {
  calendar_->setSelectedDate(calendar_->selectedDate().addMonths(months));
  UpdateCaption();
}

// The caption uses the selected date, so a page change that leaves the selection alone leaves the
// caption as it was.
void TCalendarForm::UpdateCaption() { setWindowTitle(CaptionFor(calendar_->selectedDate())); }

bool TCalendarForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    // PgUp and PgDn (with Ctrl for a year) click the step buttons instead of calling Step, so keys
    // and buttons share one path. The keys are consumed, so the calendar never pages on its own.
    if (key->key() == Qt::Key_PageUp) {
      (ctrl ? btPrevYear_ : btPrevMonth_)->click();
      return true;
    }
    if (key->key() == Qt::Key_PageDown) {
      (ctrl ? btNextYear_ : btNextMonth_)->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TCalendarForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateCaption();
}

// The form is centred on the main window's frame each time it is shown, using its current size;
// ShowCalendar calls adjustSize first so that this is the laid-out size.
void TCalendarForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  SetButtonGlyph(btClose_, dgCancel);
  if (mainForm_ != nullptr) {
    const QRect main = mainForm_->window()->frameGeometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
  }
  UpdateCaption();
}

TCalendarForm* ShowCalendar(QWidget* mainForm) {
  auto* form = new TCalendarForm(mainForm);
  // Each calendar deletes itself when closed, so several can be open at once and none needs to be
  // tracked.
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->adjustSize();
  form->show();
  return form;
}
