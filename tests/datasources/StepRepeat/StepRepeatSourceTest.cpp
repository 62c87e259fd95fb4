/*
 * Checks the step and repeat source from its proposed values to the copies it makes. Values are
 * set by name, corrected by the source and gathered by ValuesToSend; Apply stores them as
 * preferences and copies the selection as one undoable step. The proposed distance depends on the
 * locale, so the fixture fixes the locale before anything else runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/DataContext.h"
#include "datasources/Preferences/StepRepeatPreferences.h"
#include "datasources/StepRepeat/StepRepeatSource.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

using namespace TransactionStepRepeat;

class StepRepeatSourceTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ::setenv("LC_ALL", "en_US.UTF-8", 1);  // inches
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        // The box is made within a transaction and the history is then cleared, so a single undo
        // in a test reaches the step of Apply and not the box.
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 254000, 254000));
        TRALogTransaction(t);
        document->GetTransactionMgr()->ClearHistory();
        frame = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
    }
    void TearDown() override {
        frame.reset();
        ActiveViewTest::TearDown();
        ::unsetenv("LC_ALL");
    }
    // The frame keeps the source it creates, so values set by one call are still there for the
    // next.
    WStepRepeatDataSource& Source() {
        IDataSource* found = frame->GetOrCreateDataSource(L"WStepRepeatDataSource");
        return *dynamic_cast<WStepRepeatDataSource*>(found->GetDataSourceBase());
    }
    void Set(const wchar_t* name, const wchar_t* value) {
        ASSERT_TRUE(Binding::SetProperty(Source(), name, value).ok) << QvoString(name).ToUtf8();
    }
    QvoString Get(const wchar_t* name) { return Binding::GetProperty(Source(), name).value; }

    CDrawModel* model = nullptr;
    WNodeHandle box;
    std::unique_ptr<Framework::DataContext> frame;
};

TEST_F(StepRepeatSourceTest, AFirstRunProposesTwoCopiesAQuarterInchApart) {
    // A quarter inch is 63500 units, which makes 254000 to the inch and 10000 to the millimetre.
    // The metric default of 50000 below is therefore 5 mm.
    EXPECT_EQ(Source().ValuesToSend(), (StepRepeatValues{2, kOffset, 63500, kRight, kOffset, 63500, kBelow}));
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(WStepRepeatDataSource::DefaultDistance(), 50000);
}

TEST_F(StepRepeatSourceTest, ValuesAreRoundedAndKeptWithinWhatAStepTakes) {
    // Copies drop their fraction and stay within 1 to 1000. Distances round halves away from zero,
    // -12.5 to -13 and 12.5 to 13, and stop at 50800000 either way.
    const struct {
        const wchar_t* property;
        const wchar_t* value;
        const wchar_t* expected;
    } cases[] = {
        {L"NumCopies", L"3.9", L"3"},          {L"NumCopies", L"1e9", L"1000"},    {L"NumCopies", L"-4", L"1"},
        {L"DistanceX", L"-12.5", L"-13"},      {L"DistanceX", L"12.5", L"13"},     {L"DistanceX", L"1e300", L"50800000"},
        {L"DistanceY", L"-1e300", L"-50800000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QvoString(c.property).ToUtf8() + " " + QvoString(c.value).ToUtf8());
        Set(c.property, c.value);
        EXPECT_EQ(Get(c.property), c.expected);
    }
    // An unknown mode is ignored and the earlier one stays.
    Set(L"ModeX", L"7");  // no such mode
    EXPECT_EQ(Get(L"ModeX").Left(1), L"1");
}

TEST_F(StepRepeatSourceTest, AnAxisWithoutOffsetSendsNoDistanceButKeepsIt) {
    // Mode 0 is no offset. The distance sent is 0, but the one entered is kept, so it is there
    // again when the mode changes back.
    Set(L"ModeX", L"0");
    Set(L"DistanceX", L"63500");
    EXPECT_EQ(Source().ValuesToSend().horizontalDistance, 0);
    EXPECT_EQ(Get(L"DistanceX"), L"63500");
    EXPECT_EQ(Get(L"DistanceXEnabled"), L"0");
    Set(L"ModeY", L"2");
    EXPECT_EQ(Get(L"DirectionYEnabled"), L"1");
}

TEST_F(StepRepeatSourceTest, AUnitChangeMovesEachDistanceStillAtTheOldDefault) {
    WStepRepeatDataSource& source = Source();
    // Both distances still equal the inch default of 63500, so both move to the metric 50000. A
    // distance that differs from the old unit's default counts as chosen and is left alone, as
    // 70000 is below.
    source.OnDocUnitChange(UNIT_INCHES, UNIT_MILLIMETERS, 1.0);
    EXPECT_EQ(source.ValuesToSend().horizontalDistance, 50000);
    EXPECT_EQ(source.ValuesToSend().verticalDistance, 50000);
    Set(L"DistanceY", L"70000");  // set apart: stays
    source.OnDocUnitChange(UNIT_MILLIMETERS, UNIT_INCHES, 1.0);
    EXPECT_EQ(source.ValuesToSend().horizontalDistance, 63500);
    EXPECT_EQ(source.ValuesToSend().verticalDistance, 70000);
    Set(L"DistanceX", L"70000");
    source.OnDocUnitChange(UNIT_INCHES, UNIT_MILLIMETERS, 1.0);
    EXPECT_EQ(source.ValuesToSend().horizontalDistance, 70000);
}

TEST_F(StepRepeatSourceTest, ApplyStoresTheValuesAndCopiesTheSelectionInOneStep) {
    EXPECT_EQ(Get(L"ApplyEnabled"), L"0");
    model->ReplaceSelection({box});
    EXPECT_EQ(Get(L"ApplyEnabled"), L"1");
    // The box is 254000 wide and the step is just as long, so the copies stand side by side.
    Set(L"NumCopies", L"3");
    Set(L"DistanceX", L"254000");
    Set(L"ModeY", L"0");
    ASSERT_TRUE(Binding::InvokeCommand(Source(), L"Apply").ok);
    const std::vector<WNodeHandle> objects = model->GetChildren(model->GetActiveLayer());
    ASSERT_EQ(objects.size(), 4u);
    // The children are the box and its three copies; the last one begins three steps to the right,
    // at 762000.
    EXPECT_NEAR(ObjectDrawnBounds(*model, objects[3])->left, 3 * 254000, 1e-6);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames(), std::vector<QvoString>{L"Step and Repeat"});
    EXPECT_EQ(QZPrefs::StepRepeat::NumCopies.GetValue(), 3);
    EXPECT_EQ(QZPrefs::StepRepeat::ModeY.GetValue(), kNoOffset);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 1u);
}

}  // namespace
