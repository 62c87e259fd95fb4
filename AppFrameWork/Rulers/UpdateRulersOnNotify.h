// Keeps the rulers of the views current; one listener for the process,
// created at load time by Create(). Ruler settings reach a document's
// preferences through ApplyRulerSettings, which announces what changed as
// "UpdateRulers" (the document, whether the rulers need a full refresh).
#pragma once

#include <cstdint>

#include "Framework/Events/AppEventListener.h"

class WQZDoc;

// Which values of the record apply, by bit.
enum RulerSettingsFlag : std::uint32_t {
    kRulerHorizontalUnit = 1,
    kRulerVerticalUnit = 2,
    kRulerDrawingScale = 4,
    kRulerTicksHorizontal = 8,
    kRulerTicksVertical = 16,
    kRulerOriginX = 32,
    kRulerOriginY = 64,
    kRulerPageUnit = 128,
    kRulerScalePageLength = 0x100,
    kRulerScaleWorldLength = 0x200,
};

struct RulerSettingsRecord {
    std::uint32_t flags = 0;
    int horizontalUnit = 0;  // unit codes (CommonUtil/Units.h)
    int verticalUnit = 0;
    double drawingScale = 1.0;
    std::int32_t ticksHorizontal = 0;
    std::int32_t ticksVertical = 0;
    std::int32_t originX = 0;  // internal units
    std::int32_t originY = 0;
    std::int16_t pageUnit = 0;
    double scalePageLength = 1.0;
    double scaleWorldLength = 1.0;
};

class UpdateRulersOnNotify : public AppEventListener {
public:
    static UpdateRulersOnNotify& Create();
    void InitEventMap() override;
    void OnAppShuttingDown();

    // Writes the record's values into the document's preferences; when any
    // differed, "UpdateRulers" follows once. A change to or from pixels, or
    // of the tick divisions, asks for a full refresh.
    static void ApplyRulerSettings(WQZDoc* document, const RulerSettingsRecord& record);
    // "UpdateRulers": the active document's views redraw and their rulers
    // follow; other documents are left alone.
    void RefreshViews(std::uint64_t document, bool full);

private:
    UpdateRulersOnNotify() : AppEventListener(true) {}
};
