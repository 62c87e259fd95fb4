/*
 * Checks that a device point is snapped by converting it to logical units, snapping there and
 * converting back. The fake view records each call by name, so the tests can compare the whole
 * order as well as the result. The device context and the snap setting are both acquired and given
 * back around the snap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFunctionalCore/Grid/GridDeviceSnap.h"

using namespace QZGrid;

namespace {
// Logical units are device units times ten; snapping rounds to hundreds.
class FakeSnapView final : public IDeviceSnapView {
public:
    bool AcquireDC() override {
        // Recorded even when the context is refused, so a failed attempt still shows in steps.
        steps.push_back("dc");
        return hasDC;
    }
    void ReleaseDC() override { steps.push_back("release"); }
    DevicePoint DPtoLP(DevicePoint p) const override { return {p.x * 10, p.y * 10}; }
    DevicePoint LPtoDP(DevicePoint p) const override { return {p.x / 10, p.y / 10}; }
    uint32_t DefaultSnapSetting() const override { return 0xFFFF; }
    void PushSnapSetting(uint32_t s) override {
        steps.push_back("push");
        pushed = s;
    }
    void PopSnapSetting() override { steps.push_back("pop"); }
    DevicePoint GetSnappingPoint(DevicePoint p, uint64_t& node) override {
        steps.push_back("snap");
        node = 42;
        return {(p.x + 50) / 100 * 100, (p.y + 50) / 100 * 100};
    }
    void RedrawTransients() override { steps.push_back("redraw"); }

    bool hasDC = true;
    uint32_t pushed = 0;
    std::vector<std::string> steps;
};
}  // namespace

TEST(GridDeviceSnapTest, SnapsInLogicalUnitsUnderItsOwnSettingAndRedraws) {
    FakeSnapView view;
    DevicePoint point{17, 34};
    uint64_t node = 0;
    ASSERT_TRUE(SnapDevicePoint(view, point, node));
    // (17, 34) becomes (170, 340) in logical units, snaps to (200, 300) and returns as (20, 30).
    // Snapping the device point directly would give (0, 0).
    EXPECT_EQ(point.x, 20);
    EXPECT_EQ(point.y, 30);
    EXPECT_EQ(node, 42u);
    // The pushed setting is derived from the view's default: the bits of 0x1F60 are cleared and
    // 128 is set, so 0xFFFF becomes 0xE09F.
    EXPECT_EQ(view.pushed, (0xFFFFu & ~0x1F60u) | 128u);
    // Release mirrors acquisition: the setting is popped while the context is still held, and the
    // redraw comes after the release.
    EXPECT_EQ(view.steps, (std::vector<std::string>{"dc", "push", "snap", "pop", "release", "redraw"}));
}

TEST(GridDeviceSnapTest, WithoutAContextNothingChanges) {
    FakeSnapView view;
    view.hasDC = false;
    DevicePoint point{17, 34};
    uint64_t node = 5;
    EXPECT_FALSE(SnapDevicePoint(view, point, node));
    EXPECT_EQ(point.x, 17);
    EXPECT_EQ(node, 5u);
    // A context that was not obtained must not be released, and no setting is pushed.
    EXPECT_EQ(view.steps, std::vector<std::string>{"dc"});
}
