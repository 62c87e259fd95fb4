/*
 * Makes each service on the first call of its getter and keeps it, so later calls give a reference
 * to the same object. Release empties these three holders, which ends the life of every reference
 * handed out before it. The slots cleared by ReleaseServiceObjects are separate and no getter
 * fills them.
 */
#include "AppFrameWork/QZApp/AppLazyServices.h"

#include "AppFunctionalCore/PickDisplay/SelectionDisplayHooks.h"
#include "services/Clipboard/WClipboardManager.h"

AppLazyServices::AppLazyServices() = default;
AppLazyServices::~AppLazyServices() = default;

WClipboardManager& AppLazyServices::ClipboardManager() {
    if (!m_clipboardManager) m_clipboardManager = std::make_shared<WClipboardManager>();
    return *m_clipboardManager;
}

ISelectionBoxExtension& AppLazyServices::SelectionBoxExtension() {
    if (!m_selectionBoxExtension) m_selectionBoxExtension = std::make_shared<ISelectionBoxExtension>();
    return *m_selectionBoxExtension;
}

ISelectionDisplayListener& AppLazyServices::SelectionDisplayListener() {
    if (!m_selectionDisplayListener) m_selectionDisplayListener = std::make_shared<ISelectionDisplayListener>();
    return *m_selectionDisplayListener;
}

void AppLazyServices::ReleaseServiceObjects() noexcept {
    for (auto& service : m_serviceObjects) service.reset();
}

void AppLazyServices::Release() noexcept {
    m_clipboardManager.reset();
    m_selectionBoxExtension.reset();
    m_selectionDisplayListener.reset();
}
