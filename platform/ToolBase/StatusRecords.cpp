/*
 * Gathers what the status texts say about a selection. OfView takes the nodes from the view's
 * document, WDSMDrawObjectInfo copies that list, and InitializeObjectData then counts the nodes
 * and reads the first one that has data. The getters are meaningful after that call, those on the
 * first object when the count is above 0. The model is kept by reference and must outlive the
 * record.
 */
#include "ToolBase/StatusRecords.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawText.h"
#include "ToolBase/IDrawViewComponent.h"

WDSMSelect WDSMSelect::OfView(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return WDSMSelect(view, model ? model->GetSelection() : std::vector<WNodeHandle>());
}

WDSMDrawObjectInfo::WDSMDrawObjectInfo(const CDrawModel& model, const WDSMSelect& selection)
    : m_model(model), m_nodes(selection.GetNodes()) {}

void WDSMDrawObjectInfo::InitializeObjectData(bool withFillOutline) {
    m_count = 0;
    m_first = m_layer = WNodeHandle();
    m_recordType = RECORD_NONE;
    for (const WNodeHandle& node : m_nodes) {
        const NodeData* data = m_model.GetData(node);
        if (!data) continue;
        // The old count is compared, so ReadFirst runs once, for the first node with data, which
        // need not be the first in the list.
        if (m_count++ == 0) ReadFirst(node, *data, withFillOutline);
    }
}

void WDSMDrawObjectInfo::ReadFirst(const WNodeHandle& node, const NodeData& data, bool withFillOutline) {
    m_first = node;
    m_layer = m_model.GetLayerOf(node);
    m_treeType = data.treeType;
    m_pathType = data.objectType;
    // A link group counts as a plain object here; m_linkKind tells it apart.
    m_recordType = data.treeType == TREE_GROUP ? RECORD_GROUP
                   : data.treeType == TREE_SYMBOL ? RECORD_FIXED_KIND
                                                  : RECORD_OBJECT;
    m_linkKind = data.treeType == TREE_LINK_GROUP ? data.geometry.link->kind : 0;
    m_members = static_cast<int>(m_model.GetChildren(node).size());
    m_matrix = data.matrix;
    m_controlType = ControlTypeOf(data);
    m_curveNodes = 0;
    for (const CurveNode& point : data.geometry.path.nodes()) m_curveNodes += point.kind != CurveNode::Control;
    m_fontFace = QvoString(), m_fontStyle = 0, m_pointSize = 0;
    if (IsTextObjectType(data.objectType)) {
        const CharAttributes& first = data.geometry.text->AttributesAt(0);
        m_fontFace = first.font;
        m_fontStyle = (first.bold ? DSM_FONT_BOLD : 0) | (first.italic ? DSM_FONT_ITALIC : 0);
        m_pointSize = first.size;
    }
    if (withFillOutline) m_fill = data.fill, m_outline = data.outline;
}

// One walk over the document finds whether the object is a clone's master
// or some link group's control; a clone says so itself.
unsigned WDSMDrawObjectInfo::ControlTypeOf(const NodeData& data) const {
    if (data.geometry.cloneOf != 0) return CONTROL_CLONE;
    // Objects that are not clones hold cloneOf 0, so without this test an object with identifier 0
    // would match one of them and pass for a master.
    if (data.objectId == 0) return CONTROL_NONE;
    bool control = false;
    const WNodeHandle root = m_model.GetRoot();
    for (WNodeHandle n = m_model.GetNextInTree(root, root); n; n = m_model.GetNextInTree(n, root)) {
        const NodeData& other = *m_model.GetData(n);
        if (other.geometry.cloneOf == data.objectId) return CONTROL_MASTER;
        if (other.treeType == TREE_LINK_GROUP && !control) {
            const auto& controls = other.geometry.link->controls;
            // A hit is kept rather than returned, since a clone further on still makes the object
            // a master, which ranks above link control.
            control = std::find(controls.begin(), controls.end(), data.objectId) != controls.end();
        }
    }
    return control ? CONTROL_LINK : CONTROL_NONE;
}

int DSMGetFontStyleStringID(int fontStyle) {
    static constexpr int kStyles[] = {28960, 28961, 28962, 28963};  // normal, bold, italic, bold italic
    // The mask keeps the index within 0 to 3: bold 1 with italic 2 gives 3, so 28963.
    return kStyles[fontStyle & (DSM_FONT_BOLD | DSM_FONT_ITALIC)];
}
