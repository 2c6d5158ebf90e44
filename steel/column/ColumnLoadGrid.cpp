#include "steel/column/ColumnLoadGrid.h"

// The position keys name the faces of the section: 1 and 2 the flanges (offset from the
// major axis), 3 and 4 the web or walls. A position button puts a load at a face 100 mm
// from it; an axial load's offset reads "N/A"; a brought-forward reaction is always a pair
// of references.
const TItemLoadRules ColumnLoadRules = {
    .positionHint = "A: Axial; 1/2: Offset from major axis; 3/4: do. minor",
    .deleteHintOnLoadsOnly = true,
    .offsetHint = "Load offset mm. from face of member",
    .buttonFaceOffset = "100",
    .buttonTakesEmptyLastRow = true,
    .axialOffset = "N/A",
    .broughtForwardAxialOffset = "100",
    .broughtForwardTotalAsOne = false,
    .backFromOffsetToLoad = true,
    .scatterTrimsLoads = true,
    .scatterDropsUnusedTexts = false,
};

