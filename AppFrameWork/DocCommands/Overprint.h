// Overprint of the selection's fills and outlines: printed over what lies
// below instead of knocking it out.
#pragma once

class CDrawlibDoc;
class CDrawModel;

namespace Overprint {

// A bit set: kSettable when some selected object has the part drawn (a fill,
// an outline), kOn besides when every such object overprints it.
enum EState : unsigned { kNone = 0, kSettable = 2, kOn = 4 };
enum class Part { Fill, Outline };

unsigned GetState(const CDrawModel& model, Part part);

// Turns the part's overprint on or off on every selected object that has it
// drawn, as one undo step; false when nothing would change.
bool Set(CDrawlibDoc& document, Part part, bool on);

}  // namespace Overprint
