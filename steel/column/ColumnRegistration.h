#pragma once
// Makes the item factory create a TStanchion for the kind Stanch, creates the default column
// data, and installs the column's hooks of the item list (the default grade, the filter of
// old column default lines). The program calls it once at start-up.
void RegisterColumnItems();
