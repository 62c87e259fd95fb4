// The macro statements of a print: the print settings the user changed, as
// assignments to "prnSettings", and the print call.
#pragma once

#include "Print/PrnDocument.h"

class CDrawlibDoc;
class IDrawMacroRecorder;
struct ProofColorSettings;

// Writes the settings that differ from `before` to `after` (the print-to-
// file pair whenever printing to a file). False when an argument is null.
bool RecordPrintSettings(CDrawlibDoc* document, IDrawMacroRecorder* recorder, const PrintSettingsRecord* before,
                         const PrintSettingsRecord* after);
// The print call; with no proof settings it is "PrintOut".
void RecordPrintColorProof(CDrawlibDoc* document, IDrawMacroRecorder* recorder, const ProofColorSettings* proof);
