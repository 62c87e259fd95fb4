/*
 * Creates the clipboard manager at the first request and keeps it in the application's slot for
 * later calls.
 */
#include "AppFrameWork/QZApp/WQZApp.h"
#include "services/Clipboard/WClipboardManager.h"

namespace {
constexpr size_t kClipboardManagerSlot = 0;
}

WClipboardManager* WQZApp::GetClipboardManager() {
    std::shared_ptr<void>& slot = m_lazyServices[kClipboardManagerSlot];
    if (!slot) slot = std::make_shared<WClipboardManager>();
    return static_cast<WClipboardManager*>(slot.get());
}
