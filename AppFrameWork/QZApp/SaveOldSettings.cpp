/*
 * Converts the save choice to and from its preference text. Writing produces the hexadecimal form;
 * reading tries that form first and falls back to the spaced one. The two cannot be confused,
 * since a space is not a hexadecimal digit. Text that fits neither ends in an exception.
 */
#include "AppFrameWork/QZApp/SaveOldSettings.h"

#include <cstdio>
#include <cwchar>

namespace QZCoreUI {

namespace {

// Capital letters are refused, which matches the lowercase digits that are written.
int HexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    return -1;
}

bool ReadHexForm(const QvoString& text, SaveOldSettings& settings) {
    if (text.length() != 10) return false;
    // Collected apart from the record, so a bad digit leaves the settings untouched for the next
    // attempt.
    uint8_t bytes[5];
    for (size_t i = 0; i < 5; ++i) {
        const int high = HexDigit(text[i * 2]), low = HexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    // "0100000001" gives the bytes 1, 0, 0, 0, 1, hence option 1 with the flag set.
    settings.options = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    settings.dontAskAgain = bytes[4];
    return true;
}

// "option flag": an unsigned decimal that fits 32 bits, then 0 or 1.
bool ReadSpacedForm(const QvoString& text, SaveOldSettings& settings) {
    const std::wstring_view view = text.view();
    const size_t space = view.find(L' ');
    if (space == std::wstring_view::npos) return false;
    settings = SaveOldSettings{};
    const std::wstring_view number = view.substr(0, space), flag = view.substr(space + 1);
    uint64_t option = 0;
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum; 9999999999 passes
    // here but fails the range test below, leaving the option 0.
    bool readable = !number.empty() && number.size() <= 10;
    for (wchar_t ch : number) readable = readable && ch >= L'0' && ch <= L'9';
    if (readable) {
        for (wchar_t ch : number) option = option * 10 + uint64_t(ch - L'0');
        if (option <= UINT32_MAX) settings.options = static_cast<uint32_t>(option);
    }
    settings.dontAskAgain = flag == L"1" ? 1 : 0;
    return true;
}

}  // namespace

QvoString SaveOldSettingsToText(const SaveOldSettings& value) {
    // Ten digits and the terminating null.
    char text[11];
    const uint32_t o = value.options;
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x%02x", o & 0xFF, (o >> 8) & 0xFF, (o >> 16) & 0xFF, o >> 24,
                  value.dontAskAgain);
    return QvoString::FromUtf8(text);
}

SaveOldSettings SaveOldSettingsFromText(const QvoString& text) {
    SaveOldSettings settings;
    if (ReadHexForm(text, settings) || ReadSpacedForm(text, settings)) return settings;
    throw QvoPref::Detail::BadConversion("not a save-option record");
}

}  // namespace QZCoreUI
