// The texts the document code shows, by their resource keys. The resource
// library supplies the localised text; the English text stands in when it
// has none.
#pragma once

#include "Strings/QvoString.h"

namespace DocumentMessages {

struct Text {
    const wchar_t* resourceKey;  // GUID text, or empty for engine texts
    const wchar_t* english;      // "%ls" marks where the argument goes
};

// "The document ... has been modified. Reload it from the file?" (Yes/No).
inline constexpr Text kReloadModifiedDocument{L"714f192b-f3f4-44eb-89e8-61e0fb08f3ca",
                                              L"\"%ls\" is open and has unsaved changes. Reload it from the file?"};
// The file is open in another program.
inline constexpr Text kFileOpenElsewhere{L"1de53329-22c9-4a7a-8e16-b7517a39eeb6",
                                         L"\"%ls\" is open in another program; it opens read-only."};
// The question before a component source is applied.
inline constexpr Text kComponentSourceQuestion{L"5447ebee-6f8c-43c5-ac80-035e927cd3cc",
                                               L"The new document will use content from another component. Continue?"};
// The engine's file-open error: the open-error text, then the name.
inline constexpr Text kFileOpenError{L"", L"The file could not be opened:"};
// Low memory.
inline constexpr Text kLowMemory{L"058c21da-bb9d-45d1-9c88-38344a516b16",
                                 L"The system is running low on memory."};
inline constexpr Text kLowMemoryAdvice{L"a51fa1d7-80d2-4278-87c2-ca53b371a23e",
                                       L"Save your work and close other programs."};

inline constexpr const wchar_t* kReadonlyWarningName = L"showReadonlyFileWarningOnOpen";
inline constexpr const wchar_t* kComponentWarningName = L"CompWarning";

// The text of the key (the resource library's, else the English one).
QvoString Get(const Text& text);
// The text with one string argument filled in.
QvoString Format(const Text& text, const QvoString& argument);

}  // namespace DocumentMessages
