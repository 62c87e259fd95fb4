// The find wizard as the find-objects page runs it: its tree and page list,
// the properties its dialog binds, confirming or cancelling, and criteria
// files loaded and saved from inside it.
#include <gtest/gtest.h>

#include "find/FindDocumentTest.h"
#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/DataContext.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/Wizard/FindObjectsDS.h"

using namespace FindCriteria;

namespace {

// Runs a wizard inside its own data context, tied to the docker, and checks it against the shared
// search record. Replies to its dialogs are queued beforehand; a run without a reply counts as
// cancelled. Page states move from 0 (off) to 1 (on) and to 2 once a page with a chosen detail is
// settled, and the confirming tests follow that step into the checked items. The load and save
// tests watch the printed messages and the recent file list, since those show whether a file was
// accepted.
constexpr const wchar_t* kUniformPage = L"34b2e24b-2791-e1ae-4d46-2b7a01cf39ba";
constexpr const wchar_t* kDistortionPage = L"afdd178f-1f20-0eb3-4ce9-33ab96c55119";
constexpr const wchar_t* kUnusable = L"2ac62e67-7da3-402a-a762-0c5fc3753a6e";

class FindWizardTest : public FindDocumentTest {
protected:
    void SetUp() override {
        FindDocumentTest::SetUp();
        docker = Source<FindObjectsDockerDS>(L"FindObjectsDockerDS");
        ASSERT_NE(docker, nullptr);
        wizard = new FindObjectsDS();
        // The provider and the docker are set before RunPostConstruct, and the wizard joins the
        // context only after that. The fixture never deletes the wizard itself.
        wizard->SetDataSourceProvider(wizardContext.GetDataSourceProvider());
        wizard->SetDocker(docker);
        wizard->RunPostConstruct();
        wizardContext.AddDataSource(static_cast<DataSourceImpl*>(wizard));
    }
    // Queues one reply. It must be called before the wizard call that asks, and once for each
    // dialog expected to be answered.
    void Answer(Framework::AnswerKind kind, const QvoString& text = QvoString()) {
        Framework::AnswerQueue::Push({kind, text});
    }
    // The parsed GUID is dereferenced at once, so the text must be a well-formed GUID.
    IPageHandler* Page(const wchar_t* guid) { return wizard->FindPage(*GuidFromString(guid)); }
    std::vector<QvoString> RecentFiles() {
        std::vector<QvoString> files;
        for (const QvoString& file : app->GetFileList(0)->Items())
            if (!file.IsEmpty()) files.push_back(file);
        return files;
    }

    // Takes the address of the inherited context. As a member of the derived fixture it is
    // destroyed before the base fixture's members are.
    Framework::DataContext wizardContext{L"FindObjectsDS", L"", &context};
    FindObjectsDockerDS* docker = nullptr;
    FindObjectsDS* wizard = nullptr;
};

TEST_F(FindWizardTest, TheSearchTypeOfEffectsReadsTheOppositeOfTheRecord) {
    const struct {
        const wchar_t* written;
        std::uint32_t stored;
        const wchar_t* read;
    } cases[] = {{L"0", 1, L"0"}, {L"1", 0, L"1"}, {L"5", 0, L"1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Binding::SetProperty(*wizard, L"SpecialEffectsSearchType", c.written).ok);
        EXPECT_EQ(CFindInfo::FindInstance()->effects.searchType, c.stored) << c.written;
        EXPECT_EQ(Binding::GetProperty(*wizard, L"SpecialEffectsSearchType").value, c.read);
    }
}

TEST_F(FindWizardTest, NothingSelectedGivesTheEmptyGuidAndAnInvalidSelectionIsIgnored) {
    EXPECT_TRUE(wizard->GetSelectedPageGuid().IsNull());
    // Empties the log so that the check below sees only what the invalid selection announces.
    wizard->ClearPropertyChangeLog();
    wizard->SetPropertiesTreeSelection(WXmlNode());
    EXPECT_TRUE(wizard->GetPropertyChangeLog().empty());
}

TEST_F(FindWizardTest, ACancelledWizardHandsNothingBackAndSettlesNoPage) {
    CFindInfo& record = *CFindInfo::GetFindInstance(0);
    record.effects.effects[SpecialEffects::Distortion] = 1;
    record.distortion.twister = 1;
    EXPECT_FALSE(wizard->RunWizard(false));  // nobody answers: cancelled
    // The state stays at 1 although a twister is chosen; a confirmed run would have settled it to
    // 2.
    EXPECT_EQ(record.effects.effects[SpecialEffects::Distortion], 1u);
    EXPECT_TRUE(wizard->GetCheckedItems().empty());
    // The first item is selected, though a later page is on.
    EXPECT_EQ(wizard->GetPropertiesTreeSelection().GetAttribute(L"text"), L"Objects");
    EXPECT_EQ(wizard->GetSaveFindEnable(), 1) << "a page is on although no node is checked";
}

TEST_F(FindWizardTest, ConfirmingSettlesEveryPageAndCollectsOneEntryPerGroup) {
    CFindInfo& record = *CFindInfo::GetFindInstance(0);
    Answer(Framework::AnswerKind::Ok);
    ASSERT_TRUE(wizard->RunWizard(false));
    const CheckedItemsMap& none = wizard->GetCheckedItems();
    // A confirmed run leaves an entry for each of the four groups even when nothing is checked, so
    // looking up a group by name with at() finds an empty list instead of throwing.
    EXPECT_EQ(none.size(), 4u);
    for (const auto& [group, items] : none) EXPECT_TRUE(items.empty()) << group.ToUtf8();

    // The dialog's check box of the distortion item, as the interface writes it.
    ASSERT_TRUE(Binding::SetProperty(*wizard, L"CheckedTreeItems",
                                     QvoString(L"<itemData check=\"true\" page-guid=\"") + kDistortionPage + L"\"/>").ok);
    EXPECT_TRUE(Page(kDistortionPage)->IsEnabled());
    // Checking an item can turn saving on, so SaveFindEnable is the last property announced.
    EXPECT_EQ(wizard->GetPropertyChangeLog().back(), L"SaveFindEnable");
    const WXmlNode checked = wizard->GetPropertiesTreeList().SelectSingleNode(L"//itemData[@check='true']");
    ASSERT_TRUE(checked.IsValid());
    EXPECT_EQ(checked.GetAttribute(L"page-guid"), kDistortionPage);
    // The check box alone gives state 1. The twister supplies the detail that lets the page settle
    // to 2 below.
    record.distortion.twister = 1;
    wizard->OnFind();
    // The pages write their states into the record first, and the checked items are collected
    // afterwards, so that the list is built from settled pages.
    for (const auto& [guid, page] : wizard->GetPages()) page->UpdateState();
    wizard->CollectCheckedItems();
    EXPECT_EQ(record.effects.effects[SpecialEffects::Distortion], 2u);
    EXPECT_EQ(wizard->GetCheckedItems().at(L"Effects"), std::vector<QvoString>{L"Distortion"});
}

TEST_F(FindWizardTest, TheDockersCheckedItemsSwitchTheirPagesOnAndTheSelectionModeChangesTheCaption) {
    docker->SetCheckedItems({{L"Fills", {L"Uniform fill"}}, {L"Objects", {}}});
    CFindInfo::GetFindInstance(0)->uniformFill.colorCheck = 1;
    // No reply is queued here, yet the run returns true, unlike the unanswered RunWizard(false) in
    // the cancelling test. The docker's list switches the fill page on, and the colour check makes
    // its state 2 instead of 1.
    EXPECT_TRUE(wizard->RunWizard(true));
    EXPECT_EQ(CFindInfo::FindInstance()->fillKinds.kinds[FillKinds::Uniform], 2u);
    EXPECT_EQ(wizard->GetCheckedItems().at(L"Fills"), std::vector<QvoString>{L"Uniform fill"});
    EXPECT_EQ(wizard->GetFindObjectsCaption(), Framework::Resources::GetString(L"ad0027f0-3c5f-4c81-40a2-4704f37ea39f"));
    // One panel per page, shown while its item is selected.
    const WXmlNode panels = wizard->GetPropertiesPageList().GetFirstChild(L"container");
    // The tree's groups hold 12, 11, 4 and 13 pages, which makes 40. The groups share one GUID
    // that belongs to no page, and it adds the 41st panel.
    EXPECT_EQ(panels.GetChildren(L"container").size(), 41u) << "40 pages and the groups' shared GUID";
}

TEST_F(FindWizardTest, OnlyACriteriaFileThatWasReadJoinsTheRecentFiles) {
    wizard->RunWizard(false);
    // Serves as a well-formed record that a find wizard still has to refuse, beside a file that is
    // no record at all. Both must end in the same message.
    CFindInfo replace(1, 1, nullptr);
    replace.Reset(true);
    const QvoString replaceFile = home.Wide("replace.fin"), broken = home.Wide("broken.fin");
    ASSERT_TRUE(SystemIO::File::WriteAll(replaceFile, replace.ToBytes()));
    ASSERT_TRUE(SystemIO::File::WriteAll(broken, "not a criteria file"));
    for (const QvoString& file : {replaceFile, broken}) {
        // Cleared on each pass, so the message printed for the first file cannot satisfy the check
        // for the second.
        printed.clear();
        // Set again on each pass, so the 0 expected below proves that the failed load replaced the
        // record and did not leave the old query standing.
        CFindInfo::GetFindInstance(0)->kindValues[EllipseKind] = 1;
        Answer(Framework::AnswerKind::File, file);
        wizard->OnLoad();
        EXPECT_TRUE(PrintedString(kUnusable)) << file.ToUtf8();
        EXPECT_EQ(CFindInfo::FindInstance()->kindValues[EllipseKind], 0u) << "an empty search record";
        EXPECT_TRUE(RecentFiles().empty()) << file.ToUtf8();
    }

    CFindInfo::GetFindInstance(0)->effects.effects[SpecialEffects::Distortion] = 1;
    const QvoString saved = home.Wide("distorted.fin");
    Answer(Framework::AnswerKind::File, saved);
    wizard->OnSave();
    EXPECT_EQ(RecentFiles(), std::vector<QvoString>{saved});
    // Drops the record that was just saved, so the distortion state found after loading can only
    // have come from the file.
    CFindInfo::DeleteFindInstance();
    Answer(Framework::AnswerKind::File, saved);
    wizard->OnLoad();
    EXPECT_TRUE(Page(kDistortionPage)->IsEnabled());
    const WXmlNode node = wizard->GetPropertiesTreeList().SelectSingleNode(
        QvoString(L"//itemData[@page-guid='") + kDistortionPage + L"']");
    EXPECT_EQ(node.GetAttribute(L"check"), L"true");
    // Loading also moves the selection to the page the file switches on, not to the first item of
    // the tree.
    EXPECT_EQ(wizard->GetPropertiesTreeSelection().GetAttribute(L"page-guid"), kDistortionPage);
}

TEST_F(FindWizardTest, AFailedSaveSaysSoAndKeepsTheRecentFiles) {
    CFindInfo::GetFindInstance(0);
    printed.clear();
    const std::vector<QvoString> before = RecentFiles();  // the application's list outlives a test
    // The parent folder does not exist, so the file cannot be written and the save has to take its
    // failure path.
    Answer(Framework::AnswerKind::File, home.Wide("no/such/folder/query.fin"));
    wizard->OnSave();
    EXPECT_TRUE(PrintedString(L"1f0d9a3c-6e2b-4b57-9c41-8a2d6f3e7b90"));
    EXPECT_EQ(RecentFiles(), before);
}

}  // namespace
