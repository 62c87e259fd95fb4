// The alignment guides of the object snap's committed result: what it
// snapped to, the rectangle the guides are drawn against and the records in
// nine lists, and the pass that draws the nearest records of each list.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"
#include "snapping/AlignmentGuides/AlignmentKinds.h"

class CAlignmentSnap;
class CSnapTip;
namespace Transient {
class ISurface;
}

class CAlignmentGuideFeedback {
public:
    using Records = std::vector<std::shared_ptr<CAlignmentSnap>>;
    using Lists = std::array<Records, AlignmentGuides::kListCount>;

    CAlignmentGuideFeedback() { Reset(); }
    ~CAlignmentGuideFeedback() { Reset(); }
    CAlignmentGuideFeedback(const CAlignmentGuideFeedback&) = delete;
    CAlignmentGuideFeedback& operator=(const CAlignmentGuideFeedback&) = delete;

    // Forgets the result (the description text stays).
    void Reset();
    // The records of the list that lie nearest to the moving rectangle, each
    // told it was chosen; list order kept.
    Records GetNearestOfKind(AlignmentListKind kind);
    // Draws the nearest records of every list; only for an alignment result.
    void DrawAlignmentGuides(Transient::ISurface* surface);

    int32_t hasFeedback = 0;
    POINT snappedPoint{};
    POINT constraintPoint{};
    bool hasConstraint = false;
    QvoString description;
    RECT movingRect{};
    int32_t snapKind = AlignmentGuides::kNoSnapKind;
    CSnapTip* snapTip = nullptr;  // not owned
    Lists alignmentLists;
    // The active drawing plane's matrix when the result was committed: the
    // records are in the plane's coordinates and drawn through it.
    MATRIX planeMatrix;
};
