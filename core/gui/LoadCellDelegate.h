#pragma once
// The cell editors of the load tables of the beam, column and post dialogs: in the name
// column an editable drop-down list of the standard load names (each line carrying its
// whole standard description), elsewhere a line of the column's length. A line picked from
// the list is taken at once (the editor hands it over and closes, so the owner can move the
// caret on); a typed text is handed over when the editor closes, to the table model
// (TLoadTableModel::ConfirmRole, with the standard description of a line picked).
#include <QStyledItemDelegate>

class TLoadTableRows;

class TLoadCellDelegate : public QStyledItemDelegate {
 public:
  TLoadCellDelegate(QObject* owner, const TLoadTableRows& rows);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  const TLoadTableRows& rows_;
};
