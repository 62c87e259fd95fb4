// The interfaces through which the settings component calls back into the
// application while the Options dialog is showing.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/PageInfo.h"
#include "DocEngine/WNodeHandle.h"

class IDrawDocComponent;
struct PGINFO;  // the engine's guideline-preset description, passed on unread

namespace Settings {

// The save-to-earlier-version choice: the option word and the flag set when
// the user chose not to be asked again.
struct SaveOldVersionRecord {
    uint32_t options = 0;
    uint8_t dontAskAgain = 0;
    friend bool operator==(const SaveOldVersionRecord&, const SaveOldVersionRecord&) = default;
};

class ISupportQZCoreUI {
public:
    virtual ~ISupportQZCoreUI() = default;
    virtual void GetSaveOldSettings(SaveOldVersionRecord& record) = 0;
    virtual void SetSaveOldSettings(const SaveOldVersionRecord& record) = 0;
    // Applies the page settings the dialog changed (`changed`, the record
    // read before as `current`) to the document.
    virtual void ApplyPageSettings(IDrawDocComponent* document, const WPageInfo& changed, const WPageInfo& current,
                                   int extra1, int extra2) = 0;
    virtual void FillPageInfo(IDrawDocComponent* document, WPageInfo& info) = 0;
};

// A guideline as the guidelines page shows it; coordinates relative to the
// document's ruler origin, angles in millionths of a degree.
struct GUIDELINE {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t angle = 0;
    int32_t position = 0;  // y of a horizontal guideline, x of a vertical one
    int32_t kind = 0;      // 1 horizontal, 2 vertical, 4 slanted
    int32_t unit = 0;
    int32_t flag = 0;
    int32_t deselect = 0;  // clear the selection after adding
    WNodeHandle node;      // only in listed guidelines
};

struct ListedGuideline {
    GUIDELINE guideline;
    bool selected = false;
};

// Guideline commands of the guidelines page.
enum GuidelineCommand : int {
    GuidelineAdd = 1,
    GuidelineDelete = 2,
    GuidelinesShow = 11,
    GuidelinesHide = 12,
    GuidelineSnapOn = 21,
    GuidelineSnapOff = 22,
    GuidelinesDeleteOfKind = 31,
    GuidelinesDeleteAll = 32,
};

// Acts on the active document.
class IQZSupportPresetGuidelines {
public:
    virtual ~IQZSupportPresetGuidelines() = default;
    virtual void ApplyPreset(const PGINFO* description) = 0;
    virtual bool BeginTempTransaction() = 0;
    virtual void EndTempTransaction(bool commit) = 0;
    virtual std::vector<ListedGuideline> GetGuidelines() = 0;
    virtual void DoGuidelineCommand(int code, const GUIDELINE& guideline) = 0;
    virtual void ReplaceGuideline(const GUIDELINE& old, const GUIDELINE& replacement) = 0;
};

}  // namespace Settings
