/*
 * Copies the application's list of compatible class identifiers into an array the caller owns.
 */
#include "services/Clipboard/CompatibleObjects.h"

#include <algorithm>
#include <new>
#include <vector>

#include "AppFrameWork/QZApp/WQZApp.h"

std::unique_ptr<GUID[]> GetCompatibleObjectClsids(int& count) {
    // Cleared first, so each early return hands back 0 along with the null array.
    count = 0;
    WQZApp* app = WQZApp::Get();
    if (!app) return nullptr;
    std::vector<GUID> list;
    app->GetCompatibleObjectClsids(list);
    if (list.empty()) return nullptr;
    std::unique_ptr<GUID[]> array(new (std::nothrow) GUID[list.size()]);
    if (!array) return nullptr;
    std::copy(list.begin(), list.end(), array.get());
    count = static_cast<int>(list.size());
    return array;
}
