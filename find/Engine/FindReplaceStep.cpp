#include "find/Engine/FindReplaceStep.h"

#include "Colour/WClrConvert.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/ColourModelCriteria.h"
#include "find/Engine/FindColourCodes.h"
#include "find/Engine/FindMatchRules.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/TextAttributeMatch.h"
#include "DocEngine/Typefaces.h"
#include "Math/Units.h"
#include <algorithm>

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

// Converts the colour when the criteria choose it; true when it changed.
template <typename Chosen>
bool Convert(CLR_COLORSPEC& color, CLR_MODEL to, const Chosen& chosen) {
    if (!chosen(color)) return false;
    CLR_COLORSPEC converted = WClrConvert::ConvertColorSpec(color, to);
    if (converted == color) return false;
    color = std::move(converted);
    return true;
}

bool ConvertFill(Fill& fill, const CFindInfo& replace, const FindCriteria::FillKinds& kinds, CLR_MODEL to) {
    const FindCriteria::ReplaceOptions& options = replace.uniformFill.replace;
    auto chosen = [&](const CLR_COLORSPEC& c) { return ColourModelCriteria::FillColourChosen(c, kinds); };
    bool changed = false;
    if (fill.details->mesh.rows > 0) {
        if (!On(options.mesh)) return false;
        std::vector<MeshPatch> points = fill.details->mesh.points;
        for (MeshPatch& point : points) changed = Convert(point.color, to, chosen) || changed;
        if (changed) fill.details.edit().mesh.points = std::move(points);
        return changed;
    }
    switch (fill.kind) {
        case FILL_UNIFORM:
            return replace.fillKinds.kinds[FindCriteria::FillKinds::Uniform] != 0 && Convert(fill.color, to, chosen);
        case FILL_FOUNTAIN: {
            if (!On(options.fountain)) return false;
            std::vector<ColorStop> stops = fill.details->fountain.stops;
            for (ColorStop& stop : stops) changed = Convert(stop.color, to, chosen) || changed;
            if (changed) fill.details.edit().fountain.stops = std::move(stops);
            return changed;
        }
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: {
            if (!On(options.twoColor)) return false;
            PatternFill pattern = fill.details->pattern;
            changed = Convert(pattern.foreground, to, chosen);
            changed = Convert(pattern.background, to, chosen) || changed;
            if (changed) fill.details.edit().pattern = std::move(pattern);
            return changed;
        }
        default: return false;
    }
}

// Colour-model replacement: the chosen colours of the concerned parts go
// into the replacement colour type's model.
bool ReplaceColorModel(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                       const CFindInfo& searchRecord, std::uint32_t bits) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    const CLR_MODEL to = ColourModelCriteria::ModelOfColorType(replaceRecord.uniformFill.replace.colorType);
    if (!data || to == CLR_MODEL_NONE) return false;
    const std::uint32_t target = replaceRecord.uniformFill.replace.target;
    NodeData changed = *data;
    bool any = false;
    if ((target == 0 || target == 2) && (bits & FindMatcher::FillBit))
        any = ConvertFill(changed.fill, replaceRecord, searchRecord.fillKinds, to);
    if ((target == 1 || target == 2) && !changed.outline.IsNone() && (bits & FindMatcher::OutlineBit)) {
        auto chosen = [&](const CLR_COLORSPEC& c) { return ColourModelCriteria::OutlineColourChosen(c, searchRecord.outlineKinds); };
        any = Convert(changed.outline.color, to, chosen) || any;
    }
    if (!any) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceColorModel);
    if (!transaction) return false;
    model->ModifyData(node, [&](NodeData& target) {
        target.fill = changed.fill;
        target.outline = changed.outline;
    });
    return TRALogTransaction(transaction);
}

}  // namespace

namespace {

// The replace kinds of one object, as bits.
enum ReplaceKind : std::uint32_t { FillColour = 1, OutlineReplace = 2, FillModel = 4, OutlineModel = 8, TextAttributes = 16 };

std::uint32_t ReplaceMode(const CFRWFindPage& engine, const CFindInfo& replace, std::uint32_t bits) {
    const CLR_MODEL target = ColourModelCriteria::ModelOfColorType(replace.uniformFill.replace.colorType);
    std::uint32_t mode = 0;
    if (engine.colourReplacement) {
        const bool modelReplace = engine.colourModelFlag && target != CLR_MODEL_NONE;
        if (bits & FindMatcher::FillBit) mode |= modelReplace ? FillModel : FillColour;
        if (bits & FindMatcher::OutlineBit) mode |= modelReplace ? OutlineModel : OutlineReplace;
    }
    if (mode) return mode;
    auto kind = [&](int k) { return k < static_cast<int>(replace.kindValues.size()) && replace.kindValues[k] == 2; };
    if (replace.fillKinds.kinds[FindCriteria::FillKinds::Uniform] == 2) return FillColour;
    if (replace.outlineKinds.kinds[FindCriteria::OutlineKinds::PropertiesEnabled] == 2) return OutlineReplace;
    if (kind(FindCriteria::ArtisticTextKind) || kind(FindCriteria::ParagraphTextKind) || kind(FindCriteria::PathTextKind))
        return TextAttributes;
    if (target != CLR_MODEL_NONE) return replace.uniformFill.replace.target == 1 ? OutlineModel : FillModel;
    return 0;
}

// Characters coloured `sought` take the replacement.
bool ReplaceInText(TextContent& text, const CLR_COLORSPEC& sought, const CLR_COLORSPEC& replacement) {
    bool changed = ReplaceIn(text.base.color, sought, replacement);
    for (TextRun& run : text.runs) changed = ReplaceIn(run.attributes.color, sought, replacement) || changed;
    return changed;
}

// The outline a replace changes: a link group's is its first member's.
WNodeHandle OutlineOwner(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (data && data->treeType == TREE_LINK_GROUP)
        if (const WNodeHandle first = model.GetFirstChild(node)) return first;
    return node;
}

bool ReplaceOutline(const CFRWFindPage& engine, NodeData& data, const CFindInfo& replace) {
    if (data.outline.IsNone()) return false;
    const auto& put = replace.outlineProperties.values;
    const Outline& reference = replace.outlineProperties.outline;
    const NodeData before = data;
    if (On(put.colorCheck) || FindMatcher::BitmapColourRule(engine, data)) data.outline.color = reference.color;
    // A width that is no width would take the outline away: it is left.
    if (On(put.widthCheck) && reference.width > 0) data.outline.width = reference.width;
    if (On(put.overprintCheck) && put.overprintChoice <= 1)
        data.flags = put.overprintChoice == 0 ? data.flags | NODE_OVERPRINT_OUTLINE : data.flags & ~std::uint32_t(NODE_OVERPRINT_OUTLINE);
    if (On(put.scaleCheck) && put.scaleChoice <= 1 && data.outline.style->scaleWithObject != (put.scaleChoice == 0))
        data.outline.style.edit().scaleWithObject = put.scaleChoice == 0;
    return !(data == before);
}

bool ReplaceColorModel(const CFindInfo& search, NodeData& data, CLR_MODEL target, bool replaceMode) {
    const std::vector<ColourCode> codes = FindMatcher::BuildFillColourCodes(search, replaceMode);
    auto meets = [&](const CLR_COLORSPEC& colour) {
        return std::any_of(codes.begin(), codes.end(),
                           [&](const ColourCode& code) { return FindMatcher::ColourMatchesCode(code.model, code.palette, colour); });
    };
    auto convert = [&](CLR_COLORSPEC& colour) {
        const CLR_COLORSPEC converted = WClrConvert::ConvertColorSpec(colour, target);
        const bool changed = !(converted == colour);
        colour = converted;
        return changed;
    };
    Fill& fill = data.fill;
    bool changed = false;
    if (FindMatcher::IsMeshObject(data)) {
        for (MeshPatch& point : fill.details.edit().mesh.points)
            if (meets(point.color)) changed = convert(point.color) || changed;
        return changed;
    }
    switch (fill.kind) {
        case FILL_UNIFORM: return convert(fill.color);
        case FILL_FOUNTAIN: {
            // Once any colour meets the codes, every colour is converted.
            const auto& stops = fill.details->fountain.stops;
            if (std::none_of(stops.begin(), stops.end(), [&](const ColorStop& stop) { return meets(stop.color); })) return false;
            for (ColorStop& stop : fill.details.edit().fountain.stops) changed = convert(stop.color) || changed;
            return changed;
        }
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: {
            const PatternFill& pattern = fill.details->pattern;
            if (!meets(pattern.foreground) && !meets(pattern.background)) return false;
            PatternFill edited = pattern;
            changed = convert(edited.foreground);
            changed = convert(edited.background) || changed;
            if (changed) fill.details.edit().pattern = std::move(edited);
            return changed;
        }
        default: return false;
    }
}

// The replace record's artistic text attributes on every character.
bool ReplaceTextAttributes(NodeData& data, const CFindInfo& replace) {
    if (!IsTextObjectType(data.objectType)) return false;
    const TXT_Attributes put = FRWCToTXT_Attributes(replace.artisticText);
    if (!put.typeface && !put.styleBits && !put.size) return false;
    auto apply = [&](CharAttributes& a) {
        if (put.typeface) a.font = *put.typeface;
        if (put.styleBits) {
            a.bold = (*put.styleBits & (StyleBold | StyleBoldItalic)) != 0;
            a.italic = (*put.styleBits & (StyleItalic | StyleBoldItalic)) != 0;
        }
        if (put.size) a.size = *put.size / DocUnits::FromInches(1.0) * 72.0;
    };
    TextContent& text = data.geometry.text.edit();
    apply(text.base);
    for (TextRun& run : text.runs) apply(run.attributes);
    return true;
}

}  // namespace

bool ReplaceOutlineColor(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                         const CFindInfo& searchRecord, std::uint32_t bits) {
    if (ColourModelCriteria::IsModelReplacement(engine))
        return ReplaceColorModel(engine, node, replaceRecord, searchRecord, bits);
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle target = model ? FindMatcher::ResolveTarget(node) : WNodeHandle();
    const std::uint32_t mode = target ? ReplaceMode(engine, replaceRecord, bits) : 0;
    const NodeData* data = mode ? model->GetData(target) : nullptr;
    if (!data) return false;
    const FindCriteria::ReplaceOptions& options = replaceRecord.uniformFill.replace;
    const CLR_MODEL targetModel = ColourModelCriteria::ModelOfColorType(options.colorType);
    const WNodeHandle outlineNode = OutlineOwner(*model, target);
    NodeData changed = *data;
    NodeData outlined = outlineNode == target ? NodeData() : *model->GetData(outlineNode);
    NodeData& outlineData = outlineNode == target ? changed : outlined;
    bool any = false, text = false;
    const CLR_COLORSPEC& sought = searchRecord.uniformFill.fill.color;
    const CLR_COLORSPEC& replacement = replaceRecord.uniformFill.fill.color;
    if (mode & FillColour) {
        any = ReplaceInFill(changed.fill, options, sought, replacement);
        if (IsTextObjectType(changed.objectType)) any = ReplaceInText(changed.geometry.text.edit(), sought, replacement) || any;
    }
    if (mode & OutlineReplace) any = ReplaceOutline(engine, outlineData, replaceRecord) || any;
    if (mode & TextAttributes) {
        any = ReplaceTextAttributes(changed, replaceRecord) || any;
        text = true;  // the callers leave a text's box to its display
    }
    if ((mode & FillModel) && targetModel != CLR_MODEL_NONE)
        any = ReplaceColorModel(searchRecord, changed, targetModel, engine.replaceForm) || any;
    if ((mode & OutlineModel) && targetModel != CLR_MODEL_NONE && !outlineData.outline.IsNone()) {
        const CLR_COLORSPEC converted = WClrConvert::ConvertColorSpec(outlineData.outline.color, targetModel);
        any = !(converted == outlineData.outline.color) || any;
        outlineData.outline.color = converted;
    }
    if (!any) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceColors);
    if (!transaction) return false;
    model->SetData(target, changed);
    if (outlineNode != target) model->SetData(outlineNode, outlined);
    return TRALogTransaction(transaction) && !text;
}

bool ReplaceOutlineProperties(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || data->outline.IsNone()) return false;
    const auto& put = replaceRecord.outlineProperties.values;
    Outline outline = data->outline;
    std::uint32_t flags = data->flags;
    // A width that is no width would take the outline away: it is left.
    if (On(put.widthCheck) && replaceRecord.outlineProperties.outline.width > 0)
        outline.width = replaceRecord.outlineProperties.outline.width;
    if (On(put.overprintCheck) && put.overprintChoice <= 1)
        flags = put.overprintChoice == 0 ? flags | NODE_OVERPRINT_OUTLINE : flags & ~std::uint32_t(NODE_OVERPRINT_OUTLINE);
    if (On(put.scaleCheck) && put.scaleChoice <= 1 && outline.style->scaleWithObject != (put.scaleChoice == 0))
        outline.style.edit().scaleWithObject = put.scaleChoice == 0;
    if (outline == data->outline && flags == data->flags) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceOutline);
    if (!transaction) return false;
    model->ModifyData(node, [&](NodeData& target) {
        target.outline = outline;
        target.flags = flags;
    });
    return TRALogTransaction(transaction);
}

namespace {

// The replace record's attributes put into a character's.
void PutAttributes(CharAttributes& a, const std::uint32_t* put) {
    using FindCriteria::TextCriteria;
    if (put[TextCriteria::TypefaceCheck]) {
        const QvoString family = TypefaceName(static_cast<std::int32_t>(put[TextCriteria::LatinTypeface]));
        if (!family.empty()) a.font = family;
    }
    if (put[TextCriteria::WeightCheck]) {
        // The engine's characters have four styles; other weights leave them.
        switch (put[TextCriteria::StyleBits] & 0x3FFFFu) {
            case StyleRegular: a.bold = a.italic = false; break;
            case StyleItalic: a.bold = false, a.italic = true; break;
            case StyleBold: a.bold = true, a.italic = false; break;
            case StyleBoldItalic: a.bold = a.italic = true; break;
            default: break;
        }
    }
    // A size that is no size is left.
    const auto size = static_cast<std::int32_t>(put[TextCriteria::LatinSize]);
    if (put[TextCriteria::SizeCheck] && size > 0) a.size = DocUnits::ToInches(size) * 72.0;
}

const FindCriteria::TextCriteria& SoughtGroup(const NodeData& data, const CFindInfo& search) {
    if (data.objectType == OBJ_PARAGRAPH_TEXT) return search.paragraphText;
    return data.geometry.text->pathObject != 0 ? search.pathText : search.artisticText;
}

}  // namespace

bool ReplaceTextAttributes(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                           const CFindInfo& searchRecord) {
    CDrawlibDoc* document = engine.document;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || (data->objectType != OBJ_ARTISTIC_TEXT && data->objectType != OBJ_PARAGRAPH_TEXT)) return false;
    const TXT_Attributes sought = FRWCToTXT_Attributes(SoughtGroup(*data, searchRecord));
    const std::uint32_t* put = replaceRecord.artisticText.attributes;
    TextContent text = *data->geometry.text;
    // The characters found with the sought size, else with it one unit off.
    auto replaceWith = [&](double delta) {
        bool changed = false;
        size_t covered = 0;
        for (TextRun& run : text.runs) {
            covered += run.length;
            if (!run.length || !HasAttributes(run.attributes, sought, delta)) continue;
            PutAttributes(run.attributes, put);
            changed = true;
        }
        if (covered < std::max<size_t>(text.text.GetLength(), 1) && HasAttributes(text.base, sought, delta)) {
            PutAttributes(text.base, put);
            changed = true;
        }
        return changed;
    };
    if (!replaceWith(0) && !(sought.size && (replaceWith(-1) || replaceWith(1)))) return false;
    if (text == *data->geometry.text) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kFindReplaceTextAttributes);
    if (!transaction) return false;
    model->ModifyData(node, [&](NodeData& target) { target.geometry.text.edit() = text; });
    return TRALogTransaction(transaction);
}
