/*
 * Turns a layer's properties into a flat byte block and back, using fixed byte offsets. Writing
 * starts from a zero-filled buffer of the final size, so terminators and unused bytes need no step
 * of their own. Reading first compares the total size with the stored colour length, which makes
 * the later reads stay in bounds, and then checks the name, the colour text, the pages and the
 * colour itself. The first check that fails ends the reading with no block.
 */
#include "objectmanager/LayerClipboardBlock.h"

#include "Colour/ColourText.h"

namespace ObjectManager {

namespace {

constexpr std::size_t kVisible = 132, kPrintable = 133, kEditable = 134, kMaster = 135, kOverride = 136;
constexpr std::size_t kColorLength = 140, kPages = 144, kColorText = 148;

// Stores the lowest byte first on any machine: 0x01020304 becomes 04 03 02 01. The four bytes must
// already exist in the buffer.
void PutU32(QvoClip::Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const QvoClip::Bytes& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast before the shift keeps the sum unsigned; a byte of 0x80 or more shifted by 24 would
    // otherwise reach the sign bit of an int.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

// Writes no terminator; the zeros already in the buffer serve as one.
void PutUnits(QvoClip::Bytes& bytes, std::size_t at, const std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        bytes[at + 2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        bytes[at + 2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
}

// The units from `at` up to the first NUL among at most `count`; nothing
// when there is no NUL among them.
std::optional<std::u16string> GetUnits(const QvoClip::Bytes& bytes, std::size_t at, std::size_t count) {
    // Nothing is compared with the buffer's size here, so callers must know that 2 * count bytes
    // follow `at`.
    std::u16string units;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = char16_t(bytes[at + 2 * i] | (bytes[at + 2 * i + 1] << 8));
        if (unit == 0) return units;
        units.push_back(unit);
    }
    return std::nullopt;
}

// The first `units` UTF-16 units of the text, a surrogate pair kept whole.
std::u16string CutUnits(std::u16string text, std::size_t units) {
    if (text.size() <= units) return text;
    // A high surrogate in the last kept place would lose its partner, so it is dropped too: 70
    // units cut to 65 with one at index 64 leave 64.
    if (units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF) --units;
    text.resize(units);
    return text;
}

}  // namespace

QvoClip::Bytes WriteLayerBlock(const LayerClipboardBlock& block) {
    const std::u16string color = block.color.model == CLR_MODEL_NONE ? std::u16string() : ColourText(block.color).ToUtf16();
    // The colour text and its NUL end at 150 + 2n, so the last two bytes of the block stay zero.
    QvoClip::Bytes bytes(kLayerBlockFixedSize + 2 * color.size(), 0);
    PutUnits(bytes, 0, CutUnits(block.name.ToUtf16(), kLayerBlockNameUnits - 1));
    bytes[kVisible] = block.visible;
    bytes[kPrintable] = block.printable;
    bytes[kEditable] = block.editable;
    bytes[kMaster] = block.master;
    bytes[kOverride] = block.colorOverride;
    PutU32(bytes, kColorLength, static_cast<std::uint32_t>(color.size()));
    PutU32(bytes, kPages, static_cast<std::uint32_t>(block.masterPages));
    PutUnits(bytes, kColorText, color);
    return bytes;
}

std::optional<LayerClipboardBlock> ReadLayerBlock(const QvoClip::Bytes& bytes, QvoString& error) {
    if (bytes.size() < kLayerBlockFixedSize) {
        error = QvoString::Format(L"The layer block has %zu bytes, fewer than %zu.", bytes.size(), kLayerBlockFixedSize);
        return std::nullopt;
    }
    // Held in 64 bits so that doubling cannot wrap: a length of 0xFFFFFFFF asks for 8589934742
    // bytes and fails the size test instead of passing as a small number.
    const std::uint64_t colorUnits = GetU32(bytes, kColorLength);
    if (bytes.size() != kLayerBlockFixedSize + 2 * colorUnits) {
        error = QvoString::Format(L"The layer block has %zu bytes, not %llu for its colour text.", bytes.size(),
                                  static_cast<unsigned long long>(kLayerBlockFixedSize + 2 * colorUnits));
        return std::nullopt;
    }
    const auto name = GetUnits(bytes, 0, kLayerBlockNameUnits);
    if (!name) {
        error = L"The layer name of the block does not end within 66 units.";
        return std::nullopt;
    }
    // One unit beyond the length is read to take in the NUL. An early NUL shows in the size: with
    // n = 5 and a NUL at index 3, three units come back and the block is refused.
    const auto color = GetUnits(bytes, kColorText, colorUnits + 1);
    if (!color || color->size() != colorUnits) {
        error = L"The colour text of the block does not end where its length says.";
        return std::nullopt;
    }
    LayerClipboardBlock block;
    block.masterPages = static_cast<int>(GetU32(bytes, kPages));
    if (block.masterPages != 1 && block.masterPages != 2 && block.masterPages != 4) {
        error = QvoString::Format(L"The layer block names master pages %u, not 1, 2 or 4.", GetU32(bytes, kPages));
        return std::nullopt;
    }
    // An empty text is not parsed and leaves the colour as constructed, which is how
    // WriteLayerBlock's missing model comes back.
    if (!color->empty() && !ParseColourText(QvoString::FromUtf16(*color), block.color, error)) return std::nullopt;
    block.name = QvoString::FromUtf16(*name);
    block.visible = bytes[kVisible] != 0;
    block.printable = bytes[kPrintable] != 0;
    block.editable = bytes[kEditable] != 0;
    block.master = bytes[kMaster] != 0;
    block.colorOverride = bytes[kOverride] != 0;
    return block;
}

}  // namespace ObjectManager
