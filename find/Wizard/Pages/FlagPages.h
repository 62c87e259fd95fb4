// The criteria pages with nothing to edit: the kind or property is sought or
// not, and the state word (0 or 1) is all a page keeps.
#pragma once

#include "find/Wizard/CriteriaPage.h"

class W3DObjectsPageDS : public FlagPageDS<W3DObjectsPageDS> {
public:
    std::uint32_t* State();
};

class NoFillPageDS : public FlagPageDS<NoFillPageDS> {
public:
    std::uint32_t* State();
};

class MeshFillPageDS : public FlagPageDS<MeshFillPageDS> {
public:
    std::uint32_t* State();
};

class NoOutlinePageDS : public FlagPageDS<NoOutlinePageDS> {
public:
    std::uint32_t* State();
};

// B-spline curves, an add-on kind.
class BSplineCurvePageDS : public AddOnFlagPageDS<BSplineCurvePageDS> {};
