/*
 * Holds the toolbar's item records together with a mask of edited kinds, and turns that mask into
 * changes to the active document. Reads go through GetItemsInfo, which refreshes the records first
 * unless updates are locked. AddChangeFlags collects the edited kinds until ApplyItemEdits takes
 * the whole mask and asks GetItemTarget, kind by kind, whether the selection takes the edit.
 * RefreshItemsInfo clears the mask without applying it, so edits must be applied before it is
 * called.
 */
#include "AppFrameWork/QZApp/WTBItemsMgr.h"

#include <optional>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/ToolbarItems/FittedTextItems.h"
#include "AppFunctionalCore/ToolbarItems/InternetItems.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/TransactionMgr.h"
#include "text/SelectionTextAttributes.h"

namespace {

// Null without an application or an active document, and also when the active document is not a
// WQZDoc.
WQZDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return dynamic_cast<WQZDoc*>(app ? app->GetActiveDocument() : nullptr);
}

// The text record's "attributes changed" bit.
constexpr std::uint32_t kTextAttributesChanged = 0x4;

}  // namespace

WTBItemsMgr::~WTBItemsMgr() {
    if (m_info) m_info->Release();
}

// A successful call adds a reference that the caller must release. An unknown id clears the output
// pointer, so no stale value is left in it.
HRESULT WTBItemsMgr::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDrawToolbarItemsManager) {
        *object = static_cast<IDrawToolbarItemsManager*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The last reference is not counted down to 0: at 1 the object deletes itself, and its destructor
// releases the items information.
ULONG WTBItemsMgr::Release() {
    if (m_refs > 1) return --m_refs;
    delete this;
    return 0;
}

// The result is untyped, so the caller must cast it to the record type that belongs to the kind it
// asked for.
void* WTBItemsMgr::GetItemProperty(std::uint32_t kind) {
    WTBItemsInfo* info = GetItemsInfo();
    if (!info) return nullptr;
    switch (kind) {
        case kItemText: return info->GetTextProp();
        case kItemAnchorName: return info->GetAnchorNameProp();
        case kItemRollOver: return info->GetRollOverProp();
        case kItemTargetFrame: return info->GetTargetFrameProp();
        case kItemFittedText: return info->GetFittedTextProp();
        case kItemTransparency: return info->GetTransparencyProp();
        case kItemURLInfo: return info->GetURLInfoProp();
        case kItemURLAltName: return info->GetURLAltNameProp();
        case kItemOutline: return info->GetOutlineProp();
        case kItemEnvelope: return info->GetEnvelopeProp();
        default: return nullptr;
    }
}

// The whole value is compared, not the bit: 1 is dropped, but 3 is stored with its lowest bit
// included.
void WTBItemsMgr::AddChangeFlags(std::int32_t flags) {
    if (flags != 1) m_pending |= static_cast<std::uint32_t>(flags);
}

// Runs even while updates are locked, unlike the refresh in GetItemsInfo.
void WTBItemsMgr::RefreshItemsInfo() {
    if (m_info) m_info->UpdateItemStatesNow(*this);
    m_pending = 0;
}

// While a lock is held the records come back as they stand.
WTBItemsInfo* WTBItemsMgr::GetItemsInfo() {
    if (m_info && m_updateLocks <= 0) m_info->Refresh(*this);
    return m_info;
}

void WTBItemsMgr::InvalidateItemsInfo() {
    if (m_info) m_info->MarkDirty();
}

void WTBItemsMgr::ForgetDocumentItems(CDrawlibDoc* document) {
    if (m_info) m_info->OnDocumentClosed(document);
}

int WTBItemsMgr::GetItemTargetForActiveView(std::uint32_t kind) const {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return GetItemTarget(kind, app ? app->GetActiveView() : nullptr);
}

// The answer depends on the active document's selection, and the view is only tested for null. For
// example, kItemOutline gives 0 when the selection has an outline, 1 when it has none, and 2
// without a view or document.
int WTBItemsMgr::GetItemTarget(std::uint32_t kind, CDrawlibView* view) const {
    const int fallback = kind == kItemUnits ? 1 : 2;
    WQZDoc* document = ActiveDocument();
    if (!view || !document) return fallback;
    WSelectionInfo* info = document->GetSelectionInfo();
    // This holds for kItemUnits too, although its fallback without a view or document is 1.
    if (!info) return 2;
    bool takes = false;
    switch (kind) {
        case kItemOutline: takes = info->HasSelectionOutline(); break;
        case kItemTransparency: takes = info->HasTransparencySelection(); break;
        case kItemFittedText: takes = info->IsFittedTextSelection(); break;
        case kItemEnvelope: takes = info->CanApplyEnvelope(); break;
        case kItemText: takes = info->IsTextSelected(); break;
        case kItemURLInfo:
        case kItemTargetFrame: takes = SelectionAcceptsInternetProperties(document); break;
        // Without a selection that carries a link these have nothing to show.
        case kItemURLAltName:
        case kItemAnchorName: return SelectionAcceptsInternetProperties(document) ? 0 : 2;
        // Never 0: an open transaction gives 2, and otherwise takes stays false and the result is
        // 1.
        case kItemRollOver: {
            const CTransactionMgr* transactions = document->GetTransactionMgr();
            if (transactions && transactions->IsOpen()) return 2;
            break;  // the drawing holds no roll-overs
        }
        case kItemPageSize:
        case kItemUnits: takes = true; break;
        default: return 2;
    }
    return takes ? 0 : 1;
}

void WTBItemsMgr::ApplyItemEdits(const std::vector<QvoString>* styleNames) {
    if (!m_pending) return;
    (void)styleNames;  // the drawing's default styles take no edits here
    // Keeps GetItemsInfo from refreshing the records while the edits held in them are still being
    // applied.
    LockUpdates();
    // The mask is copied and cleared before any work, so a kind marked during the edits stays
    // pending for the next call.
    const std::uint32_t flags = m_pending;
    m_pending = 0;
    WQZDoc* document = ActiveDocument();
    WTBItemsInfo* info = m_info;

    // Edits of the selection made in one call are one undo step; while text
    // is edited on screen each edit is its own step.
    std::optional<CTransactionGrouper> group;
    // Called just before each edit of the selection. The first call opens the group and later ones
    // find it open, so a call that changes nothing in the selection leaves no undo step.
    auto openGroup = [&] {
        if (group || !document) return;
        WSelectionInfo* selection = document->GetSelectionInfo();
        if (selection && selection->IsEditingText()) return;
        group.emplace(document->GetTransactionMgr(), QvoString(L"Properties"));
        // If the group does not start it is dropped, and the edits go ahead without it; the commit
        // at the end is then skipped.
        if (!group->Start()) group.reset();
    };
    bool itemsChanged = false;
    auto pending = [&](std::uint32_t kind) { return (flags & kind) != 0; };
    auto target = [&](std::uint32_t kind) { return GetItemTargetForActiveView(kind); };

    if (pending(kItemText)) {
        const int where = target(kItemText);
        const WPropText& text = *info->GetTextProp();
        if (where == 0) {
            openGroup();
            // Other change bits alone do nothing here: 0x5 contains 0x4 and applies the
            // attributes, while 0x3 does not.
            if (text.changeBits & kTextAttributesChanged)
                ApplyTextAttributes(*document, L"Text Attributes",
                                    [&](CharAttributes& attributes) { attributes = text.attributes; });
        } else if (where == 1) {
            itemsChanged = true;
        }
    }
    // Only target 0 counts for this kind. With 1 or 2 the edit is dropped, as its pending bit is
    // already cleared.
    if (pending(kItemFittedText) && target(kItemFittedText) == 0) {
        openGroup();
        ApplyFitTextToPath(document, *info->GetFittedTextProp());
    }
    if (pending(kItemRollOver) && target(kItemRollOver) == 1) itemsChanged = true;
    if (pending(kItemTargetFrame)) {
        const int where = target(kItemTargetFrame);
        if (where == 0) {
            openGroup();
            ApplyTargetFrameInfo(document, *info->GetTargetFrameProp());
        } else if (where == 1) {
            itemsChanged = true;
        }
    }
    if (pending(kItemURLInfo)) {
        const int where = target(kItemURLInfo);
        if (where == 0) {
            openGroup();
            ApplyURLInfo(document, *info->GetURLInfoProp());
        } else if (where == 1) {
            itemsChanged = true;
        }
    }
    if (pending(kItemURLAltName) && target(kItemURLAltName) == 0) {
        openGroup();
        ApplyURLAltName(document, *info->GetURLAltNameProp());
    }
    if (pending(kItemAnchorName) && target(kItemAnchorName) == 0) {
        openGroup();
        ApplyAnchorName(document, *info->GetAnchorNameProp());
    }

    // Ended whenever this call opened it, so no edit is left inside an open
    // transaction for the next command to swallow.
    if (group) group->Commit();
    // Only marks the records dirty; GetItemsInfo calls their Refresh once the lock is gone.
    if (itemsChanged) InvalidateItemsInfo();
    // Locks are counted, so this must match the LockUpdates above; an outer caller's lock stays in
    // force.
    UnlockUpdates();
}
