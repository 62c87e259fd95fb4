#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/TreeControl.h"
#include "Win32/Messages.h"
#include "Xml/WXmlDoc.h"

using namespace Framework;

namespace {

// Rows of three items each: a 14-pixel expand button at the left, a
// caption filling the middle, an 18-pixel show toggle at the right.
class Rows : public ITreeControlSource {
public:
    explicit Rows(std::size_t count) : count(count) {}
    std::size_t GetVisibleRowCount() override { return count; }
    WXmlNode GetRowItem(std::size_t row) override {
        ++asked;
        WXmlDoc doc = WXmlDoc::FromText(
            L"<navComposite><container check='" + QvoString(selected == row ? L"true" : L"false") +
            L"'><itemData id='expanded' type='checkButton' dock='left'/>"
            L"<itemData id='caption' type='caption' dock='fill' text='Row'/>"
            L"<itemData id='show' type='checkButton' dock='right'/></container></navComposite>");
        return doc.GetRootElement().Clone(true);
    }
    void OnItemClicked(std::size_t row, const QvoString& id, WPARAM) override {
        clicks.push_back(std::to_string(row) + " " + Narrow(id));
        if (id == L"caption") selected = row;
    }
    bool OnCaptionEdited(std::size_t row, const QvoString& text) override {
        edits.push_back(std::to_string(row) + " " + Narrow(text));
        return true;
    }
    bool OnDragStart(std::size_t row) override {
        dragged = row;
        return true;
    }
    bool OnDragOver(std::size_t, TreeDropMode) override { return true; }
    bool OnDrop(std::size_t row, TreeDropMode mode) override {
        drops.push_back(std::to_string(row) + " " + std::to_string(mode));
        return true;
    }
    static std::string Narrow(const QvoString& text) {
        std::string out;
        for (wchar_t c : text.view()) out += char(c);
        return out;
    }

    std::size_t count;
    std::size_t selected = 99;
    std::size_t dragged = 99;
    int asked = 0;
    std::vector<std::string> clicks, edits, drops;
};

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

struct HitCase {
    int x, y;
    std::size_t row;
    const wchar_t* item;
    TreeDropMode mode;
};

TEST(TreeControl, HitTestsFindRowItemAndQuarter) {
    Rows rows(3);
    TreeControl tree(rows);
    tree.Attach(nullptr, RECT{0, 20, 200, 120});  // rows from y 20, 20 pixels each
    const HitCase cases[] = {
        {5, 30, 0, L"expanded", TREE_DROP_ONTO}, {100, 30, 0, L"caption", TREE_DROP_ONTO},
        {190, 30, 0, L"show", TREE_DROP_ONTO},  {100, 21, 0, L"caption", TREE_DROP_BEFORE},
        {100, 39, 0, L"caption", TREE_DROP_AFTER}, {100, 44, 1, L"caption", TREE_DROP_BEFORE},
        {100, 75, 2, L"caption", TREE_DROP_AFTER}, {179, 70, 2, L"", TREE_DROP_ONTO},
    };
    for (const HitCase& c : cases) {
        const auto hit = tree.HitTest(c.x, c.y);
        ASSERT_TRUE(hit) << c.x << "," << c.y;
        EXPECT_EQ(hit->visibleRow, c.row) << c.x << "," << c.y;
        EXPECT_EQ(hit->itemId, QvoString(c.item)) << c.x << "," << c.y;
        EXPECT_EQ(hit->dropMode, c.mode) << c.x << "," << c.y;
    }
    EXPECT_FALSE(tree.HitTest(100, 85));  // below the last row
    EXPECT_FALSE(tree.HitTest(100, 10));  // above the area
}

TEST(TreeControl, AsksOnlyForRowsInView) {
    Rows rows(100000);
    TreeControl tree(rows);
    tree.Attach(nullptr, RECT{0, 0, 200, 100});
    EXPECT_EQ(tree.GetRowsInView(), 5u);
    tree.ScrollTo(99998);
    EXPECT_EQ(tree.GetFirstVisibleRow(), 99995u);
    const auto hit = tree.HitTest(100, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->visibleRow, 99995u);
    EXPECT_LE(rows.asked, 1);
}

TEST(TreeControl, ClicksEditsAndDrags) {
    Rows rows(3);
    TreeControl tree(rows);
    tree.Attach(nullptr, RECT{0, 0, 200, 60});
    tree.HandleMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(190, 10));
    tree.HandleMessage(WM_LBUTTONUP, 0, At(190, 10));
    tree.HandleMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(100, 10));
    tree.HandleMessage(WM_LBUTTONUP, 0, At(100, 10));
    EXPECT_EQ(rows.clicks, (std::vector<std::string>{"0 show", "0 caption"}));
    rows.clicks.clear();
    EXPECT_FALSE(tree.IsEditing());
    // A second click on the selected caption edits it; Escape drops the edit.
    for (UINT key : {VK_ESCAPE, VK_RETURN}) {
        tree.HandleMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(100, 10));
        tree.HandleMessage(WM_LBUTTONUP, 0, At(100, 10));
        ASSERT_TRUE(tree.IsEditing());
        EXPECT_EQ(tree.GetEditText(), QvoString(L"Row"));
        for (wchar_t c : std::wstring(L"Tx\bext")) tree.HandleMessage(WM_CHAR, WPARAM(c), 1);
        EXPECT_EQ(tree.GetEditText(), QvoString(L"Text"));
        tree.HandleMessage(WM_KEYDOWN, key, 1);
        EXPECT_FALSE(tree.IsEditing());
    }
    EXPECT_EQ(rows.edits, (std::vector<std::string>{"0 Text"}));
    EXPECT_EQ(rows.clicks, (std::vector<std::string>{"0 caption", "0 caption"}));
    // A press moved a few pixels drags; the release drops by the row's quarter.
    tree.HandleMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(100, 10));
    tree.HandleMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 12));
    EXPECT_FALSE(tree.IsDragging());
    tree.HandleMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 30));
    EXPECT_TRUE(tree.IsDragging());
    tree.HandleMessage(WM_LBUTTONUP, 0, At(100, 58));
    EXPECT_EQ(rows.dragged, 0u);
    EXPECT_EQ(rows.drops, (std::vector<std::string>{"2 2"}));
    EXPECT_FALSE(tree.IsDragging());
}

TEST(TreeControl, DragNearTheFootScrollsOnTheTimer) {
    Rows rows(10);
    TreeControl tree(rows);
    tree.Attach(nullptr, RECT{0, 0, 200, 60});
    tree.HandleMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(100, 10));
    tree.HandleMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 58));
    ASSERT_TRUE(tree.IsDragging());
    tree.HandleMessage(WM_TIMER, TreeControl::kAutoScrollTimer, 0);
    tree.HandleMessage(WM_TIMER, TreeControl::kAutoScrollTimer, 0);
    EXPECT_EQ(tree.GetFirstVisibleRow(), 2u);
    tree.HandleMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 30));
    tree.HandleMessage(WM_TIMER, TreeControl::kAutoScrollTimer, 0);
    EXPECT_EQ(tree.GetFirstVisibleRow(), 2u);
    tree.HandleMessage(WM_LBUTTONUP, 0, At(100, 30));
    EXPECT_EQ(rows.drops, (std::vector<std::string>{"3 1"}));
}

}  // namespace
