/*
 * Picks a context menu from given facts by fixed precedence, without asking the view anything.
 * GetObjectContextMenuGuid goes by the node and the selection count. The two click functions go by
 * the tool states first and answer with a menu GUID, a request for the node's own menu or a
 * request to zoom out. The first matching test wins, so the order of the checks is part of the
 * result.
 */
#include "AppFrameWork/ViewTools/ContextMenuGuids.h"

#include <initializer_list>

#include "DocEngine/DrawTypes.h"

namespace QZCore {

namespace {

// A text that does not parse matches no id.
bool Is(const GUID& id, const wchar_t* text) {
    const std::optional<GUID> known = GuidFromString(text);
    return known && id == *known;
}

bool IsAny(const GUID& id, std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts)
        if (Is(id, text)) return true;
    return false;
}

// The drawing states are {5F85CCnn-041C-11D4-B32E-00A0C9E8A837}.
bool IsState(const GUID& id, unsigned nn) {
    GUID state = *GuidFromString(L"{5F85CC00-041C-11D4-B32E-00A0C9E8A837}");
    // The low byte of Data1 is zero in the pattern, so the OR fills it in: 0xF7 gives 5F85CCF7. A
    // value above one byte would disturb the fixed part.
    state.Data1 |= nn;
    return id == state;
}

const wchar_t* const kShapeTool = L"{ae9f4ba1-2406-4dbc-b119-c12f9cca17f7}";
const wchar_t* const kMeshFillTool = L"{8f3b40f1-ced9-4efa-9295-0d048c88db58}";
const wchar_t* const kEnvelopeTool = L"{1f16cb33-9819-4fa7-a3cd-5c4d61ba2db2}";
const wchar_t* const kTextTool = L"{927a2b18-0239-410b-9bb4-3befd7186abb}";
const wchar_t* const kZoomTool = L"{5f1c9019-0140-4fb4-aaf8-961bccda18d2}";
const wchar_t* const kPanTool = L"{a34b8f68-3a88-4a65-8ce2-5808e9dbde22}";
const wchar_t* const kColourEyedropper = L"{c109a053-50ab-4943-8edc-d374ec153e7e}";
const wchar_t* const kApplyColour = L"{abf0e5e9-f580-41a7-af61-d8f1039ffcaf}";
const wchar_t* const kAttributesEyedropper = L"{87bf2821-a06a-42ff-b5ca-bc7ae2d64e10}";
const wchar_t* const kBlendTool = L"{d72c98e8-59be-4a31-b9db-1d0e83bdd218}";

// Menu GUIDs are handed out as text and not parsed here, so unlike the tool GUIDs above they carry
// no braces.
const wchar_t* const kZoomMenu = L"81654ea1-21c6-4b92-92ab-aef5967cdcba";
const wchar_t* const kEyedropperMenu = L"9f01603d-f5ed-4bf6-a317-041396790fa2";

ViewMenuChoice Guid(const wchar_t* guid) { return ViewMenuChoice{guid, false, false}; }
ViewMenuChoice ObjectMenu() { return ViewMenuChoice{QvoString(), true, false}; }

// The zoom and pan tools, and their temporary states.
std::optional<ViewMenuChoice> ZoomOrPan(const ViewMenuFacts& f, const GUID& active, const GUID& base) {
    const bool zoom = Is(base, kZoomTool) || IsState(active, 0xF7);
    const bool pan = Is(base, kPanTool) || IsState(active, 0xDE);
    if (!zoom && !pan) return std::nullopt;
    // Each tool follows its own preference: with only zoomRightClickZoomsOut set, a click with the
    // pan tool still opens the menu.
    if ((zoom && f.zoomRightClickZoomsOut) || (!zoom && f.panRightClickZoomsOut)) return ViewMenuChoice{{}, false, true};
    return Guid(kZoomMenu);
}

}  // namespace

QvoString GetObjectContextMenuGuid(const ObjectMenuFacts& f, bool alternate) {
    auto pick = [alternate](const wchar_t* other, const wchar_t* ordinary) { return QvoString(alternate ? other : ordinary); };
    if (f.node && f.selectedCount == 1) {
        const int tree = f.node.GetTreeNodeType(), object = f.node.GetObjectType();
        // Tested before the object types, so a group gets its menu whatever its object type says.
        if (tree == TREE_GROUP) return pick(L"6a051ee4-310f-453d-8d6a-7d57332dd596", L"ef1ceb01-6cdd-4660-a394-e023c7394658");
        if (object == OBJ_ARTISTIC_TEXT)
            return pick(L"6c78bc76-d88e-41d2-8785-646edc7a9b2e", L"812c5b74-7fa6-46d5-9407-345d211e346b");
        if (object == OBJ_PARAGRAPH_TEXT)
            return pick(L"87ad3281-8b1b-485d-a8eb-2bbf68ec18a5", L"f43488a9-5144-46fb-91d4-74ce0b2efc52");
        // One menu for both callers; `alternate` makes no difference here.
        if (object == OBJ_OLE) return L"85beac3f-255a-4fe5-89e7-d9159264a338";
        if (tree == TREE_SYMBOL) return pick(L"24fa2ffb-7332-4acb-8f61-5982cfeeace4", L"746d20b6-2e4a-42a3-828d-7503029f9ee8");
        if (object == OBJ_BITMAP_IMAGE) {
            if (!f.bitmapOverprintAvailable)
                return pick(L"ede6789a-9f14-4098-aabb-e26eb22822d3", L"fe297176-efe8-459a-98da-dae72bb9e52f");
            return pick(L"B78B5E10-1A2B-4881-90CE-07797AFDC6ED", L"1F5DE54C-93EE-4925-AC7F-0043FDF43B3D");
        }
        // The component's own menu replaces both generic ones, but only for objects that no test
        // above has claimed.
        if (tree == TREE_OBJECT && !f.componentMenu.IsEmpty()) return f.componentMenu;
        return pick(L"c8ef99c3-5f2b-40ea-88f6-210bc0c52539", L"b3646177-602e-405c-9325-fa3606269fd0");
    }
    if (f.node && f.selectedCount > 1) {
        if (f.node.GetTreeNodeType() != TREE_LINK_GROUP) return L"b67fd2fe-283f-40b5-8372-2ac4da829c2c";
        // Only the alternate call gives an inner shadow the link-group menu; the ordinary call
        // treats it like any other multiple selection.
        if (f.innerShadow) return pick(L"42f20cde-a3ce-4cfd-8e48-e2c6667ca671", L"b67fd2fe-283f-40b5-8372-2ac4da829c2c");
        return L"42f20cde-a3ce-4cfd-8e48-e2c6667ca671";
    }
    // Reached without a node, or with a node while the count is below one.
    return f.selectedItemsOfKind1Or2 ? QvoString(L"38be0c3e-2472-480a-80c0-c37400ed91c4") : QvoString();
}

ViewMenuChoice ChooseObjectClickMenu(const ViewMenuFacts& f, const GUID& state) {
    // A given state stands for both the active and the base state, so the adjustments for
    // temporary states below are skipped.
    const bool stateGiven = !(state == GUID{});
    GUID active = stateGiven ? state : f.activeState, base = stateGiven ? state : f.baseState;
    if (!stateGiven) {
        // A temporary zoom or pan must replace the base state, or the shape and text tests, which
        // come first, would claim the click.
        if (IsState(active, 0xF7) || IsState(active, 0xDE)) base = active;
        else if (IsState(active, 0xC0) && f.temporaryStateMode) base = *GuidFromString(kShapeTool);
    }
    // The active state tells which mode of the shape tool is in use; a mode not listed here falls
    // back to the node's menu.
    if (Is(base, kShapeTool)) {
        if (IsState(active, 0xC0) || IsState(active, 0xF2) || IsState(active, 0xE3) || IsState(active, 0xA2) ||
            Is(active, kEnvelopeTool))
            return Guid(L"5a3d6dc1-e3ad-49af-be19-04281e1e2a2d");
        if (IsState(active, 0xEE)) return Guid(L"47bcf2ba-eae1-4dc6-9db3-b827cfde0dcb");
        if (Is(active, kMeshFillTool)) return Guid(L"41f7f5ef-2136-4d92-8c9f-431c00ff5713");
        return ObjectMenu();
    }
    if (Is(base, kTextTool)) {
        // Spelling and grammar menus go before the text menus. Kind 0, an unknown kind or a stream
        // that is not ready falls through to the object type.
        if (f.textStreamReady) {
            switch (f.spellAssistKind) {
                case 1: return Guid(L"b599e5c4-449c-4885-b774-d36e58aa419b");
                case 2:
                case 3: return Guid(L"721d0a03-b5f4-4cd2-8de2-8c64807049d3");
                case 4: return Guid(L"123f9b25-52b0-4fa1-b65c-f9742a54519d");
                default: break;
            }
        }
        if (f.objectType == OBJ_PARAGRAPH_TEXT) return Guid(L"d1fbf76e-c9e7-4573-b2b4-11f5fe589086");
        if (f.objectType == OBJ_ARTISTIC_TEXT) return Guid(L"53ac2b4e-95c0-4cf2-abbc-363fbba3606d");
        return ObjectMenu();
    }
    if (const auto zoomOrPan = ZoomOrPan(f, active, base)) return *zoomOrPan;
    if (IsAny(base, {kColourEyedropper, kApplyColour, kAttributesEyedropper})) return Guid(kEyedropperMenu);
    // Without a blend group under the click, the blend tool gets the node's menu like any
    // remaining tool.
    if (Is(base, kBlendTool) && f.blendGroup) return Guid(L"8a5f6c77-be4e-4803-a173-98e7cddbfb98");
    return ObjectMenu();
}

ViewMenuChoice ChooseSpaceClickMenu(const ViewMenuFacts& f) {
    const GUID active = f.activeState;
    // Only temporary zoom and pan matter on empty space, as no shape tool test follows.
    const GUID base = IsState(active, 0xF7) || IsState(active, 0xDE) ? active : f.baseState;
    if (const auto zoomOrPan = ZoomOrPan(f, active, base)) return *zoomOrPan;
    // The other two eyedropper tools get the ordinary page or off-page menu here, unlike on an
    // object.
    if (Is(base, kColourEyedropper)) return Guid(kEyedropperMenu);
    return Guid(f.onPage ? L"83d62464-9728-49c9-ac8a-68e60cc757c7" : L"a7ab62d3-19c0-44fe-ba34-915f326344d2");
}

}  // namespace QZCore
