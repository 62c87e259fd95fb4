/*
 * Checks that of several idle events queued under one name just the last is delivered, while a
 * direct notification arrives at once.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Framework/Events/EventBroadcaster.h"

namespace {

struct UnitChangeListener {
    std::vector<std::tuple<unsigned, unsigned, double>> seen;
    void OnChange(unsigned a, unsigned b, double c) { seen.emplace_back(a, b, c); }
};

// The view defers unit changes to idle time; only the latest of a burst arrives.
TEST(ViewEventRecordsTest, ThreeArgumentIdleEventDeliversTheLatestRecord) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    // The broadcaster is shared by the whole process, so events left pending by earlier code are
    // flushed before listening starts.
    hub.DispatchPendingEvents();
    UnitChangeListener listener;
    auto handler = QvoUtils::Delegate<void(unsigned, unsigned, double)>::FromMember(&listener, &UnitChangeListener::OnChange);
    hub.AddListener<unsigned, unsigned, double>(L"TestDocUnitChange", handler);
    auto& core = QvoUtl::EventBroadcaster::GetInstance();
    // Queued through one broadcaster interface and dispatched through the other, so both must work
    // on the same pending events.
    core.NotifyListenersOnIdle(L"TestDocUnitChange", false, core.MakePendingEvent(L"TestDocUnitChange", 1u, 2u, 0.5));
    core.NotifyListenersOnIdle(L"TestDocUnitChange", false, core.MakePendingEvent(L"TestDocUnitChange", 3u, 4u, 1.5));
    EXPECT_TRUE(listener.seen.empty());
    hub.DispatchPendingEvents();
    hub.NotifyListeners<unsigned, unsigned, double>(L"TestDocUnitChange", 5u, 6u, 2.5);
    // The handler points at a local listener, so it must be removed before the listener goes out
    // of scope.
    hub.RemoveListener<unsigned, unsigned, double>(L"TestDocUnitChange", handler);
    using Record = std::tuple<unsigned, unsigned, double>;
    EXPECT_EQ(listener.seen, (std::vector<Record>{Record{3u, 4u, 1.5}, Record{5u, 6u, 2.5}}));
}

}  // namespace
