// Selects the drawing plane that new objects are drawn on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ToolBase/IDrawState.h"

// What the state hands back, and (with the same layout) what its push is
// given: the chosen plane (0, 1 or 2) and the unit direction of the line
// drawn, or, in three-lines mode, the three lines (Y, X, Z axis).
struct PlaneSelectionResult {
    struct Line {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // document units
    };
    uint32_t planeIndex = 0;
    double directionX = 0, directionY = 0;
    void* dataSource = nullptr;
    std::function<void(const PlaneSelectionResult&)> callback;
    int threeLines = 0;
    std::vector<Line> lines;
};

class CStatePlaneSelection : public BaseDrawState {
public:
    static constexpr GUID kStateId = GUID{0xC9E536AD, 0xB832, 0x16A4, {0x46, 0x04, 0xDB, 0xD9, 0x48, 0xA9, 0x77, 0xF3}};

    // The transient curve and text feedback come with the drawing planes.
    CStatePlaneSelection() = default;
    void GetStateId(GUID& id) const override { id = kStateId; }
};
