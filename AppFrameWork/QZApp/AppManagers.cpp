/*
 * Fills one owning pointer per start-up step; ShutDown empties two of them early and the
 * destructor takes whatever is left.
 */
#include "AppFrameWork/QZApp/AppManagers.h"

#include "AppFrameWork/QZApp/AppMembers.h"
#include "ToolLibs/ToolCallbacks.h"
#include "services/Presets/DrawPresetManager.h"

AppManagers::AppManagers() = default;

AppManagers::~AppManagers() {
    // The resets fix the order; left to the language, the members would go in reverse of their
    // declaration, presets first.
    m_toolbarItems.reset();
    m_dragDrop.reset();
    m_presets.reset();
}

void AppManagers::ReleaseItems::operator()(WTBItemsMgr* manager) const { manager->Release(); }

void AppManagers::CreateToolbarItems() { m_toolbarItems.reset(new WTBItemsMgr(WTBItemsInfo::Create())); }

void AppManagers::CreatePresets() { m_presets.reset(CDrawPresetManager::Initialise()); }

void AppManagers::CreateDragDropHandler() { m_dragDrop.reset(::CreateDragDropHandler()); }

void AppManagers::ShutDown() {
    // Shutdown needs the manager alive, so it comes before the reset.
    if (m_presets) m_presets->Shutdown();
    m_presets.reset();
    m_toolbarItems.reset();
}
