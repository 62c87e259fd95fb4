/*
 * Pairs the switching off of events and deep freeze in the constructor with their return in the
 * destructor.
 */
#include "AppFrameWork/QZApp/EventSuppressionScope.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Events/EventBroadcaster.h"

// m_frozen records whether this scope switched the freeze on, so without an application the
// destructor leaves it alone.
EventSuppressionScope::EventSuppressionScope(bool deliver, DeepFreeze freeze)
    : m_deliver(deliver), m_frozen(freeze == DeepFreeze::On && WQZApp::Get()) {
    if (m_frozen) WQZApp::Get()->SetDeepFreeze(true);
    IAppEventBroadcaster::GetInstance().DisableAllEvents();
}

EventSuppressionScope::~EventSuppressionScope() {
    IAppEventBroadcaster::GetInstance().EnableAllEvents(m_deliver);
    if (m_frozen)
        if (WQZApp* app = WQZApp::Get()) app->SetDeepFreeze(false);
    if (m_document) {
        // Set last, so it overrides changes made to the flag while events were let go.
        m_document->SetModifiedFlag(m_modified);
        m_document = nullptr;
    }
}
