/*
 * Builds the texts that describe a drawing node: its label, the label with fill and outline
 * details, the tooltip and the name of a lens. NodeLabel picks the wording by the node's tree type
 * and leaves most objects to ObjectDescription, which tries the user's name, then the kind, then
 * the engine's long description. FullLabel and TooltipText build on AppendDetails, which writes
 * the same details in two layouts. The functions keep no state, and a node without data in the
 * model gets an empty label rather than an error.
 */
#include "objectmanager/RowLabels.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/ObjectDescription.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "AppFunctionalCore/StatusBar/StatusFillOutline.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LensCalls.h"

namespace ObjectManager {

namespace {

constexpr const wchar_t* kMasterPageText = L"5f0c1d3e-8a4b-4e61-9b1e-3c7d2a9e4f10";
constexpr GUID kComponentNamed = {0xBBB67B32, 0x6CA8, 0x463D, {0x95, 0xDA, 0x11, 0x8D, 0x6F, 0xAD, 0x31, 0x79}};
constexpr GUID kComponentDescribed = {0x8C80BEAF, 0xFC2A, 0x48C6, {0xBE, 0x5A, 0x34, 0x98, 0x3A, 0x9C, 0xA6, 0x1E}};

// Text of nothing but spaces and tabs comes back empty, so AppendDetails can treat it as no text
// at all.
QvoString TrimmedLeft(const QvoString& text) {
    const std::wstring_view chars = text.view();
    const size_t start = chars.find_first_not_of(L" \t");
    return start == std::wstring_view::npos ? QvoString() : QvoString(chars.substr(start));
}

// Wraps the node in a selection of one, the form the description builder takes. The document must
// have a model; ObjectDescription has checked that before it calls.
WDSMDrawObjectInfo InfoOf(const WQZDoc& document, const WNodeHandle& node) {
    WDSMDrawObjectInfo info(*document.GetDrawModel(), WDSMSelect(nullptr, {node}));
    info.InitializeObjectData(false);
    return info;
}

// The user's name wins. Otherwise the label is the kind and the font at the start of the text, as
// in "Artistic Text: Arial", or the kind alone if no font is given. Call it for text objects only,
// since it reads the text geometry unchecked.
QvoString TextObjectLabel(const NodeData& data) {
    if (!data.name.IsEmpty()) return data.name;
    QvoString label = data.objectType == OBJ_PARAGRAPH_TEXT
                          ? StatusResource(L"a4e557ce-6014-4ac1-985f-dc02a331d157", L"Paragraph Text")
                          : StatusResource(L"2e78db0c-db66-456e-8a70-d55ca636327e", L"Artistic Text");
    const QvoString face = data.geometry.text->AttributesAt(0).font;
    if (!face.IsEmpty()) label += QvoString(L": ") + face;
    return label;
}

// A master layer named "Layer 1" that shows on odd pages becomes "Layer 1 (Odd Pages)". Ordinary,
// grid and special layers keep their plain name.
QvoString MasterLayerLabel(const WNodeHandle& layer, const QvoString& name) {
    if (!layer.IsMasterLayer() || layer.IsLayerGrid() || layer.IsLayerSpecial()) return name;
    switch (layer.GetMasterLayerVisibilityType()) {
        case MASTER_ODD_PAGES:
            return ComposeStatusText(StatusResource(L"be98448f-6378-4418-862e-fee88127dd6e", L"%s (Odd Pages)"), {name});
        case MASTER_EVEN_PAGES:
            return ComposeStatusText(StatusResource(L"aaa99399-0603-4885-a06b-15ea9edb7edc", L"%s (Even Pages)"), {name});
        default:
            return ComposeStatusText(StatusResource(L"c0cce64e-c1ab-404b-ab44-1c042ebb5e24", L"%s (All Pages)"), {name});
    }
}

}  // namespace

QvoString ObjectDescription(const WQZDoc& document, const WNodeHandle& node) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return QvoString();
    // A row's label is its name or its kind; the engine's full description
    // (which looks through the whole drawing for the object's links) only
    // for the kinds without a word of their own.
    if (!data->name.IsEmpty()) return data->name;
    // Counts direct children only: a group holding a rectangle and a group of three reads "Group
    // of 2 Objects".
    if (data->treeType == TREE_GROUP) {
        int members = 0;
        for (WNodeHandle child = model->GetFirstChild(node); child; child = model->GetNext(child)) ++members;
        return ComposeStatusText(StatusResource(L"3312f6f9-6b11-4fcd-985e-8a9d2deec3ac", L"Group of %d Objects"),
                                 {QvoString::Format(L"%d", members)});
    }
    // Asked before the full description because it needs only the node, not a search of the
    // drawing.
    QvoString kind = KindDescription(node);
    if (!kind.IsEmpty()) return kind;
    return BuildObjectDescriptionText(document, InfoOf(document, node), kObjectOnLayerFormat, false, false);
}

// Tree types not listed here, like nodes without data, give an empty label.
QvoString NodeLabel(const WQZDoc& document, const WNodeHandle& node) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return QvoString();
    switch (static_cast<int>(data->treeType)) {
        case TREE_OBJECT:
            if (IsTextObjectType(data->objectType)) return TextObjectLabel(*data);
            // A component with any other id leaves this block without a result and is described
            // like an ordinary object.
            if (data->objectType == OBJ_COMPONENT) {
                const GUID component = node.GetCoreComponentID();
                if (component == kComponentNamed) return StatusResource(L"0559c138-a7f5-406d-a46b-d9969359d3dc", L"Component");
                if (component == kComponentDescribed) {
                    QvoString described = ObjectDescription(document, node);
                    return described.IsEmpty() ? StatusResource(L"94ba2f51-45a2-42c5-8284-648f0d634d61", L"Effect") : described;
                }
            }
            return ObjectDescription(document, node);
        case TREE_GROUP:
        case TREE_SYMBOL: return ObjectDescription(document, node);
        case TREE_LINK_GROUP: {
            QvoString label = ObjectDescription(document, node);
            // A user's name for a link group is cut to its first 4096 characters; a generated
            // description is used whole.
            return data->name.IsEmpty() ? label : QvoString(data->name.view().substr(0, 4096));
        }
        case TREE_PAGE:
            // Only a master page gets a substitute for a missing name. An ordinary page without
            // one returns an empty label.
            if (data->master && data->name.IsEmpty()) return StatusResource(kMasterPageText, L"Master Page");
            return data->name;
        case TREE_LAYER: return MasterLayerLabel(node, data->name);
        default: return QvoString();
    }
}

// Adds to the text it is given and leaves it untouched for pages, layers and other structural
// nodes, for nodes outside the model, and when both descriptions are empty.
void AppendDetails(const WQZDoc& document, const WNodeHandle& node, QvoString& text, bool tooltipForm) {
    if (node.IsStructuralObject() || !document.GetDrawModel() || !document.GetDrawModel()->Contains(node)) return;
    const NodeData& data = *document.GetDrawModel()->GetData(node);
    QvoString fill = TrimmedLeft(BuildFillStatusText(data.fill));
    QvoString outline = TrimmedLeft(BuildOutlineStatusText(document, data.outline));
    const QvoString fillLabel = StatusResource(L"16a76c81-cde7-434b-af77-7a5e2e751e28", L"Fill:");
    const QvoString outlineLabel = StatusResource(L"79058566-540f-46ab-b21d-e5335017e201", L"Outline:");
    // The caption is added only if the status text doesn't contain it already, which avoids "Fill:
    // Fill: Red". Empty text gets no caption, so the tests below still see it as empty.
    if (!fill.IsEmpty() && !fill.Contains(fillLabel)) fill = fillLabel + L" " + fill;
    if (!outline.IsEmpty() && !outline.Contains(outlineLabel))
        outline = outlineLabel + L" " + outline;
    // With both parts present a row reads "Rectangle - Fill: Red, Outline: Black", while a tooltip
    // puts them on two lines with no lead-in. With one part the second separator isn't used.
    const wchar_t* first = tooltipForm ? L"" : L" - ";
    const wchar_t* second = tooltipForm ? L"<br>" : L", ";
    if (!fill.IsEmpty() && !outline.IsEmpty())
        text += QvoString(first) + fill + second + outline;
    else if (!fill.IsEmpty() || !outline.IsEmpty())
        text += QvoString(first) + (fill.IsEmpty() ? outline : fill);
}

// The clone suffix goes on before the properties, giving "Rectangle (Clone) - Fill: Red". The
// EndsWith test relies on that order and keeps a label that already ends in the suffix from
// getting it twice.
QvoString FullLabel(const WQZDoc& document, const WNodeHandle& node, bool showProperties) {
    QvoString label = NodeLabel(document, node);
    if (node.GetIsCloned()) {
        const QvoString suffix = StatusResource(L"6c68103b-71bd-4bbf-870f-7a26513014ca", L" (Clone)");
        if (!label.EndsWith(suffix)) label += suffix;
    }
    if (showProperties) AppendDetails(document, node, label, false);
    return label;
}

// The label becomes the title and the details the body of the tooltip's markup. For a node without
// details the body is left empty but its tag stays.
QvoString TooltipText(const WQZDoc& document, const WNodeHandle& node, const QvoString& label) {
    QvoString details;
    AppendDetails(document, node, details, true);
    return QvoString::Format(L"/TH=%ls/TT=%ls", label.c_str(), details.c_str());
}

// A tint lens is named by its sub-kind, and the three colour map directions share one name.
// Transparency can arrive as a tint sub-kind or as a kind of its own; both use the same resource,
// so they read alike. Unlisted values give an empty text.
QvoString LensText(const KBN_LENS& lens) {
    switch (lens.kind) {
        case LENS_TINT:
            switch (lens.subKind) {
                case LENS_TINT_TRANSPARENCY: return StatusResource(L"c2ce4ccd-2ded-0381-4bb9-55b30c38c1c4", L"Transparency");
                case LENS_TINT_ADD: return StatusResource(L"59d44287-ccb8-87b8-4675-d85eeea69188", L"Color Add");
                case LENS_TINT_LIMIT: return StatusResource(L"59270c87-7f8d-37bc-44d6-b60789c7a3e8", L"Color Limit");
                case LENS_TINT_INVERT: return StatusResource(L"0be9f463-6037-e6ad-4a22-c80cd5c69171", L"Invert");
                case LENS_TINT_BRIGHTEN: return StatusResource(L"9be0a820-ee08-8791-4b42-fa3057239c8d", L"Brighten");
                case LENS_TINT_GRAYSCALE: return StatusResource(L"50bd8d97-b50b-7d97-4135-d4cd3b105093", L"Tinted Grayscale");
                case LENS_TINT_HEATMAP: return StatusResource(L"dfc6aab4-3870-2185-40bf-f662b6483bde", L"Heat Map");
                case LENS_TINT_MAP_DIRECT:
                case LENS_TINT_MAP_FORWARD:
                case LENS_TINT_MAP_REVERSE: return StatusResource(L"0146f233-79a9-259c-48f3-d984b1d5dc2d", L"Custom Color Map");
                default: return QvoString();
            }
        // The lens docker's captions of the same kinds.
        case LENS_FISHEYE: return StatusResource(L"de29683a-104e-a8ab-4699-ebd19447a9d2", L"Fish Eye");
        case LENS_MAGNIFY: return StatusResource(L"80c04cdb-1d2b-cc8b-4c30-5dc01278878e", L"Magnify");
        case LENS_WIREFRAME: return StatusResource(L"31dd4b5f-c202-a8a0-4725-3a5d5e0e955c", L"Wireframe");
        case LENS_TRANSPARENCY: return StatusResource(L"c2ce4ccd-2ded-0381-4bb9-55b30c38c1c4", L"Transparency");
        default: return QvoString();
    }
}

}  // namespace ObjectManager
