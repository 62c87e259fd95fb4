/*
 * Runs the object-data docker as a real window and checks its list, buttons, tooltips, scaling and
 * headers. The tests create the panel, send it the messages a user or the application would cause,
 * and compare the list and the document afterwards. Questions are answered through the answer
 * queue, which must be filled before the command is sent. Changes made to the document from
 * outside, such as an undo or the loss of the active document, are followed by the refresh message
 * before the panel is read.
 */
#include "ObjectDataEditorFixture.h"

#include "AppFunctionalCore/ObjectData/WObjDataDockWnd.h"
#include "Framework/Answers.h"
#include "WindowSkin/WindowPainter.h"
#include "Win32/Gdi.h"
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
    // Held by pointer so that the docker can be destroyed in the middle of the test.
    auto docker = std::make_unique<WObjDataDockWnd>(frame.get());
    ASSERT_TRUE(docker->CreatePanel(nullptr));
    EXPECT_TRUE(docker->IsInitialised());
    ASSERT_NE(docker->GetList(), nullptr);
    EXPECT_EQ(docker->GetList()->GetRowCount(), 1);
    EXPECT_TRUE(docker->GetButton(WObjDataDockWnd::kClearAllButton)->IsWindowEnabled());
    // This free function takes no docker, so it has to reach the list through something the docker
    // leaves behind while it lives.
    SetFocusToDialogItem36404();
    EXPECT_EQ(::GetFocus(), docker->GetList()->GetSafeHwnd());
    ::SetFocus(nullptr);
    // The focus was taken away just before, so the null at the end shows that the second call
    // reached no window.
    docker.reset();
    SetFocusToDialogItem36404();  // the docker is gone: nothing is reached
    EXPECT_EQ(::GetFocus(), nullptr);
}

TEST_F(WObjDataDockWndTest, ClearingAllAsksAndLeavesNoStaleRows) {
    WObjDataDockWnd docker(frame.get());
    ASSERT_TRUE(docker.CreatePanel(nullptr));
    docker.GetList()->SetCurrentSelection(0, 0);
    Answer(Framework::AnswerKind::Cancel);
    // The command is sent as the button would send it. Cancel uses up the queued answer and leaves
    // the value, so the second run needs an answer of its own.
    docker.SendMessage(WM_COMMAND, WObjDataDockWnd::kClearAllButton, 0);
    EXPECT_EQ(Price(), QvoString(L"3"));
    Answer(Framework::AnswerKind::Ok);
    docker.SendMessage(WM_COMMAND, WObjDataDockWnd::kClearAllButton, 0);
    EXPECT_EQ(Price(), QvoString());
    EXPECT_EQ(docker.GetList()->GetColumn(1)->GetText(0), QvoString());  // the row shows the cleared value
    ASSERT_TRUE(TRAUndo(document));
    // The undo changed the document without the panel taking part; the message makes it read the
    // values again.
    docker.SendMessage(WObjDataDockWnd::kRefreshMessage, 0, 0);
    EXPECT_EQ(docker.GetList()->GetColumn(1)->GetText(0), QvoString(L"3"));
    // The button for one field works on the selected row, so a row is selected again after the
    // refresh.
    docker.GetList()->SetCurrentSelection(0, 0);
    Answer(Framework::AnswerKind::Ok);
    docker.SendMessage(WM_COMMAND, WObjDataDockWnd::kClearFieldButton, 0);
    EXPECT_EQ(Price(), QvoString());
}

TEST_F(WObjDataDockWndTest, WithoutADocumentEverythingIsDisabledAndEmpty) {
    WObjDataDockWnd docker(frame.get());
    ASSERT_TRUE(docker.CreatePanel(nullptr));
    // The document goes away after the panel was built, so the controls start out enabled and the
    // refresh has to disable them.
    application->SetActiveDocument(nullptr);
    docker.SendMessage(WObjDataDockWnd::kRefreshMessage, 0, 0);
    EXPECT_EQ(docker.GetList()->GetRowCount(), 0);
    for (int id : {WObjDataDockWnd::kSpreadsheetButton, WObjDataDockWnd::kFieldEditorButton, WObjDataDockWnd::kClearAllButton})
        EXPECT_FALSE(docker.GetButton(id)->IsWindowEnabled());
    EXPECT_FALSE(docker.GetList()->IsWindowEnabled());
}

TEST_F(WObjDataDockWndTest, ButtonsCarryTheirImagesTooltipsAndClicksAndRowsFollowTheDisplaysDensity) {
    WObjDataDockWnd docker(frame.get());
    ASSERT_TRUE(docker.CreatePanel(nullptr));
    WBitmapButton* clearAll = docker.GetButton(WObjDataDockWnd::kClearAllButton);
    EXPECT_EQ(clearAll->GetImageKey(), L"guid://8d085169-5633-fd90-4cb0-1b9e4928856c");
    EXPECT_EQ(clearAll->GetImageSize().cx, 16);
    QvoString tip;
    // The address of tip travels in the message, and the docker writes the text into it. The
    // result 1 says there is a tooltip; the list has none and gives 0.
    EXPECT_EQ(docker.SendMessage(WObjDataDockWnd::kTooltipMessage, WObjDataDockWnd::kClearAllButton, LPARAM(&tip)), 1);
    EXPECT_EQ(tip, L"Clear all data");
    EXPECT_EQ(docker.SendMessage(WObjDataDockWnd::kTooltipMessage, WObjDataDockWnd::kList, LPARAM(&tip)), 0);
    // A click on the button asks the question of its command.
    Framework::AnswerQueue::Clear();
    Answer(Framework::AnswerKind::Cancel);
    // Press and release both fall inside the button at (2, 2); together they make one click.
    clearAll->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    clearAll->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    // An empty queue shows that the click led to the question and that the question took the
    // answer.
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
    EXPECT_EQ(Price(), QvoString(L"3"));
    // A display of twice the density doubles the rows and buttons.
    const int before = docker.GetList()->GetRowHeight();
    // The setting is shared by the whole process and is changed just while the second docker is
    // built. The result is kept in made and checked after the setting is restored, because a
    // failing ASSERT_TRUE leaves the function at once.
    WindowPainter::DisplayDpi() = 192;
    WObjDataDockWnd dense(frame.get());
    const bool made = dense.CreatePanel(nullptr);
    WindowPainter::DisplayDpi() = kScreenDpi;
    ASSERT_TRUE(made);
    EXPECT_EQ(dense.GetList()->GetRowHeight(), 2 * before);
    RECT small{}, large{};
    docker.GetButton(WObjDataDockWnd::kSpreadsheetButton)->GetWindowRect(&small);
    dense.GetButton(WObjDataDockWnd::kSpreadsheetButton)->GetWindowRect(&large);
    EXPECT_EQ(large.right - large.left, 2 * (small.right - small.left));
}

// The first dark column of pixels in the band of rows, from the left; -1 when none.
int FirstInkFromLeft(HDC dc, int left, int right, int top, int bottom) {
    // Goes column by column and stops at the first pixel whose red part is below 128. Black text
    // has 0 and counts, the white ground has 255 and does not; green and blue are not looked at.
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (GetRValue(GetPixel(dc, x, y)) < 128) return x;
    return -1;
}

TEST_F(WObjDataDockWndTest, TheListsHeadersShowTheirTextsFromTheLeftAboveTheRows) {
    WObjDataDockWnd docker(frame.get());
    ASSERT_TRUE(docker.CreatePanel(nullptr));
    WCtrlContainerODMList& list = *docker.GetList();
    ASSERT_EQ(list.GetHeaderHeight(), list.GetRowHeight());
    // HDF_LEFT is zero, so HDF_STRING alone means text aligned to the left; a centred or
    // right-aligned header would have a further bit set.
    EXPECT_EQ(list.GetColumn(0)->GetHeaderFormat(), HDF_STRING);
    EXPECT_EQ(list.GetCellRect(0, 0).top, list.GetHeaderHeight()) << "the first row lies below the headers";
    int column = -1, row = -1;
    // The point's y of 2 lies inside the header band, which takes up the height of one row above
    // row 0.
    EXPECT_FALSE(list.HitTest(POINT{5, 2}, column, row)) << "a click on a header is on no row";
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 400, 100);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, 400, 100};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    list.PaintCells(dc);
    const int width = list.GetColumn(0)->GetViewWidth();
    // The search stays inside the first column and above the rows, so neither another header nor a
    // cell's text can be taken for this one.
    const int ink = FirstInkFromLeft(dc, 0, width, 0, list.GetHeaderHeight());
    EXPECT_GE(ink, 0) << "the name column's header text";
    // Text drawn from the left begins in the first quarter of the column; right-aligned text that
    // is short would begin later.
    EXPECT_LT(ink, width / 4) << "drawn from the left";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteObject(white);
    DeleteDC(dc);
}

}  // namespace
