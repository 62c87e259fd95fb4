/*
 * Turns a dialect text into the code pair the tools use, and carries text between std::wstring and
 * the tools' 2-byte characters. Making a pair needs no service, while the keyboard code and both
 * conversions ask GetWritingToolsService, which may load the library on the way. Both conversions
 * judge success by the status the service writes back, not by the call's return value.
 */
#include "writingtools/WritingToolsLanguages.h"

#include <cstring>
#include <vector>

#include "ResourceLib/Resources.h"
#include "writingtools/WritingToolsLibrary.h"

namespace {

struct DialectRow {
    uint16_t dialect;
    uint16_t language;
};

// The row with dialect 0 ends the search, so new rows go before it.
constexpr DialectRow kDialects[] = {
    {WtCode('U', 'S'), WtCode('E', 'N')}, {WtCode('U', 'K'), WtCode('E', 'N')}, {WtCode('C', 'E'), WtCode('E', 'N')},
    {WtCode('E', 'J'), WtCode('E', 'N')}, {WtCode('O', 'Z'), WtCode('E', 'N')}, {WtCode('F', 'R'), WtCode('F', 'R')},
    {WtCode('C', 'F'), WtCode('F', 'R')}, {WtCode('D', 'E'), WtCode('D', 'E')}, {WtCode('S', 'D'), WtCode('D', 'E')},
    {WtCode('B', 'R'), WtCode('P', 'O')}, {WtCode('P', 'O'), WtCode('P', 'O')}, {WtCode('E', 'S'), WtCode('E', 'S')},
    {WtCode('E', 'A'), WtCode('E', 'S')}, {0, 0},
};

constexpr const wchar_t* kInterfaceDialect = L"c63a2e21-59a9-4711-8b39-978d6ecc1ab3";

// The first two characters as code-page 1252 bytes (others '?').
uint16_t CodeOf(const QvoString& text) {
    auto byte = [&](size_t i) -> uint8_t {
        if (i >= text.length()) return 0;
        const wchar_t c = text[i];
        return c < 0x100 ? static_cast<uint8_t>(c) : '?';
    };
    // The first character is the low byte: "US" gives 0x55 | 0x53 << 8 = 0x5355, and "U" alone
    // gives 0x0055.
    return static_cast<uint16_t>(byte(0) | (byte(1) << 8));
}

}  // namespace

uint16_t MapDialectToLanguage(uint16_t dialect) {
    for (const DialectRow& row : kDialects) {
        if (!row.dialect) break;
        if (row.dialect == dialect) return row.language;
    }
    return dialect;
}

WtLanguagePair PairOfDialectText(const QvoString& text) {
    const uint16_t dialect = CodeOf(text);
    return {MapDialectToLanguage(dialect), dialect};
}

bool MapWritingToolsLanguage(WtLanguagePair* pair) {
    const QvoString text = Framework::Resources::GetString(kInterfaceDialect);
    if (text.empty() || !pair) return false;
    *pair = PairOfDialectText(text);
    return true;
}

uint16_t SetWritingToolsLanguageFromKeyboard() {
    // The keyboard follows the user interface's dialect here.
    WtLanguagePair pair{0, 0};
    // With an empty resource the pair stays 0, 0, and the service is then asked about code 0.
    MapWritingToolsLanguage(&pair);
    uint16_t code = pair.dialect;
    if (IWtService* service = GetWritingToolsService()) service->ConvertLanguageCode(&code);
    return code;
}

bool ConvertToToolCharacters(uint16_t* destination, size_t destinationSize, const std::wstring& text) {
    if (!destination) return false;
    IWtService* service = GetWritingToolsService();
    if (!service) return false;
    // Comes after the service check, so without a service the destination keeps its old content.
    std::memset(destination, 0, destinationSize);
    std::vector<char16_t> source;
    source.reserve(text.size() + 1);
    // A zero inside the text becomes U+FFFD too, since the service would take it for the end.
    for (wchar_t c : text) source.push_back(c >= 0 && c <= 0xFFFF && c != 0 ? static_cast<char16_t>(c) : u'\uFFFD');
    source.push_back(0);
    void* target = destination;
    uint32_t size = static_cast<uint32_t>(destinationSize);
    // Starts as a value other than 1, so a call that leaves the status alone counts as failed.
    uint32_t status = 2;
    service->Convert(kWtCodeToolChars, &target, kWtCodeUtf16, source.data(), &size, 0, 0, 0, &status);
    return status == 1;
}

bool ConvertFromToolCharacters(const uint16_t* source, size_t unitCount, std::wstring& text) {
    IWtService* service = GetWritingToolsService();
    if (!service || !source) return false;
    // The caller's units need no terminator; the copy adds the one the service stops at.
    std::vector<char16_t> copy(source, source + unitCount);
    copy.push_back(0);
    // Two units of room for each source unit and one for the terminator: 3 units get 7, or 14
    // bytes.
    std::vector<char16_t> output(2 * unitCount + 1, 0);
    void* target = output.data();
    uint32_t size = static_cast<uint32_t>(output.size() * 2);
    uint32_t status = 2;
    service->Convert(kWtCodeUtf16, &target, kWtCodeToolChars, copy.data(), &size, 0, 0, 0, &status);
    if (status != 1) return false;
    // Cleared only after success, so a failure leaves the caller's text as it was.
    text.clear();
    for (size_t i = 0; i < output.size() && output[i]; ++i) {
        const char32_t c = output[i];
        // A surrogate pair becomes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // U+1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < output.size() && output[i + 1] >= 0xDC00 && output[i + 1] <= 0xDFFF)
            text.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (output[++i] - 0xDC00)));
        else
            text.push_back(static_cast<wchar_t>(c));
    }
    return true;
}
