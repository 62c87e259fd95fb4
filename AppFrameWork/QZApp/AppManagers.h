// The managers the application makes at start-up and gives back at
// shutdown: the property bar's items manager, the preset manager and the
// drag-and-drop handler. Each is absent before its start-up step.
#pragma once

#include <memory>

class CDrawPresetManager;
class IDragDropHandler;
class WTBItemsMgr;

class AppManagers {
public:
    AppManagers();
    ~AppManagers();
    AppManagers(const AppManagers&) = delete;
    AppManagers& operator=(const AppManagers&) = delete;

    // The start-up steps; each replaces what an earlier run of it made.
    void CreateToolbarItems();
    void CreatePresets();
    void CreateDragDropHandler();

    WTBItemsMgr* ToolbarItems() const noexcept { return m_toolbarItems.get(); }
    CDrawPresetManager* Presets() const noexcept { return m_presets.get(); }
    IDragDropHandler* DragDropHandler() const noexcept { return m_dragDrop.get(); }
    // Shutdown: the preset manager shuts down and goes, then the items manager.
    void ShutDown();

private:
    // The items manager is reference counted: the application gives its
    // own reference back.
    struct ReleaseItems {
        void operator()(WTBItemsMgr* manager) const;
    };
    std::unique_ptr<WTBItemsMgr, ReleaseItems> m_toolbarItems;
    std::unique_ptr<IDragDropHandler> m_dragDrop;
    std::unique_ptr<CDrawPresetManager> m_presets;
};
