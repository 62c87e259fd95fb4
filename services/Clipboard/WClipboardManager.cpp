/*
 * Carries the clipboard commands of the tool libraries to the drag and paste functions, and looks
 * after the item the application last put on the clipboard. The item sits in the manager's holder,
 * filled by a copy and read back to find the source document. When that document closes, the
 * clipboard data are either rendered in full or cleared, and then the holder is emptied.
 */
#include "services/Clipboard/WClipboardManager.h"

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZApp/EventSuppressionScope.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Clipboard/ClipboardExtras.h"
#include "DocEngine/CDrawlibDoc.h"
#include "MFC/ModuleState.h"
#include "ResourceLib/Resources.h"
#include "services/Clipboard/OleDrag.h"
#include "services/Clipboard/WaitCursor.h"
#include "services/Preferences/ClipboardPreferences.h"

#include <functional>
#include <thread>

void OleItemHolder::Reset(OleItemHolder& holder, std::shared_ptr<ClipboardServerItem> item) {
    // The old item goes first; its document may be closing.
    holder.m_item.reset();
    holder.m_item = std::move(item);
}

int WClipboardManager::StartDrag(WQZView* view, ClipboardPoint point, int flags) {
    return StartOleItemDragDrop(view, point, flags);
}

UINT WClipboardManager::GetPasteFormats(const QvoClip::DataPtr& data) { return BuildPasteFormatList(data); }

void WClipboardManager::GetDragStartPoint(ClipboardPoint& point) { point = GetOleDragStartPoint(); }

int WClipboardManager::CanPaste(const QvoClip::DataPtr& data) { return CanPasteFromDataObject(data) ? 1 : 0; }

int WClipboardManager::HasBrimselData(const QvoClip::DataPtr& data) {
    return IsBrimselClipboardFormatAvailable(data) ? 1 : 0;
}

bool WClipboardManager::PasteFormat(CDrawlibDoc* document, const QvoClip::DataPtr& data, long x, long y) {
    return PasteClipboardFormat(document, data, x, y);
}

void WClipboardManager::Paste(CDrawlibDoc* document) { PasteClipboardIntoDocument(document); }

bool WClipboardManager::PasteByFormat(CDrawlibDoc* document, UINT format, const QvoClip::DataPtr& data) {
    return PasteClipboardDataByFormat(document, format, data, std::nullopt);
}

long WClipboardManager::RunWithWaitCursor(IClipboardOperation* operation) {
    if (!operation) return 0;
    // The scope object gives the previous cursor back when Run returns or throws.
    WaitCursor wait;
    return operation->Run(0x80000000u);
}

// Answers only if the application's manager holds the very same item as this one, compared by
// pointer; otherwise null.
IDrawDocComponent* WClipboardManager::GetClipboardDocument() {
    WClipboardManager* application = GetApplicationClipboardManager();
    const std::shared_ptr<ClipboardServerItem>& item = GetItem();
    if (!item || !application || application->GetItem() != item) return nullptr;
    return item->document;
}

WClipboardManager* GetApplicationClipboardManager() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetClipboardManager() : nullptr;
}

namespace {

// Thread ids are compared as hashes narrowed to unsigned long, so the application's stored id must
// be made the same way.
bool OnMainThread(const WQZApp& app) {
    const auto current = static_cast<unsigned long>(std::hash<std::thread::id>()(std::this_thread::get_id()));
    return current == app.GetMainThreadId();
}

bool UserWantsDataLeftOnClipboard() {
    if (QZPrefs::ShowLeaveDataOnClipboardDialog.GetValue())
        return AskUser(Framework::Resources::GetString(L"45da3714-6f76-4926-806c-f6f0d3fafb20"), 4) == kAnswerYes;
    return QZPrefs::LeaveDataOnClipboardByDefault.GetValue();
}

}  // namespace

void ClearApplicationClipboard(WClipboardManager* manager, IDrawDocComponent* document) {
    if (!manager || !document) return;
    const std::shared_ptr<ClipboardServerItem>& item = manager->GetItem();
    if (!item || !item->document || item->document != document->GetDrawlibDoc()) return;

    WQZApp* app = WQZApp::Get();
    const bool shuttingDown = !app || app->IsCloseRequested();
    // The order matters: the user may be asked only when the application is not closing and is
    // under user control. Otherwise the clipboard is emptied without a question.
    if (!shuttingDown && AfxOleGetUserCtrl() && UserWantsDataLeftOnClipboard()) {
        // Both branches render the delayed formats; events are held back only on the main thread.
        if (OnMainThread(*app)) {
            EventSuppressionScope held(true);
            QvoClip::RenderDelayedData();
        } else {
            QvoClip::RenderDelayedData();
        }
    } else {
        QvoClip::ClearClipboard();
    }
    // Let go last, so that the item's data object and source are still held while the delayed
    // formats are rendered.
    OleItemHolder::Reset(manager->GetHolder(), nullptr);
}
