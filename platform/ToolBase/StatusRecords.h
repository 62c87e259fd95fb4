// The records a tool sends the status manager to describe the operation in
// progress. Each projection record begins with the common part (reference
// point and anchor) and adds its kind's fields.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/CurvePath.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/DrawOutline.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "ToolBase/IDrawViewComponent.h"

class CDrawModel;

struct WDSMProjectionInfo {
    double refX = 0, refY = 0;  // internal units
    std::uint64_t anchored = 0;  // not zero: values are shifted, not projected
};

// A rotation (kind 0 or odd) or a skew (other even kinds), in millionths of a degree.
struct WDSMRotateInfo : WDSMProjectionInfo {
    std::int32_t angle = 0;
    std::int32_t kind = 0;
};

// A guideline turned to `angle` (millionths of a degree) through its two points.
struct WDSMGuidelineRotateInfo : WDSMProjectionInfo {
    std::int32_t angle = 0;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A stretch by a handle (1 to 9) to the given scales, with the stretched box.
struct WDSMStretchInfo : WDSMProjectionInfo {
    double scaleY = 1, scaleX = 1;
    std::int32_t handle = 1;
    std::int32_t reserved = 0;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // y1 the top edge
    std::int32_t objectMode = 0;  // not zero: the selected object's size and place
    IDrawViewComponent* view = nullptr;
};

// A box being drawn; its corners are the manager's reference rectangle.
struct WDSMSizeInfo : WDSMProjectionInfo {
    IDrawViewComponent* view = nullptr;
    std::int32_t cornerMode = 0;  // not zero: the corners and centre, else the size
};

// A move by a displacement (internal units); kinds 20 to 26.
struct WDSMMoveInfo : WDSMProjectionInfo {
    std::int32_t kind = 20;
    std::int32_t dx = 0, dy = 0;
    IDrawViewComponent* view = nullptr;
    std::int32_t lineMode = 0;  // not zero: the line from the first reference point
};

// The segment a curve tool is drawing (internal units) after the curve
// drawn so far: its end points (`endPoints`), its length and the curve's,
// and its direction (`withAngle`).
struct WDSMCurveSegmentInfo : WDSMProjectionInfo {
    CurvePath curve;
    DocumentPoint segment[4];  // a cubic: start, two controls, end
    std::int32_t endPoints = 0;
    std::int32_t withAngle = 0;
    IDrawViewComponent* view = nullptr;
};

// Counts of a shape being made or edited: kind 31 names the node of its
// node type; kinds 30 and 32 count m (and n, when 2 or more). A polygon
// (object kind 20) tells its sub-kinds 0 and 1 apart. `pointMode` shows the
// tool's second point instead.
struct WDSMShapeCountInfo : WDSMProjectionInfo {
    std::int32_t kind = 0;
    std::int32_t n = 0;
    std::int64_t m = 0;
    IDrawViewComponent* view = nullptr;
    std::int32_t nodeType = 0;
    std::int32_t objectKind = 0;
    std::int32_t subKind = 0;
    std::int32_t pointMode = 0;
};

// A view and the nodes a text describes.
class WDSMSelect {
public:
    WDSMSelect() = default;
    WDSMSelect(IDrawViewComponent* view, std::vector<WNodeHandle> nodes) : m_view(view), m_nodes(std::move(nodes)) {}
    // The view with its document's selection (none without a document).
    static WDSMSelect OfView(IDrawViewComponent* view);
    IDrawViewComponent* GetView() const noexcept { return m_view; }
    const std::vector<WNodeHandle>& GetNodes() const noexcept { return m_nodes; }

private:
    IDrawViewComponent* m_view = nullptr;
    std::vector<WNodeHandle> m_nodes;
};

// Node editing: what is selected on the curve being edited. The node type
// byte holds the segment kind in bits 6 and 7, the line flag in bit 3 and
// the node kind (cusp, smooth, symmetrical) in bits 4 and 5. A detail above
// 0 puts the text in the details area.
struct WDSMBaseCurveNodeEdit {
    IDrawViewComponent* view = nullptr;
    int selectedNodes = 0;
    int subpaths = 0;
    int nodeType = 0;
    double pointX = 0, pointY = 0;
    int detail = 0;
};

// What the status texts need of a selection, gathered in one pass over its
// nodes (and, for the first object's part in links, one walk of the
// document). Fill and outline are copies of the first object's: a text
// built from them can never change the document.
class WDSMDrawObjectInfo {
public:
    // How the record describes its first object.
    enum RecordType : int { RECORD_NONE = 0, RECORD_OBJECT = 1, RECORD_GROUP = 2, RECORD_FIXED_KIND = 4 };
    // The part the first object plays in links: 0 none, 2 the control of a
    // link group, 3 a clone, 4 a clone's master.
    enum ControlType : unsigned { CONTROL_NONE = 0, CONTROL_LINK = 2, CONTROL_CLONE = 3, CONTROL_MASTER = 4 };

    WDSMDrawObjectInfo(const CDrawModel& model, const WDSMSelect& selection);
    // Gathers the facts; `withFillOutline` also copies the first object's fill and outline.
    void InitializeObjectData(bool withFillOutline);

    int GetObjectCount() const noexcept { return m_count; }
    const WNodeHandle& GetFirstNode() const noexcept { return m_first; }
    int GetTreeType() const noexcept { return m_treeType; }
    // The first object's object type (the engine's numbering).
    int GetPathType() const noexcept { return m_pathType; }
    int GetObjectType() const noexcept { return m_recordType; }
    unsigned GetControlType() const noexcept { return m_controlType; }
    // The first object's link kind when it is a link group (LinkRecord::Kind), else 0.
    unsigned GetLinkKind() const noexcept { return m_linkKind; }
    int GetMemberCount() const noexcept { return m_members; }
    // The first object's layer.
    const WNodeHandle& GetLayer() const noexcept { return m_layer; }
    const Fill& GetFill() const noexcept { return m_fill; }
    const Outline& GetOutline() const noexcept { return m_outline; }
    const MATRIX& GetTransformMatrix() const noexcept { return m_matrix; }
    // Curves: the nodes a user edits (control points not counted).
    int GetNumberOfCurveNodes() const noexcept { return m_curveNodes; }
    // Texts: the first character's face, style (DSM_FONT_* bits) and size in points.
    const QvoString& GetFontFace() const noexcept { return m_fontFace; }
    int GetFontStyle() const noexcept { return m_fontStyle; }
    double GetPointSize() const noexcept { return m_pointSize; }

private:
    void ReadFirst(const WNodeHandle& node, const NodeData& data, bool withFillOutline);
    unsigned ControlTypeOf(const NodeData& data) const;

    const CDrawModel& m_model;
    std::vector<WNodeHandle> m_nodes;
    int m_count = 0, m_treeType = 0, m_pathType = 0, m_recordType = 0, m_members = 0, m_curveNodes = 0;
    unsigned m_controlType = 0, m_linkKind = 0;
    WNodeHandle m_first, m_layer;
    Fill m_fill;
    Outline m_outline;
    MATRIX m_matrix;
    QvoString m_fontFace;
    int m_fontStyle = 0;
    double m_pointSize = 0;
};

// Font style bits of a text's character attributes.
inline constexpr int DSM_FONT_BOLD = 1, DSM_FONT_ITALIC = 2;
// The legacy string number ("QZCoreIntl") naming a font style.
int DSMGetFontStyleStringID(int fontStyle);
