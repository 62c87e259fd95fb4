// The choice made when saving to an earlier file version.
#pragma once

#include <cstdint>

#include "Preferences/Conversion.h"

namespace QZCoreUI {

// Five bytes: the option word (0 keep appearance, 1 keep editable), then a
// flag set when the user chose not to be asked again.
#pragma pack(push, 1)
struct SaveOldSettings {
    uint32_t options = 0;
    uint8_t dontAskAgain = 0;
    friend bool operator==(const SaveOldSettings&, const SaveOldSettings&) = default;
};
#pragma pack(pop)
static_assert(sizeof(SaveOldSettings) == 5);

// The two stored forms. Written: ten lowercase hexadecimal digits, the
// record's five bytes in memory order (the option word least significant
// byte first). Also read: the option in decimal, one space, the flag as 0
// or 1 ("1 0": keep editable, ask again), where a part that cannot be read
// stays 0 (false). Any other text throws BadConversion.
QvoString SaveOldSettingsToText(const SaveOldSettings& value);
SaveOldSettings SaveOldSettingsFromText(const QvoString& text);

}  // namespace QZCoreUI

template <>
struct QvoPref::Detail::ConversionPolicy<QZCoreUI::SaveOldSettings> {
    static QvoString ToText(const QZCoreUI::SaveOldSettings& value) { return QZCoreUI::SaveOldSettingsToText(value); }
    static QZCoreUI::SaveOldSettings FromText(const QvoString& text) { return QZCoreUI::SaveOldSettingsFromText(text); }
};
