// The look of the rulers (fonts and sizes for a display density) and the
// process-wide keeper of those looks, one per view window and density.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "WindowSkin/WindowPainter.h"
#include "Win32/GdiTypes.h"
#include "Win32/ImageList.h"

namespace Framework {

struct RulerSet {
    RulerSet(HWND window, const WindowPainter::IMetrics& metrics, int maxTabs);
    ~RulerSet();
    RulerSet(const RulerSet&) = delete;
    RulerSet& operator=(const RulerSet&) = delete;

    HWND window = nullptr;
    int dpiX = kScreenDpi, dpiY = kScreenDpi;
    HFONT labelFont = nullptr;
    HFONT verticalLabelFont = nullptr;  // null: the label font serves
    int horizontalHeight = 0;       // plain and text styles
    int horizontalShortHeight = 0;  // short-tick style
    int verticalWidth = 0;
    int labelGap = 0;
    int textBandHeight = 0;
    int majorTickLength = 0;
    int maxTabCount = 64;
    int cornerButtonSize = 0;
    HIMAGELIST tabImages = nullptr;     // null: tab stops are not drawn
    HIMAGELIST indentImages = nullptr;  // null: markers, gutter handles and the corner button are not drawn
};

class RulerSystem {
public:
    RulerSystem() = default;
    ~RulerSystem();
    RulerSystem(const RulerSystem&) = delete;
    RulerSystem& operator=(const RulerSystem&) = delete;

    // The set of the window at the metrics' density, made on first request.
    RulerSet* GetRulerSet(HWND window, const WindowPainter::IMetrics& metrics, int, int, int, int maxTabs);
    // Forgets the window's sets (a change of scaling makes new ones).
    void ResetRulerSet(HWND window);
    size_t GetSetCount();

private:
    std::mutex m_lock;
    std::unique_ptr<RulerSet> m_first;
    std::vector<std::unique_ptr<RulerSet>> m_more;
};

// The process's ruler system, made once on first use.
RulerSystem& GetRulerSystem();

}  // namespace Framework
