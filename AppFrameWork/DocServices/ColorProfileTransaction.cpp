/*
 * Reads and writes colour contexts kept as packaged strings in node properties: the document's on
 * the root node, an object's on its own node. The readers share one lookup that answers an empty
 * string when the document, model, node or property is missing. SetPackagedColorContexts joins a
 * transaction that is already open, while LogApplyColorProfileTransaction creates its own on each
 * call.
 */
#include "AppFrameWork/DocServices/ColorProfileTransaction.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

namespace {

constexpr const wchar_t* kPackagedProperty = L"PackagedColorContexts";

QvoString PropertyOf(CDrawlibDoc* document, const WNodeHandle& node, const wchar_t* name) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model && node ? model->GetData(node) : nullptr;
    if (!data) return QvoString();
    auto found = data->properties->find(name);
    return found == data->properties->end() ? QvoString() : found->second;
}

ColorContext ContextOf(CDrawlibDoc* document, const WNodeHandle& node) {
    ColorContext context;
    ColorContext::Unpackage(PropertyOf(document, node, kColorContextProperty), context);
    return context;
}

}  // namespace

ColorContext GetDocumentColorContext(CDrawlibDoc* document) {
    return document ? ContextOf(document, document->GetRootNode()) : ColorContext();
}

ColorContext GetObjectColorContext(CDrawlibDoc* document, const WNodeHandle& node) { return ContextOf(document, node); }

QvoString GetPackagedColorContexts(CDrawlibDoc* document) {
    return document ? PropertyOf(document, document->GetRootNode(), kPackagedProperty) : QvoString();
}

bool SetPackagedColorContexts(CDrawlibDoc* document, const QvoString& packed) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    // The drawing changes only inside a transaction: one of its own unless one is open.
    CTransactionMgr* manager = document->GetTransactionMgr();
    // Stays null when a transaction is already open; the root is then written under that one and
    // nothing is logged here.
    TRANSACTION* own = manager && !manager->IsOpen() ? TRACreateTransaction(document, TransactionKind::kColorContexts) : nullptr;
    bool set = model->SetProperty(model->GetRoot(), kPackagedProperty, packed);
    // The log call stands first in the && so that the transaction is logged even when SetProperty
    // failed. The other order would skip it and leave the new transaction unfinished.
    if (own) set = TRALogTransaction(own, 0, {model->GetRoot()}) && set;
    return set;
}

bool LogApplyColorProfileTransaction(CDrawlibDoc* document, const ColorContextPair& pair) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    // The comparison picks only the transaction type; which context is written, and to which
    // nodes, depends on pair.kind below.
    const int type = pair.first == pair.second ? TransactionKind::kApplyColorProfile : TransactionKind::kConvertColorProfile;
    TRANSACTION* transaction = TRACreateTransaction(document, type, L"Apply Color Profile");
    if (!transaction) return false;
    std::vector<WNodeHandle> touched;
    if (pair.kind == 3) {
        model->SetProperty(model->GetRoot(), kColorContextProperty, pair.first.Package());
        touched.push_back(model->GetRoot());
    } else {
        QvoString packed = pair.second.Package();
        // Nodes that no longer have data or refuse the property are passed over, so touched names
        // just the objects that changed.
        for (const WNodeHandle& node : pair.nodes)
            if (model->GetData(node) && model->SetProperty(node, kColorContextProperty, packed)) touched.push_back(node);
    }
    return TRALogTransaction(transaction, 0, touched);
}
