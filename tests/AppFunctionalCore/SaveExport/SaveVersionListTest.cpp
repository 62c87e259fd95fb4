#include <gtest/gtest.h>

#include "AppFrameWork/DocSave/FileVersions.h"
#include "AppFunctionalCore/SaveExport/SaveVersionList.h"
#include "Filter/FilterIds.h"

namespace {

std::vector<std::uint32_t> Values(const std::vector<SaveVersionChoice>& list) {
    std::vector<std::uint32_t> values;
    for (const SaveVersionChoice& choice : list) values.push_back(choice.value);
    return values;
}

TEST(SaveVersionList, TheOfficeFilterOffersThreeVersionsByNumber) {
    const std::vector<SaveVersionChoice> list = SaveVersionsForFilter(kOfficeDrawingFilter);
    EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{2000, 1700, 1600}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].text.ToUtf8(), "Document, version 17.0");
    EXPECT_EQ(ChooseSaveVersion(list, 1700), 1700u);
    EXPECT_EQ(ChooseSaveVersion(list, 900), 2000u) << "a version it does not offer gives the first";
}

TEST(SaveVersionList, ANativeFormatListsTheSaveableVersionsOfItsKind) {
    struct Case {
        int filter;
        size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {FILTER_DRAWING, 20, "Version 22.0", "Drawing, version 3.0"},
        {FILTER_TEMPLATE, 20, "Version 22.0", "Document, version 3.0"},
        {FILTER_PATTERN, 0, nullptr, nullptr},  // patterns are not saved in older versions
        {FILTER_PNG, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::vector<SaveVersionChoice> list = SaveVersionsForFilter(c.filter);
        ASSERT_EQ(list.size(), c.count) << c.filter;
        if (!c.count) {
            EXPECT_EQ(ChooseSaveVersion(list, 5), 0u);
            continue;
        }
        EXPECT_EQ(list.front().text.ToUtf8(), c.first);
        EXPECT_EQ(list.back().text.ToUtf8(), c.last);
        for (const SaveVersionChoice& choice : list) EXPECT_TRUE(IsVersionSaveable(choice.value));
    }
}

}  // namespace
