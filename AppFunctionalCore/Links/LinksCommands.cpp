#include <algorithm>

#include "AppFrameWork/ImportPlacement/ImportPlacement.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZApp/WTBItemsMgr.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinkedFiles.h"
#include "AppFunctionalCore/Links/LinkOpener.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "DocEngine/BitmapLoggers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "Filter/BitmapCodec.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/EditCommands.h"

namespace {

constexpr const wchar_t* kOpenTip = L"9d1240c9-ee2f-406c-9f7b-ff34a0053f3c";
constexpr const wchar_t* kOpenFileTip = L"6556a8f7-f3ff-4de3-a752-0525ff79f09a";
constexpr const wchar_t* kOpenFailed = L"82f705ef-7edd-4afa-8be3-d5703921db8e";

std::int64_t KindOf(const WXmlNode& entry) { return ReadIntAttribute(entry, L"objtype", 0); }

LinkEntryRecord RecordOf(const WXmlNode& entry) {
    LinkEntryRecord record;
    record.text = record.address = entry.GetAttribute(L"name");
    const std::int64_t page = ReadIntAttribute(entry, L"page", -1);
    record.page = page < 0 ? 0 : static_cast<std::uint32_t>(page);
    record.kind = static_cast<std::int32_t>(KindOf(entry));
    return record;
}

}  // namespace

int WLinksAndAnchorsDS::GetOpenLinkEnabled() {
    if (CountItems(m_selection) != 1) return 0;
    const WXmlNode entry = GetItemAt(m_selection, 0);
    switch (KindOf(entry)) {
        case kLinkHttp:
        case kLinkHttps:
        case kLinkFtp:
        case kLinkMail:
        case kLinkFile: return 1;
        case kLinkBitmapFile: {
            const WNodeHandle object = EntryObject(entry);
            const FileEntryClass file = ClassifyLinkedObject(CDrawModel::LiveData(object), false);
            return file.isFile && file.linkKind == 1 && !file.missing ? 1 : 0;
        }
        case kLinkPage: {
            const DrawIntAncPropMgr* anchors = Anchors();
            return anchors && anchors->FollowInternalLink(RecordOf(entry), false) ? 1 : 0;
        }
        default: return 0;
    }
}

QvoString WLinksAndAnchorsDS::GetOpenLinkToolTip() {
    const bool file = CountItems(m_selection) == 1 && KindOf(GetItemAt(m_selection, 0)) == kLinkBitmapFile;
    return Framework::Resources::GetString(file ? kOpenFileTip : kOpenTip);
}

bool WLinksAndAnchorsDS::CanUpdateEntry(const WXmlNode& entry) const {
    const WNodeHandle object = KindOf(entry) == kLinkBitmapFile ? EntryObject(entry) : WNodeHandle();
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    return object && model && ClassifyLinkedObject(CDrawModel::LiveData(object), false).isFile &&
           model->GetActiveLayer().IsLayerSelectable() && !object.GetLocked();
}

int WLinksAndAnchorsDS::GetUpdateLinkEnabled() {
    if (CountItems(m_selection) != 1) return 0;
    const WXmlNode entry = GetItemAt(m_selection, 0);
    return CanUpdateEntry(entry) && !ClassifyLinkedObject(CDrawModel::LiveData(EntryObject(entry)), false).missing ? 1 : 0;
}

int WLinksAndAnchorsDS::GetBreakLinkEnabled() { return CountItems(m_selection) == 1 && CanUpdateEntry(GetItemAt(m_selection, 0)) ? 1 : 0; }

std::vector<WNodeHandle> WLinksAndAnchorsDS::SelectedLinkedBitmaps(bool present) const {
    std::vector<WNodeHandle> objects;
    for (const WXmlNode& chosen : m_selection.GetChildren(L"itemData")) {
        const WXmlNode entry = FindItemByGuid(m_list, chosen.GetAttribute(L"guid"));
        if (!entry || !CanUpdateEntry(entry)) continue;
        const WNodeHandle object = EntryObject(entry);
        if (present && ClassifyLinkedObject(CDrawModel::LiveData(object), false).missing) continue;
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

void WLinksAndAnchorsDS::OnNewLinkedImage() {
    if (auto* document = dynamic_cast<WQZDoc*>(m_document)) ImportThroughDialog(*document, true);
}

void WLinksAndAnchorsDS::OnUpdateLink() {
    const std::vector<WNodeHandle> objects = SelectedLinkedBitmaps(true);
    if (objects.empty()) return;
    CDrawModel& model = *m_document->GetDrawModel();
    const std::vector<WNodeHandle> saved = model.GetSelection();
    QvoString failures;
    {
        CTransactionGrouper group(m_document->GetTransactionMgr(), QvoString(L"Update Links"));
        group.Start();
        for (const WNodeHandle& object : objects) {
            const NodeData* data = CDrawModel::LiveData(object);
            if (!data) continue;
            const QvoString file = GetBitmapLinkedFile(*data);
            DecodedBitmap read;
            std::string error;
            if (!DecodeBitmapFile(file, read, error)) {
                failures += (failures.IsEmpty() ? L"" : L"\n") + file + L": " + QvoString::FromUtf8(error);
                continue;
            }
            // An image that reads as the bitmap shows it changes nothing.
            model.ReplaceSelection({object});
            LogBitmapUpdateFromLinkTransaction(m_document, {read.width, read.height, std::move(read.pixels)});
            for (const WXmlNode& entry : FindItemsOfObject(m_list, object.GetId()))
                if (KindOf(entry) == kLinkBitmapFile) SetItemIcon(entry, LinkStatusIcon::kKindIcon);
        }
        group.Commit();
    }
    model.ReplaceSelection(saved);
    if (!failures.IsEmpty()) Framework::MessageBoxW::Show(failures, QvoString(), MB_OK | MB_ICONERROR);
    NotifyPropertyChanged(L"*");
}

void WLinksAndAnchorsDS::OnBreakLink() {
    const std::vector<WNodeHandle> objects = SelectedLinkedBitmaps(false);
    if (objects.empty()) return;
    CDrawModel& model = *m_document->GetDrawModel();
    const std::vector<WNodeHandle> saved = model.GetSelection();
    {
        CTransactionGrouper group(m_document->GetTransactionMgr(), QvoString(L"Break Links"));
        group.Start();
        for (const WNodeHandle& object : objects) {
            model.ReplaceSelection({object});
            LogTypedTransaction(m_document, TransactionKind::kBitmapResolveLink, 0, GUID_NULL, {});
        }
        group.Commit();
    }
    model.ReplaceSelection(saved);
    NotifyCommandStates();
}

int WLinksAndAnchorsDS::GetDeleteEnabled() { return CountItems(m_selection) > 0 ? 1 : 0; }

int WLinksAndAnchorsDS::GetRefreshListEnabled() {
    return m_document && !IsCheckRunning() && CountItems(m_list) > 0 ? 1 : 0;
}

void WLinksAndAnchorsDS::OnOpenLink() {
    if (CountItems(m_selection) != 1) return;
    const WXmlNode entry = GetItemAt(m_selection, 0).Clone(true);
    const std::int64_t kind = KindOf(entry);
    if (kind == kLinkPage) {
        if (const DrawIntAncPropMgr* anchors = Anchors()) anchors->FollowInternalLink(RecordOf(entry), true);
        return;
    }
    const QvoString name = entry.GetAttribute(L"name");
    if (name.IsEmpty() || kind > kLinkOle) return;
    if (!OpenLinkTarget(static_cast<std::int32_t>(kind), name)) {
        QvoString message = Framework::Resources::GetString(kOpenFailed);
        Framework::MessageBoxW::Show(message, QvoString(), MB_OK | MB_ICONERROR);
    }
}

void WLinksAndAnchorsDS::OnDelete() {
    if (!m_document || CountItems(m_selection) == 0) return;
    std::vector<QvoString> guids;
    for (const WXmlNode& chosen : m_selection.GetChildren(L"itemData")) guids.push_back(chosen.GetAttribute(L"guid"));
    WQZApp* app = WQZApp::Get();
    WTBItemsMgr* manager = app ? app->GetTBItemsMgr() : nullptr;
    if (!manager) return;
    CDrawModel& model = *m_document->GetDrawModel();
    const std::vector<WNodeHandle> saved = model.GetSelection();
    {
        // Every removal is one undo step.
        CTransactionGrouper group(m_document->GetTransactionMgr(), QvoString(L"Delete Links"));
        group.Start();
        for (const QvoString& guid : guids) {
            const WXmlNode entry = FindItemByGuid(m_list, guid);
            const WNodeHandle object = EntryObject(entry);
            if (!entry || !object) break;
            model.ReplaceSelection({object});
            WTBItemsInfo* info = manager->GetItemsInfo();
            const std::int64_t kind = KindOf(entry);
            if (kind == kLinkBitmapFile && ClassifyLinkedObject(CDrawModel::LiveData(object), false).isFile) {
                // The linked image goes with its object.
                SMDelStandardResponse(m_document, 1);
                continue;
            }
            if (kind == kLinkAnchor) {
                info->GetAnchorNameProp()->changeBits |= 0x1;
                info->GetAnchorNameProp()->name = QvoString();
                manager->AddChangeFlags(kItemAnchorName);
            } else if (kind <= kLinkMail || kind == kLinkFile || kind == kLinkPage) {
                info->GetURLInfoProp()->changeBits |= 0x2;
                info->GetURLInfoProp()->url = QvoString();
                info->GetTargetFrameProp()->changeBits |= 0x1;
                info->GetTargetFrameProp()->frame = QvoString();
                manager->AddChangeFlags(kItemTargetFrame);
                manager->AddChangeFlags(kItemURLInfo);
            }
            manager->ApplyItemEdits(nullptr);
        }
        group.Commit();
    }
    model.ReplaceSelection(saved);
    OnRefreshList();
}

void WLinksAndAnchorsDS::GoToEntryObject(const WXmlNode& entry) {
    const WNodeHandle object = EntryObject(entry);
    if (!m_document || !object || KindOf(entry) == kLinkSymbol) return;
    CDrawModel& model = *m_document->GetDrawModel();
    if (model.IsSelected(object)) return;
    const int page = PAGE_GetPageNums(m_document, object);
    if (auto* qzDocument = dynamic_cast<WQZDoc*>(m_document); qzDocument && page > 0) qzDocument->GotoPageNumber(page);
    model.ReplaceSelection({object});
    if (WQZApp* app = WQZApp::Get()) app->RefreshLensDocker();
}

void WLinksAndAnchorsDS::OnSelectionChange() {
    if (m_selectionSyncOff) return;
    RebuildForActiveDocument();
    DeleteAllItems(m_selection);
    m_selectionNotEmpty = false;
    if (m_document && m_document->IsActive() && IsDockerOpen() && CountItems(m_list) > 0) {
        std::set<std::uint64_t> selected;
        for (const WNodeHandle& node : SelectedObjects()) selected.insert(node.GetId());
        if (!selected.empty()) {
            m_selectionNotEmpty = true;
            std::vector<WXmlNode> entries;
            for (const WXmlNode& entry : m_list.GetChildren(L"itemData"))
                if (selected.count(ReadUInt64Attribute(entry, L"spnode"))) entries.push_back(entry);
            CopyEntriesToSelection(entries);
        }
    }
    ResetPlaceholderList();
    NotifyPropertyChanged(L"ListCurSel");
    NotifyPropertyChanged(
        L"InternetUrlEnabled,InternetUrlItem,InternetFrameTargetEnabled,InternetFrameTargetItem,BoundaryTypeEnabled,"
        L"BoundaryType,InternetColorEnabled,InternetBackColorSpec,InternetBackColorItem,InternetFrontColorSpec,"
        L"InternetFrontColorItem");
    NotifyCommandStates();
}

void WLinksAndAnchorsDS::ResetPlaceholderList() {
    DeleteAllItems(m_placeholder);
    for (const WXmlNode& child : m_placeholder.GetChildren()) m_placeholder.RemoveChild(child);
    NotifyPropertyChanged(L"InternetLinksList");
}

void WLinksAndAnchorsDS::NotifyCommandStates() {
    for (const wchar_t* name : {L"NewLinkEnabled", L"NewAnchorEnabled", L"NewLinkedImageEnabled", L"OpenLinkEnabled",
                                L"OpenLinkToolTip", L"UpdateLinkEnabled", L"BreakLinkEnabled", L"DeleteEnabled",
                                L"BreakLinkEnabled", L"RefreshListEnabled"})
        NotifyPropertyChanged(name);
}

void WLinksAndAnchorsDS::NotifyEditingStates() {
    for (const wchar_t* name : {L"EditingURL", L"EditingAnchor", L"EditingAnchorLink", L"EditingNormExternFile",
                                L"EditingExternDiskFile", L"EditListNameReadOnly"})
        NotifyPropertyChanged(name);
}
