#include "find/Engine/FindMatcher.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <unordered_set>

#include "Colour/WClrConvert.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/DrawText.h"
#include "Math/Units.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/ColourModelCriteria.h"
#include "find/Engine/TextAttributeMatch.h"

using namespace FindCriteria;

namespace {

// Decimal places of the width tolerance of outline comparisons.
constexpr int kWidthPrecision = 3;

bool Any(const std::uint32_t* values, int count) { return std::any_of(values, values + count, [](auto v) { return v != 0; }); }

const NodeData* DataOf(const WNodeHandle& node) { return CDrawModel::LiveData(node); }

bool TextsEqual(const QvoString& a, const QvoString& b, bool matchCase) {
    if (matchCase) return a == b;
    if (a.GetLength() != b.GetLength()) return false;
    for (size_t i = 0; i < a.GetLength(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

// The fill-kind position of group 1 that an object's fill stands at; -1 for
// fills the criteria have no place for.
int FillPosition(const NodeData& data) {
    if (data.objectType == OBJ_MESH || data.fill.details->mesh.rows > 0) return FillKinds::Mesh;
    switch (data.fill.kind) {
        case FILL_NONE: return FillKinds::NoFill;
        case FILL_UNIFORM: return FillKinds::Uniform;
        case FILL_FOUNTAIN: return FillKinds::Fountain;
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: return FillKinds::TwoColorPattern;
        case FILL_BITMAP_PATTERN: return FillKinds::BitmapPattern;
        case FILL_VECTOR_PATTERN: return FillKinds::VectorPattern;
        case FILL_TEXTURE: return FillKinds::Texture;
        case FILL_POSTSCRIPT: return FillKinds::PostScript;
        default: return -1;
    }
}

using ColourModelCriteria::ModelPlace;

bool IsNamedColor(const CLR_COLORSPEC& color) { return color.model == CLR_MODEL_SPOT || color.model == CLR_MODEL_PALETTE; }

// The colours of a fill that colour criteria look at.
std::vector<CLR_COLORSPEC> FillColors(const Fill& fill) {
    if (fill.details->mesh.rows > 0) {
        std::vector<CLR_COLORSPEC> colors;
        for (const MeshPatch& point : fill.details->mesh.points) colors.push_back(point.color);
        return colors;
    }
    switch (fill.kind) {
        case FILL_UNIFORM: return {fill.color};
        case FILL_FOUNTAIN: {
            std::vector<CLR_COLORSPEC> colors;
            for (const ColorStop& stop : fill.details->fountain.stops) colors.push_back(stop.color);
            return colors;
        }
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT:
            return {fill.details->pattern.foreground, fill.details->pattern.background};
        default: return {};
    }
}

// Model and palette criteria of fills (first = the place of "CMY" in the
// kinds) and outlines alike.
bool ColorsMeetModelCriteria(const std::vector<CLR_COLORSPEC>& colors, const std::uint32_t* kinds, int firstModel,
                             bool modelCriteria, bool paletteCriteria, int firstPalette, int lastPalette) {
    if (!modelCriteria && !paletteCriteria) return true;
    // Palettes are not told apart here: a named colour meets any chosen one.
    const bool anyPalette = Any(kinds + firstPalette, lastPalette - firstPalette + 1);
    for (const CLR_COLORSPEC& color : colors) {
        const int place = ModelPlace(color.model);
        if (modelCriteria && place >= 0 && kinds[firstModel + place]) return true;
        if (paletteCriteria && IsNamedColor(color) && anyPalette) return true;
    }
    return false;
}

// In a replace-form search, the fills the replace record concerns.
bool FillConcerned(const CFRWFindPage& engine, const Fill& fill) {
    const CFindInfo* replace = CFindInfo::ReplaceInstance();
    if (!engine.replaceForm || !replace) return true;
    const ReplaceOptions& options = replace->uniformFill.replace;
    if (fill.details->mesh.rows > 0) return options.mesh != 0;
    switch (fill.kind) {
        case FILL_UNIFORM: return replace->fillKinds.kinds[FillKinds::Uniform] != 0;
        case FILL_FOUNTAIN: return options.fountain != 0;
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: return options.twoColor != 0;
        default: return false;
    }
}

// Colour-model replacement: a concerned fill with a colour of a chosen model
// or palette (any colour with the any-model switch).
bool MatchFillModel(const CFRWFindPage& engine, const NodeData& data, const CFindInfo& record) {
    if (!FillConcerned(engine, data.fill)) return false;
    const std::vector<CLR_COLORSPEC> colors = FillColors(data.fill);
    return std::any_of(colors.begin(), colors.end(),
                       [&](const CLR_COLORSPEC& c) { return ColourModelCriteria::FillColourChosen(c, record.fillKinds); });
}

bool MatchFill(const CFRWFindPage& engine, const NodeData& data, const CFindInfo& record) {
    if (ColourModelCriteria::IsModelReplacement(engine)) return MatchFillModel(engine, data, record);
    const std::uint32_t* kinds = record.fillKinds.kinds;
    const int position = FillPosition(data);
    if (Any(kinds, FillKinds::Mesh + 1) && (position < 0 || !kinds[position])) return false;
    const UniformFill& uniform = record.uniformFill;
    if (engine.colourFlag && uniform.colorCheck) {
        const std::vector<CLR_COLORSPEC> colors = FillColors(data.fill);
        const bool found = std::any_of(colors.begin(), colors.end(), [&](const CLR_COLORSPEC& c) {
            return WClrConvert::ColorsAreSame(c, uniform.fill.color);
        });
        if (!found) return false;
    }
    if (uniform.overprintCheck && ((data.flags & NODE_OVERPRINT_FILL) != 0) != (uniform.overprintChoice == 0)) return false;
    if (!engine.colourModelFlag) return true;
    return ColorsMeetModelCriteria(FillColors(data.fill), kinds, FillKinds::FirstModel, kinds[FillKinds::ModelCriteria] != 0,
                                   kinds[FillKinds::PaletteCriteria] != 0, FillKinds::FirstPalette, FillKinds::LastPalette);
}

bool WidthMatches(const OutlineProperties& props, double width) {
    const double tolerance = UNITConvertUnitToBase(static_cast<int>(props.values.widthUnit), 1.0, 10 * std::pow(10.0, -kWidthPrecision));
    const double difference = width - props.outline.width;
    switch (props.values.widthComparison) {
        case OutlineProperties::Wider: return std::fabs(difference) > tolerance && difference > 0;
        case OutlineProperties::Narrower: return std::fabs(difference) > tolerance && difference < 0;
        case OutlineProperties::Equal: return std::fabs(difference) <= tolerance;
        default: return false;
    }
}

bool MatchOutlineProperties(const NodeData& data, const CFindInfo& record) {
    const OutlineProperties& props = record.outlineProperties;
    const auto& v = props.values;
    if (v.widthCheck && !WidthMatches(props, data.outline.width)) return false;
    if (v.overprintCheck) {
        if (v.overprintChoice > 1) return false;
        if (((data.flags & NODE_OVERPRINT_OUTLINE) != 0) != (v.overprintChoice == 0)) return false;
    }
    if (v.scaleCheck) {
        if (v.scaleChoice > 1) return false;
        if (data.outline.style->scaleWithObject != (v.scaleChoice == 0)) return false;
    }
    if (v.colorCheck && !WClrConvert::ColorsAreSame(data.outline.color, props.outline.color)) return false;
    if (v.behindFillCheck && data.outline.style->behindFill != (v.behindFillChoice == 0)) return false;
    if (v.capsCheck && data.outline.style->cap != v.capsChoice) return false;
    return true;
}

bool MatchOutline(const CFRWFindPage& engine, const NodeData& data, const CFindInfo& record) {
    const std::uint32_t* kinds = record.outlineKinds.kinds;
    if (data.outline.IsNone()) return kinds[OutlineKinds::NoOutline] != 0;
    if (ColourModelCriteria::IsModelReplacement(engine))
        return ColourModelCriteria::OutlineColourChosen(data.outline.color, record.outlineKinds);
    const bool modelCriteria = kinds[OutlineKinds::ModelCriteria] != 0, paletteCriteria = kinds[OutlineKinds::PaletteCriteria] != 0;
    const std::uint32_t properties = kinds[OutlineKinds::PropertiesEnabled];
    bool matches = properties == 1 || (properties == 2 && MatchOutlineProperties(data, record)) ||
                   (properties == 0 && (modelCriteria || paletteCriteria));
    if (properties == 0 && !modelCriteria && !paletteCriteria) matches = false;
    if (matches && engine.colourModelFlag)
        matches = ColorsMeetModelCriteria({data.outline.color}, kinds, OutlineKinds::FirstModel, modelCriteria,
                                          paletteCriteria, OutlineKinds::FirstPalette, OutlineKinds::LastPalette);
    return matches;
}

bool MatchNames(const NodeData& data, const CFindInfo& record) {
    const NamesAndStyles& names = record.namesAndStyles;
    if (names.byName && !TextsEqual(data.name, FindFieldText(names.objectName), names.matchCase != 0)) return false;
    if (names.byStyle && !TextsEqual(data.extras->styleName, FindFieldText(names.styleName), names.matchCase != 0)) return false;
    return names.byName || names.byStyle;
}

bool HasEffect(const NodeData& data, int effect) {
    const bool link = data.treeType == TREE_LINK_GROUP;
    switch (effect) {
        case SpecialEffects::Envelope: return link && data.geometry.link->kind == LinkRecord::Envelope;
        case SpecialEffects::Blend: return link && data.geometry.link->kind == LinkRecord::Blend;
        case SpecialEffects::Extrude: return link && data.geometry.link->kind == LinkRecord::Extrude;
        case SpecialEffects::Contour: return link && data.geometry.link->kind == LinkRecord::Contour;
        case SpecialEffects::DropShadow: return link && data.geometry.link->kind == LinkRecord::DropShadow;
        case SpecialEffects::Cradlet: return IsContainer(data);
        case SpecialEffects::Transparency: return data.transparency > 0;
        default: return false;
    }
}

bool MatchEffects(const NodeData& data, const CFindInfo& record) {
    bool any = false, all = true;
    for (int effect = 0; effect < SpecialEffects::Count; ++effect) {
        if (!record.effects.effects[effect]) continue;
        const bool has = HasEffect(data, effect);
        any = any || has;
        all = all && has;
    }
    return record.effects.searchType == 0 ? all : any;
}

// The object-kind value that selects the object, and its detailed group.
struct KindChoice {
    std::uint32_t value = 0;
    int kind = -1;
};

KindChoice KindOf(const NodeData& data, const CFindInfo& record) {
    auto value = [&](int kind) { return kind < static_cast<int>(record.kindValues.size()) ? record.kindValues[kind] : 0u; };
    switch (data.objectType) {
        case OBJ_CURVE: return {value(CurveKind), CurveKind};
        case OBJ_RECTANGLE: return {value(RectangleKind), RectangleKind};
        case OBJ_ELLIPSE: return {value(EllipseKind), EllipseKind};
        case OBJ_POLYGON: {
            const int kind = data.geometry.star ? StarKind : PolygonKind;
            return {value(kind), kind};
        }
        case OBJ_ARTISTIC_TEXT:
            if (data.geometry.text->pathObject != 0) {
                // Either entry selects fitted text; its details are always those of text on a path.
                const std::uint32_t v = std::max(value(ArtisticTextKind), value(PathTextKind));
                return {v, PathTextKind};
            }
            return {value(ArtisticTextKind), ArtisticTextKind};
        case OBJ_PARAGRAPH_TEXT: return {value(ParagraphTextKind), ParagraphTextKind};
        case OBJ_BITMAP_IMAGE: return {value(BitmapKind), BitmapKind};
        case OBJ_OLE: return {value(OleKind), OleKind};
        default: return {};
    }
}

bool Compare(double actual, double sought, std::uint32_t comparison) {
    const double tolerance = 0.5;
    switch (comparison) {
        case 0: return actual > sought + tolerance;
        case 1: return actual < sought - tolerance;
        default: return std::fabs(actual - sought) <= tolerance;
    }
}

bool MatchText(const TextContent& text, const TextCriteria& criteria) {
    if (criteria.searchText && text.text.view().find(FindFieldText(criteria.text).view()) == std::wstring_view::npos)
        return false;
    return TextHasAttributes(text, FRWCToTXT_Attributes(criteria));
}

bool MatchDetails(const NodeData& data, int kind, const CFindInfo& record) {
    const Geometry& g = data.geometry;
    switch (kind) {
        case CurveKind:
        {
            const auto& nodes = g.path.nodes();
            const auto count = std::count_if(nodes.begin(), nodes.end(), [](const CurveNode& n) { return n.kind != CurveNode::Control; });
            return !record.curve.nodeCountCheck || Compare(static_cast<double>(count), record.curve.nodeCount, record.curve.comparison);
        }
        case RectangleKind:
            return (!record.rectangle.widthCheck || Compare(g.w, record.rectangle.width, 2)) &&
                   (!record.rectangle.heightCheck || Compare(g.h, record.rectangle.height, 2));
        case EllipseKind:
            return (!record.ellipse.typeCheck || static_cast<std::uint32_t>(g.arcKind) == record.ellipse.typeValue) &&
                   (!record.ellipse.widthCheck || Compare(g.w, record.ellipse.width, 2)) &&
                   (!record.ellipse.heightCheck || Compare(g.h, record.ellipse.height, 2));
        case ArtisticTextKind: return MatchText(*g.text, record.artisticText);
        case ParagraphTextKind: return MatchText(*g.text, record.paragraphText);
        case PathTextKind: return MatchText(*g.text, record.pathText);
        default: return true;
    }
}

bool MatchKind(const NodeData& data, const CFindInfo& record) {
    const KindChoice choice = KindOf(data, record);
    if (choice.value == 0) return false;
    return choice.value == 1 || MatchDetails(data, choice.kind, record);
}

bool IsBitmap(const NodeData& data) { return data.objectType == OBJ_BITMAP_IMAGE; }

// Leaf objects in tree order, members and contents before their group.
void Visit(const CDrawModel& model, const WNodeHandle& node, std::vector<WNodeHandle>& out) {
    for (WNodeHandle child = model.GetFirstChild(node); !child.IsNull(); child = model.GetNext(child)) Visit(model, child, out);
    out.push_back(node);
}

void Collect(CFRWFindPage& engine, const CDrawModel& model, const WNodeHandle& parent, const CFindInfo& record,
             std::unordered_set<std::uintptr_t>& found) {
    for (WNodeHandle child = model.GetFirstChild(parent); !child.IsNull(); child = model.GetNext(child)) {
        if (found.count(child.GetId())) break;  // the rest of the chain is in already
        if (!model.GetFirstChild(child).IsNull()) Collect(engine, model, child, record, found);
        if (FindMatcher::MatchObject(engine, child, record)) {
            engine.results.push_back(child);
            found.insert(child.GetId());
        }
    }
}

bool LayerIsSearched(const NodeData& layer) { return !(layer.flags & (NODE_HIDDEN | NODE_LOCKED)) && !layer.layer->guides; }

}  // namespace

namespace FindMatcher {

void Start(CFRWFindPage& engine, const CFindInfo& record) {
    engine.namesOrStylesTest = record.namesOrStyles || record.namesAndStyles.byName || record.namesAndStyles.byStyle;
    const bool others = !engine.namesOrStylesTest;
    engine.objectKindTest = others && !record.anyKind && Any(record.kindValues.data(), static_cast<int>(record.kindValues.size()));
    engine.fillTest = others && Any(record.fillKinds.kinds, FillKinds::PaletteCriteria + 1);
    engine.outlineTest = others && Any(record.outlineKinds.kinds, OutlineKinds::PaletteCriteria + 1);
    engine.effectsTest = others && Any(record.effects.effects, SpecialEffects::Count);
    engine.results.clear();
    CDrawlibDoc* document = engine.document;
    if (!document || !document->GetDrawModel()) return;
    const CDrawModel& model = *document->GetDrawModel();
    if (engine.selectionOnly) {
        if (!engine.snapshotTaken || engine.snapshotDocument != document || engine.restart) {
            engine.snapshot = model.GetSelection();
            engine.snapshotDocument = document;
            engine.snapshotTaken = true;
        }
        for (const WNodeHandle& selected : engine.snapshot) {
            if (!CDrawModel::IsAlive(selected)) continue;
            std::vector<WNodeHandle> leaves;
            Visit(model, selected, leaves);
            for (const WNodeHandle& leaf : leaves)
                if (model.GetFirstChild(leaf).IsNull() && MatchObject(engine, leaf, record)) engine.results.push_back(leaf);
        }
        return;
    }
    std::unordered_set<std::uintptr_t> found;
    for (int number : engine.pages) {
        const WNodeHandle page = PAGE_GetNode(document, number);
        if (page.IsNull() || number <= 0) continue;
        for (WNodeHandle layer = model.GetLastChild(page); !layer.IsNull(); layer = model.GetPrevious(layer)) {
            const NodeData* data = model.GetData(layer);
            if (data && data->treeType == TREE_LAYER && LayerIsSearched(*data)) Collect(engine, model, layer, record, found);
        }
    }
}

bool MatchObject(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& record) {
    if (engine.colourReplacement) {
        std::uint32_t bits = 0;
        return MatchPropertyGroups(engine, bits, node, record) != 0;
    }
    const NodeData* data = DataOf(node);
    if (!data || IsStructuralTreeType(data->treeType) || data->objectType == OBJ_GUIDELINE) return false;
    if (!engine.effectsTest && !engine.namesOrStylesTest && !engine.objectKindTest && !engine.fillTest && !engine.outlineTest)
        return false;
    if (engine.effectsTest && !MatchEffects(*data, record)) return false;
    if (engine.namesOrStylesTest && !MatchNames(*data, record)) return false;
    if (engine.objectKindTest && !MatchKind(*data, record)) return false;
    // Groups carry no fill or outline of their own.
    const bool shape = data->treeType == TREE_OBJECT;
    if (engine.fillTest && (!shape || !MatchFill(engine, *data, record))) return false;
    if (engine.outlineTest && (!shape || !MatchOutline(engine, *data, record))) return false;
    return true;
}

std::uint32_t MatchPropertyGroups(CFRWFindPage& engine, std::uint32_t& bits, const WNodeHandle& node, const CFindInfo& record) {
    bits = 0;
    const NodeData* data = DataOf(node);
    if (!data || IsStructuralTreeType(data->treeType) || data->objectType == OBJ_GUIDELINE) return 0;
    const bool shape = data->treeType == TREE_OBJECT;
    const CFindInfo* replace = CFindInfo::ReplaceInstance();
    const bool bitmapsCount = !IsBitmap(*data) || !engine.replaceForm || (replace && replace->uniformFill.replace.bitmap != 0);
    if (engine.effectsTest && MatchEffects(*data, record)) bits |= EffectsBit;
    if (engine.namesOrStylesTest && MatchNames(*data, record)) bits |= NamesBit;
    if (engine.objectKindTest && MatchKind(*data, record)) bits |= KindBit;
    if (engine.fillTest && shape && bitmapsCount && MatchFill(engine, *data, record)) bits |= FillBit;
    if (engine.outlineTest && shape && bitmapsCount && MatchOutline(engine, *data, record)) bits |= OutlineBit;
    return bits;
}

}  // namespace FindMatcher
