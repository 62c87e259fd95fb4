/*
 * Tests the text form of styles and the functions that copy properties between them. A style set
 * holds its own properties plus one substyle per category, and each substyle can have a parent.
 * FormatDefinition and ParseDefinition must be exact opposites for the sample set, and a refused
 * text must leave the target style as it was. The copying tests separate what is overwritten, what
 * is cleared and what stays.
 */
#include <gtest/gtest.h>

#include "Styles/StyleDefinition.h"

using namespace Styles;

namespace {

// Builds a set with one of each thing the text form must carry: substyle properties, a parent
// name, a substyle with no properties, a value full of special characters and a property on the
// set itself.
Style SampleSet() {
    Style set(StyleCategoryName, L"Callout");
    set.GetSubstyle(FillStyleCategoryName, true)->SetProperty(Fill_Color, L"FF0000");
    Style* outline = set.GetSubstyle(OutlineStyleCategoryName, true);
    outline->SetProperty(Outline_Width, L"2540");
    outline->SetParent(L"Hairline");
    set.GetSubstyle(CharacterStyleCategoryName, true);  // sets nothing, inherits all
    // The semicolon, equals sign and backslash all have a meaning in the text form, so this value
    // survives only if they are escaped when written.
    set.GetSubstyle(ParagraphStyleCategoryName, true)->SetProperty(L"Tabs", L"a;b=c\\d");
    set.SetProperty(L"fill", L"legacy");
    return set;
}

}  // namespace

TEST(StyleDefinition, AStyleSetReadsBackAsWritten) {
    const Style set = SampleSet();
    Style read(StyleCategoryName, L"Callout");
    QvoString error;
    ASSERT_TRUE(ParseDefinition(FormatDefinition(set).view(), read, error)) << error.ToUtf8();
    EXPECT_EQ(read, set);
}

TEST(StyleDefinition, ABrokenTextIsRefusedWholeWithAReason) {
    const std::wstring tooLong(kMaxDefinitionLength + 1, L'a');
    std::wstring tooMany;
    // The loop already adds one entry more than the limit. The final entry has no semicolon,
    // because a trailing one is refused by itself and would hide the length check.
    for (size_t i = 0; i <= kMaxDefinitionEntries; ++i) tooMany += L"k=1;";
    tooMany += L"k=1";
    const std::wstring cases[] = {
        L"novalue",         L"a=1;",           L"a=1;;b=2",    L"a.b.c=1",    L"=1",       L"x=\\",
        L"k=a=b",           L"fill.=1",        L"@sub=",       L"bad key!=1", L".k=1",     tooLong,
        tooMany,            std::wstring(kMaxKeyLength + 1, L'k') + L"=1",
    };
    for (const std::wstring& text : cases) {
        // Starting from a filled style rather than an empty one lets the last check notice a
        // parser that changes the style before it finds the error.
        Style style = SampleSet();
        QvoString error;
        EXPECT_FALSE(ParseDefinition(text, style, error)) << QvoString(text.substr(0, 40)).ToUtf8();
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_EQ(style, SampleSet()) << "a refused text changes nothing";
    }
}

TEST(StyleDefinition, PathsCopyTheirPropertiesAndClearWhatTheSourceLacks) {
    Style target(StyleCategoryName, L"Target");
    target.GetSubstyle(FillStyleCategoryName, true)->SetProperty(Fill_Color, L"00FF00");
    target.GetSubstyle(OutlineStyleCategoryName, true)->SetProperty(Outline_Width, L"100");
    Style source(StyleCategoryName, L"Source");
    source.GetSubstyle(OutlineStyleCategoryName, true)->SetProperty(Outline_Color, L"0000FF");

    // The source has an outline color, so that is copied. It has no fill color, so the target's
    // own is removed.
    target.SetProperties(source, {{OutlineStyleCategoryName, Outline_Color}, {FillStyleCategoryName, Fill_Color}});
    EXPECT_EQ(*target.GetSubstyle(OutlineStyleCategoryName)->GetProperty(Outline_Color), L"0000FF");
    EXPECT_EQ(*target.GetSubstyle(OutlineStyleCategoryName)->GetProperty(Outline_Width), L"100") << "not on a path";
    // The fill substyle itself must remain after losing its one property, since it is dereferenced
    // here.
    EXPECT_EQ(target.GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color), nullptr);
    EXPECT_EQ(GetOverriddenPropertyPaths(source), (std::vector<PropertyPath>{{OutlineStyleCategoryName, Outline_Color}}));
}

TEST(StyleDefinition, OnlyTheDestinationsCategoriesTakeSubstyles) {
    Style source(StyleCategoryName, L"Source");
    source.GetSubstyle(FillStyleCategoryName, true)->SetProperty(Fill_Color, L"0000FF");
    source.GetSubstyle(OutlineStyleCategoryName, true)->SetProperty(Outline_Width, L"5");
    for (bool copy : {false, true}) {
        Style target(StyleCategoryName, L"Target");
        Style* fill = target.GetSubstyle(FillStyleCategoryName, true);
        fill->SetProperty(L"Other", L"kept unless copied");
        // The target has a fill but no outline, so only the fill is taken over. With copy false
        // the source's properties are merged in and Other stays; with copy true the fill is
        // replaced and Other goes.
        CopySourceSubstylesThatExistsInDestinationStyle(source, target, copy);
        EXPECT_EQ(target.GetSubstyle(OutlineStyleCategoryName), nullptr);
        EXPECT_EQ(*target.GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color), L"0000FF");
        EXPECT_EQ(target.GetSubstyle(FillStyleCategoryName)->GetProperty(L"Other") != nullptr, !copy);
    }
}
