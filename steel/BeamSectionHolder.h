#pragma once
// A steel beam as the section chooser sees it: the section its steel design checks, and the
// hand-over of a chosen section (with the sections side by side) to that design.
#include "steel/HeldItem.h"
#include "steel/SectionChoice.h"

class TBaseBeam;

class TBeamSectionHolder : public TSectionHolder {
 public:
  // The beam numbered ItemId now; it is found again by identity every time, so a beam
  // deleted while the chooser is open is no longer there, and another item that takes its
  // number is never taken for it.
  explicit TBeamSectionHolder(int ItemId) : fItem(ItemId) {}

  TStlSection* CurrentSection() override;
  // The design's section and count change, the design is set to check that section, and
  // the beam is worked out again with its steel sheet in front; the items that take its
  // reactions follow. An ASB section in S275 turns the grade to S355 with a warning.
  bool TakeSection(TStlSection* Section, int Extra) override;

 private:
  TBaseBeam* Beam() const;
  THeldItem fItem;
};
