// Selects the drawing plane that new objects are drawn on.
#pragma once

#include "ToolBase/IDrawState.h"

class CStatePlaneSelection : public BaseDrawState {
public:
    static constexpr GUID kStateId = GUID{0xC9E536AD, 0xB832, 0x16A4, {0x46, 0x04, 0xDB, 0xD9, 0x48, 0xA9, 0x77, 0xF3}};

    // The transient curve and text feedback come with the drawing planes.
    CStatePlaneSelection() = default;
    void GetStateId(GUID& id) const override { id = kStateId; }
};
