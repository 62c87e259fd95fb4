// The points the user snapped to last (at most ten, each position once,
// oldest first) and the guide lines through them: one at each enabled angle
// of the application's list, one along each direction the point came with,
// and the tick on those lines nearest the cursor when ticks are on.
#pragma once

#include <cstdint>
#include <vector>

#include "snapping/DynamicGuides/DynamicGuideEdge.h"
#include "snapping/SnapRecords.h"

class ISnapView;

// A remembered point: its position, the points that give the directions
// guides leave it in, and the snap kind it was found as.
struct GuidePointRecord {
    POINT point{};
    CDirectionalPtInfo directions;
    int32_t kind = 13;
};

// The tick a search found: where, and the index of its guide line.
struct DynamicGuideTick {
    bool found = false;
    size_t edgeIndex = 0;
    POINT point{};
};

class CDynamicGuideManager {
public:
    static constexpr size_t kCapacity = 10;
    // Half the extent of the drawing space (900 inches): where angle guides end.
    static constexpr int kFarDistance = 228600000;

    virtual ~CDynamicGuideManager() = default;

    // Remembers the point as the newest; nothing when the newest already has
    // its position. A point held already moves to newest.
    void AddGuidePoint(const GuidePointRecord& record);
    // The same, and a point held already takes the record's directions too.
    void AddOrMergeGuidePoint(const GuidePointRecord& record);

    // Appends the lines of every remembered point (newest first) within
    // `maxDistance` (squared) of the cursor, skipping one that repeats a line
    // added by this call, then looks for a tick on them.
    DynamicGuideTick AddGuideLines(ISnapView* view, DynamicGuideEdgeList& edges, POINT cursor, double maxDistance);
    // Only the lines along the points' directions.
    DynamicGuideTick AddDirectionGuideLines(ISnapView* view, DynamicGuideEdgeList& edges, POINT cursor,
                                            double maxDistance);
    void Clear() { m_points.clear(); }

    // Oldest first.
    const std::vector<GuidePointRecord>& GetPoints() const noexcept { return m_points; }

private:
    void Remember(const GuidePointRecord& record, bool merge);
    void AddAngleLines(const GuidePointRecord& point, const std::vector<std::pair<double, double>>& angles,
                       DynamicGuideEdgeList& edges, size_t start, POINT cursor, double maxDistance);
    void AddDirectionLines(const GuidePointRecord& point, DynamicGuideEdge::LineKind lineKind,
                           DynamicGuideEdgeList& edges, size_t start, POINT cursor, double maxDistance);
    static DynamicGuideTick FindTick(const DynamicGuideEdgeList& edges, size_t start, POINT cursor);

    std::vector<GuidePointRecord> m_points;
};
