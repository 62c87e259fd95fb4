/*
 * Drags and drops data on a view and checks what the drop target accepts, shows and creates. A
 * drag runs through OnDragEnter, OnDragOver and then OnDragLeave or a drop, and the dotted
 * feedback polygon must be gone at its end. Test pictures differ in pixel size, so the width of
 * the new object reveals which source was used. The console verb "drop" is tested with an active
 * view, where it imports, and without one, where it opens a document.
 */
#include <gtest/gtest.h>

#include "../Paste/PasteTestData.h"
#include "Framework/ConsoleVerbs.h"
#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Tools/ObjectGeometry.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"
#include "Win32/Clipboard.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace QvoClip;
using namespace unit_literals;

namespace {

class ViewDrop : public ActiveViewTest {
protected:
    // The base class creates the document, so the model can be fetched only after its SetUp.
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
    }
    // The menu chooser is global and may hold a lambda that refers to a finished test's locals, so
    // it is reset. The target is forgotten while the view it belongs to still exists.
    void TearDown() override {
        QvoComponent::MenuMgr::SetChooser({});
        ForgetViewDropTarget(view);
        ActiveViewTest::TearDown();
    }
    std::vector<WNodeHandle> Objects() { return model->GetChildren(model->GetActiveLayer()); }
    // An index past the last object throws from at() instead of reading outside the list.
    std::optional<DocumentRect> BoxOf(size_t i) { return ObjectBounds(*model, Objects().at(i)); }

    CDrawModel* model = nullptr;
};

TEST_F(ViewDrop, ADroppedPictureIsImportedAtTheDropPoint) {
    const QvoString path = home.Wide("drop.png");
    ASSERT_TRUE(PasteTestData::WritePicture(path, 4, 2));
    const POINT point{120, 80};
    ASSERT_TRUE(DropFilesOnView(view, point, {path}));
    ASSERT_EQ(Objects().size(), 1u);
    const DocumentPoint at = view->DeviceToDocument(point.x, point.y);
    std::optional<DocumentRect> box = BoxOf(0);
    ASSERT_TRUE(box);
    // Files are placed at whole document units.
    EXPECT_NEAR((box->left + box->right) / 2, at.x, 1.0);
    EXPECT_NEAR((box->top + box->bottom) / 2, at.y, 1.0);
    // A completed drop has to end the drag as a leave would: no feedback left and no drag in
    // progress.
    EXPECT_FALSE(GetViewDropTarget(view)->IsFeedbackShown());
    EXPECT_FALSE(WQZViewDropTarget::IsDragInProgress());
}

TEST_F(ViewDrop, DataNoPathTakesIsRefused) {
    WQZViewDropTarget* target = GetViewDropTarget(view);
    auto data = PasteTestData::Data();
    data->SetData(RegisterClipboardFormatW(L"Unknown Stuff"), {1});
    EXPECT_EQ(target->OnDragEnter(DataPtr(data), 0, POINT{5, 5}), DROPEFFECT_NONE);
    EXPECT_FALSE(target->IsFeedbackShown());
    // A file that does not exist is refused as well, and neither attempt may leave an object
    // behind.
    EXPECT_FALSE(DropFilesOnView(view, POINT{5, 5}, {home.Wide("missing.txt")}));
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ViewDrop, ADragThatOnlyPassesLeavesNothingBehind) {
    WQZViewDropTarget* target = GetViewDropTarget(view);
    auto data = PasteTestData::Data();
    data->SetData(formats::UnicodeText(), MakeUtf16Text(L"passing"));
    EXPECT_EQ(target->OnDragEnter(DataPtr(data), 0, POINT{5, 5}), DROPEFFECT_COPY);
    EXPECT_TRUE(target->IsFeedbackShown());
    // The dragged extent shows as a dotted polygon among the view's feedback
    // objects, and follows the pointer.
    const std::shared_ptr<Transient::IObjectMgr> feedback = view->GetTransientObjectMgr();
    const Transient::TransientPolygon* polygon = target->GetFeedbackPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(feedback->IsObjectRegistered(polygon));
    target->OnDragOver(DataPtr(data), 0, POINT{60, 40});
    ASSERT_EQ(polygon->GetPoints().size(), 4u);
    const DocumentPoint centre = view->DeviceToDocument(60, 40);
    // Points 0 and 2 are opposite corners, so their average is the centre of the polygon, which
    // has to lie under the pointer. The pointer was fetched before OnDragOver, so the same polygon
    // object is moved and not replaced.
    EXPECT_NEAR((polygon->GetPoints()[0].x + polygon->GetPoints()[2].x) / 2, centre.x, 1e-6);
    EXPECT_NEAR((polygon->GetPoints()[0].y + polygon->GetPoints()[2].y) / 2, centre.y, 1e-6);
    EXPECT_EQ(target->OnDragScroll(0, POINT{5, 5}), DROPEFFECT_SCROLL);
    target->OnDragLeave();
    EXPECT_FALSE(target->IsFeedbackShown());
    EXPECT_EQ(target->GetFeedbackPolygon(), nullptr);
    EXPECT_EQ(feedback->GetObjectCount(), 0);
    EXPECT_TRUE(Objects().empty());
    // A docker object over the view lets it not scroll.
    data->SetData(formats::DockerObject(), {1});
    // The data still holds its text too; the docker format alone turns the scroll effect off.
    target->OnDragEnter(DataPtr(data), 0, POINT{5, 5});
    EXPECT_EQ(target->OnDragScroll(0, POINT{5, 5}), 0u);
    target->OnDragLeave();
}

TEST_F(ViewDrop, TheRightButtonMenuKeepsImportAndPasteAsApart) {
    const QvoString path = home.Wide("file.png");
    ASSERT_TRUE(PasteTestData::WritePicture(path, 4, 2));
    const QvoString other = home.Wide("other.png");
    ASSERT_TRUE(PasteTestData::WritePicture(other, 6, 3));
    auto data = PasteTestData::Data();
    // Two sources in one data object: the file list names the picture 4 pixels wide, the PNG bytes
    // come from the one 6 pixels wide.
    data->SetData(formats::DroppedFiles(), MakeFileList({path}));
    data->SetData(formats::PNG(), PasteTestData::ReadBytes(other));
    WQZViewDropTarget* target = GetViewDropTarget(view);
    std::vector<UINT> formatsOfCommands;
    const auto items = target->BuildDropMenu(DataPtr(data), formatsOfCommands);
    std::vector<UINT> ids;
    for (const auto& item : items)
        if (!item.IsSeparator()) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<UINT>{DropMenuCommand::kImport, DropMenuCommand::kFirstPasteFormat, DropMenuCommand::kCancel}));
    // The single paste command on the menu belongs to the single entry here. The file list is not
    // offered as a paste format, because it has its own import command.
    ASSERT_EQ(formatsOfCommands, (std::vector<UINT>{formats::PNG()}));

    struct Case {
        UINT choice;
        uint32_t effect;
        double width;  // of the object made; 0: none
    } cases[] = {
        {DropMenuCommand::kFirstPasteFormat, DROPEFFECT_COPY, 6_px},  // pastes the data, never imports the file
        {DropMenuCommand::kImport, DROPEFFECT_COPY, 4_px},
        {DropMenuCommand::kCancel, DROPEFFECT_NONE, 0},
        {999, DROPEFFECT_NONE, 0},  // not in the menu
    };
    for (const Case& c : cases) {
        const size_t before = Objects().size();
        // The chooser answers for the user. It captures the current case by reference, so it is
        // set anew in each round.
        QvoComponent::MenuMgr::SetChooser([&](const auto&, POINT) { return c.choice; });
        EXPECT_EQ(target->OnDropEx(DataPtr(data), DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, POINT{50, 50}),
                  c.effect)
            << c.choice;
        if (c.width == 0) {
            EXPECT_EQ(Objects().size(), before);
        } else {
            ASSERT_EQ(Objects().size(), before + 1);
            // New objects are appended, so the former count is the index of the one just made.
            EXPECT_DOUBLE_EQ(BoxOf(before)->Width(), c.width);
        }
    }
}

TEST_F(ViewDrop, TheDropVerbChecksItsWords) {
    const Framework::ConsoleVerb* verb = Framework::FindConsoleVerb(L"drop");
    ASSERT_NE(verb, nullptr);
    // The verb returns an empty text on success and a message otherwise. Too few words and a
    // coordinate that is no number are both refused.
    EXPECT_FALSE((*verb)({L"1", L"2"}).IsEmpty());
    EXPECT_FALSE((*verb)({L"x", L"2", L"a.png"}).IsEmpty());
    const QvoString path = home.Wide("verb.png");
    ASSERT_TRUE(PasteTestData::WritePicture(path, 2, 2));
    // The verb takes no view as an argument; it works on the active one.
    view->Activate();
    EXPECT_TRUE((*verb)({L"10", L"10", path}).IsEmpty());
    EXPECT_EQ(Objects().size(), 1u);
}

}  // namespace

namespace {

class DropWithoutView : public DocsTest {};

TEST_F(DropWithoutView, DroppedFilesOpenAsDocuments) {
    const Framework::ConsoleVerb* verb = Framework::FindConsoleVerb(L"drop");
    ASSERT_NE(verb, nullptr);
    // Without this precondition the verb would import into a view instead of opening a document.
    ASSERT_EQ(GetActiveQZView(), nullptr);
    const QvoString path = home.Wide("alone.png");
    ASSERT_TRUE(PasteTestData::WritePicture(path, 2, 2));
    EXPECT_TRUE((*verb)({L"10", L"10", path}).IsEmpty());
    EXPECT_EQ(DocumentCount(), 1);
}

}  // namespace
