#include "AppFrameWork/QZDoc2/DocumentMembers.h"

#include "DocEngine/CDrawlibDoc.h"
#include "Framework/Events/EventBroadcaster.h"

CTransactionMgr* WTransactionManagerUser::GetManager() const {
    return m_document ? m_document->GetTransactionMgr() : nullptr;
}

void WTransactionManagerUser::OnCommittedChange(const CommittedChange&) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.NotifyListeners(L"TransactionChange");
    hub.NotifyListeners(L"TransactionCompleted");
}
