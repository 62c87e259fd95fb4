/*
 * Keeps a snapshot of the records behind the property-bar items, and reads and applies the page
 * size record of a document. Refresh compares the active document, view and selection serial with
 * the last stamp, and on a difference or a dirty mark runs UpdateItemStatesNow, which asks the
 * manager for the item states and copies the selection's records or default ones. The two page
 * functions share no state with the class and work on the document passed in.
 */
#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"

#include <cmath>

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"

namespace {
constexpr std::int32_t kFirstUnlistedPaperType = 71;
}

HRESULT WTBItemsInfo::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDrawToolbarItemsInfo) {
        *object = static_cast<IUnknown*>(this);
        // The caller receives a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WTBItemsInfo::Release() {
    // The new count comes from the atomic subtraction itself, so just one caller can see 0 and
    // delete. After that the local copy alone is used, as the members are gone.
    const ULONG left = m_refs.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
}

void WTBItemsInfo::SetArtisticTextFlag(bool artistic) noexcept {
    if (artistic != m_artisticText) m_dirty = true;
    m_artisticText = artistic;
}

// Whatever is missing keeps its default of null or -1, so losing the document or its selection
// info also moves the stamp.
WTBItemsInfo::Stamp WTBItemsInfo::TakeStamp() const {
    Stamp stamp;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    stamp.document = app ? app->GetActiveDocument() : nullptr;
    stamp.view = app ? app->GetActiveView() : nullptr;
    if (auto* document = dynamic_cast<WQZDoc*>(stamp.document))
        if (WSelectionInfo* info = document->GetSelectionInfo()) stamp.selectionSerial = info->GetChangeSerial();
    return stamp;
}

bool WTBItemsInfo::Refresh(const WTBItemsMgr& manager) {
    const Stamp stamp = TakeStamp();
    if (stamp == m_stamp && !m_dirty) return false;
    // Stamp and flag are stored before the update: it reads m_stamp, and a dirty mark set while it
    // runs survives for the next refresh.
    m_stamp = stamp;
    m_dirty = false;
    UpdateItemStatesNow(manager);
    return true;
}

void WTBItemsInfo::UpdateItemStatesNow(const WTBItemsMgr& manager) {
    ++m_updates;
    m_changed = false;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    WSelectionInfo* info = qzDocument ? qzDocument->GetSelectionInfo() : nullptr;
    // The item's state; 0: it shows the selection's value.
    auto state = [&](Item item) { return m_states[item] = manager.GetItemTargetForActiveView(kKindOf[item]); };
    const bool selection = info != nullptr;

    // The call to state() must come first, because it stores the value that the later branches
    // read from m_states. State 0 with a selection copies its record, and state 0 without one
    // leaves the old record. Another state gives defaults, and with no document at all the
    // transparency and text attributes are dropped too.
    if (state(Outline) == 0 && selection) m_outline = *info->GetOutlineProperties();
    else if (m_states[Outline] != 0 && document) m_outline = WPropOutline{};
    else if (m_states[Outline] != 0) OnDocumentClosed(m_stamp.document);

    if (state(Envelope) == 0 && selection) m_envelope = *info->GetEnvelopeProperties();
    else if (m_states[Envelope] != 0) m_envelope = WPropEnvelope{};

    if (state(FittedText) == 0 && selection) m_fittedText = *info->GetFittedTextProperties();

    if (state(Transparency) == 0 && selection) m_transparency = *info->GetTransparencyProperties();
    else if (m_states[Transparency] != 0) m_transparency = WPropTransparency{};

    if (state(RollOver) == 0 && selection) m_rollOver = *info->GetRollOverProperties();
    else if (m_states[RollOver] != 0) m_rollOver = WPropROInfo{};

    if (state(URLInfo) == 0 && selection) m_url = *info->GetURLProperties();
    else if (m_states[URLInfo] != 0) m_url = WPropURLInfo{};

    // Like the fitted text, these three records keep their last values when their state is not 0.
    if (state(URLAltName) == 0 && selection) m_altName = *info->GetURLAltNameProperties();
    if (state(TargetFrame) == 0 && selection) m_targetFrame = *info->GetTargetFrameProperties();
    if (state(AnchorName) == 0 && selection) m_anchor = *info->GetAnchorNameProperties();

    if (!document) return;
    if (state(Text) == 0 && selection) {
        m_text = *info->GetTextProperties();
    } else if (m_states[Text] != 0) {
        // The default artistic and paragraph text styles both hold the
        // engine's default attributes, whichever the artistic-text flag picks.
        m_text = WPropText{};
        m_text.mode = 2;
    }
}

void WTBItemsInfo::OnDocumentClosed(CDrawlibDoc* document) {
    if (document != m_stamp.document) return;
    m_transparency = WPropTransparency{};
    m_outline = WPropOutline{};
    m_text.attributes = CharAttributes{};
}

WPropPage GetPageSizeItemInfo(CDrawlibDoc* document) {
    WPropPage record;
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    if (!qzDocument) return record;
    WPageInfo info;
    // The document supplies the paper type; its size and orientation stand only if there is no
    // current page to replace them.
    WQZDoc::GetPageInfo(qzDocument, info);
    record.paperType = info.paperType >= kFirstUnlistedPaperType ? 0 : info.paperType;
    record.orientation = info.portrait ? 0 : 1;
    record.width = info.pageWidth;
    record.height = info.pageHeight;
    // Pages may have sizes of their own: the current page's are what the items edit.
    if (const WNodeHandle page = PAGE_GetCurrentPage(document)) {
        const PageProperties size = PAGE_GetPaperSize(document, page);
        record.orientation = size.landscape ? 1 : 0;
        // Rounding keeps a conversion that lands just below a whole number: 1234.9999 becomes
        // 1235, where a plain cast would give 1234.
        record.width = static_cast<std::int32_t>(std::lround(DocUnits::ToInternal(size.width)));
        record.height = static_cast<std::int32_t>(std::lround(DocUnits::ToInternal(size.height)));
    }
    return record;
}

bool ApplyPageSizeItem(CDrawlibDoc* document, const WPropPage& record) {
    const WNodeHandle page = document ? PAGE_GetCurrentPage(document) : WNodeHandle();
    if (!page) return false;
    const PageProperties current = PAGE_GetPaperSize(document, page);
    PageProperties wanted = current;
    // A predefined paper gives its size; custom and printer papers have none of their own.
    PaperInfo paper;
    if ((record.changeBits & kPageChangeType) && CPaperTypeMgr::GetInstance().GetPaperInfoAt(record.paperType, paper) && !paper.custom &&
        paper.width > 0 && paper.height > 0) {
        wanted.width = DocUnits::FromInternal(paper.width);
        wanted.height = DocUnits::FromInternal(paper.height);
    }
    // Runs after the paper step, so an explicit size wins when both bits are set.
    if (record.changeBits & kPageChangeSize) {
        wanted.width = DocUnits::FromInternal(record.width);
        wanted.height = DocUnits::FromInternal(record.height);
    }
    if (record.changeBits & kPageChangeOrientation) wanted.landscape = record.orientation != 0;
    if (wanted == current) return true;
    // The step's group is opened at the first difference and closed only then.
    CTransactionGrouper group(document->GetTransactionMgr());
    const bool opened = group.Start();
    if (!LogPageSizeTransaction(document, page, wanted)) return false;  // the group cancels as it goes
    // If Start opened no group, there is none to commit here and the logged change counts as
    // success.
    return !opened || group.Commit();
}
