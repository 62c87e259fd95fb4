// A document's nudge settings: the offsets of duplicates, the nudge
// distance and the super and micro nudge factors. They are values of the
// drawing, so one step changes them and undo restores them exactly.
#pragma once

#include "DocEngine/EnginePerformers.h"

class CDrawlibDoc;

struct NudgeSettings {
    int duplicateOffsetX = 0;  // internal units
    int duplicateOffsetY = 0;
    int nudge = 0;
    int superNudgeMultiple = 0;
    int microNudgeDivisor = 0;
    friend bool operator==(const NudgeSettings&, const NudgeSettings&) = default;
};

// The names of those values among the drawing's document properties.
namespace NudgeSettingNames {
inline constexpr const wchar_t* kDuplicateOffsetX = L"DuplicateOffsetX";
inline constexpr const wchar_t* kDuplicateOffsetY = L"DuplicateOffsetY";
inline constexpr const wchar_t* kNudge = L"NudgeOffset";
inline constexpr const wchar_t* kSuperNudgeMultiple = L"SuperNudgeMultiple";
inline constexpr const wchar_t* kMicroNudgeDivisor = L"MicroNudgeDivisor";
}  // namespace NudgeSettingNames

NudgeSettings GetCurrentNudgeSettings(CDrawlibDoc& document);
// The settings as one step; 0 without a document or when they equal the
// current ones.
int SetDocumentNudgeSettings(CDrawlibDoc* document, const NudgeSettings& settings);

void AddNudgeSettingsPerformers(const PerformerSink& add);
