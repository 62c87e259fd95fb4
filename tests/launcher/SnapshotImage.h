// A snapshot or exported picture read back for the launcher's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Filter/BitmapCodec.h"
#include "Strings/QvoString.h"

// An image's pixels as 0xRRGGBB, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;

    static Image Load(const std::string& path) {
        DecodedBitmap bitmap;
        std::string error;
        Image image;
        if (!DecodeBitmapFile(QvoString::FromUtf8(path), bitmap, error)) return image;
        image.width = bitmap.width, image.height = bitmap.height;
        for (std::uint32_t rgba : bitmap.pixels) image.rgb.push_back(rgba >> 8);
        return image;
    }
    bool Loaded() const { return width > 0; }
    std::uint32_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? rgb[size_t(y) * width + x] : 0xFFFFFFFF;
    }
    // The centre of the pixels of exactly that colour; false when there are none.
    bool CentreOf(std::uint32_t colour, double& cx, double& cy) const {
        double sx = 0, sy = 0;
        long n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (rgb[size_t(y) * width + x] == colour) sx += x + 0.5, sy += y + 0.5, ++n;
        if (n == 0) return false;
        cx = sx / n, cy = sy / n;
        return true;
    }
};
