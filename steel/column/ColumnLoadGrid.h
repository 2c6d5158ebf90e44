#pragma once
// The load table of the column edit dialog: the one item load table (TItemLoadGrid) with the
// column's own hints and rules.
#include <string>

#include "core/model/ItemLoadGrid.h"

// What the column's table does its own way.
extern const TItemLoadRules ColumnLoadRules;

// The column's load table, empty.
inline TItemLoadGrid ColumnLoadGrid(bool deadLive = true) { return TItemLoadGrid(ColumnLoadRules, deadLive); }

