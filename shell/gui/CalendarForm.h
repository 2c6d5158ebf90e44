#pragma once
// The calendar tool: a month calendar with buttons (and keys) that step a month or a year,
// its caption the month and year shown. Several may be open; each lives until closed.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QPushButton;

class TCalendarForm : public QWidget {
  Q_OBJECT
 public:
  explicit TCalendarForm(QWidget* mainForm, QDate start = QDate::currentDate());

  QCalendarWidget* Calendar() const { return calendar_; }
  QDate Date() const;
  // The caption for a date: the long month name of the user's locale and the year, in
  // capitals.
  static QString CaptionFor(QDate date);

  QPushButton* PrevYearButton() const { return btPrevYear_; }
  QPushButton* PrevMonthButton() const { return btPrevMonth_; }
  QPushButton* NextMonthButton() const { return btNextMonth_; }
  QPushButton* NextYearButton() const { return btNextYear_; }
  QPushButton* CloseButton() const { return btClose_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Step(int months);
  void UpdateCaption();

  QCalendarWidget* calendar_ = nullptr;
  QPushButton* btPrevYear_ = nullptr;
  QPushButton* btPrevMonth_ = nullptr;
  QPushButton* btNextMonth_ = nullptr;
  QPushButton* btNextYear_ = nullptr;
  QPushButton* btClose_ = nullptr;
  QWidget* mainForm_ = nullptr;
};

// Opens a new calendar over the main form and returns at once.
TCalendarForm* ShowCalendar(QWidget* mainForm);
