/*
 * Exercises the object data editor as its panel would: a setter passes in a value, a matching
 * handler confirms it, and the result is read from the document's field definitions. The fixture
 * supplies the document, the editor and helpers for defining fields, listing items and counting
 * undo steps. Edits apply to the selected fields, so the selection matters before each call. Much
 * of the checking counts undo steps, because a definition change has to be exactly one step and a
 * refused one none.
 */
#include "ObjectDataEditorFixture.h"

#include <functional>

#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"

namespace {

using ObjectDataEditorDSTest = ObjectDataEditorFixture;

TEST_F(ObjectDataEditorDSTest, ANewFieldRenamedIsDefinedInTwoStepsThatUndo) {
    editor->OnShow();
    const size_t before = UndoSteps();
    editor->OnNewField();
    EXPECT_EQ(ItemNames(), (std::vector<QvoString>{L"Field0"}));
    // The selection is a container node whose children are the selected items. The new field is
    // selected at once, so the SetName that follows applies to it.
    EXPECT_EQ(editor->GetSelected().GetFirstChild().GetAttribute(L"colName"), QvoString(L"Field0"));
    editor->SetName(L"Price");
    editor->OnObjectDataNameEnter();
    EXPECT_EQ(ItemNames(), (std::vector<QvoString>{L"Price"}));
    EXPECT_NE(USDFindFieldNameKey(document, L"Price"), 0);
    EXPECT_TRUE(Field(L"Price").HasFlag(ObjectDataFieldFlags::kDocumentDefaults));
    // Creating the field is one step and renaming it another. The first undo therefore brings back
    // the name Field0, and the second removes the field; a key of 0 means that no field has that
    // name.
    EXPECT_EQ(UndoSteps(), before + 2);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_NE(USDFindFieldNameKey(document, L"Field0"), 0);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(USDFindFieldNameKey(document, L"Field0"), 0);
}

TEST_F(ObjectDataEditorDSTest, FieldsShowWithoutASelectedObjectAndNewNamesAreTheFirstFree) {
    document->GetDrawModel()->ReplaceSelection({});
    Define(L"Price");
    editor->OnNewField();
    editor->OnNewField();
    // Numbering starts at 0 and takes the lowest number not in use; Price does not use one up.
    EXPECT_EQ(ItemNames(), (std::vector<QvoString>{L"Price", L"Field0", L"Field1"}));
}

TEST_F(ObjectDataEditorDSTest, EachDefinitionEditIsOneStepThatUndoesExactly) {
    Define(L"Price");
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::function<bool(const USERDATA&)> changed;
    };
    // Type and summarize groups take effect in the setter itself, while the other cases need the
    // Enter handler after it. The element case shows that slashes of both kinds are removed from
    // an element name, "a/b\c" becoming "abc", since the slash separates the steps of a parent
    // path.
    const Case cases[] = {
        {"default value", [&] { editor->SetDefaultValue(L"9"); editor->OnObjectDataDefaultValueEnter(); },
         [](const USERDATA& f) { return f.GetDefaultValue() == QvoString(L"9"); }},
        {"constraint", [&] { editor->SetConstraint(L">0"); editor->OnObjectDataConstraintEnter(); },
         [](const USERDATA& f) { return f.GetConstraint() == QvoString(L">0"); }},
        {"target", [&] {
             WXmlNode item = ObjectDataItems::NewElement(L"itemData");
             item.SetAttribute(L"text", L"Rectangle");
             editor->SetTarget(item);
             editor->OnObjectDataTargetEnter();
         },
         [](const USERDATA& f) { return f.GetTarget() == QvoString(L"Rectangle"); }},
        {"type", [&] {
             WXmlNode item = ObjectDataItems::NewElement(L"itemData");
             item.SetAttribute(L"text", L"Number");
             editor->SetType(item);
         },
         [](const USERDATA& f) { return f.GetType() == USERDATA::Number; }},
        {"element", [&] {
             WXmlNode item = ObjectDataItems::NewElement(L"itemData");
             item.SetAttribute(L"text", L"a/b\\c");
             editor->SetElementName(item);
             editor->OnObjectDataElementNameEnter();
         },
         [](const USERDATA& f) { return f.GetElementName() == QvoString(L"abc"); }},
        {"summarize groups", [&] { editor->SetSummarizeGroups(1); },
         [](const USERDATA& f) { return f.HasFlag(ObjectDataFieldFlags::kSummarizeGroups); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The undo at the end of the case before changed the document behind the editor, so it is
        // shown again before the next edit.
        editor->OnShow();
        const USERDATA before = Field(L"Price");
        const size_t steps = UndoSteps();
        c.edit();
        EXPECT_TRUE(c.changed(Field(L"Price")));
        EXPECT_EQ(UndoSteps(), steps + 1);
        ASSERT_TRUE(TRAUndo(document));
        // The whole record is compared, so a property changed as a side effect and not undone
        // would fail here as well.
        EXPECT_TRUE(Field(L"Price") == before);
    }
}

TEST_F(ObjectDataEditorDSTest, RefusedRenamesChangeNothing) {
    Define(L"Price");
    Define(L"Cost");
    const size_t steps = UndoSteps();
    editor->SetName(L"Price");
    editor->OnObjectDataNameEnter();  // taken: a warning
    editor->SetName(L"");
    editor->OnObjectDataNameEnter();  // empty
    EXPECT_NE(USDFindFieldNameKey(document, L"Cost"), 0);
    // Neither the taken nor the empty name may add an undo step, not even one without effect.
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(ObjectDataEditorDSTest, DeletingTakesSubElementsButNeverReservedFieldsAsOneStep) {
    auto define = [&](const wchar_t* name, const wchar_t* element, const wchar_t* parent) {
        ObjectDataField field;
        field.name = name, field.elementName = element, field.parentName = parent;
        field.flags = ObjectDataFieldFlags::kDocumentDefaults;
        // Giving each field the next sort index makes the items appear in the order they are
        // defined, which the lookups by position below depend on.
        field.sortOrder = USDGetLastSortOrderIndex(document) + 1;
        ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, field));
    };
    define(L"Top", L"a", L"");
    define(L"Child", L"b", L"/a");
    define(L"Name", L"c", L"/a");
    editor->OnShow();
    EXPECT_EQ(ItemNames(), (std::vector<QvoString>{L"Top", L"Child", L"Name"}));
    WXmlNode top = editor->GetItems().GetFirstChild();
    editor->SetSelected(top);
    // The answer is set before the deletion because OnDeleteDataField asks for confirmation while
    // it runs.
    Answer(Framework::AnswerKind::Cancel);
    editor->OnDeleteDataField();
    EXPECT_EQ(ItemNames().size(), 3u);
    const size_t steps = UndoSteps();
    Answer(Framework::AnswerKind::Ok);
    editor->SetSelected(editor->GetItems().GetFirstChild());
    // Top is the only field of element a, so its deletion takes Child in a/b with it. Name also
    // sits below a but is reserved, so it stays. Both removals form one step, and a single undo
    // brings Child back.
    editor->OnDeleteDataField();
    EXPECT_EQ(USDFindFieldNameKey(document, L"Top"), 0);
    EXPECT_EQ(USDFindFieldNameKey(document, L"Child"), 0);
    EXPECT_NE(USDFindFieldNameKey(document, L"Name"), 0);
    EXPECT_EQ(ItemNames(), (std::vector<QvoString>{L"Name"}));
    EXPECT_EQ(UndoSteps(), steps + 1);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_NE(USDFindFieldNameKey(document, L"Child"), 0);
}

TEST_F(ObjectDataEditorDSTest, TheStateFollowsTheSelectedFields) {
    Define(L"Price");
    Define(L"Name");
    editor->OnShow();
    // Passing the container of all items selects both fields. A new child field needs a single
    // parent, so that command is off, while the format stays enabled although one of the two is
    // reserved.
    editor->SetSelected(editor->GetItems());  // both
    EXPECT_EQ(editor->GetNewChildFieldsEnabled(), 0);
    EXPECT_EQ(editor->GetDocumentDefaults(), 1);
    EXPECT_EQ(editor->GetCurrentFormatEnabled(), 1);
    EXPECT_EQ(editor->GetCurrentFormat(), QvoString(L"General"));
    // Name was defined last, so it is the last item.
    WXmlNode name = editor->GetItems().GetChildren().back();
    editor->SetSelected(name);
    EXPECT_EQ(editor->GetChangeEnabled(), 0);
    EXPECT_EQ(editor->GetDeleteFieldsEnabled(), 0);
    editor->SetIsEditing(1);
    EXPECT_EQ(editor->GetIsEditing(), 0);  // a reserved field is never edited
}

}  // namespace
