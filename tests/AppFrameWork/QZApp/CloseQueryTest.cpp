#include "AppFrameWork/QZApp/CloseAllDocuments.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "CommonUtil/TaskProgress.h"
#include "AppFrameWork/QZView/WQZView.h"

namespace {

// Marks a task of a kind as running for the life of the object.
class RunningTask {
public:
    explicit RunningTask(int kind) : m_kind(kind) { DocumentTaskProgress::BeginTask(kind); }
    ~RunningTask() { DocumentTaskProgress::EndTask(m_kind); }

private:
    int m_kind;
};

}  // namespace

using CloseQuery = DocsTest;

TEST_F(CloseQuery, WithNothingOpenTheApplicationMayClose) { EXPECT_TRUE(app->QueryCloseApplication(false)); }

TEST_F(CloseQuery, UnmodifiedDocumentsAreClosed) {
    app->CreateBlankDocument();
    app->CreateBlankDocument();
    EXPECT_TRUE(app->QueryCloseApplication(false));
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(InOrder({"AfxOleLockApp", "AfxOleUnlockApp"}));
}

TEST_F(CloseQuery, ATaskOfKindFiveRefusesBeforeAnyWindowCloses) {
    app->CreateBlankDocument();
    RunningTask printing(5);
    EXPECT_FALSE(app->QueryCloseApplication(false));
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_FALSE(Contains("AfxOleLockApp"));
}

TEST_F(CloseQuery, ATaskOfKindZeroDoesNotKeepTheApplicationOpen) {
    app->CreateBlankDocument();
    RunningTask other(0);
    EXPECT_TRUE(app->QueryCloseApplication(false));
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(CloseQuery, AModifiedDocumentWhoseQuestionIsCancelledKeepsTheApplicationOpen) {
    WQZDoc* document = app->CreateBlankDocument();
    document->SetModifiedFlag(true);
    EXPECT_FALSE(app->QueryCloseApplication(false));
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(CountMessages(UserMessageKind::Question), 1);
    EXPECT_TRUE(InOrder({"AfxOleLockApp", "AfxOleUnlockApp"}));
}

TEST_F(CloseQuery, AnsweringNoDiscardsTheChangesAndCloses) {
    WQZDoc* document = app->CreateBlankDocument();
    document->SetModifiedFlag(true);
    SetUserAnswerSource([](const UserMessage&, int buttons) {
        EXPECT_EQ(buttons, 3);
        return int(kAnswerNo);
    });
    EXPECT_TRUE(app->QueryCloseApplication(false));
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(CloseQuery, SavingThatCannotBeDoneKeepsTheDocumentOpen) {
    WQZDoc* document = app->CreateBlankDocument();
    document->SetModifiedFlag(true);
    SetUserAnswerSource([](const UserMessage&, int) { return int(kAnswerYes); });
    EXPECT_FALSE(app->QueryCloseApplication(false));
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CloseQuery, SaveOnlyAsksEachDocumentButClosesNone) {
    WQZDoc* first = app->CreateBlankDocument();
    WQZDoc* second = app->CreateBlankDocument();
    first->SetModifiedFlag(true);
    second->SetModifiedFlag(true);
    int asked = 0;
    SetUserAnswerSource([&](const UserMessage&, int) {
        ++asked;
        return int(kAnswerNo);
    });
    EXPECT_TRUE(app->QueryCloseApplication(true));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(DocumentCount(), 2);
}

TEST_F(CloseQuery, TheFirstRefusalEndsSaveAll) {
    WQZDoc* first = app->CreateBlankDocument();
    WQZDoc* second = app->CreateBlankDocument();
    first->SetModifiedFlag(true);
    second->SetModifiedFlag(true);
    int asked = 0;
    SetUserAnswerSource([&](const UserMessage&, int) {
        ++asked;
        return int(kAnswerCancel);
    });
    EXPECT_FALSE(app->SaveAllModified());
    EXPECT_EQ(asked, 1);
}

TEST_F(CloseQuery, AnInPlaceItemOfTheActiveDocumentIsDeactivated) {
    WQZDoc* document = app->CreateBlankDocument();
    WQZView* view = document->GetFirstQZView();
    view->SetInPlaceActiveItem(true);
    RunningTask saving(1);
    EXPECT_FALSE(app->QueryCloseApplication(false));
    EXPECT_FALSE(view->HasInPlaceActiveItem());
}

TEST(CloseQueryTemplateSource, StartsEmptyAndConfirmsOnOk) {
    std::unique_ptr<WOpenTemplateDS> source(CreateOpenTemplateDS(nullptr));
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsConfirmed());
    EXPECT_TRUE(source->GetDlgTitle().IsEmpty());
    EXPECT_EQ(source->GetOpenType(), WOpenTemplateDS::kNewFromTemplate);
    EXPECT_FALSE(source->GetOpenWithContents());
    EXPECT_TRUE(source->GetOpenWithContentsEnabled());
    source->OnOk();
    EXPECT_TRUE(source->IsConfirmed());
}

TEST(CloseQueryTemplateSource, ChoosingEditWithoutContentsAlsoAnnouncesTheContentsFlag) {
    std::unique_ptr<WOpenTemplateDS> source(CreateOpenTemplateDS(nullptr));
    source->ClearPropertyChangeLog();
    source->SetOpenType(WOpenTemplateDS::kEditTemplate);
    EXPECT_FALSE(source->GetOpenWithContentsEnabled());
    ASSERT_EQ(source->GetPropertyChangeLog().size(), 1u);
    EXPECT_EQ(source->GetPropertyChangeLog()[0], L"OpenType,OpenWithContentsEnabled,OpenWithContents");
    source->SetOpenWithContents(true);
    source->ClearPropertyChangeLog();
    source->SetOpenType(WOpenTemplateDS::kNewFromTemplate);
    EXPECT_EQ(source->GetPropertyChangeLog()[0], L"OpenType,OpenWithContentsEnabled");
    source->SetOpenType(7);
    EXPECT_EQ(source->GetOpenType(), WOpenTemplateDS::kNewFromTemplate);
}

TEST(CloseQueryTemplateSource, PublishesItsPropertiesAndCommands) {
    std::unique_ptr<WOpenTemplateDS> source(CreateOpenTemplateDS(nullptr));
    const auto& table = source->GetReflectionTable();
    for (const wchar_t* name : {L"get_DlgTitle", L"get_OpenType", L"put_OpenType", L"get_OpenWithContents",
                                L"put_OpenWithContents", L"get_OpenWithContentsEnabled", L"OnOk", L"OnHelp"})
        EXPECT_NE(table.Find(name), nullptr) << QvoString(name).ToUtf8();
}

TEST_F(CloseQuery, CloseAllClosesNothingWhenASaveQuestionIsCancelled) {
    app->CreateBlankDocument();
    app->CreateBlankDocument()->SetModifiedFlag(true);
    EXPECT_FALSE(CloseAllDocuments(*app));  // no answer: the question is cancelled
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(CountMessages(UserMessageKind::Question), 1);
}

TEST_F(CloseQuery, CloseAllLeavesADocumentWhoseTaskRunsAndSaysSoOnce) {
    WQZDoc* busy = app->CreateBlankDocument();
    WQZDoc* alsoBusy = app->CreateBlankDocument();
    app->CreateBlankDocument();
    auto& tasks = QvoUtl::ITaskProgressMgr::GetInst();
    QvoUtl::ITaskProgress* first = tasks.Create(busy, 3);
    QvoUtl::ITaskProgress* second = tasks.Create(alsoBusy, 3);
    EXPECT_TRUE(CloseAllDocuments(*app));
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_TRUE(app->HasDocument(busy));
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 1);
    tasks.Release(first);
    tasks.Release(second);
}

