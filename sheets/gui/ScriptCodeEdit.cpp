/*
 * A Pascal script editor with a line-number gutter on its left and a highlighter that colours
 * keywords, numbers, strings and comments. The gutter is a child widget that asks the editor for
 * its width and passes its paint events back to PaintGutter, because only the editor knows which
 * blocks are visible and where they lie. The editor keeps the gutter in step in three ways: a left
 * viewport margin as wide as the gutter, a scroll or repaint on each update request, and a new
 * geometry on each resize. The highlighter carries an unclosed block comment from one line to the
 * next through the block state.
 */
#include "sheets/gui/ScriptCodeEdit.h"

#include <QPainter>
#include <QTextBlock>

namespace {

class Gutter : public QWidget {
 public:
  explicit Gutter(TScriptCodeEdit* edit) : QWidget(edit), edit_(edit) {}
  // Only the width counts; the height is set by resizeEvent, which stretches the gutter down the
  // contents rect.
  QSize sizeHint() const override { return {edit_->GutterWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { edit_->PaintGutter(event); }

 private:
  TScriptCodeEdit* edit_;
};

// Italic is always set, so false clears it; bold is only ever added.
QTextCharFormat Format(const QColor& colour, bool bold = false, bool italic = false) {
  QTextCharFormat f;
  f.setForeground(colour);
  if (bold) f.setFontWeight(QFont::Bold);
  f.setFontItalic(italic);
  return f;
}

}  // namespace

TPascalHighlighter::TPascalHighlighter(QTextDocument* doc)
    : QSyntaxHighlighter(doc),
      keywords_(QStringLiteral("\\b(and|array|begin|case|const|div|do|downto|else|end|except|finally|for|"
                               "function|if|in|mod|not|of|or|procedure|program|record|repeat|shl|shr|string|then|"
                               "to|try|type|until|uses|var|while|with|xor|external|stdcall|exit|break|continue|"
                               "true|false|nil)\\b"),
                QRegularExpression::CaseInsensitiveOption),
      numbers_(QStringLiteral("\\b[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?\\b|\\$[0-9A-Fa-f]+")) {}

void TPascalHighlighter::highlightBlock(const QString& text) {
  const QTextCharFormat keyword = Format(QColor(0, 0, 128), true);
  const QTextCharFormat number = Format(QColor(0, 128, 128));
  const QTextCharFormat string = Format(QColor(160, 0, 0));
  const QTextCharFormat comment = Format(QColor(0, 128, 0), false, true);
  // Keywords, then numbers, then strings and comments: each later setFormat overrides an earlier
  // one, so a keyword such as "end" inside a comment or string ends up in the comment or string
  // colour.
  for (auto it = keywords_.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    setFormat(m.capturedStart(), m.capturedLength(), keyword);
  }
  for (auto it = numbers_.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    setFormat(m.capturedStart(), m.capturedLength(), number);
  }
  // Strings and comments, left to right; block comments may run over lines (state 1: in
  // "{ }", state 2: in "(* *)").
  int i = 0;
  // previousBlockState is -1 for the first block, or one not yet highlighted; anything not
  // positive starts outside a comment.
  int state = previousBlockState() > 0 ? previousBlockState() : 0;
  const int n = static_cast<int>(text.size());
  while (i < n) {
    if (state == 1 || state == 2) {
      // Example: state 1 and "x } y" from i = 0 gives end = 2 and stop = 3, so "x }" is a comment
      // and state returns to 0; with no closer, the rest of the line is a comment and the state
      // stays open.
      const int end = state == 1 ? text.indexOf('}', i) : text.indexOf(QStringLiteral("*)"), i);
      const int stop = end < 0 ? n : end + (state == 1 ? 1 : 2);
      setFormat(i, stop - i, comment);
      i = stop;
      if (end >= 0) state = 0;
      continue;
    }
    const QChar c = text[i];
    if (c == '\'') {
      // A string with no closing quote runs to the line's end but is not carried over; a doubled
      // quote ends one string and starts the next at once, so the whole literal keeps the string
      // colour.
      int end = text.indexOf('\'', i + 1);
      end = end < 0 ? n : end + 1;
      setFormat(i, end - i, string);
      i = end;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      setFormat(i, n - i, comment);
      i = n;
    } else if (c == '{') {
      // i is not advanced, so the next pass starts its search at the opener and colours the opener
      // with its comment.
      state = 1;
    } else if (c == '(' && i + 1 < n && text[i + 1] == '*') {
      state = 2;
    } else {
      ++i;
    }
  }
  // Qt rehighlights the following block when this state changes, which is how opening or closing a
  // comment recolours the lines below.
  setCurrentBlockState(state);
}

// The highlighter is parented to the document, which owns it; the gutter is a child of the editor.
TScriptCodeEdit::TScriptCodeEdit(QWidget* parent) : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  new TPascalHighlighter(document());
  // A new block count can add a digit, which widens the gutter.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
  // updateRequest comes on scrolling and on each repaint of the viewport, and the gutter must
  // follow both.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) { UpdateGutter(r, dy); });
  UpdateGutterWidth();
}

int TScriptCodeEdit::GutterWidth() const {
  int digits = 1;
  // Example: 1234 blocks divide to 123, 12 and 1, giving 4 digits; fewer than 3 digits still
  // reserve room for 3, plus 10 pixels of padding.
  for (int max = std::max(1, blockCount()); max >= 10; max /= 10) ++digits;
  return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, digits);
}

void TScriptCodeEdit::UpdateGutterWidth() { setViewportMargins(GutterWidth(), 0, 0, 0); }

void TScriptCodeEdit::UpdateGutter(const QRect& rect, int dy) {
  // A scroll moves the gutter's pixels with the text; otherwise only the stripe beside the changed
  // area is repainted.
  if (dy != 0)
    gutter_->scroll(0, dy);
  else
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  // An update of the whole viewport, such as after a font change, may change the width of '9', so
  // the margin is recomputed.
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void TScriptCodeEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect cr = contentsRect();
  // The gutter sits over the left viewport margin, which setViewportMargins keeps free of text.
  gutter_->setGeometry(QRect(cr.left(), cr.top(), GutterWidth(), cr.height()));
}

void TScriptCodeEdit::PaintGutter(QPaintEvent* event) {
  QPainter p(gutter_);
  p.fillRect(event->rect(), QColor(236, 236, 236));
  QTextBlock block = firstVisibleBlock();
  int number = block.blockNumber();
  // Block geometry is in document coordinates; contentOffset turns it into viewport coordinates,
  // which are the gutter's too.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  p.setPen(QColor(120, 120, 120));
  // The walk stops once a block starts below the area being painted; hidden blocks still advance
  // the number but draw nothing.
  while (block.isValid() && top <= event->rect().bottom()) {
    if (block.isVisible() && bottom >= event->rect().top())
      p.drawText(0, top, gutter_->width() - 5, fontMetrics().height(), Qt::AlignRight, QString::number(number + 1));
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
    ++number;
  }
}

void TScriptCodeEdit::GoTo(int line, int column) {
  QTextBlock block = document()->findBlockByNumber(std::max(0, line - 1));
  if (!block.isValid()) block = document()->lastBlock();
  QTextCursor c(block);
  // Column 1 moves 0 characters; block.length counts the block's separator, so length - 1 is the
  // line's end and a longer column stops there.
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::min(std::max(0, column - 1), block.length() - 1));
  setTextCursor(c);
  ensureCursorVisible();
  setFocus();
}
