// Snapping to the points of the drawing: nodes, midpoints, centres,
// quadrants, text baselines, intersections, tangent and perpendicular
// points and points on edges and guidelines of the objects near the
// pointer, and the page's sides. One request is BeginSnap, then Snap, then
// (when the manager keeps this kind's result) CommitFeedback and
// DrawFeedback. Objects are found through the engine's spatial index, so a
// request costs what the objects under the pick rectangle cost.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Framework/Events/AppShutdownNotifier.h"
#include "ToolBase/CSnapTip.h"
#include "ToolBase/IObjectSnap.h"
#include "ToolBase/SnapToEdge.h"
#include "ToolBase/SnapTool.h"
#include "snapping/DynamicGuides/CDynamicGuideManager.h"
#include "snapping/DynamicGuides/DynamicGuideFeedback.h"
#include "snapping/ObjectsInDrag.h"
#include "snapping/SnapRecords.h"
#include "snapping/AlignmentGuides/AlignmentGuides.h"

class CDrawlibDoc;
class CDrawModel;
class ISnapView;

// The kinds of point the object snap finds, the index of its snap-type
// table: where two candidates are equally near, the lower kind wins.
enum class ObjectSnapKind : int32_t {
    Quadrant = 0,
    Node = 1,
    Center = 2,
    TextBaselinePoint = 3,
    Intersection = 4,
    Midpoint = 5,
    Tangent = 6,
    Perpendicular = 7,
    Baseline = 8,
    AlignmentGuide = 9,
    Edge = 10,
    DynamicGuidePoint = 11,
    GuideLine = 12,
    None = 13,
};

class CObjectSnap : public ISnapTool, public IObjectSnap {
public:
    static constexpr int kKindCount = 14;
    // Sub-indices of a result that is not a node of its object.
    static constexpr int32_t kNoSubIndex = -1;
    static constexpr int32_t kCenterSubIndex = -2;
    // The n-th generated midpoint has kFirstMidpointSubIndex - n.
    static constexpr int32_t kFirstMidpointSubIndex = -11;

    // The entry of one kind in the snapping settings list.
    class CObjectSnapPrefsInfo : public CSnapPrefsInfo {
    public:
        explicit CObjectSnapPrefsInfo(ObjectSnapKind kind) : m_kind(kind) {}
        QvoString GetIconUri() override;
        bool IsAvailable() override { return true; }
        const QvoString& GetDescription() override;
        int32_t GetPriority() override;
        void SetEnabled(bool enabled) override;
        bool IsEnabled() override;
        ObjectSnapKind GetKind() const noexcept { return m_kind; }

    private:
        ObjectSnapKind m_kind;
    };

    // One record of the snap-type table: the kind's weight in the candidate
    // rule, its tips (one naming the target, one without text), its
    // description number and its settings entry.
    class CSnapType {
    public:
        CSnapType(ObjectSnapKind kind, double weight, int tipTextNumber, const QvoString& tipImage,
                  int descriptionNumber, bool hasSettingsEntry);
        virtual ~CSnapType() = default;
        double weight;
        CSnapTip nameTip;
        CSnapTip plainTip;
        std::unique_ptr<CObjectSnapPrefsInfo> settingsEntry;
        int32_t descriptionNumber;
    };
    // The process's table (built on first use, dropped at shutdown); null
    // for a number outside it.
    static const CSnapType* GetSnapType(ObjectSnapKind kind);
    // The kinds' settings entries in table order.
    static void GetSnapPrefsInfos(std::vector<CSnapPrefsInfo*>& list);

    // What a request snaps to, read in BeginSnap.
    struct Modes {
        bool nodes = false, intersections = false, midpoints = false, edges = false, centers = false;
        bool tangents = false, perpendiculars = false, textBaselines = false, quadrants = false;
        bool guidelineEdges = false, guidelineIntersections = false, dynamicGuides = false;
        bool alignmentGuides = false;
        // Whether any mode that measures edges is on.
        bool AnyEdgeMode() const {
            return edges || tangents || intersections || guidelineEdges || guidelineIntersections || perpendiculars;
        }
    };

    // The search state of one request.
    struct CObjectSnappingInfo {
        POINT cursor{};
        POINT snapped{};
        RECT pick{};
        double bestDistance = 0;
        WNodeHandle node, owner;
        int32_t subIndex = kNoSubIndex;
        int32_t guideEdges[2] = {-1, -1};
        int32_t guideEdgeCount = 0;
        CDirectionalPtInfo directions;
        bool directionsValid = false;
        CEdgeVector edges;
        int32_t edgeIndex = -1;
        RECT reference{};
        bool referenceMoved = false;
        ObjectSnapKind bestKind = ObjectSnapKind::None;
        bool hasReferencePoint = false;
        POINT referencePoint{};

        void Reset();
    };

    // The feedback of the last committed result.
    struct CSnapFeedBackInfo {
        bool shown = false;
        POINT point{};
        bool hasReferencePoint = false;
        POINT referencePoint{};
        ObjectSnapKind kind = ObjectSnapKind::None;
        const CSnapTip* tip = nullptr;
        RECT rect{};
        // The finite edges (text baselines, say) the point lies on, drawn
        // along with it; at most two.
        int edgeCount = 0;
        POINT edges[2][2]{};

        void Reset() { *this = CSnapFeedBackInfo(); }
    };

    explicit CObjectSnap(ISnapView* view);
    ~CObjectSnap() override;
    CObjectSnap(const CObjectSnap&) = delete;
    CObjectSnap& operator=(const CObjectSnap&) = delete;

    // ---- ISnapTool ----
    double GetSnapDistance() override { return m_info.bestDistance; }
    int32_t GetSnappedObject(bool includeGrouped, WNodeHandle* node, WNodeHandle* owner, uint32_t* subIndex) override;
    int32_t Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT* reference,
                 const AnchorSnapProps* options) override;
    QvoString& GetSnapDescription(QvoString& text) override;
    void CommitFeedback() override;
    void DrawFeedback(Transient::ISurface* surface) override;
    void GetCommandGuids(std::vector<SnapCommandGuid>& list) override;
    int32_t BeginSnap(const RECT& pickRect, const QvoString& commandGuid) override;
    // Forgets the last result's feedback and the object snap's own
    // dynamic-guide points: a later result at the same point is new again.
    void ResetFeedback() override {
        m_feedback.Reset();
        m_guides.Clear();
    }
    int32_t GetPriority() override { return 2; }

    // ---- IObjectSnap ----
    bool AddLine(WNodeHandle* node, const POINT line[2], bool midpoint, bool start, bool end, bool directions) override;
    bool AddCurve(WNodeHandle* node, const POINT bezier[4], bool start, bool end, bool startDirections,
                  bool endDirections) override;
    bool AddCenterPoint(WNodeHandle* node, const POINT& point) override;
    bool AddBoxPoints(WNodeHandle* node, bool corners, bool sideMidpoints) override;
    bool AddGuideOrigin(int unused, POINT point) override;

    // The candidate rule: whether A of kind k, with the optional direction
    // points, beats the best so far (merging the directions of a tie at
    // the same point); `weighted` gets A's weighted squared distance.
    bool ConsiderSnapCandidate(POINT a, ObjectSnapKind kind, const CDirectionalPtInfo* directions,
                               double* weighted = nullptr);

    // Objects are found through the spatial index (true, the default) or by
    // walking every object of the page: both give the same result.
    void SetUseSpatialIndex(bool use) noexcept { m_useIndex = use; }
    const Modes& GetModes() const noexcept { return m_modes; }
    const CObjectSnappingInfo& GetSearchState() const noexcept { return m_info; }
    const CSnapFeedBackInfo& GetFeedback() const noexcept { return m_feedback; }
    bool IsActive() const noexcept { return m_active; }
    const CAlignmentGuides& GetAlignmentGuides() const noexcept { return m_alignment; }

    // The alignment-guide margins of the document (its own preferences; the
    // defaults of new documents without one) in internal units, of the
    // metric pair on a metric measurement system, else of the inch pair.
    static long GetAlignmentGuideMarginX(CDrawlibDoc* document);
    static long GetAlignmentGuideMarginY(CDrawlibDoc* document);

    // Listens for the application's shutdown; created once, from load time, by Instance().
    class NotifyShutdown : public AppShutdownNotifier<NotifyShutdown> {
    public:
        // Drops the snap-type table.
        void OnAppShuttingDown();

    private:
        friend AppShutdownNotifier;
        NotifyShutdown() = default;
    };

private:
    // Stores A as the result (the caller has let it win).
    void Record(POINT a, ObjectSnapKind kind, const WNodeHandle* node, const CDirectionalPtInfo* directions,
                bool directionsValid, int32_t subIndex = kNoSubIndex, int32_t edgeIndex = -1);
    void Search(const CDrawModel& model, const WNodeHandle& page);
    // The page's sides, corners, side midpoints and centre.
    void SearchPage();
    void SearchGuidelines(const CDrawModel& model, const WNodeHandle& page);
    void SearchObject(const CDrawModel& model, const WNodeHandle& node);
    void EdgePass();
    // The alignment request of this snap request, from the view and its document.
    AlignmentRequest MakeAlignmentRequest(const RECT* hint, const SNAPFLAG& flags);
    bool IsVisible(const CDrawModel& model, const WNodeHandle& node) const;

    ISnapView* m_view;
    CObjectSnappingInfo m_info;
    CSnapFeedBackInfo m_feedback;
    Modes m_modes;
    AnchorSnapProps m_options;
    double m_squaredRadius = 0;
    double m_tolerance = 0;
    bool m_anything = false;
    bool m_active = false;
    bool m_aborted = false;
    bool m_stopOnMotion = false;
    bool m_includeHidden = false;
    bool m_selectedOnly = false;
    bool m_useIndex = true;
    const CDrawModel* m_model = nullptr;  // during a request
    ObjectsInDrag m_inDrag;               // of the request

    // ---- dynamic guides (ObjectSnap/ObjectSnapGuides.cpp) ----
public:
    // The object snap's own guide points, and the second source (the
    // snapping manager's guides, asked for its direction lines; not owned).
    CDynamicGuideManager& GetGuides() noexcept { return m_guides; }
    void SetSecondGuides(CDynamicGuideManager* guides) noexcept { m_secondGuides = guides; }

private:
    // Adds the guide lines within reach to the request's edges, and a tick on them as a candidate.
    void AddDynamicGuides();
    // The request's result becomes the feedback.
    void CommitResult();
    // The guide lines of the committed result become its guide feedback;
    // a node, quadrant, centre or baseline point becomes a guide point.
    void CommitGuideFeedback();
    // A drag from a reference point that snapped to a straight segment (its
    // midpoint, a point on it or a foot on it) leaves a guide through the
    // reference point parallel to that segment with the second source.
    void AddParallelGuide();
    // The straight segment of the result, when it has one.
    std::optional<std::pair<POINT, POINT>> ResultSegment() const;
    void DrawGuideFeedback(Transient::ISurface* surface);

    CDynamicGuideManager m_guides;
    CDynamicGuideManager* m_secondGuides = nullptr;
    // The guide lines among the request's edges, by edge index.
    std::map<size_t, DynamicGuideEdge> m_guideLines;
    CDynamicGuideFeedback m_guideFeedback[2];
    int m_guideFeedbackCount = 0;
    CAlignmentGuides m_alignment;
    MATRIX m_plane;  // the view's drawing plane of the last alignment request
};
