// The alignment-guide search of one object-snap request: each object the
// request visits offers offsets that would line the moving rectangle (or
// the cursor) up with it; the nearest offsets per axis win, with the
// records that show them. After the objects, the spacing search looks for
// centred and evenly spaced positions between the neighbours met, and the
// resolution turns the best offsets into one candidate point.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "ToolBase/SnapFlags.h"
#include "snapping/AlignmentGuides/AlignmentRecords.h"

class CDrawlibDoc;
class IDrawViewComponent;
class ObjectsInDrag;
struct GUIDEENTRY;

// The "Options - Gravity" switches the search reads, taken once per request.
struct AlignmentSettings {
    bool on = false;
    bool edgesToEdges = true;
    bool edgesToCenter = true;
    bool useMargins = false;
    bool marginsOnly = true;
    bool outsideMarginsX = true;
    bool insideMarginsX = false;
    bool outsideMarginsY = true;
    bool insideMarginsY = false;
    bool groupChild = false;
    bool dimensioning = true;
    bool spacing = true;

    static AlignmentSettings FromPreferences();
};

// What one request hands the search. Coordinates are the document's
// internal units, y upwards.
struct AlignmentRequest {
    POINT cursor{};
    std::optional<POINT> reference;  // where a drawing or dragged handle started
    std::optional<RECT> moving;      // what is moved or drawn; none: the cursor aligns
    std::int32_t radius = 0;         // the integer gravity radius
    AnchorSnapProps options;
    bool spacingAllowed = false;    // the request's intelligent-spacing flag
    bool guidelineEdges = false;    // guideline-edge snapping is on
    std::int32_t marginX = 0, marginY = 0;
    // Null or the identity: the flat plane.
    const MATRIX* plane = nullptr;
    // Objects whose box misses it take no part; none: all do.
    std::optional<RECT> visibleArea;
    IDrawViewComponent* view = nullptr;
    // What a drag carries takes no part; null: everything does.
    const ObjectsInDrag* inDrag = nullptr;
};

class CAlignmentSearch {
public:
    using Records = CAlignmentGuideFeedback::Records;
    using Lists = CAlignmentGuideFeedback::Lists;
    // A box met in a spacing band.
    struct BandBox {
        std::uint64_t object;
        RECT box;
    };
    // Whether a point, as the object snap's candidate rule weighs it, wins.
    using Consider = std::function<bool(POINT)>;

    // Empties the lists and takes the request's values in the plane's coordinates.
    void Begin(const AlignmentRequest& request, const AlignmentSettings& settings);

    // One object with its box (document coordinates) and its rotation (radians).
    void VisitObject(std::uint64_t object, const RECT& box, double rotation);
    // One guideline by its entry.
    void VisitGuideline(const WNodeHandle& guideline, const GUIDEENTRY& entry);
    // After every object: centred and evenly spaced positions.
    void FindSpacing();
    // The best offsets as candidate points; `pointWithinRadius`: a point
    // candidate already lies within the radius, which keeps guides away.
    // Answers whether an alignment point won.
    bool Resolve(bool pointWithinRadius, const Consider& consider);

    void AddAlignmentCandidate(const std::shared_ptr<CAlignmentSnap>& record, int kind,
                               std::int64_t offset, POINT vector = {});

    const Lists& GetLists() const noexcept { return m_lists; }
    std::int64_t GetBestX() const noexcept { return m_bestX; }
    std::int64_t GetBestY() const noexcept { return m_bestY; }
    std::int64_t GetBestAngle() const noexcept { return m_bestAngle; }
    // The winning point of Resolve.
    POINT GetResult() const noexcept { return m_result; }
    const std::vector<BandBox>& GetVerticalBand() const noexcept { return m_verticalByTop; }
    const std::vector<BandBox>& GetHorizontalBand() const noexcept { return m_horizontalByLeft; }

private:
    void AddEdgesAndCentres(std::uint64_t object, const RECT& b);
    void AddMargins(std::uint64_t object, const RECT& b);
    void AddSizes(std::uint64_t object, const RECT& b);
    void AddRotation(std::uint64_t object, const RECT& b, double rotation);
    void Centre(bool horizontal, int& count);
    void Space(int side, int& count);
    void ClearAxis(bool x);
    POINT PlanePoint(POINT p) const;
    POINT ToDocumentOffset(std::int64_t dx, std::int64_t dy) const;
    int XKind() const;
    int YKind() const;

    AlignmentRequest m_request;
    AlignmentSettings m_settings;
    std::optional<MATRIX> m_inverse;  // document to plane; none: the flat plane
    POINT m_cursor{};                 // C, P and R in the plane's coordinates
    std::optional<POINT> m_reference;
    std::optional<RECT> m_moving;
    bool m_nearX = false, m_nearY = false;
    Lists m_lists;
    std::int64_t m_bestX = AlignmentGuides::kNone, m_bestY = AlignmentGuides::kNone;
    std::int64_t m_bestAngle = AlignmentGuides::kNone;
    std::vector<BandBox> m_verticalByTop, m_verticalByBottom, m_horizontalByLeft, m_horizontalByRight;
    POINT m_result{};
};
