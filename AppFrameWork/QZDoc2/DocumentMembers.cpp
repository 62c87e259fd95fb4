#include "AppFrameWork/QZDoc2/DocumentMembers.h"

#include "DocEngine/CDrawlibDoc.h"

CTransactionMgr* WTransactionManagerUser::GetManager() const {
    return m_document ? m_document->GetTransactionMgr() : nullptr;
}
