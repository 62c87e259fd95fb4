// The rulers along the paragraph text edited on the canvas: in their text
// mode they show the frame's columns and the caret paragraph's indents and
// tab stops, and what is changed on them comes back to the text
// (CDrawRulers, TextRulerEdits.h).
#pragma once

class WQZView;

// Puts the view's rulers in their text mode for the paragraph text edited
// in the view, or back in their own mode when none is.
void RefreshRulerTextMarkers(WQZView& view);
