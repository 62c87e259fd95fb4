// The find-and-replace docker's data sources: its page list, the
// find-objects page's query state, criteria files and stored queries, and
// the fill-style source.
#include <gtest/gtest.h>

#include <fstream>

#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/DataContext.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocumentTest.h"
#include "find/FindDocker/FindDockerSources.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/FindDocker/NamesOrStylesDS.h"
#include "find/Replace/ReplaceSources.h"

using namespace FindCriteria;

namespace {

// Both sources are made by name in the context of the base fixture, after its SetUp has discarded
// the old records and the held find page. The tests then drive the sources and check the shared
// records, the held page and the printed lines.
class FindDockerSourcesTest : public FindDocumentTest {
protected:
    void SetUp() override {
        FindDocumentTest::SetUp();
        docker = Source<FindObjectsDockerDS>(L"FindObjectsDockerDS");
        pages = Source<FindAndReplaceDockerDS>(L"FindAndReplaceDockerDS");
        ASSERT_NE(docker, nullptr);
        ASSERT_NE(pages, nullptr);
    }
    // Queues the path that the next file question will take, so it must be called before the
    // OnSave or OnLoad that asks.
    void AnswerFile(const QvoString& path) { Framework::AnswerQueue::Push({Framework::AnswerKind::File, path}); }
    QvoString Folder() const { return home.Wide("data/FindAndReplace"); }

    FindObjectsDockerDS* docker = nullptr;
    FindAndReplaceDockerDS* pages = nullptr;
};

// Resource key of the message that is printed when a file cannot be used as a search query.
constexpr const wchar_t* kUnusable = L"2ac62e67-7da3-402a-a762-0c5fc3753a6e";

}  // namespace

TEST_F(FindDockerSourcesTest, TheDockerListsItsThreePagesAndShowsFindObjectsFirst) {
    EXPECT_EQ(pages->GetIsFindObjectsVisible(), 1);
    EXPECT_EQ(pages->GetIsReplaceObjectsVisible(), 0);
    EXPECT_EQ(pages->GetFindAndReplaceList().GetChildren().size(), 3u);
    // A command selects its page without the side effects of choosing it.
    GetFindPage(false, false)->SetRestart(false);
    // The restart flag was cleared just before, so a true value afterwards would show that the
    // command had also run the work of choosing a page.
    pages->OnReplaceObjects();
    EXPECT_EQ(pages->GetIsReplaceObjectsVisible(), 1);
    EXPECT_FALSE(HeldFindPage()->GetRestart());
    // An invalid node changes nothing and announces nothing.
    pages->ClearPropertyChangeLog();
    // An empty node stands for a selection that is no list item; the replace page chosen above
    // must stay visible.
    pages->SetSelectedItem(WXmlNode());
    EXPECT_TRUE(pages->GetPropertyChangeLog().empty());
    EXPECT_EQ(pages->GetIsReplaceObjectsVisible(), 1);
}

TEST_F(FindDockerSourcesTest, ChoosingTheReplacePageClearsTheFindObjectsCriteria) {
    // The groups are filled by hand so that each one can be seen to be emptied, or in one case
    // kept, when the page changes.
    CFindInfo* record = CFindInfo::GetFindInstance(0);
    record->kindValues[RectangleKind] = 1;
    record->fillKinds.kinds[FillKinds::Uniform] = 1;
    record->fillKinds.kinds[FillKinds::AnyModelOrPalette] = 1;
    record->effects.effects[SpecialEffects::Lens] = 1;
    record->namesOrStyles = 1;
    const std::vector<WXmlNode> items = pages->GetFindAndReplaceList().GetChildren();
    // Item 1 is the replace page and item 0 the find-objects page. Unlike the command in the test
    // above, this selection clears criteria and asks for a restart.
    pages->SetSelectedItem(items[1]);
    EXPECT_EQ(record->kindValues[RectangleKind], 0u);
    EXPECT_EQ(record->fillKinds.kinds[FillKinds::Uniform], 0u);
    EXPECT_EQ(record->fillKinds.kinds[FillKinds::AnyModelOrPalette], 1u) << "position 56 stays";
    EXPECT_EQ(record->effects.effects[SpecialEffects::Lens], 0u);
    EXPECT_EQ(record->namesOrStyles, 0u);
    EXPECT_TRUE(HeldFindPage()->GetRestart());
    pages->SetSelectedItem(items[0]);
    EXPECT_TRUE(docker->IsQueryReady()) << "showing find objects again readies the query";
}

TEST_F(FindDockerSourcesTest, AFreshPageHasNoQueryAndItsFindCommandsDoNothing) {
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 0);
    EXPECT_EQ(docker->GetQueryText(), Framework::Resources::GetString(L"b72ea017-a952-9da1-480f-ada31f78864c"));
    EXPECT_EQ(docker->GetIsObjectInfoDefined(), 0);
    // Cleared first, so that it stays false only if the command below starts no search.
    HeldFindPage()->SetRestart(false);
    docker->OnFindNext();
    EXPECT_FALSE(HeldFindPage()->GetRestart()) << "nothing ran";
}

TEST_F(FindDockerSourcesTest, SavingAndLoadingACriteriaFileKeepsTheQuery) {
    // The criterion is written straight into the record, so saving must take its content from
    // there and not from a control of the page.
    CFindInfo::GetFindInstance(0)->kindValues[EllipseKind] = 1;
    const QvoString path = Folder() + L"/red's query.fin";
    AnswerFile(path);
    docker->OnSave();
    std::string bytes;
    // The file is read back as raw bytes to check its opening marker, which is 14 characters long.
    ASSERT_TRUE(SystemIO::File::ReadAll(path, bytes));
    EXPECT_EQ(bytes.substr(0, 14), "FRW MAVIK DRAW");
    EXPECT_EQ(docker->GetSelectedPreset().GetAttribute(L"text"), L"red's query") << "the saved name is the preset, apostrophe and all";

    // Reset so that the 1 expected after loading can only have come from the file.
    CFindInfo::GetFindInstance(0)->kindValues[EllipseKind] = 0;
    // Saving has used up the first answer, so loading needs one of its own.
    AnswerFile(path);
    docker->OnLoad();
    EXPECT_EQ(CFindInfo::FindInstance()->kindValues[EllipseKind], 1u);
    EXPECT_TRUE(docker->IsQueryReady());
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 1);
    EXPECT_EQ(docker->GetObjectsInformation(), L"Ellipse");
    EXPECT_EQ(docker->GetSelectedMode(), L"Properties");
}

TEST_F(FindDockerSourcesTest, ACancelledLoadLeavesThePageReset) {
    CFindInfo::GetFindInstance(0)->kindValues[EllipseKind] = 1;
    // No answer is queued, so the file question counts as cancelled. The criteria are already gone
    // by then: the ellipse set above does not survive.
    docker->OnLoad();
    EXPECT_EQ(CFindInfo::FindInstance()->kindValues[EllipseKind], 0u);
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 0);
    EXPECT_EQ(docker->GetIsObjectInfoDefined(), 0);
}

TEST_F(FindDockerSourcesTest, FilesThatAreNoSearchQueryAreRefused) {
    // A record reset as a replace record writes a well-formed file of the wrong sort, which must
    // be refused just like the broken one.
    CFindInfo replace(1, 1, nullptr);
    replace.Reset(true);
    const QvoString replaceFile = Folder() + L"/replace.fin";
    const QvoString broken = Folder() + L"/broken.fin";
    // The folder has to exist before the two files can be written into it.
    SystemIO::Folder::Create(Folder());
    ASSERT_TRUE(SystemIO::File::WriteAll(replaceFile, replace.ToBytes()));
    ASSERT_TRUE(SystemIO::File::WriteAll(broken, "FRW MAVIK DRAW\0\0\0\0\0\0\x16"));
    for (const QvoString& file : {replaceFile, broken}) {
        // Emptied for each file, so that the message found below belongs to this load and not to
        // the one before.
        printed.clear();
        AnswerFile(file);
        docker->OnLoad();
        EXPECT_TRUE(PrintedString(kUnusable)) << file.ToUtf8();
        // The record in use must still be a search record after the refusal, not the replace
        // record that was read.
        EXPECT_EQ(CFindInfo::FindInstance()->GetToolId(), "SRCHTOOL_RLS");
        EXPECT_FALSE(docker->IsQueryReady()) << "a refused file is no query";
        EXPECT_EQ(docker->GetSelectedMode(), L"Properties");
    }
    // Chosen as a stored query, a replace file is refused too.
    printed.clear();
    // The true result does not mean that the query was loaded: the same call prints the refusal.
    // The name is relative to the folder of stored queries.
    EXPECT_TRUE(docker->LoadPresetFile(L"replace.fin"));
    EXPECT_TRUE(PrintedString(kUnusable));
}

TEST_F(FindDockerSourcesTest, TheStoredQueriesAreTheFilesOfTheFolder) {
    SystemIO::Folder::Create(Folder());
    // Two names differ only in case, so the test needs a file system that keeps them as separate
    // files.
    for (const char* name : {"find pantone fills.fin", "my query.fin", "Find Pantone Fills.fin", "notes.txt"})
        ASSERT_TRUE(SystemIO::File::WriteAll(Folder() + L"/" + QvoString::FromUtf8(name), "x"));
    const std::vector<WXmlNode> items = docker->GetPresetList().GetChildren();
    // Two fixed items come first, followed by the four files, with nothing left out for its
    // extension: notes.txt is listed as "notes".
    ASSERT_EQ(items.size(), 6u);
    std::vector<QvoString> texts;
    for (const WXmlNode& item : items) texts.push_back(item.GetAttribute(L"text"));
    EXPECT_EQ(texts[2], L"Find Pantone Fills") << "a differently cased name is listed as itself";
    // The file with exactly this lower-case name is shown under a resource string instead of its
    // own name.
    EXPECT_EQ(texts[3], Framework::Resources::GetString(L"c04f7e37-d9ff-32a9-4f65-1e81c020ef20"));
    EXPECT_EQ(texts[4], L"my query");
    EXPECT_EQ(texts[5], L"notes");
    // The index counts from 0 over the whole list, fixed items included, so the third file has
    // index 4.
    EXPECT_EQ(items[4].GetAttribute(L"index"), L"4");
    // The fixed items load nothing and change no flag.
    docker->SetSelectedPreset(docker->GetSelectedPreset().GetNextSibling());
    EXPECT_FALSE(docker->IsQueryReady());
}

TEST_F(FindDockerSourcesTest, InNamesOrStylesModeTheNameCriterionEnablesFinding) {
    docker->SetSelectedMode(L"NamesOrStyles");
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 0);
    ASSERT_NE(docker->GetNamesOrStylesDS(), nullptr);
    // This one switch is enough to make the query ready, although no object kind has been chosen.
    docker->GetNamesOrStylesDS()->SetFindByName(1);
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 1);
    EXPECT_TRUE(docker->IsQueryReady());
    // Set by hand so that the return to the properties mode can be seen to clear it.
    CFindInfo::FindInstance()->namesOrStyles = 1;
    docker->SetSelectedMode(L"Properties");
    EXPECT_EQ(CFindInfo::FindInstance()->namesOrStyles, 0u);
}

TEST(FindFillStyleDSTest, OnlyTheFirstStyleTakesProperties) {
    FindFillStyleDS source;
    // The source is built directly and not through a data context, so the test has to run its
    // post-construct step itself.
    source.RunPostConstruct();
    Styles::Style values(Styles::FillStyleCategoryName);
    values.SetProperty(Styles::Fill_Color, L"FF0000");
    // Two calls that must leave the style empty: one addresses a second style, the other gives the
    // first style no values. Only the third call, with index 0 and values, is stored.
    source.SetProperties(1, {{Styles::Fill_Color}}, &values);
    source.SetProperties(0, {{Styles::Fill_Color}}, nullptr);
    EXPECT_TRUE(source.GetStyle().GetProperties().empty());
    source.SetProperties(0, {{Styles::Fill_Color}}, &values);
    EXPECT_EQ(*source.GetStyle().GetProperty(Styles::Fill_Color), L"FF0000");
    EXPECT_EQ(FindFillStyleDS::GetRegisteredName(), FindFillStyleDS::GetRegisteredName());
    EXPECT_EQ(QvoString(FindFillStyleDS::GetRegisteredName()), L"FindFillStyleDS");
}

TEST_F(FindDockerSourcesTest, ChoosingAPageClearsTheReplaceModesCriteria) {
    // Created for its effect on the context alone, ahead of the colour source, so the result is
    // not kept.
    context.GetOrCreateDataSource(L"WReplaceDialogDS");
    auto* colors = dynamic_cast<WReplaceColorDS*>(context.GetOrCreateDataSource(L"WReplaceColorDS")->GetDataSourceBase());
    ASSERT_NE(colors, nullptr);
    colors->ApplyCriteria(true);
    // Asserted first, because the 0 expected after the page change would prove nothing if the
    // entry had never been set.
    ASSERT_EQ(CFindInfo::ReplaceInstance()->uniformFill.replace.fountain, 1u);
    pages->SetSelectedItem(pages->GetFindAndReplaceList().GetChildren()[1]);
    EXPECT_EQ(CFindInfo::ReplaceInstance()->uniformFill.replace.fountain, 0u);
    EXPECT_TRUE(HeldFindPage()->GetColourReplacement()) << "the colour mode is applied to the engine";
}
