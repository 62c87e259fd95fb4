// A colour in settings: written in the stored form, read in
// any colour text form (Colour/ColourText.h).
#pragma once

#include "Colour/ColourText.h"
#include "Preferences/Conversion.h"

template <>
struct QvoPref::Detail::ConversionPolicy<CLR_COLORSPEC> {
    static QvoString ToText(const CLR_COLORSPEC& value) { return ColourText(value); }
    static CLR_COLORSPEC FromText(const QvoString& text) {
        CLR_COLORSPEC colour;
        QvoString error;
        if (!ParseColourText(text, colour, error)) throw BadConversion(error.ToUtf8());
        return colour;
    }
};
