/*
 * Checks which marker of a selection box lies under the pointer. The fixture installs ReadBox in
 * place of the current reader, so CursorOnMarker sees whatever the test has put into g_box. Marker
 * numbers are the handle index plus one, and the centre has its own constant.
 */
#include <gtest/gtest.h>

#include "PickTool/Markers.h"
#include "PickTool/SelectionBoxShape.h"
#include "ToolBase/IDrawViewComponent.h"

namespace {

using namespace PickTool;

// Device = document coordinates (the default conversion). Its document is
// a token the test's box reader never reads.
class PlainView : public IDrawViewComponent {
public:
    uint32_t GetViewNumber() const override { return 1; }
    IDrawStateMachine* GetDrawStateMachine() override { return nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return reinterpret_cast<CDrawlibDoc*>(m_token); }

private:
    // Mutable, so that the const getter can hand out a non-const pointer to it.
    mutable char m_token[16]{};
};

SelectionBoxShape g_box;
// Copies the global on every call, so a test can change g_box between two lookups without
// installing anything again.
bool ReadBox(CDrawlibDoc*, SelectionBoxShape& shape) {
    shape = g_box;
    return true;
}

class MarkersTest : public testing::Test {
protected:
    void SetUp() override {
        g_box = SelectionBoxShape{};
        g_box.kind = 1;
        // The handles run clockwise on screen from the top-left corner: index 0 is (10, 10), index
        // 3 the middle of the right edge and index 6 the bottom-left corner.
        const int xs[8] = {10, 50, 90, 90, 90, 50, 10, 10}, ys[8] = {10, 10, 10, 50, 90, 90, 90, 50};
        for (size_t i = 0; i < 8; ++i) {
            g_box.handles[i] = {xs[i], ys[i]};
            g_box.active[i] = true;
        }
        g_box.centre = {50, 50};
        m_previous = SetSelectionBoxReader(&ReadBox);
    }
    // The reader is shared beyond this fixture, so the earlier one has to be put back for later
    // tests.
    void TearDown() override { SetSelectionBoxReader(m_previous); }

    PlainView view;

private:
    SelectionBoxReader m_previous = nullptr;
};

TEST_F(MarkersTest, ThePointerFindsTheHandleOrTheCentreWithinTheGrace) {
    // An offset of 4 on both axes still hits, as (6, 94) does for the handle at (10, 90), while 5
    // on one axis misses.
    const struct {
        const char* name;
        int x, y, marker;
    } cases[] = {
        {"top-left corner", 10, 10, 1},
        {"right edge, within the grace", 93, 47, 4},
        {"bottom-left corner", 6, 94, 7},
        {"centre", 51, 49, kCentreMarker},
        {"just beyond the grace", 10, 15, kNoMarker},
        {"inside the box", 30, 30, kNoMarker},
    };
    for (const auto& c : cases) EXPECT_EQ(CursorOnMarker(&view, c.x, c.y), c.marker) << c.name;
}

TEST_F(MarkersTest, HiddenInactiveOrNoHandlesAreNeverHit) {
    g_box.active[0] = false;
    EXPECT_EQ(CursorOnMarker(&view, 10, 10), kNoMarker) << "a handle without a hint";
    g_box.mode = 4;
    // The centre goes too in this mode, not just the eight handles.
    EXPECT_EQ(CursorOnMarker(&view, 50, 50), kNoMarker) << "mode 4 shows no handles";
    g_box.mode = 1;
    g_box.kind = 0;
    EXPECT_EQ(CursorOnMarker(&view, 50, 10), kNoMarker) << "no box";
    EXPECT_EQ(CursorOnMarker(nullptr, 50, 10), kNoMarker);
}

}  // namespace
