/*
 * Checks which context menu is chosen for a click, from plain records of facts and without opening
 * a menu. One test covers menus for document nodes, which depend on node type, selection count and
 * a few flags. The other covers clicks on objects and on empty space, where the active and base
 * tool states decide. A choice comes back as a menu GUID in text form, or as a request for the
 * object menu or for zooming out.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ViewTools/ContextMenuGuids.h"
#include "DocEngine/DrawModel.h"

namespace {

using namespace QZCore;

// The text must be a well-formed GUID in braces, because the parse result is dereferenced
// directly. Menu GUIDs in the expectations are compared as text and carry no braces.
GUID Id(const wchar_t* text) { return *GuidFromString(text); }
// The two characters complete the first group of digits, so C0 gives 5F85CCC0 and the rest stays
// the same for all these states.
GUID State(const wchar_t* nn) {
    return Id((QvoString(L"{5F85CC") + nn + L"-041C-11D4-B32E-00A0C9E8A837}").c_str());
}

// Holds one node of each kind the menu choice tells apart. The handles refer to nodes of the model
// kept in the same object, so it must stay alive while they are used.
struct Nodes {
    Nodes() {
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        auto make = [&](TreeNodeType tree, ObjectType object) {
            NodeData data;
            data.treeType = tree;
            data.objectType = object;
            return model.CreateNode(layer, data);
        };
        shape = make(TREE_OBJECT, OBJ_RECTANGLE);
        bitmap = make(TREE_OBJECT, OBJ_BITMAP_IMAGE);
        group = make(TREE_GROUP, OBJ_GROUP);
        text = make(TREE_OBJECT, OBJ_ARTISTIC_TEXT);
        link = make(TREE_LINK_GROUP, OBJ_BLEND_GROUP);
        model.EndChanges();
    }
    CDrawModel model;
    WNodeHandle shape, bitmap, group, text, link;
};

TEST(ContextMenuGuids, ObjectMenusByNodeAndSelection) {
    Nodes n;
    struct Case {
        WNodeHandle node;
        int count;
        bool overprint, innerShadow, kinds, alternate;
        const wchar_t* guid;
    };
    // Rows for the same node differ in few facts, so each shows what a fact changes. Two selected
    // shapes get one menu whether or not the alternate is asked for, and a link group shares that
    // menu when innerShadow is set. Without a node the answer is empty unless the selection holds
    // items of the wanted kinds.
    const Case cases[] = {
        {n.group, 1, false, false, false, false, L"ef1ceb01-6cdd-4660-a394-e023c7394658"},
        {n.group, 1, false, false, false, true, L"6a051ee4-310f-453d-8d6a-7d57332dd596"},
        {n.text, 1, false, false, false, false, L"812c5b74-7fa6-46d5-9407-345d211e346b"},
        {n.bitmap, 1, false, false, false, false, L"fe297176-efe8-459a-98da-dae72bb9e52f"},
        {n.bitmap, 1, true, false, false, false, L"1F5DE54C-93EE-4925-AC7F-0043FDF43B3D"},
        {n.shape, 1, false, false, false, true, L"c8ef99c3-5f2b-40ea-88f6-210bc0c52539"},
        {n.shape, 2, false, false, false, true, L"b67fd2fe-283f-40b5-8372-2ac4da829c2c"},
        {n.shape, 2, false, false, false, false, L"b67fd2fe-283f-40b5-8372-2ac4da829c2c"},
        {n.link, 2, false, true, false, false, L"b67fd2fe-283f-40b5-8372-2ac4da829c2c"},
        {n.link, 2, false, false, false, false, L"42f20cde-a3ce-4cfd-8e48-e2c6667ca671"},
        {WNodeHandle(), 0, false, false, false, false, L""},
        {WNodeHandle(), 0, false, false, true, false, L"38be0c3e-2472-480a-80c0-c37400ed91c4"},
    };
    for (const Case& c : cases) {
        ObjectMenuFacts facts;
        facts.node = c.node;
        facts.selectedCount = c.count;
        facts.bitmapOverprintAvailable = c.overprint;
        facts.innerShadow = c.innerShadow;
        facts.selectedItemsOfKind1Or2 = c.kinds;
        // The pointer difference is the row's index, which tells in a failure message which case
        // went wrong.
        EXPECT_EQ(GetObjectContextMenuGuid(facts, c.alternate), QvoString(c.guid)) << &c - cases;
    }
}

TEST(ContextMenuGuids, ToolMenusForObjectsAndSpace) {
    const GUID shape = Id(L"{ae9f4ba1-2406-4dbc-b119-c12f9cca17f7}"), zoom = Id(L"{5f1c9019-0140-4fb4-aaf8-961bccda18d2}"),
               text = Id(L"{927a2b18-0239-410b-9bb4-3befd7186abb}"), eyedropper = Id(L"{c109a053-50ab-4943-8edc-d374ec153e7e}"),
               blend = Id(L"{d72c98e8-59be-4a31-b9db-1d0e83bdd218}"), pick = State(L"C0");
    auto facts = [](GUID active, GUID base) {
        ViewMenuFacts f;
        f.activeState = active;
        f.baseState = base;
        return f;
    };
    EXPECT_EQ(ChooseObjectClickMenu(facts(pick, shape), GUID{}).guid, QvoString(L"5a3d6dc1-e3ad-49af-be19-04281e1e2a2d"));
    // Same base state as the line before, so the change from a tool menu to the object menu comes
    // from the active state alone.
    EXPECT_TRUE(ChooseObjectClickMenu(facts(State(L"B0"), shape), GUID{}).objectMenu);
    // The pick state in a temporary mode counts as the shape tool.
    ViewMenuFacts temporary = facts(pick, blend);
    // Without this flag the same pair of states leads to the object menu, as the blend checks
    // below show.
    temporary.temporaryStateMode = true;
    EXPECT_EQ(ChooseObjectClickMenu(temporary, GUID{}).guid, QvoString(L"5a3d6dc1-e3ad-49af-be19-04281e1e2a2d"));
    ViewMenuFacts spelling = facts(pick, text);
    spelling.textStreamReady = true;
    // With the text stream ready, this kind selects the spelling menu. Set back to 0, the choice
    // falls through to the object type.
    spelling.spellAssistKind = 3;
    EXPECT_EQ(ChooseObjectClickMenu(spelling, GUID{}).guid, QvoString(L"721d0a03-b5f4-4cd2-8de2-8c64807049d3"));
    spelling.spellAssistKind = 0;
    spelling.objectType = OBJ_ARTISTIC_TEXT;
    EXPECT_EQ(ChooseObjectClickMenu(spelling, GUID{}).guid, QvoString(L"53ac2b4e-95c0-4cf2-abbc-363fbba3606d"));
    ViewMenuFacts zooming = facts(pick, zoom);
    EXPECT_EQ(ChooseObjectClickMenu(zooming, GUID{}).guid, QvoString(L"81654ea1-21c6-4b92-92ab-aef5967cdcba"));
    // The preference replaces the zoom menu with a plain zoom out, for clicks on objects and on
    // empty space alike.
    zooming.zoomRightClickZoomsOut = true;
    EXPECT_TRUE(ChooseObjectClickMenu(zooming, GUID{}).zoomOut);
    EXPECT_TRUE(ChooseSpaceClickMenu(zooming).zoomOut);
    EXPECT_TRUE(ChooseObjectClickMenu(facts(State(L"F7"), shape), GUID{}).guid.IsEmpty() == false);
    EXPECT_EQ(ChooseObjectClickMenu(facts(pick, eyedropper), GUID{}).guid, QvoString(L"9f01603d-f5ed-4bf6-a317-041396790fa2"));
    ViewMenuFacts blending = facts(pick, blend);
    EXPECT_TRUE(ChooseObjectClickMenu(blending, GUID{}).objectMenu);
    blending.blendGroup = true;
    EXPECT_EQ(ChooseObjectClickMenu(blending, GUID{}).guid, QvoString(L"8a5f6c77-be4e-4803-a173-98e7cddbfb98"));
    // A given state stands for both states.
    EXPECT_EQ(ChooseObjectClickMenu(facts(pick, blend), State(L"EE")).guid, QvoString());
    ViewMenuFacts space = facts(pick, shape);
    EXPECT_EQ(ChooseSpaceClickMenu(space).guid, QvoString(L"a7ab62d3-19c0-44fe-ba34-915f326344d2"));
    // The tool states stay the same, so the different menu comes from the click landing on the
    // page.
    space.onPage = true;
    EXPECT_EQ(ChooseSpaceClickMenu(space).guid, QvoString(L"83d62464-9728-49c9-ac8a-68e60cc757c7"));
}

}  // namespace
