/*
 * Drives the edit box and the combo box that edit a list cell in place, with a recording column in
 * place of a real one. A test creates the control inside the list window, calls BeginEdit with a
 * row, the old text and a rectangle, changes the text, and ends the edit by key, focus or
 * selection. What reached the column and whether the control is still editing show the outcome.
 * The column belongs to the fixture and the controls are locals holding a pointer to it, so it
 * outlives them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFunctionalCore/ObjectData/ODMColumns.h"
#include "AppFunctionalCore/ObjectData/ODMEditingControls.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

// A column that records what it is asked and accepts what it is told to.
class RecordingColumn : public IODMEditableColumn {
public:
    void PrepareEditor(int) override { ++prepared; }
    IODMEditingControl* GetEditingControl() override { return nullptr; }
    // The text is recorded even when the answer is a refusal, so commits counts attempts, not
    // accepted edits.
    BOOL CommitEdit(int row, const QvoString& text) override {
        commits.push_back(text);
        lastRow = row;
        return accept;
    }
    bool accept = true;
    int prepared = 0, lastRow = -1;
    std::vector<QvoString> commits;
};

class ODMEditingControlsTest : public ::testing::Test {
protected:
    // The list has to be visible, because a child window does not count as visible while its
    // parent is hidden, and the tests check IsWindowVisible on the editor.
    void SetUp() override { ASSERT_TRUE(list.CreateEx(0, nullptr, L"list", WS_VISIBLE, 0, 0, 300, 200, nullptr, 0)); }
    void TearDown() override { list.DestroyWindow(); }
    // SendMessage returns only after the message is handled, so the result can be checked on the
    // next line. The editors act on the release of the key.
    void Key(CWnd& window, UINT key) { window.SendMessage(WM_KEYUP, key, 0); }

    CWnd list;
    RecordingColumn column;
};

TEST_F(ODMEditingControlsTest, TheEditBoxCommitsATrimmedChangeAndNeverAChangeOfCaseAlone) {
    struct Case {
        const wchar_t* typed;
        UINT key;
        std::vector<QvoString> commits;
    };
    const Case cases[] = {
        {L"  Cost  ", VK_RETURN, {L"Cost"}},
        {L"PRICE", VK_RETURN, {}},  // only the case differs
        {L"Cost", VK_TAB, {L"Cost"}},
        {L"Cost", VK_ESCAPE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.typed));
        WCtrlUserdataCEdit edit(&column);
        ASSERT_TRUE(edit.CreateIn(&list, 10));
        // The column is shared by the cases, so commits from the case before must go first.
        column.commits.clear();
        edit.BeginEdit(2, L"Price", RECT{0, 0, 80, 18});
        EXPECT_TRUE(edit.IsEditing());
        EXPECT_TRUE(edit.IsWindowVisible());
        // BeginEdit selects the whole old text, "Price", so typing replaces it.
        EXPECT_EQ(edit.GetSel(), (std::pair<int, int>{0, 5}));
        edit.SetText(c.typed);
        Key(edit, c.key);
        EXPECT_EQ(column.commits, c.commits);
        EXPECT_FALSE(edit.IsEditing());
        EXPECT_FALSE(edit.IsWindowVisible());
        edit.DestroyWindow();
    }
}

TEST_F(ODMEditingControlsTest, ARefusedEditStaysOpenWithTheTypedText) {
    WCtrlUserdataCEdit edit(&column);
    ASSERT_TRUE(edit.CreateIn(&list, 10));
    column.accept = false;
    edit.BeginEdit(0, L"Price", RECT{0, 0, 80, 18});
    edit.SetText(L"Cost");
    edit.CommitEdit();
    EXPECT_TRUE(edit.IsEditing());
    EXPECT_EQ(edit.GetText(), QvoString(L"Cost"));
    // After a refusal the typed text is selected again in full, from 0 to 4 for "Cost".
    EXPECT_EQ(edit.GetSel(), (std::pair<int, int>{0, 4}));
    edit.DestroyWindow();
}

TEST_F(ODMEditingControlsTest, TheEditBoxTakesAtMostItsLimit) {
    WCtrlUserdataCEdit edit(&column);
    ASSERT_TRUE(edit.CreateIn(&list, 10));
    edit.BeginEdit(0, L"", RECT{0, 0, 80, 18});
    // The 5000 characters exceed the limit, and the insertion must be cut to fit rather than
    // dropped.
    edit.ReplaceSel(QvoString(5000, L'x'));
    EXPECT_EQ(edit.GetText().length(), size_t(WCtrlUserdataCEdit::kLongestText));
    edit.DestroyWindow();
}

TEST_F(ODMEditingControlsTest, TheComboCommitsAChangeOfCaseAndKeepsFocusInItsOwnEditPart) {
    WCtrlUserdataComboBox combo(&column, false);
    ASSERT_TRUE(combo.CreateIn(&list, WCtrlCComboBox::kDropDown, 11));
    combo.BeginEdit(1, L"item", RECT{0, 0, 80, 18});
    EXPECT_EQ(column.prepared, 1);
    ASSERT_NE(combo.GetEditPart(), nullptr);
    combo.GetEditPart()->SetFocus();  // into its own edit part: still editing
    EXPECT_TRUE(combo.IsEditing());
    combo.GetEditPart()->SetText(L"Item");
    // OnEditUpdate is called directly, in place of the notice that typing would cause. The new
    // text differs from "item" in case only, which the combo commits and the plain edit box does
    // not.
    combo.OnEditUpdate();
    combo.GetEditPart()->SendMessage(WM_KEYUP, VK_RETURN, 0);
    EXPECT_EQ(column.commits, (std::vector<QvoString>{L"Item"}));
    EXPECT_FALSE(combo.IsEditing());

    column.commits.clear();
    combo.BeginEdit(1, L"item", RECT{0, 0, 80, 18});
    combo.GetEditPart()->SetFocus();
    list.SetFocus();  // anywhere else: closed, nothing committed
    EXPECT_FALSE(combo.IsEditing());
    EXPECT_TRUE(column.commits.empty());
    EXPECT_EQ(combo.GetLastContainerNotice(), WCtrlUserdataComboBox::kFocusLostNotice);
    combo.DestroyWindow();
}

TEST_F(ODMEditingControlsTest, APickedItemIsCommittedAndSearchKeepsTextNoItemBeginsWith) {
    WCtrlUserdataComboBox combo(&column, true);
    ASSERT_TRUE(combo.CreateIn(&list, WCtrlCComboBox::kDropDown, 12));
    combo.BeginEdit(0, L"alpha", RECT{0, 0, 80, 18});
    combo.AddString(L"alpha");
    combo.AddString(L"beta");
    combo.GetEditPart()->SetText(L"zz");
    combo.OnEditUpdate();
    EXPECT_EQ(combo.GetEditText(), QvoString(L"zz"));
    // No item begins with "zz", so nothing is completed and the caret stands at the end with
    // nothing selected.
    EXPECT_EQ(combo.GetEditSel(), (std::pair<int, int>{2, 2}));
    combo.SetCurSel(1);
    combo.OnSelEndOk();
    EXPECT_EQ(column.commits, (std::vector<QvoString>{L"beta"}));
    combo.BeginEdit(0, L"alpha", RECT{0, 0, 80, 18});
    combo.OnSelEndCancel();
    EXPECT_FALSE(combo.IsEditing());
    // The items added for the first edit do not carry over, so the list has to be filled again for
    // a later one.
    EXPECT_EQ(combo.GetCount(), 0);
    combo.DestroyWindow();
}

}  // namespace
