/*
 * Runs DynamicGuideAngleEditor over a plain list in memory and then checks the lines
 * DynamicGuidesPreviewImage derives from such a list. The editor reads and writes its list through
 * a pair of functions, the store, so the tests can compare the stored list after each command. Its
 * items go out as XML with an index attribute, and selections and checked sets come back in the
 * same form. Commands return the names of the properties that changed, or an empty string when
 * nothing did.
 */
#include "snapping/ObjectSnap/DynamicGuideAngleEditor.h"

#include <gtest/gtest.h>

#include "Xml/WXmlDoc.h"
#include "snapping/ObjectSnap/DynamicGuidesPreviewImage.h"

namespace {

using List = DynamicGuideAngleList;

// An editor over a list of its own, as the application would hold it.
struct Fixture {
    // The store's functions capture this object's address, so a Fixture must stay where it was
    // built and not be copied or moved. The list is declared before the editor, which means it is
    // already filled when the editor is constructed.
    explicit Fixture(List start) : list(std::move(start)), editor(Store()) {}
    DynamicGuideAngleEditor::Store Store() {
        return {[this]() -> const List* { return &list; }, [this](const List& l) { list = l; ++writes; }};
    }
    // Selects the item with that "@index".
    QvoString Select(int index) {
        for (const WXmlNode& item : editor.GetAll().GetChildren())
            if (item.GetAttribute(L"index") == QvoString(std::to_wstring(index))) return editor.SetSelected(item);
        // ADD_FAILURE records the failure without leaving the function, so a return value is still
        // needed.
        ADD_FAILURE() << "no item " << index;
        return {};
    }
    List list;
    int writes = 0;
    DynamicGuideAngleEditor editor;
};

std::vector<QvoString> Attributes(const WXmlNode& container, const wchar_t* name) {
    std::vector<QvoString> values;
    for (const WXmlNode& item : container.GetChildren()) values.push_back(item.GetAttribute(name));
    return values;
}

TEST(DynamicGuideAngleEditor, ShowsTheListSortedWithItsCheckedItems) {
    Fixture f({{45, true}, {30, false}, {30, true}});
    // Entries are ordered by angle, and at the same angle the unchecked one comes first. The index
    // attribute counts positions in this sorted copy, not in the list as it was given.
    EXPECT_EQ(f.editor.GetWorkingCopy(), (List{{30, false}, {30, true}, {45, true}}));
    const WXmlNode all = f.editor.GetAll();
    EXPECT_EQ(Attributes(all, L"index"), (std::vector<QvoString>{L"0", L"1", L"2"}));
    EXPECT_EQ(Attributes(all, L"text"), (std::vector<QvoString>{L"30 °", L"30 °", L"45 °"}));
    EXPECT_EQ(Attributes(all, L"type")[0], L"statusText");
    EXPECT_EQ(Attributes(f.editor.GetChecked(), L"index"), (std::vector<QvoString>{L"1", L"2"}));
    EXPECT_FALSE(f.editor.GetSelected()) << "nothing selected at first";
}

// Each case starts from a list, runs steps and expects the stored list.
TEST(DynamicGuideAngleEditor, CommandsTable) {
    // One row of the table. The steps work on a fresh Fixture built from the start list, so rows
    // do not affect one another.
    struct Case {
        const char* name;
        List start;
        std::function<void(Fixture&)> steps;
        List expected;
    };
    const Case cases[] = {
        {"add appends checked", {{30, true}}, [](Fixture& f) {
             f.editor.SetAngleToAdd(60);
             EXPECT_EQ(f.editor.OnAddAngle(), DynamicGuideAngleEditor::kListChanged);
         }, {{30, true}, {60, true}}},
        {"adding the angle again with the same previous angle changes nothing", {{30, true}}, [](Fixture& f) {
             f.editor.SetAngleToAdd(30);
             // The angle 30 is already there, so nothing is added and the empty result announces
             // nothing.
             EXPECT_TRUE(f.editor.OnAddAngle().empty());
         }, {{30, true}}},
        {"an angle edited in place comes back on add", {{30, true}}, [](Fixture& f) {
             f.Select(0);
             EXPECT_DOUBLE_EQ(f.editor.GetAngleToAdd(), 30);
             // With an entry selected, a new angle goes into that entry. Adding then puts the
             // former 30 back as an entry of its own, so the list ends with 30 and 45.
             f.editor.SetAngleToAdd(45);
             f.editor.OnAddAngle();
             EXPECT_EQ(f.editor.GetSelectedEntry(), (DynamicGuideAngle{45, true})) << "the edited angle stays selected";
         }, {{30, true}, {45, true}}},
        {"tracking edits the selected entry", {{30, true}, {90, false}}, [](Fixture& f) {
             f.Select(1);
             // Tracking changes the angle in place, from 90 to 120, and leaves the check flag as
             // it was.
             f.editor.TrackAngleToAdd(120);
         }, {{30, true}, {120, false}}},
        {"remove takes one of two equal entries", {{30, false}, {30, false}}, [](Fixture& f) {
             f.Select(0);
             f.editor.OnRemoveAngle();
             EXPECT_FALSE(f.editor.GetSelected());
         }, {{30, false}}},
        {"remove without a selection does nothing", {{30, false}}, [](Fixture& f) {
             EXPECT_TRUE(f.editor.OnRemoveAngle().empty());
         }, {{30, false}}},
        {"check all", {{30, false}, {60, false}}, [](Fixture& f) { f.editor.OnSelectAllAngle(); },
         {{30, true}, {60, true}}},
        {"clear all", {{30, true}, {60, true}}, [](Fixture& f) { f.editor.OnUnSelectAllAngle(); },
         {{30, false}, {60, false}}},
        {"rectify merges neighbours", {{10, false}, {10, true}, {20, false}}, [](Fixture& f) {
             // Equal angles become one entry, which is checked if either was: 10 unchecked and 10
             // checked give 10 checked.
             f.editor.OnRectifyList();
         }, {{10, true}, {20, false}}},
        {"rectify keeps a single entry and clears the selection", {{10, false}}, [](Fixture& f) {
             f.Select(0);
             f.editor.OnRectifyList();
             EXPECT_FALSE(f.editor.GetSelected());
         }, {{10, false}}},
        {"rectify keeps a merged selection", {{10, false}, {10, true}, {20, false}}, [](Fixture& f) {
             // The selected entry is the unchecked 10, which disappears in the merge. The
             // selection has to move to the merged entry and take over its checked state.
             f.Select(0);
             f.editor.OnRectifyList();
             EXPECT_EQ(f.editor.GetSelectedEntry(), (DynamicGuideAngle{10, true}));
         }, {{10, true}, {20, false}}},
        {"an empty checked list clears every flag", {{30, true}, {60, true}}, [](Fixture& f) {
             const QvoString all = f.editor.GetAll().ToString();
             EXPECT_EQ(f.editor.SetChecked(WXmlDoc::FromText(L"<container/>").GetRootElement()),
                       L"GuidesAnglePreviewItem");
             EXPECT_EQ(f.editor.GetAll().ToString(), all) << "the items are not rebuilt";
         }, {{30, false}, {60, false}}},
        {"a checked list sets the flags of its indices only", {{30, false}, {60, false}}, [](Fixture& f) {
             // Index 1 is checked, while 7 and -1 name no entry of this two-item list and are
             // ignored.
             f.editor.SetChecked(WXmlDoc::FromText(L"<c><itemData index='1'/><itemData index='7'/>"
                                                   L"<itemData index='-1'/></c>").GetRootElement());
         }, {{30, false}, {60, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.start);
        c.steps(f);
        EXPECT_EQ(f.list, c.expected);
    }
}

// An item whose "@index" names no entry is selected without reading one.
TEST(DynamicGuideAngleEditor, SelectingAnItemOutsideTheListReadsNoEntry) {
    Fixture f({{30, true}});
    // An angle that is not in the list, so a later reading of 12 proves that no entry was copied
    // over it.
    f.editor.SetAngleToAdd(12);
    for (const wchar_t* index : {L"5", L"-1", L"x", L""}) {
        WXmlNode item = WXmlDoc::FromText(L"<itemData/>").GetRootElement();
        item.SetAttribute(L"index", index);
        EXPECT_EQ(f.editor.SetSelected(item), L"GuidesAnglePreviewItem,AngleListCurSel");
        EXPECT_DOUBLE_EQ(f.editor.GetAngleToAdd(), 12);
        EXPECT_FALSE(f.editor.GetSelectedEntry());
        EXPECT_TRUE(f.editor.OnRemoveAngle().empty());
        f.editor.TrackAngleToAdd(12);
        EXPECT_EQ(f.list, (List{{30, true}}));
    }
    // An empty node clears the selection, unlike an item with a bad index, yet it announces the
    // same two properties.
    EXPECT_EQ(f.editor.SetSelected(WXmlNode()), L"GuidesAnglePreviewItem,AngleListCurSel");
    EXPECT_FALSE(f.editor.GetSelected());
}

TEST(DynamicGuideAngleEditor, WithoutAStoreTheListStaysEmpty) {
    // The reader returns null, which stands for having no list, and the writer fails the test if
    // it is called at all.
    DynamicGuideAngleEditor editor({[]() -> const List* { return nullptr; }, [](const List&) { FAIL(); }});
    editor.SetAngleToAdd(30);
    editor.OnAddAngle();
    EXPECT_TRUE(editor.GetWorkingCopy().empty());
}

TEST(DynamicGuidesPreview, DrawsTheCheckedAnglesAndTheSelectionLast) {
    const List angles{{0, true}, {30, false}, {45, true}, {90, true}};
    // Each pair holds an angle and whether it is the selected one. Without a selection only the
    // checked angles appear, so 30 is dropped.
    EXPECT_EQ(DynamicGuidesPreviewImage(std::nullopt, angles).Lines(),
              (std::vector<std::pair<double, bool>>{{0, false}, {45, false}, {90, false}}));
    EXPECT_EQ(DynamicGuidesPreviewImage(DynamicGuideAngle{45, true}, angles).Lines(),
              (std::vector<std::pair<double, bool>>{{0, false}, {90, false}, {45, true}}));
    // An unchecked selection is still drawn, but at the front, whereas the checked 45 above moves
    // to the end and is not drawn twice.
    EXPECT_EQ(DynamicGuidesPreviewImage(DynamicGuideAngle{30, false}, angles).Lines(),
              (std::vector<std::pair<double, bool>>{{30, true}, {0, false}, {45, false}, {90, false}}));
    // Without a rectangle the width falls back to 94. With one that is 40 high, the height comes
    // out one less.
    EXPECT_EQ(DynamicGuidesPreviewImage::Width(nullptr), 94);
    const RECT rect{0, 0, 50, 40};
    EXPECT_EQ(DynamicGuidesPreviewImage::Height(&rect), 39);
}

}  // namespace
