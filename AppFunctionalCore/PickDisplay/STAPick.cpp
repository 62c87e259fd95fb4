/*
 * FactsFromModel reads the selection, its bounds and its object kinds from the model, and Fill
 * turns those facts and a requested mode into the record. Fill itself reads no model: its result
 * depends on its arguments, the centre already in the record and the selection remembered from the
 * previous call. A kept centre therefore survives only if the caller passes the same record again.
 * Facts that FactsFromModel does not set keep the defaults of SelectionFacts.
 */
#include "AppFunctionalCore/PickDisplay/STAPick.h"

#include <cmath>

#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"
#include "AppFunctionalCore/PickDisplay/RotationCentre.h"
#include "DocEngine/DrawModel.h"
#include "Tools/ObjectGeometry.h"

namespace PickDisplay {

namespace {

using HintList = std::array<QvoString, SelectionBoxRecord::kHintCount>;

// Clears the even places only; the odd ones and those from 9 up keep their hints.
void EmptyEdges(HintList& hints) {
    for (int place : {2, 4, 6, 8}) hints[size_t(place)] = QvoString();
}

// The scale list, with the text-frame keys of a single text object.
HintList ScaleList(int mode, const SelectionFacts& facts, const KeySet& e) {
    HintList list;
    for (int place = 1; place <= 8; ++place) list[size_t(place)] = facts.childInGroup ? e[10] : e[0];
    list[9] = e[11];
    // The mode here is the effective one, so a rotation that fell back to scaling gets the text
    // keys too.
    if (mode != kModeScale || facts.childInGroup || !facts.textObject) return list;
    const KeySet& t = TextFrameKeys(false);
    if (facts.verticalText) {
        // A linked next frame wins over fullyContained. A horizontal frame with no neighbours that
        // is not fully contained gets t[0] at place 6 and t[8] at place 2.
        list[4] = facts.previousFrame ? t[5] : t[4];
        list[8] = facts.nextFrame ? t[7] : (facts.fullyContained ? t[6] : t[9]);
    } else {
        const bool rtl = facts.rightToLeftFrame && facts.rightToLeftWindow;
        // Only places 10 and 11 follow the reading direction, which counts as right to left when
        // both frame and window are.
        const KeySet& flow = TextFrameKeys(rtl);
        list[6] = facts.previousFrame ? t[1] : t[0];
        list[2] = facts.nextFrame ? t[3] : (facts.fullyContained ? t[2] : t[8]);
        list[10] = flow[10];
        list[11] = flow[11];
    }
    return list;
}

HintList RotateList(const KeySet& e) {
    HintList list;
    // Places 2 and 6 share e[1], places 4 and 8 share e[2], and each odd place has a key of its
    // own.
    const int order[8] = {3, 1, 4, 2, 6, 1, 5, 2};
    for (int place = 1; place <= 8; ++place) list[size_t(place)] = e[size_t(order[place - 1])];
    list[9] = e[7];
    list[10] = e[8];
    for (int i = 0; i < 3; ++i) list[size_t(11 + i)] = FixedKeys()[size_t(i)];
    return list;
}

}  // namespace

PickStateDisplay& ThePickStateDisplay() {
    static PickStateDisplay display;
    return display;
}

int PickStateDisplay::EffectiveMode(int mode, const SelectionFacts& facts) {
    // An empty selection stays in rotate mode, as it holds no object that could refuse.
    if (mode == kModeRotate && !facts.nodes.empty() && (!facts.rotateAllowed || facts.refusesRotateMode))
        return kModeScale;
    return mode;
}

bool PickStateDisplay::Fill(int requestedMode, const SelectionFacts& facts, SelectionBoxRecord& record) {
    // Checked before anything is written, so a bad mode leaves the remembered selection alone as
    // well.
    if (requestedMode < kModeScale || requestedMode > kModeNone) return false;
    const int count = static_cast<int>(facts.nodes.size());
    // A multiple selection in rotate mode keeps a centre the user moved, but
    // only while it is the very same selection of the same document (not
    // merely one of the same size starting with the same object).
    const bool sameSelection =
        m_previous && m_previous->document == facts.document && m_previous->nodes == facts.nodes;
    // Tests the requested mode, not the effective one, so a refused rotation of the same multiple
    // selection also keeps its centre.
    const bool recomputeCentre = !(requestedMode == kModeRotate && count > 1 && sameSelection);
    // Must follow the comparison, or a selection would match itself at once. It is stored for
    // scale requests too, so the match outlives them although they recompute the centre.
    m_previous = Remembered{facts.document, facts.nodes};

    const int mode = EffectiveMode(requestedMode, facts);
    const bool edgeHints = !facts.refusesEdgeHints;
    const bool skew = facts.skewAllowed && !facts.guideline && edgeHints;
    record.guideline = count > 0 && facts.guideline;
    record.guidelineNode = record.guideline ? facts.nodes.front() : WNodeHandle();

    const KeySet& e = EdgeKeys(facts.allOfTreeType4);
    const HintList scale = ScaleList(mode, facts, e);
    record.hints = HintList{};
    record.mode = mode;
    if (facts.editObjectActive) {
        record.kind = facts.singleParagraphFrame ? kKindTextEditObject : kKindPlain;
        record.hints = scale;
        // Replaces places 1 to 8 only; place 9, and 10 and 11 where ScaleList set them, stay.
        for (int place = 1; place <= 8; ++place) record.hints[size_t(place)] = e[9];
    } else {
        switch (mode) {
        case kModeScale:
            record.kind = facts.transformableAsWhole && facts.transformConsent ? kKindTransformable : kKindPlain;
            if (facts.singleParagraphFrame) record.kind = kKindParagraphFrame;
            // A guideline gets no scale list, but a symmetry line still receives place 9, which is
            // written afterwards.
            if (!facts.guideline) record.hints = scale;
            if (facts.symmetryLine) record.hints[9] = FixedKeys()[2];
            if (!edgeHints) EmptyEdges(record.hints);
            break;
        case kModeRotate:
            record.kind = kKindTransformable;
            record.hints = RotateList(e);
            // A guideline has skew false, so its even places are cleared here. This must come
            // before places 4 and 8 get their fixed keys, or those would be erased.
            if (!skew) EmptyEdges(record.hints);
            if (facts.guideline) {
                record.hints[4] = FixedKeys()[1];
                record.hints[8] = FixedKeys()[0];
                record.hints[9] = facts.symmetryLine ? FixedKeys()[2] : e[7];
                record.hints[10] = e[8];
            }
            break;
        case kModeThird: {
            record.kind = kKindThirdMode;
            const auto& third = ThirdModeKeys(facts.rightToLeftFrame && facts.rightToLeftWindow);
            for (int i = 0; i < 3; ++i) record.hints[size_t(1 + i)] = third[size_t(i)];
            break;
        }
        default:
            record.kind = kKindNone;
            break;
        }
    }

    // Kind, mode and hints are already set; only the geometry is zeroed, so no box of an earlier
    // selection lingers.
    if (count == 0) {
        record.x1 = record.y1 = record.x2 = record.y2 = 0;
        record.handles.fill(BoxPoint{});
        record.centre = BoxPoint{};
        record.textFlow.fill(BoxPoint{});
        return true;
    }
    record.x1 = facts.x1, record.y1 = facts.y1, record.x2 = facts.x2, record.y2 = facts.y2;
    const int x1 = facts.x1, y1 = facts.y1, x2 = facts.x2, y2 = facts.y2;
    // Integer division drops the fraction towards zero: edges 10 and 15 give 12, edges -15 and -10
    // give -12.
    const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
    // Goes round the box from (x1, y2), corners and edge middles in turn, ending at the middle of
    // the x1 side.
    record.handles = {BoxPoint{x1, y2}, BoxPoint{midX, y2}, BoxPoint{x2, y2}, BoxPoint{x2, midY},
                      BoxPoint{x2, y1}, BoxPoint{midX, y1}, BoxPoint{x1, y1}, BoxPoint{x1, midY}};
    // When skipped, the centre the record came in with stays.
    if (recomputeCentre) record.centre = BoxPoint{midX, midY};
    record.textFlow.fill(BoxPoint{});
    if (facts.singleParagraphFrame) {
        const BoxPoint flow = facts.rightToLeftFrame && facts.rightToLeftWindow ? BoxPoint{x1, y2} : BoxPoint{x2, y2};
        record.textFlow = {flow, flow};
    }
    // Comes last, so a centre named by the facts beats both the box middle and a kept one.
    if (facts.objectCentre) record.centre = *facts.objectCentre;
    return true;
}

SelectionFacts FactsFromModel(const CDrawModel& model, const void* document) {
    SelectionFacts facts;
    facts.document = document;
    facts.nodes = model.GetSelection();
    // Returning here guarantees that front() below has an element.
    if (facts.nodes.empty()) return facts;
    // Low sides round down and high sides up, so 0.4 to 9.2 becomes 0 to 10 and still encloses the
    // objects. Without bounds the box stays at zero.
    if (const std::optional<DocumentRect> box = ObjectsBounds(model, facts.nodes)) {
        // The record's y2 is the top (the larger y).
        facts.x1 = int(std::floor(box->left));
        facts.x2 = int(std::ceil(box->right));
        facts.y1 = int(std::floor(box->bottom));
        facts.y2 = int(std::ceil(box->top));
    }
    const WNodeHandle& first = facts.nodes.front();
    const NodeData* data = model.GetData(first);
    if (data && data->objectType == OBJ_GUIDELINE) facts.guideline = true;
    // One child of a group sets childInGroup for the whole selection, while visible depends on the
    // first entry alone.
    for (const WNodeHandle& node : facts.nodes) {
        const NodeData* d = model.GetData(node);
        if (d && (d->flags & NODE_HIDDEN) && node == first) facts.visible = false;
        // A child inside a group: its parent is a group, not a layer.
        if (const NodeData* parent = model.GetData(model.GetParent(node)); parent && parent->treeType == TREE_GROUP)
            facts.childInGroup = true;
    }
    if (facts.nodes.size() == 1 && data) {
        if (data->objectType == OBJ_PARAGRAPH_TEXT) {
            facts.textObject = true;
            facts.singleParagraphFrame = true;
        }
        // A stored centre wins over the middle of the object's bounds. That middle is taken before
        // rounding: 0.2 to 1 gives 0.6 and so 1, where a rounded box of 0 to 1 would give 0.
        if (std::optional<BoxPoint> own = StoredRotationCentre(model, first)) facts.objectCentre = own;
        else if (std::optional<DocumentRect> own = ObjectBounds(model, first))
            facts.objectCentre = BoxPoint{int(std::lround((own->left + own->right) / 2)),
                                          int(std::lround((own->top + own->bottom) / 2))};
    }
    return facts;
}

}  // namespace PickDisplay
