// Converting the colours of a colour-model replace into the target model:
// the one routine behind the replace page's colour-model mode and the
// matcher's fill-model and outline-model replace kinds.
#pragma once

#include <functional>

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawModel.h"

class CFindInfo;

namespace ColourModelReplace {

// Whether a colour is of a sought model or palette.
using ColourTest = std::function<bool(const CLR_COLORSPEC&)>;

// The fill kinds a replace concerns.
struct FillParts {
    bool uniform = true, fountain = true, twoColor = true, mesh = true;
};

// The fill kinds the replace record's switches concern (the uniform kind
// and the fountain, two-colour and mesh switches).
FillParts ConcernedParts(const CFindInfo& replace);

// Whether the replace seeks the fill: a concerned kind holding a colour that
// meets the test.
bool SeeksFill(const Fill& fill, bool meshObject, const ColourTest& meets, const FillParts& parts);

// A mesh converts each colour that meets the test; a uniform fill its
// colour; a fountain every colour once one meets the test, and a two-colour
// pattern both colours once one does (the fill is sought as a whole). Kinds
// not concerned are left. True when the fill changed.
bool ConvertFill(Fill& fill, bool meshObject, CLR_MODEL to, const ColourTest& meets, const FillParts& parts);

// The outline's colour in the target model; false for no outline or a
// colour already in it.
bool ConvertOutline(Outline& outline, CLR_MODEL to);

}  // namespace ColourModelReplace
