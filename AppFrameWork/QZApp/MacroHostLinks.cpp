#include "AppFrameWork/QZApp/MacroHostLinks.h"

bool MacroHostLinks::OnIdle() {
    if (!m_component) return false;
    bool wantMore = false;
    m_component->OnIdleQuery(true, wantMore);
    return wantMore;
}

void MacroHostLinks::OnFrameActivated() {
    if (m_component) m_component->OnActivate();
    m_active = true;
}

bool MacroHostLinks::PreTranslateMessage(MSG& message) {
    if (!m_component) return false;
    bool handled = false;
    m_component->PreTranslateMessage(message, handled);
    return handled;
}

void MacroHostLinks::Release() noexcept {
    // TODO: withdraw the event connection and release through the macro runtime's
    // interfaces once a macro runtime exists; here the links are only forgotten.
    if (m_apcObject && m_eventCookie != 0) m_eventCookie = 0;
    m_lockObject = nullptr;
    m_secondInterface = nullptr;
    m_thirdInterface = nullptr;
    m_firstInterface = nullptr;
    m_apcObject = nullptr;
    m_component = nullptr;
}
