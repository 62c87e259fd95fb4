// The selection analysis' records: text on a path, the property holders,
// envelopes, lenses, paragraph text and the applied styles.
#include <algorithm>

#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFunctionalCore/SelectionInfo/SelectionLinkIndex.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "AppFunctionalCore/ToolbarItems/FittedTextItems.h"
#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/CDrawlibView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectTraits.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/StateMachineFunctions.h"

namespace {

// Stands in when no selected object carries a style name. GetAppliedStyleNames puts it into the
// stored list itself, so GetAppliedStyles looks it up in the style sheet like any other name.
const wchar_t kDefaultGraphicStyle[] = L"Default graphic";
const wchar_t kDefaultParagraphTextStyle[] = L"Default paragraph text";

// Accepts null, because the lookup in GetAppliedStyles yields null for a name that the sheet
// lacks.
bool IsTextStyle(const DrawStyle* style) {
    return style && (style->kind == STYLE_PARAGRAPH || style->kind == STYLE_CHARACTER);
}

// Objects that an envelope can shape.
bool TakesEnvelope(const NodeData* data) {
    // Either form of lock refuses the object, whatever its type.
    if (!data || (data->flags & NODE_LOCKED) || data->lockKind != LOCK_NONE) return false;
    // A group is accepted as a whole; its children are not examined.
    if (data->treeType == TREE_GROUP) return true;
    if (data->treeType != TREE_OBJECT) return false;
    switch (data->objectType) {
        case OBJ_RECTANGLE: case OBJ_ELLIPSE: case OBJ_CURVE: case OBJ_POLYGON:
        case OBJ_ARTISTIC_TEXT: case OBJ_PARAGRAPH_TEXT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- effect records ----

double WSelectionInfo::GetBlendEntryValue() {
    // The steps are read as text from the settings of the blend group's link. Text "20" gives
    // 20.0; a missing setting, or text that does not start with a number, gives 0.
    const NodeData* data = IsValidBlendSelection() ? CDrawModel::LiveData(GetBlendGroup()) : nullptr;
    if (!data) return 0;
    const auto& settings = data->geometry.link->settings;
    const auto steps = settings.find(L"steps");
    return steps == settings.end() ? 0 : std::wcstod(steps->second.GetString(), nullptr);
}

// Both ends of a blend are known but no blend group joins them yet.
bool WSelectionInfo::IsUnblendedPair() {
    const EffectRecord& blend = Effect(kBlend, m_blend, LinkRecord::Blend);
    return blend.start && blend.end && !blend.group;
}

WNodeHandle WSelectionInfo::GetExtrudeAnswerEither() {
    const WNodeHandle answer = GetExtrudeAnswer();
    return answer ? answer : GetExtrudeAnswerForDependent();
}

WNodeHandle WSelectionInfo::GetExtrudeObject() {
    const WNodeHandle control = GetExtrudeControl();
    return control ? control : GetExtrudeDependent();
}

// Goes from the node to the link group it controls and then checks that group's kind. Without a
// model the answer is false before Links is asked.
bool WSelectionInfo::IsEnvelopeControl(const WNodeHandle& node) {
    return Model() && LNKIsLinkGroupOfKind(m_document, Links().LinkGroupOfControl(node), LinkRecord::Envelope);
}

// ---- text on a path ----

const WSelectionInfo::FittedTextRecord& WSelectionInfo::FittedText() {
    // The stored record is rebuilt only when TakeStale reports true; otherwise the last result is
    // returned by reference. The other cached answers here work the same way.
    if (!TakeStale(kFittedText)) return m_fittedText;
    // Cleared before the tests, so each early return below leaves an invalid, empty record instead
    // of the previous selection's text and path.
    m_fittedText = FittedTextRecord{};
    CDrawModel* model = Model();
    if (!model || GetSelectedCount() < 1 || !IsTextOnPathSelection()) return m_fittedText;
    FittedTextRecord record;
    if (GetSelectedCount() == 1) {
        // A lone selected object has to be the text itself; its path is then found through the
        // link index.
        if (!IsFirstFittedText()) return m_fittedText;
        record.text = GetFirstSelected();
        record.path = SelectionLinkIndex::PathOfText(*model, record.text);
    } else if (IsFirstTextOnPathControl()) {
        // Path first, text second: both handles come straight from the selection order.
        record.path = GetFirstSelected();
        record.text = GetSecondSelected();
    } else {
        // Text first: the path comes from the text's link, not from the second selected object.
        record.text = GetFirstSelected();
        record.path = SelectionLinkIndex::PathOfText(*model, record.text);
    }
    record.valid = true;
    // Each true adds 1, so a path carrying three texts of which two are selected gives 2.
    // GetSelectedPathTextAt uses this count as its upper bound.
    for (const WNodeHandle& text : Links().TextsOnPath(record.path)) record.selectedTexts += model->IsSelected(text);
    m_fittedText = record;
    return m_fittedText;
}

// The index is zero-based and counts only the selected texts, in the path's order. With texts A, B
// and C on the path and A and C selected, index 1 passes A and drops to 0, skips B without
// counting it, and returns C. An index out of range gives a null handle.
WNodeHandle WSelectionInfo::GetSelectedPathTextAt(int index) {
    const FittedTextRecord& record = FittedText();
    if (!record.valid || index < 0 || index >= record.selectedTexts) return WNodeHandle();
    for (const WNodeHandle& text : Links().TextsOnPath(record.path))
        if (Model()->IsSelected(text) && index-- == 0) return text;
    return WNodeHandle();
}

// ---- property holders ----

bool WSelectionInfo::HasTransparencySelection() {
    if (TakeStale(kTransparency)) m_transparency = GetSelectedCount() > 0 && !AnyGuidelinesSelected();
    return m_transparency;
}

WPropFittedText* WSelectionInfo::GetFittedTextProperties() {
    // If the selection does not qualify, the holder is returned with the values it already had.
    // The pointer refers to a member of this object, so callers must not delete it.
    if (TakeStale(kFittedTextProps) && IsSingleFittedTextSelected(*this)) UpdateFittedTextProp(*this, m_props.fittedText);
    return &m_props.fittedText;
}

WPropTransparency* WSelectionInfo::GetTransparencyProperties() {
    if (TakeStale(kTransparencyProps) && HasTransparencySelection()) {
        m_props.transparency.valid = true;
        // The first selected object speaks for the whole selection. The dereference relies on
        // HasTransparencySelection having required at least one selected object.
        m_props.transparency.percent = CDrawModel::LiveData(GetFirstSelected())->transparency;
        // Bits left in the holder from earlier use must not carry over to the freshly read value.
        m_props.transparency.changeBits = 0;
    }
    return &m_props.transparency;
}

WPropPage* WSelectionInfo::GetPageProperties() {
    if (TakeStale(kPageProps) && IsStandardImplementation()) m_props.page = GetPageSizeItemInfo(m_document);
    return &m_props.page;
}

WPropText* WSelectionInfo::GetTextProperties() {
    if (TakeStale(kTextProps) && AnyTextSelected()) {
        CDrawModel* model = Model();
        const CharAttributes* first = nullptr;
        bool mixed = false;
        // Walks the selected nodes themselves, not the children of selected groups.
        for (const WNodeHandle& node : model->GetSelection()) {
            const NodeData* data = model->GetData(node);
            if (!data || !IsTextObjectType(data->objectType)) continue;
            // One sample per object, taken at position 0, so formatting that varies inside a
            // single text does not count as mixed.
            const CharAttributes& attributes = data->geometry.text->AttributesAt(0);
            if (!first) first = &attributes;
            else if (!(attributes == *first)) mixed = true;
        }
        WPropText& text = m_props.text;
        text.attributes = first ? *first : CharAttributes{};
        // Mode 1 means no text object was found, 2 that all samples agree, 3 that at least one
        // differs from the first. Two equal texts and a different third give 3, while the
        // attributes still come from the first.
        text.mode = !first ? 1 : mixed ? 3 : 2;
        text.validity = 1 | 4;
        text.changeBits = 0;
    }
    return &m_props.text;
}

WPropOutline* WSelectionInfo::GetOutlineProperties() {
    if (TakeStale(kOutlineProps) && HasSelectionOutline()) {
        m_props.outline.valid = true;
        // The outline comes from GetOutlineObject, which need not be the first selected object.
        m_props.outline.outline = CDrawModel::LiveData(GetOutlineObject())->outline;
        m_props.outline.changeBits = 0;
    }
    return &m_props.outline;
}

WPropURLInfo* WSelectionInfo::GetURLProperties() {
    if (TakeStale(kURLProps) && IsValidURLSelection()) {
        // IsValidURLSelection has to pass before this line, since neither the object's data nor
        // its extras are tested for null here.
        const ObjectExtras& extras = *CDrawModel::LiveData(GetFirstSelected())->extras;
        m_props.url = WPropURLInfo{0, extras.url, extras.urlBoundary, extras.urlFrontColor, extras.urlBackColor};
    }
    return &m_props.url;
}

WPropURLAltName* WSelectionInfo::GetURLAltNameProperties() {
    // This holder has a stale mark of its own, as do the anchor and target frame holders, so
    // reading one does not stop the others from refreshing.
    if (TakeStale(kAltNameProps) && IsValidURLSelection())
        m_props.altName = WPropURLAltName{0, CDrawModel::LiveData(GetFirstSelected())->extras->urlAltText};
    return &m_props.altName;
}

WPropAnchorName* WSelectionInfo::GetAnchorNameProperties() {
    if (TakeStale(kAnchorProps) && IsValidURLSelection())
        m_props.anchor = WPropAnchorName{0, CDrawModel::LiveData(GetFirstSelected())->extras->bookmark};
    return &m_props.anchor;
}

WPropTargetFrameInfo* WSelectionInfo::GetTargetFrameProperties() {
    if (TakeStale(kTargetFrameProps) && IsValidURLSelection())
        m_props.targetFrame = WPropTargetFrameInfo{0, CDrawModel::LiveData(GetFirstSelected())->extras->urlTarget};
    return &m_props.targetFrame;
}

// No envelope tool keeps modes of its own: the holder keeps its values.
WPropEnvelope* WSelectionInfo::GetEnvelopeProperties() {
    // Only the change bits are reset; the other envelope values stay as they are.
    if (TakeStale(kEnvelopeProps) && CanApplyEnvelope()) m_props.envelope.changeBits = 0;
    return &m_props.envelope;
}

// The drawing has no roll-overs: the holder keeps what it has.
WPropROInfo* WSelectionInfo::GetRollOverProperties() {
    TakeStale(kRollOverProps);
    return &m_props.rollOver;
}

std::uint32_t WSelectionInfo::GetOutlineFlags() {
    // Starts with every bit set and clears one for each property that differs. With widths 1, 1
    // and 2 but equal colours and styles, just kOutlineSameWidth is cleared. An empty selection or
    // a single object returns all ones.
    std::uint32_t flags = ~0u;
    CDrawModel* model = Model();
    if (!model || GetSelectedCount() < 1) return flags;
    const NodeData* first = model->GetData(GetFirstSelected());
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        // Nodes without data are skipped, so they cannot clear a bit.
        if (!data || !first) continue;
        if (data->outline.width != first->outline.width) flags &= ~kOutlineSameWidth;
        if (!(data->outline.color == first->outline.color)) flags &= ~kOutlineSameColor;
        if (!(data->outline.style == first->outline.style)) flags &= ~kOutlineSameStyle;
    }
    return flags;
}

// ---- editing state ----

bool WSelectionInfo::HasPrintableContent() {
    if (!TakeStale(kPrintable)) return m_printable;
    m_printable = false;
    CDrawModel* model = Model();
    if (!model) return false;
    // Null data counts as not printable, which lets the loops below test it before reading any
    // field.
    auto printable = [](const NodeData* data) {
        return data && (data->flags & NODE_PRINTABLE) && !(data->flags & NODE_HIDDEN);
    };
    const WNodeHandle root = model->GetRoot();
    // Searches pages, then layers, then the objects directly on each layer. All three loop
    // conditions test m_printable, so the first hit ends the whole search.
    for (WNodeHandle page = model->GetFirstChild(root); page && !m_printable; page = model->GetNext(page))
        for (WNodeHandle layer = model->GetFirstChild(page); layer && !m_printable; layer = model->GetNext(layer)) {
            const NodeData* data = model->GetData(layer);
            // The tree type is tested before data->layer is read. Guide and symbol layers are
            // passed over even when they are marked printable.
            if (!printable(data) || data->treeType != TREE_LAYER || data->layer->guides || data->layer->symbols) continue;
            for (WNodeHandle node = model->GetFirstChild(layer); node && !m_printable; node = model->GetNext(node)) {
                const NodeData* object = model->GetData(node);
                // A group is judged by its own flags; its children are not visited.
                m_printable = printable(object) && object->objectType != OBJ_GUIDELINE;
            }
        }
    return m_printable;
}

// ---- effect availability ----

bool WSelectionInfo::CanApplyEffects() {
    if (GetSelectedCount() < 1) return false;
    const PassFacts& f = Flags();
    // Any one of these facts is enough to block effects.
    return !(f.groupHoldsBitmap || f.bitmap || f.fittedText || IsSingleObjectInGroup() || f.type10 || f.guidelines ||
             f.type35 || f.type31 || f.type32 || f.groupHoldsType32 || AnySelectedHas3DObject());
}

bool WSelectionInfo::IsValidEffectTarget() {
    if (!TakeStale(kEffectTarget)) return m_effectTarget;
    // Stored before the tests, so a refusal by CanApplyEffects is remembered as false.
    m_effectTarget = false;
    if (!CanApplyEffects()) return false;
    const PassFacts& f = Flags();
    // Narrows CanApplyEffects further: each selected object must also allow the capability, and
    // the selection may not span different groups.
    m_effectTarget = !(f.internet || f.type32 || f.type35 || f.type31 || IsSymbolStateSet() || f.symmetry ||
                       f.thickThin) &&
                     AreAllSelectedAllowCapability3() && !f.fromDiffGroups;
    return m_effectTarget;
}

bool WSelectionInfo::CanApplyEnvelope() {
    // Exactly one object must be selected; the count is tested first, so TakesEnvelope is not
    // asked about an empty selection.
    if (TakeStale(kEnvelope))
        m_canApplyEnvelope = GetSelectedCount() == 1 && TakesEnvelope(CDrawModel::LiveData(GetFirstSelected()));
    return m_canApplyEnvelope;
}

bool WSelectionInfo::IsSingleEnvelopeCandidate() {
    if (GetSelectedCount() != 1) return false;
    const PassFacts& f = Flags();
    return !(f.linkControl || IsFirstDistortionLast() || f.linkGroup || f.guidelines || f.type35 || f.type31 ||
             f.type32 || f.groupHoldsType32);
}

// A source is another object at the first selected object's level.
const WSelectionInfo::CopySourceFacts& WSelectionInfo::CopySources() {
    if (!TakeStale(kCopySources)) return m_copySources;
    m_copySources = CopySourceFacts{};
    CDrawModel* model = Model();
    if (!model || GetSelectedCount() < 1) return m_copySources;
    const bool lensWanted = HasTransparencySelection();
    const bool envelopeWanted = IsSingleEnvelopeCandidate();
    // With neither kind of source wanted, the walk over the siblings is skipped.
    if (!lensWanted && !envelopeWanted) return m_copySources;
    bool lens = false, envelope = false;
    const WNodeHandle parent = model->GetParent(GetFirstSelected());
    // Stops early once both kinds are found. If only one is wanted the other flag stays false, so
    // the walk runs through all siblings.
    for (WNodeHandle node = model->GetFirstChild(parent); node && !(lens && envelope); node = model->GetNext(node)) {
        // A selected object cannot serve as a source for the selection it belongs to.
        if (model->IsSelected(node)) continue;
        const NodeData* data = model->GetData(node);
        if (!data) continue;
        lens = lens || (lensWanted && HasObjectTrait(*data, ObjectTraits::kLens));
        envelope = envelope || (envelopeWanted && IsEnvelopeControl(node));
    }
    const PassFacts& f = Flags();
    // Limits the envelope answer only; the lens answer ignores these facts.
    const bool webSafe = !(f.internet || f.type35 || f.type31);
    m_copySources.lens = lensWanted && lens;
    m_copySources.envelope = envelopeWanted && envelope && webSafe;
    return m_copySources;
}

bool WSelectionInfo::CanShapeOntoTarget() {
    if (TakeStale(kTargetShaping)) m_canShapeOntoTarget = m_document && DocumentShaping::CanShapeOntoTarget(*m_document);
    return m_canShapeOntoTarget;
}

// ---- paragraph text ----

// A frame whose text flows on to, or comes from, another frame fails the check.
bool WSelectionInfo::ParagraphTextOnly(const std::vector<WNodeHandle>& nodes, bool check) {
    // The model is not tested here, so callers must make sure it exists, as
    // AreAllSelectedParagraphText does.
    CDrawModel* model = Model();
    for (const WNodeHandle& node : nodes) {
        const NodeData* data = model->GetData(node);
        if (!data) return false;
        if (data->treeType == TREE_GROUP) {
            const std::vector<WNodeHandle> children = model->GetChildren(node);
            // Groups are searched recursively, and an empty group fails. With check set, a group
            // of two frames fails as soon as one of them is linked to another frame.
            if (children.empty() || !ParagraphTextOnly(children, check)) return false;
        } else if (data->treeType != TREE_OBJECT || data->objectType != OBJ_PARAGRAPH_TEXT) {
            return false;
        } else if (check && (data->geometry.text->nextFrame || data->geometry.text->previousFrame)) {
            return false;
        }
    }
    // An empty list also ends up here as true, which is why both callers test for emptiness
    // themselves.
    return true;
}

bool WSelectionInfo::AreAllSelectedParagraphText(bool check) {
    CDrawModel* model = Model();
    if (!model) return false;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    return !selection.empty() && ParagraphTextOnly(selection, check);
}

bool WSelectionInfo::HasUnlockedParagraphText() {
    CDrawModel* model = Model();
    if (!model) return false;
    // With nothing selected the answer is true, without looking at the document.
    if (model->GetSelectionCount() == 0) return true;
    // Looks at the node's own flags alone, so an unlocked paragraph text inside a locked or hidden
    // group still counts.
    auto unlockedParagraph = [model](const WNodeHandle& node) {
        const NodeData* data = model->GetData(node);
        return data && !(data->flags & NODE_HIDDEN) && data->objectType == OBJ_PARAGRAPH_TEXT &&
               !(data->flags & NODE_LOCKED) && data->lockKind == LOCK_NONE;
    };
    for (const WNodeHandle& tree : model->GetSelection()) {
        if (unlockedParagraph(tree)) return true;
        // Visits the descendants of the selected node; passing tree as the second argument keeps
        // the walk inside it.
        for (WNodeHandle node = model->GetNextInTree(tree, tree); node; node = model->GetNextInTree(node, tree))
            if (unlockedParagraph(node)) return true;
    }
    return false;
}

// ---- styles ----

std::vector<QvoString> WSelectionInfo::GetAppliedStyleNames(bool all, bool textOnly) {
    // Names and style sheet are refreshed together, so the names are looked up in a sheet read at
    // the same time.
    if (TakeStale(kStyles)) {
        m_styleNames.clear();
        m_styleSheet = STYGetStyles(m_document);
        if (CDrawModel* model = Model())
            for (const WNodeHandle& node : model->GetSelection()) {
                const NodeData* data = model->GetData(node);
                // The conditional yields a temporary, and binding it to the const reference keeps
                // it alive to the end of the loop body.
                const QvoString& name = data ? data->extras->styleName : QvoString();
                // Keeps the order of first appearance and drops repeats: styles A, B, A give A, B.
                if (!name.IsEmpty() && std::find(m_styleNames.begin(), m_styleNames.end(), name) == m_styleNames.end())
                    m_styleNames.push_back(name);
            }
    }
    if (m_styleNames.empty()) m_styleNames.push_back(kDefaultGraphicStyle);
    if (all && !textOnly) return m_styleNames;
    // Work on a copy, because the filtering and trimming below must not shorten the stored list.
    std::vector<QvoString> names = m_styleNames;
    if (textOnly) {
        auto sheetStyle = [this](const QvoString& name) {
            const auto found = std::find_if(m_styleSheet.begin(), m_styleSheet.end(),
                                            [&](const DrawStyle& style) { return style.name == name && IsTextStyle(&style); });
            return found != m_styleSheet.end();
        };
        // Drops names that have no paragraph or character style in the sheet. With "Box" an object
        // style and "Body" a paragraph style, only "Body" remains.
        std::erase_if(names, [&](const QvoString& name) { return !sheetStyle(name); });
        if (names.empty()) names.push_back(kDefaultParagraphTextStyle);
    }
    // Without all, the first remaining name stands for the selection.
    if (!all && names.size() > 1) names.resize(1);
    return names;
}

// The pointers refer to entries of m_styleSheet and become invalid when that list is next
// replaced, so callers should not keep them. An entry can be null when the sheet has no style of
// that name.
std::vector<const DrawStyle*> WSelectionInfo::GetAppliedStyles(bool all, bool textOnly) {
    auto find = [this](const QvoString& name) -> const DrawStyle* {
        // An object style first: it is what objects follow.
        const DrawStyle* found = nullptr;
        // The first style with the name is taken, but an object style replaces it wherever it
        // stands. A paragraph style "Note" followed by an object style "Note" yields the object
        // style.
        for (const DrawStyle& style : m_styleSheet)
            if (style.name == name && (!found || style.kind == STYLE_OBJECT)) found = &style;
        return found;
    };
    std::vector<const DrawStyle*> styles;
    // This call must come before any find, because it is what refreshes m_styleSheet. It asks for
    // the full, unfiltered list; the text filter is applied to the styles below.
    for (const QvoString& name : GetAppliedStyleNames(true, false)) styles.push_back(find(name));
    if (textOnly) {
        // Removes null entries too, since IsTextStyle refuses them.
        std::erase_if(styles, [](const DrawStyle* style) { return !IsTextStyle(style); });
        if (styles.empty()) styles.push_back(find(kDefaultParagraphTextStyle));
    }
    if (!all && styles.size() > 1) styles.resize(1);
    return styles;
}

// ---- selection actions ----

bool WSelectionInfo::IsSymmetryObjectAccepted(const WNodeHandle& node) {
    // No node at all is accepted, before the view or tool is considered.
    if (node.IsNull()) return true;
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const CDrawlibView* view = app ? app->GetActiveView() : nullptr;
    // The node is judged only while the active view shows this record's document.
    if (!view || view->GetDocument() != m_document) return false;
    // The cast gives null when there is no active state or when it does not implement object
    // selection. The node is then accepted; otherwise the tool decides.
    const auto* tool = dynamic_cast<IStateObjectSelection*>(StateMachine::GetActiveBaseState());
    return !tool || tool->CanSelect(&node);
}
