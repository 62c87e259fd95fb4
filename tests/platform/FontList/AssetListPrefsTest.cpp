// The asset list's preference group definitions and the text form of the
// double and JSON-array preferences they make.
#include <gtest/gtest.h>

#include <cmath>

#include "FontList/AssetListPrefs.h"
#include "Preferences/GenericPrefs.h"

using QvoPref::Detail::BadConversion;
using QvoPref::Detail::ConversionPolicy;

TEST(AssetListPrefsTest, TheFontListGroupHoldsTheCommonDefinitionsAndItsOwn) {
    const auto group = DefineFontListBoolPrefs(L"FontList.TextProperties");
    EXPECT_EQ(group->GetName(), L"FontList.TextProperties");
    EXPECT_EQ(group->GetDefinitions().size(), 17u);
    bool byFamily = false;
    ASSERT_TRUE(group->Find(L"GroupByFamily"));
    EXPECT_TRUE(group->Find(L"GroupByFamily")->GetDefault(byFamily));
    EXPECT_TRUE(byFamily) << "the font list's definition replaces the common one";
    double scale = 0, limit = 0, exponent = 0;
    EXPECT_TRUE(group->Find(L"AssetScaleFactor")->GetDefault(scale));
    EXPECT_TRUE(group->Find(L"AssetScaleFactorMaxLimit")->GetDefault(limit));
    EXPECT_TRUE(group->Find(L"AssetScaleFactorExponent")->GetDefault(exponent));
    EXPECT_NEAR(std::pow(exponent, scale), 1.6, 1e-12);
    EXPECT_NEAR(std::pow(exponent, limit), 5.0, 1e-12);
    int size = 0;
    EXPECT_FALSE(group->Find(L"AppliedFilters")->GetDefault(size)) << "a default of another type";
    EXPECT_TRUE(group->Find(L"AssetPreviewSize")->GetDefault(size));
    EXPECT_EQ(size, 15);
    EXPECT_EQ(AssetList::PrefGroupDefinition(L"Other").GetDefinitions().size(), 14u);
}

TEST(AssetListPrefsTest, DefinitionsMakeObjectsKeyedBySectionAndName) {
    const auto group = DefineFontListBoolPrefs(L"FontList.TextProperties");
    const auto object = group->Find(L"MRUList")->CreatePrefObject(L"FontList.Find", L"MRUList");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetKey(), L"FontList.Find/MRUList");
    QvoPref::GenericPrefs own;
    const auto scale = group->Find(L"AssetScaleFactor")->CreatePrefObject(L"FontList.Find", L"AssetScaleFactor");
    // The manager may have attached it to the application's store already.
    if (!scale->GetStore()) scale->Attach(&own, 0);
    ASSERT_TRUE(scale->GetStore());
    QvoPref::GenericPrefs& store = *scale->GetStore();
    EXPECT_TRUE(store.SetEntryText(L"FontList.Find/AssetScaleFactor", L"1,5"));
    auto* typed = dynamic_cast<CAppPrefObject<double>*>(scale.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->GetValue(), 1.5);
    EXPECT_FALSE(store.SetEntryText(L"FontList.Find/AssetScaleFactor", L"1 5"));
    EXPECT_EQ(typed->GetValue(), 1.5) << "a text that is no number leaves the value";
    scale->Detach(&own, false);
}

TEST(AssetListPrefsTest, DoubleTextsFollowTheStoredNumberRules) {
    const QvoString tenth = ConversionPolicy<double>::ToText(0.1);
    EXPECT_EQ(tenth, L"0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(ConversionPolicy<double>::FromText(tenth), 0.1);
    const struct {
        const wchar_t* text;
        double value;
    } rows[] = {{L"1,5", 1.5}, {L"1d2", 1.0}, {L"+-", 0.0}, {L"2.5e1", 25.0}, {L"-3", -3.0}, {L".", 0.0}};
    for (const auto& row : rows) EXPECT_EQ(ConversionPolicy<double>::FromText(row.text), row.value) << row.text;
    for (const wchar_t* bad : {L"", L"1 5", L"1.5kg", L"0x10", L"nan", L"1e999"})
        EXPECT_THROW(ConversionPolicy<double>::FromText(bad), BadConversion) << bad;
}

TEST(AssetListPrefsTest, JsonArrayTextsThatDoNotParseReadAsEmpty) {
    Json::Array array;
    array.push_back(1);
    array.push_back("two");
    EXPECT_EQ(ConversionPolicy<Json::Array>::FromText(ConversionPolicy<Json::Array>::ToText(array)), array);
    EXPECT_TRUE(ConversionPolicy<Json::Array>::FromText(L"[1, 2").empty());
    EXPECT_THROW(ConversionPolicy<Json::Array>::FromText(L"{\"a\": 1}"), BadConversion) << "JSON that is no array";
}
