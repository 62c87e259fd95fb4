/*
 * Walks a document's object tree once and tallies layers, objects, text, fonts, bitmaps, uniform
 * fills and outlines into a summary record. Gather starts from a blank record, so a second call
 * replaces the earlier figures. Fonts are stored as numbers from a process-wide face list, which
 * FaceNameOf turns back into names. Colour counts are kept by model number, and ModelNames turns
 * them into parallel lists of names and counts.
 */
#include "AppFrameWork/DocInfo/DocStats.h"

#include <algorithm>
#include <mutex>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace PxaCore {

namespace {

constexpr int kRgbModel = 5;
constexpr int kModelCount = 8;
constexpr int kBitmapRgbaKind = 6;

// The font library's faces, numbered in order of first use in the process.
struct FaceList {
    // Guards names; FaceIdOf and FaceNameOf both hold it while they touch the list.
    std::mutex lock;
    // An identifier is the position plus one, so entries may only be appended; removing or sorting
    // them would change identifiers already handed out.
    std::vector<QvoString> names;
};
FaceList& Faces() {
    static FaceList faces;
    return faces;
}

// A word is counted where a blank is followed by a non-blank, so runs of blanks add nothing. "ab
// cd" plus a newline adds 7 characters, 2 words and 2 lines; empty text adds no line.
void CountText(const QvoString& text, DOCINFOSUMMARY& s) {
    s.text[2] += static_cast<std::int32_t>(text.length());
    bool inWord = false;
    int lines = text.IsEmpty() ? 0 : 1;
    for (wchar_t c : text.view()) {
        const bool blank = c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
        if (!blank && !inWord) ++s.text[3];
        inWord = !blank;
        if (c == L'\n') ++lines;
    }
    s.text[4] += lines;
}

// The vector gets its eight slots on the first count and stays empty until then. The index is not
// checked, so model must lie in 0 to 7.
void Count(std::vector<std::int32_t>& models, int model) {
    if (models.size() < static_cast<size_t>(kModelCount)) models.resize(kModelCount);
    ++models[model];
}

}  // namespace

std::uint32_t DocStats::FaceIdOf(const QvoString& name) {
    FaceList& faces = Faces();
    // Search and append share one lock, so two threads cannot enter the same name twice.
    // Identifiers start at 1, which leaves 0 to mean no face.
    std::lock_guard<std::mutex> guard(faces.lock);
    auto found = std::find(faces.names.begin(), faces.names.end(), name);
    if (found != faces.names.end()) return static_cast<std::uint32_t>(found - faces.names.begin()) + 1;
    faces.names.push_back(name);
    return static_cast<std::uint32_t>(faces.names.size());
}

QvoString DocStats::FaceNameOf(std::uint32_t id) {
    FaceList& faces = Faces();
    std::lock_guard<std::mutex> guard(faces.lock);
    return id >= 1 && id <= faces.names.size() ? faces.names[id - 1] : QvoString();
}

void DocStats::ModelNames(const std::vector<std::int32_t>& counts, std::vector<QvoString>& names,
                          std::vector<std::int32_t>& namedCounts) {
    static const wchar_t* const kNames[kModelCount] = {L"", L"Pantone", L"CMYK", L"CMY", L"HSB", L"RGB", L"Grayscale",
                                                       L"Lab"};
    names.clear();
    namedCounts.clear();
    for (size_t model = 0; model < counts.size() && model < static_cast<size_t>(kModelCount); ++model) {
        // Slot 0 has no name and is passed over even when counted. A count of 3 at index 5 alone
        // yields "RGB" and 3.
        if (counts[model] <= 0 || !*kNames[model]) continue;
        names.push_back(kNames[model]);
        namedCounts.push_back(counts[model]);
    }
}

std::vector<QvoString> DocStats::PaletteNames(const std::map<QvoString, std::int32_t>& palettes) {
    std::vector<QvoString> names;
    for (const auto& [guid, count] : palettes) names.push_back(guid);
    return names;
}

void DocStats::Gather(const WNodeHandle& root, int) {
    m_summary = DOCINFOSUMMARY();
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model || !root) return;
    DOCINFOSUMMARY& s = m_summary;
    s.pageCount = model->GetPageCount();
    std::vector<QvoString> fontNames;
    for (WNodeHandle node = model->GetNextInTree(root, root); node; node = model->GetNextInTree(node, root)) {
        const NodeData* data = model->GetData(node);
        if (!data) continue;
        if (data->treeType == TREE_LAYER) {
            if (!data->master) ++s.layerCount;
            continue;
        }
        if (data->treeType != TREE_OBJECT && data->treeType != TREE_GROUP) continue;
        // Guidelines leave the loop before the total, so objects[0] excludes them, and so do the
        // fill and outline counts.
        if (data->objectType == OBJ_GUIDELINE) {
            ++s.objects[5];
            continue;
        }
        ++s.objects[0];
        switch (data->objectType) {
        case OBJ_RECTANGLE: ++s.objects[1]; break;
        case OBJ_ELLIPSE: ++s.objects[2]; break;
        case OBJ_CURVE: ++s.objects[3]; break;
        case OBJ_PARAGRAPH_TEXT:
            ++s.objects[4];
            ++s.text[0];
            CountText(data->geometry.text->text, s);
            // One entry is added per text object, so a font used by three texts appears three
            // times.
            if (!data->geometry.text->base.font.IsEmpty()) s.fonts.push_back(FaceIdOf(data->geometry.text->base.font));
            break;
        case OBJ_BITMAP_IMAGE: {
            ++s.objects[6];
            DocStatsBitmap bitmap;
            // The product is formed in 64 bits and then capped: 30000 by 30000 pixels need
            // 3,600,000,000 bytes, which is stored as 2,147,483,647.
            const std::int64_t bytes = static_cast<std::int64_t>(data->geometry.bitmap->pixelWidth) * data->geometry.bitmap->pixelHeight * 4;
            bitmap.dataSize = static_cast<std::int32_t>(std::min<std::int64_t>(bytes, INT32_MAX));
            bitmap.attribute = 32;
            bitmap.kind = kBitmapRgbaKind;
            bitmap.name = data->name;
            if (auto link = data->properties->find(L"LinkFile"); link != data->properties->end()) bitmap.link = link->second;
            s.bitmaps.push_back(bitmap);
            break;
        }
        case OBJ_GROUP: ++s.objects[7]; break;
        default: break;
        }
        // A group counts as an object, but its own fill and outline do not enter the tallies.
        if (data->objectType == OBJ_GROUP) continue;
        if (data->fill.kind == FILL_UNIFORM) {
            ++s.fills[0];
            Count(s.fillModels, kRgbModel);
        }
        if (data->outline.width > 0) {
            ++s.outlines[0];
            Count(s.outlineModels, kRgbModel);
        }
    }
    s.bitmapCount = static_cast<int>(s.bitmaps.size());
}

}  // namespace PxaCore
