#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "datasources/AppData/AppDataSource.h"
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

}  // namespace
