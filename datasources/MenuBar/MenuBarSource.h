// The menu bar's layout: the one for an open document or the one for the
// empty application window, as "MenuBarMode" (the layout's GUID).
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Win32/Guid.h"

class MenuBarDS : public DataSource<MenuBarDS> {
public:
    static const GUID kDocumentLayout;    // 76d73481-9076-44c9-821c-52de9408cce2
    static const GUID kNoDocumentLayout;  // 6d1d9e94-13f3-4517-a976-ba9154671db4

    MenuBarDS();
    GUID GetMenuBarMode() { return m_mode; }

    // Chooses the layout for whether a document is active, in the menu-bar
    // source of the application's data context (none there: nothing to do);
    // "MenuBarMode" is announced when it changed. False when it failed.
    static bool UpdateMenuBarMode();

private:
    GUID m_mode = kNoDocumentLayout;
};
