/*
 * Checks the records that describe the options dialog: which group a page number leads to, which
 * page is selected there, and which entries the group lists. Building by page number computes a
 * record directly, while building by group number first looks for a record remembered for that
 * group. The remembered records outlive a single test, so tests that depend on them forget them
 * first. The product variant is global state too, and it changes the ids and entries that are
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AppFrameWork/OptionsPageTree/OptionsPageGroups.h"
#include "AppFrameWork/OptionsPageTree/OptionsPageTree.h"
#include "Utilities/ProductVariant.h"

namespace {

// These ids are compared as text with the ids in the built records. The parent id is the same for
// the ordinary pages in the table below, whichever group they lead to.
const wchar_t* const kParent = L"e26b8897-363c-8c9c-4359-3e665d17cdb1";
const wchar_t* const kWorkspace = L"dacd5600-f34c-0aac-4fd8-e10559248393";
const wchar_t* const kDocument = L"501cf9f4-bc30-75b6-4259-d97ea1deee04";
const wchar_t* const kToolbox = L"a5a9e78c-7185-839d-4046-d523fba67126";
const wchar_t* const kCustomization = L"29c1bc63-85d4-7f96-4131-59b1f86bb1b4";
const wchar_t* const kGlobal = L"2c418ee1-beb1-2f83-4e63-9bd814186e34";
const wchar_t* const kMiscellaneous = L"046ebc45-dfa2-f1ac-4431-649d22a9b6d0";

// One row gives a page number and the results of two separate lookups: the record built for it and
// the group number it is filed under. For a number without a page the second lookup returns the
// number itself, so 5 gives 5 and 91 gives 91.
struct PageCase {
    int number;
    const wchar_t* groupId;
    const wchar_t* selectedPage;
    int group;  // where the dialog files it
};

TEST(OptionsPageTree, EachPageNumberSelectsItsPageInItsGroup) {
    const PageCase cases[] = {
        {0, kWorkspace, kMiscellaneous, 85},
        {14, kWorkspace, L"1ad36c7b-2b68-86ae-49f0-a0217b8b699e", 85},
        {40, kToolbox, L"e5fc0ff9-f7ee-f3b4-49dd-75b4617f116a", 88},
        // 33 and 90 name pages of other groups: the id is kept as it is.
        {33, kDocument, L"1ad36c7b-2b68-86ae-49f0-a0217b8b699e", 86},
        {90, kToolbox, L"107835e8-809a-4b4d-82f1-2f7b3c45e619", 88},
        {39, kDocument, L"1703242a-5740-52b7-4d6e-5d83908b8a15", 86},
        {81, kGlobal, L"edcaa02f-7be4-a8ab-47c6-7275cdf57724", 89},
        {30, kCustomization, L"0b74320f-8805-00a9-46c8-4bf8f0173bdd", 87},
        // Numbers without a page of their own.
        {5, kWorkspace, kMiscellaneous, 5},
        {91, kWorkspace, kMiscellaneous, 91},
    };
    for (const PageCase& c : cases) {
        const OptionItemRecord record = BuildOptionsPageTree(c.number);
        EXPECT_EQ(record.parentId, kParent) << c.number;
        EXPECT_EQ(record.groupId, c.groupId) << c.number;
        EXPECT_EQ(record.selectedPageId, c.selectedPage) << c.number;
        EXPECT_EQ(OptionsGroupOfPage(c.number), c.group) << c.number;
    }
}

TEST(OptionsPageTree, Pages83And84AreRecordsOfTheirOwn) {
    const OptionItemRecord workspaces = BuildOptionsPageTree(83);
    EXPECT_EQ(workspaces.groupId, L"c63e918a-74d9-cfb4-433a-fe8f18e28181");
    EXPECT_TRUE(workspaces.selectedPageId.IsEmpty());
    const OptionItemRecord defaults = BuildOptionsPageTree(84);
    // Page 84 has one id as both its parent and its group, and what it selects is the document
    // group's id instead of a page id. It is still filed under the document group.
    EXPECT_EQ(defaults.parentId, L"73dfcd34-d849-9db5-4fa4-416af3f2e7e9");
    EXPECT_EQ(defaults.groupId, L"73dfcd34-d849-9db5-4fa4-416af3f2e7e9");
    EXPECT_EQ(defaults.selectedPageId, kDocument);
    EXPECT_EQ(OptionsGroupOfPage(84), kOptionsGroupDocument);
}

TEST(OptionsPageTree, GroupNumbersBuildTheirGroupAndOthersBuildNothing) {
    // Building by group number prefers a remembered record, so anything left by another test would
    // replace the defaults compared here.
    ForgetRememberedOptionsPages();
    EXPECT_EQ(OptionsPageTree::Build(86), BuildOptionsPageTree(82));
    EXPECT_EQ(OptionsPageTree::Build(88), BuildOptionsPageTree(40));
    EXPECT_EQ(OptionsPageTree::Build(87).groupId, kCustomization);
    // A number that is no group falls through to the page builder. The filtered builder accepts
    // group numbers only and returns an empty record for the same 40.
    EXPECT_EQ(OptionsPageTree::Build(40), BuildOptionsPageTree(40));
    EXPECT_EQ(BuildOptionsPageTreeFiltered(40), OptionItemRecord{});
    for (int page : {21, 22, 23}) EXPECT_EQ(OptionsGroupOfPage(page), kOptionsGroupCustomization);
}

TEST(OptionsPageTree, GroupsListTheirPagesAndOnlyThePreselectedOneGetsTheSubPage) {
    // This is the id of the page that number 14 selects, so its entry alone must carry a sub-page.
    const wchar_t* const text = L"1ad36c7b-2b68-86ae-49f0-a0217b8b699e";
    const OptionItemRecord record = BuildOptionsPageTree(14);
    ASSERT_EQ(record.entries.size(), 14u);  // not sandboxed: the plug-in page is there
    EXPECT_EQ(record.entries.front().helpId, L"IDDH_WSM_MISCELLANEOUS");
    for (const OptionItemEntry& entry : record.entries)
        EXPECT_EQ(entry.subPage, entry.pageId == text ? L"41e2e0cc-0883-4412-b8ad-4d6d36471a0c" : L"")
            << entry.helpId.ToUtf8();
    // A selected id the group does not hold gives no entry a sub-page.
    for (const OptionItemEntry& entry : BuildOptionsPageTree(90).entries) EXPECT_TRUE(entry.subPage.IsEmpty());
    const OptionItemRecord toolbox = BuildOptionsPageTree(40);
    ASSERT_EQ(toolbox.entries.size(), 14u);
    // Entry order matters because the position is checked: index 6 is the seventh entry.
    EXPECT_EQ(toolbox.entries[6].helpId, L"IDDH_ELIPSE_TOOL_PROP_PAGE");
    EXPECT_EQ(toolbox.entries[6].toolId, L"1810af9f-140f-4b22-945a-7087ba60ee91");
    EXPECT_EQ(BuildOptionsPageTree(81).entries.size(), 6u);
    EXPECT_EQ(BuildOptionsPageTree(27).entries.size(), 4u);
    // No document is active here: the document group has no pages.
    EXPECT_TRUE(BuildOptionsPageTree(32).entries.empty());
}

TEST(OptionsPageTree, RememberingKeysTheRecordByItsGroupIdAndRefusesOthers) {
    ForgetRememberedOptionsPages();
    OptionItemRecord workspace = BuildOptionsPageTree(15);
    EXPECT_EQ(RememberOptionsPage(workspace), 1);
    EXPECT_EQ(OptionsPageTree::Build(kOptionsGroupWorkspace), workspace);  // sub-page kept too
    // Only the group id makes this copy unacceptable. Its selected page is changed as well, so
    // that the comparison after the refusal would notice if the copy had replaced the remembered
    // record.
    OptionItemRecord stranger = workspace;
    stranger.groupId = L"00000000-0000-0000-0000-000000000000";
    stranger.selectedPageId = kMiscellaneous;
    EXPECT_EQ(RememberOptionsPage(stranger), 0);
    EXPECT_EQ(OptionsPageTree::Build(kOptionsGroupWorkspace), workspace);
    // This group id differs from the one built for page 33, yet it is remembered for the document
    // group. The selected page "x" and the empty entry list show that neither is checked when a
    // record is remembered.
    OptionItemRecord document{kParent, L"38db1fe2-b46f-abaa-451d-c6a154693df3", L"x", {}};
    EXPECT_EQ(RememberOptionsPage(document), 1);
    EXPECT_EQ(BuildOptionsPageTreeFiltered(kOptionsGroupDocument).selectedPageId, L"x");
    ForgetRememberedOptionsPages();
    // With nothing remembered, the workspace group falls back to the record of page 0.
    EXPECT_EQ(OptionsPageTree::Build(kOptionsGroupWorkspace), BuildOptionsPageTree(0));
}

TEST(OptionsPageTree, TheTechnicalIllustrationVariantHasItsOwnWorkspaceIdAndToolPages) {
    // The destructor switches the global variant off again even when a failed ASSERT leaves the
    // test early. Without it, later tests would see the variant's ids and entries.
    struct VariantOn {
        VariantOn() { QvoUtils::ProductVariant::SetTechnicalIllustration(true); }
        ~VariantOn() { QvoUtils::ProductVariant::SetTechnicalIllustration(false); }
    } on;
    ForgetRememberedOptionsPages();
    const OptionItemRecord workspace = BuildOptionsPageTree(38);
    EXPECT_EQ(workspace.groupId, L"193a61b9-19e2-41a4-9e1b-25bda877255c");
    ASSERT_EQ(workspace.entries.size(), 14u);
    EXPECT_EQ(workspace.entries[7].helpId, L"IDDH_WSM_GRAVITYSNAPPING");
    EXPECT_EQ(workspace.entries[7].caption, L"Snapping and Constraints");
    std::vector<QvoString> tools;
    for (const OptionItemEntry& entry : BuildOptionsPageTree(40).entries) tools.push_back(entry.helpId);
    // The spiral tool's page is gone in this variant, but the group still has 14 entries, so the
    // later positions are checked separately.
    EXPECT_EQ(std::count(tools.begin(), tools.end(), QvoString(L"IDDH_SPIRAL_TOOL_PROP_PAGE")), 0);
    ASSERT_EQ(tools.size(), 14u);
    EXPECT_EQ(tools[10], L"IDDH_ANGULARDIM_TOOL_PROP_PAGE");
    EXPECT_EQ(tools[11], L"IDDH_CALLOUTS_PROP_PAGE");
    // Remembering keys the variant's workspace id as the workspace group.
    EXPECT_EQ(RememberOptionsPage(workspace), 1);
    EXPECT_EQ(OptionsPageTree::Build(kOptionsGroupWorkspace), workspace);
    // This copy differs only in having the ordinary workspace id. While the variant is on, that id
    // belongs to no group and is refused.
    OptionItemRecord standard = workspace;
    standard.groupId = kWorkspace;
    EXPECT_EQ(RememberOptionsPage(standard), 0);
    // The remembered record holds the variant's workspace id, so it must not reach tests that run
    // with the variant off.
    ForgetRememberedOptionsPages();
}

}  // namespace
