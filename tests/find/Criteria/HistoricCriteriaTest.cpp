// Criteria files of earlier versions: each layout read into the current
// record, with the conversions of the groups that changed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DocEngine/FillOutlineBytes.h"
#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

namespace {

// The groups of an old file in their order, with their sizes by layout.
enum Piece : int {
    // The order matters twice: a piece's value is its index into Layout::sizes, and OldFile writes
    // the pieces by counting up from zero. A sizes list must therefore have PieceCount = 27
    // entries, as it is indexed without a bounds check.
    Kinds, FillKindsPiece, UniformPiece, OutlineKindsPiece, OutlinePropsPiece, EffectsPiece, NamesSwitch, Names,
    Ellipse, Curve, RectanglePiece, Bitmap, Ole, Polygon, Retired1, Retired2, Retired3, Text1, Text2, Text3,
    Envelope, Contour, Blend, Extrude, Lens, Transparency, Distortion, PieceCount,
};

struct Layout {
    std::uint32_t version, minor;
    // A zero for UniformPiece, OutlinePropsPiece or Polygon does not leave the piece out: OldFile
    // then writes the newer form of it. The sizes of the three retired pieces take effect in the
    // legacy layout alone.
    std::vector<size_t> sizes;  // by piece; 0: not in the file
};

// Sizes are in bytes. From 10 to 12 the texts go from one byte to two per character, so the Ole
// group of 4 + 256 = 260 bytes becomes 4 + 512 = 516. OldFile also tests the keys "legacy" and
// "13" by name.
const std::map<std::string, Layout> kLayouts = {
    {"legacy", {0, 0, {68, 132, 1700, 108, 192, 44, 4, 584, 72, 20, 56, 8, 260, 56, 560, 568, 264, 1576, 1576, 1576, 8, 64, 32, 40, 112, 8, 0}}},
    {"8", {8, 0, {72, 132, 1700, 108, 192, 52, 4, 584, 72, 20, 56, 8, 260, 80, 560, 568, 264, 352, 352, 352, 8, 64, 32, 40, 112, 8, 24}}},
    {"9", {9, 0, {76, 228, 1700, 208, 192, 52, 4, 584, 72, 20, 64, 8, 260, 80, 560, 568, 264, 352, 352, 352, 8, 64, 32, 40, 112, 8, 24}}},
    {"10", {10, 0, {76, 228, 1700, 208, 192, 56, 4, 584, 72, 20, 64, 8, 260, 80, 560, 568, 264, 632, 632, 632, 8, 64, 32, 40, 112, 8, 24}}},
    {"12", {12, 4, {76, 228, 1700, 208, 192, 56, 4, 1128, 72, 20, 64, 8, 516, 80, 1072, 1080, 520, 632, 632, 632, 8, 64, 32, 40, 112, 8, 24}}},
    {"12.5", {12, 5, {76, 228, 0, 208, 0, 56, 4, 1128, 72, 20, 64, 8, 516, 80, 1072, 1080, 520, 632, 632, 632, 8, 64, 32, 40, 112, 8, 24}}},
    {"13", {13, 0, {60, 228, 0, 208, 0, 56, 4, 1128, 72, 20, 64, 8, 516, 0, 1072, 1080, 520, 632, 632, 632, 8, 64, 32, 40, 112, 8, 24}}},
};

using Filler = std::function<void(std::uint8_t*)>;

// The position counts bytes from the start of the group or header. Nothing checks the range:
// position + 4 must stay within the buffer.
void Put(std::uint8_t* bytes, size_t position, std::uint32_t value) { std::memcpy(bytes + position, &value, 4); }

void PutBlock(std::string& out, const std::string& block) {
    const std::uint32_t length = static_cast<std::uint32_t>(block.size());
    out.append(reinterpret_cast<const char*>(&length), 4);
    out += block;
}

// An old file with every group present (zero unless a filler writes it),
// no patterns and, where the layout has them, no component entries.
std::string OldFile(const std::string& name, const std::map<int, Filler>& fillers = {}) {
    const Layout& layout = kLayouts.at(name);
    const bool legacy = name == "legacy";
    std::string out;
    if (!legacy) {
        std::uint8_t header[28] = "FRW MAVIK DRAW";
        Put(header, 20, layout.version);
        Put(header, 24, layout.minor);
        out.append(reinterpret_cast<const char*>(header), sizeof header);
    }
    out.append("SRCHTOOL_RLS\0\0\0\0", 16);
    // In files with a header a group is a four-byte presence word of 1 and then its bytes. The
    // filler gets a pointer past that word, so the positions in the tests count from the group's
    // first byte, with or without a header.
    auto group = [&](int piece, size_t size) {
        if (!legacy) out.append("\x1\0\0\0", 4);
        std::string bytes(size, '\0');
        if (auto filler = fillers.find(piece); filler != fillers.end()) filler->second(reinterpret_cast<std::uint8_t*>(bytes.data()));
        out += bytes;
    };
    for (int piece = 0; piece < PieceCount; ++piece) {
        const size_t size = layout.sizes[piece];
        // This form has no fixed size: the fill is a length-prefixed block between 12 and 20 zero
        // bytes. A filler given for this piece is not called here. GroupConversions reads the
        // green fill back from layout 12.5.
        if (piece == UniformPiece && size == 0) {  // the current fill form
            out.append("\x1\0\0\0", 4);
            out.append(12, '\0');
            PutBlock(out, FillToBytes(Fill::Uniform(0x00FF00)));
            out.append(20, '\0');
        } else if (piece == OutlinePropsPiece && size == 0) {
            out.append("\x1\0\0\0", 4);
            out.append(56, '\0');
            PutBlock(out, OutlineToBytes(Outline::Solid(100, 0)));
        } else if (piece == Polygon && size == 0) {  // three groups
            group(Polygon, 56), group(Polygon, 64), group(Polygon, 64);
        } else if (piece >= Retired1 && piece <= Retired3 && !legacy) {
            // Four zero bytes are a presence word of 0 with no group after it. The legacy file has
            // no such words, so its retired groups go through the size branch and are written in
            // full.
            out.append(4, '\0');  // retired groups are absent
        } else if (size) {
            group(piece, size);
        }
    }
    if (!legacy) out.append(6 * 4, '\0');  // no patterns
    else {
        // Without presence words the legacy file cannot leave a pattern out, so it gets one fill
        // block per slot, of the slot's own kind.
        for (int slot = 0; slot < SlotCount; ++slot) {
            Fill fill;
            fill.kind = kSlotFillKinds[slot];
            PutBlock(out, FillToBytes(fill));
        }
    }
    if (name == "13") out.append(16, '\0');
    return out;
}

CFindInfo Read(const std::string& bytes) {
    CFindInfo record(0, 0, nullptr);
    std::string error;
    EXPECT_TRUE(record.FromBytes(bytes, &error)) << error;
    return record;
}

}  // namespace

TEST(HistoricCriteriaTest, EveryLayoutReadsWhole) {
    for (const auto& [name, layout] : kLayouts) {
        CFindInfo record(0, 0, nullptr);
        std::string error;
        EXPECT_TRUE(record.FromBytes(OldFile(name), &error)) << name << ": " << error;
        EXPECT_EQ(record.GetToolId(), "SRCHTOOL_RLS") << name;
        // Cut short, it is refused and the record is fresh.
        EXPECT_FALSE(record.FromBytes(OldFile(name).substr(0, 200))) << name;
    }
}

TEST(HistoricCriteriaTest, ObjectKindsMoveToTheirNewPlaces) {
    // For each old value after the switch, the kind it lands on (-1: dropped;
    // in files with the 80-byte polygon group, kinds 3 to 5 come from that
    // group, so old value 4 counts as dropped there).
    struct Case {
        const char* layout;
        // Entry value - 1 belongs to the word at byte 4 * value, as word 0 is the any-kind switch.
        // The list is as long as the group allows: 76 bytes in layout 9 are 19 words, so 18
        // entries; 68 bytes in the legacy file give 16.
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"9", {0, 1, 2, -1, -1, 6, 7, 8, 9, -1, -1, -1, -1, -1, 10, 11, 12, 13}},
        {"8", {0, 1, 2, -1, 6, 7, 8, 9, -1, -1, -1, -1, -1, 10, 11, 12, 13}},
        {"legacy", {0, 1, 2, 3, 6, 7, 8, 9, -1, -1, -1, -1, -1, 10, 11, 12}},
        {"13", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        for (size_t value = 1; value <= c.kinds.size(); ++value) {
            CFindInfo record = Read(OldFile(c.layout, {{Kinds, [&](std::uint8_t* b) { Put(b, 0, 1), Put(b, 4 * value, 2); }}}));
            EXPECT_EQ(record.anyKind, 1u) << c.layout;
            int landed = -1;
            // Kinds 3 to 5 are skipped when the polygon group has 80 bytes, because a 2 found
            // there comes from that group and says nothing about the old word. The legacy polygon
            // group has 56 bytes, so old value 4 is seen landing on kind 3.
            for (int kind = 0; kind < BuiltInKindCount; ++kind)
                if (record.kindValues[kind] == 2 && !(kind >= PolygonKind && kind <= ComplexStarKind && kLayouts.at(c.layout).sizes[Polygon] == 80))
                    landed = kind;
            EXPECT_EQ(landed, c.kinds[value - 1]) << c.layout << " old value " << value;
        }
    }
}

TEST(HistoricCriteriaTest, OldObjectKindsThatAreNoKindValueAreRefused) {
    CFindInfo record(0, 0, nullptr);
    std::string error;
    // Byte 8 is word 2, the second kind. The other files here hold 0, 1 or 2 in such words; a 7
    // must make the whole read fail.
    EXPECT_FALSE(record.FromBytes(OldFile("9", {{Kinds, [](std::uint8_t* b) { Put(b, 8, 7); }}}), &error));
    EXPECT_NE(error.find("kind value"), std::string::npos) << error;
}

TEST(HistoricCriteriaTest, AnOldPolygonGroupBecomesThePolygonStarAndComplexStarGroups) {
    struct Case {
        std::uint32_t typeCheck, type, widthCheck;
        std::array<std::uint32_t, 3> flags;  // polygon, star, complex star
        std::array<std::uint32_t, 3> kinds;  // kinds 3, 4, 5
    };
    // With the type check set, type picks one group: 0 the polygon, 1 the complex star, 2 the
    // star. Without it the type is ignored and the three groups are all present, as in the last
    // row. A present group's kind becomes 2 when the width check is set and 1 when just the type
    // was asked.
    const Case cases[] = {
        {1, 2, 1, {0, 1, 0}, {0, 2, 0}},
        {1, 2, 0, {0, 1, 0}, {0, 1, 0}},
        {1, 0, 0, {1, 0, 0}, {1, 0, 0}},
        {1, 1, 1, {0, 0, 1}, {0, 0, 2}},
        {0, 2, 1, {1, 1, 1}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        CFindInfo record = Read(OldFile("12", {{Polygon, [&](std::uint8_t* b) {
                                                    Put(b, 8, c.typeCheck), Put(b, 40, c.type), Put(b, 0, c.widthCheck);
                                                    Put(b, 4, 9 * c.widthCheck), Put(b, 44, 4), Put(b, 48, 40), Put(b, 52, 7);
                                                    Put(b, 64, 33), Put(b, 68, 5);
                                                    const double width = 12.5;
                                                    std::memcpy(b + 24, &width, 8);
                                                }}}));
        EXPECT_EQ((std::array<std::uint32_t, 3>{record.present[PolygonGroup], record.present[StarGroup],
                                                 record.present[ComplexStarGroup]}),
                  c.flags);
        EXPECT_EQ((std::array<std::uint32_t, 3>{record.kindValues[3], record.kindValues[4], record.kindValues[5]}), c.kinds);
        // The star's values are expected in every row, also where StarGroup is not present: the
        // conversion copies them whatever the type says. The 33 from byte 64 goes to the star,
        // while the polygon's fourthValue stays 0.
        EXPECT_EQ(record.star.first, 12.5);
        EXPECT_EQ(record.star.lowestPoints, 4u);
        EXPECT_EQ(record.star.points, 7u);
        EXPECT_EQ(record.star.firstUnit, 5u);
        EXPECT_EQ(record.complexStar.fourthCheck, 9 * c.widthCheck);
        EXPECT_EQ(record.star.fourthValue, 33u);
        EXPECT_EQ(record.polygon.fourthValue, 0u);
    }
}

TEST(HistoricCriteriaTest, GroupConversions) {
    // Version 8: old fill kinds and outline kinds at their new positions.
    CFindInfo v8 = Read(OldFile("8", {{FillKindsPiece, [](std::uint8_t* b) { Put(b, 4 * 20, 1), Put(b, 4 * 31, 1), Put(b, 4 * 32, 1), Put(b, 4 * 8, 1); }},
                                      {OutlineKindsPiece, [](std::uint8_t* b) { Put(b, 4 * 14, 1), Put(b, 4 * 26, 1), Put(b, 4 * 13, 1); }},
                                      {RectanglePiece, [](std::uint8_t* b) { Put(b, 32, 77), Put(b, 44, 3), Put(b, 48, 4); }}}));
    // Old positions move unevenly: 8 goes to 9, 20 to 26, and 32, the last word of the 132-byte
    // group, to 56, the last of the 228-byte one. Four kinds were set and three may remain, which
    // catches an old 31 landing in a wrong place.
    EXPECT_EQ(v8.fillKinds.kinds[26], 1u) << "old 20, FOCOLTONE";
    EXPECT_EQ(v8.fillKinds.kinds[56], 1u) << "old 32";
    EXPECT_EQ(v8.fillKinds.kinds[9], 1u) << "old 8";
    EXPECT_EQ(v8.fillKinds.kinds[FillKinds::Mesh], 0u);
    EXPECT_EQ(std::count(std::begin(v8.fillKinds.kinds), std::end(v8.fillKinds.kinds), 1u), 3) << "old 31 is dropped";
    EXPECT_EQ(v8.outlineKinds.kinds[19], 1u);
    EXPECT_EQ(v8.outlineKinds.kinds[49], 1u);
    EXPECT_EQ(std::count(std::begin(v8.outlineKinds.kinds), std::end(v8.outlineKinds.kinds), 1u), 2) << "old 13 is dropped";
    EXPECT_EQ(v8.rectangle.cornerValue, 77);
    EXPECT_EQ(v8.rectangle.widthUnit, 3u);
    EXPECT_EQ(v8.rectangle.heightUnit, 4u);
    // The filler does not write this value and the group's other bytes are zero, so the 1 comes
    // from the conversion.
    EXPECT_EQ(v8.rectangle.allCorners, 1u);

    // Version 9: 13 effects, the search type keeps "any".
    CFindInfo v9 = Read(OldFile("9", {{EffectsPiece, [](std::uint8_t* b) { Put(b, 48, 1); }}}));
    // The 52-byte group is 13 words, so byte 48 is the last effect and no word is left for a
    // search type. The 1 expected for it is the record's own.
    EXPECT_EQ(v9.effects.effects[SpecialEffects::RollOver], 1u);
    EXPECT_EQ(v9.effects.searchType, 1u);

    // Version 10: ANSI names in the system code page.
    CFindInfo v10 = Read(OldFile("10", {{Names, [](std::uint8_t* b) {
                                            Put(b, 0, 1), Put(b, 32, 0), Put(b, 36, 6);
                                            // These bytes are read as Windows-1252: E9 is é, 80
                                            // the euro sign, and 81, which has no character there,
                                            // becomes U+0081. No terminator is copied, as the
                                            // group's zero bytes end the text.
                                            std::memcpy(b + 40, "Caf\xE9 \x80\x81", 7);
                                            std::memcpy(b + 552, "Style", 5);
                                        }},
                                        {Ole, [](std::uint8_t* b) { Put(b, 0, 1), std::memcpy(b + 4, "Sheet\x9C", 6); }}}));
    EXPECT_EQ(FindFieldText(v10.namesAndStyles.objectName).ToUtf8(), QvoString(L"Café €\x0081").ToUtf8());
    EXPECT_EQ(FindFieldText(v10.namesAndStyles.styleName), QvoString(L"Style"));
    EXPECT_EQ(v10.namesAndStyles.styleTypeIndex, 6u);
    EXPECT_EQ(FindFieldText(v10.ole.typeName), QvoString(L"Sheetœ"));

    // Version 12: UTF-16 names; a colour style takes the long name.
    CFindInfo v12 = Read(OldFile("12", {{Names, [](std::uint8_t* b) {
                                            Put(b, 32, 1);
                                            // Lengths are in bytes, two for each UTF-16 unit. With
                                            // the switch at 32 set, the name at 552 is taken and
                                            // the one at 1064 is not. In the narrower version 10
                                            // group, byte 552 is the last name field, with 32
                                            // bytes left.
                                            std::memcpy(b + 40, u"Box", 6);
                                            std::memcpy(b + 552, u"Red", 6);
                                            std::memcpy(b + 1064, u"Short", 10);
                                        }}}));
    EXPECT_EQ(FindFieldText(v12.namesAndStyles.objectName), QvoString(L"Box"));
    EXPECT_EQ(FindFieldText(v12.namesAndStyles.styleName), QvoString(L"Red"));

    // Version 12 minor 5: the current fill form, read in full.
    CFindInfo v125 = Read(OldFile("12.5"));
    EXPECT_EQ(v125.uniformFill.fill, Fill::Uniform(0x00FF00));

    // Lens groups: criteria and choices taken, old colours keep their reset.
    CFindInfo lens = Read(OldFile("13", {{Lens, [](std::uint8_t* b) {
                                              Put(b, 0, 1);
                                              const double rate = 25;
                                              std::memcpy(b + 16, &rate, 8);
                                              // Bytes 24 to 103 are the old colours. Filled with
                                              // 7F, a colour taken over from them would differ
                                              // from the reset value, the CMYK black checked
                                              // below.
                                              std::memset(b + 24, 0x7F, 80);
                                              Put(b, 104, 3), Put(b, 108, 1);
                                          }}}));
    EXPECT_EQ(lens.lens.typeCheck, 1u);
    EXPECT_EQ(lens.lens.rate, 25.0);
    EXPECT_EQ(lens.lens.type, 3u);
    EXPECT_EQ(lens.lens.frozen, 1u);
    EXPECT_EQ(lens.lens.color1, MakeCmykColorSpec(0, 0, 0, 100));
}

TEST(HistoricCriteriaTest, OldTextGroups) {
    // Version 8 (352 bytes).
    CFindInfo a = Read(OldFile("8", {{Text2, [](std::uint8_t* b) {
                                         Put(b, 0, 1), Put(b, 4, 2), b[8] = 5;
                                         // Attribute i of the current record stands at byte 16 + 4
                                         // * i, so byte 48 is attribute 8. Old bytes 52 and 92
                                         // both move up by 8, to 60 (attribute 11) and 100
                                         // (attribute 21). The text starts at 96 and takes the
                                         // remaining 256 of the 352 bytes.
                                         Put(b, 12, 11), Put(b, 48, 12), Put(b, 52, 13), Put(b, 92, 14);
                                         std::memcpy(b + 96, "f\xF6x", 3);
                                     }}}));
    const TextCriteria& text = a.paragraphText;
    EXPECT_EQ(text.searchText, 1u);
    EXPECT_EQ(text.comparison, 2u);
    EXPECT_EQ(text.sizeUnit, 5);
    EXPECT_EQ(text.value12, 11u);
    EXPECT_EQ(text.attributes[8], 12u) << "position 48";
    EXPECT_EQ(text.attributes[9], 0u) << "position 52 is cleared";
    EXPECT_EQ(text.attributes[11], 13u) << "old 52 goes to 60";
    EXPECT_EQ(text.attributes[21], 14u) << "old 92 goes to 100";
    EXPECT_EQ(FindFieldText(text.text), QvoString(L"föx"));

    // The header-less file (1576 bytes): the flag word becomes nine switches.
    CFindInfo b = Read(OldFile("legacy", {{Text1, [](std::uint8_t* g) {
                                               // Four bits are set but three switches come on, so a
                                               // bit need not have a switch of its own. A switch
                                               // that is on is ~0u, not 1.
                                               Put(g, 16, (1u << 2) | (1u << 10) | (1u << 14) | 1u);
                                               // The shift differs between values: 40 to 60 and 56
                                               // to 76 are 20 bytes, 60 to 88 is 28 and 84 to 100
                                               // is 16. One common offset would not do.
                                               Put(g, 40, 21), Put(g, 56, 22), Put(g, 60, 23), Put(g, 84, 24);
                                               std::memcpy(g + 1320, "fox", 3);
                                           }}}));
    const TextCriteria& old = b.artisticText;
    const std::vector<std::uint32_t> switches(old.attributes, old.attributes + 9);
    EXPECT_EQ(switches, (std::vector<std::uint32_t>{~0u, 0, 0, 0, 0, 0, 0, ~0u, ~0u}));
    EXPECT_EQ(old.attributes[11], 21u) << "old 40 goes to 60";
    EXPECT_EQ(old.attributes[15], 22u) << "old 56 goes to 76";
    EXPECT_EQ(old.attributes[18], 23u) << "old 60 goes to 88";
    EXPECT_EQ(old.attributes[21], 24u) << "old 84 goes to 100";
    EXPECT_EQ(FindFieldText(old.text), QvoString(L"fox"));
    EXPECT_EQ(b.distortion.twister, 0u) << "the header-less file has no distortion group";
    EXPECT_EQ(b.present[DistortionGroup], 1u);
}

TEST(HistoricCriteriaTest, AFileThatIsNoCriteriaFileIsRefused) {
    CFindInfo record(0, 0, nullptr);
    std::string error;
    EXPECT_FALSE(record.FromBytes(std::string(64, 'x'), &error));
    EXPECT_NE(error.find("signature"), std::string::npos);
}

TEST(HistoricCriteriaTest, ARecordReadFromAnOldFileSavesAsTheCurrentVersion) {
    for (const auto& [name, layout] : kLayouts) {
        CFindInfo record = Read(OldFile(name, {{Kinds, [](std::uint8_t* b) { Put(b, 4, 1); }}}));
        const std::string bytes = record.ToBytes();
        // Byte 20 is the low byte of the header's version word, so even a record from the legacy
        // file is saved with a header and version 22.
        EXPECT_EQ(static_cast<unsigned char>(bytes[20]), 22u) << name;
        CFindInfo again = Read(bytes);
        EXPECT_TRUE(again.ToBytes() == bytes) << name;
        EXPECT_EQ(again.kindValues[CurveKind], 1u) << name;
    }
}
