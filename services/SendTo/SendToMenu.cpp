/*
 * Builds the Send To menu and runs the item that was picked. BuildSendToMenuItems reads the folder
 * and keeps the result in g_items, and ExecuteSendToMenuItem later searches that list by index, so
 * the menu must have been built first. The folder is not read again in between.
 */
#include "services/SendTo/SendToMenu.h"

#include <vector>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/TaskProgress.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "ResourceLib/Resources.h"
#include "services/SendTo/SendToFolder.h"

namespace {

constexpr unsigned kMaxItems = 9;
const wchar_t* const kEmptyMenuEntry = L"378c205f-93b7-4078-bb3d-017ea3f60707";
const wchar_t* const kSaveFirstQuestion = L"7eccdc89-2b51-4f2f-8b61-44faf0b638bd";

std::vector<SendToItem> g_items;

CDrawlibDoc* ActiveDocument() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetActiveDocument() : nullptr;
}

// Sending works on the file on disk, so unsaved changes or a missing path both call for a save.
bool NeedsSaving(const CDrawlibDoc& document) { return document.IsModified() || document.GetPathName().IsEmpty(); }

}  // namespace

void BuildSendToMenuItems(WXmlNode& node) {
    // Cleared before reading, so that after a failed read no item of an earlier menu can still be
    // run.
    FreeTaskMemoryList();
    std::optional<std::vector<SendToItem>> items = ReadSendToFolder(GetSendToFolder(), kMaxItems);
    if (!items) return;  // an entry that cannot be read: no entries at all
    g_items = std::move(*items);
    const bool enabled = IsSendToMenuItemEnabled();
    for (const SendToItem& record : g_items) {
        WXmlNode item = node.AppendChild(L"itemData");
        item.SetAttribute(L"type", L"button");
        item.SetAttribute(L"text", record.displayName);
        item.SetAttribute(L"styleName", record.displayName);
        item.SetAttribute(L"enable", enabled ? L"true" : L"false");
        // The record's own index is written, not its place in the menu, because the menu is sorted
        // by display name and indexes can have gaps.
        item.SetAttribute(L"placeholderCommandID", QvoString::Format(L"%u", record.index));
    }
    if (g_items.empty()) {
        WXmlNode item = node.AppendChild(L"itemData");
        item.SetAttribute(L"enable", L"true");
        item.SetAttribute(L"guid", kEmptyMenuEntry);
    }
}

bool IsSendToMenuItemEnabled() {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return false;
    // An untouched document without a path has nothing to send. A modified one without a path
    // stays enabled, since running the item offers to save it.
    if (!document->IsModified() && document->GetPathName().IsEmpty()) return false;
    const QvoUtl::ITaskProgressMgr& tasks = QvoUtl::ITaskProgressMgr::GetInst();
    return !tasks.IsTaskRunning(document, 1, 3) && !tasks.IsTaskRunning(document, 3, 3);
}

void ExecuteSendToMenuItem(unsigned index) {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    if (NeedsSaving(*document)) {
        const QvoString question = Framework::Resources::GetString(kSaveFirstQuestion);
        if (QvoComponent::MessageMgr::ShowConfirmation(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document)) qzDocument->DoSaveAs(false);
        // The state is tested again instead of a save result: a cancelled save, or a document that
        // is not a WQZDoc, still needs saving and is not sent.
        if (NeedsSaving(*document)) return;
    }
    for (const SendToItem& item : g_items)
        if (item.index == index) {
            SendFileToTarget(item.target, document->GetPathName());
            return;
        }
}

void FreeTaskMemoryList() { g_items.clear(); }
