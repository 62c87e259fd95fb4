/*
 * Tests how a semicolon-separated list of assets is parsed and how its items are confirmed by the
 * user. A COMPSOURCE or WATERMARK field is no item itself but marks the path that follows it. The
 * parser tests turn the items into short strings for comparison, while the source tests queue
 * dialog answers in advance and check which items remain. The last one sends an event and expects
 * a search command from the source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Answers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "datasources/AssetManager/AssetList.h"
#include "datasources/AssetManager/AssetManagerSource.h"

namespace {

// Each item as "path", "path<source" for an asset source, "path!source" when watermarked.
std::vector<std::string> Items(const std::vector<AssetListItem>& items) {
    std::vector<std::string> out;
    for (const AssetListItem& item : items) {
        std::string text = item.path.ToUtf8();
        // Tested first because a watermarked item has a source as well and would otherwise be
        // written as an asset source item.
        if (item.watermark) text += "!" + item.source.ToUtf8();
        else if (!item.source.IsEmpty()) text += "<" + item.source.ToUtf8();
        out.push_back(text);
    }
    return out;
}

TEST(AssetList, FieldsBecomeItemsInOrder) {
    using List = std::vector<std::string>;
    // A marker holds for one path only: in "COMPSOURCE=lib;x.cdr;y.png" the second path is plain
    // again. It does survive an empty field, so "COMPSOURCE=lib;;x" still gives "x<lib".
    struct Case {
        const wchar_t* text;
        List items;
    } cases[] = {
        {L"a.png;b.png;c.png", {"a.png", "b.png", "c.png"}},
        {L"a;;b", {"a", "b"}},  // an empty field does not end the list
        {L";;;", {}},
        {L"", {}},
        {L"COMPSOURCE=lib;x.cdr;y.png", {"x.cdr<lib", "y.png"}},
        {L"COMPSOURCE=;x.cdr", {"x.cdr"}},  // no source named: a plain item
        {L"WATERMARK=wm;p.jpg", {"p.jpg!wm"}},
        {L"xCOMPSOURCE=y;z", {"xCOMPSOURCE=y", "z"}},  // a marker only at the start of a field
        {L"COMPSOURCE=lib;;x", {"x<lib"}},
        {L"a;COMPSOURCE=lib", {"a"}},  // a marker without its path
    };
    for (const Case& c : cases) {
        std::vector<AssetListItem> items;
        QvoString error;
        // Lists that yield no items, such as the empty text, are successes and not errors.
        ASSERT_TRUE(ParseAssetList(c.text, items, error)) << QvoString(c.text).ToUtf8();
        EXPECT_EQ(Items(items), c.items) << QvoString(c.text).ToUtf8();
    }
}

TEST(AssetList, AListOfTooManyItemsIsRefusedWhole) {
    std::wstring text;
    // The <= makes one item more than the limit allows.
    for (size_t i = 0; i <= kMostAssetListItems; ++i) text += L"f;";
    std::vector<AssetListItem> items;
    QvoString error;
    EXPECT_FALSE(ParseAssetList(text, items, error));
    // Refusal leaves no partial list behind.
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(error.IsEmpty());
    // Cuts off one "f;", which leaves exactly the permitted number of items.
    text.resize(text.size() - 2);
    EXPECT_TRUE(ParseAssetList(text, items, error));
    EXPECT_EQ(items.size(), kMostAssetListItems);
}

class AssetManagerSource : public ::testing::Test {
protected:
    void SetUp() override { source.RunPostConstruct(); }
    // The queue is shared by the whole process, so unused answers would otherwise reach the next
    // test's dialogs.
    void TearDown() override { Framework::AnswerQueue::Clear(); }
    WDrawAssetManagerDS source;
};

TEST_F(AssetManagerSource, OnlyConfirmedAssetSourceItemsAreKept) {
    // Answers are taken in the order they were queued: Cancel drops a.cdr and Ok keeps b.cdr. The
    // plain c.png needs no answer.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel});
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok});
    EXPECT_EQ(Items(WDrawAssetManagerDS::ConfirmedItems(L"COMPSOURCE=one;a.cdr;COMPSOURCE=two;b.cdr;c.png")),
              (std::vector<std::string>{"b.cdr<two", "c.png"}));
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel});
    EXPECT_TRUE(WDrawAssetManagerDS::ConfirmedItems(L"COMPSOURCE=one;a.cdr").empty());
    // Plain and watermarked items ask nothing.
    EXPECT_EQ(WDrawAssetManagerDS::ConfirmedItems(L"COMPSOURCE=;a;WATERMARK=w;b").size(), 2u);
    // Three answers were queued for three asset source items, so an empty queue shows that each of
    // those items asked once.
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
}

TEST_F(AssetManagerSource, AnAssetSourceRequestBecomesASearchCommand) {
    IAppEventBroadcaster::GetInstance().NotifyListeners<QvoString>(L"OpenCompSource", QvoString(L"A-42"));
    EXPECT_EQ(source.GetInvokeCommand(), QvoString(L"SearchByAssetID:A-42"));
    ASSERT_FALSE(source.GetPropertyChangeLog().empty());
    // Looks at the newest entry only, so earlier announcements do not matter.
    EXPECT_EQ(source.GetPropertyChangeLog().back(), QvoString(L"InvokeCommand"));
}

}  // namespace
