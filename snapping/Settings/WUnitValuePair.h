// A number with its unit as a spinner's step is given ("1.0 px").
#pragma once

#include "Strings/QvoString.h"

struct WUnitValuePair {
    double value = 0;
    QvoString unit;
    friend bool operator==(const WUnitValuePair&, const WUnitValuePair&) = default;

    // The number, blanks, then the unit; a text whose number does not read
    // gives the value 0 with the whole text as its unit.
    static WUnitValuePair FromText(const QvoString& text);
};
