#pragma once
// The cell editors of the load tables of the beam, column and post dialogs: in the name
// column an editable drop-down list of the standard load names (each line carrying its
// whole standard description), elsewhere a line of the column's length. A line picked from
// the list is taken at once (the editor hands it over and closes, so the owner can move the
// caret on); a typed text is handed over when the editor closes.
#include <QStyledItemDelegate>
#include <functional>
#include <string>

class TLoadCellDelegate : public QStyledItemDelegate {
 public:
  // A text confirmed in cell (row from 1, col); picked holds the standard description of a
  // line picked from the list (empty for a typed text).
  using TConfirm = std::function<void(int row, int col, const std::string& text, const std::string& picked)>;
  TLoadCellDelegate(QObject* owner, int nameColumn, std::function<int(int col)> maxLength, TConfirm confirm);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  int nameColumn_;
  std::function<int(int)> maxLength_;
  TConfirm confirm_;
};
