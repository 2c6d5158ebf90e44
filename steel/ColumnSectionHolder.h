#pragma once
// A steel column as the section chooser sees it: the section it is checked with, and the
// hand-over of a chosen section.
#include "steel/HeldItem.h"
#include "steel/SectionChoice.h"

class TBaseStanchion;

class TColumnSectionHolder : public TSectionHolder {
 public:
  // The column numbered ItemId now, found again by identity every time (see THeldItem).
  explicit TColumnSectionHolder(int ItemId) : fItem(ItemId) {}

  TStlSection* CurrentSection() override;
  // The column checks the section from now on (one section: Extra is not used); it is
  // worked out again with its sheet in front, and the items that take its load follow.
  bool TakeSection(TStlSection* Section, int Extra) override;

 private:
  TBaseStanchion* Column() const;
  THeldItem fItem;
};
