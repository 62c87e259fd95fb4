#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "Binding/PropertyDelegates.h"
#include "Colour/ColorSpec.h"
#include "BindingTestSources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "Win32/Guid.h"
#include "Xml/WXmlDoc.h"

namespace {

using namespace DataSourcePropertyTable;

// One property of each kind the by-name access converts, plus a command.
class SampleDS : public DataSource<SampleDS> {
public:
    SampleDS() {
        AddPostConstructCallback([this] { Build(); });
    }

    int count = 2;
    unsigned index = 0;
    double ratio = 0.5;
    bool visible = true;
    QvoString title = L"Untitled";
    GUID tool{};
    CLR_COLORSPEC fill = MakeRgbColorSpec(1, 2, 3);
    int runs = 0;
    WXmlDoc xml = WXmlDoc::FromText(L"<?xml version='1.0'?><placeholderData/>");
    WXmlNode row;

    int GetCount() { return count; }
    void SetCount(const int& v) { count = v; }
    unsigned GetIndex() { return index; }
    void SetIndex(const unsigned& v) { index = v; }
    double GetRatio() { return ratio; }
    void SetRatio(const double& v) { ratio = v; }
    bool IsVisible() const { return visible; }
    void SetVisible(bool v) { visible = v; }
    bool IsEnabled() { return count > 0; }
    QvoString GetTitle() { return title; }
    GUID GetTool() { return tool; }
    void SetTool(const GUID& g) { tool = g; }
    CLR_COLORSPEC GetFill() { return fill; }
    void SetFill(const CLR_COLORSPEC& c) { fill = c; }
    WXmlNode GetList() { return xml.GetRootElement(); }
    WXmlNode GetRow() { return row; }
    void SetRow(const WXmlNode& node) { row = node; }
    int GetItem(const QvoString& arg) { return arg.empty() ? -1 : static_cast<int>(arg.length()) * 10; }
    void Run() { ++runs; }
    void Fail() { throw std::runtime_error("no document"); }

private:
    void Build() {
        auto& t = Table();
        RegisterIntAccessors(t, L"Count", Binding::Getter<int>::FromMember(this, &SampleDS::GetCount),
                             Binding::Setter<int>::FromMember(this, &SampleDS::SetCount));
        RegisterUIntAccessors(t, L"Index", Binding::Getter<unsigned>::FromMember(this, &SampleDS::GetIndex),
                              Binding::Setter<unsigned>::FromMember(this, &SampleDS::SetIndex));
        RegisterDoubleAccessors(t, L"Ratio", Binding::Getter<double>::FromMember(this, &SampleDS::GetRatio),
                                Binding::Setter<double>::FromMember(this, &SampleDS::SetRatio));
        RegisterBoolAccessors(t, L"Visible", this, &SampleDS::IsVisible, &SampleDS::SetVisible);
        RegisterBoolAccessors(t, L"Enabled", this, &SampleDS::IsEnabled);
        RegisterStringAccessors(t, L"Title", Binding::Getter<QvoString>::FromMember(this, &SampleDS::GetTitle));
        RegisterGuidAccessors(t, L"Tool", Binding::Getter<GUID>::FromMember(this, &SampleDS::GetTool),
                              Binding::Setter<GUID>::FromMember(this, &SampleDS::SetTool));
        Binding::AddProperty<CLR_COLORSPEC>(t, L"Fill", Binding::Getter<CLR_COLORSPEC>::FromMember(this, &SampleDS::GetFill),
                                            Binding::Setter<CLR_COLORSPEC>::FromMember(this, &SampleDS::SetFill));
        RegisterXmlNodeAccessors(t, L"List", Binding::Getter<WXmlNode>::FromMember(this, &SampleDS::GetList));
        RegisterXmlNodeAccessors(t, L"Row", Binding::Getter<WXmlNode>::FromMember(this, &SampleDS::GetRow),
                                 Binding::Setter<WXmlNode>::FromMember(this, &SampleDS::SetRow));
        Binding::AddArgedProperty<int>(t, L"Item", Binding::ArgedGetter<int>::FromMember(this, &SampleDS::GetItem));
        RegisterCommand(t, L"OnRun", this, &SampleDS::Run);
        RegisterCommand(t, L"OnFail", this, &SampleDS::Fail);
    }
};

class DataSourceAccessTest : public ::testing::Test {
protected:
    void SetUp() override { source.RunPostConstruct(); }
    SampleDS source;
};

TEST_F(DataSourceAccessTest, ReadsEveryKindAsText) {
    source.tool = *GuidFromString(L"{0b3d145a-e1cc-493b-9011-d772bb008a9c}");
    struct Case { const wchar_t* name; const wchar_t* expected; };
    const Case cases[] = {
        {L"Count", L"2"},
        {L"Index", L"0"},
        {L"Ratio", L"0.5"},
        {L"Visible", L"1"},
        {L"Enabled", L"1"},
        {L"Title", L"Untitled"},
        {L"Tool", L"{0B3D145A-E1CC-493B-9011-D772BB008A9C}"},
        {L"List", L"<placeholderData/>"},
        {L"Fill", L"5,1,2,3,0,0"},
        {L"Item:abc", L"30"},
        {L"Item:", L"-1"},
    };
    for (const Case& c : cases) {
        Binding::AccessResult r = Binding::GetProperty(source, c.name);
        EXPECT_TRUE(r.ok) << QvoString(c.name).ToUtf8() << ": " << r.error.ToUtf8();
        EXPECT_EQ(r.value.ToUtf8(), QvoString(c.expected).ToUtf8());
    }
}

TEST_F(DataSourceAccessTest, WritesConvertedValues) {
    EXPECT_TRUE(Binding::SetProperty(source, L"Count", L" -7 ").ok);
    EXPECT_EQ(source.count, -7);
    EXPECT_TRUE(Binding::SetProperty(source, L"Index", L"4000000000").ok);
    EXPECT_EQ(source.index, 4000000000u);
    EXPECT_TRUE(Binding::SetProperty(source, L"Ratio", L"2.25").ok);
    EXPECT_DOUBLE_EQ(source.ratio, 2.25);
    EXPECT_TRUE(Binding::SetProperty(source, L"Visible", L"0").ok);
    EXPECT_FALSE(source.visible);
    EXPECT_TRUE(Binding::SetProperty(source, L"Tool", L"ff59044e-dfc5-411f-b4d1-758c4000457a").ok);
    EXPECT_EQ(GuidToResourceText(source.tool), L"ff59044e-dfc5-411f-b4d1-758c4000457a");
    EXPECT_TRUE(Binding::SetProperty(source, L"Fill", L"cmyk 0 100 100 0").ok);
    EXPECT_EQ(source.fill, MakeCmykColorSpec(0, 100, 100, 0));
    EXPECT_TRUE(Binding::SetProperty(source, L"Row", L" <itemData rowIndex='2'>Move</itemData> ").ok);
    EXPECT_EQ(source.row.GetAttribute(L"rowIndex"), L"2");
    EXPECT_EQ(source.row.GetText(), L"Move");
}

TEST_F(DataSourceAccessTest, RefusesBadWritesWithoutChangingTheValue) {
    struct Case { const wchar_t* name; const wchar_t* text; const wchar_t* errorPart; };
    const Case cases[] = {
        {L"Count", L"12abc", L"not a valid value"},
        {L"Count", L"", L"not a valid value"},
        {L"Count", L"99999999999", L"not a valid value"},
        {L"Index", L"-1", L"not a valid value"},
        {L"Ratio", L"nan", L"not a valid value"},
        {L"Tool", L"not-a-guid", L"not a valid value"},
        {L"Fill", L"rgb 300 0 0", L"a colour"},
        {L"Title", L"New", L"read-only"},
        {L"Enabled", L"0", L"read-only"},
        {L"List", L"<a/>", L"read-only"},
        {L"Row", L"<itemData rowIndex='2'", L"not a valid value"},
        {L"Row", L"", L"not a valid value"},
        {L"Missing", L"1", L"unknown property"},
        {L"OnRun", L"1", L"is a command"},
    };
    for (const Case& c : cases) {
        Binding::AccessResult r = Binding::SetProperty(source, c.name, c.text);
        EXPECT_FALSE(r.ok) << QvoString(c.name).ToUtf8();
        EXPECT_TRUE(r.error.Contains(c.errorPart)) << r.error.ToUtf8();
    }
    EXPECT_EQ(source.count, 2);
    EXPECT_EQ(source.index, 0u);
    EXPECT_TRUE(source.visible);
    EXPECT_EQ(source.title, L"Untitled");
    EXPECT_TRUE(source.row.IsNull());
}

TEST_F(DataSourceAccessTest, InvokesCommandsAndReportsErrors) {
    EXPECT_TRUE(Binding::InvokeCommand(source, L"OnRun").ok);
    EXPECT_EQ(source.runs, 1);

    Binding::AccessResult unknown = Binding::InvokeCommand(source, L"OnNothing");
    EXPECT_FALSE(unknown.ok);
    EXPECT_TRUE(unknown.error.Contains(L"unknown command 'OnNothing'")) << unknown.error.ToUtf8();

    Binding::AccessResult property = Binding::InvokeCommand(source, L"Count");
    EXPECT_FALSE(property.ok);
    EXPECT_TRUE(property.error.Contains(L"is a property")) << property.error.ToUtf8();

    Binding::AccessResult thrown = Binding::InvokeCommand(source, L"OnFail");
    EXPECT_FALSE(thrown.ok);
    EXPECT_TRUE(thrown.error.Contains(L"no document")) << thrown.error.ToUtf8();
}

TEST_F(DataSourceAccessTest, ReadErrorsNameTheProblem) {
    EXPECT_TRUE(Binding::GetProperty(source, L"Nope").error.Contains(L"unknown property 'Nope'"));
    EXPECT_TRUE(Binding::GetProperty(source, L"Item").error.Contains(L"needs an argument"));
    EXPECT_TRUE(Binding::GetProperty(source, L"OnRun").error.Contains(L"is a command"));
    EXPECT_TRUE(Binding::GetProperty(source, L"Count:3").error.Contains(L"unknown property"));
}

TEST_F(DataSourceAccessTest, DescribesEntries) {
    EXPECT_EQ(Binding::DescribeEntry(source, L"OnRun"), Binding::EntryKind::Command);
    EXPECT_EQ(Binding::DescribeEntry(source, L"Count"), Binding::EntryKind::Property);
    EXPECT_EQ(Binding::DescribeEntry(source, L"Title"), Binding::EntryKind::ReadOnlyProperty);
    EXPECT_EQ(Binding::DescribeEntry(source, L"Item:2"), Binding::EntryKind::ReadOnlyProperty);
    EXPECT_EQ(Binding::DescribeEntry(source, L"Other"), Binding::EntryKind::Unknown);
}

}  // namespace
