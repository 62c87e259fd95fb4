// The property bar's fit-text-to-path item: the fit of the selected text on
// a path, read into its record and applied back as one undo step.
#pragma once

#include "AppFunctionalCore/SelectionInfo/SelectionProperties.h"

class CDrawlibDoc;
class IDrawSelectionInfo;

// The selection is text on a path (a text, or a path with its texts).
bool IsSingleFittedTextSelected(IDrawSelectionInfo& info);
// Fills the record from the first text on the selected path, marking the
// offset mixed when another text on it starts elsewhere; every change bit
// set. Nothing when the path has no texts.
void UpdateFittedTextProp(IDrawSelectionInfo& info, WPropFittedText& record);
// Applies the record's changed values to the selected texts on the path.
// False when nothing changed.
bool ApplyFitTextToPath(CDrawlibDoc* document, const WPropFittedText& record);
