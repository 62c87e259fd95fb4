#include "ObjectDataEditorFixture.h"

#include "AppFunctionalCore/ObjectData/WObjDataDockWnd.h"
#include "Win32/Windows.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

namespace {

class WObjDataDockWndTest : public ObjectDataEditorFixture {
protected:
    void SetUp() override {
        ObjectDataEditorFixture::SetUp();
        ObjectDataField price;
        price.name = L"Price", price.flags = ObjectDataFieldFlags::kDocumentDefaults, price.sortOrder = 1;
        ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, price));
        ASSERT_TRUE(USDSaveModifiedFieldValue(document, USDGetFieldNameKey(L"Price"), L"3"));
    }
    QvoString Price() { return USDGetUserDataValueAsString(document, box, USDGetFieldNameKey(L"Price")); }
};

TEST_F(WObjDataDockWndTest, ThePanelListsTheSelectionsFieldsAndForgetsItsWindowWhenItGoes) {
    auto docker = std::make_unique<WObjDataDockWnd>(frame.get());
    ASSERT_TRUE(docker->CreatePanel(nullptr));
    EXPECT_TRUE(docker->IsInitialised());
    ASSERT_NE(docker->GetList(), nullptr);
    EXPECT_EQ(docker->GetList()->GetRowCount(), 1);
    EXPECT_TRUE(docker->GetButton(WObjDataDockWnd::kClearAllButton)->IsWindowEnabled());
    SetFocusToDialogItem36404();
    EXPECT_EQ(::GetFocus(), docker->GetList()->GetSafeHwnd());
    ::SetFocus(nullptr);
    docker.reset();
    SetFocusToDialogItem36404();  // the docker is gone: nothing is reached
    EXPECT_EQ(::GetFocus(), nullptr);
}

TEST_F(WObjDataDockWndTest, ClearingAllAsksAndLeavesNoStaleRows) {
    WObjDataDockWnd docker(frame.get());
    ASSERT_TRUE(docker.CreatePanel(nullptr));
    docker.GetList()->SetCurrentSelection(0, 0);
    Answer(Framework::AnswerKind::Cancel);
    docker.SendMessage(WM_COMMAND, WObjDataDockWnd::kClearAllButton, 0);
    EXPECT_EQ(Price(), QvoString(L"3"));
    Answer(Framework::AnswerKind::Ok);
    docker.SendMessage(WM_COMMAND, WObjDataDockWnd::kClearAllButton, 0);
    EXPECT_EQ(Price(), QvoString());
    EXPECT_EQ(docker.GetList()->GetColumn(1)->GetText(0), QvoString());  // the row shows the cleared value
    ASSERT_TRUE(TRAUndo(document));
    docker.SendMessage(WObjDataDockWnd::kRefreshMessage, 0, 0);
    EXPECT_EQ(docker.GetList()->GetColumn(1)->GetText(0), QvoString(L"3"));
    docker.GetList()->SetCurrentSelection(0, 0);
    Answer(Framework::AnswerKind::Ok);
    docker.SendMessage(WM_COMMAND, WObjDataDockWnd::kClearFieldButton, 0);
    EXPECT_EQ(Price(), QvoString());
}

TEST_F(WObjDataDockWndTest, WithoutADocumentEverythingIsDisabledAndEmpty) {
    WObjDataDockWnd docker(frame.get());
    ASSERT_TRUE(docker.CreatePanel(nullptr));
    application->SetActiveDocument(nullptr);
    docker.SendMessage(WObjDataDockWnd::kRefreshMessage, 0, 0);
    EXPECT_EQ(docker.GetList()->GetRowCount(), 0);
    for (int id : {WObjDataDockWnd::kSpreadsheetButton, WObjDataDockWnd::kFieldEditorButton, WObjDataDockWnd::kClearAllButton})
        EXPECT_FALSE(docker.GetButton(id)->IsWindowEnabled());
    EXPECT_FALSE(docker.GetList()->IsWindowEnabled());
}

}  // namespace
