// The layouts of criteria files, current and historic, and the one reader
// that walks them: the versions differ only in which groups a file holds,
// their sizes and their encodings, so each version is a row of layout.
#pragma once

#include <cstddef>
#include <cstdint>

class CFindInfo;
class CriteriaReader;
class CriteriaWriter;

struct CriteriaLayout {
    const char* name;
    bool flags;                 // each group follows a present flag (all but the header-less file)
    size_t objectKinds;         // 0: the current form (the switch and one value per table entry)
    size_t fillKinds;           // 132 (old positions) or 228
    bool oldFill;               // uniform fill in the 1700-byte form
    size_t outlineKinds;        // 108 (old positions) or 208
    bool oldOutline;            // outline properties in the 192-byte form
    size_t effects;             // 44, 52 or 56
    size_t namesAndStyles;      // 584 (ANSI), 1128 (UTF-16, short style name) or 1564
    size_t rectangle;           // 56 or 64
    size_t ole;                 // 260 (ANSI) or 516
    size_t polygon;             // 56 (the polygon group alone), 80 (all three, converted) or 0 (three groups)
    size_t retired[3];          // skipped
    size_t text;                // 1576, 352, 632 or the 624-byte file form
    size_t lens;                // 112 (in-memory form) or 56
    bool distortion;
    bool patternMatrix;
    bool components;
};

class CriteriaFileFormat {
public:
    static const CriteriaLayout kCurrent;
    static const CriteriaLayout kLegacy;
    // The layout of a headed file of this version and minor version.
    static const CriteriaLayout& ForVersion(std::uint32_t version, std::uint32_t minor);

    static void Write(CFindInfo& record, CriteriaWriter& out);
    // The groups after the tool id; failures are left in the reader.
    static void Read(CFindInfo& record, CriteriaReader& in, const CriteriaLayout& layout);
};
