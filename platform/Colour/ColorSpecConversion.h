// A colour specification as stored in settings: "model,c1,c2,c3,c4,c5".
#pragma once

#include <string>

#include "Colour/ColorSpec.h"
#include "Preferences/Conversion.h"

// Writes and reads a colour as six whole numbers, the model's number first: RGB 255, 128, 0 is
// stored as "5,255,128,0,0,0". Text that does not have this shape raises BadConversion.
template <>
struct QvoPref::Detail::ConversionPolicy<CLR_COLORSPEC> {
    static QvoString ToText(const CLR_COLORSPEC& value) {
        std::string text = std::to_string(static_cast<int>(value.model));
        for (int32_t component : value.components) text += "," + std::to_string(component);
        return QvoString::FromUtf8(text);
    }
    static CLR_COLORSPEC FromText(const QvoString& text) {
        const std::vector<QvoString> parts = text.Tokenize(L",");
        // The model and five components make six parts. A doubled comma is refused by its own
        // test, so an empty field cannot shift the later components.
        if (parts.size() != 6 || text.Find(L",,") != QvoString::npos) throw BadConversion("not a colour");
        CLR_COLORSPEC spec;
        spec.model = static_cast<CLR_MODEL>(ConversionPolicy<int>::FromText(parts[0]));
        for (size_t i = 0; i < 5; ++i) spec.components[i] = ConversionPolicy<int>::FromText(parts[i + 1]);
        return spec;
    }
};
