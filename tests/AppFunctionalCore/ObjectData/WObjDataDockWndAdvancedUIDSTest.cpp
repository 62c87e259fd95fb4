/*
 * Checks the data source behind the object-data docker: its filtered rows, target list, checked
 * rows, value entry and clearing. The tests set a switch or a selection on the source, then read
 * its XML lists again and compare the colName or text attributes. Changes to the box are read back
 * from the document and counted as undo steps. SetUp defines six fields, all with the default "0",
 * and stores a value for one of them, which makes the difference between a default and a held
 * value visible.
 */
#include "ObjectDataEditorFixture.h"

#include <algorithm>

#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"

namespace {

// Fields of every kind and target; the box holds "Price" = 3.
class WObjDataDockWndAdvancedUIDSTest : public ObjectDataEditorFixture {
protected:
    void SetUp() override {
        ObjectDataEditorFixture::SetUp();
        struct Spec {
            const wchar_t* name;
            int type;
            const wchar_t* target;
        };
        // Types 0 and 1 are data and types 2 and 3 behaviours. Type 7 is neither, so "Odd" stays
        // listed when both switches are off.
        const Spec specs[] = {
            {L"Price", 1, L""},      {L"Note", 0, L"General"}, {L"OnClick", 2, L""},
            {L"Run", 3, L"Ellipse"}, {L"PXAStaticID", 0, L""}, {L"Odd", 7, L""},
        };
        for (const Spec& s : specs) {
            ObjectDataField field;
            field.name = s.name, field.type = s.type, field.target = s.target, field.defaultValue = L"0";
            // Taking the next index after each logged field keeps the rows in the order of the
            // table.
            field.sortOrder = USDGetLastSortOrderIndex(document) + 1;
            ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, field));
        }
        ASSERT_TRUE(USDSaveModifiedFieldValue(document, USDGetFieldNameKey(L"Price"), L"3"));
    }
    static std::vector<QvoString> Names(const WXmlNode& list) {
        std::vector<QvoString> names;
        for (const WXmlNode& row : list.GetChildren()) names.push_back(row.GetAttribute(L"colName"));
        return names;
    }
    // Builds an item with nothing but a text, so a target can be chosen that no field in the
    // document uses, such as "Rectangle".
    WXmlNode Target(const QvoString& text) {
        WXmlNode item = ObjectDataItems::NewElement(L"itemData");
        item.SetAttribute(L"text", text);
        return item;
    }
    QvoString Price() { return USDGetUserDataValueAsString(document, box, USDGetFieldNameKey(L"Price")); }
};

// "PXAStaticID" is in none of the expected rows, whatever the switches say. The target compares
// without regard to case here: "ellipse" still lists "Run".
TEST_F(WObjDataDockWndAdvancedUIDSTest, RowsFollowTheSwitchesAndTheTarget) {
    struct Case {
        const char* name;
        int data, behaviours, onlyApplied;
        const wchar_t* target;  // null: all targets
        std::vector<QvoString> rows;
    };
    const Case cases[] = {
        {"everything but the static identifier", 1, 1, 0, nullptr, {L"Price", L"Note", L"OnClick", L"Run", L"Odd"}},
        {"no data", 0, 1, 0, nullptr, {L"OnClick", L"Run", L"Odd"}},
        {"no behaviours", 1, 0, 0, nullptr, {L"Price", L"Note", L"Odd"}},
        {"neither: only other kinds", 0, 0, 0, nullptr, {L"Odd"}},
        {"only what the object holds", 1, 1, 1, nullptr, {L"Price"}},
        {"another target keeps the general fields", 1, 1, 0, L"Rectangle", {L"Price", L"Note", L"OnClick", L"Odd"}},
        {"an equal target in another case", 1, 1, 0, L"ellipse", {L"Price", L"Note", L"OnClick", L"Run", L"Odd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docker->SetToggleData(c.data);
        docker->SetToggleBehaviours(c.behaviours);
        docker->SetShowOnlyApplied(c.onlyApplied);
        // The first item of the target list is the one for all targets, so it serves as the choice
        // that filters nothing.
        docker->SetTargetNameSelected(c.target ? Target(c.target) : docker->GetTargetNameItems().GetFirstChild());
        EXPECT_EQ(Names(docker->GetListItems()), c.rows);
        // The checked list holds rows that are both shown and held by the box. With data switched
        // off, "Price" keeps its value but is not listed as checked.
        const bool priceShown = std::find(c.rows.begin(), c.rows.end(), QvoString(L"Price")) != c.rows.end();
        EXPECT_EQ(Names(docker->GetCheckedList()), priceShown ? std::vector<QvoString>{L"Price"} : std::vector<QvoString>{});
    }
}

TEST_F(WObjDataDockWndAdvancedUIDSTest, TargetsListTheAllTargetsItemThenTheDocumentsTargets) {
    const WXmlNode targets = docker->GetTargetNameItems();
    std::vector<QvoString> texts;
    for (const WXmlNode& item : targets.GetChildren()) texts.push_back(item.GetAttribute(L"text"));
    // Fields with an empty target and the one with "General" share a single item, and "Run" adds
    // "Ellipse"; no target is listed twice.
    EXPECT_EQ(texts, (std::vector<QvoString>{L"All Targets", L"General", L"Ellipse"}));
    EXPECT_EQ(docker->GetTargetNameSelected().GetAttribute(L"text"), QvoString(L"All Targets"));
}

TEST_F(WObjDataDockWndAdvancedUIDSTest, CheckingAppliesAndUncheckingClearsTheRowsThatChanged) {
    WXmlNode rows = docker->GetListItems();
    // A row read earlier is selected: its identifier is stale, its field is not.
    docker->SetSelectedObjectData(rows.GetFirstChild());
    // The list handed over is the full set of checked rows, so a row left out counts as unchecked.
    // With "Note" alone in it, "Price" loses its 3 and "Note" receives its default "0".
    WXmlNode checked = ObjectDataItems::NewElement(L"checked");
    for (const WXmlNode& row : docker->GetListItems().GetChildren())
        if (row.GetAttribute(L"colName") == QvoString(L"Note")) checked.AppendCopy(row);
    const size_t steps = UndoSteps();
    docker->SetCheckedList(checked);  // Note checked, Price unchecked
    EXPECT_EQ(Price(), QvoString());
    EXPECT_EQ(USDGetUserDataValueAsString(document, box, USDGetFieldNameKey(L"Note")), QvoString(L"0"));
    // Two rows changed, one applied and one cleared, and each change is a step of its own. Rows
    // whose state stays the same log nothing.
    EXPECT_EQ(UndoSteps(), steps + 2);
    EXPECT_EQ(Names(docker->GetCheckedList()), (std::vector<QvoString>{L"Note"}));
}

TEST_F(WObjDataDockWndAdvancedUIDSTest, EnterCommitsAValueUnlessItIsAnUnheldDefault) {
    struct Case {
        const wchar_t* field;
        const wchar_t* value;
        bool saved;
    };
    // The default is "0" for both fields. Entering it for "Note", which the box does not hold,
    // saves nothing; entering it for "Price" replaces the held 3 and is saved.
    const Case cases[] = {{L"Price", L"12.5", true}, {L"Note", L"0", false}, {L"Note", L"x", true}, {L"Price", L"0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.field) + L"=" + c.value);
        for (const WXmlNode& row : docker->GetListItems().GetChildren())
            if (row.GetAttribute(L"colName") == QvoString(c.field)) docker->SetSelectedObjectData(row);
        // Sets the text to be entered; the document is changed by OnEnter, so the steps are
        // counted between the two calls.
        docker->SetValue(c.value);
        const size_t steps = UndoSteps();
        docker->OnEnter();
        EXPECT_EQ(UndoSteps(), steps + (c.saved ? 1 : 0));
        if (c.saved) EXPECT_EQ(USDGetUserDataValueAsString(document, box, USDGetFieldNameKey(c.field)), QvoString(c.value));
        // Puts the box back to holding "Price" = 3 and no "Note", the state the other cases start
        // from.
        if (c.saved) ASSERT_TRUE(TRAUndo(document));
    }
}

TEST_F(WObjDataDockWndAdvancedUIDSTest, ClearAllAsksFirstAndIsOneStep) {
    // The answer has to be queued before the command, which takes it from the queue when it asks
    // its question.
    Answer(Framework::AnswerKind::Cancel);
    docker->OnUserDataClearAll();
    EXPECT_EQ(Price(), QvoString(L"3"));
    Answer(Framework::AnswerKind::Ok);
    docker->OnUserDataClearAll();
    EXPECT_EQ(Price(), QvoString());
    EXPECT_TRUE(docker->GetCheckedList().GetChildren().empty());
    // One undo is enough to bring the value back.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Price(), QvoString(L"3"));
}

TEST_F(WObjDataDockWndAdvancedUIDSTest, AGuidelineOrNoObjectListsNothing) {
    // An empty selection leaves no object to list fields for, and the static query answers false
    // as well.
    document->GetDrawModel()->ReplaceSelection({});
    EXPECT_TRUE(docker->GetListItems().GetChildren().empty());
    EXPECT_FALSE(WObjDataDockWndAdvancedUIDS::ControllingObjectHasFieldValue(L"Price"));
    application->SetActiveDocument(nullptr);
    // The rows are not looked at: the call has to get through without an active document.
    docker->GetListItems();
    EXPECT_EQ(docker->GetIsEnabled(), 1);  // until the context changes
}

}  // namespace
