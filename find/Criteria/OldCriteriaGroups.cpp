/*
 * Reads groups of search criteria stored in older binary layouts and writes them to the groups
 * used now. Each conversion takes the raw bytes of one old group and moves values from fixed
 * offsets to their present fields, with shared helpers for 32-bit values, position tables and
 * text. The functions that take a bare pointer can't check its length, so the caller must pass a
 * group of the expected size. Target values that an old layout doesn't supply mostly keep what the
 * caller put there, so defaults belong in the target before the call.
 */
#include "find/Criteria/OldCriteriaGroups.h"

#include <algorithm>
#include <cstring>

#include "find/Criteria/CriteriaStream.h"
#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

namespace {

// Copied with memcpy because the position need not be aligned for a 32-bit read. The bytes are
// taken in the machine's own order.
std::uint32_t U32At(const std::uint8_t* bytes, size_t position) {
    std::uint32_t value;
    std::memcpy(&value, bytes + position, 4);
    return value;
}

void PutU32(std::uint8_t* bytes, size_t position, std::uint32_t value) { std::memcpy(bytes + position, &value, 4); }

// Old switch or value n goes to new position p.
struct Move {
    int from, to;
};

// Positions count 32-bit values, not bytes, so old value 14 is read at byte 56. Targets missing
// from the table are not touched.
template <size_t N>
void MoveValues(const std::uint8_t* old, std::uint32_t* kinds, const Move (&moves)[N]) {
    for (const Move& move : moves) kinds[move.to] = U32At(old, 4 * move.from);
}

// The seven values of an old names-and-styles group (first five at 0, the
// colour-style switch at 32, the style-type index at 36).
void CopyNameValues(const std::uint8_t* old, NamesAndStyles& names) {
    names.byName = U32At(old, 0);
    names.matchCase = U32At(old, 4);
    names.byStyle = U32At(old, 8);
    names.styleNameOrType = U32At(old, 12);
    names.further = U32At(old, 16);
    names.colorStyle = U32At(old, 32);
    names.styleTypeIndex = U32At(old, 36);
}

void CopyUtf16(const std::uint8_t* old, size_t units, char16_t* field) {
    // Clearing the field first and copying at most kTextUnits - 1 units keeps the text terminated
    // even when the old one filled its whole field.
    std::fill(field, field + kTextUnits, u'\0');
    std::memcpy(field, old, std::min(units, kTextUnits - 1) * 2);
}

void TextFromAnsi(const std::uint8_t* old, size_t size, char16_t* field) {
    SetFindFieldText(field, DecodeAnsiField(old, size));
}

}  // namespace

namespace OldCriteria {

// The size of the record selects its layout. The kinds are written by index, so the vector must
// already be long enough, and the record needs at least four bytes for the switch. A size that
// matches no layout changes only anyKind.
void ObjectKinds(const std::vector<std::uint8_t>& old, std::uint32_t& anyKind, std::vector<std::uint32_t>& kinds) {
    // Kinds 0 to 3, 6 to 9 and 10 to 13 come from these old values.
    struct Rows {
        size_t size;
        int first[3];
        int count[3];
    };
    // Positions count from the switch at 0. In a 72-byte record the second range starts at old
    // value 5, so byte 20 goes to kind 6. The 68-byte layout has one value fewer in its last range
    // and leaves kind 13 as it was.
    static constexpr Rows kRows[] = {
        {76, {1, 6, 15}, {4, 4, 4}},
        {72, {1, 5, 14}, {4, 4, 4}},
        {68, {1, 5, 14}, {4, 4, 3}},
    };
    anyKind = U32At(old.data(), 0);
    // This layout already has the kinds in their present order, straight after the switch.
    if (old.size() == 60) {
        for (int k = 0; k < BuiltInKindCount; ++k) kinds[k] = U32At(old.data(), 4 + 4 * k);
        return;
    }
    static constexpr int kFirstKind[3] = {0, 6, 10};
    for (const Rows& row : kRows) {
        if (row.size != old.size()) continue;
        for (int range = 0; range < 3; ++range)
            for (int i = 0; i < row.count[range]; ++i) kinds[kFirstKind[range] + i] = U32At(old.data(), 4 * (row.first[range] + i));
    }
}

void OutlineKinds(const std::uint8_t* old, FindCriteria::OutlineKinds& kinds) {
    // Old values 13 and 25 have no target here and are dropped. The highest position read, 26,
    // ends at byte 108, the full size of the group.
    static constexpr Move kMoves[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                      {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {14, 19},
                                      {15, 38}, {16, 23}, {17, 39}, {18, 29}, {19, 32}, {20, 33}, {21, 34},
                                      {22, 35}, {23, 47}, {24, 48}, {26, 49}};
    MoveValues(old, kinds.kinds, kMoves);
}

void NamesAndStylesUtf16(const std::uint8_t* old, NamesAndStyles& names) {
    names = NamesAndStyles();
    CopyNameValues(old, names);
    CopyUtf16(old + 40, kTextUnits, names.objectName);
    // The old layout has two style names, and the switch just copied by CopyNameValues tells which
    // one counts, so that call has to come first. The short name ends at byte 1128.
    if (names.colorStyle)
        CopyUtf16(old + 552, kTextUnits, names.styleName);
    else
        CopyUtf16(old + 1064, 32, names.styleName);
}

// Unlike the UTF-16 conversion, this one doesn't reset the group first, so fields not written here
// keep the caller's values.
void NamesAndStylesAnsi(const std::uint8_t* old, NamesAndStyles& names) {
    CopyNameValues(old, names);
    TextFromAnsi(old + 40, 256, names.objectName);
    if (names.colorStyle)
        TextFromAnsi(old + 296, 256, names.styleName);
    else
        TextFromAnsi(old + 552, 32, names.styleName);
}

void Rectangle(const std::uint8_t* old, RectangleCriteria& rectangle) {
    // The first 32 bytes are laid out as the start of RectangleCriteria, so the order and sizes of
    // its leading fields must not change.
    std::memcpy(static_cast<void*>(&rectangle), old, 32);
    std::memcpy(&rectangle.cornerValue, old + 32, 4);
    rectangle.widthUnit = U32At(old, 44);
    rectangle.heightUnit = U32At(old, 48);
    rectangle.allCorners = 1;
}

void Ole(const std::uint8_t* old, OleCriteria& ole) {
    ole.typeCheck = U32At(old, 0);
    TextFromAnsi(old + 4, 256, ole.typeName);
}

}  // namespace OldCriteria

void CFindInfo::UpgradeOldRecord(const std::uint8_t* old, FillKinds& fillKinds) {
    // Up to old value 7 the positions agree; from 8 on they shift, since new position 8 gets
    // nothing. Old value 31 is dropped.
    static constexpr Move kMoves[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                      {7, 7},   {8, 9},   {9, 10},  {10, 11}, {11, 12}, {12, 13}, {13, 14},
                                      {14, 15}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20}, {20, 26},
                                      {21, 45}, {22, 30}, {23, 46}, {24, 36}, {25, 39}, {26, 40}, {27, 41},
                                      {28, 42}, {29, 54}, {30, 55}, {32, 56}};
    MoveValues(old, fillKinds.kinds, kMoves);
}

void CFindInfo::UpgradeOldCriteria(const std::uint8_t* old, std::uint32_t& polygonFlag, PolygonCriteria& polygonGroup,
                                   std::uint32_t& starFlag, PolygonCriteria& starGroup, std::uint32_t& complexFlag,
                                   PolygonCriteria& complexGroup, std::vector<std::uint32_t>& kinds) {
    // A kind that is searched gets 2 when one of these four checks is on, otherwise 1. A star type
    // with only the check at 12 set gives StarKind 2 and the other two kinds 0.
    const bool detailed = U32At(old, 0) || U32At(old, 4) || U32At(old, 12) || U32At(old, 16);
    const std::uint32_t value = detailed ? 2 : 1;
    // Without this switch the old criteria covered all three shapes, so all are flagged. With it,
    // a type other than 0 to 2 flags none.
    if (U32At(old, 8)) {
        const std::uint32_t type = U32At(old, 40);  // 0 polygon, 1 complex star, 2 star
        polygonFlag = type == 0, starFlag = type == 2, complexFlag = type == 1;
    } else {
        polygonFlag = starFlag = complexFlag = 1;
    }
    kinds[PolygonKind] = polygonFlag ? value : 0;
    kinds[StarKind] = starFlag ? value : 0;
    kinds[ComplexStarKind] = complexFlag ? value : 0;
    // The one old group fills all three new ones, whether or not their kind was flagged.
    for (PolygonCriteria* group : {&polygonGroup, &starGroup, &complexGroup}) {
        group->checks[0] = U32At(old, 0);
        group->checks[1] = U32At(old, 12);
        group->checks[2] = U32At(old, 16);
        std::memcpy(&group->first, old + 24, 8);
        std::memcpy(&group->second, old + 32, 8);
        group->lowestPoints = U32At(old, 44);
        group->highestPoints = U32At(old, 48);
        group->points = U32At(old, 52);
        group->firstUnit = U32At(old, 68);
        group->secondUnit = U32At(old, 72);
    }
    // The fourth check is carried over only for the two star groups; the polygon group keeps its
    // own.
    for (PolygonCriteria* group : {&starGroup, &complexGroup}) {
        group->fourthCheck = U32At(old, 4);
        group->fourthValue = U32At(old, 64);
    }
}

// From old byte 52 on, everything moves up by 8 bytes. Copying by offset ties this to the exact
// layout of TextCriteria, so its fields can't be moved without changing the numbers here.
void CFindInfo::UpgradeOldTextCriteriaA(const std::uint8_t* old, TextCriteria& text) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&text);
    std::memcpy(bytes, old, 9);
    std::memcpy(bytes + 12, old + 12, 40);
    PutU32(bytes, 52, 0);
    std::memcpy(bytes + 60, old + 52, 44);
    text.runtime[0] = text.runtime[1] = 0;
    TextFromAnsi(old + 96, 256, text.text);
}

void CFindInfo::UpgradeOldTextCriteriaB(const std::uint8_t* old, TextCriteria& text) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&text);
    std::memcpy(bytes, old, 9);
    std::memcpy(bytes + 12, old + 12, 4);
    // Old switches packed as bits of one word become nine separate 32-bit values of all ones or
    // zero. Flags of 0x404, bits 2 and 10, set the values at bytes 16 and 44.
    static constexpr int kBits[9] = {2, 3, 4, 5, 6, 7, 8, 10, 14};
    const std::uint32_t flags = U32At(old, 16);
    for (int i = 0; i < 9; ++i) PutU32(bytes, 16 + 4 * i, (flags >> kBits[i]) & 1 ? 0xFFFFFFFFu : 0u);
    PutU32(bytes, 52, 0);
    std::memcpy(bytes + 60, old + 40, 20);
    PutU32(bytes, 80, 0);
    std::memcpy(bytes + 88, old + 60, 12);
    std::memcpy(bytes + 100, old + 84, 4);
    text.runtime[0] = text.runtime[1] = 0;
    TextFromAnsi(old + 1320, 256, text.text);
}
