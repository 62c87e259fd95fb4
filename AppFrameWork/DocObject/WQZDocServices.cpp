/*
 * Provides document-level services: statistics recounted on demand, a modification stamp, named
 * data on tree nodes and a search for a layer by its GUID. Node data is read straight from the
 * model but written inside a transaction, so a failed write is cancelled.
 */
#include <chrono>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

namespace {

constexpr const wchar_t* kGuidNotFoundText = L"d39d3283-10cd-49c7-96a6-1c065bed0a71";

// Reader and writer both build their keys here and so agree. Name "Cost" with index 2 becomes
// "Cost:2"; a negative index uses the bare name.
std::wstring ObjectDataKey(const QvoString& name, long index) {
    return index >= 0 ? (name + QvoString::Format(L":%ld", index)).wstr() : name.wstr();
}

}  // namespace

void WQZDoc::InvalidateSelectionInfo() {
    if (m_selectionInfo) m_selectionInfo->Invalidate();
}

void WQZDoc::RefreshPageSizeState() {
    // TODO: also mark the paper type data source for refresh once it keeps a cache.
    InvalidateSelectionInfo();
}

WDrawingInfo* WQZDoc::GetDrawingInfo() const {
    // Statistics are recounted only when stale, so callers should come through here and not use
    // the member directly. The result may be null.
    if (m_drawingInfo && m_drawingInfo->IsStale()) m_drawingInfo->CountDrawingStatistics();
    return m_drawingInfo.get();
}

int WQZDoc::CountLinkGroupsOfKind(int linkKind) {
    const WDrawingInfo* info = GetDrawingInfo();
    return info ? info->GetNumLinkGroupsOfKind(linkKind) : 0;
}

void WQZDoc::StampModificationTime() {
    // While the flag is set, later calls keep the first time.
    if (m_modificationStamped) return;
    m_modificationTime =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    m_modificationStamped = true;
}

bool WQZDoc::GetObjectDataValue(const WNodeHandle& node, const QvoString& name, long index, QvoString& value) const {
    const CDrawModel* model = GetDrawModel();
    const NodeData* data = model && model->Contains(node) ? model->GetData(node) : nullptr;
    if (!data) return false;
    auto found = data->properties->find(ObjectDataKey(name, index));
    if (found == data->properties->end()) return false;
    value = found->second;
    return true;
}

bool WQZDoc::SetObjectDataValue(const WNodeHandle& node, const QvoString& name, long index, const QvoString& value) {
    CDrawModel* model = GetDrawModel();
    if (!model || !model->Contains(node) || name.IsEmpty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(this, TransactionKind::kObjectData);
    if (!transaction) return false;
    if (!model->SetProperty(node, ObjectDataKey(name, index), value)) {
        // Without the cancel, a refused property would leave the transaction open.
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

// True means either that the layer was found or that the user chose to go on; value alone does not
// tell which.
bool WQZDoc::FindGuidOnPages(const GUID& id, bool ask, bool skipCurrent, bool& asked) {
    const CDrawModel* model = GetDrawModel();
    if (model) {
        // Page 0 is the master page, so the last index equals the page count.
        for (int index = 0; index <= model->GetPageCount(); ++index) {
            const WNodeHandle page = model->GetPage(index);
            if (skipCurrent && page == model->GetActivePage()) continue;
            for (const WNodeHandle& layer : model->GetChildren(page)) {
                const NodeData* data = model->GetData(layer);
                if (data && data->treeType == TREE_LAYER && data->layerId == id) return true;
            }
        }
    }
    // The caller keeps asked across calls, which limits the prompt to one; a later miss returns
    // false silently.
    if (!ask || asked) return false;
    asked = true;
    QvoString text = Framework::Resources::GetString(kGuidNotFoundText);
    if (text.IsEmpty()) text = L"The object was not found on any page. Continue?";
    return AskUser(text, 1) != kAnswerCancel;
}
