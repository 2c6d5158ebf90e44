/*
 * Adapts a TLoadTableRows to a Qt table view. Cell texts, headers, alignment, backgrounds and edit
 * flags are read from the rows on every call, and a confirmed edit goes to the confirm callback
 * with the row counted from 1. The view is told the row count kept in shown_, not the rows' own
 * count, so Refresh can wrap a change in row count in insert or remove notices. SetCurrentRow
 * repaints only backgrounds, since the missing-value mark depends on the current row.
 */
#include "core/gui/LoadTableModel.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

#include "core/colours/Colours.h"
#include "core/gui/QtConvert.h"

TLoadTableModel::TLoadTableModel(const TLoadTableRows& rows, TConfirm confirm, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), confirm_(std::move(confirm)), shown_(rows.RowCount()) {}

// Answers shown_, so the count the view sees changes only inside Refresh's begin/end calls.
int TLoadTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

int TLoadTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.ColumnCount(); }

QVariant TLoadTableModel::data(const QModelIndex& index, int role) const {
  // The rows may already be fewer than shown_ before Refresh runs; those rows answer nothing.
  if (!index.isValid() || index.row() >= rows_.RowCount()) return {};
  const int row = index.row() + 1;
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return QString::fromStdString(rows_.Text(row, col));
    case Qt::TextAlignmentRole:
      if (col == 0) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      if (rows_.KeyColumn(col)) return QVariant::fromValue(Qt::AlignCenter);
      return {};
    case Qt::BackgroundRole: {
      if (col == 0) return QBrush(QApplication::palette().color(QPalette::Button));
      switch (rows_.Look(row, col, currentRow_)) {
        case TLoadCellLook::NotApplicable:
          // A not-applicable cell is the palette's base colour passed through DarkenColor with 1.
          return QBrush(ToQColor(DarkenColor(FromQColor(QApplication::palette().color(QPalette::Base)), 1)));
        case TLoadCellLook::Missing: return QBrush(ToQColor(LightenColor(clFuchsia, 5)));
        case TLoadCellLook::Plain: return {};
      }
      return {};
    }
    default: return {};
  }
}

QVariant TLoadTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // Row headers count from 1.
  if (orientation == Qt::Vertical) return section + 1;
  return QString::fromStdString(rows_.Header(section));
}

Qt::ItemFlags TLoadTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // The row-number column can be neither selected nor edited.
  if (index.column() == 0) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.row() < rows_.RowCount() && rows_.TakesEdit(index.row() + 1, index.column())) f |= Qt::ItemIsEditable;
  return f;
}

bool TLoadTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Without a confirm callback no edit is taken and false is answered.
  if (!index.isValid() || index.row() >= rows_.RowCount() || !confirm_) return false;
  std::string text, picked;
  if (role == ConfirmRole) {
    const QVariantList both = value.toList();
    text = both.value(0).toString().toStdString();
    picked = both.value(1).toString().toStdString();
  } else if (role == Qt::EditRole) {
    text = value.toString().toStdString();
  } else {
    return false;
  }
  // Qt's 0-based row becomes the rows' 1-based row; picked stays empty for a plain EditRole edit.
  confirm_(index.row() + 1, index.column(), text, picked);
  Refresh();
  return true;
}

void TLoadTableModel::SetCurrentRow(int row) {
  if (row == currentRow_) return;
  currentRow_ = row;
  // Only the background role is announced, over every cell, because the mark of missing values
  // moves with the current row.
  if (shown_ > 0) emit dataChanged(index(0, 0), index(shown_ - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void TLoadTableModel::Refresh() {
  const int rows = rows_.RowCount();
  // Rows are added or removed only at the end: with shown_ 3 and 5 rows, rows 3..4 are announced
  // as inserted; with 2 rows, row 2 is announced as removed.
  if (rows > shown_) {
    beginInsertRows({}, shown_, rows - 1);
    shown_ = rows;
    endInsertRows();
  } else if (rows < shown_) {
    beginRemoveRows({}, rows, shown_ - 1);
    shown_ = rows;
    endRemoveRows();
  }
  // Every remaining cell and every column header is then announced as changed, whether its text
  // moved or not.
  if (shown_ > 0) emit dataChanged(index(0, 0), index(shown_ - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
