// The services the application makes on their first request and keeps: the
// clipboard manager and the selection box's extension and display listener,
// and the two service objects that go at shutdown.
#pragma once

#include <memory>

class ISelectionBoxExtension;
class ISelectionDisplayListener;
class WClipboardManager;

class AppLazyServices {
public:
    AppLazyServices();
    ~AppLazyServices();
    AppLazyServices(const AppLazyServices&) = delete;
    AppLazyServices& operator=(const AppLazyServices&) = delete;

    WClipboardManager& ClipboardManager();
    ISelectionBoxExtension& SelectionBoxExtension();
    ISelectionDisplayListener& SelectionDisplayListener();
    void ReleaseServiceObjects() noexcept;
    // Lets every service made on request go; the next request makes it anew.
    void Release() noexcept;

private:
    std::shared_ptr<void> m_serviceObjects[2];
    std::shared_ptr<WClipboardManager> m_clipboardManager;
    std::shared_ptr<ISelectionBoxExtension> m_selectionBoxExtension;
    std::shared_ptr<ISelectionDisplayListener> m_selectionDisplayListener;
};
