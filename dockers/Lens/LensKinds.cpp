/*
 * Keeps the fixed facts about each lens kind, looked up by the kind's number. Find gives the table
 * row with the caption key, box and rate range, while the three switches give the caption keys
 * around the rate and the tint mode. Nothing here holds changing state, so calls may come in any
 * order.
 */
#include "dockers/Lens/LensKinds.h"

namespace LensKinds {

namespace {

// The row's position is the kind number, so the rows must stay in order and reach up to
// kViewpoint; Find indexes them with no check but the upper bound.
constexpr KindInfo kKinds[] = {
    {L"69d6fa00-575b-81b6-456e-20be4dd09d42", L"ShowEmptyBox", kNoRate, 0, 0},
    {L"9be0a820-ee08-8791-4b42-fa3057239c8d", L"ShowBrightenBox", kRate1, -100, 100},
    {L"59270c87-7f8d-37bc-44d6-b60789c7a3e8", L"ShowColorTransparencyBox", kRate2, 0, 100},
    {L"59d44287-ccb8-87b8-4675-d85eeea69188", L"ShowColorTransparencyBox", kRate3, 0, 100},
    {L"0146f233-79a9-259c-48f3-d984b1d5dc2d", L"ShowCustomColorMapBox", kNoRate, 0, 0},
    {L"de29683a-104e-a8ab-4699-ebd19447a9d2", L"ShowBrightenBox", kRate5, -1000, 1000},
    {L"dfc6aab4-3870-2185-40bf-f662b6483bde", L"ShowBrightenBox", kRate6, 0, 100},
    {L"0be9f463-6037-e6ad-4a22-c80cd5c69171", L"ShowEmptyBox", kNoRate, 0, 0},
    {L"80c04cdb-1d2b-cc8b-4c30-5dc01278878e", L"ShowMagnifyBox", kMagnify, 0.1, 100},
    {L"50bd8d97-b50b-7d97-4135-d4cd3b105093", L"ShowTintedGrayscaleBox", kNoRate, -100, 100},
    {L"c2ce4ccd-2ded-0381-4bb9-55b30c38c1c4", L"ShowColorTransparencyBox", kRate10, 0, 100},
    {L"31dd4b5f-c202-a8a0-4725-3a5d5e0e955c", L"ShowWireframeBox", kNoRate, 0, 0},
    {L"0836c1e4-a122-4490-8a5f-4ce899f5dcf1", L"ShowEmptyBox", kFixedMagnify, 0, 0},
    {L"", L"ShowEditViewpointBox", kNoRate, 0, 0},
};

}  // namespace

const KindInfo* Find(std::uint32_t kind) { return kind <= kViewpoint ? &kKinds[kind] : nullptr; }

const wchar_t* PrefixKey(std::uint32_t kind) {
    switch (kind) {
    case 1: case 2: case 3: case 5: case 10: return L"a77eeb89-c805-fb80-476a-4dfee8f1f204";
    case 6: return L"a1c18d72-8de8-b480-4a66-f0f730f26167";
    case 8: return L"b67d1ea3-4779-f189-493a-f6469ec2f946";
    default: return L"";
    }
}

const wchar_t* SuffixKey(std::uint32_t kind) {
    switch (kind) {
    case 1: case 2: case 3: case 5: case 6: case 10: return L"19af7714-80de-52ab-44f4-0b335ab8e059";
    case 8: return L"x";
    default: return L"";
    }
}

int TintMode(std::uint32_t kind, int paletteType, bool forPreview) {
    switch (kind) {
    case 1: return 4;
    case 2: return 2;
    case 3: return 1;
    case 4:
        // Palette types 0, 1 and 2 give 8, 9 and 10 either way; the two branches differ for other
        // values. Type -1 gives 10 for the preview and 8 for the lens record.
        if (forPreview) return paletteType == 0 ? 8 : paletteType == 1 ? 9 : 10;
        return paletteType == 1 ? 9 : paletteType == 2 ? 10 : 8;
    case 6: return 7;
    case 7: return 3;
    case 9: return 5;
    case 10: return 0;
    default: return 255;
    }
}

}  // namespace LensKinds
