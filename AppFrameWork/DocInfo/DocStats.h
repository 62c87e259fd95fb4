// The engine's statistics of a document's object tree, gathered into the
// summary record the document information reads.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

namespace PxaCore {

// One bitmap of the document.
struct DocStatsBitmap {
    std::int32_t dataSize = 0;  // bytes
    int attribute = 0;          // bits per pixel
    int kind = 0;               // colour kind
    QvoString name;
    QvoString link;             // the file it is linked to, if any
};

struct DOCINFOSUMMARY {
    int pageCount = 0;   // pages
    int layerCount = 0;  // layers of the pages (the master page's not counted)
    std::array<std::int32_t, 23> effects{};  // E0..E22
    // O0 objects, O1 rectangles, O2 ellipses, O3 curves, O4 texts, O5
    // guidelines, O6 bitmaps, O7 groups, O13 symbols; the rest are kinds
    // this engine does not have.
    std::array<std::int32_t, 15> objects{};
    int bitmapCount = 0;
    std::vector<DocStatsBitmap> bitmaps;
    // T0 text objects, T2 characters, T3 words, T4 lines.
    std::array<std::int32_t, 8> text{};
    std::vector<std::uint64_t> fonts;  // low 32 bits: face identifiers
    // F0 uniform fills; the others are fill kinds this engine does not have.
    std::array<std::int32_t, 7> fills{};
    std::vector<std::int32_t> fillModels;  // counts by colour model
    std::map<QvoString, std::int32_t> fillPalettes;
    // S0 outlines; the others are outline kinds this engine does not have.
    std::array<std::int32_t, 8> outlines{};
    std::vector<std::int32_t> outlineModels;
    std::map<QvoString, std::int32_t> outlinePalettes;
    std::vector<QvoString> secondNames;
    std::vector<std::int32_t> secondNameFlags;
    std::map<QvoString, std::int32_t> styleUsage;
};

class DocStats {
public:
    explicit DocStats(CDrawlibDoc* document) : m_document(document) {}
    virtual ~DocStats() = default;

    // Gathers over the tree below `root` (type 0: every node; no selection limit).
    void Gather(const WNodeHandle& root, int type = 0);
    DOCINFOSUMMARY& Summary() noexcept { return m_summary; }
    const DOCINFOSUMMARY& Summary() const noexcept { return m_summary; }
    CDrawlibDoc* GetDocument() const noexcept { return m_document; }

    // The face identifier of a font name and back (the font library's list).
    static std::uint32_t FaceIdOf(const QvoString& name);
    static QvoString FaceNameOf(std::uint32_t id);
    // Colour-model names and counts of the counted models, in model order.
    static void ModelNames(const std::vector<std::int32_t>& counts, std::vector<QvoString>& names,
                           std::vector<std::int32_t>& namedCounts);
    // Palette names of a palette map, in map order.
    static std::vector<QvoString> PaletteNames(const std::map<QvoString, std::int32_t>& palettes);

private:
    CDrawlibDoc* m_document;
    DOCINFOSUMMARY m_summary;
};

}  // namespace PxaCore
