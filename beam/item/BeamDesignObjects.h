#pragma once
// How a beam gets its steel and timber design objects without naming their classes: the
// steel and timber subsystems install a maker here at start-up. With no maker installed a
// beam has no design object of that kind (its Stl or Tim is nullptr) and the beam works as
// a loads-only beam for that part.
#include <functional>
#include <memory>

#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"

class TBaseBeam;

// Makes the steel design of beam (item number, window number) whose Loads is the beam.
using TStlBeamMaker = std::function<std::unique_ptr<TAbstractStlBeam>(TBaseBeam& beam, int id, int winNo)>;
// Makes the timber design of beam (item number, window number) whose Loads is the beam.
using TTimBeamMaker = std::function<std::unique_ptr<TBaseTimBeam>(TBaseBeam& beam, int id, int winNo)>;

// Installs (empty: removes) the makers.
void SetStlBeamMaker(TStlBeamMaker maker);
void SetTimBeamMaker(TTimBeamMaker maker);
const TStlBeamMaker& StlBeamMaker();
const TTimBeamMaker& TimBeamMaker();
