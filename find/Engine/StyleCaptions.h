// The caption keys of a typeface's weights and styles, one per style bit,
// as the find and replace pages list them.
#pragma once

#include "TextEngine/FontStyles.h"

inline constexpr const wchar_t* kStyleCaptionKeys[kFontStyleCount] = {
    L"bf83365c-704c-4b92-b765-d5639524e9af", L"b42a59fa-3cd5-4c26-9229-192c52227a9f",
    L"06745601-1189-4d31-9d17-0195fdaf8c82", L"24821f2e-d842-4e26-b374-60a51fb031c9",
    L"5c90a3ea-1e69-4148-bc60-5b1dc5d66ec0", L"331cd5c3-693b-4ec3-861e-f750dd2556ad",
    L"73db4dfe-9b0c-473a-83ef-9fb9c1e25816", L"5104082a-18ce-497a-ada1-0c9384b22bc1",
    L"87ed4002-6d27-4629-a352-c04089170ed5", L"8dc1573f-5da0-4170-a404-489ce92aa83c",
    L"87a7c5fb-9ba1-4577-9e14-a9eaa9a29bec", L"7161ef91-22e9-4dc0-b03b-a0e27fbbf6e8",
    L"cf052951-348f-4e71-9986-c3706d6ea740", L"ca876bb3-b6f5-4d8b-8708-5be33eba4c0e",
    L"f2d2a273-0e40-46a3-9d0d-ff1a85fb3252", L"964b1aa5-f077-4b41-a377-1a30b99a095a",
    L"7b8f61f0-4387-4a3a-a660-14dd6381d347", L"f49047e0-5b48-4649-9fd8-ad47eebad94f"};
