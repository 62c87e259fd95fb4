/*
 * Drives a real document inside a bare CDrawlibApp and counts the broadcasts that reach the
 * process-wide event hub. The fixture builds and activates the document first and subscribes its
 * counter afterwards, so the counts start from zero for each test. Tests then edit through
 * transactions or selection calls and compare the counters with the model's state. Bulk selection
 * changes are expected to give one notice, and calls that change nothing to give none. Node and
 * transaction events also depend on which document is active and on the macro optimisation switch.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// Counts the document events it hears.
struct EventCounter {
    int selectionChanges = 0, nodesAdded = 0, transactionsStarted = 0, pageCountChanges = 0;
    std::uint64_t lastDocument = 0, lastNode = 0;
    void OnSelection() { ++selectionChanges; }
    // The comma expressions form one statement, so the count and the ids of the latest node change
    // together. Earlier ids are overwritten, which suits tests that add a single node before
    // looking.
    void OnNodeAdded(std::uint64_t document, std::uint64_t node) { ++nodesAdded, lastDocument = document, lastNode = node; }
    void OnStart(std::uint64_t, int, int) { ++transactionsStarted; }
    void OnPageCount() { ++pageCountChanges; }

    // Each call builds a new delegate from the same object and member function. TearDown passes
    // such a fresh one to RemoveListener, so removal relies on delegates being matched by target
    // and not by identity.
    QvoUtils::Delegate<void()> Selection() { return QvoUtils::Delegate<void()>::FromMember(this, &EventCounter::OnSelection); }
    QvoUtils::Delegate<void(std::uint64_t, std::uint64_t)> Added() {
        return QvoUtils::Delegate<void(std::uint64_t, std::uint64_t)>::FromMember(this, &EventCounter::OnNodeAdded);
    }
    QvoUtils::Delegate<void(std::uint64_t, int, int)> Start() {
        return QvoUtils::Delegate<void(std::uint64_t, int, int)>::FromMember(this, &EventCounter::OnStart);
    }
    QvoUtils::Delegate<void()> PageCount() { return QvoUtils::Delegate<void()>::FromMember(this, &EventCounter::OnPageCount); }
};

NodeData Shape(ObjectType type) {
    NodeData data;
    data.objectType = type;
    return data;
}

class DocumentNotifications : public ::testing::Test {
protected:
    CDrawlibApp app;
    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    EventCounter events;

    // The order matters: the document joins the application, is initialised, becomes active, and
    // only then are the listeners added. Broadcasts made while the document is being set up
    // therefore stay out of the counters. The fixture hands the raw pointer to the application and
    // does not delete it itself.
    void SetUp() override {
        document = new WQZDoc();
        app.AddDocument(document);
        document->OnNewDocument();
        app.SetActiveDocument(document);
        model = document->GetDrawModel();
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.AddListener<>(L"SelectionChange", events.Selection());
        hub.AddListener<std::uint64_t, std::uint64_t>(L"NodeAdded", events.Added());
        hub.AddListener<std::uint64_t, int, int>(L"StartTransaction", events.Start());
        hub.AddListener<>(L"PageCountChange", events.PageCount());
    }
    // The hub outlives the fixture, while the delegates point into its events member. Leaving one
    // registered would let a later broadcast call into a destroyed counter. Name and argument
    // types repeat those used when adding.
    void TearDown() override {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.RemoveListener<>(L"SelectionChange", events.Selection());
        hub.RemoveListener<std::uint64_t, std::uint64_t>(L"NodeAdded", events.Added());
        hub.RemoveListener<std::uint64_t, int, int>(L"StartTransaction", events.Start());
        hub.RemoveListener<>(L"PageCountChange", events.PageCount());
        app.SetVBAOptimization(false);
    }
    // Wraps each node in its own transaction of type 1, so one call gives one NodeAdded and one
    // StartTransaction while the document is active. An empty layer handle means the active layer.
    WNodeHandle Add(ObjectType type, WNodeHandle layer = WNodeHandle()) {
        TRANSACTION* t = TRACreateTransaction(document, 1);
        WNodeHandle node = model->CreateNode(layer ? layer : model->GetActiveLayer(), Shape(type));
        TRALogTransaction(t);
        return node;
    }
};

TEST_F(DocumentNotifications, SelectAllAnnouncesOneSelectionChange) {
    for (int i = 0; i < 5; ++i) Add(OBJ_RECTANGLE);
    // Starts from one selected node out of five, so SelectAll has to extend an existing selection.
    // The counter is reset afterwards because the adds and this call may already have raised it.
    document->SelectNode(model->GetFirstChild(model->GetActiveLayer()), 2, 3);
    events.selectionChanges = 0;
    document->SelectAll();
    EXPECT_EQ(document->GetSelectionCount(), 5);
    EXPECT_EQ(events.selectionChanges, 1);
}

TEST_F(DocumentNotifications, SelectAllTakesWhatIsAcceptedAndDeselectDropsWhatIsNot) {
    Add(OBJ_RECTANGLE);
    const WNodeHandle ellipse = Add(OBJ_ELLIPSE);
    Add(OBJ_RECTANGLE);
    auto isEllipse = [](const WNodeHandle& node) { return node.GetPathType() == OBJ_ELLIPSE; };
    events.selectionChanges = 0;
    // The predicate names what may be selected: of rectangle, ellipse, rectangle it accepts two,
    // hence a count of 2 with the ellipse left out.
    document->SelectAllAccepted([&](const WNodeHandle& node) { return !isEllipse(node); });
    EXPECT_EQ(document->GetSelectionCount(), 2);
    EXPECT_FALSE(model->IsSelected(ellipse));
    EXPECT_EQ(events.selectionChanges, 1);
    document->SelectAll();
    events.selectionChanges = 0;
    // Here the predicate names what may stay. Three nodes are selected, the two rectangles are
    // dropped, and both removals share one notice.
    document->DeselectNotAccepted(isEllipse);
    EXPECT_EQ(document->GetSelectionCount(), 1);
    EXPECT_TRUE(model->IsSelected(ellipse));
    EXPECT_EQ(events.selectionChanges, 1);
}

TEST_F(DocumentNotifications, SelectingTheOnlySelectedNodeAgainChangesNothing) {
    WNodeHandle node = Add(OBJ_RECTANGLE);
    EXPECT_TRUE(document->SelectNode(node, 2, 3));
    events.selectionChanges = 0;
    // The false result means nothing changed, not that the node was refused: it is still the only
    // selected one.
    EXPECT_FALSE(document->SelectNode(node, 2, 3));
    EXPECT_EQ(events.selectionChanges, 0);
}

TEST_F(DocumentNotifications, SelectAllSkipsGuidelinesAndLayersThatCannotBeSelected) {
    Add(OBJ_RECTANGLE);
    Add(OBJ_GUIDELINE);
    // Creating the layer and locking it share one transaction, which is logged before Add opens
    // its own. Of the rectangle, the guideline and the ellipse on the locked layer, only the
    // rectangle may end up selected, even with multi-layer on.
    TRANSACTION* t = TRACreateTransaction(document, 1);
    WNodeHandle locked = model->CreateLayer(model->GetPage(1), L"Locked");
    model->ModifyData(locked, [](NodeData& data) { data.flags |= NODE_LOCKED; });
    TRALogTransaction(t);
    Add(OBJ_ELLIPSE, locked);
    document->SetMultiLayer(true);
    document->SelectAll();
    EXPECT_EQ(document->GetSelectionCount(), 1);
}

TEST_F(DocumentNotifications, NodeEventsCarryTheDocumentAndTheNode) {
    WNodeHandle node = Add(OBJ_RECTANGLE);
    EXPECT_EQ(events.nodesAdded, 1);
    EXPECT_EQ(events.lastNode, node.GetId());
    // The event carries the address of the IDrawDocComponent base. The static_cast has to come
    // first, because with several bases that address can differ from the WQZDoc pointer.
    EXPECT_EQ(events.lastDocument, reinterpret_cast<std::uint64_t>(static_cast<IDrawDocComponent*>(document)));
    EXPECT_EQ(events.transactionsStarted, 1);
}

TEST_F(DocumentNotifications, NothingIsBroadcastForAnInactiveDocumentOrUnderMacroOptimisationButPageCountsAre) {
    // Tests each condition alone: the first node is added to the active document under
    // optimisation, the second with optimisation off but no active document. Either one is enough
    // to silence both events.
    app.SetVBAOptimization(true);
    Add(OBJ_RECTANGLE);
    app.SetVBAOptimization(false);
    app.SetActiveDocument(nullptr);
    Add(OBJ_RECTANGLE);
    EXPECT_EQ(events.nodesAdded, 0);
    EXPECT_EQ(events.transactionsStarted, 0);
    // The document is still inactive here, yet inserting one page has to raise PageCountChange
    // once.
    TRANSACTION* t = TRACreateTransaction(document, 1);
    model->InsertPage(1);
    TRALogTransaction(t);
    EXPECT_EQ(events.pageCountChanges, 1);
}

TEST_F(DocumentNotifications, AGroupStartsNoTransactionEvent) {
    CTransactionGrouper grouper(document->GetTransactionMgr());
    grouper.Start();
    grouper.Commit();
    EXPECT_EQ(events.transactionsStarted, 0) << "type 0 is not announced";
}

}  // namespace

namespace {

// Keeps the announced values in order, so a test can tell a repeated or swapped notice from the
// right sequence, which a plain count could not.
struct ModifiedFlagRecorder {
    std::vector<bool> values;
    void OnChange(bool value) { values.push_back(value); }
    QvoUtils::Delegate<void(bool)> Listener() {
        return QvoUtils::Delegate<void(bool)>::FromMember(this, &ModifiedFlagRecorder::OnChange);
    }
};

}  // namespace

TEST_F(DocumentNotifications, TheModifiedFlagIsAnnouncedOnlyWhenItChanges) {
    ModifiedFlagRecorder recorder;
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.AddListener<bool>(L"DocModifiedFlagChange", recorder.Listener());
    // Of the four calls, the first repeats the initial false and the third repeats true. Only the
    // second and fourth change the flag, giving {true, false}.
    document->SetModifiedFlag(false);
    document->SetModifiedFlag(true);
    document->SetModifiedFlag(true);
    document->SetModifiedFlag(false);
    // The recorder is a local, so its listener has to leave the hub before the test returns.
    hub.RemoveListener<bool>(L"DocModifiedFlagChange", recorder.Listener());
    EXPECT_EQ(recorder.values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(document->IsModified());
}
