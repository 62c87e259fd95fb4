/*
 * Turns a list of guide angles and an optional selected entry into a small picture. Lines picks
 * the angles to show and their order, and Draw strokes them in that order between clearing the
 * renderer and copying to the target, so a later line covers an earlier one.
 */
#include "snapping/ObjectSnap/DynamicGuidesPreviewImage.h"

#include "snapping/ObjectSnap/DynamicGuideAngleEditor.h"
#include "snapping/Previews/GuideLinePreviewRenderer.h"

namespace {
constexpr COLORREF kSelectedChecked = 0xFFFF;       // yellow
constexpr COLORREF kSelectedUnchecked = 0xFF00FF;  // magenta
}  // namespace

std::vector<std::pair<double, bool>> DynamicGuidesPreviewImage::Lines() const {
    std::vector<std::pair<double, bool>> lines;
    // Angle and enabled flag must both match; a selection absent from the list marks nothing.
    const auto isSelected = [&](const DynamicGuideAngle& entry) {
        return m_selected && DynamicGuideAngleEditor::SameAngle(entry.first, m_selected->first) &&
               entry.second == m_selected->second;
    };
    // A disabled selection goes beneath the enabled lines, an enabled one on top: with 30 (off)
    // selected among 0, 30 and 45, the order is 30, 0, 45.
    if (m_selected && !m_selected->second)
        for (const DynamicGuideAngle& entry : m_angles)
            if (isSelected(entry)) lines.emplace_back(entry.first, true);
    for (const DynamicGuideAngle& entry : m_angles)
        if (entry.second && !isSelected(entry)) lines.emplace_back(entry.first, false);
    if (m_selected && m_selected->second)
        for (const DynamicGuideAngle& entry : m_angles)
            if (isSelected(entry)) lines.emplace_back(entry.first, true);
    return lines;
}

void DynamicGuidesPreviewImage::Draw(HDC dc, const RECT& rect) {
    if (!SanitizeDrawParams(dc, rect)) return;
    GuideLinePreviewRenderer renderer(dc, rect);
    renderer.Clear();
    renderer.SetSelectedColour(m_selected && m_selected->second ? kSelectedChecked : kSelectedUnchecked);
    for (const auto& [angle, selected] : Lines()) renderer.DrawGuideLine(angle, selected);
    renderer.CopyToTarget();
}
