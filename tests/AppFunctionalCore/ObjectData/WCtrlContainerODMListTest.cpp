/*
 * Drives the object-data list control against a real document and checks its rows, cell texts,
 * cell edits, marker clicks and painting. SetUp logs four field definitions, gives the selected
 * box a value and creates the list as a child of a plain host window. Tests then change the list's
 * filter members or commit text through a column, and read the result back from the list or the
 * document. Rows follow filter changes after RefreshList, so the tests call it before they look.
 * Accepted edits are counted as undo steps and undone, which lets the cases of a table share one
 * document.
 */
#include "ObjectDataEditorFixture.h"

#include <functional>

#include "AppFunctionalCore/ObjectData/ODMColumns.h"
#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "AppFunctionalCore/ObjectData/WCtrlContainerODMList.h"
#include "Win32/Gdi.h"
#include "Win32/ImageList.h"
#include "Win32/Messages.h"
#include "WindowSkin/WindowPainterDraw.h"

namespace {

// The box holds "Price" = 3; "Note" and "PXAStaticID" are listed for every
// object; "Run" is an action meant for ellipses. The list shows every kind
// of column in a window of its own.
class ODMListTest : public ObjectDataEditorFixture {
protected:
    void SetUp() override {
        ObjectDataEditorFixture::SetUp();
        struct Spec {
            const wchar_t* name;
            int type;
            const wchar_t* target;
            std::uint32_t flags;
            const wchar_t* element;
        };
        // Types 0 and 1 answer to the switch m_showTypes01 and types 2 and 3 to m_showTypes23, so
        // "Run" is the one row of the second kind. An empty target makes a field general.
        const Spec specs[] = {
            {L"Price", 1, L"", 0, L"cost"},
            {L"Note", 0, L"", ObjectDataFieldFlags::kDocumentDefaults, L"text"},
            {L"PXAStaticID", 0, L"", ObjectDataFieldFlags::kDocumentDefaults, L""},
            {L"Run", 3, L"Ellipse", ObjectDataFieldFlags::kDocumentDefaults, L""},
        };
        for (const Spec& s : specs) {
            ObjectDataField field;
            field.name = s.name, field.type = s.type, field.target = s.target, field.flags = s.flags;
            field.defaultValue = L"none", field.elementName = s.element;
            // The index is read again after the previous field was logged, so the fields get
            // rising indexes and the rows come in the order of the table.
            field.sortOrder = USDGetLastSortOrderIndex(document) + 1;
            ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, field));
        }
        // The value goes to the selected box, which is why the base SetUp has to select it first.
        ASSERT_TRUE(USDSaveModifiedFieldValue(document, USDGetFieldNameKey(L"Price"), L"3"));
        ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_VISIBLE, 0, 0, 800, 400, nullptr, 0));
        std::vector<ODMColumnSpec> specsOfColumns;
        for (std::uint32_t kind = ODM_MARKER; kind <= ODM_ELEMENT_NAME; ++kind)
            specsOfColumns.push_back({kind, std::uint8_t(kind >= ODM_FIELD_NAME ? 1 : 0), 60});
        list = std::make_unique<WCtrlContainerODMList>(&host, specsOfColumns);
        ASSERT_TRUE(list->Create(nullptr, L"", WS_VISIBLE | WS_CHILD, CRect(0, 0, 700, 300), &host, 36404));
        // One column for each kind from ODM_MARKER to ODM_ELEMENT_NAME, nine in all; a kind added
        // within that range changes this number.
        ASSERT_EQ(list->CreateColumns(), 9);
        list->RefreshList();
    }
    void TearDown() override {
        // The list goes before its parent: it is a child window of host and was given host's
        // address.
        list.reset();
        host.DestroyWindow();
        ObjectDataEditorFixture::TearDown();
    }
    std::vector<QvoString> Rows() const {
        std::vector<QvoString> names;
        for (const USERDATA& row : list->GetRows()) names.push_back(row.GetName());
        return names;
    }
    int RowOf(const wchar_t* name) const {
        for (size_t i = 0; i < list->GetRows().size(); ++i)
            if (list->GetRows()[i].GetName() == QvoString(name)) return int(i);
        // A name that is not listed gives -1, which callers pass on to the column unchecked, so
        // they have to name a row that is shown.
        return -1;
    }
    // The cast gives null for a column that cannot be edited, such as one without CommitEdit; the
    // edit test therefore names editable kinds.
    WODMEditableColumn* Column(std::uint32_t kind) { return dynamic_cast<WODMEditableColumn*>(list->GetColumn(kind)); }
    QvoString Cell(std::uint32_t kind, const wchar_t* field) { return list->GetColumn(kind)->GetText(RowOf(field)); }

    CWnd host;
    std::unique_ptr<WCtrlContainerODMList> list;
};

// The filters add up: a row has to pass the kind switches, the static identifier switch, the value
// switch and the target. "Run" with target "Ellipse" drops out for "Rectangle" and also for
// "ellipse", while fields with an empty target pass whatever the filter is. With
// m_onlyFieldsWithValue set, "Note" is dropped although it has a default, since the box itself
// holds no value for it.
TEST_F(ODMListTest, RowsFollowTheFilters) {
    struct Case {
        const char* name;
        int types01, types23, staticId, onlyWithValue;
        const wchar_t* target;  // null: all targets
        std::vector<QvoString> rows;
    };
    const Case cases[] = {
        {"all", 1, 1, 1, 0, nullptr, {L"Price", L"Note", L"PXAStaticID", L"Run"}},
        {"no static identifier", 1, 1, 0, 0, nullptr, {L"Price", L"Note", L"Run"}},
        {"no data kinds", 0, 1, 1, 0, nullptr, {L"Run"}},
        {"no behaviour kinds", 1, 0, 1, 0, nullptr, {L"Price", L"Note", L"PXAStaticID"}},
        {"only with a value", 1, 1, 1, 1, nullptr, {L"Price"}},
        {"another target keeps general fields", 1, 1, 1, 0, L"Rectangle", {L"Price", L"Note", L"PXAStaticID"}},
        {"the target compares with its case", 1, 1, 1, 0, L"ellipse", {L"Price", L"Note", L"PXAStaticID"}},
        {"an equal target", 1, 1, 1, 0, L"Ellipse", {L"Price", L"Note", L"PXAStaticID", L"Run"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->m_showTypes01 = c.types01, list->m_showTypes23 = c.types23;
        list->m_showStaticId = c.staticId, list->m_onlyFieldsWithValue = c.onlyWithValue;
        // Null in the table becomes the text looked up under this identifier, which the list takes
        // as no target filter: "Run" is shown with it.
        list->m_targetFilter = c.target ? QvoString(c.target) : ObjectDataItems::Text(L"df847cf6-4abd-4bad-94ca-0fb8102a01ce");
        list->RefreshList();
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(ODMListTest, CellsShowTheFieldsTextsAndTheDefaultForAnEmptyValue) {
    EXPECT_EQ(Cell(ODM_VALUE, L"Price"), QvoString(L"3"));
    // The box holds no value for "Note", so the cell falls back to the field's default.
    EXPECT_EQ(Cell(ODM_VALUE, L"Note"), QvoString(L"none"));
    // The stored target is empty; the column shows the general label in its place.
    EXPECT_EQ(Cell(ODM_TARGET, L"Price"), QvoString(L"General"));
    EXPECT_EQ(Cell(ODM_TYPE, L"Run"), QvoString(L"Action"));
    EXPECT_EQ(Cell(ODM_ELEMENT_NAME, L"Price"), QvoString(L"  cost"));
    EXPECT_EQ(list->GetRowFieldKey(RowOf(L"Note")), USDGetFieldNameKey(L"Note"));
    // A row past the end gives key 0 instead of reading outside the rows.
    EXPECT_EQ(list->GetRowFieldKey(99), 0);
}

// Accepted text must add exactly one undo step and change the document; refused text must add
// none. Refusals cover a name already in use, changes to the reserved "PXAStaticID", an empty
// default and a type that does not exist. Accepted text may be altered on its way: "General" is
// stored as the untranslated constant, and "a/b\c" loses both kinds of slash and becomes "abc".
TEST_F(ODMListTest, EachCellCommitIsOneUndoStepOrARefusal) {
    struct Case {
        const char* name;
        std::uint32_t kind;
        const wchar_t* field;
        const wchar_t* text;
        bool accepted;
        std::function<bool()> changed;
    };
    // Reads the definition from the document at the time of the call, so the checks below see the
    // state after the commit.
    auto def = [this](const wchar_t* name) { return Field(name); };
    const Case cases[] = {
        {"value", ODM_VALUE, L"Price", L"12.5", true,
         [&] { return USDGetUserDataValueAsString(document, box, USDGetFieldNameKey(L"Price")) == QvoString(L"12.5"); }},
        {"rename", ODM_FIELD_NAME, L"Note", L"Remark", true, [&] { return USDFindFieldNameKey(document, L"Remark") != 0; }},
        {"a taken name", ODM_FIELD_NAME, L"Note", L"Price", false, nullptr},
        {"a reserved name stays", ODM_FIELD_NAME, L"PXAStaticID", L"Id", false, nullptr},
        {"an empty default", ODM_DEFAULT_VALUE, L"Note", L"", false, nullptr},
        {"default", ODM_DEFAULT_VALUE, L"Note", L"n/a", true, [&] { return def(L"Note").GetDefaultValue() == QvoString(L"n/a"); }},
        {"constraint", ODM_CONSTRAINT, L"Price", L">0", true, [&] { return def(L"Price").GetConstraint() == QvoString(L">0"); }},
        {"the general label", ODM_TARGET, L"Run", L"General", true,
         [&] { return def(L"Run").GetTarget() == QvoString(USERDATA::m_kszNonTransGeneral); }},
        {"a reserved target stays", ODM_TARGET, L"PXAStaticID", L"Ellipse", false, nullptr},
        {"type", ODM_TYPE, L"Note", L"Number", true, [&] { return def(L"Note").GetType() == USERDATA::Number; }},
        {"no such type", ODM_TYPE, L"Note", L"Colour", false, nullptr},
        {"element without slashes", ODM_ELEMENT_NAME, L"Price", L"a/b\\c", true,
         [&] { return def(L"Price").GetElementName() == QvoString(L"abc"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have ended in an undo. Without new rows, RowOf could look for "Note"
        // in a list that still shows "Remark".
        list->RefreshList();
        const size_t steps = UndoSteps();
        Answer(Framework::AnswerKind::Ok);  // the warning of a taken name
        EXPECT_EQ(Column(c.kind)->CommitEdit(RowOf(c.field), c.text) != 0, c.accepted);
        // Most cases ask no question and leave the queued answer behind; clearing keeps it from
        // reaching a later case.
        Framework::AnswerQueue::Clear();
        EXPECT_EQ(UndoSteps(), steps + (c.accepted ? 1 : 0));
        // Refused cases carry an empty function, and calling one would throw.
        if (!c.accepted) continue;
        EXPECT_TRUE(c.changed());
        // Takes the document back to its state after SetUp, so that "Note" is there again after
        // the rename and still has its old type and default.
        ASSERT_TRUE(TRAUndo(document));
    }
}

TEST_F(ODMListTest, TheMarkerTogglesTheValueAsOneStep) {
    const int note = RowOf(L"Note");
    const std::uint16_t key = USDGetFieldNameKey(L"Note");
    // The first click on a row without a value stores the field's default, "none"; the second
    // removes the value again. Undoing once takes back just the second click, so the value
    // returns.
    ASSERT_TRUE(list->GetColumn(ODM_MARKER)->OnCtrlColLButtonDown(note));
    EXPECT_EQ(USDGetUserDataValueAsString(document, box, key), QvoString(L"none"));
    ASSERT_TRUE(list->GetColumn(ODM_MARKER)->OnCtrlColLButtonDown(note));
    EXPECT_FALSE(ObjectHasFieldValue(document, box, key));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_TRUE(ObjectHasFieldValue(document, box, key));
    // Starting from -1 makes the 0 expected below a real answer of the list and not the initial
    // value.
    int column = 0, row = -1;
    list->GetColumn(ODM_MARKER)->OnCtrlColLButtonDown(0);
    EXPECT_TRUE(list->GetCurrentSelection(column, row));
    EXPECT_EQ(row, 0);  // the first row can be chosen too
}

// A 16-pixel image of one colour under a window-skin name, for the list's icons.
class NamedIcon {
public:
    NamedIcon(const wchar_t* key, std::uint32_t argb) : m_key(key), m_list(ImageList_Create(16, 16, 0, 1, 1)) {
        const std::vector<std::uint32_t> pixels(16 * 16, argb);
        ImageList_AddPixels(m_list, pixels.data());
        WindowPainter::RegisterNamedImage(m_key, m_list, 0);
    }
    ~NamedIcon() {
        // The name is withdrawn before the image list is destroyed, so it does not lead to a dead
        // handle.
        WindowPainter::ForgetNamedImage(m_key, m_list);
        ImageList_Destroy(m_list);
    }

private:
    // The pointer is kept and the text is not copied, so the string has to outlive this object;
    // the destructor still needs it.
    const wchar_t* m_key;
    HIMAGELIST m_list;
};

TEST_F(ODMListTest, TheIconColumnsDrawTheMarkerAndTheTypesIcon) {
    // Both icons stay registered until the test ends, so PaintCells finds them by name. The
    // colours are written as ARGB, while GetPixel returns a COLORREF: 0xFFFF0000 is opaque red and
    // reads back as RGB(255, 0, 0).
    const NamedIcon marker(WCtrlColumnMarkedStatus::kMarkerIcon, 0xFFFF0000);
    const NamedIcon number(ODMTypeIcon(1), 0xFF0000FF);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 700, 300);
    // The previous bitmap is kept and selected back before the clean-up, because a bitmap should
    // not be deleted while a device context has it selected.
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, 700, 300};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    // A cell where nothing is drawn then reads back as white, which is what the rows without an
    // icon are checked for.
    FillRect(dc, &all, white);
    list->PaintCells(dc);
    // Samples the middle of a cell, a point that the icon covers when it is drawn there.
    auto centre = [&](std::uint32_t kind, const wchar_t* field) {
        const RECT cell = list->GetCellRect(int(kind), RowOf(field));
        return GetPixel(dc, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    };
    EXPECT_EQ(centre(ODM_MARKER, L"Price"), RGB(255, 0, 0)) << "the box holds a price";
    EXPECT_EQ(centre(ODM_MARKER, L"Note"), RGB(255, 255, 255)) << "no value, no marker";
    EXPECT_EQ(centre(ODM_TYPE_ICON, L"Price"), RGB(0, 0, 255)) << "a number field";
    EXPECT_EQ(centre(ODM_TYPE_ICON, L"Note"), RGB(255, 255, 255)) << "a text field's icon has no image here";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteObject(white);
    DeleteDC(dc);
}

// The refresh builds the rows anew, so the selection has to be found again by the field's name;
// the row number alone could point to another field.
TEST_F(ODMListTest, ARefreshKeepsTheSelectedRowByName) {
    list->SelectRowByName(L"Note");
    list->RefreshList();
    int column = 0, row = -1;
    ASSERT_TRUE(list->GetCurrentSelection(column, row));
    EXPECT_EQ(list->GetRows()[size_t(row)].GetName(), QvoString(L"Note"));
}

// "Price" has the element name "cost", so the parent "/cost" puts "Note" beneath it. The element
// text shows the level by its indent: six spaces before "text" here, against the two before "cost"
// in the flat list.
TEST_F(ODMListTest, HierarchicalRowsFollowTheElementTree) {
    USERDATA note = Field(L"Note");
    note.SetParentName(L"/cost");
    ASSERT_TRUE(LogObjectDataFieldDefTransaction(document, USDGetFieldNameKey(L"Note"), USDGetFieldNameKey(L"Note"), note));
    list->m_hierarchical = 1;
    // The parent was changed through the document and not through the list, so the tree is marked
    // as out of date before the refresh.
    list->m_treeDirty = 1;
    // With the static identifier and the action hidden, "Price" and its child are the rows left to
    // compare.
    list->m_showStaticId = 0;
    list->m_showTypes23 = 0;
    list->RefreshList();
    EXPECT_EQ(Rows(), (std::vector<QvoString>{L"Price", L"Note"}));
    EXPECT_EQ(Cell(ODM_ELEMENT_NAME, L"Note"), QvoString(L"      text"));
    const size_t steps = UndoSteps();
    list->RefreshList();
    EXPECT_EQ(UndoSteps(), steps);  // a refresh logs nothing
}

}  // namespace
