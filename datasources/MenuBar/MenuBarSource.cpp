/*
 * Keeps the GUID of the menu bar layout that fits whether a document is active, and serves it as a
 * read-only property. UpdateMenuBarMode is static: it finds the live source through the
 * application's data context, so callers need no pointer to it. Until its first call the source
 * reports the layout for no document.
 */
#include "datasources/MenuBar/MenuBarSource.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<MenuBarDS> s_menuBarDSFactory(DataContextNames::Frame);

}  // namespace

const GUID MenuBarDS::kDocumentLayout = *GuidFromString(L"76d73481-9076-44c9-821c-52de9408cce2");
const GUID MenuBarDS::kNoDocumentLayout = *GuidFromString(L"6d1d9e94-13f3-4517-a976-ba9154671db4");

MenuBarDS::MenuBarDS() {
    AddPostConstructCallback([this] {
        DataSourcePropertyTable::RegisterGuidAccessors(Table(), L"MenuBarMode",
                                                       Binding::Getter<GUID>::FromMember(this, &MenuBarDS::GetMenuBarMode));
    });
}

bool MenuBarDS::UpdateMenuBarMode() {
    try {
        WQZApp* app = WQZApp::Get();
        IDataContext* context = app ? app->GetDataContext() : nullptr;
        IDataSource* source = context ? context->FindDataSource(GetRegisteredName()) : nullptr;
        auto* menuBar = source ? dynamic_cast<MenuBarDS*>(source->GetDataSourceBase()) : nullptr;
        if (!menuBar) return true;
        const GUID mode = app->GetActiveDocument() ? kDocumentLayout : kNoDocumentLayout;
        // An unchanged mode ends here, so repeated calls cause no needless announcement.
        if (mode == menuBar->m_mode) return true;
        // The mode is stored before the announcement, so a listener that reads it back at once
        // gets the new layout.
        menuBar->m_mode = mode;
        menuBar->NotifyPropertyChanged(L"MenuBarMode");
        return true;
    } catch (...) {
        return false;
    }
}
