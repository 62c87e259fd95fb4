// Small pictures and data objects for the paste and drop tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "Clipboard/QvoClip.h"
#include "Filter/BitmapCodec.h"

namespace PasteTestData {

// A width x height red PNG written to the path.
inline bool WritePicture(const QvoString& path, int width, int height) {
    DecodedBitmap bitmap;
    bitmap.width = width, bitmap.height = height;
    bitmap.pixels.assign(size_t(width * height), 0xff0000ffu);
    std::string error;
    return EncodePngFile(path, bitmap, error);
}

inline QvoClip::Bytes ReadBytes(const QvoString& path) {
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return QvoClip::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::shared_ptr<QvoClip::DataObject> Data(bool clipboard = false) {
    return std::make_shared<QvoClip::DataObject>(clipboard);
}

}  // namespace PasteTestData
