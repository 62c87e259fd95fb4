/*
 * Converts a position to or from one relative to a reference point, the sign telling whether the
 * point is subtracted or added. Convert takes the reference either from the centre of a box, which
 * CentreBox finds, or from the ruler origin of the document. If the document is null or no box is
 * found, the out position keeps what the caller put there, and nothing else reports it.
 */
#include "AppFrameWork/Commands/ToolbarCommands.h"

#include <algorithm>
#include <limits>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "DocEngine/WNodeHandle.h"
#include "Math/Rounding.h"

namespace {

// The sum of two 32-bit values can leave the 32-bit range, so it is made in 64 bits and held at
// the nearest end here.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The box of the object, or of the selection without one, in whole units.
bool CentreBox(CDrawlibDoc* document, const WNodeHandle* object, SelectionBox& box) {
    // A given object decides alone: if it has no box, the selection is not tried instead.
    if (object) {
        double l, b, r, t;
        if (!object->GetObjectBBox(l, b, r, t)) return false;
        box.left = Math::RoundHalfAway(l), box.bottom = Math::RoundHalfAway(b);
        box.right = Math::RoundHalfAway(r), box.top = Math::RoundHalfAway(t);
        return true;
    }
    // Only a WQZDoc carries selection info; with another kind of document the cast gives null and
    // there is no centre.
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    WSelectionInfo* selection = qzDocument ? qzDocument->GetSelectionInfo() : nullptr;
    if (!selection) return false;
    box = selection->GetSelectionBox();
    return true;
}

}  // namespace

void CDrawToolbarCommands::Convert(CDrawlibDoc* document, const WNodeHandle* object, int reference,
                                   ToolbarPosition position, int sign, ToolbarPosition& out) {
    if (!document) return;
    if (reference == ObjectCenter) {
        SelectionBox box;
        if (!CentreBox(document, object, box)) return;
        // The edges are summed wide, so a box near the ends of the range has its centre too.
        const double cx = (std::int64_t(box.left) + box.right) / 2.0, cy = (std::int64_t(box.top) + box.bottom) / 2.0;
        // With edges 0 and 5 the centre is 2.5, so position 10 becomes 7.5 and is stored as 8 when
        // sign is -1.
        out.x = Math::RoundHalfAway(position.x + sign * cx);
        out.y = Math::RoundHalfAway(position.y + sign * cy);
    } else if (reference == DocumentOrigin) {
        const DocumentPoint origin = QZRulers::GetRulerOrigin(document);
        // The origin is rounded to whole units before it is added, so both directions use the same
        // whole offset.
        out.x = Clamp32(std::int64_t(position.x) + sign * std::int64_t(Math::RoundHalfAway(origin.x)));
        out.y = Clamp32(std::int64_t(position.y) + sign * std::int64_t(Math::RoundHalfAway(origin.y)));
    }
}
