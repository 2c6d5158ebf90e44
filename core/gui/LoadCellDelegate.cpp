#include "core/gui/LoadCellDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "core/gui/EditingGrid.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/LoadTableModel.h"
#include "core/model/DesignData.h"

TLoadCellDelegate::TLoadCellDelegate(QObject* owner, const TLoadTableRows& rows) : QStyledItemDelegate(owner), rows_(rows) {}

QWidget* TLoadCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const int col = index.column();
  if (col != rows_.NameColumn()) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(rows_.MaxLength(col));
    return edit;
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setMaxVisibleItems(12);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // A typed name stays as typed; only a line chosen from the list fills the row.
  combo->setCompleter(nullptr);
  combo->lineEdit()->setMaxLength(rows_.MaxLength(col));
  combo->setProperty("picked", -1);
  for (int i = 0; i < StdLoadDescCount; ++i)
    if (const std::string name = LoadDescName(i); !name.empty())
      combo->addItem(QString::fromStdString(name), QString::fromStdString(StdLoadDescs[static_cast<std::size_t>(i)]));
  if (combo->count() == 0) combo->addItem("o.w.", QString("o.w."));
  // The view the editor belongs to: the pick is handed over once the list has closed, and
  // only while the editor is still the view's open one (Return or Tab may have closed it).
  QPointer<TEditingGrid> view = qobject_cast<TEditingGrid*>(parent != nullptr ? parent->parentWidget() : nullptr);
  QObject::connect(combo, &QComboBox::activated, combo, [combo, view](int i) {
    combo->setProperty("picked", i);
    QMetaObject::invokeMethod(
        combo, [combo, view] { if (view) view->FinishEditor(combo); }, Qt::QueuedConnection);
  });
  return combo;
}

void TLoadCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  SetCellEditorText(editor, text);
  // A "!" (marking what is to be typed) is selected, so that typing replaces it.
  if (auto* edit = qobject_cast<QLineEdit*>(editor); edit != nullptr && text.contains('!'))
    edit->setSelection(static_cast<int>(text.indexOf('!')), 1);
  LightenCellEditor(editor, index);
}

void TLoadCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    const int picked = combo->property("picked").toInt();
    const bool fromList = picked >= 0 && combo->currentText() == combo->itemText(picked);
    model->setData(index, QVariantList{combo->currentText(), fromList ? combo->itemData(picked).toString() : QString()},
                   TLoadTableModel::ConfirmRole);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, QVariantList{edit->text(), QString()}, TLoadTableModel::ConfirmRole);
  }
}
