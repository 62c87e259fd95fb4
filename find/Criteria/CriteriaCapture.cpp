// Criteria taken from the selection: what the wizard's pages would store to
// find objects like the selected ones.
#include <algorithm>
#include <cmath>
#include <limits>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/Typefaces.h"
#include "Math/Rounding.h"
#include "Math/Units.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/FindMatchRules.h"

using namespace FindCriteria;

namespace {

// A kind beyond the end of the record's list is ignored instead of growing it.
void SetKind(CFindInfo& record, int kind, std::uint32_t state) {
    if (kind < static_cast<int>(record.kindValues.size())) record.kindValues[kind] = state;
}

// The object's size as drawn (its outline left out).
bool DrawnSize(const WNodeHandle& node, double& width, double& height) {
    // When no bounds can be had, width and height keep the values they came in with. The callers
    // below ignore the return value, so the record then keeps its earlier size.
    const CDrawModel* model = CDrawModel::ModelOf(node);
    const auto box = model ? ObjectDrawnBounds(*model, node) : std::nullopt;
    if (!box) return false;
    width = std::fabs(box->right - box->left), height = std::fabs(box->top - box->bottom);
    return true;
}

// Equal radii are stored as one value for all corners. Otherwise the smallest positive radius is
// stored and allCorners is 0: radii 5, 5, 0 and 8 give 5.
void CaptureRectangle(CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    RectangleCriteria& r = record.rectangle;
    std::int32_t radii[4];
    // Rounding comes before the comparison, so radii of 2.6 and 3.4 both become 3 and count as
    // equal.
    for (int i = 0; i < 4; ++i) radii[i] = static_cast<std::int32_t>(std::floor(data.geometry.radii[i] + 0.5));
    if (std::all_of(radii, radii + 4, [&](std::int32_t v) { return v == radii[0]; })) {
        r.cornerValue = radii[0], r.allCorners = 1;
    } else {
        // The radii differ here, so at least one is not zero. As long as none is negative, this
        // starting value is always replaced.
        std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
        for (std::int32_t v : radii)
            if (v > 0) smallest = std::min(smallest, v);
        r.cornerValue = smallest, r.allCorners = 0;
    }
    // The size is filled in below while its check stays 0; the corner check is the one switched
    // on.
    r.editedCornersCheck = 1, r.cornerComparison = 2, r.widthCheck = 0;
    DrawnSize(node, r.width, r.height);
    SetKind(record, RectangleKind, 2);
}

bool CaptureEllipse(CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    EllipseCriteria& e = record.ellipse;
    const Geometry& g = data.geometry;
    // A pie is stored as 1, an arc as 2 and anything else, such as a full ellipse, as 0.
    e.typeValue = g.arcKind == Geometry::Pie ? 1u : g.arcKind == Geometry::Arc ? 2u : 0u;
    e.typeCheck = 1;
    const std::int32_t start = Math::RoundToMillionths(g.startAngle), end = Math::RoundToMillionths(g.endAngle);
    // The limits come from the record itself and are inclusive. A single angle outside them fails
    // the whole ellipse before its kind is set.
    if (start < e.lowestAngle || start > e.highestAngle || end < e.lowestAngle || end > e.highestAngle) return false;
    e.startAngle = start, e.endAngle = end, e.arcAngleCheck = 1;
    // The choice is inverted: 0 stands for clockwise.
    e.direction = g.clockwise ? 0 : 1;
    e.widthCheck = 0;
    DrawnSize(node, e.width, e.height);
    SetKind(record, EllipseKind, 2);
    return true;
}

bool CaptureCurve(CFindInfo& record, const NodeData& data) {
    const auto& nodes = data.geometry.path.nodes();
    // Control points are left out of the count, so a path with 4 nodes on the line and 6 control
    // points counts as 4.
    const auto count = static_cast<std::uint64_t>(
        std::count_if(nodes.begin(), nodes.end(), [](const CurveNode& n) { return n.kind != CurveNode::Control; }));
    CurveCriteria& c = record.curve;
    // The count is still 64 bits wide here, so a huge path is rejected by the range test and not
    // cut down by the cast below.
    if (count < c.lowest || count > c.highest) return false;
    c.nodeCount = static_cast<std::uint32_t>(count), c.comparison = 2, c.nodeCountCheck = 0;
    SetKind(record, CurveKind, 2);
    return true;
}

// The first characters' attributes: their typeface, style and size.
void CaptureTextAttributes(const TextContent& text, TextCriteria& criteria) {
    // With no runs, or an empty first run, there is no first character to ask, so the text's base
    // attributes are used.
    const CharAttributes& a = text.runs.empty() || text.runs.front().length == 0 ? text.base : text.runs.front().attributes;
    std::uint32_t* v = criteria.attributes;
    v[TextCriteria::TypefaceCheck] = v[TextCriteria::WeightCheck] = v[TextCriteria::SizeCheck] = 1;
    v[TextCriteria::LatinTypeface] = static_cast<std::uint32_t>(TypefaceNumber(a.font));
    // Exactly one bit is set: 1 for regular, 2 for italic, 4 for bold and 8 for bold italic.
    v[TextCriteria::StyleBits] = a.bold && a.italic ? 1u << 3 : a.bold ? 1u << 2 : a.italic ? 1u << 1 : 1u;
    // The size is divided by 72 to get inches before conversion to document units, so a size of 36
    // is half an inch.
    v[TextCriteria::LatinSize] = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(DocUnits::FromInches(a.size / 72.0))));
}

bool CaptureBitmap(CFindInfo& record, const NodeData& data) {
    int type = -1;
    // This test comes before the bit depth, so such a bitmap gets type 6 whatever its depth.
    if (IsDeviceNBitmap(data)) {
        type = 6;
    } else {
        switch (FindMatcher::BitsPerPixel(data)) {
            case 1: type = 0; break;
            case 4: type = 1; break;
            // Eight bits alone do not settle the type: colour mode 5 gives 2, any other mode 3. A
            // depth not listed, such as 16, fails with the record untouched.
            case 8: type = data.geometry.bitmap->colorMode == 5 ? 2 : 3; break;
            case 24: type = 4; break;
            case 32: type = 5; break;
            default: return false;
        }
    }
    record.bitmap.type = static_cast<std::uint32_t>(type), record.bitmap.typeCheck = 1;
    SetKind(record, BitmapKind, 2);
    return true;
}

void CapturePolygon(CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    const Geometry& g = data.geometry;
    // Stars and polygons share one criteria type but fill separate blocks of the record. Only a
    // star also stores its sharpness.
    PolygonCriteria& block = g.star ? record.star : record.polygon;
    block.points = g.sides, block.checks[0] = 1;
    if (g.star) block.fourthValue = g.sharpness, block.fourthCheck = 1;
    // The size goes into first and second below, with both of its checks left off.
    block.checks[1] = block.checks[2] = 0;
    DrawnSize(node, block.first, block.second);
    SetKind(record, g.star ? StarKind : PolygonKind, 2);
}

// The criteria of a lens as the lens page shows it.
bool CaptureLens(CFindInfo& record, const KBN_LENS& lens) {
    LensCriteria& c = record.lens;
    // The choice is inverted: 0 means the lens is frozen.
    c.frozen = lens.frozen ? 0 : 1;
    int type = -1;
    bool rate = false, colour1 = false, colour2 = false;
    switch (lens.kind) {
        case 1:
            switch (lens.subKind) {
                // The stored rate is in tenths and is turned round for this lens: 300 becomes 100
                // - 30 = 70. The other lenses that divide by 10 keep 30.
                case 0: type = 9, c.rate = 100 - lens.rate / 10, rate = true, colour2 = true; break;
                case 1: type = 2, c.rate = lens.rate / 10, rate = true, colour2 = true; break;
                case 2: type = 1, c.rate = lens.rate / 10, rate = true, colour2 = true; break;
                case 3: type = 6; break;
                case 4: type = 0, c.rate = lens.rate / 10, rate = true; break;
                case 5: type = 8, colour1 = true; break;
                case 7: type = 5, c.rate = lens.rate / 10, rate = true; break;
                case 8: case 9: case 10: type = 3, colour1 = true, colour2 = true; break;
                default: return false;
            }
            break;
        case 2: type = 7, c.rate = lens.rate / 10, rate = true; break;
        // This kind's rate is taken as it is, without the division by 10.
        case 3: type = 4, c.rate = lens.rate, rate = true; break;
        case 4: type = 10, colour1 = true, colour2 = true; break;
        default: return false;
    }
    c.type = static_cast<std::uint32_t>(type);
    // The first colour goes with the rate check, the second with the colour check.
    if (colour1) c.color1 = lens.color1, c.rateCheck = 1;
    if (rate) c.rateCheck = 1;
    // Sub-kinds 0 to 2 of kind 1 keep their single colour in the lens's first field, yet the
    // criteria expect it in the second. The remaining lenses with this flag supply their own
    // second colour.
    if (colour2) c.color2 = lens.kind == 1 && lens.subKind <= 2 ? lens.color1 : lens.color2, c.colorCheck = 1;
    c.frozenCheck = c.typeCheck = 1;
    record.effects.effects[SpecialEffects::Lens] = 2;
    return true;
}

// Effects of a captured object; the result of the capture so far goes in.
bool CaptureEffects(CFindInfo& record, const NodeData& data, bool result) {
    // State 1 marks an effect about which nothing more is recorded, and 2 one whose own criteria
    // are filled in as well.
    std::uint32_t* states = record.effects.effects;
    if (TRFHasNonLinearAsLast(data, TRF_PERSPECTIVE)) states[SpecialEffects::Perspective] = 1;
    if (IsContainer(data)) states[SpecialEffects::Cradlet] = 1;
    if (TRFHasNonLinearAsLast(data, TRF_ENVELOPE)) {
        // If the mode cannot be read, the record keeps its earlier envelope type, and the envelope
        // is still marked as captured.
        if (const std::optional<int> mode = ENVGetEnvelopeMode(data)) record.envelope.type = static_cast<std::uint32_t>(*mode);
        record.envelope.typeCheck = 1, states[SpecialEffects::Envelope] = 2;
    }
    KBN_LENS lens;
    if (LNS_CopyLensFromSpNode(data, lens)) {
        // Lens kind 5 is recorded as transparency, not as a lens, so CaptureLens never sees it.
        if (lens.kind == 5) {
            record.transparency.type = 0, record.transparency.typeCheck = 1, states[SpecialEffects::Transparency] = 2;
            result = true;
        } else {
            // This replaces the result so far: an unsupported lens fails the object, unless the
            // distortion step below sets the result back to true.
            result = CaptureLens(record, lens);
        }
    } else if (data.transparency > 0) {
        // Uniform transparency, the one kind this engine has.
        record.transparency.type = 0, record.transparency.typeCheck = 1, states[SpecialEffects::Transparency] = 2;
    }
    if (TRFHasNonLinearAsLast(data, TRF_DISTORTION)) {
        const std::vector<DistortionRecord> distortions = DSTGetDistortions(data);
        // A distortion that yields no records fails the capture, whatever was found before it.
        if (distortions.empty()) return false;
        // Added to the flags already captured.
        const DistortionCriteria found = FindMatcher::DistortionFlags(distortions);
        DistortionCriteria& d = record.distortion;
        d.pushAndPull |= found.pushAndPull, d.zipper |= found.zipper, d.random |= found.random;
        d.smooth |= found.smooth, d.local |= found.local, d.twister |= found.twister;
        states[SpecialEffects::Distortion] = 2;
        result = true;
    }
    return result;
}

bool CaptureContour(CFindInfo& record, const NodeData& group) {
    CONTOURDATA contour;
    if (!GetContourData(group, contour)) return false;
    // Bit 4 is inside and bit 8 outside. Both give style 0, inside alone 1 and neither 2, while
    // outside alone is refused. Flags of 28 (4 + 8 + 16) therefore give style 0 with rainbow 0.
    const bool inside = contour.flags & 4, outside = contour.flags & 8;
    if (outside && !inside) return false;
    ContourCriteria& c = record.contour;
    c.style = inside && outside ? 0 : inside ? 1 : 2;
    c.offset = contour.offset, c.steps = contour.steps, c.rainbow = (contour.flags & 16) ? 0 : 1;
    c.styleCheck = c.offsetCheck = c.stepsCheck = c.rainbowCheck = 1;
    record.effects.effects[SpecialEffects::Contour] = 2;
    return true;
}

bool CaptureExtrude(CFindInfo& record, const NodeData& group) {
    ExtrudeData extrude;
    if (!GetExtrudeData(group, extrude)) return false;
    ExtrudeCriteria& c = record.extrude;
    c.depth = static_cast<std::uint32_t>(extrude.depth), c.style = static_cast<std::uint32_t>(extrude.style);
    c.lighting = static_cast<std::uint32_t>(extrude.lighting), c.vanishing = static_cast<std::uint32_t>(extrude.vanishing);
    // Inverted like the other two-way choices: 0 means there is a bevel.
    c.bevel = extrude.bevel ? 0 : 1;
    c.depthCheck = c.styleCheck = c.lightingCheck = c.vanishingCheck = c.bevelCheck = 1;
    record.effects.effects[SpecialEffects::Extrude] = 2;
    return true;
}

bool CaptureBlend(CFindInfo& record, const NodeData& group) {
    BlendData blend;
    // A group without blend data counts as a success and leaves the record as it was, whereas
    // contour and extrude fail in that case.
    if (!GetBlendData(group, blend)) return true;
    BlendCriteria& c = record.blend;
    // Steps and rotation pass through a signed 32-bit value, so a negative rotation is stored as
    // its two's complement pattern and has to be read back as signed.
    c.steps = static_cast<std::uint32_t>(static_cast<std::int32_t>(blend.steps));
    c.rotation = static_cast<std::uint32_t>(Math::RoundToMillionths(blend.rotation));
    // The two choices run in opposite directions: 0 means the blend uses a path, but 1 means a
    // rainbow colour type, that is one above 1.
    c.kind = blend.usesPath ? 0 : 1, c.rainbow = blend.colorType > 1 ? 1 : 0;
    c.stepsCheck = c.rotationCheck = c.kindCheck = c.rainbowCheck = 1;
    record.effects.effects[SpecialEffects::Blend] = 2;
    return true;
}

bool CaptureFill(CFindInfo& record, const NodeData& data) {
    std::uint32_t* kinds = record.fillKinds.kinds;
    // The mesh test comes before the fill kind, so a mesh object is recorded as a mesh whatever
    // its fill says.
    if (FindMatcher::IsMeshObject(data)) {
        kinds[FillKinds::Mesh] = 2;
        return true;
    }
    // Stores a pattern fill under its slot in a newly made handle, which the record owns and which
    // replaces any earlier one. It returns true so that each case below can return the call
    // directly.
    auto slot = [&](PatternSlot which, int kind) {
        record.patterns[which].handle = std::make_unique<WFillHandle>(data.fill);
        record.patterns[which].changed = true;
        kinds[kind] = 2;
        return true;
    };
    switch (data.fill.kind) {
        case FILL_NONE: kinds[FillKinds::NoFill] = 1; return true;
        case FILL_UNIFORM: {
            UniformFill& u = record.uniformFill;
            u.fill = data.fill;
            // A colour check that is already set to another value is kept; only 0 is raised to 1.
            if (u.colorCheck == 0) u.colorCheck = 1;
            u.overprintCheck = 1;
            u.overprintChoice = (data.flags & NODE_OVERPRINT_FILL) ? 0 : 1;
            kinds[FillKinds::Uniform] = 2;
            return true;
        }
        case FILL_FOUNTAIN: return slot(FountainSlot, FillKinds::Fountain);
        case FILL_POSTSCRIPT: return slot(PostScriptSlot, FillKinds::PostScript);
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: return slot(TwoColorSlot, FillKinds::TwoColorPattern);
        case FILL_BITMAP_PATTERN: return slot(BitmapPatternSlot, FillKinds::BitmapPattern);
        case FILL_VECTOR_PATTERN: return slot(VectorPatternSlot, FillKinds::VectorPattern);
        case FILL_TEXTURE: return slot(TextureSlot, FillKinds::Texture);
        // An unknown fill kind returns false, which also keeps the caller from capturing the
        // outline.
        default: return false;
    }
}

void CaptureOutline(CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    // An object without an outline gets just this one mark; the outline properties in the record
    // are left alone.
    if (data.outline.IsNone()) {
        record.outlineKinds.kinds[OutlineKinds::NoOutline] = 1;
        return;
    }
    OutlineProperties& props = record.outlineProperties;
    // The scaling below changes the record's copy, not the object. The factor is the square root
    // of the area scale: an object stretched 2 by 8 has determinant 16 and factor 4, so a width of
    // 0.5 is sought as 2.
    props.outline = data.outline;
    // An outline that scales with its object is sought as drawn.
    if (data.outline.style->scaleWithObject)
        if (const CDrawModel* model = CDrawModel::ModelOf(node))
            props.outline.width *= std::sqrt(std::fabs(WorldMatrixOf(*model, node).Determinant()));
    auto& v = props.values;
    v.widthCheck = v.colorCheck = v.behindFillCheck = v.scaleCheck = v.overprintCheck = v.capsCheck = 1;
    v.widthComparison = OutlineProperties::Equal;
    // This choice and the next two are inverted, with 0 meaning the property is on. The cap style
    // is copied as it is.
    v.overprintChoice = (data.flags & NODE_OVERPRINT_OUTLINE) ? 0 : 1;
    v.behindFillChoice = data.outline.style->behindFill ? 0 : 1;
    v.scaleChoice = data.outline.style->scaleWithObject ? 0 : 1;
    v.capsChoice = data.outline.style->cap;
    record.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
}

// Null data is accepted, so a lookup's result can be passed in unchecked. The tree type is tested
// first because the link is read only for link groups.
const NodeData* LinkOfKind(const NodeData* data, LinkRecord::Kind kind) {
    return data && data->treeType == TREE_LINK_GROUP && data->geometry.link->kind == kind ? data : nullptr;
}

// The effect group among the selected objects, and the object its effect
// starts from (its first control).
struct EffectSelection {
    // Borrowed from the model, so it must not be used once the model drops the group.
    const NodeData* group = nullptr;
    WNodeHandle control;
};

// The first matching group in selection order wins. A group without controls is still returned,
// with an empty control handle; a null group means nothing matched.
EffectSelection FindEffect(const CDrawModel& model, const std::vector<WNodeHandle>& selected, LinkRecord::Kind kind) {
    for (const WNodeHandle& node : selected)
        if (const NodeData* group = LinkOfKind(model.GetData(node), kind)) {
            const auto& controls = group->geometry.link->controls;
            return {group, controls.empty() ? WNodeHandle() : model.FindObject(controls.front())};
        }
    return {};
}

}  // namespace

// Fills the record from one object. The two flags tell the caller whether to capture the object's
// fill and outline next; this method captures neither itself.
bool CFindInfo::CaptureFromObject(CFindInfo& record, const WNodeHandle& object, bool& fill, bool& outline) {
    const NodeData* data = CDrawModel::LiveData(object);
    fill = outline = false;
    if (!data || data->treeType != TREE_OBJECT) return false;
    // While both stays true, the two flags simply follow the final result. Curves, bitmaps and OLE
    // objects clear it because they decide for themselves.
    bool result = true, both = true;
    switch (data->objectType) {
        case OBJ_RECTANGLE: CaptureRectangle(record, object, *data); break;
        case OBJ_ELLIPSE: result = CaptureEllipse(record, object, *data); break;
        case OBJ_CURVE:
            result = CaptureCurve(record, *data);
            // An open curve asks for its outline only; a fill is taken only when every part of the
            // path is closed.
            fill = result && data->geometry.path.AllClosed();
            outline = result;
            both = false;
            break;
        case OBJ_ARTISTIC_TEXT:
            CaptureTextAttributes(*data->geometry.text, record.artisticText);
            SetKind(record, ArtisticTextKind, 2);
            break;
        case OBJ_BITMAP_IMAGE: result = CaptureBitmap(record, *data), both = false; break;
        case OBJ_PARAGRAPH_TEXT:
            // Empty paragraph text sets no kind but still succeeds, so its effects, fill and
            // outline are captured.
            if (!data->geometry.text->text.IsEmpty()) {
                CaptureTextAttributes(*data->geometry.text, record.paragraphText);
                SetKind(record, ParagraphTextKind, 2);
            }
            break;
        case OBJ_OLE:
            SetFindFieldText(record.ole.typeName, GetOleTypeName(*data));
            record.ole.typeCheck = 1;
            SetKind(record, OleKind, 2);
            both = false;
            break;
        case OBJ_POLYGON: CapturePolygon(record, object, *data); break;
        case OBJ_MESH: record.fillKinds.kinds[FillKinds::Mesh] = 2; break;
        default: return false;
    }
    const bool alwaysEffects = data->objectType == OBJ_ARTISTIC_TEXT || data->objectType == OBJ_OLE || data->objectType == OBJ_MESH;
    if (result || alwaysEffects) result = CaptureEffects(record, *data, result);
    // The flags are settled after the effects because CaptureEffects can still turn the result to
    // false.
    if (both) fill = outline = result;
    // A curve set its flags before the effects were read, so they are cleared here if that step
    // failed.
    if (!result) fill = outline = false;
    return result;
}

// Chooses what to capture by the number of selected objects, then adds the fill, outline and name
// of the object found. The steps write straight into the record, so it may be partly filled when
// false is returned.
bool CFindInfo::CaptureOutlineFromSelection(CFindInfo* record, CDrawlibDoc* document) {
    if (!record || !document || !document->GetDrawModel()) return false;
    const CDrawModel& model = *document->GetDrawModel();
    const std::vector<WNodeHandle> selected = model.GetSelection();
    record->effects.searchType = 0;  // every captured effect
    bool fill = false, outline = false, result = false;
    WNodeHandle object;
    // A single selection may be a plain object, a group acting as a lens or an effect group. The
    // last two are resolved to an object inside them before CaptureFromObject runs.
    if (selected.size() == 1) {
        const NodeData* data = model.GetData(selected.front());
        if (!data) return false;
        object = selected.front();
        if (data->treeType == TREE_GROUP) {
            // A lens made of a group is captured through its first member.
            if (!HasObjectTrait(*data, ObjectTraits::kLens)) return false;
            object = model.GetFirstChild(object);
        } else if (data->treeType == TREE_LINK_GROUP) {
            // The effect group alone: the effect, from its first control.
            EffectSelection effect;
            // Only one object is selected, so at most one of these kinds can match; a link group
            // of any other kind is refused.
            for (LinkRecord::Kind kind : {LinkRecord::Contour, LinkRecord::Extrude, LinkRecord::DropShadow, LinkRecord::Blend})
                if (!effect.group) effect = FindEffect(model, selected, kind);
            if (!effect.group) return false;
            // A blend ends here: no control object is followed, so no fill, outline or name is
            // stored.
            if (effect.group->geometry.link->kind == LinkRecord::Blend) return CaptureBlend(*record, *effect.group);
            if (effect.group->geometry.link->kind == LinkRecord::Contour && !CaptureContour(*record, *effect.group)) return false;
            if (effect.group->geometry.link->kind == LinkRecord::Extrude && !CaptureExtrude(*record, *effect.group)) return false;
            if (effect.group->geometry.link->kind == LinkRecord::DropShadow)
                record->effects.effects[LNKIsInnerShadowLinkGroup(*effect.group) ? SpecialEffects::InnerShadow : SpecialEffects::DropShadow] = 1;
            object = effect.control;
        }
        result = CaptureFromObject(*record, object, fill, outline);
    } else if (selected.size() == 2) {
        if (const EffectSelection contour = FindEffect(model, selected, LinkRecord::Contour); contour.group) {
            if (!CaptureContour(*record, *contour.group)) return false;
            object = contour.control;
        } else if (const EffectSelection extrude = FindEffect(model, selected, LinkRecord::Extrude); extrude.group) {
            if (!CaptureExtrude(*record, *extrude.group)) return false;
            object = extrude.control;
        } else if (const EffectSelection shadow = FindEffect(model, selected, LinkRecord::DropShadow); shadow.group) {
            record->effects.effects[LNKIsInnerShadowLinkGroup(*shadow.group) ? SpecialEffects::InnerShadow : SpecialEffects::DropShadow] = 1;
            object = shadow.control;
        } else {
            // Text fitted to a path and its path: the text's attributes.
            for (const WNodeHandle& node : selected) {
                const NodeData* data = model.GetData(node);
                // A path number other than 0 is what tells text fitted to a path from ordinary
                // artistic text.
                if (data && data->objectType == OBJ_ARTISTIC_TEXT && data->geometry.text->pathObject != 0) {
                    CaptureTextAttributes(*data->geometry.text, record->pathText);
                    SetKind(*record, PathTextKind, 2);
                    object = node;
                    break;
                }
            }
            if (!object) return false;
            fill = outline = true;
            // Setting the result here skips CaptureFromObject below, so the text is recorded as
            // path text and not also as artistic text.
            result = true;
        }
        if (!result) result = CaptureFromObject(*record, object, fill, outline);
    } else if (selected.size() == 3 || selected.size() == 4) {
        const EffectSelection extrude = FindEffect(model, selected, LinkRecord::Extrude);
        // An extrude is accepted only with three objects selected, a blend with three or four.
        if (selected.size() == 3 && extrude.group) {
            if (!CaptureExtrude(*record, *extrude.group)) return false;
            object = extrude.control;
        } else if (const EffectSelection blend = FindEffect(model, selected, LinkRecord::Blend); blend.group) {
            if (!CaptureBlend(*record, *blend.group)) return false;
        } else {
            return false;
        }
        // The fill and outline flags are still false on this route, so neither is captured. An
        // extrude passes its control on for the name, while a blend leaves the object empty.
        result = true;
    } else {
        return false;
    }
    if (!result) return false;
    const NodeData* data = CDrawModel::LiveData(object);
    // The fill's result replaces the earlier one, so a fill that cannot be captured also stops the
    // outline and the name.
    if (data && fill) result = CaptureFill(*record, *data);
    if (data && result && outline) CaptureOutline(*record, object, *data);
    if (result && data) SetFindFieldText(record->namesAndStyles.objectName, data->name);
    return result;
}
