#pragma once
// The one table model of the load tables of the beam, column and post edit dialogs: it shows
// the rows of any item kind (TLoadTableRows) in a view and hands a confirmed cell text to
// the dialog, which changes its rows and refreshes the model. One colour rule for the three:
// the row numbers in the button colour, a cell that does not apply to its row one tenth
// darker than the table, a missing value light magenta (on rows other than the current).
#include <QAbstractTableModel>
#include <functional>
#include <string>

#include "core/model/LoadTableRows.h"

class TLoadTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // setData with this role takes a list of two texts: the text confirmed and the standard
  // description of a line picked from the description list ("" for a typed text).
  static constexpr int ConfirmRole = Qt::UserRole + 1;
  // A text confirmed in a cell (row from 1); picked: as for ConfirmRole.
  using TConfirm = std::function<void(int row, int col, const std::string& text, const std::string& picked)>;

  TLoadTableModel(const TLoadTableRows& rows, TConfirm confirm, QObject* parent);

  const TLoadTableRows& Rows() const { return rows_; }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The view's current row (from 1; 0 for none): its missing values are not marked.
  void SetCurrentRow(int row);
  // The rows changed: rows added or taken away at the end, every cell shown again. The
  // view keeps its current cell and its open editor.
  void Refresh();

 private:
  const TLoadTableRows& rows_;
  TConfirm confirm_;
  int shown_ = 0;  // the rows the view knows of
  int currentRow_ = 0;
};
