#include "services/SendTo/SendToMenu.h"

#include <vector>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/CDrawlibDoc.h"

namespace {
struct SendToRecord {
    QvoString displayName;
    unsigned index = 0;
};
std::vector<SendToRecord> g_items;

const wchar_t* const kEmptyMenuEntry = L"378c205f-93b7-4078-bb3d-017ea3f60707";
}  // namespace

void BuildSendToMenuItems(WXmlNode& node) {
    FreeTaskMemoryList();
    // No Send To folder here: no records, so the menu shows its empty entry.
    for (const SendToRecord& record : g_items) {
        WXmlNode item = node.AppendChild(L"itemData");
        item.SetAttribute(L"type", L"button");
        item.SetAttribute(L"text", record.displayName);
        item.SetAttribute(L"styleName", record.displayName);
        item.SetAttribute(L"enable", IsSendToMenuItemEnabled() ? L"true" : L"false");
        item.SetAttribute(L"placeholderCommandID", QvoString::Format(L"%u", record.index));
    }
    if (g_items.empty()) {
        WXmlNode item = node.AppendChild(L"itemData");
        item.SetAttribute(L"enable", L"true");
        item.SetAttribute(L"guid", kEmptyMenuEntry);
    }
}

bool IsSendToMenuItemEnabled() {
    if (g_items.empty()) return false;  // nothing to send to
    WQZApp* app = WQZApp::Get();
    CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    if (!document) return false;
    return document->IsModified() || !document->GetPathName().IsEmpty();
}

void ExecuteSendToMenuItem(unsigned index) {
    WQZApp* app = WQZApp::Get();
    if (!app || !app->GetActiveDocument()) return;
    // Without Send To items there is nothing to drop the document on.
    (void)index;
}

void FreeTaskMemoryList() { g_items.clear(); }
