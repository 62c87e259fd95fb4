// The tracing library's entry points: the one selected bitmap of a document
// traced into filled curves, grouped directly above it and selected, as one
// undo step. Each answers whether anything was traced.
#pragma once

#include "Vector/BitmapTracer.h"

class CDrawlibDoc;

namespace Vectorization {

enum ETraceType { kTraceTypeAuto = -1, kCenterlineTrace = 1, kOutlineTrace = 2 };
enum EInputImageType {
    kInputAuto = -1,
    kTechnicalIllustration = 1,
    kLineDrawing = 2,
    kLineArt = 3,
    kLogo = 4,
    kDetailedLogo = 5,
    kClipart = 6,
    kLowQualityImage = 7,
    kHighQualityImage = 8,
};

// The settings of a preset; the automatic one looks at the bitmap: two
// colours or fewer trace black and white, more as a detailed logo.
TracePreset PresetFor(ETraceType type, EInputImageType input, const BitmapContent& bitmap);

bool QuickTrace(CDrawlibDoc* document);
// `showSettings` would open the settings dialog; there is none, so the
// preset's settings are used as they are.
bool Vectorize(CDrawlibDoc* document, ETraceType type, EInputImageType input, bool showSettings);

}  // namespace Vectorization
