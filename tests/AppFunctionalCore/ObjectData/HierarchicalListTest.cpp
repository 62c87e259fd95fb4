/*
 * Tests the tree of elements that is built from the parent path, element name and name of each
 * data field. Specs are turned into USERDATA records, BuildFromFields makes the tree from them,
 * and the other calls reorder the list, set indents, or change the tree by field key. Dump writes
 * a tree as one string, so a whole structure is compared at once. The last test works on a real
 * document instead and checks when a repaired parent path is also stored there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppFunctionalCore/ObjectData/HierarchicalList.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// The parent is a path with a leading slash, such as "/a/b", and is empty for an element at the
// top level. The element is the last step below that path, so {"/a/b", "c", "F4"} puts F4 in
// a/b/c.
struct FieldSpec {
    const wchar_t* parent;
    const wchar_t* element;
    const wchar_t* name;
};

std::vector<USERDATA> Fields(const std::vector<FieldSpec>& specs) {
    std::vector<USERDATA> fields;
    for (const FieldSpec& s : specs) {
        USERDATA field;
        field.SetParentName(s.parent), field.SetElementName(s.element), field.SetName(s.name);
        fields.push_back(field);
    }
    return fields;
}

// Tree nodes hold these numeric keys rather than field names, so tests that remove, update or
// collect fields have to convert first.
std::uint16_t Key(const wchar_t* name) { return USDGetFieldNameKey(name); }

// "a(F1 F2)[b(F3)]": an element, its fields and its sub-elements.
std::wstring Dump(const CMultiNode& node) {
    std::wstring text(node.GetName().GetString());
    text += L"(";
    // An element made only as a step on the way to another has no keys and prints as "x()". Keys
    // print in the order the node holds them, so the expected strings also fix the order of fields
    // within an element.
    for (size_t i = 0; i < node.GetFieldKeys().size(); ++i)
        text += (i ? L" " : L"") + std::wstring(USDGetFieldName(nullptr, node.GetFieldKeys()[i]).GetString());
    text += L")";
    if (!node.GetChildren().empty()) {
        text += L"[";
        for (const auto& child : node.GetChildren()) text += Dump(*child);
        text += L"]";
    }
    return text;
}

std::wstring Dump(const CHierarchicalList& tree) {
    std::wstring text;
    for (const auto& root : tree.GetRoots()) text += Dump(*root);
    return text;
}

std::vector<std::wstring> Names(const std::vector<USERDATA>& fields) {
    std::vector<std::wstring> names;
    for (const USERDATA& f : fields) names.emplace_back(f.GetName().GetString());
    return names;
}

// a holds F1 and F2, a/b holds F3, a/b/c holds F4, d holds F5.
const std::vector<FieldSpec> kSample = {
    {L"", L"a", L"F1"}, {L"/a/b", L"c", L"F4"}, {L"/a", L"b", L"F3"}, {L"", L"a", L"F2"}, {L"", L"d", L"F5"},
};

TEST(HierarchicalList, BuildsElementsFromTheFieldsPaths) {
    struct Case {
        const char* name;
        std::vector<FieldSpec> fields;
        int result;
        std::wstring tree;
        std::vector<std::wstring> order;
    };
    // In the sample, F4 comes before F3, so b is first made empty as a step towards c and later
    // receives F3; F2 then joins F1 in the existing a. In the failing case G1 is already in the
    // tree when G2 stops the build, so a(G1) stays and G3 is not reached.
    const Case cases[] = {
        {"nested and shared", kSample, 1, L"a(F1 F2)[b(F3)[c(F4)]]d(F5)", {L"F1", L"F2", L"F3", L"F4", L"F5"}},
        {"a missing middle element is made", {{L"/x/y", L"z", L"G1"}}, 1, L"x()[y()[z(G1)]]", {L"G1"}},
        {"names compare ignoring case", {{L"", L"Part", L"G1"}, {L"/PART", L"leaf", L"G2"}}, 1,
         L"Part(G1)[leaf(G2)]", {L"G1", L"G2"}},
        {"a parent equal to its element stops the build", {{L"", L"a", L"G1"}, {L"p", L"p", L"G2"}, {L"", L"b", L"G3"}}, 0,
         L"a(G1)", {L"G1", L"G2", L"G3"}},
        {"no fields", {}, 1, L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHierarchicalList tree;
        std::vector<USERDATA> fields = Fields(c.fields);
        EXPECT_EQ(tree.BuildFromFields(fields, false), c.result);
        EXPECT_EQ(Dump(tree), c.tree);
        // Reordering walks an element's own fields before its sub-elements, which turns F1 F4 F3
        // F2 F5 into F1 F2 F3 F4 F5. After the stopped build, G2 and G3 are unknown to the tree
        // and follow G1 in their old order.
        tree.ReorderFields(fields);
        EXPECT_EQ(Names(fields), c.order);
    }
}

TEST(HierarchicalList, IndentsFollowTheDepthOfEachFieldsElement) {
    CHierarchicalList tree;
    std::vector<USERDATA> fields = Fields(kSample);
    tree.BuildFromFields(fields, false);
    tree.AssignIndents(fields);
    std::vector<int> indents;
    for (const USERDATA& f : fields) indents.push_back(f.GetIndentValue());
    // The values are in list order F1, F4, F3, F2, F5, because assigning indents does not sort. A
    // top-level element counts as depth 1, so F4 in a/b/c gets 3.
    EXPECT_EQ(indents, (std::vector<int>{1, 3, 2, 1, 1}));
}

TEST(HierarchicalList, ReorderingKeepsEveryFieldExactlyOnce) {
    CHierarchicalList tree;
    std::vector<USERDATA> built = Fields(kSample);
    tree.BuildFromFields(built, false);
    // The tree knows F3, which is not in the list; G1 is in the list but not in the tree.
    std::vector<USERDATA> fields = Fields({{L"", L"z", L"G1"}, {L"", L"d", L"F5"}, {L"/a/b", L"c", L"F4"}, {L"", L"a", L"F1"}});
    tree.ReorderFields(fields);
    // Tree order places F1, F4 and F5, and the unknown G1 goes last although it came first. Keys
    // that only the tree holds add no entry, so the list still has four fields.
    EXPECT_EQ(Names(fields), (std::vector<std::wstring>{L"F1", L"F4", L"F5", L"G1"}));
}

TEST(HierarchicalList, RemovingAFieldKeepsWhatOthersStillName) {
    struct Case {
        const wchar_t* removed;
        std::wstring tree;
    };
    const Case cases[] = {
        {L"F1", L"a(F2)[b(F3)[c(F4)]]d(F5)"},  // a shared element keeps its sub-elements
        {L"F3", L"a(F1 F2)d(F5)"},             // the only field of b takes b and c
        {L"F5", L"a(F1 F2)[b(F3)[c(F4)]]"},
        {L"G9", L"a(F1 F2)[b(F3)[c(F4)]]d(F5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.removed));
        CHierarchicalList tree;
        std::vector<USERDATA> fields = Fields(kSample);
        tree.BuildFromFields(fields, false);
        // Removal goes by the key alone. When F3 takes b away, F4 leaves the tree along with c,
        // although its own field was not the one removed.
        tree.RemoveField(Key(c.removed));
        EXPECT_EQ(Dump(tree), c.tree);
    }
}

TEST(HierarchicalList, UpdatesFollowRenamesAndElementChanges) {
    const std::vector<FieldSpec> siblings = {{L"", L"a", L"G1"}, {L"/a", L"x", L"G2"}, {L"/a", L"y", L"G3"}};
    struct Case {
        const char* name;
        std::vector<FieldSpec> fields;
        const wchar_t* element;
        const wchar_t* oldName;
        const wchar_t* newName;
        std::wstring tree;
    };
    // A rename drops the old key and appends the new one, which is why R1 stands after F2. Moving
    // F1 out of the shared a leaves a and its sub-elements alone and adds e as the last root.
    // Where a field is alone, its element is renamed with its sub-elements in place, unless a
    // sibling has that name: "Y" matches y, so G2 is appended there, y keeps its spelling and the
    // emptied x goes.
    const Case cases[] = {
        {"a rename keeps the element", kSample, L"a", L"F1", L"R1", L"a(F2 R1)[b(F3)[c(F4)]]d(F5)"},
        {"a shared element gives one field a new root", kSample, L"e", L"F1", L"F1", L"a(F2)[b(F3)[c(F4)]]d(F5)e(F1)"},
        {"a sole field renames its element in place", kSample, L"bee", L"F3", L"F3", L"a(F1 F2)[bee(F3)[c(F4)]]d(F5)"},
        {"a sole field joins a sibling of the new name", siblings, L"Y", L"G2", L"G2", L"a(G1)[y(G3 G2)]"},
        {"an unknown field changes nothing", kSample, L"q", L"G9", L"G9", L"a(F1 F2)[b(F3)[c(F4)]]d(F5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHierarchicalList tree;
        std::vector<USERDATA> fields = Fields(c.fields);
        tree.BuildFromFields(fields, false);
        // Equal old and new keys mean that only the element changes.
        tree.UpdateField(c.element, Key(c.oldName), Key(c.newName));
        EXPECT_EQ(Dump(tree), c.tree);
    }
}

TEST(HierarchicalList, SubElementsAndTheKeysADeletionTakes) {
    CHierarchicalList tree;
    EXPECT_FALSE(tree.ElementHasChildren(L"a", L""));  // an empty tree knows no sub-elements
    std::vector<USERDATA> fields = Fields(kSample);
    tree.BuildFromFields(fields, false);
    EXPECT_TRUE(tree.ElementHasChildren(L"a", L""));
    // Element names match here without regard to case, as they do when the tree is built.
    EXPECT_TRUE(tree.ElementHasChildren(L"B", L"/a"));
    EXPECT_FALSE(tree.ElementHasChildren(L"c", L"/a/b"));
    EXPECT_FALSE(tree.ElementHasChildren(L"zz", L"/a"));
    struct Case {
        const wchar_t* element;
        const wchar_t* parent;
        const wchar_t* field;
        std::vector<std::uint16_t> keys;
    };
    const Case cases[] = {
        {L"b", L"/a", L"F3", {Key(L"F3"), Key(L"F4")}},  // the only field of b takes c with it
        {L"a", L"", L"F1", {Key(L"F1")}},                // F2 still names a: its sub-elements stay
        {L"d", L"", L"F5", {Key(L"F5")}},
        {L"zz", L"", L"F5", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint16_t> keys;
        // The vectors are compared in order, so the field's own key must come before the keys
        // below it. An element that is not found yields nothing, not even the key passed in.
        tree.CollectSubtreeKeys(c.element, c.parent, Key(c.field), keys);
        EXPECT_EQ(keys, c.keys) << std::wstring(c.element);
    }
}

TEST(HierarchicalList, BrokenParentPathsMoveUnderTheRootElement) {
    CDrawlibDoc document;
    document.OnNewDocument();
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* setup = TRACreateTransaction(&document, 0);
    // The fields are written into the document as well as into the list below, because the last
    // part reads F2 back from the document. Element a exists but "missing" does not, so only F2
    // has a broken path.
    model.ModifyData(model.GetRoot(), [](NodeData& d) {
        ObjectDataField good, lost;
        good.name = L"F1", good.elementName = L"a";
        lost.name = L"F2", lost.elementName = L"x", lost.parentName = L"/a/missing";
        d.extras.edit().fields = {good, lost};
    });
    TRALogTransaction(setup);
    // Dropping the set-up step lets the undo names below count only what ValidateParentPaths
    // records.
    document.GetTransactionMgr()->ClearHistory();
    std::vector<USERDATA> fields = Fields({{L"", L"a", L"F1"}, {L"/a/missing", L"x", L"F2"}});
    const QvoString underRoot = L"/" + ObjectDataRootElementLabel();

    CHierarchicalList tree(&document);
    tree.ValidateParentPaths(fields, &document, false);  // a refresh repairs only what it shows
    EXPECT_EQ(fields[1].GetParentName(), underRoot);
    EXPECT_TRUE(document.GetTransactionMgr()->GetUndoNames().empty());

    // The first call already repaired F2 in the list, so the broken path is put back before the
    // storing call is tried.
    fields = Fields({{L"", L"a", L"F1"}, {L"/a/missing", L"x", L"F2"}});
    tree.ValidateParentPaths(fields, &document, true);
    EXPECT_EQ(fields[0].GetParentName(), QvoString());
    USERDATA stored;
    ASSERT_TRUE(USDGetUserDataFieldInfo(&document, Key(L"F2"), stored));
    EXPECT_EQ(stored.GetParentName(), underRoot);
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), 1u);
    // The repair is a single undo step, and undoing it brings the broken path back into the
    // document.
    ASSERT_TRUE(TRAUndo(&document));
    ASSERT_TRUE(USDGetUserDataFieldInfo(&document, Key(L"F2"), stored));
    EXPECT_EQ(stored.GetParentName(), QvoString(L"/a/missing"));
}

}  // namespace
