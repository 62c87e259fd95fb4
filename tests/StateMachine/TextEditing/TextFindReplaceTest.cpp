/*
 * Checks searching and replacing in text, from the plain string search up to the dialog's data
 * source. The fixture puts artistic texts into a document, runs a FindReplaceRequest on the view
 * and reads the outcome from three places: the request's own result fields, the open edit session,
 * whose selection marks the found occurrence, and the captured output lines. Finding moves that
 * selection on, and a replace acts on the occurrence it marks before looking for the next. Undo is
 * checked by comparing the whole saved document before and after.
 */
#include "StateMachine/TextEditing/TextFindReplace.h"

#include <gtest/gtest.h>

#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/ConsoleOutput.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/DataContext.h"
#include "StateMachine/TextEditing/FindReplaceTextSource.h"

// "Fox" is at 4 and "fox" at 16, so a start of 5 skips the first even when case is ignored. An
// empty search text, one longer than the text, and a start beyond the end all give npos.
TEST(FindInText, CaseAndBounds) {
    EXPECT_EQ(FindInText(L"The Fox and the fox", L"fox", 0, true), 16u);
    EXPECT_EQ(FindInText(L"The Fox and the fox", L"fox", 0, false), 4u);
    EXPECT_EQ(FindInText(L"The Fox and the fox", L"fox", 5, false), 16u);
    EXPECT_EQ(FindInText(L"fox", L"foxes", 0, false), std::wstring_view::npos);
    EXPECT_EQ(FindInText(L"fox", L"", 0, false), std::wstring_view::npos);
    EXPECT_EQ(FindInText(L"fox", L"x", 4, false), std::wstring_view::npos);
}

namespace {

class TextFindReplace : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        ASSERT_EQ(ViewConsoleVerbs::RunTool(view, {L"text"}), L"");
        // The sink captures this fixture, so TearDown has to remove it before the fixture goes
        // away; otherwise later output would be written into a destroyed vector.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
    }
    void TearDown() override {
        Framework::SetOutputSink(nullptr);
        TextStatesViewTest::TearDown();
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    // Creates the text inside its own transaction, so it is an undo step of its own and a later
    // undo of a replace does not take the text away. Without a layer argument it goes to the
    // active layer.
    WNodeHandle Text(const wchar_t* chars, double x, WNodeHandle layer = WNodeHandle()) {
        NodeData data;
        data.objectType = OBJ_ARTISTIC_TEXT;
        data.geometry.x = x;
        data.geometry.text.edit().text = chars;
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        const WNodeHandle node = Model().CreateNode(layer ? layer : Model().GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    QvoString Chars(const WNodeHandle& node) { return Model().GetData(node)->geometry.text.get().text; }
    // The text edited now with its selection, or "none".
    std::wstring Edited() {
        // Gives the frame's id and the ordered selection, such as "12:4-7", so one comparison
        // covers both the object and the range. Start and End are used because the caret may be at
        // either side.
        const TextEditSession* s = TextEditSession::Current();
        if (!s || !s->Content()) return L"none";
        return std::to_wstring(s->Frame().GetId()) + L":" + std::to_wstring(s->Selection().Start()) + L"-" +
               std::to_wstring(s->Selection().End());
    }
    // Builds the expected value in the same form as Edited(), so the two formats must be changed
    // together.
    std::wstring At(const WNodeHandle& node, size_t start, size_t end) {
        return std::to_wstring(node.GetId()) + L":" + std::to_wstring(start) + L"-" + std::to_wstring(end);
    }
    FindReplaceRequest Request(const wchar_t* search, FindReplaceRequest::Mode mode, const wchar_t* replace = L"") {
        FindReplaceRequest r;
        r.searchText = search, r.replaceText = replace, r.mode = mode;
        return r;
    }
    // Serialises the whole model, so a comparison also catches leftovers outside the text that was
    // replaced.
    std::string Saved() { return DrawModelToXml(Model(), {}); }
    std::vector<QvoString> printed;
};

}  // namespace

TEST_F(TextFindReplace, FindNextGoesOnAndWrapsRound) {
    const WNodeHandle a = Text(L"a fox, a fox", 0), b = Text(L"no", 500000), c = Text(L"FOX", 1000000);
    FindReplaceRequest r = Request(L"fox", FindReplaceRequest::kFindNext);
    // The matches in the first text are at 2 and 9, the second text has none, and the third
    // matches in capitals. The fourth request finds nothing further and starts again at the first.
    const std::vector<std::wstring> expected{At(a, 2, 5), At(a, 9, 12), At(c, 0, 3), At(a, 2, 5)};
    for (const std::wstring& want : expected) {
        FindReplaceTextInDocument(*view, r);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(Edited(), want);
    }
    // With match case the capitals are passed over.
    r.matchCase = true;
    // The search stands at 2-5 of the first text. The first call goes on to 9-12; the second
    // passes over "FOX" and wraps back to 2-5.
    FindReplaceTextInDocument(*view, r);
    FindReplaceTextInDocument(*view, r);
    EXPECT_EQ(Edited(), At(a, 2, 5));
    (void)b;
    // Wrapping round still finds something, so no message is printed.
    EXPECT_TRUE(printed.empty());
}

TEST_F(TextFindReplace, NothingFoundSaysSo) {
    Text(L"some text", 0);
    // An empty search text is treated like an absent one: it matches nowhere, rather than at each
    // position, and gives the same single message.
    for (const wchar_t* search : {L"absent", L""}) {
        printed.clear();
        FindReplaceRequest r = Request(search, FindReplaceRequest::kFindNext);
        FindReplaceTextInDocument(*view, r);
        EXPECT_FALSE(r.found);
        ASSERT_EQ(printed.size(), 1u) << search;
        EXPECT_NE(printed[0].view().find(L"not found"), std::wstring::npos);
    }
}

TEST_F(TextFindReplace, ReplaceChangesOnlyTheSelectedOccurrenceAsOneStep) {
    const WNodeHandle a = Text(L"cat cat", 0);
    FindReplaceRequest r = Request(L"CAT", FindReplaceRequest::kReplace, L"dog");
    // Nothing is selected yet: the first request only finds.
    FindReplaceTextInDocument(*view, r);
    EXPECT_EQ(Chars(a), L"cat cat");
    EXPECT_EQ(Edited(), At(a, 0, 3));
    // Taken after the request that only finds, so the single undo below must reverse exactly the
    // one replacement.
    const std::string before = Saved();
    FindReplaceTextInDocument(*view, r);
    EXPECT_EQ(Chars(a), L"dog cat");
    EXPECT_EQ(Edited(), At(a, 4, 7)) << "and the next is found";
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
}

TEST_F(TextFindReplace, ReplaceAllIsOneStepAndRemovesEmptiedTexts) {
    const WNodeHandle a = Text(L"x and x", 0), b = Text(L"x", 500000), c = Text(L"none", 1000000);
    // A hidden layer is not searched.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kLayerCreate);
    const WNodeHandle hidden = Model().CreateLayer(Model().GetActivePage(), L"Hidden");
    // The flag is set on the layer, not on the text. The text placed there later is skipped
    // because of its parent.
    Model().ModifyData(hidden, [](NodeData& d) { d.flags |= NODE_HIDDEN; });
    TRALogTransaction(t);
    const WNodeHandle h = Text(L"x", 0, hidden);
    const std::string before = Saved();
    FindReplaceRequest r = Request(L"x", FindReplaceRequest::kReplaceAll);
    FindReplaceTextInDocument(*view, r);
    // Two occurrences in the first text and one in the second; the "x" on the hidden layer is not
    // counted.
    EXPECT_EQ(r.replaced, 3);
    EXPECT_EQ(Chars(a), L" and ");
    // Removing its only character leaves this text empty, so the object itself is deleted. The
    // undo below has to bring it back together with the characters of the other text.
    EXPECT_FALSE(CDrawModel::LiveData(b));
    EXPECT_EQ(Chars(c), L"none");
    EXPECT_EQ(Chars(h), L"x");
    // The whole run prints one line, not one for each replacement or text.
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
}

TEST_F(TextFindReplace, ALongSearchTextIsComparedWhole) {
    // The text is 150 times "a" followed by "b". If only a leading part of the search text were
    // compared and replaced, some of the "a"s would be left in front of the "b" instead of the
    // exact "xb".
    const std::wstring longer(150, L'a');
    const WNodeHandle a = Text((longer + L"b").c_str(), 0);
    FindReplaceRequest r = Request(longer.c_str(), FindReplaceRequest::kReplace, L"x");
    FindReplaceTextInDocument(*view, r);  // finds
    FindReplaceTextInDocument(*view, r);  // replaces
    EXPECT_EQ(Chars(a), L"xb");
    // A selection that only begins like the search text is not replaced.
    r.searchText = QvoString((longer + L"c").c_str());
    FindReplaceTextInDocument(*view, r);
    EXPECT_EQ(Chars(a), L"xb");
}

TEST_F(TextFindReplace, APageListLimitsTheSearchInItsOrder) {
    const WNodeHandle one = Text(L"word", 0);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kPageCreate);
    const WNodeHandle page = Model().InsertPage(1);
    TRALogTransaction(t);
    // Puts the second text on the first child of the new page, because the default layer would be
    // the active one.
    const WNodeHandle two = Text(L"word", 0, Model().GetFirstChild(page));
    FindReplaceRequest r = Request(L"word", FindReplaceRequest::kFindNext);
    // Page numbers count from 1, and the list gives the order of the search as well as its limits:
    // page 2 comes first although page 1 also has a match.
    r.pages = {2, 1};
    FindReplaceTextInDocument(*view, r);
    EXPECT_EQ(r.current, two);
    EXPECT_EQ(Model().GetActivePage(), page) << "its page is shown";
    // With page 2 no longer listed, the search must leave the occurrence it stands on and go to
    // page 1.
    r.pages = {1};
    FindReplaceTextInDocument(*view, r);
    EXPECT_EQ(r.current, one);
}

// The dialog's source keeps its texts and options between requests and runs
// them on the active view: find goes on, replace changes the found one.
TEST_F(TextFindReplace, TheDialogSourceRunsItsRequestsOnTheActiveView) {
    const WNodeHandle a = Text(L"Cat cat", 0);
    Framework::DataContext context(L"Frame", L"frame", nullptr);
    IDataSource* source = context.GetOrCreateDataSource(L"WFindReplaceTextDialogDS");
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(Binding::SetProperty(*source, L"FindText", L"cat").ok);
    ASSERT_TRUE(Binding::SetProperty(*source, L"ReplaceText", L"dog").ok);
    // Properties are set and read as strings through the binding, so the switches and the found
    // flag appear as "1" and "0".
    ASSERT_TRUE(Binding::SetProperty(*source, L"MatchCase", L"1").ok);
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnFindNext").ok);
    EXPECT_EQ(Edited(), At(a, 4, 7)) << "the capital is passed over";
    EXPECT_EQ(Binding::GetProperty(*source, L"Found").value, L"1");
    // Replaces the occurrence at 4-7 that the find before it selected; the capitalised word in
    // front stays.
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnReplace").ok);
    EXPECT_EQ(Chars(a), L"Cat dog");
    // Changing the option between requests takes effect on the next one: "Cat" now matches as well
    // and becomes "dog".
    ASSERT_TRUE(Binding::SetProperty(*source, L"MatchCase", L"0").ok);
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnReplaceAll").ok);
    EXPECT_EQ(Chars(a), L"dog dog");
    // The requests leave the search text in place, so the next find looks for "cat" again and
    // reports 0 because none is left.
    EXPECT_EQ(Binding::GetProperty(*source, L"FindText").value, L"cat");
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnFindNext").ok);
    EXPECT_EQ(Binding::GetProperty(*source, L"Found").value, L"0");
}

// A find-only page switches replacing off: the replace requests change
// nothing while finding still works.
TEST_F(TextFindReplace, TheDialogSourceReplacesNothingWhileReplacingIsOff) {
    const WNodeHandle a = Text(L"cat", 0);
    Framework::DataContext context(L"Frame", L"frame", nullptr);
    // Gets the concrete dialog class behind the interface, so its methods can be called directly
    // instead of by name.
    auto* dialog = dynamic_cast<WFindReplaceTextDialogDS*>(context.GetOrCreateDataSource(L"WFindReplaceTextDialogDS")->GetDataSourceBase());
    ASSERT_NE(dialog, nullptr);
    dialog->SetFindText(L"cat");
    dialog->SetReplaceText(L"dog");
    dialog->SetEnableReplace(false);
    dialog->OnReplaceAll();
    dialog->OnReplace();
    EXPECT_EQ(Chars(a), L"cat");
    // Finding still works with replacing switched off and selects the word that the two replace
    // requests left alone.
    dialog->OnFindNext();
    EXPECT_EQ(dialog->GetFound(), 1);
    // Switching replacing back on is enough: the find and replace texts set earlier were kept, so
    // the same request now changes "cat" to "dog".
    dialog->SetEnableReplace(true);
    dialog->OnReplaceAll();
    EXPECT_EQ(Chars(a), L"dog");
}
