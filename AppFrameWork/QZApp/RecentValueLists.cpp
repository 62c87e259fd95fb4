/*
 * Builds the lists in a fixed order, fills them from storage once and hands them out by index.
 */
#include "AppFrameWork/QZApp/RecentValueLists.h"

RecentValueLists::RecentValueLists() {
    m_lists.push_back(std::make_unique<CFRWFileList>(L"Search Tool", L"FileName", 10, 1));
    // The order matters: kRecentUrls is 1 and kRecentTargetFrames is 2, so a new list belongs at
    // the end.
    m_lists.push_back(std::make_unique<CMRUStringList>(L"Internet Toolbar Settings", L"UrlPath", 5, 1));
    m_lists.push_back(std::make_unique<CMRUStringList>(L"Internet Toolbar Settings", L"TargetFrame", 10, 1));
    m_lists.push_back(std::make_unique<CMRUStringList>(L"Internet Toolbar Settings", L"AlternateText", 10, 1));
    m_lists.push_back(std::make_unique<CMRUStringList>(L"Internet Toolbar Settings", L"SoundFile", 10, 1));
    for (const auto& list : m_lists) list->ReadList();
}

CFRWFileList* RecentValueLists::At(int index) const noexcept {
    if (index < 0 || index >= static_cast<int>(m_lists.size())) return nullptr;
    // The pointer is borrowed; the list stays owned by m_lists.
    return m_lists[index].get();
}
