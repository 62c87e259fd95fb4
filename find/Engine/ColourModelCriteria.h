// The colour-model criteria of the replace page's colour-model mode: which
// colours of a fill or an outline the search record's model and palette
// positions choose, and the colour model a replacement colour type names.
#pragma once

#include <cstdint>

#include "Colour/ColorSpec.h"
#include "find/Criteria/FindInfoGroups.h"

class CFRWFindPage;

namespace ColourModelCriteria {

// The place of a colour's model among the nine criteria models ("CMY" ...
// "RegColor"); -1 for a model they have no place for.
int ModelPlace(CLR_MODEL model);
// The engine converts colours to a model rather than replacing one colour.
bool IsModelReplacement(const CFRWFindPage& engine);
// Whether the colour is of a chosen model or palette. Palettes are not told
// apart: a named colour meets any chosen palette.
bool FillColourChosen(const CLR_COLORSPEC& color, const FindCriteria::FillKinds& kinds);
bool OutlineColourChosen(const CLR_COLORSPEC& color, const FindCriteria::OutlineKinds& kinds);
// The model of a replacement colour type; none for a type with no model here.
CLR_MODEL ModelOfColorType(std::uint32_t colorType);

}  // namespace ColourModelCriteria
