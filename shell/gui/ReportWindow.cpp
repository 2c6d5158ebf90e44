/*
 * Builds a read-only MDI child that shows the given lines, joined by newlines, in the system's
 * fixed-width font. The window tag is kept as a Qt property, and Tag reads it back from there.
 */
#include "shell/gui/ReportWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

ReportWindow::ReportWindow(const QString& caption, const std::vector<std::string>& lines, int tag, QWidget* parent)
    : QMdiSubWindow(parent), text_(new QPlainTextEdit(this)) {
  // Closing the window deletes it, together with the text widget parented to it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  setProperty(WindowTagProperty, tag);
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QStringList all;
  for (const auto& line : lines) all << QString::fromStdString(line);
  text_->setPlainText(all.join('\n'));
  setWidget(text_);
  resize(560, 360);
}

QString ReportWindow::Text() const { return text_->toPlainText(); }
int ReportWindow::Tag() const { return property(WindowTagProperty).toInt(); }
