// Bounded little-endian reading and writing of criteria files: every read
// checks what is left, the first failure is kept with its reason and makes
// every later read fail, so a reader goes on without checking each step.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"

class CriteriaReader {
public:
    explicit CriteriaReader(std::string_view bytes) : m_bytes(bytes) {}

    bool Ok() const noexcept { return m_error.empty(); }
    const std::string& Error() const noexcept { return m_error; }
    size_t Remaining() const noexcept { return m_bytes.size() - m_position; }
    // Records the first failure; answers false.
    bool Fail(const std::string& why);

    // `count` bytes into `out`; false (and nothing moved) when fewer are left.
    bool Bytes(void* out, size_t count, const char* what);
    bool Skip(size_t count, const char* what);
    std::uint32_t U32(const char* what);
    // A value whose memory form is its file form.
    template <typename T>
    bool Raw(T& value, const char* what) {
        return Bytes(&value, sizeof(T), what);
    }
    // A length-prefixed block of at most `limit` bytes.
    std::string_view Block(size_t limit, const char* what);

    // The fill and outline forms of ours: a length-prefixed block each.
    bool ReadFill(Fill& fill, const char* what);
    bool ReadOutline(Outline& outline, const char* what);
    bool ReadMatrix(MATRIX& matrix, const char* what);
    // The 12-byte colour form.
    bool ReadColor12(CLR_COLORSPEC& color, const char* what);

private:
    std::string_view m_bytes;
    size_t m_position = 0;
    std::string m_error;
};

class CriteriaWriter {
public:
    void Bytes(const void* data, size_t count) { m_bytes.append(static_cast<const char*>(data), count); }
    void Zeros(size_t count) { m_bytes.append(count, '\0'); }
    void U32(std::uint32_t value) { Bytes(&value, 4); }
    template <typename T>
    void Raw(const T& value) {
        Bytes(&value, sizeof(T));
    }
    void Block(std::string_view bytes);
    void WriteFill(const Fill& fill);
    void WriteOutline(const Outline& outline);
    void WriteMatrix(const MATRIX& matrix);
    // Model and five components as 16-bit values; a named colour's name is
    // not kept (its model and values are).
    void WriteColor12(const CLR_COLORSPEC& color);

    std::string& Result() noexcept { return m_bytes; }

private:
    std::string m_bytes;
};

// Text of the system's ANSI code page (Windows-1252 here), as fixed fields
// of old files hold it: up to the first zero byte of the field. The five
// bytes the code page leaves undefined come out as the C1 controls of the
// same number, as the system's own conversion gives them.
QvoString DecodeAnsiField(const std::uint8_t* field, size_t size);
