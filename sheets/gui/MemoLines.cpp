/*
 * Converts between a plain-text memo and one UTF-8 string for each line: reading splits the text
 * at each newline, and writing joins the lines with newlines.
 */
#include "sheets/gui/MemoLines.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "core/gui/QtConvert.h"

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  const QString text = memo->toPlainText();
  // Without this check, split would return one empty line for an empty memo.
  if (text.isEmpty()) return lines;
  for (const QString& l : text.split('\n')) lines.push_back(l.toStdString());
  return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& l : lines) list << Q(l);
  memo->setPlainText(list.join('\n'));
}
