#include "AppFunctionalCore/SelectionInfo/SelectionInfoSource.h"

#include <gtest/gtest.h>

#include "AppFunctionalCore/DocumentInFrame.h"
#include "Binding/DataSourceAccess.h"

namespace {

class SelectionInfoSourceTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        auto* own = dynamic_cast<Framework::DataContext*>(document->GetOwnDataContext());
        ASSERT_NE(own, nullptr);
        IDataSource* created = own->GetOrCreateDataSource(L"SelectionInfoDatasource");
        ASSERT_NE(created, nullptr);
        source = dynamic_cast<SelectionInfoDatasource*>(created->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    QvoString Get(const wchar_t* property) { return Binding::GetProperty(*source, property).value; }
    // The selection's notice drives the refresh.
    std::vector<QvoString> SelectBox() {
        source->ClearPropertyChangeLog();
        document->GetDrawModel()->Select(box);
        return source->GetPropertyChangeLog();
    }
    std::vector<QvoString> Refresh() {
        source->ClearPropertyChangeLog();
        source->OnSelectionChange();
        return source->GetPropertyChangeLog();
    }
    static bool Has(const std::vector<QvoString>& log, const wchar_t* name) {
        return std::find(log.begin(), log.end(), QvoString(name)) != log.end();
    }

    SelectionInfoDatasource* source = nullptr;
};

// Facts asked at every read, each announced on every full refresh.
constexpr size_t kLiveFacts = 39;

TEST_F(SelectionInfoSourceTest, KeptFactsAreAnnouncedOnlyWhenTheyChange) {
    const auto first = SelectBox();
    EXPECT_TRUE(Has(first, L"NumSelected"));
    EXPECT_TRUE(Has(first, L"AnyObjectSelected"));
    EXPECT_TRUE(Has(first, L"AnySelectedIsVector"));
    EXPECT_FALSE(Has(first, L"AnySelectedIsBitmap"));
    EXPECT_TRUE(Has(first, L"ObjectScaleX,ObjectScaleY"));
    EXPECT_FALSE(Has(first, L"IsEditTextUIEnabled"));
    EXPECT_FALSE(Has(first, L"IsActiveLayerEditable"));
    EXPECT_EQ(first.front(), L"NumSelected");
    EXPECT_EQ(first.back(), L"AnySelectedClosedSubpaths");
    EXPECT_EQ(Get(L"NumSelected"), L"1");
    EXPECT_EQ(Get(L"AnySelectedIsVector"), L"1");
    EXPECT_EQ(Get(L"ObjectScaleX"), Binding::GetProperty(*source, L"ObjectScaleY").value);
    EXPECT_EQ(Get(L"ObjectScaleX").ToUtf8().substr(0, 1), "2");

    const auto second = Refresh();
    EXPECT_FALSE(Has(second, L"NumSelected"));
    EXPECT_EQ(second.size(), kLiveFacts + 1);  // and the scale pair
}

TEST_F(SelectionInfoSourceTest, ReactionsWaitWhileAnotherDocumentIsActive) {
    application->SetActiveDocument(other);
    EXPECT_TRUE(SelectBox().empty());
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(Get(L"NumSelected"), L"0");      // kept from the last refresh
    EXPECT_EQ(Get(L"IsEnableObjectLocking"), L"1");  // asked of the analysis now
    EXPECT_EQ(Get(L"IsEditTextUIEnabled"), L"1");
    source->ClearPropertyChangeLog();
    source->OnCurveEditedChange();
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
    application->SetActiveDocument(document);
    source->OnCurveEditedChange();
    EXPECT_EQ(source->GetPropertyChangeLog(), std::vector<QvoString>{L"IsValidCropBitmapSelection"});
}

TEST_F(SelectionInfoSourceTest, EveryPropertyIsReadOnly) {
    for (const auto& entry : source->GetReflectionTable().Entries()) EXPECT_FALSE(entry.name.StartsWith(L"put_")) << entry.name.ToUtf8();
    EXPECT_FALSE(Binding::SetProperty(*source, L"NumSelected", L"3").ok);
}

}  // namespace
