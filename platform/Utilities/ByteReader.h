// Little-endian reads from a block of outside bytes (a plug-in file, a
// clipboard block) that never reach past its end: each read says whether
// the bytes were there.
#pragma once

#include <cstdint>
#include <string_view>

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) noexcept : m_bytes(bytes) {}

    uint64_t Size() const noexcept { return m_bytes.size(); }
    bool Has(uint64_t offset, uint64_t size) const noexcept {
        return offset <= m_bytes.size() && size <= m_bytes.size() - offset;
    }
    // An unsigned number of `width` bytes (1 to 8) at `offset`.
    bool Unsigned(uint64_t offset, int width, uint64_t& value) const noexcept {
        if (width < 1 || width > 8 || !Has(offset, static_cast<uint64_t>(width))) return false;
        uint64_t result = 0;
        for (int i = 0; i < width; ++i)
            result |= uint64_t{static_cast<uint8_t>(m_bytes[static_cast<size_t>(offset) + i])} << (8 * i);
        value = result;
        return true;
    }
    bool U16(uint64_t offset, uint16_t& value) const noexcept { return Fixed(offset, value); }
    bool U32(uint64_t offset, uint32_t& value) const noexcept { return Fixed(offset, value); }
    // For readers that checked the length first: 0 past the end.
    uint32_t U32Or0(uint64_t offset) const noexcept {
        uint32_t value = 0;
        return U32(offset, value) ? value : 0;
    }
    int16_t I16Or0(uint64_t offset) const noexcept {
        uint16_t value = 0;
        return U16(offset, value) ? static_cast<int16_t>(value) : 0;
    }
    // The bytes at `offset`; what of them lies past the end is left out.
    std::string_view View(uint64_t offset, uint64_t size) const noexcept {
        if (offset >= m_bytes.size()) return {};
        const uint64_t left = m_bytes.size() - offset;
        return m_bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(size < left ? size : left));
    }

private:
    template <typename T>
    bool Fixed(uint64_t offset, T& value) const noexcept {
        uint64_t wide = 0;
        if (!Unsigned(offset, sizeof(T), wide)) return false;
        value = static_cast<T>(wide);
        return true;
    }
    std::string_view m_bytes;
};
