#include "AppFrameWork/QZApp/EventSuppressionScope.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Events/EventBroadcaster.h"

EventSuppressionScope::~EventSuppressionScope() {
    IAppEventBroadcaster::GetInstance().EnableAllEvents(m_deliver);
    if (m_document) {
        m_document->SetModifiedFlag(m_modified);
        m_document = nullptr;
    }
}
