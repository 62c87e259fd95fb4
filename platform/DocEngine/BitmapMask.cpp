/*
 * Keeps a colour mask on a bitmap and works out which pixels it hides. The mask is stored as text
 * in a node property, written by a transaction performer and parsed again on each read. For
 * drawing, the parsed mask becomes a BitmapMaskTest with plain RGB values, which is asked about
 * each visible pixel. Hidden pixels get zero alpha in a copy, from which an image and an alpha
 * raster are made; the bitmap's own pixels stay unchanged.
 */
#include "DocEngine/BitmapMask.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "Colour/ColourText.h"
#include "DocEngine/BitmapBaseImage.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TypedLoggers.h"

namespace {

// The bitmap's property: a first line "mode flags", then one line per
// colour, "enabled tolerance <stored colour text>".
const wchar_t* const kMaskProperty = L"BitmapColorMask";

// Must stay in step with ParseMask. Mode 0, flags 0 and one enabled colour of tolerance 32 give "0
// 0", then a line "1 32 " followed by the colour text.
QvoString MaskText(const BMPMASKPROP& mask) {
    QvoString text = QvoString::Format(L"%d %d", int(mask.mode), int(mask.flags));
    for (const BMPMASKPROP::Entry& entry : mask.entries)
        text += QvoString::Format(L"\n%d %d ", int(entry.enabled), int(entry.tolerance)) + ColourText(entry.color);
    return text;
}

// Reads "a b rest" with a and b whole numbers in their ranges.
bool ReadPair(std::wstring_view line, int maxA, int maxB, int& a, int& b, std::wstring_view* rest) {
    // wcstol needs a terminated string, which a view into the middle of the property is not.
    const std::wstring text(line);
    wchar_t* end = nullptr;
    const long first = std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != L' ') return false;
    const wchar_t* second = end + 1;
    const long value = std::wcstol(second, &end, 10);
    // Numbers too large for long are clamped by wcstol and so fail the range check as well.
    if (end == second || first < 0 || first > maxA || value < 0 || value > maxB) return false;
    if (rest) {
        if (*end != L' ') return false;
        *rest = line.substr(size_t(end - text.c_str()) + 1);
    } else if (*end != L'\0') {
        return false;
    }
    // Set only on success; a failed read leaves the caller's numbers alone.
    a = int(first), b = int(value);
    return true;
}

std::optional<BMPMASKPROP> ParseMask(std::wstring_view text) {
    BMPMASKPROP mask;
    bool header = true;
    while (true) {
        const size_t end = std::min(text.find(L'\n'), text.size());
        const std::wstring_view line = text.substr(0, end);
        int a = 0, b = 0;
        if (header) {
            // Empty text fails here too, because the header line is required.
            if (!ReadPair(line, 1, 255, a, b, nullptr)) return std::nullopt;
            mask.mode = std::uint8_t(a), mask.flags = std::uint8_t(b);
            header = false;
        } else {
            std::wstring_view colourText;
            // The limit is tested before a further colour is read. Tolerance runs to 256
            // inclusive, which is why it is kept in 16 bits.
            if (mask.GetNumColors() >= BMPMASKPROP::kMaxColors || !ReadPair(line, 1, 256, a, b, &colourText))
                return std::nullopt;
            BMPMASKPROP::Entry entry;
            QvoString error;
            if (!ParseColourText(QvoString(std::wstring(colourText).c_str()), entry.color, error)) return std::nullopt;
            entry.enabled = std::uint8_t(a), entry.tolerance = std::uint16_t(b);
            mask.entries.push_back(std::move(entry));
        }
        if (end == text.size()) break;
        text.remove_prefix(end + 1);
    }
    return mask;
}

// Bitmaps with separate inks are not excluded here, unlike in the gate for bitmap effects.
bool IsMaskableBitmap(const NodeData& data) {
    return data.treeType == TREE_OBJECT && data.objectType == OBJ_BITMAP_IMAGE &&
           data.geometry.bitmap->linkedFile.IsEmpty();
}

// Performer of the mask kind, acting on exactly one selected embedded bitmap. A mask without
// entries means removal of the property.
bool SetMask(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* mask = QvoUtils::any_cast<BMPMASKPROP>(&data);
    if (!mask || mask->GetNumColors() > BMPMASKPROP::kMaxColors) return false;
    CDrawModel& model = *transaction.manager->GetModel();
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (selection.size() != 1) return false;
    const NodeData* bitmap = model.GetData(selection.front());
    if (!bitmap || !IsMaskableBitmap(*bitmap)) return false;
    const std::optional<BMPMASKPROP> before = GetBitmapMask(*bitmap);
    const bool remove = mask->entries.empty();
    // Removing a mask that is not there, or setting the one already stored, reports no change and
    // so makes no step.
    if (remove ? !before : before == *mask) return false;
    return model.ModifyData(selection.front(), [&](NodeData& d) {
        if (remove) d.properties.edit().erase(kMaskProperty);
        else d.properties.edit()[kMaskProperty] = MaskText(*mask);
    });
}

}  // namespace

// Clamped before the cast, so a negative count empties the list instead of becoming a huge size.
void BMPMASKPROP::SetNumColors(int count) { entries.resize(size_t(std::clamp(count, 0, kMaxColors))); }

int LogBitmapMaskTransaction(CDrawlibDoc* document, const BMPMASKPROP& mask) {
    return LogTypedTransaction(document, TransactionKind::kBitmapMask, 0, TransactionIid::kBitmapMask, mask) ? 1 : 0;
}

// Damaged text reads the same as no mask.
std::optional<BMPMASKPROP> GetBitmapMask(const NodeData& data) {
    const auto found = data.properties->find(kMaskProperty);
    if (found == data.properties->end()) return std::nullopt;
    return ParseMask(found->second.view());
}

BitmapMaskTest::BitmapMaskTest(const BMPMASKPROP& mask) : m_show(mask.mode == 1) {
    for (const BMPMASKPROP::Entry& entry : mask.entries) {
        // Disabled entries and entries without a colour are dropped, so a mask made only of these
        // leaves the test empty and hides nothing.
        if (!entry.enabled || entry.color.model == CLR_MODEL_NONE) continue;
        const std::uint32_t rgb = ColorToRgb(entry.color);
        m_colors.push_back({int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF), int(entry.tolerance)});
    }
}

bool BitmapMaskTest::Keeps(std::uint32_t rgb) const noexcept {
    // Needed before the comparison at the end: with no colours nothing matches, and mode 1 would
    // hide the whole bitmap.
    if (m_colors.empty()) return true;
    const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
    bool matched = false;
    for (const Colour& c : m_colors) {
        // The distance is the largest difference in any one channel, so each colour covers a cube
        // around itself.
        const int distance = std::max({std::abs(r - c.r), std::abs(g - c.g), std::abs(b - c.b)});
        // The tolerance's 0-256 scale over the channels' 0-255.
        if (distance * 256 <= c.tolerance * 255) {
            // With tolerance 32 the limit is 32 * 255 = 8160: a distance of 31 gives 7936 and
            // matches, 32 gives 8192 and does not. Tolerance 0 matches the exact colour only, 256
            // every colour.
            matched = true;
            break;
        }
    }
    // Mode 1 keeps the matching colours and hides the rest; mode 0 does the reverse.
    return matched == m_show;
}

void AddBitmapMaskPerformer(const PerformerSink& add) {
    add(TransactionKind::kBitmapMask, TransactionIid::kBitmapMask, SetMask);
}

namespace {

// The bitmap's pixels with what its mask hides made transparent; none
// when the mask hides nothing (or the bitmap has none).
std::optional<BitmapContent> MaskedPixels(const NodeData& data) {
    if (data.objectType != OBJ_BITMAP_IMAGE || !data.geometry.bitmap.IsSet()) return std::nullopt;
    const std::optional<BMPMASKPROP> mask = GetBitmapMask(data);
    if (!mask) return std::nullopt;
    const BitmapMaskTest test(*mask);
    if (test.IsEmpty()) return std::nullopt;
    BitmapContent masked = data.geometry.bitmap.get();
    std::vector<std::uint32_t> pixels = masked.pixels.get();
    bool hidden = false;
    // Pixels that are already transparent are skipped, so they do not count as hidden by the mask.
    // The shift drops the alpha byte, leaving the 0xRRGGBB that Keeps expects.
    for (std::uint32_t& p : pixels)
        if ((p & 0xFF) && !test.Keeps(p >> 8)) p &= 0xFFFFFF00u, hidden = true;
    if (!hidden) return std::nullopt;
    masked.pixels = std::move(pixels);
    return masked;
}

}  // namespace

// Builds and discards the whole masked copy, so it costs as much as the masking itself.
bool HasOriginalBitmapWithMask(const NodeData& data) { return MaskedPixels(data).has_value(); }

// The caller owns the returned image and, if it asked for one, the mask. Null means that the mask
// hides nothing or that a raster could not be made; the mask pointer is then null too.
RIPSampleImage* BMPGetOriginalBitmapWithMask(const NodeData& data, RIPSampleImage** mask) {
    if (mask) *mask = nullptr;
    const std::optional<BitmapContent> masked = MaskedPixels(data);
    if (!masked) return nullptr;
    RIPSampleImage* image = UDIIMGGetBaseImage(*masked);
    RIPSampleImage* alpha = UDIIMGGetBaseAlpha(*masked);
    // MaskedPixels answers only if it made at least one pixel transparent, so a null alpha here is
    // a failure and not an opaque bitmap.
    if (!image || !alpha) {
        RIPDestroyImage(image);
        RIPDestroyImage(alpha);
        return nullptr;
    }
    // Clipped to the pixels that show (rows counted from the bottom).
    RIPRect shown{masked->pixelWidth, masked->pixelHeight, -1, -1};
    const std::vector<std::uint32_t>& pixels = masked->pixels.get();
    for (int y = 0; y < masked->pixelHeight; ++y)
        for (int x = 0; x < masked->pixelWidth; ++x)
            if (pixels[size_t(y) * size_t(masked->pixelWidth) + size_t(x)] & 0xFF) {
                // Clip rows count from the bottom: in a bitmap 10 pixels high, the top row y = 0
                // is row 9. The rectangle starts inverted, so the first visible pixel sets all
                // four edges.
                const int row = masked->pixelHeight - 1 - y;
                shown.x0 = std::min(shown.x0, x), shown.x1 = std::max(shown.x1, x);
                shown.y0 = std::min(shown.y0, row), shown.y1 = std::max(shown.y1, row);
            }
    // No visible pixel was found, so the start values are replaced by a uniform empty rectangle.
    if (shown.x1 < shown.x0) shown = RIPRect{0, 0, -1, -1};
    RIPSetClipRect(image, shown);
    RIPSetClipRect(alpha, shown);
    // Ownership of the alpha raster passes to the caller only if it asked for it; otherwise it
    // must be freed here.
    if (mask) *mask = alpha;
    else RIPDestroyImage(alpha);
    return image;
}
