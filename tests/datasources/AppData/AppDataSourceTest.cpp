#include <gtest/gtest.h>

#include <cmath>

#include "Binding/DataSourceAccess.h"
#include "datasources/AppData/AppDataSource.h"
#include "Math/Units.h"
#include "snapping/SnappingPreferences.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

class ApplicationSource : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        IDataSource* found = frame->GetOrCreateDataSource(L"WAppDataSource");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WAppDataSource*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        QZPrefs::Gravity::SnapToPage.SetValue(false);
        QZPrefs::Gravity::AlignmentGuides.SetValue(false);
        QZPrefs::Gravity::MarginsLockRatio.SetValue(true);
        for (auto* margin : {&QZPrefs::Gravity::MarginsXInch, &QZPrefs::Gravity::MarginsYInch})
            margin->SetValue(kInternalUnitsPerInch / 5);
        DocumentInFrame::TearDown();
    }
    std::string Get(const wchar_t* name) { return Binding::GetProperty(*source, name).value.ToUtf8(); }
    WAppDataSource* source = nullptr;
};

TEST_F(ApplicationSource, FixedValuesAndLimitsInInternalUnits) {
    struct Case {
        const wchar_t* name;
        const char* value;
    } cases[] = {
        {L"SlowIncreaseSpeed", "1"},        {L"MedIncreaseSpeed", "2"},        {L"FastIncreaseSpeed", "4"},
        {L"DisplayUnitsForRoundedInt", "17"}, {L"AngleUnits", "11"},          {L"IsSnapToGuidelinesAvail", "1"},
        {L"NudgeOffsetMin", "10"},          {L"NudgeOffsetMax", "152400000"},  {L"DuplicateOffsetXMin", "-152400000"},
        {L"DuplicateOffsetYMin", "-152400000"}, {L"DuplicateOffsetXMax", "152400000"},
        {L"DuplicateOffsetYMax", "152400000"}, {L"DuplicateOffsetBlank", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Get(c.name), c.value) << QvoString(c.name).ToUtf8();
    EXPECT_FALSE(Binding::SetProperty(*source, L"NudgeOffsetMax", L"1").ok);
}

TEST_F(ApplicationSource, TheToolboxAndTheDocumentFollowTheActiveDocument) {
    EXPECT_EQ(Get(L"DocumentAvailable"), "1");
    EXPECT_EQ(Get(L"ToolboxEnable"), "1");
    EXPECT_EQ(Get(L"TextObjectEnable"), "0") << "one rectangle";
    application->SetActiveDocument(nullptr);
    for (const wchar_t* name : {L"DocumentAvailable", L"ToolboxEnable", L"TextObjectEnable"})
        EXPECT_EQ(Get(name), "0") << QvoString(name).ToUtf8();
}

TEST_F(ApplicationSource, AlignmentGuideSwitchesWriteTheirPreferencesAndAnnounceEveryPut) {
    ASSERT_TRUE(QZPrefs::Gravity::AlignmentGuides.IsAttached());
    source->ClearPropertyChangeLog();
    EXPECT_TRUE(Binding::SetProperty(*source, L"AlignmentGuides", L"5").ok);
    EXPECT_TRUE(QZPrefs::Gravity::AlignmentGuides.GetValue());
    EXPECT_EQ(Get(L"AlignmentGuideMarginsEnable"), "1");
    EXPECT_TRUE(Binding::SetProperty(*source, L"AlignmentGuides", L"1").ok);
    EXPECT_TRUE(Binding::SetProperty(*source, L"SnapToPage", L"1").ok);
    EXPECT_EQ(Get(L"SnapToPage"), "1");
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"AlignmentGuides,AlignmentGuideMarginsEnable", L"AlignmentGuides,AlignmentGuideMarginsEnable",
                                      L"SnapToPage,IsAllSnapEnabled,IsNoneSnapEnabled"}));
}

TEST_F(ApplicationSource, ALockedMarginKeepsTheRatioAndEveryPutRoundsHalfAwayFromZero) {
    using namespace QZPrefs::Gravity;
    ASSERT_TRUE(MarginsXInch.IsAttached());
    MarginsXInch.SetValue(50000);
    MarginsYInch.SetValue(25000);
    source->ClearPropertyChangeLog();
    source->SetAlignmentGuideMarginsX(80000.4);
    EXPECT_EQ(MarginsXInch.GetValue(), 80000);
    EXPECT_EQ(MarginsYInch.GetValue(), 40000);
    EXPECT_EQ(source->GetPropertyChangeLog(), (std::vector<QvoString>{L"AlignmentGuideMarginsY", L"AlignmentGuideMarginsX"}));

    MarginsYInch.SetValue(0);
    source->SetAlignmentGuideMarginsX(30000);
    EXPECT_EQ(MarginsYInch.GetValue(), 30000) << "a margin of 0 follows the value itself";
    MarginsXInch.SetValue(0);
    source->SetAlignmentGuideMarginsX(1000);
    EXPECT_EQ(MarginsYInch.GetValue(), 30000) << "no ratio from a margin of 0: the other stays";

    source->SetMarginsLocked(0);
    struct Case {
        double put;
        long stored;
    } cases[] = {{-0.5, -1}, {0.49, 0}, {25399.5, 25400}, {1e300, 152400000}, {-1e300, -152400000}};
    for (const Case& c : cases) {
        source->SetAlignmentGuideMarginsY(c.put);
        EXPECT_EQ(MarginsYInch.GetValue(), c.stored) << c.put;
    }
    source->SetAlignmentGuideMarginsY(std::nan(""));
    EXPECT_EQ(MarginsYInch.GetValue(), -152400000) << "not a number changes nothing";
    EXPECT_EQ(MarginsXInch.GetValue(), 1000) << "unlocked: X stays";
}

}  // namespace
