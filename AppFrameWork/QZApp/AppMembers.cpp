#include "AppFrameWork/QZApp/AppMembers.h"

#include <algorithm>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"

void WTimer::Subscribe(const Tick& tick) {
    if (tick && std::find(m_ticks.begin(), m_ticks.end(), tick) == m_ticks.end()) m_ticks.push_back(tick);
}

void WTimer::Unsubscribe(const Tick& tick) { m_ticks.erase(std::remove(m_ticks.begin(), m_ticks.end(), tick), m_ticks.end()); }

void WTimer::Start(unsigned periodMs) {
    m_periodMs = periodMs;
    m_elapsedMs = 0;
    m_running = periodMs > 0;
}

void WTimer::Stop() { m_running = false; }

void WTimer::Advance(unsigned elapsedMs) {
    if (!m_running) return;
    m_elapsedMs += elapsedMs;
    while (m_running && m_elapsedMs >= m_periodMs) {
        m_elapsedMs -= m_periodMs;
        auto ticks = m_ticks;  // a tick may unsubscribe
        for (const Tick& tick : ticks) tick();
    }
}

int WTBItemsMgr::UpdateForActiveView(std::uint32_t kind) const {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibView* view = app ? app->GetActiveView() : nullptr;
    if (!view && kind == kItemUnits) return 1;
    return UpdateItems(kind, view);
}

int WTBItemsMgr::UpdateItems(std::uint32_t kind, CDrawlibView* view) const {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    auto* document = dynamic_cast<WQZDoc*>(app ? app->GetActiveDocument() : nullptr);
    if (kind == kItemUnits && (!view || !document)) return 1;
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    if (!info) return 2;
    bool takes = false;
    switch (kind) {
        case kItemOutline: takes = info->HasSelectionOutline(); break;
        case kItemTransparency: takes = info->HasTransparencySelection(); break;
        case kItemFittedText: takes = info->IsFittedTextSelection(); break;
        case kItemEnvelope: takes = info->CanApplyEnvelope(); break;
        case kItemText: takes = info->IsTextSelected(); break;
        case kItemURLInfo:
        case kItemURLAltName:
        case kItemTargetFrame:
        case kItemAnchorName: takes = info->IsValidURLSelection(); break;
        case kItemPageSize:
        case kItemUnits: takes = true; break;
        default: break;  // roll-overs: the drawing has none
    }
    return takes ? 0 : 1;
}
