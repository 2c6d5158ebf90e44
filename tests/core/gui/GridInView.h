#pragma once
// What a user of a load grid sees of its columns: each shown column whole inside the grid's
// viewport and at least as wide as its header's text.
#include <QFontMetrics>
#include <QHeaderView>
#include <string>

#include "core/gui/EditingGrid.h"

// The columns that are cut off or narrower than their header, one a line ("" when none).
inline std::string ColumnsOutOfView(const TEditingGrid* g) {
  std::string out;
  const QFontMetrics fm(g->horizontalHeader()->font());
  for (int c = 0; c < g->columnCount(); ++c) {
    if (g->isColumnHidden(c)) continue;
    const QString header = g->model()->headerData(c, Qt::Horizontal).toString();
    const int right = g->columnViewportPosition(c) + g->columnWidth(c);
    if (right > g->viewport()->width())
      out += header.toStdString() + ": ends at " + std::to_string(right) + " in a view of " +
             std::to_string(g->viewport()->width()) + "\n";
    if (g->columnWidth(c) < fm.horizontalAdvance(header))
      out += header.toStdString() + ": " + std::to_string(g->columnWidth(c)) + " wide\n";
  }
  return out;
}
