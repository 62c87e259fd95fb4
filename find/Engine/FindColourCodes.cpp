/*
 * Turns ticked colour-model and palette checks into ColourCode pairs and tests colours against
 * them. ModelCheckCodes and PaletteCheckCodes translate a check's index, and ColourMatchesCode
 * decides whether a colour meets a pair. The fill side gathers its codes into a list for the
 * caller to test later, while the outline side tests one colour at once and stops at the first
 * match. Both also consult the shared search record from CFindInfo::FindInstance, which can widen
 * half of a code to 0, so the result depends on more than the arguments.
 */
#include "find/Engine/FindColourCodes.h"

#include <algorithm>

#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

namespace FindMatcher {

namespace {

constexpr int kModelChecks = FillKinds::LastModel - FillKinds::FirstModel + 1;
constexpr int kPaletteChecks = FillKinds::LastPalette - FillKinds::FirstPalette + 1;
// One index serves both the fill and the outline flag blocks, so their lengths must agree or the
// shared loops would read the wrong flags.
static_assert(kModelChecks == OutlineKinds::LastModel - OutlineKinds::FirstModel + 1);
static_assert(kPaletteChecks == OutlineKinds::LastPalette - OutlineKinds::FirstPalette + 1);
// Fill palette entry 18 has no check of its own; the outline's is read.
constexpr int kUncheckedFillPalette = 18;

// The default skip of -1 equals no index, so every entry counts.
bool AnySet(const std::uint32_t* values, int count, int skip = -1) {
    for (int i = 0; i < count; ++i)
        if (i != skip && values[i]) return true;
    return false;
}

}  // namespace

int ColourPaletteType(const CLR_COLORSPEC& colour) {
    return colour.model == CLR_MODEL_SPOT || colour.model == CLR_MODEL_PALETTE ? kNamedPalette : kProcessPalette;
}

// The halves are tested separately: {0, 8} takes a named colour of any model, and {0, 0} takes
// every colour.
bool ColourMatchesCode(int model, int palette, const CLR_COLORSPEC& colour) {
    return (model == 0 || colour.model == model) && (palette == 0 || ColourPaletteType(colour) == palette);
}

std::vector<ColourCode> ModelCheckCodes(int entry) {
    switch (entry) {
        case 0: return {{CLR_MODEL_CMY, kProcessPalette}};
        // One check may yield two codes; they are alternatives, and a colour needs to meet just
        // one.
        case 1: return {{CLR_MODEL_CMYK, kProcessPalette}, {CLR_MODEL_CMYK255, kProcessPalette}};
        case 2: return {{CLR_MODEL_RGB, kProcessPalette}};
        case 3: return {{CLR_MODEL_HSB, kProcessPalette}};
        case 4: return {{CLR_MODEL_HLS, kProcessPalette}};
        case 5: return {{CLR_MODEL_LAB, kProcessPalette}};
        case 7: return {{CLR_MODEL_GREY, kProcessPalette}};
        case 8: return {{CLR_MODEL_REGISTRATION, kProcessPalette}};
        default: return {};  // 6, YIQ: the colour library keeps no such colours
    }
}

std::vector<ColourCode> PaletteCheckCodes(int entry, bool outline) {
    if (entry < 0 || entry >= kPaletteChecks || (!outline && entry == kUncheckedFillPalette)) return {};
    if (entry == 0) return {{0, kProcessPalette}};  // "Uniform_Colors"
    return {{0, kNamedPalette}};
}

std::vector<ColourCode> BuildFillColourCodes(const CFindInfo& record, bool replaceMode) {
    const std::uint32_t* kinds = record.fillKinds.kinds;
    if (kinds[FillKinds::AnyModelOrPalette]) return {{0, 0}};
    const std::uint32_t* models = kinds + FillKinds::FirstModel;
    const std::uint32_t* palettes = kinds + FillKinds::FirstPalette;
    // In a replace the search record's unset half seeks any value.
    const CFindInfo* search = CFindInfo::FindInstance();
    // These look at the shared search record even when `record` is another one; a null search
    // record widens nothing.
    const bool noModel = replaceMode && search && !AnySet(search->fillKinds.kinds + FillKinds::FirstModel, kModelChecks);
    const bool noPalette = replaceMode && search && !AnySet(search->fillKinds.kinds + FillKinds::FirstPalette, kPaletteChecks);
    // A criteria switch that is on with no single check ticked counts as all of them ticked.
    const bool allModels = kinds[FillKinds::ModelCriteria] && !AnySet(models, kModelChecks);
    const bool allPalettes = kinds[FillKinds::PaletteCriteria] && !AnySet(palettes, kPaletteChecks);
    std::vector<ColourCode> codes;
    auto add = [&](std::vector<ColourCode> more) {
        for (ColourCode code : more) {
            // Widening can make codes equal: with all nine model codes sought and noModel alone
            // true, each becomes {0, 5} and one is left after the erase below.
            if (noModel) code.model = 0;
            if (noPalette) code.palette = 0;
            codes.push_back(code);
        }
    };
    for (int i = 0; i < kModelChecks; ++i)
        if (models[i] || (allModels && kinds[FillKinds::ModelCriteria])) add(ModelCheckCodes(i));
    for (int i = 0; i < kPaletteChecks; ++i)
        if (palettes[i] || (allPalettes && kinds[FillKinds::PaletteCriteria])) add(PaletteCheckCodes(i, false));
    // unique drops only neighbouring repeats, so the sort must come first.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

bool MatchOutlineColourCodes(const CFindInfo& record, const CLR_COLORSPEC& colour) {
    const std::uint32_t* kinds = record.outlineKinds.kinds;
    const std::uint32_t* models = kinds + OutlineKinds::FirstModel;
    const std::uint32_t* palettes = kinds + OutlineKinds::FirstPalette;
    const bool allModels = kinds[OutlineKinds::ModelCriteria] && !AnySet(models, kModelChecks);
    const bool allPalettes = kinds[OutlineKinds::PaletteCriteria] && !AnySet(palettes, kPaletteChecks, kUncheckedFillPalette);
    const CFindInfo* search = CFindInfo::FindInstance();
    // byPalette drops the model half of a code and byModel the palette half: with byPalette on,
    // the RGB check's {RGB, 5} accepts a process colour of whatever model.
    const bool byPalette = search && search->outlineKinds.kinds[OutlineKinds::ByPalette];
    const bool byModel = search && search->outlineKinds.kinds[OutlineKinds::ByModel];
    auto meets = [&](const std::vector<ColourCode>& codes) {
        return std::any_of(codes.begin(), codes.end(), [&](const ColourCode& code) {
            return ColourMatchesCode(byPalette ? 0 : code.model, byModel ? 0 : code.palette, colour);
        });
    };
    for (int i = 0; i < kModelChecks; ++i)
        if ((models[i] || allModels) && meets(ModelCheckCodes(i))) return true;
    for (int i = 0; i < kPaletteChecks; ++i)
        if ((palettes[i] || allPalettes) && meets(PaletteCheckCodes(i, true))) return true;
    return false;
}

}  // namespace FindMatcher
