// The pages with one check and one list: the OLE list collected from the
// active document, and the bitmap list's selection.
#include <gtest/gtest.h>

#include "CriteriaPageTest.h"

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/TransactionMgr.h"
#include "find/ItemTexts.h"

using namespace FindCriteria;

namespace {

// The criteria fixture stands on a document fixture here: its SetUp lets that base set up first
// and then drops the search record, so each test starts with a fresh record and can open a
// document for the pages to read.
class ChoicePagesTest : public CriteriaPageFixture<OptionalDocumentTest> {
protected:
    // The node is created inside a transaction, which must be logged for the helper to pass. A
    // failing ASSERT leaves this helper only, and the calling test runs on.
    void AddOle(const QvoString& type) {
        NodeData ole;
        ole.objectType = OBJ_OLE;
        SetOleTypeName(ole, type);
        CDrawModel& model = *document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, 1, L"OLE");
        model.CreateNode(model.GetActiveLayer(), ole);
        ASSERT_TRUE(TRALogTransaction(t));
    }
};

}  // namespace

TEST_F(ChoicePagesTest, TheOleListHoldsEachTypeOfTheDocumentOnce) {
    OpenDocument();
    auto& empty = Make<WOLEPageDS>();
    const std::vector<WXmlNode> fallback = empty.GetOLETypeComboItems().GetChildren(L"itemData");
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].GetAttribute(L"index"), L"-1") << "no OLE object: the fallback item";

    AddOle(L"Sheet.8");
    AddOle(L"Chart's \"quoted\"");
    AddOle(L"Sheet.8");
    auto& page = Make<WOLEPageDS>();
    // Three objects give two items: the second Sheet.8 adds nothing, and the types stand in the
    // order in which they were added.
    EXPECT_EQ(ItemTexts(page.GetOLETypeComboItems()), (std::vector<QvoString>{L"Sheet.8", L"Chart's \"quoted\""}));
    EXPECT_EQ(page.GetOLETypeMatchComboCurrentItem().GetAttribute(L"text"), L"Sheet.8") << "the first while none is chosen";
    // Showing the first type as current is display only; the record's type name stays empty until
    // an item is set.
    EXPECT_TRUE(FindFieldText(Record().ole.typeName).IsEmpty());
    const WXmlNode quoted = page.GetOLETypeComboItems().GetChildren(L"itemData")[1];
    const size_t before = page.GetPropertyChangeLog().size();
    page.SetOLETypeMatchComboCurrentItem(quoted);
    page.SetOLETypeMatchComboCurrentItem(quoted);
    EXPECT_EQ(page.GetPropertyChangeLog().size(), before + 1) << "the same item twice announces once";
    EXPECT_EQ(page.GetOLETypeMatchComboCurrentItem(), quoted) << "a name with quotes is found as a value";
}

TEST_F(ChoicePagesTest, ABitmapItemWithoutIndexChoosesDeviceN) {
    auto& page = Make<WBitmapPageDS>();
    WXmlDoc loose;
    loose.LoadFromText(L"<itemData/>");
    const size_t before = page.GetPropertyChangeLog().size();
    page.SetBmpTypeMatchComboCurrentItem(loose.GetRootElement());
    page.SetBmpTypeMatchComboCurrentItem(loose.GetRootElement());
    // The item carries no index attribute, and the page stores 6 for it instead of refusing it.
    EXPECT_EQ(Record().bitmap.type, 6u);
    EXPECT_EQ(page.GetPropertyChangeLog().size(), before + 2) << "announced each time";
    EXPECT_EQ(page.GetBmpTypeMatchComboCurrentItem().GetAttribute(L"index"), L"6");
}
