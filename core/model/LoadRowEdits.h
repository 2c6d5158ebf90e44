#pragma once
// What the load tables of the column and post dialogs do alike to their rows of typed loads
// (TColDataRec, rows from 1): follow a renumbering of the items, and keep count of the rows
// in use when a row is dragged to another place.
#include "core/items/ItemRenumbering.h"
#include "core/model/DesignData.h"

// The dead and live texts of a load row with every brought-forward reference renumbered.
void RenumberReferences(TColDataRec& row, const TRenumbering& moved);

// The last row in use after row `from` was dragged to place `to`, the rows between shifting
// by one, when rows 1..lastInUse were in use before: those rows are followed wherever they
// went, so that a new row never lands on one of them.
int LastRowInUseAfterMove(int lastInUse, int from, int to);
