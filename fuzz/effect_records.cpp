// Effect settings as a file brings them: the bytes, split at NUL, become
// the values of an object's effect properties and a link group's settings;
// every reader takes them without failing, and what it reads writes back to
// the same reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DocEngine/EffectRecords.h"
#include "FuzzSupport.h"

namespace {

// Pairs values with the setting names by position: values[0] becomes offset, values[8] becomes
// inner. The loop stops at the shorter of the two, so a tenth value is ignored. The kind decides
// which reader the group is meant for.
NodeData Group(LinkRecord::Kind kind, const std::vector<QvoString>& values) {
    NodeData group;
    group.treeType = TREE_LINK_GROUP;
    group.geometry.link.edit().kind = kind;
    const wchar_t* keys[] = {L"offset", L"steps", L"flags", L"rotation", L"usesPath", L"colorType", L"depth", L"style", L"inner"};
    for (size_t i = 0; i < values.size() && i < std::size(keys); ++i) group.geometry.link.edit().settings[keys[i]] = values[i];
    return group;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString input = QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // The explicit length 1 makes the separator one NUL character; built from the bare literal,
    // the view would stop at that NUL and be empty.
    std::vector<QvoString> values = input.Tokenize(std::wstring_view(L"\0", 1));
    // Fixes the count so that the unchecked values[i] below stays in range: input with three
    // pieces leaves the later properties as empty strings, and pieces past the tenth are dropped.
    values.resize(10);
    NodeData shape;
    shape.objectType = OBJ_BITMAP_IMAGE;
    const wchar_t* keys[] = {L"lens", L"lensData", L"lensColor1", L"lensColor2", L"transfos", L"envelopeMode",
                             L"distortions", L"paletteEntries", L"oleType"};
    for (size_t i = 0; i < std::size(keys); ++i) shape.properties.edit()[keys[i]] = values[i];

    KBN_LENS lens;
    if (LNS_CopyLensFromSpNode(shape, lens)) {
        NodeData copy;
        LNS_SetLens(copy, lens);
        KBN_LENS again;
        // A lens whose kind is zero or less passes without a second reading; with any other kind,
        // the copy must read and compare equal.
        FuzzSupport::Require(lens.kind <= 0 || (LNS_CopyLensFromSpNode(copy, again) && again == lens), "a lens reads back");
    }
    const std::vector<int> transfos = TRFGetTransfos(shape);
    // This node takes the transformations and then the distortions, so the distortion check runs
    // on a node that already went through the first setter.
    NodeData copy;
    TRFSetTransfos(copy, transfos);
    FuzzSupport::Require(TRFGetTransfos(copy) == transfos, "transformations read back");
    (void)ENVGetEnvelopeMode(shape);
    const std::vector<DistortionRecord> distortions = DSTGetDistortions(shape);
    DSTSetDistortions(copy, distortions);
    FuzzSupport::Require(DSTGetDistortions(copy) == distortions, "distortions read back");
    (void)GetBitmapPaletteEntries(shape);
    (void)GetOleTypeName(shape);

    // The link group readers get the same strings again under other names, so the text tried as
    // lens is also tried as offset. Their results are dropped: these calls only have to return.
    CONTOURDATA contour;
    BlendData blend;
    ExtrudeData extrude;
    (void)GetContourData(Group(LinkRecord::Contour, values), contour);
    (void)GetBlendData(Group(LinkRecord::Blend, values), blend);
    (void)GetExtrudeData(Group(LinkRecord::Extrude, values), extrude);
    (void)LNKIsInnerShadowLinkGroup(Group(LinkRecord::DropShadow, values));
    return 0;
}
