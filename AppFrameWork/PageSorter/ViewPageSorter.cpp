/*
 * Keeps one page sorter per view in a map keyed by the view's address. Enter builds the document
 * pages, the window, the host and then the manager that works on them, and files them under the
 * view; GetManager answers whether a view has a sorter. Leave and Forget take the parts down
 * through Destroy and erase the entry. A page-change listener, started on entry, has each open
 * sorter compare itself with its document.
 */
#include "AppFrameWork/PageSorter/ViewPageSorter.h"

#include <map>
#include <memory>

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "AppFrameWork/PageSorter/PageSorterHost.h"
#include "AppFrameWork/PageSorter/PageSorterWindow.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Events/AppEventListener.h"

namespace ViewPageSorter {

namespace {

// Members die in reverse order, so the manager goes before the host and pages it holds by raw
// pointer.
struct Sorter {
    std::unique_ptr<IPageSorterDocument> pages;
    std::unique_ptr<PageSorterWindow> window;
    std::unique_ptr<IPageSorterHost> host;
    std::unique_ptr<WPageImageMgr> manager;
};

std::map<const IDrawViewComponent*, Sorter>& Sorters() {
    static std::map<const IDrawViewComponent*, Sorter> sorters;
    return sorters;
}

// Page changes the sorters did not make themselves (undo, redo, other
// views) bring every open sorter back in line with its document.
class PageChangeListener : public AppEventListener {
public:
    PageChangeListener() : AppEventListener(false) { RegisterAppEventListeners(); }
    void InitEventMap() override {
        EventRegister1<PageChangeListener, std::uint64_t>::Create(*this, L"PagesChanged", this,
                                                                 &PageChangeListener::OnPagesChanged);
    }
    void OnPagesChanged(std::uint64_t) {
        for (auto& [view, sorter] : Sorters())
            if (sorter.manager) sorter.manager->SyncWithDocument();
    }
};

// The static is built on the first call, so entering many times still registers one listener.
void ListenForPageChanges() { static PageChangeListener listener; }

void Destroy(Sorter& sorter) {
    // The manager's destructor calls the host, which must still be alive here; host and pages are
    // freed when the map entry is erased.
    sorter.manager.reset();
    if (sorter.window && sorter.window->GetSafeHwnd()) sorter.window->DestroyWindow();
    sorter.window.reset();
}

}  // namespace

int ThumbnailSizeForLevel(const QvoString& levelId) {
    const QvoString id = levelId.ToLower();
    if (id == L"a9622ae5-e590-44c0-b978-92437f6db148") return 150;
    if (id == L"59aed862-f406-4421-9d5d-f5494b38cde9") return 350;
    return 250;
}

WPageImageMgr* GetManager(const IDrawViewComponent* view) {
    auto it = Sorters().find(view);
    return it == Sorters().end() ? nullptr : it->second.manager.get();
}

bool Enter(WQZView* view, int thumbnailSize) {
    if (!view || !view->GetDrawlibDocument() || GetManager(view)) return false;
    ListenForPageChanges();
    Sorter sorter;
    sorter.pages = MakeDocumentPages(view->GetDrawlibDocument());
    sorter.window = std::make_unique<PageSorterWindow>(view);
    // A failed window does not stop the sorter: the host then gets a null handle.
    if (!sorter.window->CreateOver(ViewWindowHandle(view))) sorter.window.reset();
    sorter.host = MakeViewPageSorterHost(view, sorter.window ? sorter.window->GetSafeHwnd() : nullptr);
    sorter.manager = std::make_unique<WPageImageMgr>(sorter.host.get(), sorter.pages.get(), thumbnailSize);
    if (sorter.window) sorter.window->SetManager(sorter.manager.get());
    // Only the owners move; the objects stay put, so the raw pointers between them stay good.
    Sorters()[view] = std::move(sorter);
    return true;
}

void Leave(WQZView* view) {
    auto it = Sorters().find(view);
    if (it == Sorters().end()) return;
    Destroy(it->second);
    Sorters().erase(it);
}

void Forget(const IDrawViewComponent* view) {
    auto it = Sorters().find(view);
    if (it == Sorters().end()) return;
    Destroy(it->second);
    Sorters().erase(it);
}

}  // namespace ViewPageSorter
