/*
 * Exercises the application's clipboard manager: copying a selection, clearing the clipboard when
 * a document closes, dragging, listing class identifiers and running an operation under the wait
 * cursor. The fixture starts each test with a blank document and one selected box, so that
 * CopyObjectToClipboard and StartDrag have something to offer. Callbacks stand in for the user's
 * answers and for the drag loop and record what they receive. Preferences, drag runner and
 * clipboard are shared between tests, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Cursor.h"
#include "MFC/ModuleState.h"
#include "services/Clipboard/CompatibleObjects.h"
#include "services/Clipboard/OleDrag.h"
#include "services/Clipboard/WClipboardManager.h"
#include "services/Preferences/ClipboardPreferences.h"
#include "../../platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

class ClipboardManager : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // With user control off, ClearApplicationClipboard drops the data without asking, so the
        // tests that count questions or expect data to stay need it on.
        AfxOleSetUserCtrl(TRUE);
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        CDrawModel& model = *document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Box");
        box = model.CreateNode(model.GetActiveLayer(), SampleDrawing::Rectangle(1_in, 1_in, 1_in, 2_in));
        TRALogTransaction(t);
        model.Select(box);
    }
    void TearDown() override {
        QZPrefs::ShowLeaveDataOnClipboardDialog.SetValue(false);
        QZPrefs::LeaveDataOnClipboardByDefault.SetValue(true);
        SetOleDragRunner({});
        // The clipboard is emptied before the base fixture goes, because its data are rendered on
        // request and may still need the document.
        QvoClip::EmptyClipboard();
        DocsTest::TearDown();
    }
    WClipboardManager& Manager() { return *app->GetClipboardManager(); }

    // Created and closed through the application, not deleted here; a test that closes it sets
    // this to null.
    WQZDoc* document = nullptr;
    WNodeHandle box;
};

TEST_F(ClipboardManager, CopyMakesTheManagerHoldTheDocumentsData) {
    EXPECT_EQ(Manager().GetClipboardDocument(), nullptr);
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    EXPECT_EQ(GetApplicationClipboardManager(), &Manager());
    EXPECT_EQ(Manager().GetClipboardDocument(), document);
    EXPECT_NE(QvoClip::GetClipboardDataObject(), nullptr);

    document->GetDrawModel()->DeselectAll();
    EXPECT_FALSE(CopyObjectToClipboard(document, 0, nullptr));
    EXPECT_FALSE(CopyObjectToClipboard(nullptr, 0, nullptr));
}

TEST_F(ClipboardManager, ClosingTheDocumentLeavesOrEmptiesTheClipboardAsSet) {
    // Without asking, the leave preference decides; when asked, the answer decides. Every row sets
    // answer and preference against each other, so {true, false, kAnswerYes} keeps the data
    // although the preference says to drop them.
    struct Case {
        bool ask, leave;
        int answer;  // what the user answers when asked
        bool kept, asked;
    } cases[] = {
        {false, true, kAnswerNo, true, false},
        {false, false, kAnswerYes, false, false},
        {true, false, kAnswerYes, true, true},
        {true, true, kAnswerNo, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ask " << c.ask << " leave " << c.leave);
        QZPrefs::ShowLeaveDataOnClipboardDialog.SetValue(c.ask);
        QZPrefs::LeaveDataOnClipboardByDefault.SetValue(c.leave);
        int questions = 0;
        SetUserAnswerSource([&](const UserMessage&, int buttons) {
            ++questions;
            EXPECT_EQ(buttons, 4);
            return c.answer;
        });
        ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
        // The journal is emptied after the copy, so that a RenderDelayedData entry found below can
        // only come from the clearing.
        ClearJournal();
        ClearApplicationClipboard(&Manager(), document);
        EXPECT_EQ(QvoClip::GetClipboardDataObject() != nullptr, c.kept);
        // Data that stay are rendered during the clearing, while their document is still there;
        // data that are dropped are not.
        EXPECT_EQ(Contains("QvoClip::RenderDelayedData"), c.kept);
        EXPECT_EQ(questions, c.asked ? 1 : 0);
        // The manager gives up its item either way, even when the data stay on the clipboard.
        EXPECT_EQ(Manager().GetItem(), nullptr);
    }
}

TEST_F(ClipboardManager, DataLeftOnTheClipboardOutliveTheirDocument) {
    QZPrefs::ShowLeaveDataOnClipboardDialog.SetValue(false);
    QZPrefs::LeaveDataOnClipboardByDefault.SetValue(true);
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    ASSERT_TRUE(document->Close(0));  // the close leaves the data on the clipboard
    document = nullptr;
    const std::shared_ptr<const QvoClip::DataObject> data = QvoClip::GetClipboardDataObject();
    ASSERT_TRUE(data);
    // Each offered format must still give its block with the document gone, so none may depend on
    // it any longer.
    for (UINT format : data->GetFormats()) EXPECT_TRUE(data->GetData(format)) << format;
}

TEST_F(ClipboardManager, OnlyTheDataOfTheClosingDocumentAreTouched) {
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    ClearApplicationClipboard(&Manager(), other);
    EXPECT_NE(Manager().GetItem(), nullptr);
    EXPECT_NE(QvoClip::GetClipboardDataObject(), nullptr);

    // Under automation (no user control) the data go without asking.
    AfxOleSetUserCtrl(FALSE);
    ClearApplicationClipboard(&Manager(), document);
    AfxOleSetUserCtrl(TRUE);
    EXPECT_EQ(QvoClip::GetClipboardDataObject(), nullptr);
    EXPECT_EQ(Manager().GetItem(), nullptr);
}

TEST_F(ClipboardManager, ADragOffersTheSelectionsSizeAndGrabOffset) {
    WQZView view(document);
    WQZView otherView(app->CreateBlankDocument());
    OleDragRequest seen;
    // Both start at the wrong answer, so the test fails if the runner is not called.
    bool sameDocument = false, otherDocument = true;
    unsigned effect = kDropEffectNone;
    // IsDragFromSameDocument is asked inside the runner because it holds only while the drag runs;
    // after StartDrag it answers false for the same view.
    SetOleDragRunner([&](const OleDragRequest& request) {
        seen = request;
        sameDocument = IsDragFromSameDocument(&view);
        otherDocument = IsDragFromSameDocument(&otherView);
        return effect;
    });
    // A box of 1 x 2 inches grabbed half an inch from its left and a
    // quarter from its lower edge; HIMETRIC counts hundredths of a millimetre.
    const ClipboardPoint grab{int(1.5_in), int(1.25_in)};
    // The box spans 1 to 2 inches across and 1 to 3 inches up. With 2540 HIMETRIC units to the
    // inch, the offsets are (1.5 - 1) * 2540 = 1270 and (1.25 - 1) * 2540 = 635. A drag that ends
    // with no effect answers 1.
    EXPECT_EQ(Manager().StartDrag(&view, grab, 0), 1);
    EXPECT_EQ(seen.width, 2540);
    EXPECT_EQ(seen.height, 5080);
    EXPECT_EQ(seen.offsetX, 1270);
    EXPECT_EQ(seen.offsetY, 635);
    EXPECT_TRUE(sameDocument);
    EXPECT_FALSE(otherDocument);
    EXPECT_FALSE(IsDragFromSameDocument(&view));
    ClipboardPoint start;
    Manager().GetDragStartPoint(start);
    EXPECT_EQ(start, grab);
    // The drag offers what a copy offers, the drop renders what it takes, and
    // the clipboard stays as it was.
    ASSERT_TRUE(seen.data);
    EXPECT_FALSE(seen.data->IsClipboard());
    EXPECT_TRUE(seen.data->IsDataAvailable(QvoClip::formats::Tessaline()));
    EXPECT_TRUE(seen.data->GetData(QvoClip::formats::EnhancedMetafile()));
    EXPECT_EQ(QvoClip::GetClipboardDataObject(), nullptr);

    // Grabbed outside the selection: no offset. A drop with effect answers 0.
    effect = kDropEffectCopy;
    EXPECT_EQ(StartOleItemDragDrop(&view, {0, 0}, 0), 0);
    EXPECT_EQ(seen.offsetX, 0);
    EXPECT_EQ(seen.offsetY, 0);
    EXPECT_EQ(StartOleItemDragDrop(nullptr, {0, 0}, 0), 0);
}

TEST_F(ClipboardManager, CompatibleClassIdentifiersComeAsAnArray) {
    std::vector<GUID> expected;
    app->GetCompatibleObjectClsids(expected);
    int count = -1;
    std::unique_ptr<GUID[]> array = GetCompatibleObjectClsids(count);
    // The count must match before the loop indexes the plain array, which carries no length.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i) EXPECT_EQ(array[i], expected[size_t(i)]);
}

class Operation : public IClipboardOperation {
public:
    long Run(unsigned flags) override {
        cursor = Framework::GetCursor();
        // The upper half of the flags comes back as the result, so 0x8000 from RunWithWaitCursor
        // shows what the manager passed there.
        return static_cast<long>(flags >> 16);
    }
    QvoString cursor;
};

TEST_F(ClipboardManager, LongOperationsRunUnderTheWaitCursor) {
    // Starting from a different cursor makes both the change and its restoring visible.
    Framework::SetCursor(L"IDC_ARROW");
    Operation operation;
    EXPECT_EQ(Manager().RunWithWaitCursor(&operation), 0x8000);
    EXPECT_EQ(operation.cursor, L"IDC_WAIT");
    EXPECT_EQ(Framework::GetCursor(), L"IDC_ARROW");
    EXPECT_EQ(Manager().RunWithWaitCursor(nullptr), 0);
}

}  // namespace
