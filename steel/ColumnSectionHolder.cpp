#include "steel/ColumnSectionHolder.h"

#include "core/items/ItemList.h"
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
  column->Data->Sect = Section;
  column->Data->SSort = soCheck;
  column->SetEdited(true);
  column->StlDisp(doDefault);
  if (ItemList != nullptr) ItemList->NoteLoadChange(column->Id());
  return true;
}
