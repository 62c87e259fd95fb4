// The text page's find/replace switch and what it tells the text dialog's
// source.
#include <gtest/gtest.h>

#include "Framework/DataContext.h"
#include "StateMachine/TextEditing/FindReplaceTextSource.h"
#include "find/FindDocker/FindAndReplaceTextDS.h"

namespace {

// Returns null both when the context has no source of that name and when the source is of another
// type, so callers assert before using it.
template <class T>
T* Create(Framework::DataContext& context, const wchar_t* name) {
    IDataSource* source = context.GetOrCreateDataSource(name);
    return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
}

}  // namespace

TEST(FindAndReplaceTextDSTest, TheSelectedTypeEnablesReplacingOnlyWhenExactlyReplaceText) {
    struct Case {
        std::vector<const wchar_t*> writes;
        bool enabled;
        size_t announced;
    };
    // The page starts at "FindText", so writing that value is no change, and writing "ReplaceText"
    // twice announces once. The comparison is exact: "replacetext" is stored and announced but
    // switches replacing off.
    const Case cases[] = {
        {{L"FindText"}, true, 0},  // unchanged: the dialog keeps its default and nothing is announced
        {{L"ReplaceText"}, true, 1},
        {{L"replacetext"}, false, 1},
        {{L"ReplaceText", L"FindText"}, false, 2},
        {{L"ReplaceText", L"ReplaceText"}, true, 1},
    };
    for (const Case& c : cases) {
        // A new context for each row gives both sources their starting values, so no row inherits
        // the switch of the one before.
        Framework::DataContext context{L"frame", L"", nullptr};
        auto* page = Create<FindAndReplaceTextDS>(context, L"FindAndReplaceTextDS");
        auto* dialog = Create<WFindReplaceTextDialogDS>(context, L"WFindReplaceTextDialogDS");
        ASSERT_NE(page, nullptr);
        ASSERT_NE(dialog, nullptr);
        // Drops anything logged while the source was being created, so that only the writes below
        // are counted.
        page->ClearPropertyChangeLog();
        for (const wchar_t* value : c.writes) page->SetSelectedType(value);
        EXPECT_EQ(page->GetSelectedType(), QvoString(c.writes.back()));
        EXPECT_EQ(dialog->GetEnableReplace(), c.enabled ? 1 : 0) << QvoString(c.writes.back()).ToUtf8();
        EXPECT_EQ(page->GetPropertyChangeLog().size(), c.announced);
    }
}

TEST(FindAndReplaceTextDSTest, WithoutTheDialogSourceTheTypeIsStillStoredAndAnnounced) {
    // Only the page is created here, so its setter has no dialog source to update and must still
    // finish its own work.
    Framework::DataContext context{L"frame", L"", nullptr};
    auto* page = Create<FindAndReplaceTextDS>(context, L"FindAndReplaceTextDS");
    ASSERT_NE(page, nullptr);
    page->ClearPropertyChangeLog();
    page->SetSelectedType(L"ReplaceText");
    EXPECT_EQ(page->GetSelectedType(), QvoString(L"ReplaceText"));
    ASSERT_EQ(page->GetPropertyChangeLog().size(), 1u);
    EXPECT_EQ(page->GetPropertyChangeLog()[0], QvoString(L"SelectedType"));
}
