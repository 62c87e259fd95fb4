/*
 * Drives two dialog data sources mostly through their named properties and commands, the way a
 * bound dialog would. The template source couples its open type to whether the contents are taken
 * along; the anchor-name source holds a name until it is accepted. Both log the property changes
 * they announce, and the tests compare that log whole, so a superfluous announcement fails them
 * just as a missing one does.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppFrameWork/DocServices/WOpenTemplateDS.h"
#include "AppFrameWork/DocServices/WSetAnchorNameDS.h"
#include "Binding/DataSourceAccess.h"

namespace {

// Clears the log after creation, so that later entries stem from the test's own calls. The caller
// owns the source.
std::unique_ptr<WOpenTemplateDS> TemplateSource() {
    std::unique_ptr<WOpenTemplateDS> source(CreateOpenTemplateDS(nullptr));
    source->ClearPropertyChangeLog();
    return source;
}

QvoString Get(IDataSource& source, const wchar_t* name) { return Binding::GetProperty(source, name).value; }

}  // namespace

TEST(OpenTemplateSource, TheOpenTypeIsSetByItsCaseSensitiveName) {
    struct Case {
        const wchar_t* name;
        const wchar_t* reads;
        int type;
    } cases[] = {{L"edit", L"edit", WOpenTemplateDS::kEditTemplate},
                 {L"Edit", L"new", WOpenTemplateDS::kNewFromTemplate},
                 {L"new", L"new", WOpenTemplateDS::kNewFromTemplate},
                 {L"", L"new", WOpenTemplateDS::kNewFromTemplate}};
    for (const Case& c : cases) {
        auto source = TemplateSource();
        ASSERT_TRUE(Binding::SetProperty(*source, L"OpenType", c.name).ok);
        EXPECT_EQ(Get(*source, L"OpenType"), QvoString(c.reads)) << QvoString(c.name).ToUtf8();
        EXPECT_EQ(source->GetOpenType(), c.type);
    }
}

TEST(OpenTemplateSource, EditingTheTemplateAlwaysTakesItsContents) {
    auto source = TemplateSource();
    ASSERT_TRUE(Binding::SetProperty(*source, L"OpenType", L"edit").ok);
    // Editing forces the contents on and locks the choice; going back to "new" reads 0 again and
    // unlocks it.
    EXPECT_EQ(Get(*source, L"OpenWithContents"), QvoString(L"1"));
    EXPECT_EQ(Get(*source, L"OpenWithContentsEnabled"), QvoString(L"0"));
    ASSERT_TRUE(Binding::SetProperty(*source, L"OpenType", L"new").ok);
    EXPECT_EQ(Get(*source, L"OpenWithContents"), QvoString(L"0"));
    EXPECT_EQ(Get(*source, L"OpenWithContentsEnabled"), QvoString(L"1"));
    // One entry stands for one change of the type, with the property names joined by commas in a
    // fixed order.
    const std::vector<QvoString> announced = {L"OpenType,OpenWithContentsEnabled,OpenWithContents",
                                              L"OpenType,OpenWithContentsEnabled"};
    EXPECT_EQ(source->GetPropertyChangeLog(), announced);

    // Unchanged values announce nothing.
    source->ClearPropertyChangeLog();
    source->SetOpenType(WOpenTemplateDS::kNewFromTemplate);
    source->SetOpenWithContents(false);
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
}

TEST(SetAnchorNameSource, AnnouncesOnlyAChangedNameAndAcceptsIt) {
    WSetAnchorNameDS source;
    source.RunPostConstruct();
    EXPECT_EQ(Get(source, L"MaxNameLength"), QvoString(L"256"));
    source.SetAnchorName(L"Top");
    source.SetAnchorName(L"Top");
    source.SetAnchorName(L"top");
    // Three calls give two entries: the repeated "Top" is dropped, while "top" differs in case and
    // so counts as a change.
    const std::vector<QvoString> announced = {L"AnchorName", L"AnchorName"};
    EXPECT_EQ(source.GetPropertyChangeLog(), announced);
    EXPECT_FALSE(source.IsAccepted());
    ASSERT_TRUE(Binding::InvokeCommand(source, L"AcceptAnchorName").ok);
    EXPECT_TRUE(source.IsAccepted());
    EXPECT_EQ(source.GetAnchorName(), QvoString(L"top"));
}
