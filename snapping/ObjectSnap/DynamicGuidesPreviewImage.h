// The preview of the dynamic-guide angles: the enabled angles as guide
// lines through the centre, the selected angle drawn thicker (yellow when
// enabled, magenta when not). It keeps the list it was made with.
#pragma once

#include <optional>

#include "Framework/ImageList.h"
#include "snapping/DynamicGuides/DynamicGuideAngles.h"

class DynamicGuidesPreviewImage : public Framework::IImage {
public:
    // The size a preview reports without a rectangle.
    static constexpr int kDefaultSize = 94;

    DynamicGuidesPreviewImage(std::optional<DynamicGuideAngle> selected, DynamicGuideAngleList angles)
        : m_selected(selected), m_angles(std::move(angles)) {}

    void Draw(HDC dc, const RECT& rect) override;
    static int Width(const RECT* rect) { return rect ? rect->right - rect->left - 1 : kDefaultSize; }
    static int Height(const RECT* rect) { return rect ? rect->bottom - rect->top - 1 : kDefaultSize; }

    // The lines Draw gives, in drawing order: (angle, selected).
    std::vector<std::pair<double, bool>> Lines() const;

private:
    std::optional<DynamicGuideAngle> m_selected;
    DynamicGuideAngleList m_angles;
};
