/*
 * Keeps the process-wide search and replace criteria records and puts a record back to its
 * starting values. Each record is made on first request and reset at once, because the constructor
 * alone leaves the file header empty. A reset writes the header, then the criteria groups, then,
 * if asked, the fill-pattern slots. Starting values come partly from the polygon tool, the active
 * document's unit and the selected object's fill, so two resets can give different records.
 */
#include "find/Criteria/FindInfo.h"

#include <algorithm>
#include <cstring>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/SymmetricPolygon.h"
#include "Math/Units.h"

using namespace FindCriteria;

namespace {

// The slot owns the record; callers get a bare pointer that dangles once the slot is reset by
// DeleteFindInstance.
std::unique_ptr<CFindInfo>& SearchSlot() {
    static std::unique_ptr<CFindInfo> slot;
    return slot;
}

std::unique_ptr<CFindInfo>& ReplaceSlot() {
    static std::unique_ptr<CFindInfo> slot;
    return slot;
}

// The outline a fresh record seeks: a black hairline.
Outline DefaultOutline() {
    Outline outline;
    // The width is 0.2 mm turned into inches, about 0.00787, before it becomes document units.
    outline.width = DocUnits::FromInches(0.2 / 25.4);
    outline.color = MakeCmykColorSpec(0, 0, 0, 100);
    return outline;
}

// What a new text of the document's defaults looks like, as the text
// groups keep it: its size in document units.
void ResetTextGroup(TextCriteria& group) {
    group = TextCriteria();
    const CharAttributes defaults;
    // Points become inches at 72 to the inch, so a size of 36 would be stored as half an inch in
    // document units. The fraction is dropped because the attribute is an integer.
    group.attributes[TextCriteria::LatinSize] =
        static_cast<std::uint32_t>(static_cast<std::int32_t>(DocUnits::FromInches(defaults.size / 72.0)));
    group.attributes[TextCriteria::RightToLeftTypeface] = static_cast<std::uint32_t>(-1);
}

// The unit the active document shows lengths in; 0 without one.
std::uint32_t ActiveDocumentUnit() {
    WQZDoc* document = GetActiveDocument();
    return document ? static_cast<std::uint32_t>(document->GetDocPrefs().GetUnit()) : 0;
}

}  // namespace

// Only the mode, the pattern flag, the colour context and the size of the kind list are set here;
// the header and tool id stay zero until Reset.
CFindInfo::CFindInfo(std::uint32_t recordMode, std::uint32_t noPatternsFlag, const ColorContext* context)
    : mode(recordMode), noPatterns(noPatternsFlag) {
    if (context) colorContext = *context;
    kindValues.assign(ObjectKindTable().size(), 0);
}

CFindInfo::~CFindInfo() = default;

// The flag counts only when the record is made; a later call with another flag gets the existing
// record unchanged.
CFindInfo* CFindInfo::GetFindInstance(std::uint32_t noPatternsFlag) {
    std::unique_ptr<CFindInfo>& slot = SearchSlot();
    if (!slot) {
        slot = std::make_unique<CFindInfo>(0, noPatternsFlag, nullptr);
        slot->Reset(true);
    }
    return slot.get();
}

CFindInfo* CFindInfo::GetReplaceInstance() {
    std::unique_ptr<CFindInfo>& slot = ReplaceSlot();
    if (!slot) {
        // The second 1 turns patterns off, so the reset below leaves the six pattern slots without
        // a fill and their present flags at 0.
        slot = std::make_unique<CFindInfo>(1, 1, nullptr);
        slot->Reset(true);
    }
    return slot.get();
}

CFindInfo* CFindInfo::FindInstance() noexcept { return SearchSlot().get(); }
CFindInfo* CFindInfo::ReplaceInstance() noexcept { return ReplaceSlot().get(); }
void CFindInfo::DeleteFindInstance() { SearchSlot().reset(); }
void CFindInfo::DeleteReplaceInstance() { ReplaceSlot().reset(); }

const std::vector<FindObjectKindEntry>& CFindInfo::ObjectKindTable() {
    // No add-on component offers find criteria here, so the table holds the
    // built-in kinds only.
    static const std::vector<FindObjectKindEntry> table(BuiltInKindCount);
    return table;
}

// The id must not point into toolId, which is zeroed before the copy; ToBytes passes a separate
// string for this reason.
void CFindInfo::InitFileHeader(const char* id) {
    fileHeader.fill(0);
    std::memcpy(fileHeader.data(), "FRW MAVIK DRAW", 14);
    // Version and minor version are 32-bit little-endian fields at offsets 20 and 24. Writing the
    // low byte is enough while the values stay below 256, as the rest is already zero.
    fileHeader[20] = static_cast<std::uint8_t>(kCurrentVersion);
    fileHeader[24] = static_cast<std::uint8_t>(kMinorVersion);
    toolId.fill(0);
    std::memcpy(toolId.data(), id, std::min(std::strlen(id), kToolIdSize));
}

void CFindInfo::InitFileHeaderForMode() { InitFileHeader(mode == 0 ? kSearchToolId : kReplaceToolId); }

std::string CFindInfo::GetToolId() const {
    // An id filling all 16 bytes has no terminator, so the search is bounded by the array.
    return std::string(toolId.data(), std::find(toolId.begin(), toolId.end(), '\0'));
}

// Component criteria and the colour context are left alone. Without patterns, the pattern slots
// and their present flags also keep their earlier state.
void CFindInfo::Reset(bool withPatterns) {
    InitFileHeaderForMode();
    anyKind = 0;
    kindValues.assign(ObjectKindTable().size(), 0);
    ResetGroups();
    // Marks groups 0 to 25 as present; flags 26 to 31 belong to ResetPatterns.
    std::fill(present.begin(), present.begin() + FirstPatternGroup, 1u);
    if (withPatterns) ResetPatterns();
}

void CFindInfo::ResetGroups() {
    fillKinds = FillKinds();
    uniformFill = UniformFill();
    uniformFill.fill = Fill::Uniform(MakeCmykColorSpec(0, 0, 0, 100));
    outlineKinds = OutlineKinds();
    outlineProperties = OutlineProperties();
    outlineProperties.outline = DefaultOutline();
    effects = SpecialEffects();
    namesOrStyles = 0;
    namesAndStyles = NamesAndStyles();
    ellipse = EllipseCriteria();
    curve = CurveCriteria();
    rectangle = RectangleCriteria();
    polygon = PolygonCriteria();
    star = PolygonCriteria();
    complexStar = PolygonCriteria();
    complexStar.lowestPoints = 5;
    // The shape criteria start from what the polygon tool would draw.
    const SYMPOLY_PROP_DATA tool = SYMPGetPropData();
    // All three shapes share the tool's number of sides, while the fourth value differs: sharpness
    // for the star, complexity for the complex star.
    for (PolygonCriteria* group : {&polygon, &star, &complexStar}) group->points = static_cast<std::uint32_t>(tool.sides);
    star.fourthValue = static_cast<std::uint32_t>(tool.sharpness);
    complexStar.fourthValue = static_cast<std::uint32_t>(tool.complexity);
    bitmap = BitmapCriteria();
    ole = OleCriteria();
    ResetTextGroup(artisticText);
    ResetTextGroup(paragraphText);
    ResetTextGroup(pathText);
    envelope = EnvelopeCriteria();
    contour = ContourCriteria();
    blend = BlendCriteria();
    extrude = ExtrudeCriteria();
    lens = LensCriteria();
    transparency = TransparencyCriteria();
    distortion = DistortionCriteria();
    // The units go in last, since the group assignments above would set them back to 0.
    const std::uint32_t unit = ActiveDocumentUnit();
    outlineProperties.values.widthUnit = unit;
    ellipse.widthUnit = ellipse.heightUnit = unit;
    rectangle.widthUnit = rectangle.heightUnit = unit;
    for (PolygonCriteria* group : {&polygon, &star, &complexStar}) group->firstUnit = group->secondUnit = unit;
    contour.offsetUnit = unit;
}

void CFindInfo::ResetPatterns() {
    const bool made = noPatterns == 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        FindPatternSlot& pattern = patterns[slot];
        pattern.handle.reset();
        pattern.matrix = MATRIX();
        pattern.changed = false;
        if (made) {
            Fill fill;
            fill.kind = kSlotFillKinds[slot];
            pattern.handle = std::make_unique<WFillHandle>(fill);
        }
        // Slot and group numbers run in step: slot 1, the texture, has flag 27.
        present[FirstPatternGroup + slot] = made ? 1 : 0;
    }
    if (!made) return;
    // The selected object's pattern fill is the sample of its kind.
    CDrawlibDoc* document = GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle selected = model ? model->GetFirstSelected() : WNodeHandle();
    std::unique_ptr<WFillHandle> fill = selected.IsNull() ? nullptr : OBJGetSubObjectFillHandle(selected);
    if (!fill) return;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int kind = fill->GetKBNType();
        // The two-colour slot takes either of two fill kinds. A fill that matches no slot, such as
        // a uniform one, leaves the default samples in place.
        if (kind == kSlotFillKinds[slot] || (slot == TwoColorSlot && kind == FILL_TWO_COLOR_PATTERN_ALT))
            patterns[slot].handle = std::make_unique<WFillHandle>(fill->GetFill());
    }
}

void CFindInfo::CollectComponentCriteria() {
    // The table holds no add-on kinds, so there is nothing to collect; the
    // map keeps what a loaded file brought.
}

// A field without a zero unit is read to its full length and no further.
QvoString FindFieldText(const char16_t* field, size_t units) {
    const size_t length = std::find(field, field + units, u'\0') - field;
    return QvoString::FromUtf16(std::u16string_view(field, length));
}

void SetFindFieldText(char16_t* field, const QvoString& text, size_t units) {
    std::u16string utf16 = text.ToUtf16();
    // One unit is kept for the terminator, so units must be at least 1. With 256 units, a text of
    // 300 is cut to 255, or to 254 if the last one kept would be a high surrogate.
    size_t length = std::min(utf16.size(), units - 1);
    // Never leave half of a surrogate pair at the cut.
    if (length > 0 && length < utf16.size() && utf16[length - 1] >= 0xD800 && utf16[length - 1] < 0xDC00) --length;
    // Zeroing the whole field supplies the terminator and removes what a longer earlier text left
    // behind.
    std::fill(field, field + units, u'\0');
    std::copy_n(utf16.begin(), length, field);
}
