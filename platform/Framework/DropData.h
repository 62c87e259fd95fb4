// What a bound drop target hands its data source while files are dragged
// over it and when they are dropped: the dragged data and whether the
// target takes it.
#pragma once

#include <memory>

#include "Clipboard/QvoClip.h"

namespace Framework {

struct DropData {
    QvoClip::DataPtr data;  // empty in a holder the data source answers
    int accept = 0;         // 1: the target takes the data
};
using DropDataPtr = std::shared_ptr<DropData>;

}  // namespace Framework
