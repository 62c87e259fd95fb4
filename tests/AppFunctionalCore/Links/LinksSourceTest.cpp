/*
 * Drives the links data source inside a real document, the way the docker and the toolbar would. A
 * test links objects through the toolbar path and then watches three things that must agree: the
 * link stored on the object, the XML list of entries, and the undo history. Entries name their
 * object by id in the attribute spnode and are kept up to date by logged steps, including undo and
 * redo. Link checks run on a worker whose results reach the list only when pending events are
 * dispatched, so tests that look at icons wait with WaitForCheck first.
 */
#include "AppFunctionalCore/Links/LinksSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <thread>

#include "AppFrameWork/QZApp/AppManagers.h"
#include "AppFrameWork/QZApp/WTBItemsMgr.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "DocEngine/AnchorPageLink.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/OleObjects.h"
#include "Filter/BitmapCodec.h"
#include "Win32/Gdi.h"
#include "DocEngine/ObjectAttributeLoggers.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/WAppPrefs.h"
#include "Framework/Answers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "platform/Internet/LoopbackPeers.h"

namespace {

// The links data source as the docker shows it: list work is done.
class OpenLinksDS : public WLinksAndAnchorsDS {
protected:
    bool IsDockerOpen() const override { return true; }
};

class LinksSourceTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        application->GetManagers().CreateToolbarItems();  // as the start-up does
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        // A second rectangle beside the base fixture's box, so that tests can work with two linked
        // objects on the same page.
        second = model.CreateNode(model.GetActiveLayer(), SampleDrawing::Rectangle(20, 0, 30, 10));
        model.EndChanges();
        source = new OpenLinksDS();
        // The name and the provider are set before the post-construct step, and only then is the
        // source added to the frame. From there on the frame owns it, and the pointer kept here is
        // merely borrowed.
        source->SetDataSourceName(WLinksAndAnchorsDS::GetRegisteredName());
        source->SetDataSourceProvider(frame->GetDataSourceProvider());
        source->RunPostConstruct();
        ASSERT_TRUE(frame->AddDataSource(static_cast<DataSourceImpl*>(source)));
    }
    void TearDown() override {
        // Waiting comes before the base teardown, so no worker is still reporting on a document
        // that is being taken apart.
        WaitForCheck();
        DocumentInFrame::TearDown();
    }

    // Gives the selected objects the link through the internet toolbar.
    void TypeUrl(const QvoString& url) {
        WXmlDoc typed;
        // The item holds nothing but text, like something typed and not picked from the list, so
        // it takes effect only with the commit call that follows.
        typed.LoadFromText(L"<item/>");
        typed.GetRootElement().SetAttribute(L"text", url);
        source->SetInternetUrlItem(typed.GetRootElement());
        source->InternetUrlCommited();
    }
    void LinkObject(const WNodeHandle& node, const QvoString& url) {
        // The node stays selected afterwards, and several tests rely on that when their next call
        // works on the current selection.
        document->GetDrawModel()->ReplaceSelection({node});
        TypeUrl(url);
    }
    // The nodes are handles into the live list and not copies: writing an attribute changes the
    // list, and a later change by the data source can be read through a handle taken earlier.
    std::vector<WXmlNode> Entries() { return source->ListContainer().GetChildren(L"itemData"); }
    std::vector<QvoString> Names() {
        std::vector<QvoString> names;
        for (const WXmlNode& entry : Entries()) names.push_back(entry.GetAttribute(L"name"));
        return names;
    }
    QvoString UrlOf(const WNodeHandle& node) { return document->GetDrawModel()->GetData(node)->extras->url; }
    void SelectEntry(const WXmlNode& entry) { source->SetListCurSel(entry); }
    // Lets the worker and the interface thread trade until the run ends.
    void WaitForCheck() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (source && source->IsCheckRunning() && std::chrono::steady_clock::now() < end) {
            // The worker waits for this thread's answers, so a plain sleep without dispatching
            // would hold the run up. The time limit keeps a stuck run from hanging the tests.
            hub.DispatchPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more round delivers what was posted just before the run was seen to end; with no
        // source left, this is all the method does.
        hub.DispatchPendingEvents();
    }

    OpenLinksDS* source = nullptr;
    WNodeHandle second;
};

TEST_F(LinksSourceTest, ToolbarLinkIsListedAndFollowsUndoAndRedo) {
    CTransactionMgr& history = *document->GetTransactionMgr();
    LinkObject(box, L"http://a.example/x");
    EXPECT_EQ(UrlOf(box), L"http://a.example/x");
    ASSERT_EQ(Entries().size(), 1u);
    const WXmlNode entry = Entries().front();
    EXPECT_EQ(entry.GetAttribute(L"name"), L"http://a.example/x");
    // The short name is the address without its scheme, while the name keeps the whole link.
    EXPECT_EQ(entry.GetAttribute(L"shortname"), L"a.example/x");
    EXPECT_EQ(entry.GetAttribute(L"objtype"), L"0");
    EXPECT_EQ(entry.GetAttribute(L"page"), L"1");
    // The entry finds its object by this id, so it has to be read as a 64-bit number and match the
    // node's id exactly.
    EXPECT_EQ(ReadUInt64Attribute(entry, L"spnode"), box.GetId());
    ASSERT_TRUE(history.Undo());
    // The list follows undo and redo by itself; the test never asks for a refresh.
    EXPECT_TRUE(UrlOf(box).IsEmpty());
    EXPECT_TRUE(Entries().empty());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Names(), std::vector<QvoString>{L"http://a.example/x"});
}

TEST_F(LinksSourceTest, RefreshListsLinksByPageThenNameWithAnchors) {
    LinkObject(box, L"http://b.example");
    LinkObject(second, L"mailto:a@example.org");
    document->GetDrawModel()->ReplaceSelection({second});
    // The bookmark goes onto the selected object, which already has a mail link, so one object now
    // has two entries, one for the link and one for the anchor.
    ASSERT_TRUE(LogAnchorNameUpdate(document, L"top"));
    source->OnRefreshList();
    // All three lie on page 1, so the name alone decides: h before m before t.
    EXPECT_EQ(Names(), (std::vector<QvoString>{L"http://b.example", L"mailto:a@example.org", L"top"}));
    const std::vector<WXmlNode> entries = Entries();
    EXPECT_EQ(entries[1].GetAttribute(L"objtype"), L"3");
    EXPECT_EQ(entries[2].GetAttribute(L"objtype"), L"9");
    EXPECT_EQ(entries[2].GetAttribute(L"icon"), L"guid://f649e9f6-0533-e281-45a9-75d494fc28fa");
    // Taking the bookmark off leaves no anchor entry behind.
    ASSERT_TRUE(LogAnchorNameUpdate(document, QvoString()));
    EXPECT_EQ(Names(), (std::vector<QvoString>{L"http://b.example", L"mailto:a@example.org"}));
}

TEST_F(LinksSourceTest, PageLinksResolveAgainstPagesAndAnchors) {
    document->GetDrawModel()->ReplaceSelection({second});
    ASSERT_TRUE(LogAnchorNameUpdate(document, L"top"));
    const QvoString prefix = GetPXATRAANCHORPAGEString();
    struct Case {
        QvoString link;
        bool resolves;
    };
    // The document has one page with the bookmark top. A link resolves if its page exists and its
    // bookmark, if named, is there; page 2, an unknown bookmark, a # with nothing after it and a
    // bookmark without a page all stay unresolved.
    const Case cases[] = {{prefix + L"1#top", true}, {prefix + L"1", true},       {prefix + L"2", false},
                          {prefix + L"1#nowhere", false}, {prefix + L"1#", false}, {L"#top", false}};
    for (const Case& c : cases) {
        LinkObject(box, c.link);
        const std::vector<WXmlNode> links = FindItemsOfObject(source->ListContainer(), box.GetId());
        // Every round gives the same object a new link, and a single entry shows that the old one
        // was replaced and not joined by another.
        ASSERT_EQ(links.size(), 1u) << c.link.ToUtf8();
        EXPECT_EQ(links.front().GetAttribute(L"icon") == L"guid://513655f4-7f9e-57a2-4318-4d1d81f20b0e", c.resolves)
            << c.link.ToUtf8();
    }
}

TEST_F(LinksSourceTest, ListSelectionHoldsCopiesOfListedEntriesInListOrder) {
    LinkObject(box, L"http://a.example");
    LinkObject(second, L"http://b.example");
    const std::vector<WXmlNode> entries = Entries();
    WXmlDoc written;
    written.LoadFromText(L"<container/>");
    WXmlNode root = written.GetRootElement();
    // Written in reverse on purpose, to show that the selection comes out in the order of the list
    // and not in the order given.
    root.AppendCopy(entries[1]);
    root.AppendCopy(entries[0]);
    // Entries are matched by guid, so one whose guid is not in the list is dropped from the
    // selection.
    root.AppendChild(L"itemData").SetAttribute(L"guid", L"not-listed");
    source->ClearPropertyChangeLog();
    source->SetListCurSel(root);
    std::vector<QvoString> chosen;
    for (const WXmlNode& entry : source->GetListCurSel().GetChildren(L"itemData")) chosen.push_back(entry.GetAttribute(L"name"));
    EXPECT_EQ(chosen, (std::vector<QvoString>{L"http://a.example", L"http://b.example"}));
    EXPECT_EQ(source->GetDeleteEnabled(), 1);
    EXPECT_EQ(source->GetOpenLinkEnabled(), 0);  // two entries
    // Nothing written: an empty selection, and the states are announced all the same.
    source->ClearPropertyChangeLog();
    // An empty node clears the selection; the log was emptied just before, so whatever stands in
    // it now comes from this call.
    source->SetListCurSel(WXmlNode());
    EXPECT_EQ(CountItems(source->SelectionContainer()), 0u);
    EXPECT_FALSE(source->GetPropertyChangeLog().empty());
    // The returned copies are the data source's no more.
    WXmlNode copy = source->GetList();
    // GetList hands out a copy, unlike ListContainer, so a change made to it must not show up in
    // the names read next.
    copy.GetFirstChild().SetAttribute(L"name", L"changed");
    EXPECT_EQ(Names().front(), L"http://a.example");
}

TEST_F(LinksSourceTest, TheListSelectionFollowsTheDrawingAndPicksItsObject) {
    LinkObject(box, L"http://a.example");
    LinkObject(second, L"http://b.example");
    document->GetDrawModel()->ReplaceSelection({second});
    // This direction runs from the drawing to the list: the entry of the selected object becomes
    // the chosen one.
    source->OnSelectionChange();
    const std::vector<WXmlNode> chosen = source->SelectionContainer().GetChildren(L"itemData");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front().GetAttribute(L"name"), L"http://b.example");
    EXPECT_EQ(source->GetOpenLinkEnabled(), 1);
    // Choosing an entry does not select its object by itself; ListPick is what carries the choice
    // over to the drawing.
    source->SetListCurSel(FindItemsOfObject(source->ListContainer(), box.GetId()).front());
    source->ListPick();
    EXPECT_EQ(document->GetDrawModel()->GetSelection(), std::vector<WNodeHandle>{box});
    // A gone object is never picked.
    source->SetListCurSel(FindItemsOfObject(source->ListContainer(), second.GetId()).front());
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    // The object is deleted after its entry was chosen, so ListPick has to notice that the stored
    // id no longer leads to an object and leave the box selected.
    model.DeleteNode(second);
    model.EndChanges();
    source->ListPick();
    EXPECT_EQ(model.GetSelection(), std::vector<WNodeHandle>{box});
}

TEST_F(LinksSourceTest, AnEditCommitsTheLinkAsAnUndoStep) {
    LinkObject(box, L"http://a.example");
    SelectEntry(Entries().front());
    source->SetListEditing(1);
    // The edit box shows the address without its scheme, because the scheme has its own list.
    EXPECT_EQ(source->GetEditListName(), L"a.example");
    source->SetCurrEditListType(WCmnUI_ListItem{L"https://"});
    source->SetEditListName(L"b.example/path");
    EXPECT_EQ(source->GetEditingURL(), 1);
    source->ListEditOk();
    EXPECT_EQ(source->GetListEditing(), 0);
    EXPECT_EQ(UrlOf(box), L"https://b.example/path");
    EXPECT_EQ(Names(), std::vector<QvoString>{L"https://b.example/path"});
    // The kind follows the scheme chosen in the edit, 0 for http before and 1 for https now.
    EXPECT_EQ(Entries().front().GetAttribute(L"objtype"), L"1");

    // An emptied link takes the link off the object and the entry off the list.
    SelectEntry(Entries().front());
    source->SetListEditing(1);
    // An empty name does not make a link of the scheme alone; the commit takes it as a wish to
    // have no link.
    source->SetEditListName(QvoString());
    source->ListEditOk();
    EXPECT_TRUE(UrlOf(box).IsEmpty());
    EXPECT_TRUE(Entries().empty());
    ASSERT_TRUE(document->GetTransactionMgr()->Undo());
    EXPECT_EQ(UrlOf(box), L"https://b.example/path");
}

TEST_F(LinksSourceTest, MailtoKeepsItsKindAndAddress) {
    LinkObject(box, L"http://a.example");
    SelectEntry(Entries().front());
    source->SetListEditing(1);
    source->SetCurrEditListType(WCmnUI_ListItem{L"mailto:"});
    // Neither an @ nor a host is asked for: the text is joined to mailto: just as it was typed.
    source->SetEditListName(L"someone");
    source->ListEditOk();
    EXPECT_EQ(UrlOf(box), L"mailto:someone");
    EXPECT_EQ(Entries().front().GetAttribute(L"objtype"), L"3");
}

TEST_F(LinksSourceTest, AFileLinkTakesThePathChosenInTheFileDialog) {
    LinkObject(box, L"file:///tmp/old.txt");
    SelectEntry(Entries().front());
    source->SetListEditing(1);
    EXPECT_EQ(source->GetEditListName(), L"/tmp/old.txt");
    // The answer is queued before the browse call, which takes it in place of a dialog the test
    // could not operate.
    Framework::AnswerQueue::Push({Framework::AnswerKind::File, L"/tmp/new doc.txt"});
    source->OnEditListBrowse();
    source->ListEditOk();
    // The space in the chosen path is kept as it is and not turned into %20.
    EXPECT_EQ(UrlOf(box), L"file:///tmp/new doc.txt");
    EXPECT_EQ(Entries().front().GetAttribute(L"objtype"), L"5");
}

TEST_F(LinksSourceTest, ANewEntryCancelledLeavesTheListAsItWas) {
    LinkObject(box, L"http://a.example");
    // A new link can be made because the second object has none yet; the box, tried at the end of
    // the test, already has one.
    document->GetDrawModel()->ReplaceSelection({second});
    ASSERT_EQ(source->GetNewLinkEnabled(), 1);
    // The new entry is put into the list before anything is committed, and the edit opens on it at
    // once. Cancelling has to take that provisional entry out again and leave the box's entry as
    // it was.
    source->OnNewLink();
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(source->GetListEditing(), 1);
    source->ListEditCancel();
    EXPECT_EQ(Names(), std::vector<QvoString>{L"http://a.example"});
    EXPECT_EQ(source->GetListEditing(), 0);
    // An object that has a link gets no second new one.
    document->GetDrawModel()->ReplaceSelection({box});
    EXPECT_EQ(source->GetNewLinkEnabled(), 0);
}

TEST_F(LinksSourceTest, WritingListEditingZeroOnlyAnnounces) {
    LinkObject(box, L"http://a.example");
    SelectEntry(Entries().front());
    source->SetListEditing(1);
    source->ClearPropertyChangeLog();
    // Writing zero tells the interface to read the edit properties again but does not end the
    // edit; only ListEditOk and ListEditCancel do that. A control that writes its state back can
    // therefore not lose a half-typed link.
    source->SetListEditing(0);
    EXPECT_EQ(source->GetListEditing(), 1);
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"ListEditing", L"CurrEditListType", L"EditListName", L"CurrEditListAnchorLinkItem"}));
    source->ListEditCancel();
}

TEST_F(LinksSourceTest, EditingStatesFollowTheEditedKind) {
    struct Case {
        int kind;
        int url, anchor, anchorLink, readOnly;
    };
    // The columns after the kind are url, anchor, anchorLink and readOnly. Kinds 5 and 6 are
    // edited as urls although their name box is read-only, 6 alone offers the anchor link, 9 alone
    // edits an anchor, and 7 allows none of the three.
    const Case cases[] = {{0, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {5, 1, 0, 0, 1}, {6, 1, 0, 1, 1}, {7, 0, 0, 0, 1}, {9, 0, 1, 0, 0}};
    // Nothing selected reads as kind 0.
    EXPECT_EQ(source->GetEditingURL(), 1);
    EXPECT_EQ(source->GetEditListInitialFocus(), L"9e47a3e3-3650-d986-463c-df34f28d758c");
    LinkObject(box, L"http://a.example");
    for (const Case& c : cases) {
        WXmlNode entry = Entries().front();
        // The kind is written straight into the listed entry, and the entry is then chosen again
        // so that the states are worked out from the new value. The object keeps its http link
        // throughout.
        entry.SetAttribute(L"objtype", QvoString::FromUtf8(std::to_string(c.kind)));
        SelectEntry(entry);
        EXPECT_EQ(source->GetEditingURL(), c.url) << c.kind;
        EXPECT_EQ(source->GetEditingAnchor(), c.anchor) << c.kind;
        EXPECT_EQ(source->GetEditingAnchorLink(), c.anchorLink) << c.kind;
        EXPECT_EQ(source->GetEditListNameReadOnly(), c.readOnly) << c.kind;
    }
}

TEST_F(LinksSourceTest, DeleteTakesTheSelectedLinksOffAsOneStep) {
    LinkObject(box, L"http://a.example");
    LinkObject(second, L"http://b.example");
    // The second object is still selected from the call above, so the target frame is given to it
    // alone; deleting the link must clear this too.
    LogTargetFrameUpdate(document, L"_blank");
    CTransactionMgr& history = *document->GetTransactionMgr();
    // Counted after all the setup, so that the difference below comes only from the delete, which
    // must be one step for both objects.
    const size_t steps = history.GetUndoNames().size();
    WXmlDoc both;
    both.LoadFromText(L"<container/>");
    for (const WXmlNode& entry : Entries()) both.GetRootElement().AppendCopy(entry);
    source->SetListCurSel(both.GetRootElement());
    source->OnDelete();
    EXPECT_TRUE(UrlOf(box).IsEmpty());
    EXPECT_TRUE(UrlOf(second).IsEmpty());
    EXPECT_TRUE(document->GetDrawModel()->GetData(second)->extras->urlTarget.IsEmpty());
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(history.GetUndoNames().size(), steps + 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(UrlOf(box), L"http://a.example");
    // A single undo brings back both links and both entries, which is why the delete may not be
    // split into a step for each object.
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(LinksSourceTest, DeletingAnObjectRemovesItsEntriesAndUndoBringsThemBack) {
    LinkObject(box, L"http://a.example");
    CTransactionMgr& history = *document->GetTransactionMgr();
    // The deletion is made between opening and logging the transaction. The data source hears of
    // it through the logged step, and the list is already empty when the log call returns.
    TRANSACTION* step = TRACreateTransaction(document, 34);
    ASSERT_NE(step, nullptr);
    document->GetDrawModel()->DeleteNode(box);
    ASSERT_TRUE(TRALogTransaction(step));
    EXPECT_TRUE(Entries().empty());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Names(), std::vector<QvoString>{L"http://a.example"});
}

TEST_F(LinksSourceTest, EachKindOfStepReplacesOrRemovesTheEntriesItTouched) {
    LinkObject(box, L"http://a.example");
    struct Case {
        int phase, kind;
        size_t entries;  // of the box afterwards
    };
    // Each row is a phase, a kind and the number of entries expected afterwards. The rows build on
    // each other: 20 takes the entry away, 259 reads it back from the object, 34 in phase 0
    // removes it and in phase 1 restores it. Several replacing kinds in a row must still leave
    // exactly one entry. The unknown kind 999 and the unknown phase 5 must leave the list as it
    // stands.
    const Case cases[] = {
        {1, 20, 0},  {0, 259, 1}, {0, 34, 0},  {1, 34, 1},  {0, 313, 0}, {1, 313, 1}, {1, 263, 0},
        {0, 263, 1}, {0, 103, 1}, {0, 105, 1}, {1, 109, 1}, {0, 112, 1}, {0, 999, 1}, {5, 34, 1},
    };
    for (const Case& c : cases) {
        // The step is only announced and no object is changed, so the box keeps its link all along
        // and its entry can be rebuilt from it.
        source->DispatchTransaction(c.phase, c.kind, {box});
        EXPECT_EQ(FindItemsOfObject(source->ListContainer(), box.GetId()).size(), c.entries) << c.phase << " " << c.kind;
    }
    // Renumbering writes -1 for an object on no page.
    WXmlNode entry = Entries().front();
    // An id of 0 stands for no object, so the renumbering in the next step finds no page for this
    // entry and writes -1.
    WriteUInt64Attribute(entry, L"spnode", 0);
    source->DispatchTransaction(0, 150, {});
    EXPECT_EQ(entry.GetAttribute(L"page"), L"-1");
}

TEST_F(LinksSourceTest, ChecksShowReachableAndBrokenLinks) {
    InternetTest::LoopbackServer server;
    // The socket is held open until the check has ended, so that no other process can take the
    // port and answer there.
    const int closed = InternetTest::LoopbackSocket(false);
    const std::string refused = "http://127.0.0.1:" + std::to_string(InternetTest::PortOf(closed)) + "/";
    // Switched on before the links are made, so that any check started by linking also follows the
    // new setting.
    CDrawlibApp::GetDrawlibApp()->GetAppPrefs().SetVerifyInternetLinks(true);
    LinkObject(box, QvoString::FromUtf8(server.Url("/ok")));
    LinkObject(second, QvoString::FromUtf8(refused));
    source->OnRefreshList();
    WaitForCheck();
    ::close(closed);
    // The preference belongs to the application and not to this document, so it is switched back
    // for whatever runs next.
    CDrawlibApp::GetDrawlibApp()->GetAppPrefs().SetVerifyInternetLinks(false);
    const std::vector<WXmlNode> ok = FindItemsOfObject(source->ListContainer(), box.GetId());
    const std::vector<WXmlNode> broken = FindItemsOfObject(source->ListContainer(), second.GetId());
    ASSERT_EQ(ok.size(), 1u);
    ASSERT_EQ(broken.size(), 1u);
    // A reachable address shows the icon of its kind, a refused one the icon for a broken http
    // link.
    EXPECT_EQ(ok.front().GetAttribute(L"icon"), L"guid://081da2a3-1bc8-008c-4ae4-6fae588ed2d7");
    EXPECT_EQ(broken.front().GetAttribute(L"icon"), LinkStatusIcon::kBrokenHttp);
    // Refreshing is allowed again once the run is over.
    EXPECT_EQ(source->GetRefreshListEnabled(), 1);
}

TEST_F(LinksSourceTest, WithVerificationOffNothingIsProbed) {
    InternetTest::LoopbackServer server;
    LinkObject(box, QvoString::FromUtf8(server.Url("/ok")));
    LinkObject(second, L"mailto:a@example.org");
    WaitForCheck();
    // The count proves that the server was never contacted; the icon alone could not tell a
    // skipped probe from a dropped result.
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(FindItemsOfObject(source->ListContainer(), box.GetId()).front().GetAttribute(L"icon"), LinkStatusIcon::kNotChecked);
    // A mail link needs no probe, so it shows the icon of its kind even with verification off.
    EXPECT_EQ(FindItemsOfObject(source->ListContainer(), second.GetId()).front().GetAttribute(L"icon"),
              L"guid://34b99c67-ca54-4283-4e49-8c199b0b6290");
}

TEST_F(LinksSourceTest, ADataSourceGoneMidRunStopsItsWorker) {
    InternetTest::LoopbackServer server;
    CDrawlibApp::GetDrawlibApp()->GetAppPrefs().SetVerifyInternetLinks(true);
    // Each of the two links can set the worker going, and no event is dispatched before the source
    // is destroyed, so a run may well be waiting for its hand-shake at that moment.
    LinkObject(box, QvoString::FromUtf8(server.Url("/ok")));
    LinkObject(second, QvoString::FromUtf8(server.Url("/missing")));
    CDrawlibApp::GetDrawlibApp()->GetAppPrefs().SetVerifyInternetLinks(false);
    // Destroying the context destroys the source, which stops and joins its worker.
    source = nullptr;
    // The pointer was cleared just before, since it would dangle after this line; with it null,
    // the wait in TearDown passes at once.
    frame.reset();
    // Events the worker had queued may still be waiting; dispatching them must not reach the
    // destroyed source.
    IAppEventBroadcaster::GetInstance().DispatchPendingEvents();
}

TEST_F(LinksSourceTest, UrlBoxListsRecentLinksAndPageLinksOnce) {
    document->GetDrawModel()->ReplaceSelection({second});
    ASSERT_TRUE(LogAnchorNameUpdate(document, L"top"));
    const QvoString pageLink = QvoString(GetPXATRAANCHORPAGEString()) + L"1";
    LinkObject(box, pageLink);  // now a recent link too
    std::vector<QvoString> texts;
    for (const WXmlNode& item : source->GetInternetUrlItems().GetChildren(L"itemData")) texts.push_back(item.GetAttribute(L"text"));
    // The same text could come from two places, the recent links and the document's pages, and has
    // to be offered only once.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), pageLink), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QvoString(GetPXATRAANCHORPAGEString()) + L"1#top"), 1);
    // A listed item applies at once; the no-link text applies nothing.
    const WXmlNode listed = source->GetInternetUrlItems().GetChildren(L"itemData").back();
    document->GetDrawModel()->ReplaceSelection({second});
    // No commit follows: an item taken from the box's own list is applied by the set call alone,
    // unlike typed text.
    source->SetInternetUrlItem(listed);
    EXPECT_EQ(UrlOf(second), listed.GetAttribute(L"text"));
    TypeUrl(source->GetInternetUrlItem().GetAttribute(L"text"));
    EXPECT_EQ(UrlOf(second), listed.GetAttribute(L"text"));
    // Committing an empty text is how the toolbar takes a link off.
    TypeUrl(QvoString());
    EXPECT_TRUE(UrlOf(second).IsEmpty());
}

// The front and back colours of a link, each through its own picker: what
// is picked is one undo step on the selected link, the picker's action 2
// takes the colour away, and only a colour other than the current one acts.
TEST_F(LinksSourceTest, EachLinkColourHasAPickerWhoseChoiceIsAnUndoStep) {
    LinkObject(box, L"http://a.example/");
    CTransactionMgr& history = *document->GetTransactionMgr();
    const CLR_COLORSPEC red = MakeRgbColorSpec(0xFF0000);
    struct Case {
        bool front;
        // A pointer to the member lets one loop body check both colours; it is applied to freshly
        // read extras each time, since every step may replace the object's data.
        CLR_COLORSPEC ObjectExtras::*stored;
        const wchar_t* announced;
    };
    const Case cases[] = {{true, &ObjectExtras::urlFrontColor, L"InternetFrontColorSpec,InternetFrontColorItem"},
                          {false, &ObjectExtras::urlBackColor, L"InternetBackColorSpec,InternetBackColorItem"}};
    std::vector<IDataContext*> contexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front ? "front" : "back");
        auto colourOfBox = [&] { return (*document->GetDrawModel()->GetData(box)->extras).*c.stored; };
        // The picker exists only after its selection context has been asked for, and the second
        // round shows that making the front one does not make the back one as well.
        EXPECT_EQ(source->GetColorPicker(c.front), nullptr) << "made on its first read";
        IDataContext* context =
            c.front ? source->GetInternetFrontColorSelectionContext() : source->GetInternetBackColorSelectionContext();
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(c.front ? source->GetInternetFrontColorSelectionContext() : source->GetInternetBackColorSelectionContext(),
                  context);
        contexts.push_back(context);
        colorUI::IColorSelector* picker = source->GetColorPicker(c.front);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->GetColor(), CLR_COLORSPEC()) << "the link has no colour yet";
        const size_t steps = history.GetUndoNames().size();
        source->ClearPropertyChangeLog();
        // This only announces that a colour is being tried out. The check for a single new step
        // after the pick shows that the announcement is not logged as a step of its own.
        picker->Announce(colorUI::Property::ColorChanging);
        picker->PickColor(red);
        EXPECT_EQ(colourOfBox(), red);
        EXPECT_EQ(history.GetUndoNames().size(), steps + 1);
        ASSERT_FALSE(source->GetPropertyChangeLog().empty());
        // Both property names arrive in one announcement, and it has to be the last, so that a
        // control reading them finds the list already up to date.
        EXPECT_EQ(source->GetPropertyChangeLog().back(), c.announced) << "after the list follows the step";
        source->ClearPropertyChangeLog();
        // Sets the colour as a control would, through the property and past the picker. First
        // comes the colour the link already has, then a number that is no colour; neither may log
        // a step or announce anything.
        auto set = [&](const QvoUtils::Any& value) {
            if (c.front)
                source->SetInternetFrontColorSpec(value);
            else
                source->SetInternetBackColorSpec(value);
        };
        set(QvoUtils::Any(red));
        set(QvoUtils::Any(7));
        EXPECT_TRUE(source->GetPropertyChangeLog().empty()) << "the same colour, or no colour at all, does nothing";
        EXPECT_EQ(history.GetUndoNames().size(), steps + 1);
        ASSERT_TRUE(picker->InvokeAction(2));
        EXPECT_EQ(colourOfBox(), CLR_COLORSPEC()) << "action 2 is no colour";
        EXPECT_EQ(picker->GetColor(), CLR_COLORSPEC());
        // Undo reverses just the removal, so the picked red is back, and the second round starts
        // with a link that still has its address.
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(colourOfBox(), red);
        EXPECT_EQ(UrlOf(box), L"http://a.example/") << "the link stays";
    }
    // Front and back must not share a context, or a pick for one would be taken for the other.
    EXPECT_NE(contexts[0], contexts[1]);

    // A colour given to two links leaves each its own address.
    LinkObject(second, L"http://b.example/");
    document->GetDrawModel()->ReplaceSelection({box, second});
    // With two links selected the colour goes to both, but each address must be kept; applying the
    // colour together with one shared address would overwrite the other link.
    source->SetInternetFrontColorSpec(QvoUtils::Any(MakeRgbColorSpec(0x00FF00)));
    EXPECT_EQ(document->GetDrawModel()->GetData(second)->extras->urlFrontColor, MakeRgbColorSpec(0x00FF00));
    EXPECT_EQ(UrlOf(box), L"http://a.example/");
    EXPECT_EQ(UrlOf(second), L"http://b.example/");
}

// Linked files on disk: a bitmap whose image is there, one whose image is
// gone, and a linked OLE object. Their entries tell which files are there;
// the bitmap whose image is there reads it again and each linked bitmap
// can leave its file, each as one undo step.
TEST_F(LinksSourceTest, LinkedFilesAreListedAndTheirBitmapsReadOrLeaveThem) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qzcore-links-XXXXXX").string();
    // mkdtemp writes the folder's final name into the string it is given, so the path is taken
    // from pattern only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const QvoString image = QvoString::FromUtf8((folder / "picture 1.png").string());
    {
        DecodedBitmap picture;
        picture.width = 2, picture.height = 1;
        // One red and one green pixel, both opaque, with red in the highest byte and alpha in the
        // lowest.
        picture.pixels = {0xFF0000FF, 0x00FF00FF};
        std::string bytes, error;
        ASSERT_TRUE(EncodePng(picture, bytes, error)) << error;
        std::ofstream(folder / "picture 1.png", std::ios::binary) << bytes;
    }
    const QvoString gone = QvoString::FromUtf8((folder / "gone.png").string());
    CDrawModel& model = *document->GetDrawModel();
    auto bitmap = [&](const QvoString& file) {
        NodeData data = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
        data.geometry.w = data.geometry.h = 10000;
        BitmapContent& b = data.geometry.bitmap.edit();
        // The stored picture is 4 by 4 and black while the file is 2 by 1, so the width alone
        // tells later whether the file was read again.
        b.pixelWidth = b.pixelHeight = 4;
        b.pixels = std::vector<std::uint32_t>(16, 0x000000FF);
        b.linkedFile = file;
        return model.CreateNode(model.GetActiveLayer(), data);
    };
    model.BeginChanges();
    const WNodeHandle present = bitmap(image), missing = bitmap(gone);
    NodeData ole = SampleDrawing::Object(OBJ_OLE);
    ole.properties.edit()[kOleLinkProperty] = image;
    const WNodeHandle linkedOle = model.CreateNode(model.GetActiveLayer(), ole);
    model.EndChanges();
    // Brings the three new objects into the list before the first entry is looked up.
    source->OnRefreshList();

    // Returns an empty node unless the object has exactly one entry, so a missing entry and a
    // doubled one both fail the checks that follow. The entry is looked up afresh each time, since
    // steps may replace it.
    auto entryOf = [&](const WNodeHandle& object) {
        const std::vector<WXmlNode> entries = FindItemsOfObject(source->ListContainer(), object.GetId());
        return entries.size() == 1 ? entries.front() : WXmlNode();
    };
    struct Case {
        WNodeHandle object;
        const char* kind;
        QvoString icon;  // empty: the entry's own thumbnail
        int open, update, breaks;
    };
    // A bitmap whose file is there can be opened, updated and broken off; one whose file is gone
    // can only be broken off, as that needs no file; the OLE link allows none of the three.
    const Case cases[] = {
        {present, "4", QvoString(), 1, 1, 1},
        {missing, "4", LinkStatusIcon::kMissingLinkedFile, 0, 0, 1},
        {linkedOle, "7", L"guid://d5899914-a217-7b8a-4339-ccfced965f72", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + std::string(" ") + std::to_string(c.update));
        const WXmlNode entry = entryOf(c.object);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry.GetAttribute(L"objtype").ToUtf8(), c.kind);
        EXPECT_EQ(entry.GetAttribute(L"name"), c.object == present || c.object == linkedOle ? image : gone);
        // A linked bitmap whose file is present uses its own guid as the icon name, and the image
        // list returns its thumbnail under that key.
        EXPECT_EQ(entry.GetAttribute(L"icon"), c.icon.IsEmpty() ? entry.GetAttribute(L"guid") : c.icon);
        SelectEntry(entry);
        EXPECT_EQ(source->GetOpenLinkEnabled(), c.open);
        EXPECT_EQ(source->GetUpdateLinkEnabled(), c.update);
        EXPECT_EQ(source->GetBreakLinkEnabled(), c.breaks);
    }

    // The linked bitmap's entry shows the bitmap as it is when drawn.
    auto thumbnailPixel = [&] {
        const auto image = source->GetImageList()->GetImage(entryOf(present).GetAttribute(L"guid"));
        // No image at all gives CLR_INVALID, which equals none of the expected colours.
        if (!image) return CLR_INVALID;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP target = CreateCompatibleBitmap(dc, 16, 16);
        HGDIOBJ old = SelectObject(dc, target);
        image->Draw(dc, RECT{0, 0, 16, 16});
        // Column 2 of 16 lies well inside the left half and row 8 in the middle, so the sample
        // hits the file's red pixel and stays clear of the edge between the two colours.
        const COLORREF pixel = GetPixel(dc, 2, 8);
        SelectObject(dc, old);
        DeleteObject(target);
        DeleteDC(dc);
        return pixel;
    };
    EXPECT_EQ(thumbnailPixel(), RGB(0, 0, 0));

    CTransactionMgr& history = *document->GetTransactionMgr();
    const size_t steps = history.GetUndoNames().size();
    SelectEntry(entryOf(present));
    // Reads the linked file into the chosen bitmap as one undo step, so the picture goes from 4
    // pixels wide to 2.
    source->OnUpdateLink();
    EXPECT_EQ(model.GetData(present)->geometry.bitmap->pixelWidth, 2) << "the file was read again";
    EXPECT_EQ(history.GetUndoNames().size(), steps + 1);
    source->OnUpdateLink();
    EXPECT_EQ(history.GetUndoNames().size(), steps + 1) << "an unchanged file changes nothing";
    // No refresh was asked for: the thumbnail is drawn from the bitmap's present content and so
    // turns from black to red.
    EXPECT_EQ(thumbnailPixel(), RGB(255, 0, 0)) << "the left half of the file's picture";
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(model.GetData(present)->geometry.bitmap->pixelWidth, 4);

    SelectEntry(entryOf(missing));
    // Only the reference to the file is removed. The pixels already stored stay, which is why this
    // works although the file is gone.
    source->OnBreakLink();
    EXPECT_TRUE(model.GetData(missing)->geometry.bitmap->linkedFile.IsEmpty());
    EXPECT_EQ(model.GetData(missing)->geometry.bitmap->pixelWidth, 4) << "it keeps what it shows";
    EXPECT_FALSE(entryOf(missing)) << "its entry goes";
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(model.GetData(missing)->geometry.bitmap->linkedFile, gone);
    EXPECT_TRUE(entryOf(missing)) << "and comes back with the undo";

    // Deleting a linked file's entry deletes the bitmap; an OLE entry's delete changes nothing.
    SelectEntry(entryOf(linkedOle));
    source->OnDelete();
    EXPECT_TRUE(model.Contains(linkedOle));
    SelectEntry(entryOf(missing));
    // Unlike a web link, whose deletion leaves its object in place, a linked bitmap goes as a
    // whole, and undo brings it back.
    source->OnDelete();
    EXPECT_FALSE(model.Contains(missing));
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(model.Contains(missing));
    std::filesystem::remove_all(folder);
}

TEST_F(LinksSourceTest, ListedUrlsMakeTheLinksMenu) {
    LinkObject(box, L"_private");
    LinkObject(second, L"http://a.example");
    const std::vector<WXmlNode> entries = source->GetInternetLinksList().GetChildren(L"itemData");
    ASSERT_FALSE(entries.empty());
    // The link _private was made first, yet the menu begins with the web address.
    EXPECT_EQ(entries.front().GetAttribute(L"text"), L"http://a.example");
    EXPECT_EQ(entries.front().GetAttribute(L"placeholderCommandID"), L"33782");  // keeps the list index
    EXPECT_EQ(source->GetInternetLinkItem(), 0u);
}

TEST_F(LinksSourceTest, TheInternalLinkDialogLinksToAPageOrItsBookmark) {
    document->GetDrawModel()->ReplaceSelection({second});
    ASSERT_TRUE(LogAnchorNameUpdate(document, L"top"));
    struct Case {
        int bookmark;  // in the page's list: 0 the page itself
        bool accepted;
        const wchar_t* url;
    };
    const QvoString page1 = QvoString(GetPXATRAANCHORPAGEString()) + L"1";
    // Index 1 is the bookmark and gives the page link followed by #top, index 0 is the page itself
    // and gives the plain page link. The last row is dismissed, so its null url means that the
    // earlier link must still be there.
    const Case cases[] = {{1, true, L"#top"}, {0, true, L""}, {1, false, nullptr}};
    for (const Case& c : cases) {
        // Every round starts from the same known link, so the dismissed case can show that it was
        // left alone.
        LinkObject(box, L"http://before.example");
        source->PrepareInternalLinkDialog();
        const WXmlNode page = source->GetDocumentPagesCount().GetFirstChild(L"itemData");
        ASSERT_TRUE(page);
        EXPECT_EQ(source->GetInitialPageFocus(), page.GetAttribute(L"guid"));  // the active page
        // The bookmark list belongs to the active page of the dialog, so the page has to be set
        // before the bookmarks are read.
        source->SetILDlgActivePage(page);
        const std::vector<WXmlNode> bookmarks = source->GetActiveDlgPageBookmarks().GetChildren(L"itemData");
        // Two items: the page itself and its one bookmark, top.
        ASSERT_EQ(bookmarks.size(), 2u);
        // Applying stays disabled until a bookmark item has been chosen, even though a page is
        // already set.
        EXPECT_EQ(source->GetEnableILApply(), 0);
        source->SetILDlgSelectedBookmark(bookmarks[c.bookmark]);
        EXPECT_EQ(source->GetEnableILApply(), 1);
        // Applying only notes the choice; the finishing call writes the link if the dialog was
        // accepted and drops the choice if it was not.
        source->ApplyInternalLink();
        source->FinishInternalLinkDialog(c.accepted);
        EXPECT_EQ(UrlOf(box), c.url ? page1 + c.url : QvoString(L"http://before.example")) << c.bookmark;
    }
}

TEST_F(LinksSourceTest, TheExternalLinkDialogOffersTheDocumentsUrls) {
    LinkObject(second, L"http://a.example");
    LinkObject(box, L"_hidden");
    const std::vector<WXmlNode> urls = source->GetExternalURLs().GetChildren(L"itemData");
    // The document has two links, but _hidden is not offered, so the single item is the web
    // address.
    ASSERT_EQ(urls.size(), 1u);
    source->SetExternalLink(urls.front());
    // Choosing an address is what enables the apply command.
    EXPECT_EQ(source->GetEnableExternalLinkApply(), 1);
    source->ApplyExternalLink();
    source->FinishExternalLinkDialog(true);
    EXPECT_EQ(UrlOf(box), L"http://a.example");
    // Dismissed after the apply command: nothing changes.
    LinkObject(box, L"http://b.example");
    source->SetExternalLink(urls.front());
    source->ApplyExternalLink();
    source->FinishExternalLinkDialog(false);
    EXPECT_EQ(UrlOf(box), L"http://b.example");
}

// Works on a bare XML list without a document, to pin down the lookups on their own: values that
// stand for nothing must not match, and positions beyond the end must not fail.
TEST(LinkItems, LookupsOfNothingFindNothing) {
    WXmlDoc doc;
    doc.LoadFromText(L"<container/>");
    WXmlNode list = doc.GetRootElement();
    WXmlNode entry = CreateItem(list);
    entry.SetAttribute(L"page", L"2");
    WriteUInt64Attribute(entry, L"spnode", 7);
    // Id 0 means no object, so it is never looked up; otherwise it could match entries that belong
    // to none.
    EXPECT_TRUE(FindItemsOfObject(list, 0).empty());
    EXPECT_EQ(FindItemsOfObject(list, 7).size(), 1u);
    // Page -1 marks an entry on no page and must not work as a page number to search for.
    EXPECT_TRUE(FindItemsOfPage(list, -1).empty());
    EXPECT_EQ(FindItemsOfPage(list, 2).size(), 1u);
    EXPECT_FALSE(FindItemByGuid(list, QvoString()));
    EXPECT_FALSE(FindItemByGuid(list, L"x' or '1'='1"));  // a key, never part of the query
    EXPECT_TRUE(FindItemByGuid(list, entry.GetAttribute(L"guid")));
    // An attribute that is not there reads as 0, the same value that stands for no object.
    EXPECT_EQ(ReadUInt64Attribute(entry, L"missing"), 0u);
    // A new entry goes where it is asked, or at the end.
    InsertNewItem(list, 0).SetAttribute(L"name", L"first");
    // Position 9 lies beyond the two entries present, so the new one is added at the end and can
    // be read at index 2.
    InsertNewItem(list, 9).SetAttribute(L"name", L"last");
    EXPECT_EQ(GetItemAt(list, 0).GetAttribute(L"name"), L"first");
    EXPECT_EQ(GetItemAt(list, 2).GetAttribute(L"name"), L"last");
    EXPECT_FALSE(GetItemAt(list, 3));
    DeleteAllItems(list);
    EXPECT_EQ(CountItems(list), 0u);
}

TEST(LinkItems, PageLinksParse) {
    struct Case {
        const wchar_t* text;
        bool parses;
        int page;
        const wchar_t* anchor;
    };
    // The page number must be made of digits, which rules out "x" and "-3", and must fit an int,
    // which rules out 99999999999. A # must be followed by a name, while a link without any # is
    // valid and leaves the anchor empty.
    const Case cases[] = {{L"_PAGE3#top", true, 3, L"top"}, {L"_PAGE12", true, 12, L""}, {L"_PAGE#top", false, 0, L""},
                          {L"_PAGE2#", false, 0, L""},      {L"_PAGEx", false, 0, L""},  {L"page 2", false, 0, L""},
                          {L"_PAGE-3", false, 0, L""},     {L"_PAGE99999999999", false, 0, L""}};
    for (const Case& c : cases) {
        int page = 0;
        QvoString anchor;
        EXPECT_EQ(ParsePageLink(c.text, page, anchor), c.parses) << QvoString(c.text).ToUtf8();
        // Page and anchor are compared only after a successful parse; what a failed one leaves in
        // them is not laid down here.
        if (c.parses) {
            EXPECT_EQ(page, c.page);
            EXPECT_EQ(anchor, c.anchor);
        }
    }
}

}  // namespace
