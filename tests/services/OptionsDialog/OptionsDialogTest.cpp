#include <gtest/gtest.h>

#include "AppFrameWork/OptionsPageTree/OptionsPageGroups.h"
#include "AppFrameWork/OptionsPageTree/OptionsPageTree.h"
#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "Filter/FilterLists.h"
#include "Settings/SettingsDialog.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "DocEngine/PageOrder.h"
#include "Math/Units.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class OptionsDialogTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        ForgetRememberedOptionsPages();
    }
    void TearDown() override {
        Settings::SetOptionsDialogUser({});
        ForgetRememberedOptionsPages();
        OptionalDocumentTest::TearDown();
    }
    // Opens the dialog at the page; `user` answers it while it shows.
    static const Settings::OptionsDialogRequest& Open(int page, Settings::OptionsDialogUser user = {}) {
        Settings::SetOptionsDialogUser(std::move(user));
        OpenOptionsDialog(page);
        return Settings::LastOptionsDialogRequest();
    }
};

TEST_F(OptionsDialogTest, TheFilterMapsHoldTheActiveDocumentsFiltersAndAreEmptyWithoutOne) {
    const Settings::OptionsDialogRequest& without = Open(0);
    EXPECT_TRUE(without.importFilters.empty());
    EXPECT_TRUE(without.exportFilters.empty());

    OpenDocument();
    const Settings::OptionsDialogRequest& with = Open(0);
    const GUID png = FLTGetFilterGuid(FILTER_PNG), pdf = FLTGetFilterGuid(FILTER_PDF);
    ASSERT_TRUE(with.importFilters.contains(png));
    EXPECT_EQ(with.importFilters.at(png).id, FILTER_PNG);
    EXPECT_FALSE(with.importFilters.contains(pdf));  // PDF is written, not read
    EXPECT_TRUE(with.exportFilters.contains(pdf));
    EXPECT_TRUE(with.exportFilters.contains(png));
}

TEST_F(OptionsDialogTest, TheCustomisationPagesOpenAs87WithTheirSubPage) {
    struct Case {
        int page;
        const wchar_t* subPage;
    } cases[] = {{21, L"d4b1b11b-499f-43af-8572-d0aab4dec1cc"},
                 {22, L"62bf3380-59e5-4ffa-aefb-8e3782a5125d"},
                 {23, L"0b74320f-8805-00a9-46c8-4bf8f0173bdd"},
                 {87, L""}};
    for (const Case& c : cases) {
        const Settings::OptionsDialogRequest& request = Open(c.page);
        EXPECT_EQ(request.page, 87) << c.page;
        EXPECT_EQ(request.subPage, c.subPage) << c.page;
        ASSERT_TRUE(request.pageGroups.contains(kOptionsGroupCustomization)) << c.page;
        EXPECT_EQ(request.pageGroups.at(kOptionsGroupCustomization), BuildOptionsPageTreeFiltered(87));
        EXPECT_EQ(LastOptionsDialogShowing().subPage, c.subPage);
    }
}

TEST_F(OptionsDialogTest, ThePageGroupsGiveThePageItsGroupAndTheDocumentGroupOnlyWithADocument) {
    const Settings::OptionsDialogRequest& without = Open(38);
    EXPECT_EQ(without.pageGroups.size(), 5u);
    EXPECT_FALSE(without.pageGroups.contains(kOptionsGroupDocument));
    EXPECT_EQ(without.pageGroups.at(kOptionsGroupWorkspace), BuildOptionsPageTree(38));
    EXPECT_EQ(without.pageGroups.at(kOptionsGroupToolbox), BuildOptionsPageTreeFiltered(kOptionsGroupToolbox));
    EXPECT_EQ(without.firstTreeId, GuidFromString(L"476c6294-fa6a-82b0-41ca-0a4d66f90baa"));
    EXPECT_EQ(without.secondTreeId, GuidFromString(L"cd3fd32d-0b01-6daf-467c-529c658b4fe5"));

    // A document page without a document goes alone.
    const Settings::OptionsDialogRequest& alone = Open(34);
    ASSERT_EQ(alone.pageGroups.size(), 1u);
    EXPECT_EQ(alone.pageGroups.begin()->first, 34);

    OpenDocument();
    const Settings::OptionsDialogRequest& with = Open(34);
    EXPECT_EQ(with.pageGroups.size(), 6u);
    EXPECT_EQ(with.pageGroups.at(kOptionsGroupDocument), BuildOptionsPageTree(34));
}

TEST_F(OptionsDialogTest, OpeningFromInsideTheDialogDoesNothing) {
    const int before = Settings::OptionsDialogShowCount();
    bool openInside = false;
    Open(0, [&](const Settings::OptionsDialogRequest&) {
        openInside = IsOptionsDialogOpen();
        OpenOptionsDialog(40);
        ShowOptionsDialogAtPage14();
        return 0;
    });
    EXPECT_TRUE(openInside);
    EXPECT_EQ(Settings::OptionsDialogShowCount(), before + 1);
    EXPECT_EQ(Settings::LastOptionsDialogRequest().page, 0);
    EXPECT_FALSE(IsOptionsDialogOpen());
}

TEST_F(OptionsDialogTest, WithoutTheSettingsComponentNothingShowsButOutlineUnitsAreUpdated) {
    const int before = LastOptionsDialogShowing().count;
    Arm("Settings.GetOptionsDialog");
    OpenOptionsDialog(1);
    EXPECT_EQ(LastOptionsDialogShowing().count, before);
    EXPECT_FALSE(Contains("Settings.ShowOptionsDialog"));
    EXPECT_TRUE(InOrder({"WritePreferences", "OUTUpdateOutlineUnits"}));
    EXPECT_FALSE(IsOptionsDialogOpen());
}

TEST_F(OptionsDialogTest, TheSaveOldSettingsHookGoesThroughThePreference) {
    Settings::SaveOldVersionRecord read;
    Open(0, [&](const Settings::OptionsDialogRequest& request) {
        request.coreHooks->SetSaveOldSettings({0x00020301u, 1});
        request.coreHooks->GetSaveOldSettings(read);
        return 0;
    });
    EXPECT_EQ(read, (Settings::SaveOldVersionRecord{0x00020301u, 1}));
    EXPECT_EQ(QZPrefs::SavingAsOldFormatOptions.GetValue(), (QZCoreUI::SaveOldSettings{0x00020301u, 1}));
    EXPECT_EQ(Settings::LastOptionsDialogRequest().coreHooks, nullptr);  // gone with the showing
}

TEST_F(OptionsDialogTest, ThePageHooksFillFromTheDocumentAndApplyTheChange) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    const PageProperties portrait{DocUnits::FromInches(8), DocUnits::FromInches(10), false};
    ASSERT_TRUE(LogPageSizeTransaction(document, model.GetRoot(), portrait));
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    WPageInfo current, filled;
    Open(19, [&](const Settings::OptionsDialogRequest& request) {
        request.coreHooks->FillPageInfo(document, current);
        WPageInfo changed = current;
        changed.pageWidth = kInternalUnitsPerInch * 12;
        changed.portrait = 0;
        changed.facingPages = 1;
        request.coreHooks->ApplyPageSettings(document, changed, current, 0, 0);
        request.coreHooks->FillPageInfo(document, filled);
        return 0;
    });
    EXPECT_EQ(current.document, document);
    EXPECT_EQ(current.paperWidth, kInternalUnitsPerInch * 8);
    EXPECT_EQ(current.pageHeight, kInternalUnitsPerInch * 10);
    EXPECT_EQ(current.portrait, 1);
    EXPECT_EQ(filled.pageWidth, kInternalUnitsPerInch * 12);
    EXPECT_EQ(filled.portrait, 0);
    EXPECT_EQ(filled.facingPages, 1);
    EXPECT_TRUE(document->GetDocPrefs().GetLandscape());
    EXPECT_TRUE(document->IsModified());
    // The preferences' page is the document's default page, changed in one step.
    EXPECT_EQ(model.GetPageSize(model.GetRoot()),
              (PageProperties{DocUnits::FromInches(12), DocUnits::FromInches(10), true}));
    const auto names = document->GetTransactionMgr()->GetUndoNames();
    ASSERT_EQ(names.size(), steps + 1);
    EXPECT_EQ(names.front(), L"Page Setup");
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(model.GetPageSize(model.GetRoot()), portrait);
    EXPECT_EQ(document->GetDocPrefs().GetPageWidth(), kInternalUnitsPerInch * 8);
}

TEST_F(OptionsDialogTest, AnUnchangedPageSetupChangesNothing) {
    OpenDocument();
    document->SetModifiedFlag(false);
    WPageInfo current;
    WQZDoc::GetPageInfo(document, current);
    WQZDoc::SetPageInfo(document, current, current, 0, 0);
    EXPECT_FALSE(document->IsModified());
}

}  // namespace

// The user moves to another page of a group, then closes with `result`.
Settings::OptionsDialogUser ChoosePage(int group, const wchar_t* pageId, int result) {
    return [=](Settings::OptionsDialogRequest& request) {
        if (request.pageGroups.contains(group)) request.pageGroups.at(group).selectedPageId = pageId;
        return result;
    };
}

TEST_F(OptionsDialogTest, ThePageAGroupWasClosedOnOpensNextTimeButNotAfterACancel) {
    const wchar_t* const grid = L"8e84b88c-205c-4a55-80b1-262d733231e3";
    const wchar_t* const display = L"1221e5b6-7bdb-6d96-46f2-204e3f3fbd0e";
    OpenDocument();
    Open(kOptionsGroupDocument, ChoosePage(kOptionsGroupDocument, grid, 1));  // cancelled
    EXPECT_EQ(Open(kOptionsGroupDocument).pageGroups.at(kOptionsGroupDocument), BuildOptionsPageTree(82));

    Open(kOptionsGroupDocument, ChoosePage(kOptionsGroupDocument, grid, 0));
    EXPECT_EQ(Open(kOptionsGroupDocument).pageGroups.at(kOptionsGroupDocument), BuildOptionsPageTree(32));
    EXPECT_EQ(BuildOptionsPageTreeFiltered(kOptionsGroupDocument).selectedPageId, grid);

    // Another group keeps its own page; asking for a page number still opens that page.
    Open(1, ChoosePage(kOptionsGroupWorkspace, display, 0));
    EXPECT_EQ(BuildOptionsPageTreeFiltered(kOptionsGroupWorkspace).selectedPageId, display);
    EXPECT_EQ(BuildOptionsPageTreeFiltered(kOptionsGroupDocument).selectedPageId, grid);
    EXPECT_EQ(Open(34).pageGroups.at(kOptionsGroupDocument), BuildOptionsPageTree(34));
}
