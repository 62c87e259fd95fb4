// A bitmap's pixels, shared between the versions of its node that undo
// keeps (the pixels rarely change when the object does).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class PixelData {
public:
    PixelData() = default;
    PixelData& operator=(std::vector<std::uint32_t> pixels) {
        m_pixels = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels));
        return *this;
    }
    // 0xRRGGBBAA, row by row from the top.
    const std::vector<std::uint32_t>& get() const {
        static const std::vector<std::uint32_t> none;
        return m_pixels ? *m_pixels : none;
    }
    size_t size() const { return get().size(); }
    friend bool operator==(const PixelData& a, const PixelData& b) { return a.m_pixels == b.m_pixels || a.get() == b.get(); }

private:
    std::shared_ptr<const std::vector<std::uint32_t>> m_pixels;
};
