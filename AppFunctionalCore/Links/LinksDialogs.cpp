/*
 * Runs the two modal dialogs that put a link on the current selection: one picks a page or
 * bookmark of the document, the other an external address. Each run resets the dialog state, waits
 * in the modal call and passes its result to a finish step, which builds the address and applies
 * it. The apply commands only record that a choice is complete and end the dialog, so the drawing
 * is changed after the dialog has closed, never from inside it.
 */
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZApp/WTBItemsMgr.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "DocEngine/AnchorPageLink.h"
#include "DocEngine/PageFunctions.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"

namespace {

constexpr const wchar_t* kInternalLinkDialog = L"8d853d4a-2447-a08e-43c0-f3f2dc0d0d5f";
constexpr const wchar_t* kExternalLinkDialog = L"a4bbf07f-e388-d2ba-4907-a100031e56fd";
// This text stands for the page itself in every bookmark list, and FinishInternalLinkDialog
// compares against the same string to tell a plain page link from a bookmark link.
constexpr const wchar_t* kPageWord = L"ff7b1f10-5260-409d-b765-497108d89904";

QvoString Decimal(std::int64_t value) { return QvoString::FromUtf8(std::to_string(value)); }

// The link goes to the selection through the items manager, as one step.
void ApplyLinkToSelection(const QvoString& url) {
    WQZApp* app = WQZApp::Get();
    WTBItemsMgr* manager = app ? app->GetTBItemsMgr() : nullptr;
    WTBItemsInfo* info = manager ? manager->GetItemsInfo() : nullptr;
    // Without an application, a manager or its items there is nothing to edit, so the link is
    // silently dropped.
    if (!info) return;
    // The change bit and the address belong to the same property. The item flag and the apply call
    // come last, once both are in place.
    info->GetURLInfoProp()->changeBits |= 0x2;
    info->GetURLInfoProp()->url = url;
    manager->AddChangeFlags(kItemURLInfo);
    manager->ApplyItemEdits(nullptr);
}

}  // namespace

void WLinksAndAnchorsDS::PrepareInternalLinkDialog() {
    // Nodes kept from an earlier run are let go before the document they belong to is loaded
    // afresh.
    m_dlgActivePage = m_dlgBookmark = WXmlNode();
    m_dlgApplied = false;
    m_dlgBookmarks.clear();
    m_dlgDoc.LoadFromText(L"<dialog/>");
    m_dlgPages = m_dlgDoc.GetRootElement().AppendChild(L"container");
    // With no document the dialog still gets a valid page container, only an empty one.
    if (!m_document) return;
    const int pages = PAGE_GetNumPages(m_document);
    const int active = PAGE_GetPageNums(m_document, PAGE_GetCurrentPage(m_document));
    const QvoString word = Framework::Resources::GetString(kPageWord);
    for (int p = 1; p <= pages; ++p) {
        const QvoString number = Decimal(p);
        WXmlNode page = CreateItem(m_dlgPages, &number);
        // SetILDlgActivePage and the bookmark lookups find a page by this attribute, not by its
        // text.
        page.SetAttribute(L"pageNum", number);
        if (p == active) m_dlgActivePage = page;
        // Each page's bookmarks sit in a container beside m_dlgPages, not inside it, so the page
        // list holds page items only. The map key is the page number, from 1.
        WXmlNode bookmarks = m_dlgDoc.GetRootElement().AppendChild(L"container");
        CreateItem(bookmarks, &word);  // the page itself
        m_dlgBookmarks[p] = bookmarks;
    }
    if (const DrawIntAncPropMgr* anchors = Anchors())
        for (int i = 0; i < anchors->GetAnchorCount(); ++i) {
            bool master = false;
            const auto found = m_dlgBookmarks.find(static_cast<int>(anchors->GetAnchorPage(i, master)));
            // An anchor whose page number is outside 1 to the page count has no container and is
            // left out.
            if (found == m_dlgBookmarks.end()) continue;
            const QvoString name = anchors->GetStrFromAnchorList(i);
            CreateItem(found->second, &name);
        }
}

// Applies the choice only if the dialog was accepted, an apply command ran, and both nodes are
// set; the state is cleared in every case. For page 3 and bookmark Intro the address is the page
// prefix followed by "3#Intro"; for the page itself it ends at "3".
void WLinksAndAnchorsDS::FinishInternalLinkDialog(bool accepted) {
    if (accepted && m_dlgApplied && m_dlgActivePage && m_dlgBookmark) {
        const QvoString bookmark = m_dlgBookmark.GetAttribute(L"text");
        QvoString url = QvoString(GetPXATRAANCHORPAGEString()) + m_dlgActivePage.GetAttribute(L"pageNum");
        if (bookmark != Framework::Resources::GetString(kPageWord)) url = url + L"#" + bookmark;
        ApplyLinkToSelection(url);
    }
    m_dlgBookmarks.clear();
    m_dlgPages = m_dlgActivePage = m_dlgBookmark = WXmlNode();
    m_dlgApplied = false;
}

void WLinksAndAnchorsDS::RunInternalLinkDialog() {
    PrepareInternalLinkDialog();
    FinishInternalLinkDialog(Framework::ModalDialog::Run(kInternalLinkDialog, static_cast<DataSourceImpl*>(this)));
}

void WLinksAndAnchorsDS::SetILDlgActivePage(const WXmlNode& page) {
    if (!page) return;
    // The dialog's own item of that page number, whatever else the node carries.
    WXmlNode chosen;
    for (const WXmlNode& item : m_dlgPages.GetChildren(L"itemData"))
        if (item.GetAttribute(L"pageNum") == page.GetAttribute(L"pageNum")) chosen = item;
    // An unknown page changes nothing, and choosing the active page again must not lose the
    // bookmark already selected.
    if (!chosen || chosen == m_dlgActivePage) return;
    m_dlgActivePage = chosen;
    // The selected bookmark belongs to the page being left, so it is dropped, and apply has to be
    // confirmed anew.
    m_dlgBookmark = WXmlNode();
    m_dlgApplied = false;
    NotifyPropertyChanged(L"ILDlgActivePage,ActiveDlgPageBookmarks,EnableILApply");
}

WXmlNode WLinksAndAnchorsDS::GetActiveDlgPageBookmarks() {
    // With no active page the number falls back to -1, which is never a key because pages count
    // from 1.
    const auto found = m_dlgBookmarks.find(static_cast<int>(ReadIntAttribute(m_dlgActivePage, L"pageNum", -1)));
    return found == m_dlgBookmarks.end() ? WXmlNode() : found->second.Clone(true);
}

void WLinksAndAnchorsDS::SetILDlgSelectedBookmark(const WXmlNode& bookmark) {
    if (!bookmark || bookmark.GetAttribute(L"guid") == m_dlgBookmark.GetAttribute(L"guid")) return;
    // Only a bookmark of the active page counts.
    const auto found = m_dlgBookmarks.find(static_cast<int>(ReadIntAttribute(m_dlgActivePage, L"pageNum", -1)));
    // The dialog holds clones, so the bookmark is matched by GUID and the dialog document's own
    // node is kept.
    const WXmlNode own = found == m_dlgBookmarks.end() ? WXmlNode() : FindItemByGuid(found->second, bookmark.GetAttribute(L"guid"));
    if (!own) return;
    m_dlgBookmark = own;
    NotifyPropertyChanged(L"ILDlgSelectedBookmark,EnableILApply");
}

void WLinksAndAnchorsDS::ApplyInternalLink() {
    // The flag must be set before the dialog ends, because the finish step reads it as soon as the
    // modal call returns. Without a page or bookmark the dialog still closes, but no link is
    // applied.
    m_dlgApplied = m_dlgBookmark && m_dlgActivePage;
    Framework::ModalDialog::End(kInternalLinkDialog, true);
}

void WLinksAndAnchorsDS::RunExternalLinkDialog() {
    // A choice left from an earlier run must not be applied by this one.
    m_external = WXmlNode();
    m_dlgApplied = false;
    FinishExternalLinkDialog(Framework::ModalDialog::Run(kExternalLinkDialog, static_cast<DataSourceImpl*>(this)));
}

void WLinksAndAnchorsDS::FinishExternalLinkDialog(bool accepted) {
    if (accepted && m_dlgApplied && m_external) ApplyLinkToSelection(m_external.GetAttribute(L"text"));
    m_external = WXmlNode();
    m_dlgApplied = false;
}

void WLinksAndAnchorsDS::SetExternalLink(const WXmlNode& item) {
    if (item == m_external) return;
    // A clone keeps the choice independent of the node the dialog passed in; an empty item clears
    // the choice.
    m_external = item ? item.Clone(true) : WXmlNode();
    NotifyPropertyChanged(L"ExternalLink,EnableExternalLinkApply");
}

void WLinksAndAnchorsDS::ApplyExternalLink() {
    m_dlgApplied = static_cast<bool>(m_external);
    Framework::ModalDialog::End(kExternalLinkDialog, true);
}
