#pragma once
// A read-only MDI window showing lines of text: the unrecognised-lines report until the
// sheet window takes its place. It carries a window tag like the sheet windows.
#include <QMdiSubWindow>
#include <string>
#include <vector>

class QPlainTextEdit;

class ReportWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  ReportWindow(const QString& caption, const std::vector<std::string>& lines, int tag, QWidget* parent = nullptr);
  QString Text() const;
  int Tag() const;

 private:
  QPlainTextEdit* text_;
};

// The window tag property every MDI child carries ("txTag").
inline constexpr const char* WindowTagProperty = "txTag";
