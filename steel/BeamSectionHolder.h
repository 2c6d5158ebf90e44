#pragma once
// A steel beam as the section chooser sees it: the section its steel design checks, and the
// hand-over of a chosen section (with the sections side by side) to that design.
#include "steel/SectionChoice.h"

class TBaseBeam;

class TBeamSectionHolder : public TSectionHolder {
 public:
  // The beam is looked up by its item id every time, so a beam deleted while the chooser
  // is open is simply no longer there.
  explicit TBeamSectionHolder(int ItemId) : fItemId(ItemId) {}

  TStlSection* CurrentSection() override;
  // The design's section and count change, the design is set to check that section, and
  // the beam is worked out again with its steel sheet in front; the items that take its
  // reactions follow. An ASB section in S275 turns the grade to S355 with a warning.
  bool TakeSection(TStlSection* Section, int Extra) override;

  int ItemId() const { return fItemId; }

 private:
  TBaseBeam* Beam() const;
  int fItemId;
};
