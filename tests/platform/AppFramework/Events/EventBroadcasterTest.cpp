#include "Framework/Events/EventBroadcaster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using QvoUtils::Delegate;

// Records every call it receives, shared by the objects of one test.
struct CallLog {
    std::vector<std::string> calls;
};

struct Probe {
    CallLog* log;
    std::string name;

    void OnNone() { log->calls.push_back(name + ":none"); }
    void OnOther() { log->calls.push_back(name + ":other"); }
    void OnUnsigned(unsigned int v) { log->calls.push_back(name + ":u" + std::to_string(v)); }
    void OnBool(bool v) { log->calls.push_back(name + (v ? ":true" : ":false")); }
    void OnTwoBools(bool a, bool b) { log->calls.push_back(name + ":" + std::to_string(a) + std::to_string(b)); }
    void OnText(const QvoString& t) { log->calls.push_back(name + ":" + t.ToUtf8()); }
    void OnThree(unsigned long long node, unsigned long long parent, bool deep) {
        log->calls.push_back(name + ":" + std::to_string(node) + "," + std::to_string(parent) + "," + std::to_string(deep));
    }
};

template <typename... Args>
Delegate<void(Args...)> Bind(Probe* p, void (Probe::*m)(Args...)) {
    return Delegate<void(Args...)>::FromMember(p, m);
}

class EventBroadcasterTest : public ::testing::Test {
protected:
    QvoUtl::EventBroadcaster hub;
    CallLog log;
};

TEST_F(EventBroadcasterTest, TypedNotificationReachesListenersWithItsArguments) {
    Probe a{&log, "a"};
    hub.AddListener(L"StateChange", Bind(&a, &Probe::OnUnsigned));
    hub.AddListener(L"OpenRecentFile", Bind(&a, &Probe::OnText));
    hub.AddListener(L"NodeChanged", Bind(&a, &Probe::OnThree));
    hub.NotifyListeners<unsigned int>(L"StateChange", 7u);
    hub.NotifyListeners<QvoString>(L"OpenRecentFile", QvoString(L"x.qzd"));
    hub.NotifyListeners<unsigned long long, unsigned long long, bool>(L"NodeChanged", 5, 9, true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:u7", "a:x.qzd", "a:5,9,1"}));
}

TEST_F(EventBroadcasterTest, ListenersAreCalledInOrderOfTargetAddress) {
    Probe probes[3] = {{&log, "p0"}, {&log, "p1"}, {&log, "p2"}};
    // Registered out of address order on purpose.
    hub.AddListener(L"SelectionChange", Bind(&probes[2], &Probe::OnNone));
    hub.AddListener(L"SelectionChange", Bind(&probes[0], &Probe::OnNone));
    hub.AddListener(L"SelectionChange", Bind(&probes[1], &Probe::OnNone));
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p0:none", "p1:none", "p2:none"}));
}

TEST_F(EventBroadcasterTest, TwoHandlersOfOneObjectAreBothCalledAndDuplicatesKeepOne) {
    Probe a{&log, "a"};
    hub.AddListener(L"SelectionChange", Bind(&a, &Probe::OnNone));
    hub.AddListener(L"SelectionChange", Bind(&a, &Probe::OnNone));
    hub.AddListener(L"SelectionChange", Bind(&a, &Probe::OnOther));
    EXPECT_EQ(hub.ListenerCount(L"SelectionChange"), 2u);
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_EQ(log.calls.size(), 2u);

    // One removal takes the doubly registered one away.
    hub.RemoveListener(L"SelectionChange", Bind(&a, &Probe::OnNone));
    log.calls.clear();
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:other"}));
}

TEST_F(EventBroadcasterTest, RemovingTheLastListenerRemovesTheEntryAndOnlyHooksSeeLaterNotifications) {
    Probe a{&log, "a"};
    struct HookProbe {
        std::vector<std::wstring> names;
        void On(QvoString n, const std::vector<QvoUtils::Any>&) { names.push_back(n.wstr()); }
    } hooks;
    hub.RegisterEventHook(AppEventHook::FromMember(&hooks, &HookProbe::On));
    hub.AddListener(L"AppIdle", Bind(&a, &Probe::OnNone));
    hub.RemoveListener(L"AppIdle", Bind(&a, &Probe::OnNone));
    hub.RemoveListener(L"AppIdle", Bind(&a, &Probe::OnNone));  // not registered: nothing changes
    EXPECT_EQ(hub.ListenerCount(L"AppIdle"), 0u);
    hub.NotifyListeners(L"AppIdle");
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(hooks.names, (std::vector<std::wstring>{L"AppIdle"}));
}

TEST_F(EventBroadcasterTest, HooksSeeNameAndArgumentsBeforeListeners) {
    struct HookProbe {
        CallLog* log;
        std::vector<QvoUtils::Any> last;
        void On(QvoString n, const std::vector<QvoUtils::Any>& args) {
            log->calls.push_back("hook:" + n.ToUtf8());
            last = args;
        }
    } hooks{&log, {}};
    Probe a{&log, "a"};
    EXPECT_FALSE(hub.HasEventHooks());
    int id = hub.RegisterEventHook(AppEventHook::FromMember(&hooks, &HookProbe::On));
    EXPECT_NE(id, 0);
    EXPECT_TRUE(hub.HasEventHooks());
    hub.AddListener(L"StateChange", Bind(&a, &Probe::OnUnsigned));
    hub.NotifyListeners<unsigned int>(L"StateChange", 4u);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hook:StateChange", "a:u4"}));
    ASSERT_EQ(hooks.last.size(), 1u);
    EXPECT_EQ(QvoUtils::any_cast<unsigned int>(hooks.last[0]), 4u);

    EXPECT_TRUE(hub.UnregisterEventHook(id));
    EXPECT_FALSE(hub.UnregisterEventHook(id));
    EXPECT_FALSE(hub.HasEventHooks());
}

TEST_F(EventBroadcasterTest, DisabledNotificationsMergeIntoOneHoldingTheLastArguments) {
    Probe a{&log, "a"};
    int hookCalls = 0;
    struct HookCounter {
        int* n;
        void On(QvoString, const std::vector<QvoUtils::Any>&) { ++*n; }
    } counter{&hookCalls};
    hub.RegisterEventHook(AppEventHook::FromMember(&counter, &HookCounter::On));
    hub.AddListener(L"StateChange", Bind(&a, &Probe::OnUnsigned));

    hub.DisableEvent(L"StateChange");
    for (unsigned v : {1u, 2u, 3u}) hub.NotifyListeners<unsigned int>(L"StateChange", v);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(hookCalls, 0);  // held back before the hooks
    EXPECT_TRUE(hub.AnyPendingDisableEvents(L"StateChange"));

    hub.EnableEvent(L"StateChange", true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:u3"}));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_FALSE(hub.AnyPendingDisableEvents(L"StateChange"));

    hub.NotifyListeners<unsigned int>(L"StateChange", 9u);  // enabled again: at once
    EXPECT_EQ(log.calls.back(), "a:u9");
}

TEST_F(EventBroadcasterTest, EnableWithoutDeliveryDropsTheHeldNotification) {
    Probe a{&log, "a"};
    hub.AddListener(L"DeepFreeze", Bind(&a, &Probe::OnBool));
    hub.DisableEvent(L"DeepFreeze");
    hub.NotifyListeners<bool>(L"DeepFreeze", true);
    hub.EnableEvent(L"DeepFreeze", false);
    EXPECT_FALSE(hub.AnyPendingDisableEvents(L"DeepFreeze"));
    EXPECT_TRUE(log.calls.empty());
    hub.NotifyListeners<bool>(L"DeepFreeze", false);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:false"}));
}

TEST_F(EventBroadcasterTest, DisableAllHoldsEveryNameAndEnableAllDeliversOncePerName) {
    Probe a{&log, "a"};
    hub.AddListener(L"SelectionChange", Bind(&a, &Probe::OnNone));
    hub.AddListener(L"StateChange", Bind(&a, &Probe::OnUnsigned));
    hub.DisableAllEvents();
    hub.NotifyListeners(L"SelectionChange");
    hub.NotifyListeners(L"SelectionChange");
    hub.NotifyListeners<unsigned int>(L"StateChange", 1u);
    hub.NotifyListeners<unsigned int>(L"StateChange", 2u);
    EXPECT_TRUE(log.calls.empty());
    hub.EnableAllEvents(true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:none", "a:u2"}));
}

TEST_F(EventBroadcasterTest, NestedAllEventBracketsDeliverOnlyAtTheOutermostEnd) {
    Probe a{&log, "a"};
    hub.AddListener(L"NewDocument", Bind(&a, &Probe::OnNone));
    hub.DisableAllEvents();
    hub.DisableAllEvents();
    hub.NotifyListeners(L"NewDocument");
    hub.EnableAllEvents(true);
    EXPECT_TRUE(log.calls.empty());
    hub.EnableAllEvents(true);
    EXPECT_EQ(log.calls.size(), 1u);
    hub.EnableAllEvents(true);  // unbalanced: ignored
    hub.NotifyListeners(L"NewDocument");
    EXPECT_EQ(log.calls.size(), 2u);
}

TEST_F(EventBroadcasterTest, EnableAllWithoutDeliveryDropsButKeepsIndividuallyDisabledNames) {
    Probe a{&log, "a"};
    hub.AddListener(L"SelectionChange", Bind(&a, &Probe::OnNone));
    hub.AddListener(L"CloseDocument", Bind(&a, &Probe::OnOther));
    hub.DisableEvent(L"CloseDocument");
    hub.DisableAllEvents();
    hub.NotifyListeners(L"SelectionChange");
    hub.NotifyListeners(L"CloseDocument");
    hub.EnableAllEvents(false);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_FALSE(hub.AnyPendingDisableEvents(L"SelectionChange"));
    EXPECT_TRUE(hub.AnyPendingDisableEvents(L"CloseDocument"));
    hub.EnableEvent(L"CloseDocument", true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:other"}));
}

TEST_F(EventBroadcasterTest, EnablingOneNameInsideAnAllEventsBracketKeepsItHeld) {
    Probe a{&log, "a"};
    hub.AddListener(L"SelectionChange", Bind(&a, &Probe::OnNone));
    hub.DisableAllEvents();
    hub.DisableEvent(L"SelectionChange");
    hub.NotifyListeners(L"SelectionChange");
    hub.EnableEvent(L"SelectionChange", true);
    EXPECT_TRUE(log.calls.empty());
    hub.EnableAllEvents(true);
    EXPECT_EQ(log.calls.size(), 1u);
}

TEST_F(EventBroadcasterTest, PendingEventFiredWhileStillDisabledIsHeldAgain) {
    Probe a{&log, "a"};
    hub.AddListener(L"DeepFreeze", Bind(&a, &Probe::OnBool));
    hub.DisableEvent(L"DeepFreeze");
    PendingEvent1<bool> pending(L"DeepFreeze", true);
    pending.Fire(hub);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(hub.AnyPendingDisableEvents(L"DeepFreeze"));
}

TEST_F(EventBroadcasterTest, IdleNotificationsWaitForDispatch) {
    Probe a{&log, "a"};
    hub.AddListener(L"OpenWelcomeScreen", Bind(&a, &Probe::OnNone));
    hub.AddListener(L"WorkspaceChanged", Bind(&a, &Probe::OnTwoBools));
    hub.NotifyListenersOnIdle(L"OpenWelcomeScreen");
    hub.NotifyListenersOnIdle<bool, bool>(L"WorkspaceChanged", true, false);
    EXPECT_TRUE(log.calls.empty());
    hub.DispatchPendingEvents();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:none", "a:10"}));
    hub.DispatchPendingEvents();  // the queue is empty now
    EXPECT_EQ(log.calls.size(), 2u);
}

TEST_F(EventBroadcasterTest, PreparedIdleEventsQueueEachOrReplaceOneOfTheSameName) {
    Probe a{&log, "a"};
    hub.AddListener(L"StateChange", Bind(&a, &Probe::OnUnsigned));
    hub.NotifyListenersOnIdle(L"StateChange", true, std::make_shared<PendingEvent1<unsigned int>>(L"StateChange", 1u));
    hub.NotifyListenersOnIdle(L"StateChange", true, std::make_shared<PendingEvent1<unsigned int>>(L"StateChange", 2u));
    hub.NotifyListenersOnIdle(L"StateChange", false, std::make_shared<PendingEvent1<unsigned int>>(L"StateChange", 3u));
    hub.DispatchPendingEvents();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:u3", "a:u2"}));
}

TEST_F(EventBroadcasterTest, IdleEventOfADisabledNameIsHeldWhenDispatched) {
    Probe a{&log, "a"};
    hub.AddListener(L"DeepFreeze", Bind(&a, &Probe::OnBool));
    hub.NotifyListenersOnIdle<bool>(L"DeepFreeze", true);
    hub.DisableEvent(L"DeepFreeze");
    hub.DispatchPendingEvents();
    EXPECT_TRUE(log.calls.empty());
    hub.EnableEvent(L"DeepFreeze", true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:true"}));
}

TEST_F(EventBroadcasterTest, IdleNotificationQueuedDuringDispatchWaitsForTheNextCycle) {
    struct Requeuer {
        QvoUtl::EventBroadcaster* hub;
        int calls = 0;
        void On() {
            ++calls;
            hub->NotifyListenersOnIdle(L"Again");
        }
    } r{&hub};
    hub.AddListener(L"Again", Delegate<void()>::FromMember(&r, &Requeuer::On));
    hub.NotifyListenersOnIdle(L"Again");
    hub.DispatchPendingEvents();
    EXPECT_EQ(r.calls, 1);
    hub.DispatchPendingEvents();
    EXPECT_EQ(r.calls, 2);
}

TEST_F(EventBroadcasterTest, IdleNotificationsFromAnotherThreadAreDeliveredOnTheDispatchingThread) {
    struct ThreadProbe {
        std::thread::id seen;
        int calls = 0;
        void On() {
            seen = std::this_thread::get_id();
            ++calls;
        }
    } p;
    hub.AddListener(L"LinkAnchorDS::ThreadCompleted", Delegate<void()>::FromMember(&p, &ThreadProbe::On));
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([this] {
            for (int k = 0; k < 50; ++k) hub.NotifyListenersOnIdle(L"LinkAnchorDS::ThreadCompleted");
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(p.calls, 0);
    hub.DispatchPendingEvents();
    EXPECT_EQ(p.calls, 200);
    EXPECT_EQ(p.seen, std::this_thread::get_id());
}

TEST_F(EventBroadcasterTest, ListenerRemovedDuringANotificationIsNotCalledByIt) {
    struct Remover {
        QvoUtl::EventBroadcaster* hub;
        Probe* victim;
        void On() { hub->RemoveListener(L"SelectionChange", Bind(victim, &Probe::OnNone)); }
    };
    // Members lie in declaration order: the remover runs before the victim.
    struct Pair {
        Remover r;
        Probe victim;
    } pair{{&hub, &pair.victim}, {&log, "victim"}};
    hub.AddListener(L"SelectionChange", Delegate<void()>::FromMember(&pair.r, &Remover::On));
    hub.AddListener(L"SelectionChange", Bind(&pair.victim, &Probe::OnNone));
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(hub.ListenerCount(L"SelectionChange"), 1u);
}

TEST_F(EventBroadcasterTest, ListenerRemovedAndReAddedDuringANotificationWaitsForTheNext) {
    struct Juggler {
        QvoUtl::EventBroadcaster* hub;
        Probe* victim;
        bool done = false;
        void On() {
            if (done) return;
            done = true;
            hub->RemoveListener(L"SelectionChange", Bind(victim, &Probe::OnNone));
            hub->AddListener(L"SelectionChange", Bind(victim, &Probe::OnNone));
        }
    };
    // The juggler sits first in address order; the victim after it.
    struct Pair {
        Juggler j;
        Probe p;
    } pair{{&hub, &pair.p}, {&log, "victim"}};
    hub.AddListener(L"SelectionChange", Delegate<void()>::FromMember(&pair.j, &Juggler::On));
    hub.AddListener(L"SelectionChange", Bind(&pair.p, &Probe::OnNone));
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_TRUE(log.calls.empty());
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"victim:none"}));
}

TEST_F(EventBroadcasterTest, ListenerRemovingItselfAndEveryOtherEndsTheNotificationCleanly) {
    struct Pair {
        struct Clearer {
            QvoUtl::EventBroadcaster* hub;
            Pair* owner;
            void On() {
                hub->RemoveListener(L"CloseDocument", Delegate<void()>::FromMember(this, &Clearer::On));
                hub->RemoveListener(L"CloseDocument", Bind(&owner->p, &Probe::OnNone));
            }
        } c;
        Probe p;
    } pair{{&hub, &pair}, {&log, "p"}};
    hub.AddListener(L"CloseDocument", Delegate<void()>::FromMember(&pair.c, &Pair::Clearer::On));
    hub.AddListener(L"CloseDocument", Bind(&pair.p, &Probe::OnNone));
    hub.NotifyListeners(L"CloseDocument");
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(hub.ListenerCount(L"CloseDocument"), 0u);
}

TEST_F(EventBroadcasterTest, ListenerAddedDuringANotificationIsFirstCalledByTheNext) {
    struct Adder {
        QvoUtl::EventBroadcaster* hub;
        Probe* late;
        void On() { hub->AddListener(L"TransactionChange", Bind(late, &Probe::OnNone)); }
    };
    Probe late{&log, "late"};
    Adder adder{&hub, &late};
    hub.AddListener(L"TransactionChange", Delegate<void()>::FromMember(&adder, &Adder::On));
    hub.NotifyListeners(L"TransactionChange");
    EXPECT_TRUE(log.calls.empty());
    hub.NotifyListeners(L"TransactionChange");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"late:none"}));
}

TEST_F(EventBroadcasterTest, ListenerOfAnotherArgumentListIsNeverCalledWithWrongArguments) {
    Probe boolListener{&log, "bool"};
    Probe twoBools{&log, "two"};
    hub.AddListener(L"DocModifiedFlagChange", Bind(&boolListener, &Probe::OnBool));
    hub.AddListener(L"DocModifiedFlagChange", Bind(&twoBools, &Probe::OnTwoBools));

    hub.NotifyListeners<bool, bool>(L"DocModifiedFlagChange", true, true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"two:11"}));
    log.calls.clear();
    hub.NotifyListeners<bool>(L"DocModifiedFlagChange", true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"bool:true"}));
    log.calls.clear();
    hub.NotifyListeners(L"DocModifiedFlagChange");
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EventBroadcasterTest, ConstReferenceHandlersMatchValueNotifications) {
    Probe a{&log, "a"};
    hub.AddListener(L"OnFontChange", Bind(&a, &Probe::OnText));  // takes const QvoString&
    hub.NotifyListeners(L"OnFontChange", QvoString(L"Serif"));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Serif"}));
}

TEST_F(EventBroadcasterTest, NamesAreCaseSensitive) {
    Probe upper{&log, "upper"};
    Probe lower{&log, "lower"};
    hub.AddListener(L"SelectionChange", Bind(&upper, &Probe::OnNone));
    hub.AddListener(L"selectionchange", Bind(&lower, &Probe::OnNone));
    hub.NotifyListeners(L"selectionchange");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"lower:none"}));
    hub.DisableEvent(L"SELECTIONCHANGE");
    hub.NotifyListeners(L"SelectionChange");
    EXPECT_EQ(log.calls.back(), "upper:none");
}

TEST_F(EventBroadcasterTest, NestedNotificationRunsToItsEndBeforeTheOuterContinues) {
    struct Nester {
        QvoUtl::EventBroadcaster* hub;
        CallLog* log;
        void Outer() {
            log->calls.push_back("outer");
            hub->NotifyListeners(L"Inner");
            log->calls.push_back("outer-end");
        }
        void Inner() { log->calls.push_back("inner"); }
    } n{&hub, &log};
    hub.AddListener(L"Outer", Delegate<void()>::FromMember(&n, &Nester::Outer));
    hub.AddListener(L"Inner", Delegate<void()>::FromMember(&n, &Nester::Inner));
    hub.NotifyListeners(L"Outer");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"outer", "inner", "outer-end"}));
}

TEST(AppEventBroadcasterInstance, IsOneObjectForTheProcess) {
    EXPECT_EQ(&IAppEventBroadcaster::GetInstance(), &IAppEventBroadcaster::GetInstance());
}

}  // namespace
