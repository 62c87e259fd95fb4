/*
 * Answers questions about a document's selection lazily: Invalidate marks the kept results stale,
 * and the next question about one recomputes it. The count and the first object come from the
 * model, and many other answers build on them. Facts about what kinds of object are selected come
 * from one pass, UpdateSelectionFlags, which has a short form and a full form that also works out
 * hide and show. Effect records, the first object's facts and the copy and clone states have stale
 * bits of their own and share one SelectionLinkIndex, built on first use. Kept results do not
 * follow the model by themselves, so Invalidate has to come after a change.
 */
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "AppFrameWork/BitmapEdit/ExternalBitmapEditor.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/SelectionInfo/SelectionLinkIndex.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/CDrawlibView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/TreeFunctions.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Utilities/CallJournal.h"

namespace {

constexpr int kUnexpectedNodeError = 5002;

std::int32_t RoundToInt(double value) {
    return static_cast<std::int32_t>(value < 0 ? value - 0.5 : value + 0.5);
}

// What the same-kind comparison compares: types 21 and 8 are one kind, and
// artistic and paragraph text form the text kind.
struct Kind {
    int type = 0;
    GUID component{};
    bool IsText() const { return IsTextObjectType(type); }
};

// Folding type 21 into 8 here lets SameKind compare plain numbers. A null handle gives type 0 and
// an empty component id, so two null handles are of the same kind.
Kind KindOf(const WNodeHandle& node) {
    if (node.IsNull()) return Kind{};
    const int type = node.GetPathType();
    return Kind{type == 21 ? 8 : type, node.GetCoreComponentID()};
}

bool SameKind(const Kind& a, const Kind& b) {
    // Tested before the component ids, so artistic and paragraph text match even when their ids
    // differ.
    if (a.IsText() && b.IsText()) return true;
    return a.type == b.type && a.component == b.component;
}

// Accepts null data, so callers can pass the result of GetData straight in. The link record is
// read only once the tree type says that the node is a link group.
bool IsKindOfLinkGroup(const NodeData* data, int linkKind) {
    return data && data->treeType == TREE_LINK_GROUP && data->geometry.link->kind == linkKind;
}

// A shape that encloses an area: text, closed curves and the closed shapes.
bool HasClosedSubpath(const NodeData& data) {
    switch (data.objectType) {
        case OBJ_ARTISTIC_TEXT:
        case OBJ_PARAGRAPH_TEXT:
        case OBJ_RECTANGLE:
        case OBJ_POLYGON:
            return true;
        case OBJ_ELLIPSE:
            // An ellipse reduced to an open arc encloses nothing; with any other arc kind it
            // counts as closed.
            return data.geometry.arcKind != Geometry::Arc;
        case OBJ_CURVE:
            // One closing node is enough, so a curve with one closed and several open subpaths
            // counts.
            for (const CurveNode& node : data.geometry.path.nodes())
                if (node.closes) return true;
            return false;
        default:
            return false;
    }
}

// Both forms of lock rule a text out: the NODE_LOCKED flag and a lockKind other than LOCK_NONE.
bool IsEditableText(const NodeData* data) {
    return data && IsTextObjectType(data->objectType) && !(data->flags & NODE_LOCKED) && data->lockKind == LOCK_NONE;
}

// A bitmap whose pixels are not all opaque carries a mask.
bool HasMask(const NodeData& data) {
    // Opacity is the lowest byte of a pixel, so 0x112233ff passes and 0x11223380 makes a mask. A
    // fully opaque bitmap is read to its last pixel before the answer is false.
    for (std::uint32_t pixel : data.geometry.bitmap->pixels.get())
        if ((pixel & 0xffu) != 0xffu) return true;
    return false;
}

// True when the active view shows this document.
bool ShowsActiveView(const CDrawlibDoc* document) {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const CDrawlibView* view = app ? app->GetActiveView() : nullptr;
    return document && view && view->GetDocument() == document;
}

// Null when no tool state is active or when the state does not offer this interface. The two
// selection actions at the end treat that null differently.
IStateObjectSelection* ActiveToolSelection() {
    return dynamic_cast<IStateObjectSelection*>(StateMachine::GetActiveBaseState());
}

void ReportUnexpectedNode(int line) {
    if (auto* app = dynamic_cast<WQZApp*>(CDrawlibApp::GetDrawlibApp()))
        app->ReportError(kUnexpectedNodeError, L"AppFunctionalCore/SelectionInfo", line);
}

}  // namespace

// The object deletes itself in Release, so it has to live on the heap and must not be deleted
// directly.
WSelectionInfo* WSelectionInfo::Create(CDrawlibDoc* document, ISelectionInfoDocument* counts) {
    return new WSelectionInfo(document, counts);
}

WSelectionInfo::WSelectionInfo(CDrawlibDoc* document, ISelectionInfoDocument* counts)
    : m_document(document), m_counts(counts) {
    // Everything starts stale, so the first question about a value computes it.
    m_stale.set();
}

WSelectionInfo::~WSelectionInfo() = default;

HRESULT WSelectionInfo::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDrawSelectionInfo) {
        *object = static_cast<IDrawSelectionInfo*>(this);
        // The caller gets a reference of its own and has to release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WSelectionInfo::AddRef() { return m_refs.fetch_add(1) + 1; }

ULONG WSelectionInfo::Release() {
    // fetch_sub returns the count from before the subtraction, hence the extra minus one: from 1
    // it leaves 0. The result is kept in a local because the members are gone after the delete.
    const ULONG left = m_refs.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
}

// The link index has to go together with the bits, as its handles and ids describe the tree as it
// was when the index was built.
void WSelectionInfo::Invalidate() {
    m_stale.set();
    m_links.reset();
}

// Tests and clears in one step, so a caller that gets true must fill the value in before it
// returns. As the bit is already clear during the computation, a nested question about the same
// value returns the kept one and does not recurse.
bool WSelectionInfo::TakeStale(Stale bit) {
    if (!m_stale.test(bit)) return false;
    m_stale.reset(bit);
    return true;
}

CDrawModel* WSelectionInfo::Model() const { return m_document ? m_document->GetDrawModel() : nullptr; }

// Only called with a model.
const SelectionLinkIndex& WSelectionInfo::Links() {
    if (!m_links) m_links = std::make_unique<SelectionLinkIndex>(*Model());
    return *m_links;
}

std::uint32_t WSelectionInfo::GetChangeSerial() {
    // The serial rises at the first question after an Invalidate, not in Invalidate itself. Two
    // calls of Invalidate followed by one question take it from 4 to 5, not to 6.
    if (TakeStale(kSerial)) ++m_serial;
    return m_serial;
}

// ---- basic values ----

int WSelectionInfo::GetSelectedCount() {
    if (TakeStale(kCount)) {
        QvoUtils::JournalStep("WSelectionInfo.SelectedCount");
        CDrawModel* model = Model();
        m_count = model ? model->GetSelectionCount() : 0;
    }
    return m_count;
}

WNodeHandle WSelectionInfo::GetFirstSelected() {
    if (TakeStale(kFirst)) {
        CDrawModel* model = Model();
        m_first = model ? model->GetFirstSelected() : WNodeHandle();
    }
    return m_first;
}

int WSelectionInfo::GetObjectType() {
    if (TakeStale(kObjectType)) m_objectType = GetSelectedCount() > 0 ? GetFirstSelected().GetPathType() : 0;
    return m_objectType;
}

WNodeHandle WSelectionInfo::GetSecondSelected() {
    if (TakeStale(kSecond)) {
        CDrawModel* model = Model();
        // The count is tested first, so a selection of one object gives a null handle without
        // asking the model for a next one.
        m_second = model && GetSelectedCount() >= 2 ? model->GetNextSelected(GetFirstSelected()) : WNodeHandle();
        m_secondPathType = m_second.GetPathType();
    }
    return m_second;
}

int WSelectionInfo::GetSecondPathType() {
    // Called for its side effect: it renews m_secondPathType together with the handle, so the two
    // cannot drift apart.
    GetSecondSelected();
    return m_secondPathType;
}

int WSelectionInfo::GetSameKindCount() {
    // The count is a by-product of the flag pass and is 0 when the selected objects are of
    // different kinds.
    Flags();
    return m_sameKindCount;
}

// Not always a group. When the selected objects are of one kind and no effect group stands for
// them, this is the first selected object, and it is null when the kinds differ.
WNodeHandle WSelectionInfo::GetEffectGroup() {
    Flags();
    return m_effectGroup;
}

const SelectionBox& WSelectionInfo::GetSelectionBox() {
    if (TakeStale(kBox)) {
        CDrawModel* model = Model();
        if (model && GetSelectedCount() > 0) {
            // Marks whether the edges hold a real box yet. Joining the first box with the zeros
            // would stretch the result to the origin.
            bool any = false;
            double left = 0, bottom = 0, right = 0, top = 0;
            for (WNodeHandle node = GetFirstSelected(); node; node = model->GetNextSelected(node)) {
                double l, b, r, t;
                // An object that reports no box is left out of the union and does not end the
                // walk.
                if (!node.GetObjectBBox(l, b, r, t)) continue;
                if (!any) {
                    left = l, bottom = b, right = r, top = t, any = true;
                } else {
                    // The vertical axis points up, so the lower edge takes the minimum and the
                    // upper edge the maximum. Boxes spanning 0 to 10 and 20 to 35 across join to 0
                    // to 35.
                    left = std::min(left, l), bottom = std::min(bottom, b);
                    right = std::max(right, r), top = std::max(top, t);
                }
            }
            if (any) m_box = SelectionBox{RoundToInt(left), RoundToInt(top), RoundToInt(right), RoundToInt(bottom)};
        }
    }
    return m_box;
}

SelectionPoint WSelectionInfo::GetSelectionCentre() {
    if (GetSelectedCount() < 1) return SelectionPoint{};
    // A valid blend is treated as one object even when several objects are selected, so the centre
    // is that of its group.
    const WNodeHandle node = IsValidBlendSelection() ? GetBlendGroup() : GetFirstSelected();
    if (GetSelectedCount() == 1 || IsValidBlendSelection()) {
        // When the object has no centre to give, control falls through to the middle of the box
        // below.
        if (std::optional<Math::Point> centre = OBJGetObjectCentre(node))
            return SelectionPoint{RoundToInt(centre->x), RoundToInt(centre->y)};
    }
    // Several objects: the middle of their box (truncated as the engine does).
    const SelectionBox& box = GetSelectionBox();
    // Half the extent is added to the low edge, so an odd extent is cut towards left and bottom on
    // both sides of zero: edges 10 and 15 give 12, and -15 and -10 give -13.
    return SelectionPoint{(box.right - box.left) / 2 + box.left, (box.top - box.bottom) / 2 + box.bottom};
}

// The scale is not kept, so a changed matrix shows at the next call even without an Invalidate.
void WSelectionInfo::GetObjectScale(double& x, double& y) {
    x = y = 1.0;
    const NodeData* data = GetSelectedCount() > 0 ? CDrawModel::LiveData(GetFirstSelected()) : nullptr;
    if (!data) return;
    const MATRIX& m = data->matrix;
    // The length of a matrix column is the scale with rotation taken out: a quarter turn at double
    // size has d11 0 and d21 2, which gives 2. A length is never negative, so mirroring does not
    // show.
    x = std::sqrt(m.d11 * m.d11 + m.d21 * m.d21);
    y = std::sqrt(m.d12 * m.d12 + m.d22 * m.d22);
}

// ---- the flag analysis ----

const WSelectionInfo::PassFacts& WSelectionInfo::Flags() {
    // A full pass serves here as well, since it fills in everything that the short one does.
    if (m_stale.test(kFlags)) UpdateSelectionFlags(false);
    return m_facts;
}

const WSelectionInfo::PassFacts& WSelectionInfo::FullFlags() {
    // A short pass leaves the hide and show facts unset, so its result is marked stale again to
    // force a full pass. Asking Flags and then FullFlags costs two passes; the other order costs
    // one.
    if (m_partial) {
        m_partial = false;
        m_stale.set(kFlags);
    }
    if (m_stale.test(kFlags)) UpdateSelectionFlags(true);
    return m_facts;
}

// Resets the results, takes a reference kind from the first selected object and then walks the
// selection once. Facts about any object start false and stay true once set; facts about all
// objects start true and fall at the first exception.
void WSelectionInfo::UpdateSelectionFlags(bool full) {
    ++m_passes;
    QvoUtils::JournalStep(full ? "WSelectionInfo.FullAnalysis" : "WSelectionInfo.FlagAnalysis");
    m_stale.reset(kFlags);
    m_facts = PassFacts{};
    // These have to be true for the loop to take them back. The early return below clears them
    // again, so an empty selection does not count as being all of one kind.
    m_facts.allTreeType4 = m_facts.allType10 = m_facts.allPlain = true;
    m_sameKindCount = 0;
    m_envelopeCount = 0;
    m_effectGroup = WNodeHandle();
    m_partial = !full;

    CDrawModel* model = Model();
    const WNodeHandle first = model ? model->GetFirstSelected() : WNodeHandle();
    if (!model || first.IsNull()) {
        m_facts.allTreeType4 = m_facts.allType10 = m_facts.allPlain = false;
        return;
    }
    const SelectionLinkIndex& links = Links();
    m_facts.allType1 = m_facts.allType2 = m_facts.allType20 = m_facts.allType32 = m_facts.allType37 = true;
    m_facts.allSameKind = true;

    // Text on a path: the path that the first object is, or follows.
    WNodeHandle textPath = links.TextsOnPath(first).empty() ? SelectionLinkIndex::PathOfText(*model, first) : first;
    // Starts true when the first object is a path with texts on it, or a text that follows a path.
    // The loop takes it back for an object that is neither that path nor a text on it.
    m_facts.textOnPath = !textPath.IsNull();

    // The reference kind: the first object's, or that of the effect it stands for.
    Kind reference = KindOf(first);
    WNodeHandle effectGroup = links.LinkGroupOfControl(first);
    if (first.GetTreeType() == TREE_LINK_GROUP) effectGroup = first;
    // The effect group counts only when it is selected itself, so a control picked on its own is
    // compared by its own kind.
    if (effectGroup && !model->IsSelected(effectGroup)) effectGroup = WNodeHandle();
    const NodeData* groupData = model->GetData(effectGroup);
    if (IsKindOfLinkGroup(groupData, LinkRecord::PluginEffect)) {
        // A plug-in effect is compared by the kind of its first control. Clearing effectGroup
        // keeps the loop from replacing other controls by their groups.
        const auto& controls = groupData->geometry.link->controls;
        if (!controls.empty()) reference = KindOf(model->FindObject(controls.front()));
        effectGroup = WNodeHandle();
    } else if (effectGroup) {
        reference = KindOf(effectGroup);
    }
    m_effectGroup = effectGroup;

    const WNodeHandle firstParent = model->GetParent(first);
    const bool firstParentIsGroup = firstParent.GetTreeType() == TREE_GROUP;
    std::unordered_set<WNodeHandle> hideVisited, showVisited;

    for (WNodeHandle node = first; node; node = model->GetNextSelected(node)) {
        const NodeData* data = model->GetData(node);
        if (!data) continue;
        const int type = data->objectType;

        if (!m_facts.fromDiffGroups) {
            // Different parents count only when one of the two is a group, so two ungrouped
            // objects on different layers do not set this.
            const WNodeHandle parent = model->GetParent(node);
            if (parent != firstParent && (parent.GetTreeType() == TREE_GROUP || firstParentIsGroup))
                m_facts.fromDiffGroups = true;
        }
        if (m_facts.allTreeType4) m_facts.allTreeType4 = data->treeType == TREE_SYMBOL;

        if (m_facts.allSameKind) {
            Kind kind = KindOf(node);
            bool replaced = false;
            if (IsKindOfLinkGroup(data, LinkRecord::PluginEffect) && !data->geometry.link->controls.empty()) {
                kind = KindOf(model->FindObject(data->geometry.link->controls.front()));
                replaced = true;
            } else if (m_effectGroup) {
                // A control is compared as the effect group it belongs to, so a group and its own
                // control pass as one kind.
                if (WNodeHandle group = links.LinkGroupOfControl(node)) {
                    kind = KindOf(group);
                    replaced = true;
                }
            }
            if (!SameKind(reference, kind)) m_facts.allSameKind = false;
            // Objects compared through another one are not counted. A contour group selected
            // together with its control gives 1, not 2.
            if (!replaced) ++m_sameKindCount;
        }

        const WNodeHandle controlOf = links.LinkGroupOfControl(node);
        const bool linkControl = !controlOf.IsNull();
        switch (type) {
            case OBJ_RECTANGLE: case OBJ_ELLIPSE: case OBJ_POLYGON: case 37: case OBJ_COMPONENT:
                m_facts.vector = true;
                break;
            case OBJ_CURVE:
                m_facts.curves = m_facts.vector = true;
                break;
            case OBJ_ARTISTIC_TEXT:
                m_facts.artisticText = true;
                if (!m_facts.artisticTextLinkControl) m_facts.artisticTextLinkControl = linkControl;
                if (data->geometry.text->pathObject) m_facts.fittedText = true;
                break;
            case OBJ_BITMAP_IMAGE:
                m_facts.bitmap = true;
                (OBJIsExternalBitmap(node) ? m_facts.externalBitmap : m_facts.internalBitmap) = true;
                if (!m_facts.bitmapMask) m_facts.bitmapMask = HasMask(*data);
                break;
            case OBJ_PARAGRAPH_TEXT:
                m_facts.bulkText = true;
                if (data->geometry.text->pathObject) m_facts.fittedText = true;
                break;
            case OBJ_OLE: m_facts.type10 = true; break;
            case OBJ_GUIDELINE:
                m_facts.guidelines = true;
                // Any selected symmetry line counts, as the other kind facts do.
                if (!m_facts.symmetryLine) m_facts.symmetryLine = HasObjectTrait(*data, ObjectTraits::kSymmetry);
                break;
            case 27: m_facts.type27 = true; break;
            case 31: m_facts.type31 = true; break;
            case OBJ_MESH: m_facts.type32 = m_facts.vector = true; break;
            case 35: m_facts.type35 = true; break;
            default: break;
        }

        if (data->treeType == TREE_GROUP) {
            m_facts.group = true;
            // Any selected group that can be ungrouped counts, wherever it lies in the selection.
            if (!m_facts.ungroupableGroup) m_facts.ungroupableGroup = model->GetFirstChild(node) && !node.GetLocked();
            // What the scan finds goes into the same facts, so a group that holds artistic text
            // sets artisticText, and through it anyText.
            ScanGroupContents(node);
        } else if (data->treeType == TREE_LINK_GROUP) {
            m_facts.linkGroup = true;
            // For a link group the scan only adds the drop shadow case, as it does not go down
            // into link groups.
            ScanGroupContents(node);
        } else if (!m_facts.vectorMetadata) {
            m_facts.vectorMetadata = HasVectorMetadata(*data);
        }

        if (!m_facts.locked) m_facts.locked = node.GetLocked();

        if (full) {
            // Hide and show are possible when an object reachable from a
            // selected one is visible, or hidden. Each search keeps its
            // visited set across the pass, so objects shared by many
            // selected ones (a clone master's clones) are walked once.
            auto search = [&](std::unordered_set<WNodeHandle>& visited, bool wantVisible) {
                // A stack of its own keeps deep nesting from using up the call stack. Children and
                // clones are pushed in reverse so that the first of them is popped first.
                std::vector<WNodeHandle> stack{node};
                while (!stack.empty()) {
                    const WNodeHandle at = stack.back();
                    stack.pop_back();
                    // Skipping a visited node loses nothing. A hit ends the searching for that
                    // fact, so a node seen in an earlier search was no hit. It also stops a ring
                    // of links from looping.
                    if (!visited.insert(at).second) continue;
                    if (at.GetVisible() == wantVisible) return true;
                    // A link group is judged by its own visibility and its clones; its children
                    // are not searched.
                    if (at.GetTreeType() != TREE_LINK_GROUP) {
                        std::vector<WNodeHandle> children = model->GetChildren(at);
                        stack.insert(stack.end(), children.rbegin(), children.rend());
                    }
                    const auto& clones = links.CloneDependents(at);
                    stack.insert(stack.end(), clones.rbegin(), clones.rend());
                }
                return false;
            };
            // The search stops being called once the fact is true, so in a selection that starts
            // with a visible object the hide search ends at that object.
            if (!m_facts.enableHide) m_facts.enableHide = search(hideVisited, true);
            if (!m_facts.enableShow) m_facts.enableShow = search(showVisited, false);
        }

        if (OBJIsInternetObject(node)) {
            m_facts.internet = true;
            if (!IsTextObjectType(type)) m_facts.nonTextInternet = true;
        } else {
            // A mixed selection sets both internet and notInternet, so neither can be taken as the
            // opposite of the other.
            m_facts.notInternet = true;
        }
        if (linkControl) m_facts.linkControl = true;

        if (m_facts.allPlain) {
            // A plain object is not a clone and not of the listed types. A group must also have no
            // direct child that controls a link group; one such child is enough to make allPlain
            // false.
            bool plain = data->geometry.cloneOf == 0 && type != OBJ_PARAGRAPH_TEXT && type != OBJ_OLE &&
                         type != OBJ_GUIDELINE && type != 27;
            if (plain && data->treeType == TREE_GROUP)
                for (WNodeHandle child = model->GetFirstChild(node); child && plain; child = model->GetNext(child))
                    plain = !links.IsLinkControl(child);
            m_facts.allPlain = plain;
        }
        m_facts.allType10 = m_facts.allType10 && type == OBJ_OLE;
        m_facts.allType1 = m_facts.allType1 && type == OBJ_RECTANGLE;
        m_facts.allType2 = m_facts.allType2 && type == OBJ_ELLIPSE;
        m_facts.allType20 = m_facts.allType20 && type == OBJ_POLYGON;
        m_facts.allType37 = m_facts.allType37 && type == 37;
        m_facts.allType32 = m_facts.allType32 && type == OBJ_MESH;

        if (!m_facts.lens) m_facts.lens = HasObjectTrait(*data, ObjectTraits::kLens);
        // This counts the selected controls of envelopes, not the envelope groups.
        if (controlOf && LNKIsLinkGroupOfKind(m_document, controlOf, LinkRecord::Envelope)) ++m_envelopeCount;
        // Every further object lies on the path, or follows it.
        if (textPath && node != textPath && m_facts.textOnPath)
            m_facts.textOnPath = SelectionLinkIndex::PathOfText(*model, node) == textPath;

        if (!m_facts.clone) m_facts.clone = data->geometry.cloneOf != 0;
        if (!m_facts.symmetry) m_facts.symmetry = HasObjectTrait(*data, ObjectTraits::kSymmetry);
        if (!m_facts.thickThin) m_facts.thickThin = HasObjectTrait(*data, ObjectTraits::kThickThin);
    }

    // Worked out after the loop, because the scan of group contents can still set either text
    // fact.
    m_facts.anyText = m_facts.artisticText || m_facts.bulkText;
    if (m_facts.allSameKind) {
        // With one kind and no effect group, the first object stands for the whole selection.
        // IsSameKindText and IsSameKindOfPathType rely on this when they ask for its path type.
        if (!m_effectGroup) m_effectGroup = first;
    } else {
        m_effectGroup = WNodeHandle();
        m_sameKindCount = 0;
    }
}

void WSelectionInfo::ScanGroupContents(const WNodeHandle& node) {
    if (m_facts.type31 && m_facts.vectorMetadata && m_facts.groupHoldsBitmap && m_facts.groupHoldsType32) return;
    CDrawModel* model = Model();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return;
    switch (data->treeType) {
        case TREE_OBJECT:
            if (!m_facts.symmetry) m_facts.symmetry = HasObjectTrait(*data, ObjectTraits::kSymmetry);
            if (!m_facts.vectorMetadata) m_facts.vectorMetadata = HasVectorMetadata(*data);
            if (data->objectType == OBJ_ARTISTIC_TEXT) m_facts.artisticText = true;
            if (data->objectType == OBJ_BITMAP_IMAGE) m_facts.groupHoldsBitmap = true;
            if (data->objectType == OBJ_PARAGRAPH_TEXT) m_facts.bulkText = true;
            if (data->objectType == OBJ_MESH) m_facts.groupHoldsType32 = true;
            break;
        case TREE_GROUP:
            for (WNodeHandle child = model->GetFirstChild(node); child; child = model->GetNext(child))
                ScanGroupContents(child);
            break;
        case TREE_LINK_GROUP:
            // The dropped shadow counts as a bitmap held by the group, although no bitmap object
            // is found.
            if (IsKindOfLinkGroup(data, LinkRecord::DropShadow)) m_facts.groupHoldsBitmap = true;
            break;
        // Nothing is collected from a symbol. The case is listed so that it does not reach the
        // error report below.
        case TREE_SYMBOL:
            break;
        default:
            ReportUnexpectedNode(__LINE__);
            break;
    }
}

// ---- effect records ----

// The effect of the given kind that the selection stands for: a selected
// link group of that kind, or the link group of a selected control.
const WSelectionInfo::EffectRecord& WSelectionInfo::Effect(Stale bit, EffectRecord& record, int linkKind) {
    // The bit, the record and the kind belong together. A kept record is returned without checking
    // its kind, so a wrong pairing would hand out another effect's objects.
    if (!TakeStale(bit)) return record;
    record = EffectRecord{};
    CDrawModel* model = Model();
    if (!model || GetSelectedCount() < 1) return record;
    const WNodeHandle first = GetFirstSelected();
    WNodeHandle group = first;
    // The first object may instead be a control. The group found this way can belong to a
    // different effect, which is why the kind is tested again below.
    if (!IsKindOfLinkGroup(model->GetData(group), linkKind)) group = Links().LinkGroupOfControl(first);
    const NodeData* data = model->GetData(group);
    if (IsKindOfLinkGroup(data, linkKind)) {
        record.group = group;
        const auto& controls = data->geometry.link->controls;
        // The order of the controls carries meaning: a blend with controls A and B gets A as
        // control and start and B as end, while an effect with one control has no end.
        if (!controls.empty()) record.control = record.start = model->FindObject(controls.front());
        if (controls.size() > 1) record.end = model->FindObject(controls[1]);
        record.dependent = group;
    } else if (linkKind == LinkRecord::Blend && GetSelectedCount() == 2) {
        // Two objects not yet blended: the start and end of a blend to make.
        record.start = first;
        // The group stays null in this case, so HasBlendStartAndEnd is true while
        // IsValidBlendSelection is false.
        record.end = GetSecondSelected();
    }
    return record;
}

WNodeHandle WSelectionInfo::GetBlendStart() { return Effect(kBlend, m_blend, LinkRecord::Blend).start; }
WNodeHandle WSelectionInfo::GetBlendEnd() { return Effect(kBlend, m_blend, LinkRecord::Blend).end; }
WNodeHandle WSelectionInfo::GetBlendGroup() { return Effect(kBlend, m_blend, LinkRecord::Blend).group; }
// A cloned blend does not qualify, although GetBlendGroup still returns it.
bool WSelectionInfo::IsValidBlendSelection() {
    const WNodeHandle group = GetBlendGroup();
    return group && !group.GetIsCloned();
}
bool WSelectionInfo::HasBlendStartAndEnd() { return GetBlendStart() && GetBlendEnd(); }

WNodeHandle WSelectionInfo::GetExtrudeControl() { return Effect(kExtrude, m_extrude, LinkRecord::Extrude).control; }
// Here the control is tested for being a clone, whereas the blend, contour and shadow checks test
// the group.
bool WSelectionInfo::IsValidExtrudeSelection() {
    const WNodeHandle control = GetExtrudeControl();
    return control && !control.GetIsCloned();
}
// Works without a kept record: the link functions are asked at each call, first about the selected
// object and then about the group it controls.
bool WSelectionInfo::IsValidBevelSelection() {
    CDrawModel* model = Model();
    if (!model || GetSelectedCount() < 1) return false;
    const WNodeHandle first = GetFirstSelected();
    const WNodeHandle group = LNKIsBevelLinkGroup(m_document, first) ? first : Links().LinkGroupOfControl(first);
    return LNKIsBevelLinkGroup(m_document, group) && !group.GetIsCloned();
}

WNodeHandle WSelectionInfo::GetContourNode() { return Effect(kContour, m_contour, LinkRecord::Contour).group; }
bool WSelectionInfo::HasContourSelection() { return !GetContourNode().IsNull(); }
bool WSelectionInfo::IsValidContourSelection() { return HasContourSelection() && !GetContourNode().GetIsCloned(); }

WNodeHandle WSelectionInfo::GetShadowNode() { return Effect(kShadow, m_shadow, LinkRecord::DropShadow).group; }
bool WSelectionInfo::IsValidShadowSelection() {
    const WNodeHandle node = GetShadowNode();
    return node && !node.GetIsCloned();
}

WNodeHandle WSelectionInfo::GetOutlineObject() {
    if (TakeStale(kOutline)) {
        m_outlineObject = WNodeHandle();
        CDrawModel* model = Model();
        if (model && GetSelectedCount() > 0) {
            // Down through groups to their first member, through link groups
            // to the next selected object.
            WNodeHandle node = GetFirstSelected();
            // Groups can be nested, so the walk repeats until it meets a node that is neither kind
            // of group. An empty group, or a link group with nothing selected after it, ends it
            // with a null handle.
            while (node) {
                const int tree = node.GetTreeType();
                if (tree == TREE_GROUP) node = model->GetFirstChild(node);
                else if (tree == TREE_LINK_GROUP) node = model->GetNextSelected(node);
                else break;
            }
            // The walk ran out, so the first selected object is tried itself. It becomes the
            // outline object only if a pen copy can be had from it.
            if (!node) node = GetFirstSelected();
            if (OBJGetSubObjectPenCopy(node)) m_outlineObject = node;
        }
    }
    return m_outlineObject;
}

// Asks about the first selected object only; unlike GetOutlineObject, this does not walk down
// through groups itself.
WNodeHandle WSelectionInfo::GetFillSelection() {
    if (TakeStale(kFill)) {
        m_fillNode = WNodeHandle();
        if (GetSelectedCount() > 0 && OBJGetSubObjectFillHandle(GetFirstSelected())) m_fillNode = GetFirstSelected();
    }
    return m_fillNode;
}

// ---- editing state and the first objects ----

bool WSelectionInfo::IsSingleObjectInGroup() { return GetSelectedCount() == 1 && TRMIsObjInGroup(GetFirstSelected()); }

bool WSelectionInfo::IsSingleDeletableObjectInGroup() {
    return IsSingleObjectInGroup() && !GetFirstSelected().GetLocked() && !GetFirstSelected().IsInternallyLocked();
}

bool WSelectionInfo::IsActiveLayerEditable() {
    CDrawModel* model = Model();
    return model && model->GetActiveLayer().IsLayerSelectable();
}

bool WSelectionInfo::IsSelectedNodeEditableBitmap() {
    if (GetSelectedCount() != 1 || GetObjectType() != OBJ_BITMAP_IMAGE) return false;
    const NodeData* data = CDrawModel::LiveData(GetFirstSelected());
    // A bitmap that is zero pixels wide or high is not editable.
    return data && data->geometry.bitmap->pixelWidth > 0 && data->geometry.bitmap->pixelHeight > 0;
}

// These facts share one stale bit, so the first question about any of them computes the whole set.
// With nothing selected they keep the defaults of FirstFacts.
const WSelectionInfo::FirstFacts& WSelectionInfo::First() {
    if (TakeStale(kFirstFacts)) {
        m_firstFacts = FirstFacts{};
        if (GetSelectedCount() > 0) {
            const WNodeHandle node = GetFirstSelected();
            CDrawlibDoc* d = m_document;
            m_firstFacts.group = OBJIsGroup(node);
            m_firstFacts.normal = node.IsNormalObject();
            m_firstFacts.linkControl = LNKIsLinkControl(d, node);
            // Links needs a model, so Model is tested before it is called; the same holds for the
            // two path facts below.
            m_firstFacts.blendControl = m_firstFacts.linkControl && Model() &&
                                        LNKIsBlendLinkGroup(d, Links().LinkGroupOfControl(node));
            m_firstFacts.cloneMaster = LNKIsCloneMaster(d, node);
            m_firstFacts.blendGroup = LNKIsBlendLinkGroup(d, node);
            m_firstFacts.contourGroup = LNKIsContourLinkGroup(d, node);
            m_firstFacts.extrudeGroup = LNKIsExtrudeLinkGroup(d, node);
            m_firstFacts.bevelGroup = LNKIsBevelLinkGroup(d, node);
            m_firstFacts.shadowGroup = LNKIsShadowLinkGroup(d, node);
            m_firstFacts.control = ControlOf(node);
            // Also true for an object that is no text at all, so this alone does not say that a
            // locked text is selected.
            m_firstFacts.textNotEditable = !IsEditableText(CDrawModel::LiveData(node));
            m_firstFacts.envelopeLast = IsEnvelopeControl(node);
            m_firstFacts.fittedText = Model() && SelectionLinkIndex::PathOfText(*Model(), node);
            m_firstFacts.textOnPathControl = Model() && !Links().TextsOnPath(node).empty();
        }
    }
    return m_firstFacts;
}

WSelectionInfo::ControlFacts WSelectionInfo::ControlOf(const WNodeHandle& node) {
    // An object that controls no link group gets the default facts, and the missing model is
    // caught before Links needs it.
    if (!Model() || !LNKIsLinkControl(m_document, node)) return ControlFacts{};
    const WNodeHandle group = Links().LinkGroupOfControl(node);
    CDrawlibDoc* d = m_document;
    // The four values are matched by position, so their order has to follow the members of
    // ControlFacts.
    return ControlFacts{LNKIsContourLinkGroup(d, group), LNKIsShadowLinkGroup(d, group),
                        LNKIsExtrudeLinkGroup(d, group), LNKIsBevelLinkGroup(d, group)};
}

const WSelectionInfo::ControlFacts& WSelectionInfo::SecondControl() {
    if (TakeStale(kSecondControl))
        m_secondControl = GetSelectedCount() >= 2 ? ControlOf(GetSecondSelected()) : ControlFacts{};
    return m_secondControl;
}

bool WSelectionInfo::IsFirstGroup() { return First().group; }
bool WSelectionInfo::IsFirstNormalObject() { return First().normal; }
bool WSelectionInfo::IsFirstLinkControl() { return First().linkControl; }
bool WSelectionInfo::IsFirstBlendControl() { return First().blendControl; }
bool WSelectionInfo::IsFirstCloneMaster() { return First().cloneMaster; }
bool WSelectionInfo::IsFirstBlendGroup() { return First().blendGroup; }
bool WSelectionInfo::IsFirstContourGroup() { return First().contourGroup; }
bool WSelectionInfo::IsFirstExtrudeGroup() { return First().extrudeGroup; }
bool WSelectionInfo::IsFirstBevelGroup() { return First().bevelGroup; }
bool WSelectionInfo::IsFirstShadowGroup() { return First().shadowGroup; }

// For one kind without an effect, GetEffectGroup is the first selected object, so the type tested
// is that object's own.
bool WSelectionInfo::IsSameKindText() {
    return AreAllSelectedAreSameType() && GetEffectGroup() && IsTextObjectType(GetEffectGroup().GetPathType());
}

// The type compared is that of the one object standing for the selection. Artistic and paragraph
// text form one kind, so in such a mix the first object decides.
bool WSelectionInfo::IsSameKindOfPathType(int pathType) {
    return AreAllSelectedAreSameType() && GetEffectGroup() && GetEffectGroup().GetPathType() == pathType;
}

// ---- availability ----

// Objects without a command-capability component allow every command.
bool WSelectionInfo::AnySelectedCanTransform() { return GetSelectedCount() > 0; }

bool WSelectionInfo::AnySelectedCanConvertToCurves() {
    const PassFacts& f = Flags();
    // One object of these kinds rules out the whole selection, whatever else is selected.
    if (f.bitmap || f.type10 || f.guidelines || f.type35 || f.type31 || f.type32 || f.symmetry) return false;
    CDrawModel* model = Model();
    if (!model) return false;
    // A single object that is not yet a curve is enough. A selection made up of curves has nothing
    // left to convert and gives false.
    for (WNodeHandle node = GetFirstSelected(); node; node = model->GetNextSelected(node))
        if (node.GetPathType() != OBJ_CURVE) return true;
    return false;
}

bool WSelectionInfo::AnySelectedClosedSubpaths() {
    if (!TakeStale(kClosedSubpaths)) return m_closedSubpaths;
    m_closedSubpaths = false;
    CDrawModel* model = Model();
    if (!model || GetSelectedCount() < 1) return false;
    const WNodeHandle effectGroup = GetEffectGroup();
    const bool pluginGroup = IsKindOfLinkGroup(model->GetData(effectGroup), LinkRecord::PluginEffect);
    const SelectionLinkIndex& links = Links();
    // Visible objects at any depth below the selected ones, first hit wins.
    std::vector<WNodeHandle> stack = model->GetSelection();
    while (!stack.empty() && !m_closedSubpaths) {
        const WNodeHandle node = stack.back();
        stack.pop_back();
        const NodeData* data = model->GetData(node);
        // A hidden group drops out with its whole contents, since its children are never put on
        // the stack.
        if (!data || (data->flags & NODE_HIDDEN)) continue;
        if (data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP) {
            std::vector<WNodeHandle> children = model->GetChildren(node);
            stack.insert(stack.end(), children.begin(), children.end());
            continue;
        }
        if (data->objectType == OBJ_BITMAP_IMAGE) continue;
        if (!pluginGroup) {
            // A control whose link group is selected too is left out, so a rectangle with its
            // selected contour group does not count by itself. This does not apply when a plug-in
            // effect stands for the selection.
            const WNodeHandle group = links.LinkGroupOfControl(node);
            if (group && model->IsSelected(group)) continue;
        }
        m_closedSubpaths = HasClosedSubpath(*data);
    }
    return m_closedSubpaths;
}

bool WSelectionInfo::IsValidURLSelection() {
    // The count is tested first, so that the question to the first selected object has an object
    // to ask.
    if (GetSelectedCount() < 1 || IsEditingRollOver() || GetFirstSelected().IsStructuralObject()) return false;
    return !AnySelectedIsType31() && !IsRollOverWithoutActiveContent();
}

bool WSelectionInfo::IsEnableOutlineToObject() {
    if (GetSelectedCount() < 1 || !HasSelectionOutline()) return false;
    // Each of these facts speaks for the whole selection, so one unsuitable object among many is
    // enough to refuse.
    const PassFacts& f = Flags();
    return !(f.bulkText || f.bitmap || f.type10 || f.guidelines || f.type35 || f.type31 ||
             IsValidExtrudeOrBevelSelection() || f.group || f.linkGroup || f.linkControl || f.internet || f.type27 ||
             f.symmetry);
}

bool WSelectionInfo::IsEnableObjectLocking() {
    // One walk answers both locking and unlocking under one stale bit. With three objects selected
    // and one of them locked, both are possible.
    if (TakeStale(kLocking)) {
        m_canLock = m_canUnlock = false;
        CDrawModel* model = Model();
        for (WNodeHandle node = model ? GetFirstSelected() : WNodeHandle(); node; node = model->GetNextSelected(node))
            (node.GetLocked() ? m_canUnlock : m_canLock) = true;
    }
    return GetSelectedCount() > 0 && m_canLock;
}

bool WSelectionInfo::CanShape() {
    if (TakeStale(kShaping)) m_canShape = m_document && DocumentShaping::CanShape(*m_document);
    return m_canShape;
}

bool WSelectionInfo::IsValidCombine() {
    if (TakeStale(kCombine)) m_canCombine = m_document && DocumentEdits::CanCombine(*m_document);
    return m_canCombine;
}

bool WSelectionInfo::IsEnableObjectUnlocking() {
    // Called for its side effect of renewing m_canUnlock; the result, which is about locking, is
    // not needed.
    IsEnableObjectLocking();
    return m_canUnlock;
}

// Has no stale bit: the editor is asked at each call.
bool WSelectionInfo::IsEnableEditBitmap() { return ExternalBitmapEditor::Instance().CanEdit(m_document); }

// Copying or cloning an effect from another object onto the selection:
// possible when the drawing has such an effect that is not the selection's own.
const WSelectionInfo::CloneFacts& WSelectionInfo::CloneStates() {
    if (!TakeStale(kCloneStates)) return m_cloneFacts;
    m_cloneFacts = CloneFacts{};
    if (GetSelectedCount() < 1) return m_cloneFacts;
    // Without a counter each count is 0, and then no effect can be copied or cloned.
    auto count = [this](int kind) { return m_counts ? m_counts->CountLinkGroupsOfKind(kind) : 0; };
    CDrawModel* model = Model();
    const PassFacts& f = Flags();
    // For blends and shadows this is the answer when the selection has no such effect yet.
    // Contours pass true there instead.
    const bool webSafe = !(f.internet || f.type35 || f.type31);
    // Settles one effect. With none in the drawing, or when the only one is the selected one,
    // there is nothing to copy from and both results stay false. A cloned node refuses both, and a
    // clone master can take a copy but not a clone. With two contours in the drawing and one
    // selected that is neither clone nor master, both are allowed.
    auto decide = [&](const WNodeHandle& node, int inDrawing, bool& copy, bool& clone, bool withoutNode) {
        if (inDrawing < 1) return;
        if (inDrawing == 1 && node && model->IsSelected(node)) return;
        if (!node) {
            copy = clone = withoutNode;
            return;
        }
        if (node.GetIsCloned()) return;
        copy = true;
        clone = !LNKIsCloneMaster(m_document, node);
    };
    const EffectRecord& blend = Effect(kBlend, m_blend, LinkRecord::Blend);
    // A blend needs a group or a pair of objects to work on, so a single object outside a blend
    // leaves both results false.
    if (blend.group || (blend.start && blend.end)) {
        decide(blend.group, count(LinkRecord::Blend), m_cloneFacts.copyBlend, m_cloneFacts.cloneBlend, webSafe);
        // The drawing holds no tweens.
        m_cloneFacts.copyTween = false;
    }
    const EffectRecord& extrude = Effect(kExtrude, m_extrude, LinkRecord::Extrude);
    // Extrudes follow their own rule. The only extrude in the drawing is ruled out as a source
    // when its control and its group are both selected; with just one of them selected, copying
    // can still be possible.
    const bool bothSelected = extrude.control && extrude.dependent && model->IsSelected(extrude.control) &&
                              model->IsSelected(extrude.dependent);
    const int extrudes = count(LinkRecord::Extrude);
    if (extrudes >= 1 && !(extrudes == 1 && bothSelected)) {
        const WNodeHandle deciding = extrude.control ? extrude.control : extrude.dependent;
        if (!deciding) {
            m_cloneFacts.copyExtrude = m_cloneFacts.cloneExtrude = true;
        } else if (!deciding.GetIsCloned()) {
            m_cloneFacts.copyExtrude = true;
            m_cloneFacts.cloneExtrude = !LNKIsCloneMaster(m_document, deciding);
        }
    }
    decide(Effect(kContour, m_contour, LinkRecord::Contour).group, count(LinkRecord::Contour), m_cloneFacts.copyContour,
           m_cloneFacts.cloneContour, true);
    decide(Effect(kShadow, m_shadow, LinkRecord::DropShadow).group, count(LinkRecord::DropShadow),
           m_cloneFacts.copyShadow, m_cloneFacts.cloneShadow, webSafe);
    return m_cloneFacts;
}

// ---- selection actions ----

void WSelectionInfo::SelectAllAccepted() {
    auto* document = dynamic_cast<WQZDoc*>(m_document);
    // The active tool works in the active view, so its answer is not applied to a document shown
    // elsewhere.
    if (!document || !ShowsActiveView(m_document)) return;
    const IStateObjectSelection* tool = ActiveToolSelection();
    // Without a tool that judges objects, each one is accepted.
    document->SelectAllAccepted([tool](const WNodeHandle& node) { return !tool || tool->CanSelect(&node); });
}

void WSelectionInfo::DeselectNotAccepted() {
    auto* document = dynamic_cast<WQZDoc*>(m_document);
    const IStateObjectSelection* tool = ActiveToolSelection();
    // Without such a tool nothing is deselected, so here its absence ends the action, where
    // SelectAllAccepted goes on.
    if (!document || !tool || !ShowsActiveView(m_document)) return;
    document->DeselectNotAccepted([tool](const WNodeHandle& node) { return tool->CanSelect(&node); });
}
