/*
 * Checks the duplicate offsets and the duplicate command, from the property put down to the
 * position of the copy. Offsets are put as text through the binding, rounded and limited by the
 * source, and stored in the document as an undoable step. Without a document the same puts go to
 * the defaults for new documents. The command reads the stored offsets, copies the selection and
 * leaves the copy selected, which is how the tests find it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "AppFunctionalCore/ObjectOrdering/DupOffsetDataSource.h"
#include "DocEngine/DocPrefs.h"
#include "OrderingTestFixture.h"

namespace {

using DupOffset = OrderingTestFixture<WDupOffsetDataSource>;

TEST_F(DupOffset, PutsRoundHalfAwayClampToTheBoundsAndRefuseNotANumber) {
    struct Case {
        const wchar_t* put;
        // Halves go away from zero: -10.5 becomes -11, where adding 0.5 and rounding down would
        // give -10. The value -1e300 fits no integer, so it has to be limited before it is
        // converted.
        const wchar_t* stored;
    } cases[] = {{L"10.5", L"11"}, {L"-10.5", L"-11"}, {L"1e12", L"152400000"}, {L"-1e300", L"-152400000"}};
    for (const Case& c : cases) {
        Set(L"DupOffsetX", c.put);
        EXPECT_EQ(Get(L"DupOffsetX"), QvoString(c.stored).ToUtf8()) << QvoString(c.put).ToUtf8();
    }
    // Calls the setter directly with a double. The stored value is still the lower bound left by
    // the last case of the table.
    source->SetDupOffsetX(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Get(L"DupOffsetX"), "-152400000") << "not a number changes nothing";
    EXPECT_EQ(Get(L"MaxDupOffsetY"), "152400000");
    EXPECT_EQ(Get(L"MinDupOffsetX"), "-152400000");
}

TEST_F(DupOffset, AChangeIsOneUndoableStepAndTheValueInForceDoesNothing) {
    const std::string before = Get(L"DupOffsetY");
    Set(L"DupOffsetY", L"5000");
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    EXPECT_TRUE(Announced(L"DupOffsetY"));
    // Emptied so that the next check sees just what the second put announces.
    source->ClearPropertyChangeLog();
    // Rounds to 5000, the value already stored, so there is nothing to log or announce.
    Set(L"DupOffsetY", L"5000.2");
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    EXPECT_FALSE(Announced(L"DupOffsetY"));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Get(L"DupOffsetY"), before);
}

class DupOffsetWithoutDocument : public DocsTest {};

TEST_F(DupOffsetWithoutDocument, PutsChangeTheDefaultsOfNewDocuments) {
    WDupOffsetDataSource source;
    // The source is built by hand here, so the test has to run its second construction step itself
    // before using it.
    source.RunPostConstruct();
    CDocPrefs& defaults = NewDocumentPrefs::GetDefaultDocPrefs();
    // The defaults outlive the test, so the old offset is kept and put back at the end.
    const int kept = defaults.GetDuplicateOffsetX();
    ASSERT_TRUE(Binding::SetProperty(source, L"DupOffsetX", L"1234").ok);
    EXPECT_EQ(defaults.GetDuplicateOffsetX(), 1234);
    EXPECT_EQ(Binding::GetProperty(source, L"DuplicateEnabled").value.ToUtf8(), "0");
    defaults.SetDefaultDuplicateOffsetX(kept);
}

TEST_F(DupOffset, DuplicatingNeedsASelectionWithPrintableText) {
    EXPECT_EQ(Get(L"DuplicateEnabled"), "0");
    const WNodeHandle text = Add(OBJ_ARTISTIC_TEXT);
    Select({text});
    EXPECT_EQ(Get(L"DuplicateEnabled"), "0") << "an empty text";
    EXPECT_TRUE(Announced(L"DuplicateEnabled"));
    // A space followed by "a" has one printable character, and that is enough to enable the
    // command.
    Made([&] { return model->ModifyData(text, [](NodeData& d) { d.geometry.text.edit().text = L" a"; }); });
    Select({text});
    EXPECT_EQ(Get(L"DuplicateEnabled"), "1");
}

TEST_F(DupOffset, TheCopyIsOffsetLosesItsAnchorAndIsOneStep) {
    const WNodeHandle box = Add();
    Made([&] { return model->ModifyData(box, [](NodeData& d) { d.extras.edit().bookmark = L"top"; }); });
    Select({box});
    Set(L"DupOffsetX", L"254000");
    Set(L"DupOffsetY", L"0");
    // Building the box and setting the offsets logged steps too; after this the count covers the
    // duplication alone.
    manager->ClearHistory();
    Run(L"OnDuplicateEx");
    // The command moves the selection to the copy, so the first selected node is the new one; the
    // original keeps its bookmark.
    const WNodeHandle copy = model->GetFirstSelected();
    ASSERT_NE(copy, box);
    EXPECT_EQ(model->GetData(copy)->extras.get().bookmark, L"");
    EXPECT_EQ(model->GetData(box)->extras.get().bookmark, L"top");
    double l0, b0, r0, t0, l1, b1, r1, t1;
    ASSERT_TRUE(box.GetObjectBBox(l0, b0, r0, t0));
    ASSERT_TRUE(copy.GetObjectBBox(l1, b1, r1, t1));
    EXPECT_NEAR(l1 - l0, 254000, 1e-6) << "one inch";
    EXPECT_NEAR(b1 - b0, 0.0, 1e-6);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

TEST_F(DupOffset, OnATurnedPlaneTheOffsetFollowsThePlaneAndStaysStored) {
    const WNodeHandle box = Add();
    Select({box});
    Set(L"DupOffsetX", L"254000");
    Set(L"DupOffsetY", L"0");
    DrawingPlane plane;
    ASSERT_TRUE(plane.SetPlane(90000000, 180000000, 1.0, 1.0));
    // The view gets the address of a local object, and the plane is taken away again before the
    // boxes are measured.
    view->SetDrawingPlane(&plane);
    ASSERT_TRUE(WDupOffsetDataSource::DuplicateSelection(document));
    view->SetDrawingPlane(nullptr);
    double l0, b0, r0, t0, l1, b1, r1, t1;
    ASSERT_TRUE(box.GetObjectBBox(l0, b0, r0, t0));
    ASSERT_TRUE(model->GetFirstSelected().GetObjectBBox(l1, b1, r1, t1));
    EXPECT_NEAR(l1 - l0, 0.0, 1e-3);
    // The offset along X turns into a shift along Y of the same length, 254000; abs leaves open
    // whether it goes up or down. The stored offsets keep their values, so the turn applies to the
    // copy's position alone.
    EXPECT_NEAR(std::abs(b1 - b0), 254000, 1e-3);
    EXPECT_EQ(Get(L"DupOffsetX"), "254000");
    EXPECT_EQ(Get(L"DupOffsetY"), "0");
}

}  // namespace
