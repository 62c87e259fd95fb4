// Building lens records and putting them on the selection. The define calls
// fill a record of one kind (the document is the one the lens is for; the
// record does not depend on it here); the flag calls complete it. Applying
// and clearing a lens are each one undo step over the selected objects.
#pragma once

#include "DocEngine/EffectRecords.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

// Tint modes of a tint lens (its sub-kind).
enum LensTintMode : int {
    LENS_TINT_TRANSPARENCY = 0,
    LENS_TINT_ADD = 1,
    LENS_TINT_LIMIT = 2,
    LENS_TINT_INVERT = 3,
    LENS_TINT_BRIGHTEN = 4,
    LENS_TINT_GRAYSCALE = 5,
    LENS_TINT_HEATMAP = 7,
    LENS_TINT_MAP_DIRECT = 8,
    LENS_TINT_MAP_FORWARD = 9,
    LENS_TINT_MAP_REVERSE = 10,
};
enum LensKind : int { LENS_NONE = 0, LENS_TINT = 1, LENS_FISHEYE = 2, LENS_MAGNIFY = 3, LENS_WIREFRAME = 4, LENS_TRANSPARENCY = 5 };

// `color` may be null (modes without a colour).
void LENSDefineTintLens(KBN_LENS& lens, int rate, int mode, const CLR_COLORSPEC* color, CDrawlibDoc* document = nullptr);
// A tint of two colours (the colour maps).
void LENSDefineTintLensFor6(KBN_LENS& lens, int rate, int mode, const CLR_COLORSPEC& color1, const CLR_COLORSPEC& color2,
                            CDrawlibDoc* document = nullptr);
void LENSDefineFisheyeLens(KBN_LENS& lens, int rate, CDrawlibDoc* document = nullptr);
void LENSDefineMagnifyLens(KBN_LENS& lens, int rate, CDrawlibDoc* document = nullptr);
void LENSDefineWireframeLens(KBN_LENS& lens, int outlineMode, const CLR_COLORSPEC& outline, int fillMode,
                             const CLR_COLORSPEC& fill, CDrawlibDoc* document = nullptr);
// A view point switched off keeps no coordinates.
void LENSSetViewpoint(KBN_LENS& lens, bool on, int x, int y);
void LENSSetFreeze(KBN_LENS& lens, bool frozen);
void LENSSetFace(KBN_LENS& lens, bool face);

// The lens on every selected, unlocked object as one step; false when
// nothing changed. A frozen lens turns each object into a group carrying
// the lens: a picture of what the lens shows now, cut to the object's
// shape, under the object's outline; the group is selected. The trailing
// arguments are the transparency tool's (fill changes and handles), which
// this engine does not use.
bool LogLensSet(CDrawlibDoc* document, int originator, const KBN_LENS& lens, const void* fill = nullptr, int fillType = 0,
                int reserved = 0, const void* start = nullptr, const void* end = nullptr, const void* handle = nullptr);
// Removes the lens of the selected objects as one step.
bool LogLensClear(CDrawlibDoc* document);

// The plain objects an object holds, through groups and other containers
// (an object that holds none counts as one).
int CountContainedObjects(const CDrawModel& model, const WNodeHandle& node);

// Whether a lens on the object shows its colours as they are: false when
// the colour (when given) or any colour of the object is a spot colour,
// which a lens shows only through its process equivalent.
bool OBJCheckLensSpot(CDrawlibDoc* document, const WNodeHandle& node, const CLR_COLORSPEC* colour);
