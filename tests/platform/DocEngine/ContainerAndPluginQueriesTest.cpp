// What the object tree asks of containers, plug-in objects and group
// effects: membership through nested containers, objects placed inside a
// container (drawn where they were, undone exactly), plug-in interfaces
// found by owner before core component, frozen lenses and whole-group
// transformations.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/CradletQueries.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/PluginObjects.h"
#include "DocEngine/TransactionMgr.h"
#include "FixedPluginInterfaces.h"
#include "SampleDrawing.h"
#include "Win32/GuidText.h"

namespace {

NodeData Group(const wchar_t* name, bool container) {
    NodeData data = SampleDrawing::Object(OBJ_GROUP);
    data.name = name;
    if (container) data.properties.edit()[kContainerProperty] = L"1";
    return data;
}

NodeData Box(const wchar_t* name, double x) {
    NodeData data = SampleDrawing::Rectangle(x, 0, 10, 10);
    data.name = name;
    return data;
}

// On the active layer: the container O (moved by 100 to the right) holds
// the frame F, the contents A, the plain group G (with GM) and the
// container I (frame IF, contents IB); X lies beside O.
struct Drawing {
    Drawing() {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Drawing");
        const WNodeHandle layer = model->GetActiveLayer();
        NodeData outer = Group(L"O", true);
        outer.matrix = MATRIX::Translation(100, 0);
        n["O"] = model->CreateNode(layer, outer);
        n["F"] = model->CreateNode(n["O"], Box(L"F", 0));
        n["A"] = model->CreateNode(n["O"], Box(L"A", 5));
        n["G"] = model->CreateNode(n["O"], Group(L"G", false));
        n["GM"] = model->CreateNode(n["G"], Box(L"GM", 6));
        n["I"] = model->CreateNode(n["O"], Group(L"I", true));
        n["IF"] = model->CreateNode(n["I"], Box(L"IF", 1));
        n["IB"] = model->CreateNode(n["I"], Box(L"IB", 2));
        n["X"] = model->CreateNode(layer, Box(L"X", 40));
        n["Layer"] = layer;
        TRALogTransaction(t);
    }
    std::string Name(const WNodeHandle& node) const {
        for (const auto& [name, handle] : n)
            if (handle == node) return name;
        return node ? "?" : "";
    }
    // The node's parent's children, bottom first.
    std::string Members(const char* parent) const {
        std::string text;
        for (const WNodeHandle& child : model->GetChildren(n.at(parent))) text += (text.empty() ? "" : " ") + Name(child);
        return text;
    }
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    std::map<std::string, WNodeHandle> n;
};

TEST(ContainerQueries, MembershipThroughNestedContainers) {
    const Drawing d;
    struct Case {
        const char* node;
        const char* contentsOf;
        const char* containerOf;
        const char* top;
    };
    const Case cases[] = {
        {"F", "", "O", "O"},      // a frame belongs to its container, as no contents
        {"A", "O", "O", "O"},
        {"G", "O", "O", "O"},
        {"GM", "", "", ""},       // a plain group's member is no container's
        {"I", "O", "O", "O"},
        {"IF", "", "I", "O"},
        {"IB", "I", "I", "O"},
        {"O", "", "", ""},
        {"X", "", "", ""},
        {"Layer", "", "", ""},
    };
    for (const Case& c : cases) {
        const WNodeHandle node = d.n.at(c.node);
        EXPECT_EQ(d.Name(CTNIsCradletContents(*d.model, node)), c.contentsOf) << c.node;
        EXPECT_EQ(d.Name(CTN_GetContainerOf(*d.model, node)), c.containerOf) << c.node;
        EXPECT_EQ(d.Name(CTN_GetTopContainer(*d.model, node)), c.top) << c.node;
    }
    EXPECT_TRUE(CTN_HasPasteInside(*d.model, d.n.at("O")));
    EXPECT_FALSE(CTN_HasPasteInside(*d.model, d.n.at("G"))) << "no container";
    EXPECT_FALSE(CTNIsCradletContents(*d.model, WNodeHandle()));
}

TEST(ContainerQueries, PlacedObjectsBecomeTopContentsWhereTheyWereDrawnAndUndoExactly) {
    Drawing d;
    const DrawBox before = *ObjectWorldBounds(*d.model, d.n["X"]);
    const NodeData xBefore = *d.model->GetData(d.n["X"]);
    TRANSACTION* t = TRACreateTransaction(&d.document, 1, L"Place");
    ASSERT_TRUE(CTN_PlaceInside(*d.model, d.n["O"], {d.n["X"]}));
    ASSERT_TRUE(TRALogTransaction(t));
    EXPECT_EQ(d.Members("O"), "F A G I X");
    EXPECT_EQ(d.Name(CTNIsCradletContents(*d.model, d.n["X"])), "O");
    const DrawBox after = *ObjectWorldBounds(*d.model, d.n["X"]);
    EXPECT_NEAR(after.minX, before.minX, 1e-9) << "drawn where it was, under the container's move";
    EXPECT_NEAR(after.maxY, before.maxY, 1e-9);
    ASSERT_TRUE(d.document.GetTransactionMgr()->Undo());
    EXPECT_EQ(d.Members("Layer"), "O X");
    EXPECT_EQ(*d.model->GetData(d.n["X"]), xBefore);
}

TEST(ContainerQueries, PlacingInsideRefusesWhatWouldBreakAContainer) {
    Drawing d;
    struct Case {
        const char* container;
        std::vector<const char*> nodes;
    };
    const Case cases[] = {
        {"O", {"F"}},        // its own frame
        {"O", {"O"}},        // itself
        {"I", {"X", "O"}},   // an ancestor of the container, after one that would go
        {"O", {"Layer"}},    // structure
        {"O", {}},
        {"G", {"X"}},        // a plain group
    };
    const std::string tree = d.Members("Layer") + "|" + d.Members("O") + "|" + d.Members("I");
    d.model->BeginChanges();
    for (const Case& c : cases) {
        std::vector<WNodeHandle> nodes;
        for (const char* name : c.nodes) nodes.push_back(d.n.at(name));
        EXPECT_FALSE(CTN_PlaceInside(*d.model, d.n.at(c.container), nodes)) << c.container << " " << nodes.size();
        EXPECT_EQ(d.Members("Layer") + "|" + d.Members("O") + "|" + d.Members("I"), tree) << c.container;
    }
    d.model->EndChanges();
}

constexpr GUID kCore = {0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr GUID kOwner = {0x44444444, 0x5555, 0x6666, {1, 2, 3, 4, 5, 6, 7, 8}};

TEST(PluginObjects, TheOwnerAnswersBeforeTheCoreAndARegistrationLastsWhileItLives) {
    Drawing d;
    d.model->BeginChanges();
    d.model->ModifyData(d.n["G"], [](NodeData& data) {
        data.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(kCore);
    });
    d.model->ModifyData(d.n["GM"], [](NodeData& data) {
        data.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(kCore);
        data.properties.edit()[kOwnerComponentProperty] = QvoUtils::Guid::ToString(kOwner);
    });
    d.model->EndChanges();
    const WNodeHandle group = d.n["G"], owned = d.n["GM"];
    // Unregistered: ordinary objects.
    EXPECT_TRUE(PluginGroupAdmitsNewMembers(group) && PluginGroupExposesMembers(group) && PluginGroupShowsContents(group));
    EXPECT_FALSE(PluginObjectRefusesMove(group));
    {
        PluginRegistration core = RegisterPluginInterface(kCore, std::make_shared<FixedPluginGroup>(false));
        EXPECT_FALSE(PluginGroupAdmitsNewMembers(group));
        EXPECT_FALSE(PluginGroupShowsContents(owned)) << "the core answers when the owner registered nothing";
        PluginRegistration owner = RegisterPluginInterface(kOwner, std::make_shared<FixedPluginGroup>(true));
        EXPECT_TRUE(PluginGroupShowsContents(owned)) << "the owner first";
        EXPECT_FALSE(PluginGroupShowsContents(group));
        {
            PluginRegistration newer = RegisterPluginInterface(kCore, std::make_shared<FixedPluginGroup>(true));
            EXPECT_TRUE(PluginGroupAdmitsNewMembers(group)) << "the newest registration wins";
        }
        EXPECT_FALSE(PluginGroupAdmitsNewMembers(group)) << "and gives way when it ends";
        EXPECT_FALSE(PluginObjectRefusesMove(group)) << "a group interface is no move guard";
        PluginRegistration guard = RegisterPluginInterface(kCore, std::make_shared<RefusingMoveGuard>());
        EXPECT_TRUE(PluginObjectRefusesMove(group));
        PluginRegistration moved = std::move(guard);
        EXPECT_TRUE(PluginObjectRefusesMove(group)) << "a moved registration still holds";
    }
    EXPECT_TRUE(PluginGroupAdmitsNewMembers(group));
    EXPECT_FALSE(PluginObjectRefusesMove(group));
    EXPECT_FALSE(GetPluginGroupObject(WNodeHandle()));
}

TEST(GroupEffectQueries, FrozenLensGroupsAndWholeGroupTransformations) {
    Drawing d;
    struct Case {
        const char* node;
        int lens;  // 0 none, 1 live, 2 frozen
        std::vector<int> transfos;
        bool frozenLensGroup;
        bool wholeGroup;
    };
    const Case cases[] = {
        {"G", 2, {}, true, false},
        {"I", 1, {}, false, false},                        // a live lens
        {"A", 2, {}, false, false},                        // a frozen lens on no group
        {"G", 0, {TRF_ENVELOPE, TRF_WHOLE_GROUP}, false, true},
        {"G", 0, {TRF_ENVELOPE}, false, false},
    };
    for (const Case& c : cases) {
        const WNodeHandle node = d.n.at(c.node);
        d.model->BeginChanges();
        d.model->ModifyData(node, [&](NodeData& data) {
            KBN_LENS lens;
            lens.kind = c.lens ? 2 : 0;
            lens.frozen = c.lens == 2;
            LNS_SetLens(data, lens);
            TRFSetTransfos(data, c.transfos);
        });
        d.model->EndChanges();
        EXPECT_EQ(LNS_IsFrozenLensGroup(node), c.frozenLensGroup) << c.node << c.lens;
        EXPECT_EQ(TRFHasTransfo(node, TRF_WHOLE_GROUP), c.wholeGroup) << c.node;
    }
    EXPECT_FALSE(LNS_IsFrozenLensGroup(WNodeHandle()));
    EXPECT_FALSE(TRFHasTransfo(WNodeHandle(), TRF_WHOLE_GROUP));
}

TEST(GroupEffectQueries, TheNativeFileKeepsWhatTheTreeAsks) {
    Drawing d;
    TRANSACTION* t = TRACreateTransaction(&d.document, 1, L"Marks");
    d.model->ModifyData(d.n["G"], [](NodeData& data) {
        KBN_LENS lens;
        lens.kind = 4, lens.frozen = true;
        LNS_SetLens(data, lens);
        TRFSetTransfos(data, {TRF_WHOLE_GROUP});
        data.properties.edit()[kOwnerComponentProperty] = QvoUtils::Guid::ToString(kOwner);
    });
    ASSERT_TRUE(TRALogTransaction(t));
    SampleDrawing::TempFolder folder;
    const QvoString path = folder.File("holders.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&d.document, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    const CDrawModel& read = *opened.GetDrawModel();
    const WNodeHandle outer = read.GetFirstChild(read.GetActiveLayer());
    const std::vector<WNodeHandle> members = read.GetChildren(outer);
    ASSERT_EQ(members.size(), 4u);
    const WNodeHandle group = members[2], inner = members[3];
    EXPECT_TRUE(LNS_IsFrozenLensGroup(group));
    EXPECT_TRUE(TRFHasTransfo(group, TRF_WHOLE_GROUP));
    EXPECT_EQ(GetOwnerComponentID(group), kOwner);
    EXPECT_EQ(CTNIsCradletContents(read, group), outer);
    EXPECT_EQ(CTN_GetTopContainer(read, read.GetChildren(inner)[1]), outer);
    // And an undo takes the marks back.
    ASSERT_TRUE(d.document.GetTransactionMgr()->Undo());
    EXPECT_FALSE(LNS_IsFrozenLensGroup(d.n["G"]));
    EXPECT_FALSE(TRFHasTransfo(d.n["G"], TRF_WHOLE_GROUP));
    EXPECT_EQ(GetOwnerComponentID(d.n["G"]), GUID{});
}

}  // namespace
