/*
 * Reads and writes the basic pieces of criteria files: raw bytes, 32-bit numbers, length-prefixed
 * blocks, fills, outlines, matrices and short colours. The reader moves one position through its
 * bytes and checks each step against what remains. The first failure is remembered and stops all
 * later reads, so callers can read several pieces and check once. Fills and outlines are converted
 * by the document engine and travel as blocks.
 */
#include "find/Criteria/CriteriaStream.h"

#include <array>
#include <cmath>
#include <mutex>

#include "DocEngine/FillOutlineBytes.h"
#include "TextEngine/TextEncoding.h"

namespace {

// A fill or an outline is a small drawing; a bitmap pattern's tile makes
// the largest, and none comes near this.
constexpr size_t kMaxPropertyBlock = size_t(16) << 20;

}  // namespace

// Later failures usually follow from the first, so the first reason is kept. Returning false lets
// callers fail and return in one statement.
bool CriteriaReader::Fail(const std::string& why) {
    if (m_error.empty()) m_error = why;
    return false;
}

bool CriteriaReader::Bytes(void* out, size_t count, const char* what) {
    if (!Ok()) return false;
    // Comparing with the remainder avoids adding the count to the position, which could overflow.
    // On failure neither the output nor the position changes.
    if (count > Remaining()) return Fail(std::string("the file ends inside ") + what);
    if (count) std::memcpy(out, m_bytes.data() + m_position, count);
    m_position += count;
    return true;
}

bool CriteriaReader::Skip(size_t count, const char* what) {
    if (!Ok()) return false;
    if (count > Remaining()) return Fail(std::string("the file ends inside ") + what);
    m_position += count;
    return true;
}

// Gives 0 on failure, so a caller to whom 0 means something must also check the reader's state.
std::uint32_t CriteriaReader::U32(const char* what) {
    std::uint32_t value = 0;
    Bytes(&value, 4, what);
    return value;
}

std::string_view CriteriaReader::Block(size_t limit, const char* what) {
    const std::uint32_t length = U32(what);
    if (!Ok()) return {};
    // The limit bounds what a caller accepts, 16 << 20 = 16777216 bytes for fills and outlines;
    // the remainder bounds what the file can hold.
    if (length > limit || length > Remaining()) {
        Fail(std::string("the length of ") + what + " runs past the file");
        return {};
    }
    std::string_view block = m_bytes.substr(m_position, length);
    m_position += length;
    return block;
}

bool CriteriaReader::ReadFill(Fill& fill, const char* what) {
    std::string_view block = Block(kMaxPropertyBlock, what);
    if (!Ok()) return false;
    std::string why;
    std::optional<Fill> read = FillFromBytes(block, &why);
    if (!read) return Fail(std::string(what) + " is not a fill: " + why);
    // Assigned only after decoding succeeded, so a bad block leaves the caller's fill as it was.
    fill = std::move(*read);
    return true;
}

bool CriteriaReader::ReadOutline(Outline& outline, const char* what) {
    std::string_view block = Block(kMaxPropertyBlock, what);
    if (!Ok()) return false;
    std::string why;
    std::optional<Outline> read = OutlineFromBytes(block, &why);
    if (!read) return Fail(std::string(what) + " is not an outline: " + why);
    outline = std::move(*read);
    return true;
}

bool CriteriaReader::ReadMatrix(MATRIX& matrix, const char* what) {
    double d[6] = {};
    if (!Bytes(d, sizeof d, what)) return false;
    // One infinity or NaN would spread through every coordinate the matrix is applied to.
    for (double value : d)
        if (!std::isfinite(value)) return Fail(std::string(what) + " is not a finite matrix");
    matrix = MATRIX::FromRecord(d[0], d[1], d[2], d[3], d[4], d[5]);
    return true;
}

bool CriteriaReader::ReadColor12(CLR_COLORSPEC& color, const char* what) {
    // Six 16-bit numbers, 12 bytes: the colour model, then five components.
    std::int16_t values[6] = {};
    if (!Bytes(values, sizeof values, what)) return false;
    CLR_COLORSPEC read;
    read.model = static_cast<CLR_MODEL>(values[0]);
    for (int i = 0; i < 5; ++i) read.components[i] = values[i + 1];
    color = read;
    return true;
}

void CriteriaWriter::Block(std::string_view bytes) {
    U32(static_cast<std::uint32_t>(bytes.size()));
    Bytes(bytes.data(), bytes.size());
}

void CriteriaWriter::WriteFill(const Fill& fill) { Block(FillToBytes(fill)); }

void CriteriaWriter::WriteOutline(const Outline& outline) { Block(OutlineToBytes(outline)); }

void CriteriaWriter::WriteMatrix(const MATRIX& matrix) {
    // The order, with each translation after its row, must match the arguments used in ReadMatrix.
    const double d[6] = {matrix.d11, matrix.d12, matrix.tx, matrix.d21, matrix.d22, matrix.ty};
    Bytes(d, sizeof d);
}

void CriteriaWriter::WriteColor12(const CLR_COLORSPEC& color) {
    std::int16_t values[6] = {static_cast<std::int16_t>(color.model)};
    for (int i = 0; i < 5; ++i) values[i + 1] = static_cast<std::int16_t>(color.components[i]);
    Bytes(values, sizeof values);
}

QvoString DecodeAnsiField(const std::uint8_t* field, size_t size) {
    static std::array<wchar_t, 256> table;
    static std::once_flag made;
    // Built once, even with several threads calling; a byte that does not decode to one character
    // becomes U+FFFD.
    std::call_once(made, [] {
        for (int byte = 0; byte < 256; ++byte) {
            const char one = static_cast<char>(byte);
            TextEncoding::Decoded decoded = TextEncoding::DecodeBytes(std::string_view(&one, 1), "windows-1252");
            table[byte] = decoded.ok && decoded.text.GetLength() == 1 ? decoded.text[0] : L'\xFFFD';
        }
    });
    std::wstring text;
    // Stops at the field's end or the first zero, so a full field needs no terminator: the 4 bytes
    // A, B, 0, C give AB.
    for (size_t i = 0; i < size && field[i]; ++i) text.push_back(table[field[i]]);
    return QvoString(text.c_str());
}
