// The choice made when saving to an earlier file version.
#pragma once

#include <cstdint>
#include <cstdio>

#include "Preferences/Conversion.h"

namespace QZCoreUI {

// Five bytes: the option word, then a flag set when the user chose not to be
// asked again.
#pragma pack(push, 1)
struct SaveOldSettings {
    uint32_t options = 0;
    uint8_t dontAskAgain = 0;
    friend bool operator==(const SaveOldSettings&, const SaveOldSettings&) = default;
};
#pragma pack(pop)
static_assert(sizeof(SaveOldSettings) == 5);

}  // namespace QZCoreUI

// Stored as ten lowercase hexadecimal digits: the option word's four bytes
// (least significant first) and the flag byte, the record's memory order.
template <>
struct QvoPref::Detail::ConversionPolicy<QZCoreUI::SaveOldSettings> {
    static QvoString ToText(const QZCoreUI::SaveOldSettings& value) {
        char text[11];
        const uint32_t o = value.options;
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x%02x", o & 0xFF, (o >> 8) & 0xFF, (o >> 16) & 0xFF, o >> 24,
                      value.dontAskAgain);
        return QvoString::FromUtf8(text);
    }
    static QZCoreUI::SaveOldSettings FromText(const QvoString& text) {
        if (text.length() != 10) throw BadConversion("not a save-option record");
        uint8_t bytes[5];
        for (size_t i = 0; i < 5; ++i) {
            int value = 0;
            for (size_t k = 0; k < 2; ++k) {
                const wchar_t ch = text[i * 2 + k];
                const int d = ch >= L'0' && ch <= L'9' ? ch - L'0' : ch >= L'a' && ch <= L'f' ? ch - L'a' + 10 : -1;
                if (d < 0) throw BadConversion("not a save-option record");
                value = value * 16 + d;
            }
            bytes[i] = static_cast<uint8_t>(value);
        }
        QZCoreUI::SaveOldSettings settings;
        settings.options = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
        settings.dontAskAgain = bytes[4];
        return settings;
    }
};
