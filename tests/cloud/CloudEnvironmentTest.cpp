#include <gtest/gtest.h>

#include "cloud/CloudEnvironment.h"
#include "cloud/CloudPreferences.h"

TEST(CloudEnvironment, NamesSelectTheirEnvironment) {
    struct Case {
        const wchar_t* name;
        std::int64_t index;
    };
    const Case cases[] = {{L"Trunk", 0}, {L"Staging", 1}, {L"RC", 1},     {L"Beta", 2},
                          {L"PROD", 3},  {L"", 3},        {L"trunk", 3},  {L"Beta ", 3}};
    for (const Case& c : cases) EXPECT_EQ(CloudEnvironmentIndexOf(c.name), c.index) << QvoString(c.name).ToUtf8();
}

TEST(CloudEnvironment, TheDefaultSettingIsProduction) {
    EXPECT_EQ(GetCloudEnvironmentIndex(), 3);
}
