// The object snap with alignment guides on: a moved rectangle lines up
// with its neighbours as kind 9, moving the hint with it, unless a point
// of the drawing lies within the radius; a held mode key leaves guides
// off. Through a view's manager the winning guides and their label show.
#include <gtest/gtest.h>

#include <optional>

#include "DocEngine/DrawModel.h"
#include "snapping/AlignmentGuides/AlignmentDrawing.h"
#include "snapping/FakeSnapView.h"
#include "snapping/ObjectSnap.h"
#include "snapping/SnappingManager.h"
#include "snapping/SnappingPreferences.h"

namespace {

using Kind = ObjectSnapKind;

class DrawingSnapView : public FakeSnapView {
public:
    const CDrawModel* GetDrawModel() override { return &model; }
    bool GetDrawingPlane(MATRIX& out) override {
        if (plane) out = *plane;
        return plane.has_value();
    }
    CDrawModel model;
    std::optional<MATRIX> plane;
};

struct GuidesScope {
    bool was = QZPrefs::Gravity::AlignmentGuides.GetValue();
    explicit GuidesScope(bool on) { QZPrefs::Gravity::AlignmentGuides.SetValue(on); }
    ~GuidesScope() { QZPrefs::Gravity::AlignmentGuides.SetValue(was); }
};

class ObjectSnapAlignmentTest : public ::testing::Test {
protected:
    void Add(LONG x, LONG y, LONG w, LONG h) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        data.outline = Outline();
        view.model.BeginChanges();
        view.model.CreateNode(view.model.GetActiveLayer(), data);
        view.model.EndChanges();
    }
    DrawingSnapView view;
};

bool Same(RECT a, RECT b) { return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom; }

TEST_F(ObjectSnapAlignmentTest, AMovedRectangleLinesUpUnlessAPointIsNear) {
    Add(0, 40, 20, 20);  // x 0..20, y 40..60
    struct Case {
        const char* name;
        bool guides;
        const wchar_t* command;
        POINT cursor;
        RECT hint;
        Kind kind;
        POINT snapped;
        RECT moved;
        bool sheared = false;
    };
    const RECT level{50, 63, 70, 43};  // its top 3 above the box's
    const Case cases[] = {
        {"level with the box's top", true, L"", {60, 53}, level, Kind::AlignmentGuide, {60, 50}, {50, 60, 70, 40}},
        {"guides off", false, L"", {60, 53}, level, Kind::None, {}, level},
        {"a held mode key", true, L"c386f157-08ff-4a21-ad8a-f87bab10479c", {60, 53}, level, Kind::None, {}, level},
        // The box's corner lies 2 from the cursor: the point holds and
        // the guides stay away.
        {"a node within the radius", true, L"", {22, 61}, {22, 61, 42, 41}, Kind::Node, {20, 60}, {22, 61, 42, 41}},
        // In a plane whose x runs along the document's x + y, the tops
        // line up along the plane's y: the result moves by (-3, -3).
        {"in a sheared plane", true, L"", {70, 53}, {60, 63, 80, 43}, Kind::AlignmentGuide, {67, 50}, {57, 60, 77, 40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuidesScope guides(c.guides);
        view.plane.reset();
        if (c.sheared) view.plane = MATRIX::FromRecord(1, 1, 0, 0, 1, 0);
        CObjectSnap snap(&view);
        snap.BeginSnap(view.ComputePickRect(c.cursor.x, c.cursor.y, 10), c.command);
        RECT hint = c.hint;
        SNAPFLAG flags;
        POINT snapped{};
        const bool found = snap.Snap(c.cursor, &hint, &flags, &snapped, nullptr, nullptr) == 0;
        EXPECT_EQ(found, c.kind != Kind::None);
        EXPECT_EQ(snap.GetSearchState().bestKind, c.kind);
        if (found) EXPECT_TRUE(snapped.x == c.snapped.x && snapped.y == c.snapped.y) << snapped.x << "," << snapped.y;
        EXPECT_TRUE(Same(hint, c.moved)) << hint.left << "," << hint.top << "," << hint.right << "," << hint.bottom;
        snap.CommitFeedback();
        EXPECT_EQ(snap.GetFeedback().kind, c.kind);
    }
}

TEST_F(ObjectSnapAlignmentTest, AMovedRectangleNeverLinesUpWithWhereItStarted) {
    GuidesScope guides(true);
    Add(0, 40, 20, 20);                        // the one carried
    view.model.BeginChanges();
    NodeData other;
    other.objectType = OBJ_RECTANGLE;
    other.geometry.x = 200, other.geometry.y = 46, other.geometry.w = 20, other.geometry.h = 20;
    other.outline = Outline();
    view.model.CreateNode(view.model.GetActiveLayer(), other);  // x 200..220, y 46..66
    view.model.EndChanges();
    const WNodeHandle carried = view.model.GetFirstChild(view.model.GetActiveLayer());
    // Moved 50 right and 3 up: its top is 3 above where it started, 3 below the other's.
    const RECT moved{50, 63, 70, 43};
    for (const bool leftOut : {false, true}) {
        SCOPED_TRACE(leftOut ? "left out" : "not left out");
        view.inDrag = leftOut ? std::vector<WNodeHandle>{carried} : std::vector<WNodeHandle>{};
        CObjectSnap snap(&view);
        snap.BeginSnap(view.ComputePickRect(60, 53, 10), L"");
        RECT hint = moved;
        SNAPFLAG flags;
        POINT snapped{};
        ASSERT_EQ(snap.Snap({60, 53}, &hint, &flags, &snapped, nullptr, nullptr), 0);
        // Both tops lie 3 away; its own start comes first when it takes part.
        EXPECT_EQ(snapped.y, leftOut ? 56 : 50);
        EXPECT_EQ(hint.top, leftOut ? 66 : 60);
    }
}

TEST_F(ObjectSnapAlignmentTest, AViewShowsTheCentringGuideAndItsLabel) {
    Add(0, 40, 20, 20);
    Add(80, 40, 20, 20);
    GuidesScope guides(true);
    CSnappingManager manager(&view);  // with its own object snap
    SNAPFLAG flags;
    flags.Set(SNAPFLAG::kIntelligentSpacing, true);
    manager.PushState(flags);
    // 20 wide, 2 left of midway between the boxes.
    RECT dragged{38, 60, 58, 40};
    POINT snapped{};
    ASSERT_EQ(manager.SnapPointEx({48, 50}, 0, 0, &snapped, nullptr, nullptr, &dragged), 0);
    EXPECT_EQ(snapped.x, 50);
    EXPECT_EQ(snapped.y, 50);
    ASSERT_TRUE(view.objects->IsObjectRegistered(&manager.GetFeedback()));

    GetAlignmentDrawState().drawnLabels.clear();
    view.objects->DrawObjects(view.transientView.pixels);
    EXPECT_EQ(GetAlignmentDrawState().drawnLabels.size(), 1u) << "the spacing's label";
    const COLORREF guide = AlignmentDrawing::GuideColour();
    int guideInk = 0;
    for (int x = 0; x < 100; ++x) guideInk += view.transientView.At(x, 60) == guide;
    EXPECT_GT(guideInk, 20) << "the guide along the tops";
}

}  // namespace
