#include "AppFrameWork/QZApp/WTBItemsMgr.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class WTBItemsMgrTest : public DocumentInFrame {
protected:
    WTBItemsMgr manager{WTBItemsInfo::Create()};
    CTransactionMgr& history() { return *document->GetTransactionMgr(); }
    template <class Record>
    Record& Edit(std::uint32_t kind, std::uint32_t bits) {
        auto* record = static_cast<Record*>(manager.GetItemProperty(kind));
        record->changeBits = bits;
        manager.AddChangeFlags(static_cast<std::int32_t>(kind));
        return *record;
    }
    QvoString SelectedUrl() {
        document->GetSelectionInfo()->Invalidate();
        return document->GetSelectionInfo()->GetURLProperties()->url;
    }
};

TEST_F(WTBItemsMgrTest, ChangeFlagsCollectBitsButIgnoreTheValueOne) {
    manager.AddChangeFlags(1);
    EXPECT_EQ(manager.GetPendingFlags(), 0u);
    manager.AddChangeFlags(kItemTargetFrame | kItemURLInfo);
    manager.AddChangeFlags(kItemText);
    EXPECT_EQ(manager.GetPendingFlags(), kItemTargetFrame | kItemURLInfo | kItemText);
    manager.RefreshItemsInfo();
    EXPECT_EQ(manager.GetPendingFlags(), 0u);
}

TEST_F(WTBItemsMgrTest, AnswersItsInterfacesAndGoesWithTheLastReference) {
    auto* shared = new WTBItemsMgr(WTBItemsInfo::Create());
    void* object = nullptr;
    EXPECT_EQ(shared->QueryInterface(IID_IDrawToolbarItemsManager, &object), S_OK);
    EXPECT_EQ(object, static_cast<IDrawToolbarItemsManager*>(shared));
    EXPECT_EQ(shared->QueryInterface(IID_IUnknown, &object), S_OK);
    EXPECT_EQ(shared->QueryInterface(IID_IDrawToolbarItemsInfo, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // The creator's reference and the two answers: the manager outlives
    // the answers' releases and goes with the creator's.
    EXPECT_EQ(shared->Release(), 2u);
    EXPECT_EQ(shared->Release(), 1u);
    EXPECT_EQ(shared->Release(), 0u);
}

TEST_F(WTBItemsMgrTest, TargetsWithoutAViewAndDuringATransaction) {
    EXPECT_EQ(manager.GetItemTarget(kItemUnits, nullptr), 1);
    for (std::uint32_t kind : std::initializer_list<std::uint32_t>{kItemText, kItemURLInfo, kItemOutline, kItemRollOver, 0x100000u})
        EXPECT_EQ(manager.GetItemTarget(kind, nullptr), 2) << kind;
    EXPECT_EQ(manager.GetItemTargetForActiveView(0x100000u), 2);
    EXPECT_EQ(manager.GetItemProperty(0x100000u), nullptr);
    EXPECT_EQ(manager.GetItemTargetForActiveView(kItemRollOver), 1);
    TRANSACTION* open = TRACreateTransaction(document, TransactionKind::kGroup);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(manager.GetItemTargetForActiveView(kItemRollOver), 2);
    TRACancelTransaction(open);
}

TEST_F(WTBItemsMgrTest, SelectionEditsOfOneCallAreOneClosedUndoStep) {
    document->GetDrawModel()->Select(box);
    const size_t steps = history().GetUndoNames().size();
    Edit<WPropURLInfo>(kItemURLInfo, 0x2).url = L"http://a.example";
    Edit<WPropTargetFrameInfo>(kItemTargetFrame, 0x1).frame = L"_blank";
    manager.ApplyItemEdits(nullptr);
    EXPECT_EQ(manager.GetPendingFlags(), 0u);
    EXPECT_FALSE(history().IsOpen());
    EXPECT_EQ(history().GetUndoNames().size(), steps + 1);
    EXPECT_EQ(SelectedUrl(), L"http://a.example");
    ASSERT_TRUE(history().Undo());
    EXPECT_EQ(SelectedUrl(), L"");
}

TEST_F(WTBItemsMgrTest, ALinksCredentialsStayOutOfTheRecentList) {
    document->GetDrawModel()->Select(box);
    Edit<WPropURLInfo>(kItemURLInfo, 0x2).url = L"ftp://user:secret@files.example/dir";
    manager.ApplyItemEdits(nullptr);
    EXPECT_EQ(SelectedUrl(), L"ftp://user:secret@files.example/dir");
    EXPECT_EQ(application->GetFileList(1)->Items().front(), L"ftp://files.example/dir");
}

TEST_F(WTBItemsMgrTest, EditsWithNoTargetAreDroppedAndChangeNothing) {
    // Nothing selected: the bookmark and alternative text are not available.
    const size_t steps = history().GetUndoNames().size();
    manager.ApplyItemEdits(nullptr);  // nothing pending
    Edit<WPropAnchorName>(kItemAnchorName, 0x1).name = L"mark";
    Edit<WPropURLAltName>(kItemURLAltName, 0x1).altName = L"text";
    manager.GetItemsInfo();
    ASSERT_FALSE(manager.Info()->IsDirty());
    manager.ApplyItemEdits(nullptr);
    EXPECT_EQ(manager.GetPendingFlags(), 0u);
    EXPECT_FALSE(manager.Info()->IsDirty());
    EXPECT_FALSE(manager.AreUpdatesLocked());
    EXPECT_EQ(history().GetUndoNames().size(), steps);
    EXPECT_FALSE(history().IsOpen());
}

TEST_F(WTBItemsMgrTest, DefaultsEditsMarkTheItemsOutOfDate) {
    // A link edited with nothing selected goes to the defaults.
    Edit<WPropURLInfo>(kItemURLInfo, 0x2).url = L"http://a.example";
    manager.GetItemsInfo();
    manager.ApplyItemEdits(nullptr);
    EXPECT_TRUE(manager.Info()->IsDirty());
}

}  // namespace
