/*
 * Drives the contents commands of a container (centre, fit, stretch, fill, lock, remove the frame,
 * select, edit) through the data source and checks their effect on the document. The fixture
 * builds one framed square and leaves its container selected with an empty history, so the tests
 * can count undo steps from zero. The commands take their target from the model's selection, which
 * is why tests change the selection before asking for an enabled state. Questions put to the user
 * are answered from a queue that has to be filled before the command runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/QZApp/ActiveViewObjectsTest.h"
#include "DocEngine/Containers.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectTraits.h"
#include "Framework/Answers.h"
#include "Framework/Warnings/WarningManager.h"
#include "datasources/Cradlet/CradletSource.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

// A 4 in by 2 in frame at the origin holding a 1 in square far off to the right.
class CradletSource : public ActiveViewObjectsTest {
protected:
    // The square has to be the selection when PlaceInside runs, because the call names just the
    // frame and takes the contents from the selection. Afterwards the container is found as the
    // frame's new parent and selected as the target. Clearing the history last keeps these setup
    // edits out of the step counts.
    void SetUp() override {
        ActiveViewObjectsTest::SetUp();
        source.RunPostConstruct();
        frame = Add(SampleDrawing::Rectangle(0, 0, 4_in, 2_in));
        content = Add(SampleDrawing::Rectangle(10_in, 5_in, 1_in, 1_in));
        model->ReplaceSelection({content});
        ASSERT_TRUE(DocumentContainers::PlaceInside(*document, frame));
        container = model->GetParent(frame);
        ASSERT_TRUE(IsContainer(*model, container));
        model->ReplaceSelection({container});
        manager->ClearHistory();
    }
    // Drops answers a test left unused, so that they cannot reply to a question in a later test.
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        ActiveViewObjectsTest::TearDown();
    }
    // A node without drawn bounds gives an empty rectangle instead of throwing.
    Math::Rect Box(const WNodeHandle& node) { return ObjectDrawnBounds(*model, node).value_or(Math::Rect()); }
    // Counts over the whole log of the source, which is not reset between checks, so expected
    // numbers within one test are running totals.
    size_t Announced(const wchar_t* name) {
        size_t count = 0;
        for (const QvoString& names : source.GetPropertyChangeLog())
            if (names == QvoString(name)) ++count;
        return count;
    }

    WCradletDataSource source;
    WNodeHandle frame, content, container;
};

// The square has side 1 and the frame is 4 by 2, so the possible scales are 4/1 = 4 and 2/1 = 2.
// Fitting takes the smaller and gives 2 by 2, filling takes the larger and gives 4 by 4 beyond the
// frame's height, and stretching uses both and gives 4 by 2. The centre must land on the frame's
// centre in each case, within one document unit for rounding.
TEST_F(CradletSource, EachPlacementIsOneStepThatUndoesExactly) {
    struct Case {
        void (WCradletDataSource::*command)();
        double width, height;  // of the contents afterwards, in inches
    } cases[] = {
        {&WCradletDataSource::CenterContents, 1, 1},
        {&WCradletDataSource::FitContentsToFrame, 2, 2},
        {&WCradletDataSource::StretchContentsToFrame, 4, 2},
        {&WCradletDataSource::FillContentsToFrame, 4, 4},
    };
    // Taken once before the loop: each case is undone exactly, so the next one starts from the
    // same geometry.
    const Math::Rect before = Box(content), frameBox = Box(frame);
    for (const Case& c : cases) {
        (source.*c.command)();
        ASSERT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Position Contents"}) << c.width;
        const Math::Rect after = Box(content);
        EXPECT_NEAR(after.Width(), c.width * 1_in, 1) << c.width;
        EXPECT_NEAR(after.Height(), c.height * 1_in, 1) << c.width;
        EXPECT_NEAR(after.Center().x, frameBox.Center().x, 1) << c.width;
        EXPECT_NEAR(after.Center().y, frameBox.Center().y, 1) << c.width;
        EXPECT_EQ(Box(frame), frameBox);
        ASSERT_TRUE(manager->Undo());
        EXPECT_EQ(Box(content), before);
        // Also discards the undone step, so the name list of the next case holds its own step
        // alone.
        manager->ClearHistory();
    }
}

// Goes through selections that do and do not give a target. Without one the enabled states and the
// lock check read 0, and a command called anyway changes nothing.
TEST_F(CradletSource, TheTargetIsTheSelectedContainerOrTheOneHoldingUpToFourSelectedObjects) {
    EXPECT_EQ(source.GetContentsToFrameEnabled(), 1);
    model->ReplaceSelection({frame, content});
    EXPECT_EQ(WCradletDataSource::TargetedContainer(*model), container);

    std::vector<WNodeHandle> more{frame, content};
    // The new squares get the container as parent, so all five objects share it and their number
    // alone is what rules the target out.
    for (int i = 0; i < 3; ++i) more.push_back(Add(SampleDrawing::Rectangle(10_in, 0, 1_in, 1_in), container));
    model->ReplaceSelection(more);  // five
    EXPECT_EQ(source.GetContentsToFrameEnabled(), 0);
    EXPECT_EQ(source.GetLockContentsCheck(), 0);
    source.CenterContents();
    EXPECT_EQ(Steps(), 0u);

    const WNodeHandle loose = Add(SampleDrawing::Rectangle(20_in, 0, 1_in, 1_in));
    model->ReplaceSelection({content, loose});  // not all inside one container
    EXPECT_TRUE(WCradletDataSource::TargetedContainer(*model).IsNull());

    model->BeginChanges();
    // Marks the same container as a symmetry by its property. It was a valid target at the start
    // of the test, so the property is what makes the difference now.
    model->ModifyData(container, [](NodeData& data) { data.properties.edit()[ObjectTraits::kSymmetry] = L"1"; });
    model->EndChanges();
    model->ReplaceSelection({container});
    EXPECT_TRUE(WCradletDataSource::TargetedContainer(*model).IsNull());  // a symmetry is never targeted
    EXPECT_EQ(source.GetRemoveFrameEnabled(), 0);
}

// The written value is ignored and the state flips: writing 1 while locked gives 0, then writing 0
// gives 1. Code that binds a check box to this property must not expect to read back what it
// wrote.
TEST_F(CradletSource, EveryWriteOfTheLockSwitchesItAsOneStep) {
    EXPECT_EQ(source.GetLockContentsCheck(), 1);  // locked unless switched off
    source.SetLockContentsCheck(1);
    EXPECT_EQ(source.GetLockContentsCheck(), 0);
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Lock Contents"});
    source.SetLockContentsCheck(0);
    EXPECT_EQ(source.GetLockContentsCheck(), 1);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(source.GetLockContentsCheck(), 0);
    // Two writes, two announcements: the undo in between changed the lock without adding to this
    // count.
    EXPECT_EQ(Announced(L"LockContentsCheck"), 2u);

    // Without a target nothing is logged, but the write is still announced.
    model->DeselectAll();
    manager->ClearHistory();
    source.SetLockContentsCheck(1);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_EQ(Announced(L"LockContentsCheck"), 3u);
}

// The question appears only while its warning is enabled, so that is asserted first; the queued
// answers are meant for that question.
TEST_F(CradletSource, RemovingAFrameWithContentsAsksFirstAndCancelKeepsIt) {
    ASSERT_TRUE(Framework::WarningManager::GetWarningEnabled(L"RemoveFrameWarning"));
    EXPECT_EQ(source.GetRemoveFrameEnabled(), 1);
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel});
    source.RemoveFrameFromSelected();
    EXPECT_TRUE(model->Contains(container));
    EXPECT_EQ(Steps(), 0u);

    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok});
    source.RemoveFrameFromSelected();
    EXPECT_FALSE(model->Contains(container));
    EXPECT_TRUE(model->Contains(frame));
    EXPECT_TRUE(model->Contains(content));
    // The cancelled attempt left no step behind, so this one belongs to the confirmed removal. It
    // takes away the container and keeps both the frame and the contents as objects.
    EXPECT_EQ(Steps(), 1u);
}

// Selecting the contents leaves the frame out of the selection, and the command is then no longer
// offered.
TEST_F(CradletSource, FramesAreMadeOfOneShapeAndContentsSelected) {
    source.SelectContents();
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{content});
    EXPECT_EQ(source.GetSelectContentsEnabled(), 0);

    const WNodeHandle shape = Add(SampleDrawing::Rectangle(20_in, 0, 1_in, 1_in));
    model->ReplaceSelection({shape});
    EXPECT_EQ(source.GetCreateCradletFrameEnabled(), 1);
    model->ReplaceSelection({shape, content});
    EXPECT_EQ(source.GetCreateCradletFrameEnabled(), 0);
    // Runs although the enabled state has just read 0 for two objects: the command does not
    // consult it.
    source.CreateCradletFrameInSelected();  // the first selected object alone becomes the frame
    EXPECT_TRUE(IsContainer(*model, model->GetParent(shape)));
    EXPECT_EQ(Steps(), 1u);
}

}  // namespace

namespace {

// Editing is offered for a container that holds something besides its frame, while stopping
// depends on an open level and not on the selection.
TEST_F(CradletSource, ContentsEditingStartsOnAFilledContainerAndEndsOnTheOpenLevel) {
    EXPECT_EQ(source.GetCanEditContents(), 1);
    EXPECT_EQ(source.GetCanStopEditContents(), 0);  // no level open
    ASSERT_TRUE(EditContentsLevels::StartEditContents(*document));
    EXPECT_EQ(source.GetCanStopEditContents(), 1);
    ASSERT_TRUE(EditContentsLevels::FinishEditContents(*document));

    const WNodeHandle shape = Add(SampleDrawing::Rectangle(20_in, 0, 1_in, 1_in));
    ASSERT_TRUE(DocumentContainers::CreateEmptyFrame(*document, shape));
    // The shape became the frame of a new container, so its parent is what has to be selected.
    model->ReplaceSelection({model->GetParent(shape)});
    EXPECT_EQ(source.GetCanEditContents(), 0);  // an empty frame has nothing to edit
}

}  // namespace
