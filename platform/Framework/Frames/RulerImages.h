// The images of a ruler set: the tab image list (1 left, 2 right, 3 decimal,
// 4 centre) and the indent image list (0 gutter handle, 1 left indent, 2
// right indent, 3 first-line indent, 4 left and first-line drag image, 5
// the corner's origin button); for vertical text each image sits 9 higher,
// turned.
#pragma once

#include "Win32/ImageList.h"

namespace Framework {

inline constexpr int kRulerVerticalImageOffset = 9;
inline constexpr int kRulerCornerImage = 5;
inline constexpr const wchar_t* kRulerCornerImageKey = L"guid://ba724df4-c645-494c-9e3c-893ac746f0b1";

HIMAGELIST CreateRulerTabImages();
HIMAGELIST CreateRulerIndentImages();

}  // namespace Framework
