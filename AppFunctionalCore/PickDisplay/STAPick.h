// The pick tool's display of the selection: fills the document's
// selection-box record (kind, mode, box, handles, rotation centre, the hint
// of each handle) for a distort mode from what the selection is.
#pragma once

#include <optional>
#include <vector>

#include "AppFunctionalCore/PickDisplay/SelectionBoxRecord.h"
#include "DocEngine/WNodeHandle.h"

class CDrawModel;

namespace PickDisplay {

// What the display reads of a selection.
struct SelectionFacts {
    const void* document = nullptr;  // whose selection: a centre is kept only within one document
    std::vector<WNodeHandle> nodes;  // selected, first selected first
    bool visible = true;             // the first entry is shown and shows its box
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the selection box (y2 the top)
    bool rotateAllowed = true;
    bool skewAllowed = true;
    bool refusesRotateMode = false;
    bool refusesEdgeHints = false;
    bool transformableAsWhole = true;
    bool transformConsent = true;  // the object's extension agrees; no curve is being transformed
    bool childInGroup = false;
    bool allOfTreeType4 = false;
    bool guideline = false;
    bool symmetryLine = false;
    bool textObject = false;             // one text object (with the path it is fitted to)
    bool singleParagraphFrame = false;   // one rectangular paragraph frame, not fitted to a path
    bool verticalText = false;
    bool previousFrame = false, nextFrame = false, fullyContained = true;
    bool rightToLeftFrame = false, rightToLeftWindow = false;
    bool editObjectActive = false;
    // The centre that the transform-centre provider, the single selected
    // object or the guideline names.
    std::optional<BoxPoint> objectCentre;
};

// Remembers, across calls, which selection the kept rotation centre belongs to.
class PickStateDisplay {
public:
    // The error code of a mode outside 1 to 4.
    static constexpr int kBadModeError = 5002;

    // Fills the record for the mode; false (record untouched) for a mode outside 1 to 4.
    bool Fill(int mode, const SelectionFacts& facts, SelectionBoxRecord& record);
    // The mode that applies: rotation falls back to scaling when refused.
    static int EffectiveMode(int mode, const SelectionFacts& facts);
    void Forget() { m_previous.reset(); }

private:
    struct Remembered {
        const void* document;
        std::vector<WNodeHandle> nodes;
    };
    std::optional<Remembered> m_previous;
};

// The module's one display memory.
PickStateDisplay& ThePickStateDisplay();

// The facts a document's model gives: the selection, its box (the objects'
// bounds, rounded outwards) and what the object kinds imply.
SelectionFacts FactsFromModel(const CDrawModel& model, const void* document);

}  // namespace PickDisplay
