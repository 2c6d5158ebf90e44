#include "steel/ColumnSectionHolder.h"

#include "core/items/ItemList.h"
#include "core/items/PutBackOnCancel.h"
#include "steel/column/Stanchion.h"
#include "steel/column/StnLoad.h"

TBaseStanchion* TColumnSectionHolder::Column() const {
  return dynamic_cast<TBaseStanchion*>(fItem.Get());
}

TStlSection* TColumnSectionHolder::CurrentSection() {
  TBaseStanchion* column = Column();
  return column != nullptr && column->Data ? column->Data->Sect : nullptr;
}

bool TColumnSectionHolder::TakeSection(TStlSection* Section, int) {
  TBaseStanchion* column = Column();
  if (column == nullptr || !column->Data || Section == nullptr) return false;
  const int id = column->Id();
  // A Cancel while the column or its users are worked out puts them back; the chooser then
  // holds the column put back.
  if (!RunPuttingBackOnCancel(id, "Check", [&] {
        column->Data->Sect = Section;
        column->Data->SSort = soCheck;
        column->SetEdited(true);
        column->StlDisp(doDefault);
        if (ItemList != nullptr) ItemList->NoteLoadChange(id);
      })) {
    fItem = THeldItem(id);
    return false;
  }
  return true;
}
