#pragma once
// The script memo: a plain-text editor with a line-number gutter and Pascal highlighting.
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QRegularExpression>

class TPascalHighlighter : public QSyntaxHighlighter {
 public:
  explicit TPascalHighlighter(QTextDocument* doc);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QRegularExpression keywords_, numbers_;
};

class TScriptCodeEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TScriptCodeEdit(QWidget* parent = nullptr);
  int GutterWidth() const;
  void PaintGutter(QPaintEvent* event);
  // Puts the caret at line and column (both from 1), scrolled into view.
  void GoTo(int line, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  QWidget* gutter_;
};
