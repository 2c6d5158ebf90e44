#pragma once
// A table of a dialog that can hand the text of an open cell editor to its model before the
// dialog writes its rows, so that Apply never misses what is being typed.
#include <QTableWidget>

class TEditingGrid : public QTableWidget {
  Q_OBJECT
 public:
  using QTableWidget::QTableWidget;
  void CommitOpenEditor();
};
