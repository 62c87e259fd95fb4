/*
 * Checks a category of plug-in commands that keeps its items by name and passes state queries and
 * invocations to a callback. The callback gets an event id and a list of arguments, answers a
 * state query by writing into that list, and returns a result that the category hands on. An
 * unknown name never reaches it.
 */
#include "macros/WVBAPluginCategory.h"

#include <gtest/gtest.h>

TEST(WVBAPluginCategory, ItemsAreFoundByNameInAnyCase) {
    WVBAPluginCategory category([](long, std::vector<QvoUtils::Any>&) { return 0L; });
    // An empty caption or description falls back to the item's name, in the case in which it was
    // added.
    category.AddItem(L"Export.Run", L"", L"");
    category.AddItem(L"Tidy", L"Tidy up", L"Tidies the page");
    EXPECT_EQ(category.GetCategoryName(), L"Plugins");
    EXPECT_EQ(category.GetItemNames(), (std::vector<QvoString>{L"Export.Run", L"Tidy"}));
    EXPECT_EQ(category.GetItemCaption(L"export.run"), L"Export.Run");
    EXPECT_EQ(category.GetItemDescription(L"EXPORT.RUN"), L"Export.Run");
    EXPECT_EQ(category.GetItemCaption(L"tidy"), L"Tidy up");
    EXPECT_EQ(category.GetItemCaption(L"missing"), L"");
}

TEST(WVBAPluginCategory, StateComesFromTheEventHandlers) {
    // The callback reads these by reference, so one category serves every case below.
    long answerEnabled = 0, answerCheck = 0, answerResult = 0;
    std::vector<long> fired;
    WVBAPluginCategory category([&](long id, std::vector<QvoUtils::Any>& arguments) {
        fired.push_back(id);
        if (id == WVBAPluginCategory::kItemStateEvent) {
            arguments[1] = answerEnabled;
            arguments[2] = answerCheck;
        }
        return answerResult;
    });
    category.AddItem(L"Tidy", L"", L"");
    // Bit 1 of the flags means enabled; check states 1 and 2 set bits 2 and 4. In the second case
    // flags of 1 become 2: enabled is cleared and state 1 is set.
    struct Case {
        long enabled, check, result;
        unsigned flagsIn, flagsOut;
    } cases[] = {{-1, 2, 0, 0, 1 | 4},   // enabled, checked state 2
                 {0, 1, 0, 1, 2},        // disabled, state 1
                 {-1, 3, 0, 6, 1},       // a state of 3 clears the check bits
                 {-1, 1, -5, 7, 6}};     // a failed firing only clears the enabled bit
    for (const Case& c : cases) {
        answerEnabled = c.enabled;
        answerCheck = c.check;
        answerResult = c.result;
        unsigned flags = c.flagsIn;
        EXPECT_EQ(category.GetItemState(L"tidy", flags), c.result);
        EXPECT_EQ(flags, c.flagsOut) << c.enabled << " " << c.check;
    }
    // An unknown item loses only the enabled bit, so 7 becomes 6.
    unsigned flags = 7;
    fired.clear();
    EXPECT_EQ(category.GetItemState(L"none", flags), 0);
    EXPECT_EQ(flags, 6u);
    EXPECT_EQ(category.InvokeItem(L"none"), 0);
    EXPECT_TRUE(fired.empty());
    answerResult = 3;
    EXPECT_EQ(category.InvokeItem(L"TIDY"), 3);
    EXPECT_EQ(fired, std::vector<long>{WVBAPluginCategory::kItemInvokedEvent});
}
