/*
 * Carries out the replacement on one found object and logs it as a transaction.
 * ReplaceOutlineColor resolves the node, has ReplaceMode turn the match bits and the replace
 * record into kinds of change, and runs the helper for each kind on copies of the node data. The
 * model is written only when a helper reports a change, and between creating and logging the
 * transaction, so an object that needs nothing leaves no undo step. The two other public functions
 * follow the same copy, compare and log path for outline properties and text attributes alone, on
 * the node exactly as given.
 */
#include "find/Engine/FindReplaceStep.h"

#include <algorithm>

#include "Colour/WClrConvert.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/ColourModelCriteria.h"
#include "find/Engine/ColourModelReplace.h"
#include "find/Engine/FindColourCodes.h"
#include "find/Engine/FindMatchRules.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/TextAttributeReplace.h"

namespace {

// The part switches of the replace options: nonzero on.
bool On(std::uint32_t option) { return option != 0; }

// The result tells that the sought colour was met, not that the value differs: replacing a colour
// by itself still reports true.
bool ReplaceIn(CLR_COLORSPEC& color, const CLR_COLORSPEC& sought, const CLR_COLORSPEC& replacement) {
    if (!WClrConvert::ColorsAreSame(color, sought)) return false;
    color = replacement;
    return true;
}

// Each part switch guards its own fill kind, and a switch that is off leaves the fill alone and
// returns false. A uniform fill has no switch here.
bool ReplaceInFill(Fill& fill, const FindCriteria::ReplaceOptions& options, const CLR_COLORSPEC& sought,
                   const CLR_COLORSPEC& replacement) {
    bool changed = false;
    // Mesh rows are tested before the fill kind, so a mesh never reaches the switch below.
    if (fill.details->mesh.rows > 0) {
        if (!On(options.mesh)) return false;
        // A read-only pass comes first so that edit() is called only when some point really has
        // the sought colour.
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
            // Same two passes as for the mesh: look first, then edit.
            for (const ColorStop& stop : fill.details->fountain.stops)
                if (WClrConvert::ColorsAreSame(stop.color, sought)) changed = true;
            if (changed)
                for (ColorStop& stop : fill.details.edit().fountain.stops) ReplaceIn(stop.color, sought, replacement);
            return changed;
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: {
            if (!On(options.twoColor)) return false;
            // Both colours are changed in a local copy, which is stored only if one of them
            // matched.
            PatternFill pattern = fill.details->pattern;
            changed = ReplaceIn(pattern.foreground, sought, replacement);
            // The call stands left of || so that it runs even when the foreground has already
            // changed; the other way round, the background would be skipped.
            changed = ReplaceIn(pattern.background, sought, replacement) || changed;
            if (changed) fill.details.edit().pattern = std::move(pattern);
            return changed;
        }
        default: return false;
    }
}

// The replace kinds of one object, as bits.
enum ReplaceKind : std::uint32_t { FillColour = 1, OutlineReplace = 2, FillModel = 4, OutlineModel = 8, TextAttributes = 16 };

// Settles which changes apply, from the strongest claim down: the colour-model mode of the replace
// page, then the groups the object matched, then the kinds marked in the replace record. Example:
// with colourReplacement and colourModelFlag on, a target model set and bits 6 (fill and outline),
// mode becomes 4 + 8 = 12; if IsModelReplacement also holds and the parts value is 1, FillModel is
// cleared and 8 is returned.
std::uint32_t ReplaceMode(const CFRWFindPage& engine, const CFindInfo& replace, std::uint32_t bits) {
    const CLR_MODEL target = ColourModelCriteria::ModelOfColorType(replace.uniformFill.replace.colorType);
    std::uint32_t mode = 0;
    if (engine.colourReplacement) {
        const bool modelReplace = engine.colourModelFlag && target != CLR_MODEL_NONE;
        if (bits & FindMatcher::FillBit) mode |= modelReplace ? FillModel : FillColour;
        if (bits & FindMatcher::OutlineBit) mode |= modelReplace ? OutlineModel : OutlineReplace;
    }
    // The replace page's colour-model mode converts only the parts it
    // concerns, and nothing else.
    if (ColourModelCriteria::IsModelReplacement(engine)) {
        // Here 0 means the fill, 1 the outline and 2 both; another value clears both model bits.
        const std::uint32_t parts = replace.uniformFill.replace.target;
        if (parts != 0 && parts != 2) mode &= ~std::uint32_t(FillModel);
        if (parts != 1 && parts != 2) mode &= ~std::uint32_t(OutlineModel);
        // This returns even when nothing is left, so the fallbacks below cannot bring back a part
        // that was ruled out.
        return mode & (FillModel | OutlineModel);
    }
    // Reached with mode 0 when colourReplacement is off or the object met neither the fill nor the
    // outline group.
    if (mode) return mode;
    // Only the value 2 selects a kind here, a plain nonzero flag does not; the size check keeps a
    // short kindValues from being read past its end.
    auto kind = [&](int k) { return k < static_cast<int>(replace.kindValues.size()) && replace.kindValues[k] == 2; };
    // The first hit wins, so a record that marks both the uniform fill and the outline properties
    // replaces the fill colour only.
    if (replace.fillKinds.kinds[FindCriteria::FillKinds::Uniform] == 2) return FillColour;
    if (replace.outlineKinds.kinds[FindCriteria::OutlineKinds::PropertiesEnabled] == 2) return OutlineReplace;
    if (kind(FindCriteria::ArtisticTextKind) || kind(FindCriteria::ParagraphTextKind) || kind(FindCriteria::PathTextKind))
        return TextAttributes;
    // Unlike the page's mode above, a target of 2 gives the fill alone here.
    if (target != CLR_MODEL_NONE) return replace.uniformFill.replace.target == 1 ? OutlineModel : FillModel;
    return 0;
}

// The fill-model replace of one object: the page's mode seeks the colours
// of its chosen models and palettes in the fill kinds it concerns; the
// matcher's, the colours of the search record's colour codes.
bool ReplaceFillModel(const CFRWFindPage& engine, const CFindInfo& replace, const CFindInfo& search, NodeData& data,
                      CLR_MODEL to) {
    using namespace ColourModelReplace;
    const bool mesh = FindMatcher::IsMeshObject(data);
    if (ColourModelCriteria::IsModelReplacement(engine)) {
        auto chosen = [&](const CLR_COLORSPEC& c) { return ColourModelCriteria::FillColourChosen(c, search.fillKinds); };
        return ConvertFill(data.fill, mesh, to, chosen, ConcernedParts(replace));
    }
    // The codes are built once per object, not once per colour. An empty list meets no colour, so
    // nothing is converted.
    const std::vector<ColourCode> codes = FindMatcher::BuildFillColourCodes(search, engine.replaceForm);
    auto meets = [&](const CLR_COLORSPEC& colour) {
        return std::any_of(codes.begin(), codes.end(),
                           [&](const ColourCode& code) { return FindMatcher::ColourMatchesCode(code.model, code.palette, colour); });
    };
    return ConvertFill(data.fill, mesh, to, meets, FillParts());
}

// The sought attributes of a text: those of its kind's text group.
const FindCriteria::TextCriteria& SoughtGroup(const NodeData& data, const CFindInfo& search) {
    // The object type settles paragraph text; other text counts as path text when it has a path
    // object, else as artistic text.
    if (data.objectType == OBJ_PARAGRAPH_TEXT) return search.paragraphText;
    return data.geometry.text->pathObject != 0 ? search.pathText : search.artisticText;
}

// Works on a copy of the text, so `data` stays as it was when no sought attribute is found. The
// new attributes come from the replace record's artisticText group whatever the kind of text,
// while the sought ones depend on the kind.
bool ReplaceTextAttributes(NodeData& data, const CFindInfo& replace, const CFindInfo& search) {
    if (!IsTextObjectType(data.objectType)) return false;
    TextContent text = *data.geometry.text;
    if (!ReplaceTextAttributesIn(text, FRWCToTXT_Attributes(SoughtGroup(data, search)), replace.artisticText)) return false;
    data.geometry.text = std::move(text);
    return true;
}

// Characters coloured `sought` take the replacement.
bool ReplaceInText(TextContent& text, const CLR_COLORSPEC& sought, const CLR_COLORSPEC& replacement) {
    // The base colour and the runs are tested independently, so a run can change while the base
    // stays. The call again precedes || to reach every run.
    bool changed = ReplaceIn(text.base.color, sought, replacement);
    for (TextRun& run : text.runs) changed = ReplaceIn(run.attributes.color, sought, replacement) || changed;
    return changed;
}

// The outline a replace changes: a link group's is its first member's.
WNodeHandle OutlineOwner(const CDrawModel& model, const WNodeHandle& node) {
    // An empty link group falls back to the node itself.
    const NodeData* data = model.GetData(node);
    if (data && data->treeType == TREE_LINK_GROUP)
        if (const WNodeHandle first = model.GetFirstChild(node)) return first;
    return node;
}

// The width, overprint and scaling the replace record's outline switches
// put on the object's outline.
void PutOutlineProperties(NodeData& data, const CFindInfo& replace) {
    const auto& put = replace.outlineProperties.values;
    const Outline& reference = replace.outlineProperties.outline;
    // A width that is no width would take the outline away: it is left.
    if (On(put.widthCheck) && reference.width > 0) data.outline.width = reference.width;
    // Choice 0 sets the overprint flag and 1 clears it; a larger choice means no decision and
    // keeps the present flag.
    if (On(put.overprintCheck) && put.overprintChoice <= 1)
        data.flags = put.overprintChoice == 0 ? data.flags | NODE_OVERPRINT_OUTLINE : data.flags & ~std::uint32_t(NODE_OVERPRINT_OUTLINE);
    // Comparing first keeps edit() from being called when scaling already has the wanted value.
    if (On(put.scaleCheck) && put.scaleChoice <= 1 && data.outline.style->scaleWithObject != (put.scaleChoice == 0))
        data.outline.style.edit().scaleWithObject = put.scaleChoice == 0;
}

// An object without an outline is refused at once, so a replace never gives it one. Otherwise the
// outline takes the reference colour without comparing its old colour with the sought one; the
// match bits or the replace record have already chosen the object.
bool ReplaceOutline(const CFRWFindPage& engine, NodeData& data, const CFindInfo& replace) {
    if (data.outline.IsNone()) return false;
    // A snapshot decides the result, so putting values the outline already has reports no change.
    const NodeData before = data;
    // The bitmap rule sets the colour even when the colour switch is off.
    if (On(replace.outlineProperties.values.colorCheck) || FindMatcher::BitmapColourRule(engine, data))
        data.outline.color = replace.outlineProperties.outline.color;
    PutOutlineProperties(data, replace);
    return !(data == before);
}

}  // namespace

// Returns true when a change was logged and no text attributes were involved. False therefore does
// not prove that the object is unchanged.
bool ReplaceOutlineColor(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                         const CFindInfo& searchRecord, std::uint32_t bits) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle target = model ? FindMatcher::ResolveTarget(node) : WNodeHandle();
    // A missing document, model or live node, or a mode of 0, all lead to null data and the early
    // exit.
    const std::uint32_t mode = target ? ReplaceMode(engine, replaceRecord, bits) : 0;
    const NodeData* data = mode ? model->GetData(target) : nullptr;
    if (!data) return false;
    const FindCriteria::ReplaceOptions& options = replaceRecord.uniformFill.replace;
    const CLR_MODEL targetModel = ColourModelCriteria::ModelOfColorType(options.colorType);
    const WNodeHandle outlineNode = OutlineOwner(*model, target);
    NodeData changed = *data;
    // When the outline belongs to the node itself, fill and outline changes must gather in the
    // same copy, or the second write would undo the first. Only a link group's member gets a copy
    // of its own.
    NodeData outlined = outlineNode == target ? NodeData() : *model->GetData(outlineNode);
    NodeData& outlineData = outlineNode == target ? changed : outlined;
    bool any = false, text = false;
    const CLR_COLORSPEC& sought = searchRecord.uniformFill.fill.color;
    const CLR_COLORSPEC& replacement = replaceRecord.uniformFill.fill.color;
    if (mode & FillColour) {
        any = ReplaceInFill(changed.fill, options, sought, replacement);
        // A text object's colour is sought in its characters as well as in its fill, and either
        // one is enough.
        if (IsTextObjectType(changed.objectType)) any = ReplaceInText(changed.geometry.text.edit(), sought, replacement) || any;
    }
    // Every helper call stands before `|| any`, so an earlier success does not skip a later kind
    // of change.
    if (mode & OutlineReplace) any = ReplaceOutline(engine, outlineData, replaceRecord) || any;
    if (mode & TextAttributes) {
        any = ReplaceTextAttributes(changed, replaceRecord, searchRecord) || any;
        text = true;  // the callers leave a text's box to its display
    }
    // ReplaceMode can hand on a model bit without a target model, so the conversion is guarded
    // here.
    if ((mode & FillModel) && targetModel != CLR_MODEL_NONE)
        any = ReplaceFillModel(engine, replaceRecord, searchRecord, changed, targetModel) || any;
    if ((mode & OutlineModel) && targetModel != CLR_MODEL_NONE)
        any = ColourModelReplace::ConvertOutline(outlineData.outline, targetModel) || any;
    if (!any) return false;
    // The colour-model mode keeps an undo kind of its own.
    const int kind = ColourModelCriteria::IsModelReplacement(engine) ? TransactionKind::kFindReplaceColorModel
                                                                      : TransactionKind::kFindReplaceColors;
    // Created before either SetData, so the object and its outline owner change within one
    // transaction.
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    model->SetData(target, changed);
    if (outlineNode != target) model->SetData(outlineNode, outlined);
    // Logging comes first in the expression, so a text replacement is still logged although the
    // result is then false.
    return TRALogTransaction(transaction) && !text;
}

// Applies width, overprint and scaling but no colour, and neither resolves a lens group nor looks
// for a link group's member.
bool ReplaceOutlineProperties(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || data->outline.IsNone()) return false;
    NodeData changed = *data;
    PutOutlineProperties(changed, replaceRecord);
    // Outline and flags are all that PutOutlineProperties can alter, so comparing these two is
    // enough.
    if (changed.outline == data->outline && changed.flags == data->flags) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceOutline);
    if (!transaction) return false;
    // Only the two altered fields are written, leaving the rest of the node's data to the model.
    model->ModifyData(node, [&](NodeData& target) {
        target.outline = changed.outline;
        target.flags = changed.flags;
    });
    return TRALogTransaction(transaction);
}

// Unlike the text branch of ReplaceOutlineColor, this returns true once the change is logged.
bool ReplaceTextAttributes(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                           const CFindInfo& searchRecord) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return false;
    NodeData changed = *data;
    // Three arguments pick the local helper, which also turns away nodes that are not text.
    if (!ReplaceTextAttributes(changed, replaceRecord, searchRecord)) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceTextAttributes);
    if (!transaction) return false;
    model->ModifyData(node, [&](NodeData& target) { target.geometry.text = changed.geometry.text; });
    return TRALogTransaction(transaction);
}
