/*
 * Turns a find-criteria record into its file form and back. A row of sizes and switches describes
 * each file version; reading walks the groups in one fixed order and consults that row for what is
 * stored, how long it is and whether it needs converting. Groups carry no tags, so position alone
 * identifies them, and a wrong size shifts everything after it. Errors stay in the shared reader,
 * which turns later reads into no-ops. Writing knows just the current layout and must keep the
 * same order as reading.
 */
#include "find/Criteria/CriteriaFileFormat.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "find/Criteria/CriteriaStream.h"
#include "find/Criteria/FindInfo.h"
#include "find/Criteria/OldCriteriaGroups.h"

using namespace FindCriteria;

//                                      name        flags kinds fillK old  outK old  eff  names rect ole  poly retired              text lens dist matrix comp
const CriteriaLayout CriteriaFileFormat::kCurrent = {"version 22", true, 0, 228, false, 208, false, 56, 1564, 64, 516, 0, {1072, 1080, 520}, kTextFileSize, kLensFileSize, true, true, true};
// Without flags, the record's own present values decide which groups are read, so the record must
// be reset before the call. The three retired groups then take 560 + 568 + 264 = 1392 bytes that
// are skipped unconditionally.
const CriteriaLayout CriteriaFileFormat::kLegacy = {"header-less", false, 68, 132, true, 108, true, 44, 584, 56, 260, 56, {560, 568, 264}, 1576, 112, false, false, false};

namespace {

const CriteriaLayout kVersion8 = {"version 8", true, 72, 132, true, 108, true, 52, 584, 56, 260, 80, {560, 568, 264}, 352, 112, true, true, false};
// Against version 8, the object, fill and outline kinds and the rectangle record are larger; the
// fill and outline themselves keep the old form.
const CriteriaLayout kVersion9 = {"version 9", true, 76, 228, true, 208, true, 52, 584, 64, 260, 80, {560, 568, 264}, 352, 112, true, true, false};
// The effects grow from 52 to 56 bytes and the text criteria from 352 to 632.
const CriteriaLayout kVersion10 = {"version 10 or 11", true, 76, 228, true, 208, true, 56, 584, 64, 260, 80, {560, 568, 264}, 632, 112, true, true, false};
// Names and OLE texts are UTF-16 from here on, which is why 260 becomes 516 and the retired groups
// roughly double.
const CriteriaLayout kVersion12 = {"version 12", true, 76, 228, true, 208, true, 56, 1128, 64, 516, 80, {1072, 1080, 520}, 632, 112, true, true, false};
// Differs from the row above in two switches alone: fill and outline are now length-prefixed
// blocks instead of fixed records.
const CriteriaLayout kVersion12New = {"version 12 (minor 5 on)", true, 76, 228, false, 208, false, 56, 1128, 64, 516, 80, {1072, 1080, 520}, 632, 112, true, true, false};
// The three polygon groups are stored separately from here on, and component criteria follow the
// patterns. The object kinds shrink to 60 bytes, so sizes do not simply grow with the version.
const CriteriaLayout kVersion13 = {"version 13 to 15", true, 60, 228, false, 208, false, 56, 1128, 64, 516, 0, {1072, 1080, 520}, 632, 112, true, true, true};

// A present flag where the layout has them; without, the group is always
// there and the flag keeps its reset value.
bool Present(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout, int group) {
    // A failed read yields 0, so after an error the flag is cleared as well and the caller leaves
    // its group alone.
    if (layout.flags) record.present[group] = in.U32("a present flag");
    return in.Ok() && record.present[group] != 0;
}

// The flag is written even when it is 0, because the reader expects one for each group. The size
// may be smaller than the type, which leaves the tail of the struct out of the file. The bytes are
// copied raw, so the type must be plain data without pointers.
template <typename T>
void WriteGroup(CriteriaWriter& out, std::uint32_t flag, const T& group, size_t size = sizeof(T)) {
    out.U32(flag);
    if (flag) out.Bytes(&group, size);
}

// A group of the same size and form in every layout.
template <typename T>
void ReadGroup(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout, int group, T& value,
               const char* what, size_t size = sizeof(T)) {
    if (!Present(record, in, layout, group)) return;
    // Starting from the current value keeps the tail of the struct when the stored size is
    // shorter, and a failed read leaves the record's group as it was.
    T read = value;
    if (in.Bytes(&read, size, what)) value = read;
}

// A text that fills its whole field has no terminator in the file; the last unit is given up so
// that later string handling stops inside the array.
void EndTexts(NamesAndStyles& names) {
    names.objectName[kTextUnits - 1] = names.styleName[kTextUnits - 1] = names.styleType[kTextUnits - 1] = u'\0';
}

void ReadObjectKinds(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    if (!Present(record, in, layout, ObjectKindsGroup)) return;
    if (layout.objectKinds) {
        // The fixed-size old record is converted on top of a copy of the current values, so kinds
        // the conversion does not set keep what the record had.
        std::vector<std::uint8_t> old(layout.objectKinds);
        if (!in.Bytes(old.data(), old.size(), "the object kinds")) return;
        std::vector<std::uint32_t> values = record.kindValues;
        std::uint32_t any = 0;
        OldCriteria::ObjectKinds(old, any, values);
        // A kind value is 0, 1 or 2. Checking before the assignment below means a rejected file
        // leaves both the switch and the values unchanged.
        if (std::any_of(values.begin(), values.end(), [](std::uint32_t v) { return v > 2; })) {
            in.Fail("the object kinds hold values that are no kind value");
            return;
        }
        record.anyKind = any;
        record.kindValues = std::move(values);
        return;
    }
    const std::uint32_t any = in.U32("the object kinds");
    // The number of values comes from the record, not the file, so the record must already be
    // sized to the object kind table. With 50 kinds this group is 4 + 50 * 4 = 204 bytes after its
    // flag.
    std::vector<std::uint32_t> values(record.kindValues.size());
    if (!in.Bytes(values.data(), values.size() * 4, "the object kinds")) return;
    // The count is not stored: a file written with another set of add-on
    // kinds shows as values that are no kind value, and every later group
    // would be read out of place.
    if (std::any_of(values.begin(), values.end(), [](std::uint32_t v) { return v > 2; })) {
        in.Fail("the object kinds do not match this program's (written with other add-on kinds?)");
        return;
    }
    record.anyKind = any;
    record.kindValues = std::move(values);
}

// The switches come first, then the fill, then the replace options. In the old form that is 12 +
// 1668 + 20 = 1700 bytes; in the newer one the fill is a block with its own length.
void ReadUniformFill(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    if (!Present(record, in, layout, UniformFillGroup)) return;
    UniformFill& group = record.uniformFill;
    std::uint32_t switches[3] = {};
    std::uint32_t options[5] = {};
    Fill fill = group.fill;
    if (layout.oldFill) {
        // The old fill record has no reader here: the sought fill keeps its
        // reset value, the switches and options are taken.
        in.Bytes(switches, sizeof switches, "the uniform fill");
        in.Skip(1668, "the uniform fill");
    } else {
        in.Bytes(switches, sizeof switches, "the uniform fill");
        in.ReadFill(fill, "the uniform fill");
    }
    // Reader errors persist, so this one check also covers the switches and the fill. Nothing
    // reaches the record before it passes.
    if (!in.Bytes(options, sizeof options, "the replace options")) return;
    group.colorCheck = switches[0], group.overprintCheck = switches[1], group.overprintChoice = switches[2];
    group.fill = std::move(fill);
    group.replace.target = options[0], group.replace.fountain = options[1], group.replace.twoColor = options[2];
    group.replace.bitmap = options[3], group.replace.colorType = options[4];
}

void ReadOutlineProperties(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    if (!Present(record, in, layout, OutlinePropertiesGroup)) return;
    OutlineProperties::Values values;
    Outline outline = record.outlineProperties.outline;
    // The values are stored in front of the outline in both forms; only what follows them differs.
    // In the old form the 136 bytes are stepped over and the outline keeps the value copied from
    // the record.
    in.Raw(values, "the outline properties");
    if (layout.oldOutline)
        in.Skip(136, "the outline properties");
    else
        in.ReadOutline(outline, "the outline properties");
    if (!in.Ok()) return;
    record.outlineProperties.values = values;
    record.outlineProperties.outline = std::move(outline);
}

void ReadKindSwitches(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    if (Present(record, in, layout, FillKindsGroup)) {
        std::vector<std::uint8_t> bytes(layout.fillKinds);
        if (in.Bytes(bytes.data(), bytes.size(), "the fill kinds")) {
            // The stored size selects the path: equal to the struct it is copied as it is,
            // otherwise it holds the old positions and is converted. Changing the size of the
            // struct would therefore send current files to the converter.
            if (layout.fillKinds == sizeof(FillKinds))
                std::memcpy(&record.fillKinds, bytes.data(), bytes.size());
            else
                CFindInfo::UpgradeOldRecord(bytes.data(), record.fillKinds);
        }
    }
    ReadUniformFill(record, in, layout);
    if (Present(record, in, layout, OutlineKindsGroup)) {
        std::vector<std::uint8_t> bytes(layout.outlineKinds);
        if (in.Bytes(bytes.data(), bytes.size(), "the outline kinds")) {
            if (layout.outlineKinds == sizeof(OutlineKinds))
                std::memcpy(&record.outlineKinds, bytes.data(), bytes.size());
            else
                OldCriteria::OutlineKinds(bytes.data(), record.outlineKinds);
        }
    }
    ReadOutlineProperties(record, in, layout);
    if (Present(record, in, layout, EffectsGroup)) {
        // Older files store a shorter front part of this struct. With 44 bytes stored, the first
        // 44 are overwritten and the rest keep the record's values. A layout size must not exceed
        // the struct.
        SpecialEffects effects = record.effects;
        if (in.Bytes(&effects, layout.effects, "the special effects")) record.effects = effects;
    }
}

void ReadNamesAndStyles(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    if (!Present(record, in, layout, NamesAndStylesGroup)) return;
    // The converters below receive a bare pointer and no length, so this buffer has to be exactly
    // as long as the layout says.
    std::vector<std::uint8_t> bytes(layout.namesAndStyles);
    if (!in.Bytes(bytes.data(), bytes.size(), "the names and styles")) return;
    if (layout.namesAndStyles == sizeof(NamesAndStyles))
        std::memcpy(&record.namesAndStyles, bytes.data(), bytes.size());
    else if (layout.namesAndStyles == 1128)
        OldCriteria::NamesAndStylesUtf16(bytes.data(), record.namesAndStyles);
    else
        OldCriteria::NamesAndStylesAnsi(bytes.data(), record.namesAndStyles);
    // Runs after all three forms, since a direct copy can bring in a field without a terminator.
    EndTexts(record.namesAndStyles);
}

void ReadShapes(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    ReadGroup(record, in, layout, EllipseGroup, record.ellipse, "the ellipse criteria");
    ReadGroup(record, in, layout, CurveGroup, record.curve, "the curve criteria");
    if (Present(record, in, layout, RectangleGroup)) {
        // The buffer has the size of the current struct and is zeroed; an older record fills just
        // its front. No layout may give a size above the struct's, or the read would run past the
        // array.
        std::uint8_t bytes[sizeof(RectangleCriteria)] = {};
        if (in.Bytes(bytes, layout.rectangle, "the rectangle criteria")) {
            if (layout.rectangle == sizeof(RectangleCriteria))
                std::memcpy(&record.rectangle, bytes, sizeof bytes);
            else
                OldCriteria::Rectangle(bytes, record.rectangle);
        }
    }
    ReadGroup(record, in, layout, BitmapGroup, record.bitmap, "the bitmap criteria");
    if (Present(record, in, layout, OleGroup)) {
        std::uint8_t bytes[sizeof(OleCriteria)] = {};
        if (in.Bytes(bytes, layout.ole, "the OLE object criteria")) {
            if (layout.ole == sizeof(OleCriteria))
                std::memcpy(&record.ole, bytes, sizeof bytes);
            else
                OldCriteria::Ole(bytes, record.ole);
            // Applies to copied and converted records alike, so the type name ends inside its
            // array.
            record.ole.typeName[kTextUnits - 1] = u'\0';
        }
    }
    if (layout.polygon == 0) {
        ReadGroup(record, in, layout, PolygonGroup, record.polygon, "the polygon criteria", kPolygonFileSize);
        ReadGroup(record, in, layout, StarGroup, record.star, "the star criteria", kStarFileSize);
        ReadGroup(record, in, layout, ComplexStarGroup, record.complexStar, "the complex star criteria", kStarFileSize);
    } else if (layout.polygon == kPolygonFileSize) {
        // This form stores the polygon group alone, so the star and complex star groups and their
        // flags keep the values the record came with.
        ReadGroup(record, in, layout, PolygonGroup, record.polygon, "the polygon criteria", kPolygonFileSize);
    } else if (Present(record, in, layout, PolygonGroup)) {
        // One flag and one 80-byte record stand for polygon, star and complex star together. The
        // conversion receives all three present flags and the kind values, because it may have to
        // spread the record over them.
        std::uint8_t old[80] = {};
        if (in.Bytes(old, sizeof old, "the polygon criteria"))
            CFindInfo::UpgradeOldCriteria(old, record.present[PolygonGroup], record.polygon, record.present[StarGroup],
                                          record.star, record.present[ComplexStarGroup], record.complexStar,
                                          record.kindValues);
    }
    for (size_t size : layout.retired) {
        // With flags, a retired group normally costs just its 4-byte flag, which is 0 in files
        // written here; a nonzero flag means its data follows and must be skipped to stay in step.
        if (!layout.flags || in.U32("a retired group's flag") != 0) in.Skip(size, "a retired group");
    }
}

void ReadText(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout, int group, TextCriteria& text) {
    if (!Present(record, in, layout, group)) return;
    std::vector<std::uint8_t> bytes(layout.text);
    if (!in.Bytes(bytes.data(), bytes.size(), "the text criteria")) return;
    // Work on a copy, so that fields a converter does not set keep the record's values.
    TextCriteria read = text;
    if (layout.text == kTextFileSize) {
        // The file form stores 9 bytes at 0, 92 at 12 and the text at 112, leaving 512 of its 624
        // bytes for the text. Bytes 9 to 11 and 104 to 111 are gaps that are not read. These
        // offsets must match the ones used when writing.
        std::memcpy(static_cast<void*>(&read), bytes.data(), 9);
        std::memcpy(&read.value12, bytes.data() + 12, 92);
        std::memcpy(read.text, bytes.data() + 112, sizeof read.text);
    } else if (layout.text == sizeof(TextCriteria)) {
        std::memcpy(&read, bytes.data(), sizeof read);
    } else if (layout.text == 352) {
        CFindInfo::UpgradeOldTextCriteriaA(bytes.data(), read);
    } else {
        CFindInfo::UpgradeOldTextCriteriaB(bytes.data(), read);
    }
    // These two fields have no meaning outside a running program, so whatever an in-memory record
    // stored there is dropped.
    read.runtime[0] = read.runtime[1] = 0;
    read.text[kTextUnits - 1] = u'\0';
    text = read;
}

void ReadLens(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    if (!Present(record, in, layout, LensGroup)) return;
    LensCriteria lens = record.lens;
    std::uint32_t checks[4] = {};
    std::uint32_t choices[2] = {};
    // Both forms share the order checks, rate, colours, choices. The file form is 16 + 8 + 12 + 12
    // + 8 = 56 bytes, the old one 16 + 8 + 80 + 8 = 112.
    in.Bytes(checks, sizeof checks, "the lens criteria");
    in.Raw(lens.rate, "the lens criteria");
    if (layout.lens == kLensFileSize) {
        in.ReadColor12(lens.color1, "the lens colours");
        in.ReadColor12(lens.color2, "the lens colours");
    } else {
        // The old 40-byte colour records have no reader here: the colours
        // keep their reset values.
        in.Skip(80, "the lens colours");
    }
    // The single check for the whole group; an earlier failure makes this read fail too, and the
    // record's lens stays untouched.
    if (!in.Bytes(choices, sizeof choices, "the lens criteria")) return;
    lens.typeCheck = checks[0], lens.frozenCheck = checks[1], lens.rateCheck = checks[2], lens.colorCheck = checks[3];
    lens.type = choices[0], lens.frozen = choices[1];
    record.lens = lens;
}

// Each slot takes one fill kind, except the two-colour slot, which also accepts the alternative
// two-colour pattern kind.
bool FitsSlot(int slot, FillKind kind) {
    return kind == kSlotFillKinds[slot] || (slot == TwoColorSlot && kind == FILL_TWO_COLOR_PATTERN_ALT);
}

void ReadPatterns(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A slot whose flag is 0 is passed over, and a pattern the record already holds there
        // stays.
        if (!Present(record, in, layout, FirstPatternGroup + slot)) continue;
        Fill fill;
        MATRIX matrix;
        if (!in.ReadFill(fill, "a fill pattern")) return;
        // Layouts without a stored matrix leave the default-constructed one, which then goes into
        // the slot.
        if (layout.patternMatrix && !in.ReadMatrix(matrix, "a fill pattern's matrix")) return;
        if (!FitsSlot(slot, fill.kind)) {
            in.Fail("a fill pattern of another kind than its slot");
            return;
        }
        // A record made without patterns takes them from a file that has
        // them: the slot is made for the file's pattern.
        FindPatternSlot& pattern = record.patterns[slot];
        pattern.handle = std::make_unique<WFillHandle>(std::move(fill));
        pattern.matrix = matrix;
    }
}

// Entries run until an all-zero GUID, each being a GUID, an index and a length-prefixed block. The
// block is consumed before the table is searched, so criteria of a component that is not in the
// table are dropped without disturbing the entries behind them.
void ReadComponentCriteria(CFindInfo& record, CriteriaReader& in) {
    static const GUID kNone{};
    const std::vector<FindObjectKindEntry>& table = CFindInfo::ObjectKindTable();
    for (;;) {
        GUID component{};
        if (!in.Raw(component, "the component criteria")) return;
        if (std::memcmp(&component, &kNone, sizeof component) == 0) return;
        const std::uint32_t index = in.U32("the component criteria");
        std::string_view data = in.Block(in.Remaining(), "a component's criteria");
        if (!in.Ok()) return;
        for (size_t k = 0; k < table.size(); ++k) {
            if (std::memcmp(&table[k].component, &component, sizeof component) != 0 || table[k].index != index) continue;
            // The key is the position in the object kind table, not the stored index. The search
            // does not stop at the first match, so each table row with this component and index
            // receives the data, and a repeated entry in the file replaces the earlier one.
            FindComponentCriteria& entry = record.componentCriteria[static_cast<std::int32_t>(k)];
            // The block is a view into the reader's bytes; the entry needs its own copy to outlive
            // the reader.
            entry.data.assign(data);
            entry.index = index;
            entry.criteria = table[k].criteria;
            entry.component = component;
        }
    }
}

}  // namespace

const CriteriaLayout& CriteriaFileFormat::ForVersion(std::uint32_t version, std::uint32_t minor) {
    switch (version) {
        case 8: return kVersion8;
        case 9: return kVersion9;
        case 10: case 11: return kVersion10;
        case 12: return minor >= 5 ? kVersion12New : kVersion12;
        case 13: case 14: case 15: return kVersion13;
        default: return kCurrent;
    }
}

// The reader must already stand behind the file header and tool id. Groups go into the record as
// they are read, so after a failure the ones before it are already changed; the caller has to
// check the reader before using the record.
void CriteriaFileFormat::Read(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout) {
    ReadObjectKinds(record, in, layout);
    ReadKindSwitches(record, in, layout);
    ReadGroup(record, in, layout, NamesOrStylesSwitchGroup, record.namesOrStyles, "the names-or-styles switch");
    ReadNamesAndStyles(record, in, layout);
    ReadShapes(record, in, layout);
    ReadText(record, in, layout, ArtisticTextGroup, record.artisticText);
    ReadText(record, in, layout, ParagraphTextGroup, record.paragraphText);
    ReadText(record, in, layout, PathTextGroup, record.pathText);
    ReadGroup(record, in, layout, EnvelopeGroup, record.envelope, "the envelope criteria");
    ReadGroup(record, in, layout, ContourGroup, record.contour, "the contour criteria");
    ReadGroup(record, in, layout, BlendGroup, record.blend, "the blend criteria");
    ReadGroup(record, in, layout, ExtrudeGroup, record.extrude, "the extrude criteria");
    ReadLens(record, in, layout);
    ReadGroup(record, in, layout, TransparencyGroup, record.transparency, "the transparency criteria");
    // Where a layout lacks this group there is not even a flag to read, so the call itself must be
    // left out.
    if (layout.distortion) ReadGroup(record, in, layout, DistortionGroup, record.distortion, "the distortion criteria");
    ReadPatterns(record, in, layout);
    if (layout.components) ReadComponentCriteria(record, in);
}

// Produces the current layout, whichever version the record was read from. A new or moved group
// must be changed here and in the reader at the same place.
void CriteriaFileFormat::Write(CFindInfo& record, CriteriaWriter& out) {
    const auto& present = record.present;
    out.Bytes(record.fileHeader.data(), record.fileHeader.size());
    out.Bytes(record.toolId.data(), record.toolId.size());
    out.U32(present[ObjectKindsGroup]);
    if (present[ObjectKindsGroup]) {
        out.U32(record.anyKind);
        // No count is written; a reader with a different number of kinds cannot find the end of
        // this group.
        out.Bytes(record.kindValues.data(), record.kindValues.size() * 4);
    }
    WriteGroup(out, present[FillKindsGroup], record.fillKinds);
    out.U32(present[UniformFillGroup]);
    if (present[UniformFillGroup]) {
        const UniformFill& fill = record.uniformFill;
        const std::uint32_t switches[3] = {fill.colorCheck, fill.overprintCheck, fill.overprintChoice};
        const std::uint32_t options[5] = {fill.replace.target, fill.replace.fountain, fill.replace.twoColor,
                                          fill.replace.bitmap, fill.replace.colorType};
        out.Bytes(switches, sizeof switches);
        out.WriteFill(fill.fill);
        out.Bytes(options, sizeof options);
    }
    WriteGroup(out, present[OutlineKindsGroup], record.outlineKinds);
    out.U32(present[OutlinePropertiesGroup]);
    if (present[OutlinePropertiesGroup]) {
        out.Raw(record.outlineProperties.values);
        out.WriteOutline(record.outlineProperties.outline);
    }
    WriteGroup(out, present[EffectsGroup], record.effects);
    WriteGroup(out, present[NamesOrStylesSwitchGroup], record.namesOrStyles);
    WriteGroup(out, present[NamesAndStylesGroup], record.namesAndStyles);
    WriteGroup(out, present[EllipseGroup], record.ellipse);
    WriteGroup(out, present[CurveGroup], record.curve);
    WriteGroup(out, present[RectangleGroup], record.rectangle);
    WriteGroup(out, present[BitmapGroup], record.bitmap);
    WriteGroup(out, present[OleGroup], record.ole);
    // The file sizes are passed for these three so that the stored length does not depend on the
    // size of the structs in memory.
    WriteGroup(out, present[PolygonGroup], record.polygon, kPolygonFileSize);
    WriteGroup(out, present[StarGroup], record.star, kStarFileSize);
    WriteGroup(out, present[ComplexStarGroup], record.complexStar, kStarFileSize);
    out.Zeros(12);  // the retired groups' flags
    for (int group : {ArtisticTextGroup, ParagraphTextGroup, PathTextGroup}) {
        // A copy, so that ending the text below does not alter the record.
        TextCriteria text = group == ArtisticTextGroup ? record.artisticText
                            : group == ParagraphTextGroup ? record.paragraphText : record.pathText;
        out.U32(present[group]);
        if (!present[group]) continue;
        text.text[kTextUnits - 1] = u'\0';
        // Zeroed first, so the gaps between the copied pieces go out as zeros and not as stray
        // memory.
        std::uint8_t bytes[kTextFileSize] = {};
        std::memcpy(bytes, &text, 9);
        std::memcpy(bytes + 12, &text.value12, 92);
        std::memcpy(bytes + 112, text.text, sizeof text.text);
        out.Bytes(bytes, sizeof bytes);
    }
    WriteGroup(out, present[EnvelopeGroup], record.envelope);
    WriteGroup(out, present[ContourGroup], record.contour);
    WriteGroup(out, present[BlendGroup], record.blend);
    WriteGroup(out, present[ExtrudeGroup], record.extrude);
    out.U32(present[LensGroup]);
    if (present[LensGroup]) {
        const LensCriteria& lens = record.lens;
        const std::uint32_t checks[4] = {lens.typeCheck, lens.frozenCheck, lens.rateCheck, lens.colorCheck};
        out.Bytes(checks, sizeof checks);
        out.Raw(lens.rate);
        out.WriteColor12(lens.color1);
        out.WriteColor12(lens.color2);
        // These two values are what the reader takes as its pair of choices after the colours.
        out.U32(lens.type);
        out.U32(lens.frozen);
    }
    WriteGroup(out, present[TransparencyGroup], record.transparency);
    WriteGroup(out, present[DistortionGroup], record.distortion);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FindPatternSlot& pattern = record.patterns[slot];
        // An empty slot has nothing to write, whatever its flag says.
        const std::uint32_t flag = pattern.handle ? present[FirstPatternGroup + slot] : 0;
        out.U32(flag);
        if (!flag) continue;
        out.WriteFill(pattern.handle->GetFill());
        out.WriteMatrix(pattern.matrix);
    }
    for (const auto& [key, entry] : record.componentCriteria) {
        out.Raw(entry.component);
        out.U32(entry.index);
        out.Block(entry.data);
    }
    // A GUID of 16 zero bytes ends the component list; it is needed even when the list is empty,
    // because the reader looks for it.
    out.Zeros(16);
}
