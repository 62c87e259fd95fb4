// Fitting paragraph text to its frame: every character's size scaled by
// one factor, the largest with which every line still shows in the frame,
// as one undo step for all the selected paragraph texts.
#pragma once

#include <optional>

#include "DocEngine/DrawTypes.h"

class CDrawlibDoc;

// The factor that makes the frame's text fill it; none for a frame that
// cannot be fitted (no text, no height, linked to other frames) or whose
// text shows no line at the smallest size.
std::optional<double> FitToFrameFactor(const NodeData& paragraph);
// Whether a selected paragraph text can be fitted (no text edited on screen).
bool CanFitTextToFrame(CDrawlibDoc& document);
// True when a text changed (one step "Fit Text To Frame").
bool FitSelectedTextToFrame(CDrawlibDoc& document);
