// The fill and outline groups of the matcher.
#include <algorithm>
#include <cmath>

#include "Colour/WClrConvert.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/ObjectBounds.h"
#include "Raster/BitmapModes.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/ColourModelCriteria.h"
#include "find/Engine/ColourModelReplace.h"
#include "find/Engine/FindColourCodes.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/FindMatchRules.h"

using namespace FindCriteria;

namespace FindMatcher {

namespace {

bool IsTwoColor(int kind) { return kind == FILL_TWO_COLOR_PATTERN || kind == FILL_TWO_COLOR_PATTERN_ALT; }

// CMYK colours kept in percent or in 0-255 steps compare in the 0-255
// form, so two forms of one ink mix are the same colour.
bool SameColour(const CLR_COLORSPEC& a, const CLR_COLORSPEC& b) {
    if (a.IsCMYK() && b.IsCMYK())
        return WClrConvert::ColorsAreSame(WClrConvert::ConvertColorSpec(a, CLR_MODEL_CMYK255),
                                          WClrConvert::ConvertColorSpec(b, CLR_MODEL_CMYK255));
    return WClrConvert::ColorsAreSame(a, b);
}

// Runs need not cover the whole text: with 10 characters and runs of 4 and 3, the last 3 have no
// run, so the base colour is compared as well. When the runs cover everything the base colour is
// left out, and runs of no length are skipped.
bool TextHoldsColour(const NodeData& data, const CLR_COLORSPEC& colour) {
    if (!IsTextObjectType(data.objectType)) return false;
    const TextContent& text = *data.geometry.text;
    if (text.text.IsEmpty()) return false;
    size_t covered = 0;
    for (const TextRun& run : text.runs) {
        if (run.length > 0 && SameColour(run.attributes.color, colour)) return true;
        covered += run.length;
    }
    return covered < text.text.GetLength() && SameColour(text.base.color, colour);
}

// State 1 takes any uniform fill and 2 compares the details below. With colourRule the details are
// compared even when the state is 0 or 1, so the state alone then neither accepts nor refuses.
bool MatchUniformFill(const CFindInfo& record, const NodeData& data, bool colourRule) {
    const UniformFill& uniform = record.uniformFill;
    const std::uint32_t state = record.fillKinds.kinds[FillKinds::Uniform];
    if (state != 2 && !colourRule) return state == 1;
    if (uniform.colorCheck && !SameColour(data.fill.color, uniform.fill.color) && !TextHoldsColour(data, uniform.fill.color))
        return false;
    // The overprint choice narrows the colour's matches; it never stands in
    // for them.
    if (uniform.overprintCheck) {
        // This block returns on each path, so a check added later belongs above it. Choice 0 wants
        // the overprint flag set, 1 wants it clear, and any other choice matches nothing.
        const bool overprint = (data.flags & NODE_OVERPRINT_FILL) != 0;
        if (uniform.overprintChoice == 0) return overprint;
        if (uniform.overprintChoice == 1) return !overprint;
        return false;
    }
    return true;
}

// Colour-model replacement: a concerned fill with a colour of a chosen model
// or palette (any colour with the any-model switch); in a search that is
// not of the replace form, every fill kind is concerned.
bool MatchFillModel(const CFRWFindPage& engine, const NodeData& data, const CFindInfo& record) {
    const CFindInfo* replace = CFindInfo::ReplaceInstance();
    // Two records meet here: the search record says which colours are sought, the replace record
    // in which kinds of fill. Without a replace record the FillParts defaults concern all four
    // kinds.
    const ColourModelReplace::FillParts parts =
        engine.replaceForm && replace ? ColourModelReplace::ConcernedParts(*replace) : ColourModelReplace::FillParts();
    auto chosen = [&](const CLR_COLORSPEC& c) { return ColourModelCriteria::FillColourChosen(c, record.fillKinds); };
    return ColourModelReplace::SeeksFill(data.fill, IsMeshObject(data), chosen, parts);
}

const Fill* SlotFill(const CFindInfo& record, PatternSlot slot) {
    const auto& handle = record.patterns[slot].handle;
    return handle ? &handle->GetFill() : nullptr;
}

bool MatchFillSlot(std::uint32_t state, const Fill* slotFill, const Fill& objectFill) {
    if (state == 1) return true;
    return state == 2 && CompareFills(slotFill, &objectFill) == 0;
}

bool AnyColour(const std::vector<CLR_COLORSPEC>& colours, const CLR_COLORSPEC& sought) {
    return std::any_of(colours.begin(), colours.end(), [&](const CLR_COLORSPEC& c) { return SameColour(c, sought); });
}

std::vector<CLR_COLORSPEC> FountainColours(const Fill& fill) {
    std::vector<CLR_COLORSPEC> colours;
    for (const ColorStop& stop : fill.details->fountain.stops) colours.push_back(stop.color);
    return colours;
}

std::vector<CLR_COLORSPEC> MeshColours(const Fill& fill) {
    std::vector<CLR_COLORSPEC> colours;
    for (const MeshPatch& point : fill.details->mesh.points) colours.push_back(point.color);
    return colours;
}

// In the replace form, fountain and two-colour fills are matched by any one of their colours
// against the uniform reference colour, and only in state 2; otherwise the whole fill is compared
// with the one in the record's slot. A kind with no case here, such as the hatch CompareFills
// knows, matches nothing.
bool MatchFillKind(const CFRWFindPage& engine, const CFindInfo& record, const NodeData& data, bool colourRule) {
    const std::uint32_t* kinds = record.fillKinds.kinds;
    const Fill& fill = data.fill;
    const CLR_COLORSPEC& reference = record.uniformFill.fill.color;
    switch (fill.kind) {
        case FILL_NONE:
            // A bitmap without a fill counts as unfilled only at one bit per pixel and outside
            // DeviceN; other bitmaps are refused here before the NoFill state is asked.
            if (data.objectType == OBJ_BITMAP_IMAGE && (IsDeviceNBitmap(data) || BitsPerPixel(data) != 1)) return false;
            return kinds[FillKinds::NoFill] == 1;
        case FILL_UNIFORM: return MatchUniformFill(record, data, colourRule);
        case FILL_FOUNTAIN:
            if (engine.replaceForm) return kinds[FillKinds::Fountain] == 2 && AnyColour(FountainColours(fill), reference);
            return MatchFillSlot(kinds[FillKinds::Fountain], SlotFill(record, FountainSlot), fill);
        case FILL_POSTSCRIPT: return MatchFillSlot(kinds[FillKinds::PostScript], SlotFill(record, PostScriptSlot), fill);
        case FILL_TWO_COLOR_PATTERN:
        case FILL_TWO_COLOR_PATTERN_ALT:
            if (engine.replaceForm)
                return kinds[FillKinds::TwoColorPattern] == 2 &&
                       AnyColour({fill.details->pattern.foreground, fill.details->pattern.background}, reference);
            return MatchFillSlot(kinds[FillKinds::TwoColorPattern], SlotFill(record, TwoColorSlot), fill);
        case FILL_BITMAP_PATTERN: return MatchFillSlot(kinds[FillKinds::BitmapPattern], SlotFill(record, BitmapPatternSlot), fill);
        case FILL_VECTOR_PATTERN: return MatchFillSlot(kinds[FillKinds::VectorPattern], SlotFill(record, VectorPatternSlot), fill);
        case FILL_TEXTURE: return MatchFillSlot(kinds[FillKinds::Texture], SlotFill(record, TextureSlot), fill);
        default: return false;
    }
}

// Tests one model-and-palette code against the colours this fill kind holds, and one colour is
// enough. The caller's switches close off fountains and patterns; a uniform fill is closed off
// only in replace mode, when the replace record is missing or its Uniform state is 0.
bool MatchFillColourCode(const ColourCode& code, const NodeData& data, bool withFountains, bool withTwoColor,
                         bool replaceMode) {
    const CFindInfo* replace = CFindInfo::ReplaceInstance();
    const Fill& fill = data.fill;
    auto meets = [&](const CLR_COLORSPEC& colour) { return ColourMatchesCode(code.model, code.palette, colour); };
    if (IsMeshObject(data)) {
        if (!replace || !replace->uniformFill.replace.mesh) return false;
        const std::vector<CLR_COLORSPEC> colours = MeshColours(fill);
        return std::any_of(colours.begin(), colours.end(), meets);
    }
    switch (fill.kind) {
        case FILL_UNIFORM:
            return meets(fill.color) && (!replaceMode || (replace && replace->fillKinds.kinds[FillKinds::Uniform] != 0));
        case FILL_FOUNTAIN: {
            if (!withFountains) return false;
            const std::vector<CLR_COLORSPEC> colours = FountainColours(fill);
            return std::any_of(colours.begin(), colours.end(), meets);
        }
        case FILL_TWO_COLOR_PATTERN:
        case FILL_TWO_COLOR_PATTERN_ALT:
            return withTwoColor && (meets(fill.details->pattern.foreground) || meets(fill.details->pattern.background));
        default: return false;
    }
}

bool MatchFillColourCodes(const CFRWFindPage& engine, const CFindInfo& record, const NodeData& data) {
    const CFindInfo* replace = CFindInfo::ReplaceInstance();
    bool withFountains = true, withTwoColor = true;
    if (engine.replaceForm && replace) {
        const ReplaceOptions& options = replace->uniformFill.replace;
        withFountains = options.fountain != 0;
        withTwoColor = options.twoColor != 0;
        // With any model or palette chosen the colours need no test, so the replace record's
        // switch for the fill's kind settles the answer at once and the codes below are not built.
        if (record.fillKinds.kinds[FillKinds::AnyModelOrPalette]) {
            if (IsMeshObject(data)) return options.mesh != 0;
            if (data.fill.kind == FILL_UNIFORM) return replace->fillKinds.kinds[FillKinds::Uniform] != 0;
            if (data.fill.kind == FILL_FOUNTAIN) return withFountains;
            if (IsTwoColor(data.fill.kind)) return withTwoColor;
            return false;
        }
    }
    for (const ColourCode& code : BuildFillColourCodes(record, engine.replaceForm))
        if (MatchFillColourCode(code, data, withFountains, withTwoColor, engine.replaceForm)) return true;
    return false;
}

// The pen width as drawn: an outline that scales with the object grows
// with the object's matrices.
double DrawnPenWidth(const WNodeHandle& node, const NodeData& data) {
    if (!data.outline.style->scaleWithObject) return data.outline.width;
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model) return data.outline.width;
    // The root of the determinant is the geometric mean of the scales: stretching one axis by 4
    // and leaving the other at 1 gives determinant 4, so a pen of 3 is drawn as 6. A mirrored
    // object has a negative determinant, whose root would be NaN without fabs.
    return data.outline.width * std::sqrt(std::fabs(WorldMatrixOf(*model, node).Determinant()));
}

// State and colourRule work as in MatchUniformFill, but here the rule also forces the colour
// comparison when colorCheck is off. Every check that is on must pass.
bool MatchOutlineProperties(const CFindInfo& record, const WNodeHandle& node, const NodeData& data, bool colourRule) {
    const OutlineProperties& props = record.outlineProperties;
    const auto& v = props.values;
    const std::uint32_t state = record.outlineKinds.kinds[OutlineKinds::PropertiesEnabled];
    if (state != 2 && !colourRule) return state == 1;
    if (v.widthCheck) {
        // An equal width gives d = 0 and fails both Wider and Narrower, so these two are strict
        // comparisons.
        const int d = CompareLengths(DrawnPenWidth(node, data), props.outline.width, static_cast<int>(v.widthUnit));
        if ((v.widthComparison == OutlineProperties::Wider && d <= 0) ||
            (v.widthComparison == OutlineProperties::Narrower && d >= 0) ||
            (v.widthComparison == OutlineProperties::Equal && d != 0))
            return false;
    }
    // Yes-or-no choices are stored with 0 for having the property and 1 for lacking it; any other
    // value fails whatever the object has.
    auto choice = [](std::uint32_t chosen, bool has) { return chosen == 0 ? has : chosen == 1 ? !has : false; };
    if (v.overprintCheck && !choice(v.overprintChoice, (data.flags & NODE_OVERPRINT_OUTLINE) != 0)) return false;
    if ((v.colorCheck || colourRule) && !WClrConvert::ColorsAreSame(data.outline.color, props.outline.color)) return false;
    if (v.behindFillCheck && !choice(v.behindFillChoice, data.outline.style->behindFill)) return false;
    if (v.scaleCheck && !choice(v.scaleChoice, data.outline.style->scaleWithObject)) return false;
    if (v.capsCheck && v.capsChoice != static_cast<std::uint32_t>(data.outline.style->cap)) return false;
    return true;
}

}  // namespace

// Zero means the same fill. A missing fill on either side gives 1, so two missing ones are not
// equal either. The sign orders fills by kind only; within one kind a difference is 1 whichever
// fill comes first, so the result can't be used to sort fills.
int CompareFills(const Fill* first, const Fill* second) {
    if (!first || !second) return 1;
    // The two pattern kinds are folded into one so that a pattern of either kind can equal one of
    // the other. The switch below reads the raw kind and so has to name both.
    auto kindOf = [](const Fill& f) { return f.kind == FILL_TWO_COLOR_PATTERN_ALT ? FILL_TWO_COLOR_PATTERN : f.kind; };
    if (kindOf(*first) != kindOf(*second)) return kindOf(*first) < kindOf(*second) ? -1 : 1;
    const FillDetails& a = *first->details;
    const FillDetails& b = *second->details;
    switch (first->kind) {
        case FILL_UNIFORM: return WClrConvert::ColorsAreSame(first->color, second->color) ? 0 : 1;
        case FILL_FOUNTAIN: return a.fountain == b.fountain ? 0 : 1;
        case FILL_TWO_COLOR_PATTERN:
        case FILL_TWO_COLOR_PATTERN_ALT: {
            const PatternFill& p = a.pattern;
            const PatternFill& q = b.pattern;
            const bool same = p.pixelWidth == q.pixelWidth && p.pixelHeight == q.pixelHeight && p.pixels == q.pixels &&
                              p.tileWidth == q.tileWidth && p.tileHeight == q.tileHeight && p.offsetX == q.offsetX &&
                              p.offsetY == q.offsetY && WClrConvert::ColorsAreSame(p.foreground, q.foreground) &&
                              WClrConvert::ColorsAreSame(p.background, q.background);
            return same ? 0 : 1;
        }
        case FILL_BITMAP_PATTERN:
        case FILL_VECTOR_PATTERN: return a.pattern == b.pattern ? 0 : 1;
        case FILL_TEXTURE: return a.texture == b.texture ? 0 : 1;
        case FILL_POSTSCRIPT: return a.postScript == b.postScript ? 0 : 1;
        case FILL_HATCH: return a.hatch == b.hatch ? 0 : 1;
        // Kinds without a case, such as FILL_NONE, have nothing further to compare once the kinds
        // agree.
        default: return 0;
    }
}

bool MatchFill(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && MatchFill(engine, record, node, *data);
}

bool MatchOutline(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && MatchOutline(engine, record, node, *data);
}

// Model replacement answers alone and ends the test. Otherwise the mesh test, the fill-kind test
// and the colour codes are tried in turn, each only while nothing has matched yet; colourFlag and
// colourModelFlag decide which take part, and with both off nothing matches.
bool MatchFill(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle&, const NodeData& node) {
    const NodeData* data = &node;
    if (ColourModelCriteria::IsModelReplacement(engine)) return HasFillAndOutline(*data) && MatchFillModel(engine, *data, record);
    const bool mesh = IsMeshObject(*data);
    bool result = false;
    // This stands before HasFillAndOutline so that a mesh's answer is kept even for an object that
    // test turns away. State 1 takes any mesh, and state 2 wants one point in the reference
    // colour.
    if (mesh && engine.colourFlag) {
        const std::uint32_t state = record.fillKinds.kinds[FillKinds::Mesh];
        result = state == 1 || (state == 2 && AnyColour(MeshColours(data->fill), record.uniformFill.fill.color));
    }
    // Groups and the like have no fill of their own.
    if (!HasFillAndOutline(*data)) return result;
    // A mesh has had its colour test above, so it skips the fill-kind test; the colour codes can
    // still take it.
    if (!result && engine.colourFlag && !mesh) result = MatchFillKind(engine, record, *data, BitmapColourRule(engine, *data));
    if (!result && engine.colourModelFlag) result = MatchFillColourCodes(engine, record, *data);
    return result;
}

bool MatchOutline(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node, const NodeData& outlined) {
    const NodeData* data = &outlined;
    if (!HasFillAndOutline(*data)) return false;
    if (BitmapsLeftOut(engine, *data)) return false;
    // An object without an outline can match only through the NoOutline state, so it leaves before
    // the tests below, which would compare a pen it does not show.
    if (data->outline.IsNone()) {
        if (record.outlineKinds.kinds[OutlineKinds::NoOutline] == 1) return true;
        return false;  // no colour to meet colour codes
    }
    if (ColourModelCriteria::IsModelReplacement(engine))
        return ColourModelCriteria::OutlineColourChosen(data->outline.color, record.outlineKinds);
    // The codes are asked whenever the properties fail, so properties and colour codes are
    // alternatives, not conditions that must both hold.
    if (MatchOutlineProperties(record, node, *data, BitmapColourRule(engine, *data))) return true;
    return MatchOutlineColourCodes(record, data->outline.color);
}

}  // namespace FindMatcher
