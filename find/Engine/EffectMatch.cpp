// The effects group and the names-and-styles group of the matcher. Effects
// are read from the object that carries them: a link group for blends,
// contours, extrusions and shadows, the object itself for lenses,
// transformations, cradlets and colour masks.
#include <cwctype>

#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/StyleSets.h"
#include <algorithm>
#include "Math/Rounding.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/FindMatchRules.h"

using namespace FindCriteria;

namespace FindMatcher {

namespace {

enum class Step { No, Yes, Detail };
// State 1 asks only for the effect's presence, 2 compares its settings, and anything else, 0
// included, refuses the object. The Match functions below read the effect's record only for
// Detail.
Step Judge(std::uint32_t state) { return state == 1 ? Step::Yes : state == 2 ? Step::Detail : Step::No; }

bool IsLink(const NodeData& data, LinkRecord::Kind kind) {
    return data.treeType == TREE_LINK_GROUP && data.geometry.link->kind == kind;
}

// Each setting is compared only when its check is on, so a Detail state with no checks accepts any
// blend. A blend whose data can't be read is accepted too, where MatchExtrude refuses the object.
bool MatchBlend(const CFindInfo& record, const NodeData& group) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Blend]);
    if (step != Step::Detail) return step == Step::Yes;
    BlendData blend;
    if (!GetBlendData(group, blend)) return true;  // no blend settings to compare
    const BlendCriteria& c = record.blend;
    if (c.stepsCheck && blend.steps != static_cast<double>(static_cast<std::int32_t>(c.steps))) return false;
    if (c.rotationCheck && Math::RoundToMillionths(blend.rotation) != static_cast<std::int32_t>(c.rotation)) return false;
    if (c.kindCheck && c.kind != (blend.usesPath ? 0u : 1u)) return false;
    if (c.rainbowCheck && c.rainbow != (blend.colorType > 1 ? 1u : 0u)) return false;
    return true;
}

bool MatchExtrude(const CFindInfo& record, const NodeData& group) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Extrude]);
    if (step != Step::Detail) return step == Step::Yes;
    ExtrudeData extrude;
    if (!GetExtrudeData(group, extrude)) return false;
    const ExtrudeCriteria& c = record.extrude;
    if (c.depthCheck && static_cast<std::int32_t>(c.depth) != extrude.depth) return false;
    if (c.styleCheck && static_cast<std::int32_t>(c.style) != extrude.style) return false;
    if (c.lightingCheck && static_cast<std::int32_t>(c.lighting) != extrude.lighting) return false;
    if (c.vanishingCheck && static_cast<std::int32_t>(c.vanishing) != extrude.vanishing) return false;
    // The bevel check must stay last, as each branch returns: choice 0 wants a bevel, 1 wants
    // none, and any other choice matches nothing. A check added after it would be skipped whenever
    // the bevel is tested.
    if (c.bevelCheck) {
        if (c.bevel == 0) return extrude.bevel;
        if (c.bevel == 1) return !extrude.bevel;
        return false;
    }
    return true;
}

bool MatchContour(const CFindInfo& record, const NodeData& group) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Contour]);
    if (step != Step::Detail) return step == Step::Yes;
    CONTOURDATA contour;
    GetContourData(group, contour);  // a record that cannot be read compares as empty
    const ContourCriteria& c = record.contour;
    // Bits 4 and 8 together stand for style 0, bit 4 alone for style 1 and neither for style 2.
    // Flags of 12 thus meet style 0, while bit 8 alone meets no style.
    const bool inside = contour.flags & 4, outside = contour.flags & 8;
    if (c.styleCheck) {
        if ((c.style == 0 && !(inside && outside)) || (c.style == 1 && !(inside && !outside)) ||
            (c.style == 2 && (inside || outside)) || c.style > 2)
            return false;
    }
    if (c.offsetCheck && CompareLengthsInDocUnit(nullptr, contour.offset, c.offset) != 0) return false;
    if (c.stepsCheck && contour.steps != c.steps) return false;
    // Bit 16 set means choice 0 and clear means choice 1, the reverse of a plain flag.
    if (c.rainbowCheck && c.rainbow != ((contour.flags & 16) ? 0u : 1u)) return false;
    return true;
}

// A link group keeps its envelope mode as decimal text among the settings; a missing entry gives
// 0, and so does text that doesn't start with a number, as wcstol returns 0 for it. For other
// objects the mode may be absent, and MatchEnvelope then refuses a detailed comparison.
std::optional<int> EnvelopeMode(const NodeData& data) {
    if (IsLink(data, LinkRecord::Envelope)) {
        const auto& settings = data.geometry.link->settings;
        const auto mode = settings.find(L"mode");
        return mode == settings.end() ? 0 : static_cast<int>(std::wcstol(mode->second.c_str(), nullptr, 10));
    }
    return ENVGetEnvelopeMode(data);
}

bool MatchEnvelope(const CFindInfo& record, const NodeData& data) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Envelope]);
    if (step != Step::Detail) return step == Step::Yes;
    const std::optional<int> mode = EnvelopeMode(data);
    return mode && static_cast<std::uint32_t>(*mode) == record.envelope.type;
}

// The switch turns the lens's kind and subKind into the criteria's type index and notes which
// fields the rate and colour checks concern. A lens with no index is refused, even when typeCheck
// is off.
bool MatchLensParameters(const CFindInfo& record, const KBN_LENS& lens) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Lens]);
    if (step != Step::Detail) return step == Step::Yes;
    const LensCriteria& c = record.lens;
    if (c.frozenCheck && c.frozen != (lens.frozen ? 0u : 1u)) return false;
    const int rate = static_cast<int>(c.rate);
    // For each kind: the type index, then what the rate and the colour
    // checks compare (-1: nothing; else the lens's rate as the pages show it).
    int type = -1;
    int shownRate = -1;
    bool rateIsColour1 = false, colour2WithColour = false, colourPair = false;
    switch (lens.kind) {
        case 1:
            switch (lens.subKind) {
                // The rate is divided by 10 in whole numbers, and this type shows its complement:
                // a lens rate of 300 is shown as 100 - 30 = 70, and 305 gives 70 as well.
                case 0: type = 9, shownRate = 100 - lens.rate / 10, colour2WithColour = true; break;
                case 1: type = 2, shownRate = lens.rate / 10, colour2WithColour = true; break;
                case 2: type = 1, shownRate = lens.rate / 10, colour2WithColour = true; break;
                case 3: type = 6; break;
                case 4: type = 0, shownRate = lens.rate / 10; break;
                case 5: type = 8, rateIsColour1 = true; break;
                case 7: type = 5, shownRate = lens.rate / 10; break;
                case 8: case 9: case 10: type = 3, rateIsColour1 = true, colourPair = true; break;
                default: return false;
            }
            break;
        case 2: type = 7, shownRate = lens.rate / 10; break;
        case 3: type = 4, shownRate = lens.rate; break;
        case 4: type = 10, rateIsColour1 = true, colourPair = true; break;
        default: return false;
    }
    if (c.typeCheck && c.type != static_cast<std::uint32_t>(type)) return false;
    if (c.rateCheck) {
        // For types marked rateIsColour1 the rate check compares the first colour instead of a
        // number. Types with neither a shown rate nor that mark pass it untested, as type 6 does.
        if (rateIsColour1 && !(c.color1 == lens.color1)) return false;
        if (shownRate >= 0 && rate != shownRate) return false;
    }
    if (c.colorCheck) {
        // A type with one colour keeps it in the lens's color1, but the criterion holds it in
        // color2. A pair has its first colour compared under the rate check above and its second
        // here.
        if (colour2WithColour && !(c.color2 == lens.color1)) return false;
        if (colourPair && !(c.color2 == lens.color2)) return false;
    }
    return true;
}

// Transparency is uniform in this engine: a lens of kind 5 or an object's
// own transparency.
bool MatchTransparency(const CFindInfo& record) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Transparency]);
    if (step != Step::Detail) return step == Step::Yes;
    return record.transparency.type == 0;
}

bool HasLensOrTransparency(const NodeData& data) { return HasObjectTrait(data, ObjectTraits::kLens) || data.transparency > 0; }

// A lens decides on its own: its kind picks the lens or the transparency criteria, and any other
// kind is refused. The object's own transparency is looked at only when no lens could be copied.
bool MatchLens(const CFindInfo& record, const NodeData& data) {
    KBN_LENS lens;
    if (LNS_CopyLensFromSpNode(data, lens)) {
        if (lens.kind >= 1 && lens.kind <= 4) return MatchLensParameters(record, lens);
        if (lens.kind == 5) return MatchTransparency(record);
        return false;
    }
    return data.transparency > 0 && MatchTransparency(record);
}

bool MatchDistortion(const CFindInfo& record, const NodeData& data) {
    const Step step = Judge(record.effects.effects[SpecialEffects::Distortion]);
    if (step != Step::Detail) return step == Step::Yes;
    const DistortionCriteria found = DistortionFlags(DSTGetDistortions(data));
    const DistortionCriteria& c = record.distortion;
    // All six flags must agree, off ones included, so an object with a zipper and a twister fails
    // a search for a zipper alone.
    return found.pushAndPull == c.pushAndPull && found.zipper == c.zipper && found.random == c.random &&
           found.smooth == c.smooth && found.local == c.local && found.twister == c.twister;
}

bool IsRollOver(const WNodeHandle& node) {
    const CDrawModel* model = CDrawModel::ModelOf(node);
    return model && RO_IsRollOver(*model, node);
}

bool HasShadow(const NodeData& data, bool inner) {
    return IsLink(data, LinkRecord::DropShadow) && LNKIsInnerShadowLinkGroup(data) == inner;
}

// An envelope link group counts in both modes. As a transformation, the envelope must be the last
// non-linear one in the any-mode, while the all-mode accepts it anywhere on the object.
bool HasEnvelope(const NodeData& data, bool asLast) {
    if (IsLink(data, LinkRecord::Envelope)) return true;
    return asLast ? TRFHasNonLinearAsLast(data, TRF_ENVELOPE) : TRFHasTransfo(data, TRF_ENVELOPE);
}
bool HasPerspective(const NodeData& data, bool asLast) {
    return asLast ? TRFHasNonLinearAsLast(data, TRF_PERSPECTIVE) : TRFHasTransfo(data, TRF_PERSPECTIVE);
}
bool HasDistortion(const NodeData& data, bool asLast) {
    return asLast ? TRFHasNonLinearAsLast(data, TRF_DISTORTION) : TRFHasTransfo(data, TRF_DISTORTION);
}

// One effect's test: the object has the effect and it meets its criteria.
// The any-mode asks of transformations whether they are the last one.
bool EffectHolds(int effect, const CFindInfo& record, const WNodeHandle& node, const NodeData& data, bool asLast) {
    const std::uint32_t* states = record.effects.effects;
    switch (effect) {
        case SpecialEffects::BitmapColorMask:
            return data.objectType == OBJ_BITMAP_IMAGE && (states[effect] == 1 || states[effect] == 2) && HasBitmapColorMask(data);
        case SpecialEffects::Blend: return IsLink(data, LinkRecord::Blend) && MatchBlend(record, data);
        case SpecialEffects::Extrude: return IsLink(data, LinkRecord::Extrude) && MatchExtrude(record, data);
        case SpecialEffects::Contour: return IsLink(data, LinkRecord::Contour) && MatchContour(record, data);
        case SpecialEffects::Perspective: return HasPerspective(data, asLast) && states[effect] == 1;
        case SpecialEffects::Envelope: return HasEnvelope(data, asLast) && MatchEnvelope(record, data);
        case SpecialEffects::Cradlet: return IsContainer(data) && !IsRollOver(node) && states[effect] == 1;
        case SpecialEffects::RollOver: return IsRollOver(node) && states[effect] == 1;
        case SpecialEffects::Lens: return HasLensOrTransparency(data) && MatchLens(record, data);
        case SpecialEffects::DropShadow: return HasShadow(data, false) && states[effect] == 1;
        case SpecialEffects::InnerShadow: return HasShadow(data, true) && states[effect] == 1;
        case SpecialEffects::Distortion: return HasDistortion(data, asLast) && MatchDistortion(record, data);
        default: return false;
    }
}

// The order the effects are tested in.
constexpr int kEffectOrder[] = {
    SpecialEffects::BitmapColorMask, SpecialEffects::Blend, SpecialEffects::Extrude, SpecialEffects::Contour,
    SpecialEffects::Perspective, SpecialEffects::Envelope, SpecialEffects::Cradlet, SpecialEffects::RollOver,
    SpecialEffects::Lens, SpecialEffects::DropShadow, SpecialEffects::InnerShadow, SpecialEffects::Distortion,
};

// Transparency has no place in kEffectOrder, so its state is folded into the lens one. Without
// this an all-mode search for transparency alone would test nothing and accept every object.
bool StateOn(const CFindInfo& record, int effect) {
    const std::uint32_t* states = record.effects.effects;
    // Lens and transparency criteria share one test.
    if (effect == SpecialEffects::Lens) return states[SpecialEffects::Lens] || states[SpecialEffects::Transparency];
    return states[effect] != 0;
}

// Without matchCase the texts are lowered one character at a time, so they must have equal
// lengths, and a folding that changes the length finds no match. The lowering follows the C locale
// in force.
bool SameText(const QvoString& a, const QvoString& b, bool matchCase) {
    if (matchCase) return a == b;
    if (a.GetLength() != b.GetLength()) return false;
    for (size_t i = 0; i < a.GetLength(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

}  // namespace

// The overloads that take only a node look up its live data and refuse a node that has none; those
// that take NodeData let the caller supply the data to compare.
bool MatchEffects(const CFindInfo& record, const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && MatchEffects(record, node, *data);
}

bool MatchNameOrStyle(const CFindInfo& record, const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && MatchNameOrStyle(record, node, *data);
}

// Search type 0 wants every switched-on effect to hold and accepts an object when none is on. With
// any other type one effect is enough, and none switched on finds nothing.
bool MatchEffects(const CFindInfo& record, const WNodeHandle& node, const NodeData& effected) {
    const NodeData* data = &effected;
    if (record.effects.searchType == 0) {
        for (int effect : kEffectOrder)
            if (StateOn(record, effect) && !EffectHolds(effect, record, node, *data, false)) return false;
        return true;
    }
    // No StateOn test is needed, as EffectHolds is false for an effect whose state is 0.
    for (int effect : kEffectOrder)
        if (EffectHolds(effect, record, node, *data, true)) return true;
    return false;
}

// The style choice is tried first and can accept alone; when it does not, the name choice still
// gets its turn, so with both on either is enough. Only the colour-style branch ends the test with
// a refusal.
bool MatchNameOrStyle(const CFindInfo& record, const WNodeHandle& node, const NodeData& named) {
    const NodeData* data = &named;
    const NamesAndStyles& names = record.namesAndStyles;
    if (names.byStyle) {
        const QvoString style = FindFieldText(names.styleName);
        const QvoString& followed = data->extras->styleName;
        // The engine keeps no colour styles: a colour style is never there
        // to depend on, and the name is then not tested either.
        if (names.styleNameOrType == 0 && names.colorStyle) return false;
        // An empty style name is kept from matching, since it would equal the empty style of an
        // object that follows none.
        if (names.styleNameOrType == 0 && !style.IsEmpty() && followed == style) return true;
        if (names.styleNameOrType == 1 && !followed.IsEmpty()) {
            const std::vector<QvoString> inCategory = STYGetStyleNames(DocumentOf(node), FindFieldText(names.styleType));
            if (std::find(inCategory.begin(), inCategory.end(), followed) != inCategory.end()) return true;
        }
    }
    if (!names.byName) return false;
    return SameText(data->name, FindFieldText(names.objectName), names.matchCase != 0);
}

// Flags gather over the whole list, so several distortions on one object add up. Random, smooth
// and local are read for kind 2 only: options of 6 (2 + 4) set zipper, random and local but not
// smooth.
DistortionCriteria DistortionFlags(const std::vector<DistortionRecord>& distortions) {
    DistortionCriteria found;
    for (const DistortionRecord& d : distortions) {
        if (d.kind == 1) found.pushAndPull = 1;
        if (d.kind == 3) found.twister = 1;
        if (d.kind == 2) {
            found.zipper = 1;
            if (d.options & 2) found.random = 1;
            if (d.options & 1) found.smooth = 1;
            if (d.options & (4 | 8)) found.local = 1;
        }
    }
    return found;
}

}  // namespace FindMatcher
