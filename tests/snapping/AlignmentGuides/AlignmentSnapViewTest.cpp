// Alignment guides through a view's snapping manager: a tool that snaps by
// alignment alone moves the dragged rectangle onto a neighbour's edge, and
// the guide shows in the view's transient feedback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "snapping/AlignmentGuides/AlignmentDrawing.h"
#include "snapping/AlignmentGuides/AlignmentGuides.h"
#include "snapping/FakeSnapView.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnappingManager.h"
#include "snapping/SnappingPreferences.h"
#include "tests/platform/DocEngine/SampleDrawing.h"

namespace {

// Snaps by alignment guides only, as the object snap does with them.
class AlignmentOnlyTool : public ISnapTool {
public:
    explicit AlignmentOnlyTool(const CDrawModel& model) : m_model(model) {}
    double GetSnapDistance() override { return m_distance; }
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    int32_t Snap(POINT cursor, RECT* hint, const SNAPFLAG*, POINT* snapped, const POINT* reference,
                 const AnchorSnapProps*) override {
        AlignmentRequest request;
        request.cursor = cursor;
        if (hint) request.moving = *hint;
        if (reference) request.reference = *reference;
        request.radius = m_radius;
        m_guides.Search(m_model, request);
        const double squared = double(m_radius) * m_radius;
        m_distance = 1e300;
        auto consider = [&](POINT p) {
            const double d = double(p.x - cursor.x) * (p.x - cursor.x) + double(p.y - cursor.y) * (p.y - cursor.y);
            if (d > squared || d >= m_distance) return false;
            m_distance = d;
            return true;
        };
        if (!m_guides.Resolve(false, consider)) return ISnapTool::kNotSnapped;
        *snapped = m_guides.GetSearch().GetResult();
        if (hint) {
            if (const std::optional<RECT> moved = m_guides.GetMovedRect()) *hint = *moved;
        }
        return ISnapTool::kSnapped;
    }
    QvoString& GetSnapDescription(QvoString& text) override { return text; }
    void CommitFeedback() override { m_guides.Commit(true); }
    void DrawFeedback(Transient::ISurface* surface) override { m_guides.Draw(surface); }
    void GetCommandGuids(std::vector<SnapCommandGuid>&) override {}
    int32_t BeginSnap(const RECT& pick, const QvoString&) override {
        m_radius = (pick.right - pick.left) / 2;
        return 1;
    }
    void ResetFeedback() override { m_guides.Reset(); }
    int32_t GetPriority() override { return 2; }

    CAlignmentGuides m_guides;
    const CDrawModel& m_model;
    int32_t m_radius = 0;
    double m_distance = 1e300;
};

}  // namespace

TEST(AlignmentSnapViewTest, ADraggedRectangleSnapsToANeighboursEdgeAndTheViewShowsTheGuide) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document.get(), 2, L"Box");
    NodeData box = SampleDrawing::Rectangle(40, 10, 40, 20);  // as wide as the dragged one, 3 units left
    box.outline = Outline();
    model.CreateNode(model.GetActiveLayer(), box);
    TRALogTransaction(t);

    struct GuidesOn {
        bool was = QZPrefs::Gravity::AlignmentGuides.GetValue();
        GuidesOn() { QZPrefs::Gravity::AlignmentGuides.SetValue(true); }
        ~GuidesOn() { QZPrefs::Gravity::AlignmentGuides.SetValue(was); }
    } guidesOn;
    FakeSnapView view;
    CSnappingManager manager(&view);
    auto* tool = new AlignmentOnlyTool(model);
    manager.RegisterSnapTool(tool);
    // A 40 by 20 rectangle dragged 3 units right of the box.
    RECT dragged{43, 80, 83, 60};
    POINT snapped{};
    ASSERT_EQ(manager.SnapPointEx({63, 70}, 0, 0, &snapped, nullptr, nullptr, &dragged), 0);
    EXPECT_EQ(snapped.x, 60);
    EXPECT_EQ(snapped.y, 70);
    EXPECT_EQ(dragged.left, 43) << "the manager moves no hint of an extended request";
    ASSERT_TRUE(view.objects->IsObjectRegistered(&manager.GetFeedback()));

    // The view's transient feedback draws guides through both edges and the
    // centre line, dashed, from the moved rectangle down to the box.
    view.objects->DrawObjects(view.transientView.pixels);
    auto inked = [&](int x) {
        int count = 0;
        for (int y = 10; y <= 80; ++y) count += view.transientView.At(x, y) != RGB(255, 255, 255);
        return count;
    };
    EXPECT_GT(inked(40), 20);
    EXPECT_GT(inked(60), 20);
    EXPECT_GT(inked(80), 20);
    EXPECT_EQ(inked(50), 0);
}
