// The names of the warnings this library registers with the framework's
// warning manager; parts ask GetWarningEnabled with these names.
#pragma once

namespace WarningNames {
// These are compile-time constants, so they are ready before any static object that registers them
// is built, whatever the order of the source files.
inline constexpr const wchar_t* CompWarning = L"CompWarning";
// The string, not the constant's name, is what the warning manager receives, and the two can
// differ, as here. Registration and queries should both go through the constant.
inline constexpr const wchar_t* ReadonlyFileOnOpen = L"showReadonlyFileWarningOnOpen";
inline constexpr const wchar_t* SaveAsMultiPage = L"SaveAsMultiPage";
inline constexpr const wchar_t* UnlockUnknownObject = L"UnlockUnknownObject";
// The spelling inside the string is part of the key: changing it changes the name that is
// registered.
inline constexpr const wchar_t* BreakContourOrBlendWithDeviceN = L"BreakCountourOrBlendWithDeviceNColorApart";
inline constexpr const wchar_t* CancelAutoBackup = L"CancelAutoBackup";
inline constexpr const wchar_t* RemoveFrame = L"RemoveFrameWarning";
inline constexpr const wchar_t* GlimmetUnsupportedFeatures = L"GlimmetUnsupportedFeatures";
inline constexpr const wchar_t* PsdUnsupportedLayerStyle = L"PSDUnsupportedLayerStyle";
// The string ends in "Win", which the constant's name leaves out.
inline constexpr const wchar_t* FindObjectsOutsideOfCurrentEditMode = L"FindObjectsOutsideOfCurrentEditModeWin";
inline constexpr const wchar_t* SymbolDefinitionWithTransparency = L"SymbolDefinitionWithTransparency";
inline constexpr const wchar_t* PrintMergeImportFile = L"PrintMergeImportFile";
// The string writes ODBC in capitals, unlike the constant.
inline constexpr const wchar_t* PrintMergeLoadFromOdbc = L"PrintMergeLoadFromODBC";
inline constexpr const wchar_t* PrintMergeImportData = L"PrintMergeImportData";
inline constexpr const wchar_t* ApplyToDefaultStylesDialog = L"showApplyToDefaultStylesDialog";
inline constexpr const wchar_t* AlignmentSettingIssues = L"AlignmentSettingIssues";
inline constexpr const wchar_t* PrintMergeDeleteColumn = L"PrintMergeDeleteColumn";
}  // namespace WarningNames
