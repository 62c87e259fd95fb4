/*
 * Builds and keeps the fonts, pixel sizes and image lists that a view window's rulers are drawn
 * with. A RulerSet works everything out in its constructor from the display density and frees its
 * handles in its destructor. RulerSystem finds or makes the set for a window and density under one
 * lock and stays its owner: callers get a plain pointer that lasts until ResetRulerSet is called
 * for that window.
 */
#include "Framework/Frames/RulerSystem.h"

#include <algorithm>

#include "Framework/Frames/RulerImages.h"
#include "Win32/Gdi.h"
#include "WindowSkin/WindowPainterDraw.h"

namespace Framework {

namespace {
// Logical sizes (kScreenDpi).
constexpr int kLabelFontHeight = 9;
constexpr int kRulerThickness = 20;
constexpr int kLabelGap = 4;
constexpr int kTextBandHeight = 8;
constexpr int kMajorTickLength = 7;
constexpr int kCornerButtonSize = 16;

HFONT MakeLabelFont(int pixelHeight) {
    LOGFONTW font{};
    // A negative height asks GDI for the character height; a positive one would mean the cell
    // height.
    font.lfHeight = -pixelHeight;
    font.lfWeight = 400;
    const wchar_t face[] = L"DejaVu Sans";
    std::copy(std::begin(face), std::end(face), font.lfFaceName);
    return CreateFontIndirectW(&font);
}
}  // namespace

RulerSet::RulerSet(HWND w, const WindowPainter::IMetrics& metrics, int maxTabs)
    : window(w), dpiX(metrics.DpiX()), dpiY(metrics.DpiY()), maxTabCount(maxTabs) {
    auto x = [&](int logical) { return WindowPainter::Metrics::ToPhysical(logical, dpiX); };
    auto y = [&](int logical) { return WindowPainter::Metrics::ToPhysical(logical, dpiY); };
    labelFont = MakeLabelFont(y(kLabelFontHeight));
    horizontalHeight = y(kRulerThickness);
    horizontalShortHeight = y(kRulerThickness) - 1;
    verticalWidth = x(kRulerThickness);
    labelGap = x(kLabelGap);
    textBandHeight = y(kTextBandHeight);
    majorTickLength = y(kMajorTickLength);
    cornerButtonSize = x(kCornerButtonSize);
    tabImages = CreateRulerTabImages();
    indentImages = CreateRulerIndentImages();
    if (indentImages) WindowPainter::RegisterNamedImage(kRulerCornerImageKey, indentImages, kRulerCornerImage);
}

RulerSet::~RulerSet() {
    if (labelFont) DeleteObject(labelFont);
    if (verticalLabelFont) DeleteObject(verticalLabelFont);
    // Must come before the list is destroyed, so that the key does not go on naming a dead handle.
    WindowPainter::ForgetNamedImage(kRulerCornerImageKey, indentImages);
    if (tabImages) ImageList_Destroy(tabImages);
    if (indentImages) ImageList_Destroy(indentImages);
}

RulerSystem::~RulerSystem() = default;

// maxTabs is not part of the match: a set found again keeps the limit it was made with.
RulerSet* RulerSystem::GetRulerSet(HWND window, const WindowPainter::IMetrics& metrics, int, int, int, int maxTabs) {
    std::lock_guard<std::mutex> hold(m_lock);
    auto matches = [&](const std::unique_ptr<RulerSet>& set) {
        return set && set->window == window && set->dpiX == metrics.DpiX() && set->dpiY == metrics.DpiY();
    };
    if (matches(m_first)) return m_first.get();
    for (auto& set : m_more)
        if (matches(set)) return set.get();
    // Each set is its own heap object, so growth of m_more or a later move into m_first leaves
    // pointers already handed out valid.
    auto made = std::make_unique<RulerSet>(window, metrics, maxTabs);
    RulerSet* result = made.get();
    if (!m_first)
        m_first = std::move(made);
    else
        m_more.push_back(std::move(made));
    return result;
}

void RulerSystem::ResetRulerSet(HWND window) {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_first && m_first->window == window) m_first.reset();
    std::erase_if(m_more, [&](const std::unique_ptr<RulerSet>& set) { return set->window == window; });
    // Keeps m_first filled while a set is left. The moved-from slot is erased at once, because the
    // removal above reads the entries of m_more without a null test.
    if (!m_first && !m_more.empty()) {
        m_first = std::move(m_more.front());
        m_more.erase(m_more.begin());
    }
}

size_t RulerSystem::GetSetCount() {
    std::lock_guard<std::mutex> hold(m_lock);
    return (m_first ? 1 : 0) + m_more.size();
}

RulerSystem& GetRulerSystem() {
    // Made once, thread-safely. Kept to the end of the process: its fonts
    // must not be freed after the drawing layer's own exit-time clean-up.
    static RulerSystem* system = new RulerSystem;
    return *system;
}

}  // namespace Framework
