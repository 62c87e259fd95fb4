// The text engine's set of character attributes.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

struct TXT_Attributes {
    uint32_t mask = 0;  // which of the values below are set
    QvoString font;
    double size = 0;
    friend bool operator==(const TXT_Attributes&, const TXT_Attributes&) = default;
};
