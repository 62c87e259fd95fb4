#include "find/Engine/FindReplaceStep.h"

#include "Colour/WClrConvert.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindMatcher.h"

namespace {

// The part switches of the replace options: nonzero on.
bool On(std::uint32_t option) { return option != 0; }

bool ReplaceIn(CLR_COLORSPEC& color, const CLR_COLORSPEC& sought, const CLR_COLORSPEC& replacement) {
    if (!WClrConvert::ColorsAreSame(color, sought)) return false;
    color = replacement;
    return true;
}

bool ReplaceInFill(Fill& fill, const FindCriteria::ReplaceOptions& options, const CLR_COLORSPEC& sought,
                   const CLR_COLORSPEC& replacement) {
    bool changed = false;
    if (fill.details->mesh.rows > 0) {
        if (!On(options.mesh)) return false;
        for (const MeshPatch& point : fill.details->mesh.points)
            if (WClrConvert::ColorsAreSame(point.color, sought)) changed = true;
        if (changed)
            for (MeshPatch& point : fill.details.edit().mesh.points) ReplaceIn(point.color, sought, replacement);
        return changed;
    }
    switch (fill.kind) {
        case FILL_UNIFORM: return ReplaceIn(fill.color, sought, replacement);
        case FILL_FOUNTAIN:
            if (!On(options.fountain)) return false;
            for (const ColorStop& stop : fill.details->fountain.stops)
                if (WClrConvert::ColorsAreSame(stop.color, sought)) changed = true;
            if (changed)
                for (ColorStop& stop : fill.details.edit().fountain.stops) ReplaceIn(stop.color, sought, replacement);
            return changed;
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: {
            if (!On(options.twoColor)) return false;
            PatternFill pattern = fill.details->pattern;
            changed = ReplaceIn(pattern.foreground, sought, replacement);
            changed = ReplaceIn(pattern.background, sought, replacement) || changed;
            if (changed) fill.details.edit().pattern = std::move(pattern);
            return changed;
        }
        default: return false;
    }
}

}  // namespace

bool ReplaceOutlineColor(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                         const CFindInfo& searchRecord, std::uint32_t bits) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return false;
    const FindCriteria::ReplaceOptions& options = replaceRecord.uniformFill.replace;
    NodeData changed = *data;
    bool any = false;
    if ((options.target == 0 || options.target == 2) && (bits & FindMatcher::FillBit))
        any = ReplaceInFill(changed.fill, options, searchRecord.uniformFill.fill.color, replaceRecord.uniformFill.fill.color);
    if ((options.target == 1 || options.target == 2) && !changed.outline.IsNone() && (bits & FindMatcher::OutlineBit))
        any = ReplaceIn(changed.outline.color, searchRecord.outlineProperties.outline.color,
                        replaceRecord.outlineProperties.outline.color) || any;
    if (!any) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceColors);
    if (!transaction) return false;
    model->ModifyData(node, [&](NodeData& target) {
        target.fill = changed.fill;
        target.outline = changed.outline;
    });
    return TRALogTransaction(transaction);
}
