#include "COM/BStr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// The length (in characters) sits in the word before the text.
BSTR SysAllocStringLen(const wchar_t* text, unsigned length) {
    auto* block = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * 2 + (length + 1) * sizeof(wchar_t)));
    if (!block) return nullptr;
    block[1] = length;
    auto* chars = reinterpret_cast<wchar_t*>(block + 2);
    if (text) std::wmemcpy(chars, text, length);
    else std::wmemset(chars, L'\0', length);
    chars[length] = L'\0';
    return chars;
}

BSTR SysAllocString(const wchar_t* text) {
    if (!text) return nullptr;
    return SysAllocStringLen(text, static_cast<unsigned>(std::wcslen(text)));
}

void SysFreeString(BSTR text) {
    if (text) std::free(reinterpret_cast<uint32_t*>(text) - 2);
}

unsigned SysStringLen(BSTR text) { return text ? reinterpret_cast<uint32_t*>(text)[-1] : 0; }
