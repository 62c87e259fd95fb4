/*
 * Checks how listeners attach to the process-wide event hub, receive typed arguments and detach
 * again. A listener describes its events in InitEventMap; one constructed with true is registered
 * by the next notification at the latest, one constructed with false only when its owner asks. The
 * tests follow a listener through registering, repeated registering, unregistering and
 * destruction, even in the middle of a dispatch. As the hub is shared by all tests, each
 * listener's destructor has to take its entries out again.
 */
#include "Framework/Events/AppEventListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Event names unique to this file: the hub is one per process.
constexpr const wchar_t* kSelection = L"ListenerTest.SelectionChange";
constexpr const wchar_t* kState = L"ListenerTest.StateChange";
constexpr const wchar_t* kWorkspace = L"ListenerTest.WorkspaceChanged";
constexpr const wchar_t* kUnits = L"ListenerTest.DocUnitChange";

class SampleListener : public AppEventListener {
public:
    SampleListener() : AppEventListener(true) {}

    // A virtual call from the base class constructor would not reach this override, so the map can
    // only be built after construction has finished. The counter shows how often that happens.
    void InitEventMap() override {
        ++mapBuilds;
        EventRegister0<SampleListener>::Create(*this, kSelection, this, &SampleListener::OnSelection);
        EventRegister1<SampleListener, unsigned int>::Create(*this, kState, this, &SampleListener::OnState);
        EventRegister2<SampleListener, bool, bool>::Create(*this, kWorkspace, this, &SampleListener::OnWorkspace);
        EventRegister3<SampleListener, unsigned int, unsigned int, double>::Create(*this, kUnits, this,
                                                                                  &SampleListener::OnUnits);
    }

    void OnSelection() { ++selections; }
    void OnState(unsigned int v) { states.push_back(v); }
    // True only for the arguments true and false in that order, so swapped arguments would be
    // noticed.
    void OnWorkspace(bool a, bool b) { workspace = a && !b; }
    // Folds three arguments into one number that depends on their order: 2, 3 and 0.5 give 200 + 3
    // + 0.5 = 203.5.
    void OnUnits(unsigned int from, unsigned int to, double scale) { units = from * 100 + to + scale; }

    int mapBuilds = 0;
    int selections = 0;
    std::vector<unsigned int> states;
    bool workspace = false;
    double units = 0;
};

TEST(AppEventListenerTest, EventMapIsRegisteredBeforeTheNextNotification) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    SampleListener listener;
    // Nothing has registered the listener explicitly; this first notification must both attach it
    // and reach it.
    hub.NotifyListeners(kSelection);
    hub.NotifyListeners<unsigned int>(kState, 5u);
    hub.NotifyListeners<bool, bool>(kWorkspace, true, false);
    hub.NotifyListeners<unsigned int, unsigned int, double>(kUnits, 2u, 3u, 0.5);
    EXPECT_EQ(listener.selections, 1);
    EXPECT_EQ(listener.states, (std::vector<unsigned int>{5u}));
    EXPECT_TRUE(listener.workspace);
    EXPECT_DOUBLE_EQ(listener.units, 203.5);
}

TEST(AppEventListenerTest, EventMapIsBuiltOnce) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    SampleListener listener;
    listener.RegisterAppEventListeners();
    listener.RegisterAppEventListeners();
    // The listener was also due to be registered by this notification; having been registered by
    // hand already, it must not be attached a second time.
    hub.NotifyListeners(kSelection);
    EXPECT_EQ(listener.mapBuilds, 1);
    EXPECT_EQ(listener.Registrations().size(), 4u);
    EXPECT_EQ(listener.selections, 1);  // registering twice keeps one listener
}

TEST(AppEventListenerTest, UnregisterThenRegisterAgain) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    SampleListener listener;
    listener.RegisterAppEventListeners();
    // Unregistering detaches the listener but keeps its map, so registering again below reuses it
    // and mapBuilds stays at 1. The notification in between must not attach it again by itself.
    listener.UnregisterAppEventListeners();
    hub.NotifyListeners(kSelection);
    EXPECT_EQ(listener.selections, 0);
    listener.RegisterAppEventListeners();
    hub.NotifyListeners(kSelection);
    EXPECT_EQ(listener.selections, 1);
    EXPECT_EQ(listener.mapBuilds, 1);
}

TEST(AppEventListenerTest, DestructorRemovesEveryRegistration) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    {
        SampleListener listener;
        hub.NotifyListeners(kSelection);  // registers the map
        // Only kSelection was sent, yet kState has its listener too, because the map is registered
        // as a whole. The count of 1 also shows that the zeros below come from the destructor.
        EXPECT_EQ(hub.ListenerCount(kState), 1u);
    }
    EXPECT_EQ(hub.ListenerCount(kSelection), 0u);
    EXPECT_EQ(hub.ListenerCount(kState), 0u);
    EXPECT_EQ(hub.ListenerCount(kWorkspace), 0u);
    EXPECT_EQ(hub.ListenerCount(kUnits), 0u);
}

// The listener dies while its registration is still pending, so the hub must drop the pending
// entry along with it.
TEST(AppEventListenerTest, ListenerDestroyedBeforeAnyNotificationLeavesNothingBehind) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    { SampleListener listener; }
    hub.NotifyListeners(kSelection);  // must not touch the destroyed object
    EXPECT_EQ(hub.ListenerCount(kSelection), 0u);
}

TEST(AppEventListenerTest, ListenerDestroyedByAnotherDuringANotificationIsNotCalled) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    struct Killer : AppEventListener {
        std::unique_ptr<SampleListener>* victim;
        explicit Killer(std::unique_ptr<SampleListener>* v) : AppEventListener(true), victim(v) {}
        void InitEventMap() override { EventRegister0<Killer>::Create(*this, kSelection, this, &Killer::On); }
        // Destroys the other listener while the hub is still working through the event both of
        // them listen to.
        void On() { victim->reset(); }
    };
    // The victim is declared first and so outlives the killer, which keeps a pointer to this
    // unique_ptr.
    auto victim = std::make_unique<SampleListener>();
    Killer killer(&victim);
    // Whatever the address order, the destroyed listener is never called after its destruction
    // (under the address sanitizer a call would be reported).
    hub.NotifyListeners(kSelection);
    EXPECT_EQ(victim, nullptr);
    // The killer is still attached and runs again; resetting an empty unique_ptr does nothing.
    hub.NotifyListeners(kSelection);
}

TEST(AppEventListenerTest, ListenerConstructedWithFalseWaitsForItsOwner) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    struct Manual : AppEventListener {
        int calls = 0;
        Manual() : AppEventListener(false) {}
        void InitEventMap() override { EventRegister0<Manual>::Create(*this, kSelection, this, &Manual::On); }
        void On() { ++calls; }
    } manual;
    // Unlike a listener constructed with true, this one isn't attached by a notification, so the
    // call count stays at zero until the explicit registration.
    hub.NotifyListeners(kSelection);
    EXPECT_EQ(manual.calls, 0);
    manual.RegisterAppEventListeners();
    hub.NotifyListeners(kSelection);
    EXPECT_EQ(manual.calls, 1);
}

}  // namespace
