// The application's recent-value lists (search file names and the internet
// toolbar's entries), each kept in its preference section.
#pragma once

#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/AppMembers.h"

class RecentValueLists {
public:
    // The places of the internet toolbar's recent links and target frames.
    static constexpr int kRecentUrls = 1, kRecentTargetFrames = 2;

    RecentValueLists();
    // The list at the index, null outside the lists.
    CFRWFileList* At(int index) const noexcept;

private:
    std::vector<std::unique_ptr<CFRWFileList>> m_lists;
};
