/*
 * Translates effect settings between typed records and the text values stored on a node. Object
 * effects go through Property and SetProperty on the node's property map, while blend, contour,
 * extrude and shadow settings go through the link record's map after a check of its kind. Both
 * routes share one convention: an empty value means absent, so clearing a setting erases its entry
 * and a flag that is off takes no room. Getters supply defaults for missing values, which keeps
 * short or partial records readable.
 */
#include "DocEngine/EffectRecords.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "Colour/ColourText.h"

namespace {

// Names of the values in an object's properties and a link record's settings.
constexpr const wchar_t* kLensKind = L"lens";  // the lens trait: present while the object is a lens
constexpr const wchar_t* kLensData = L"lensData";
constexpr const wchar_t* kLensColor1 = L"lensColor1";
constexpr const wchar_t* kLensColor2 = L"lensColor2";
constexpr const wchar_t* kTransfos = L"transfos";
constexpr const wchar_t* kEnvelopeMode = L"envelopeMode";
constexpr const wchar_t* kDistortions = L"distortions";
constexpr const wchar_t* kColorMask = L"bitmapColorMask";
constexpr const wchar_t* kDeviceN = L"deviceN";
constexpr const wchar_t* kPaletteEntries = L"paletteEntries";
constexpr const wchar_t* kOleType = L"oleType";
constexpr const wchar_t* kOle3D = L"ole3D";

// An entry with empty text counts as missing, which matches SetValue erasing empty values. The
// returned pointer points into the map, so use it before that entry is changed or erased.
const QvoString* Find(const std::map<std::wstring, QvoString>& values, const wchar_t* name) {
    if (values.empty()) return nullptr;  // most objects: no key to build
    const auto found = values.find(name);
    return found == values.end() || found->second.IsEmpty() ? nullptr : &found->second;
}
const QvoString* Property(const NodeData& data, const wchar_t* name) { return Find(data.properties.get(), name); }

void SetValue(std::map<std::wstring, QvoString>& values, const wchar_t* name, const QvoString& value) {
    if (value.IsEmpty()) values.erase(name);
    else values[name] = value;
}
void SetProperty(NodeData& data, const wchar_t* name, const QvoString& value) {
    // Clearing an absent value stops here; any other call goes on to edit(), even when the new
    // text equals the stored one.
    if (value.IsEmpty() && !Property(data, name)) return;  // leave a shared empty map shared
    SetValue(data.properties.edit(), name, value);
}

// Whole numbers read from text; a value that is not one reads as `fallback`.
long long Integer(const QvoString* text, long long fallback = 0) {
    if (!text) return fallback;
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text->c_str(), &end, 10);
    // Only a text without a leading number gives the fallback: "12x" reads as 12 and "x" as the
    // fallback.
    return end == text->c_str() ? fallback : value;
}
double Real(const QvoString* text, double fallback) {
    if (!text) return fallback;
    wchar_t* end = nullptr;
    const double value = std::wcstod(text->c_str(), &end);
    return end == text->c_str() ? fallback : value;
}
QvoString Number(long long value) { return QvoString(std::to_wstring(value)); }
// Seventeen significant digits are enough for a double to come back unchanged when its text is
// parsed.
QvoString Number(double value) { return QvoString::Format(L"%.17g", value); }
// Off is the empty text, so storing it erases the entry, and readers can test a flag by its
// presence alone.
QvoString Flag(bool on) { return on ? QvoString(L"1") : QvoString(); }

// A part that is not a number still takes its place as 0, so the values after it keep their
// positions.
std::vector<long long> Integers(const QvoString* text, std::wstring_view separators) {
    std::vector<long long> values;
    if (!text) return values;
    for (const QvoString& part : text->Tokenize(separators)) values.push_back(Integer(&part));
    return values;
}

// The tree type is tested before the link record is read, and a group of another kind gives null,
// so callers never read one effect's settings as another's.
const std::map<std::wstring, QvoString>* LinkSettings(const NodeData& group, LinkRecord::Kind kind) {
    if (group.treeType != TREE_LINK_GROUP || group.geometry.link->kind != kind) return nullptr;
    return &group.geometry.link->settings;
}
// The kind is checked before edit() is called, so a refused group's link record is not opened for
// writing.
std::map<std::wstring, QvoString>* EditLinkSettings(NodeData& group, LinkRecord::Kind kind) {
    if (group.treeType != TREE_LINK_GROUP || group.geometry.link->kind != kind) return nullptr;
    return &group.geometry.link.edit().settings;
}

}  // namespace

// Without a stored kind this returns false and leaves `lens` as the caller passed it; otherwise
// `lens` is reset first, so fields missing from the record hold their defaults and not old values.
bool LNS_CopyLensFromSpNode(const NodeData& data, KBN_LENS& lens) {
    const QvoString* kind = Property(data, kLensKind);
    if (!kind) return false;
    lens = KBN_LENS();
    lens.kind = static_cast<int>(Integer(kind));
    // "sub,rate,frozen"; each colour in its stored text form under its own
    // name, so a colour's name may hold any character.
    const std::vector<long long> numbers = Integers(Property(data, kLensData), L",");
    // Each field is read only if the record reaches it: "1,500,0" sets sub-kind 1, rate 500 and
    // not frozen, and leaves the view point off and `face` true.
    if (numbers.size() > 0) lens.subKind = static_cast<int>(numbers[0]);
    if (numbers.size() > 1) lens.rate = static_cast<int>(numbers[1]);
    if (numbers.size() > 2) lens.frozen = numbers[2] != 0;
    // Then ",viewpoint on,x,y,face,outline mode,fill mode"; older records stop before.
    if (numbers.size() > 5) {
        lens.viewpointOn = numbers[3] != 0;
        lens.viewpointX = static_cast<int>(numbers[4]);
        lens.viewpointY = static_cast<int>(numbers[5]);
    }
    if (numbers.size() > 6) lens.face = numbers[6] != 0;
    // The two modes are taken as a pair, so a record with eight numbers leaves both at 0.
    if (numbers.size() > 8) lens.outlineMode = static_cast<int>(numbers[7]), lens.fillMode = static_cast<int>(numbers[8]);
    QvoString error;
    if (const QvoString* colour = Property(data, kLensColor1)) ParseColourText(*colour, lens.color1, error);
    if (const QvoString* colour = Property(data, kLensColor2)) ParseColourText(*colour, lens.color2, error);
    return true;
}

bool LNS_HasLensProperties(const NodeData& data) { return Property(data, kLensKind) != nullptr; }

// A kind of 0 or less removes all four lens values, which is how a lens is taken off. The order of
// the numbers here must match the positions read in LNS_CopyLensFromSpNode: sub-kind 1 with rate
// 500 and defaults elsewhere is stored as "1,500,0,0,0,0,1,0,0".
void LNS_SetLens(NodeData& data, const KBN_LENS& lens) {
    const bool on = lens.kind > 0;
    SetProperty(data, kLensKind, on ? Number(static_cast<long long>(lens.kind)) : QvoString());
    SetProperty(data, kLensData, on ? QvoString::Format(L"%d,%d,%d,%d,%d,%d,%d,%d,%d", lens.subKind, lens.rate, lens.frozen ? 1 : 0,
                                                 lens.viewpointOn ? 1 : 0, lens.viewpointX, lens.viewpointY,
                                                 lens.face ? 1 : 0, lens.outlineMode, lens.fillMode)
                                  : QvoString());
    SetProperty(data, kLensColor1, on ? ColourText(lens.color1) : QvoString());
    SetProperty(data, kLensColor2, on ? ColourText(lens.color2) : QvoString());
}

std::vector<int> TRFGetTransfos(const NodeData& data) {
    std::vector<int> kinds;
    for (long long kind : Integers(Property(data, kTransfos), L",")) kinds.push_back(static_cast<int>(kind));
    return kinds;
}

// Kinds are joined in the given order, so an envelope followed by a distortion becomes "1,16". An
// empty list gives empty text and so removes the property.
void TRFSetTransfos(NodeData& data, const std::vector<int>& kinds) {
    QvoString text;
    for (int kind : kinds) {
        if (!text.IsEmpty()) text += L",";
        text += Number(static_cast<long long>(kind));
    }
    SetProperty(data, kTransfos, text);
}

bool TRFHasTransfo(const NodeData& data, int kind) { return TRFGetNumberOfTransfo(data, kind) > 0; }

// Looks at the last list entry alone: for "1,16" it is true for 16 and false for 1, and an empty
// list is false for every kind.
bool TRFHasNonLinearAsLast(const NodeData& data, int kind) {
    const std::vector<int> kinds = TRFGetTransfos(data);
    return !kinds.empty() && kinds.back() == kind;
}

// The same kind may be listed more than once, and each entry counts: "1,16,1" gives 2 for an
// envelope.
int TRFGetNumberOfTransfo(const NodeData& data, int kind) {
    const std::vector<int> kinds = TRFGetTransfos(data);
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
}

std::optional<int> ENVGetEnvelopeMode(const NodeData& data) {
    const QvoString* mode = Property(data, kEnvelopeMode);
    // A stored mode is reported only while the transformation list holds an envelope, so a mode
    // left behind after the envelope is gone stays hidden.
    if (!mode || !TRFHasTransfo(data, TRF_ENVELOPE)) return std::nullopt;
    return static_cast<int>(Integer(mode));
}

// Mode 0 is stored as "0", which is not empty, so it remains distinct from having no mode.
void ENVSetEnvelopeMode(NodeData& data, int mode) { SetProperty(data, kEnvelopeMode, Number(static_cast<long long>(mode))); }

// Records are split at ";" and their fields at ":", so "2:3;1:0" gives a zipper with options 3 and
// then a push and pull with none. A record without options reads them as 0.
std::vector<DistortionRecord> DSTGetDistortions(const NodeData& data) {
    std::vector<DistortionRecord> records;
    const QvoString* text = Property(data, kDistortions);
    if (!text) return records;
    for (const QvoString& part : text->Tokenize(L";")) {
        const std::vector<long long> numbers = Integers(&part, L":");
        if (numbers.empty()) continue;
        records.push_back({static_cast<int>(numbers[0]), numbers.size() > 1 ? static_cast<std::uint32_t>(numbers[1]) : 0u});
    }
    return records;
}

// Writes the form DSTGetDistortions splits, so the separators must change in both together. An
// empty list removes the property.
void DSTSetDistortions(NodeData& data, const std::vector<DistortionRecord>& distortions) {
    QvoString text;
    for (const DistortionRecord& d : distortions) {
        if (!text.IsEmpty()) text += L";";
        text += QvoString::Format(L"%d:%u", d.kind, d.options);
    }
    SetProperty(data, kDistortions, text);
}

bool HasBitmapColorMask(const NodeData& data) { return Property(data, kColorMask) != nullptr; }
void SetBitmapColorMask(NodeData& data, bool on) { SetProperty(data, kColorMask, Flag(on)); }
bool IsDeviceNBitmap(const NodeData& data) { return Property(data, kDeviceN) != nullptr; }
void SetDeviceNBitmap(NodeData& data, bool on) { SetProperty(data, kDeviceN, Flag(on)); }
// A missing entry reads as 0, the value the header gives to a full palette; the setter erases the
// entry for 0 and below, so both ends agree.
int GetBitmapPaletteEntries(const NodeData& data) { return static_cast<int>(Integer(Property(data, kPaletteEntries))); }
void SetBitmapPaletteEntries(NodeData& data, int entries) {
    SetProperty(data, kPaletteEntries, entries > 0 ? Number(static_cast<long long>(entries)) : QvoString());
}

QvoString GetOleTypeName(const NodeData& data) {
    const QvoString* name = Property(data, kOleType);
    return name ? *name : QvoString();
}
void SetOleTypeName(NodeData& data, const QvoString& name) { SetProperty(data, kOleType, name); }
// The 3D mark counts only on an OLE object, although SetOleIs3D writes it without looking at the
// object type.
bool OLEClientIsNode3D(const NodeData& data) { return data.objectType == OBJ_OLE && Property(data, kOle3D) != nullptr; }
void SetOleIs3D(NodeData& data, bool on) { SetProperty(data, kOle3D, Flag(on)); }

// False leaves `contour` unchanged. On a contour group each missing setting reads as 0.
bool GetContourData(const NodeData& group, CONTOURDATA& contour) {
    const auto* settings = LinkSettings(group, LinkRecord::Contour);
    if (!settings) return false;
    contour.offset = static_cast<std::uint32_t>(Integer(Find(*settings, L"offset")));
    contour.steps = static_cast<std::uint16_t>(Integer(Find(*settings, L"steps")));
    contour.flags = static_cast<std::uint16_t>(Integer(Find(*settings, L"flags")));
    return true;
}

// On a node that is not a contour group this does nothing and reports nothing. Zeros are stored as
// "0" and so stay present.
void SetContourData(NodeData& group, const CONTOURDATA& contour) {
    auto* settings = EditLinkSettings(group, LinkRecord::Contour);
    if (!settings) return;
    SetValue(*settings, L"offset", Number(static_cast<long long>(contour.offset)));
    SetValue(*settings, L"steps", Number(static_cast<long long>(contour.steps)));
    SetValue(*settings, L"flags", Number(static_cast<long long>(contour.flags)));
}

bool GetBlendData(const NodeData& group, BlendData& blend) {
    const auto* settings = LinkSettings(group, LinkRecord::Blend);
    if (!settings) return false;
    // The fallbacks of 20 steps and no rotation repeat the defaults of BlendData, so a group with
    // no stored settings reads like a fresh record; keep the two in step.
    blend.steps = Real(Find(*settings, L"steps"), 20);
    blend.rotation = Real(Find(*settings, L"rotation"), 0);
    blend.usesPath = Integer(Find(*settings, L"usesPath")) != 0;
    blend.colorType = static_cast<int>(Integer(Find(*settings, L"colorType")));
    return true;
}

void SetBlendData(NodeData& group, const BlendData& blend) {
    auto* settings = EditLinkSettings(group, LinkRecord::Blend);
    if (!settings) return;
    SetValue(*settings, L"steps", Number(blend.steps));
    SetValue(*settings, L"rotation", Number(blend.rotation));
    SetValue(*settings, L"usesPath", Flag(blend.usesPath));
    SetValue(*settings, L"colorType", Number(static_cast<long long>(blend.colorType)));
}

bool GetExtrudeData(const NodeData& group, ExtrudeData& extrude) {
    const auto* settings = LinkSettings(group, LinkRecord::Extrude);
    if (!settings) return false;
    // Depth is the one extrude setting whose fallback is not 0; the 20 matches the default in
    // ExtrudeData.
    extrude.depth = static_cast<int>(Integer(Find(*settings, L"depth"), 20));
    extrude.style = static_cast<int>(Integer(Find(*settings, L"style")));
    extrude.lighting = static_cast<int>(Integer(Find(*settings, L"lighting")));
    extrude.vanishing = static_cast<int>(Integer(Find(*settings, L"vanishing")));
    extrude.bevel = Integer(Find(*settings, L"bevel")) != 0;
    return true;
}

void SetExtrudeData(NodeData& group, const ExtrudeData& extrude) {
    auto* settings = EditLinkSettings(group, LinkRecord::Extrude);
    if (!settings) return;
    SetValue(*settings, L"depth", Number(static_cast<long long>(extrude.depth)));
    SetValue(*settings, L"style", Number(static_cast<long long>(extrude.style)));
    SetValue(*settings, L"lighting", Number(static_cast<long long>(extrude.lighting)));
    SetValue(*settings, L"vanishing", Number(static_cast<long long>(extrude.vanishing)));
    SetValue(*settings, L"bevel", Flag(extrude.bevel));
}

// An outer shadow group and a node of any other kind both give false, so false alone does not say
// that the node is a shadow group.
bool LNKIsInnerShadowLinkGroup(const NodeData& group) {
    const auto* settings = LinkSettings(group, LinkRecord::DropShadow);
    return settings && Find(*settings, L"inner") != nullptr;
}

void SetInnerShadow(NodeData& group, bool inner) {
    if (auto* settings = EditLinkSettings(group, LinkRecord::DropShadow)) SetValue(*settings, L"inner", Flag(inner));
}
