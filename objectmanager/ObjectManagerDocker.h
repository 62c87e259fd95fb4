// The object manager docker as the rest of the program knows it: its item
// GUID, and the word that its rows changed.
#pragma once

namespace ObjectManager {

inline constexpr const wchar_t* kObjectManagerDocker = L"7c3e2a51-9d44-4b0f-8e6a-1f5b3c9d2e70";

// Redraws the docker's tree (when it is shown) after a change of its rows.
void RefreshObjectManagerDocker();

}  // namespace ObjectManager
