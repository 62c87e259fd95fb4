/*
 * Drives the application past its start-up: showing the frame, shutting down, idling and pumping
 * messages. A test creates the application through the fixture, may arm a named call so that it
 * fails, runs the life-cycle methods in order (OnStartUp, OnFrameShow, OnFrameHide, OnPreShutDown,
 * OnShutDown) and then reads getters and the journal of calls. EventCounter observes broadcast
 * events, and InitMutexIsFree looks at the named mutex from outside the application. The PASM
 * system, the pressed keys and the OLE cleanup count are reached through static calls, so tests
 * reset them or compare with an earlier value.
 */
#include "AppFrameWork/QZApp/AppTestFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "Utilities/ThreadPool.h"
#include "Ole/OleSupport.h"
#include "ToolBase/DrawStateFactory.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolLibs/Managers.h"
#include "UiLibs/KeyContext.h"
#include "Config/Settings.h"
#include "Utilities/InterProcessMutex.h"
#include "Win32/Messages.h"

namespace {
// Tries to take the mutex through a second object of the same name, without waiting. A successful
// probe unlocks again at once, so asking does not change the answer for the next caller.
bool InitMutexIsFree() {
    QvoUtils::InterProcessMutex other(QvoString(L"QZInitinstance") + QvoBoxInfo::GetFullVersionString());
    if (!other.try_lock()) return false;
    other.unlock();
    return true;
}

// Counts one application event.
class EventCounter : public AppEventListener {
public:
    // Registration runs in the constructor body because InitEventMap needs m_name, which is set by
    // then, and because a virtual call made there already reaches this class's override.
    explicit EventCounter(const wchar_t* name) : AppEventListener(false), m_name(name) { RegisterAppEventListeners(); }
    void InitEventMap() override { EventRegister0<EventCounter>::Create(*this, m_name, this, &EventCounter::On); }
    void On() { ++count; }
    int count = 0;

private:
    QvoString m_name;
};
}  // namespace

class WQZAppRunTime : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The PASM system is shared by the whole process, and the shutdown tests take it down.
        // Without this reset a test would start with whatever state the previous one left.
        IPasmSystem::GetPasmSystem().Reset();
    }
};

TEST_F(WQZAppRunTime, FrameShowReleasesTheMutexAndAnnouncesTheStart) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    // The counter is created before OnFrameShow, since a listener registered later would miss the
    // single AppStarted broadcast.
    EventCounter started(L"AppStarted");
    made.OnFrameShow();
    EXPECT_TRUE(made.IsStarted());
    EXPECT_FALSE(made.HoldsInitialisationMutex());
    EXPECT_TRUE(InitMutexIsFree());
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(made.GetStoredString(), L"IDC_ARROW");
    EXPECT_TRUE(InOrder({"CreatePenTablet", "PRNCreateAppInstance", "PRNCreateUiAppInstance", "PXAOleInitialize",
                         "InitMutex released", "CIUIDlgManagerBase::StartupLib", "COleObjectFactory::RegisterAll"}));
}

// A failed print instance must not leave the mutex locked, or other starting instances would stay
// blocked. OnStartUp still succeeds here; the failure shows in OnFrameShow, which reports error
// 5000, sends no AppStarted and does not go on to the OLE initialisation.
TEST_F(WQZAppRunTime, WithoutPrintInstancesTheMutexIsStillReleasedAndTheFailureReported) {
    Arm("PRNCreateAppInstance");
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    EventCounter started(L"AppStarted");
    made.OnFrameShow();
    EXPECT_FALSE(made.IsStarted());
    EXPECT_FALSE(made.HoldsInitialisationMutex());
    EXPECT_TRUE(InitMutexIsFree());
    EXPECT_TRUE(ContainsPrefix("UIMSG_FatalError 5000 "));
    EXPECT_EQ(started.count, 0);
    EXPECT_FALSE(Contains("PXAOleInitialize"));
}

TEST_F(WQZAppRunTime, ShutdownReleasesInItsOrder) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    made.OnFrameShow();
    made.OnFrameHide();
    made.OnPreShutDown();
    // Entries from start-up and pre-shutdown are dropped, so the checks below see just what
    // OnShutDown itself does.
    ClearJournal();
    made.OnShutDown();
    // The PASM system went down in pre-shutdown, so the tools' callbacks stay.
    EXPECT_FALSE(Contains("ShutdownBaseToolCoreCallbacks"));
    // The order matters because libraries that came up late in OnStartUp may rest on earlier ones.
    // QVOUTLShutdownModule, for one, comes last here, while QVOUTLInitModule is among the first
    // calls of start-up.
    EXPECT_TRUE(InOrder({"CgiShutdown", "IPasmSystem::Shutdown(final)", "OpenCLCleanUpAll", "PRNDestroyUiAppInstance",
                         "PxaHlp_Hints::Shutdown", "UDIShutdown", "UFNShutdownPSUserFnMan", "FOMUIShutdown",
                         "TMPShutdownTmpFileMgr", "HelpUtils::Shutdown", "CPaperTypeMgr::Shutdown", "UTLUninitialize",
                         "DelayInitRegistrar.Close(false)", "IGLB_UILanguage.Shutdown", "TXTFLTMShutDownFilterManager", "UNITCustomUnInitialize", "BMBShutdown", "UI_Shutdown",
                         "EnableFlatLook(0)", "CDrawPresetManager::Shutdown", "CDrawlibApp::OnShutDown",
                         "UnregisterAppEvents", "UTLShutdownDialogTracking", "DWrite_Shutdown", "AfxTermExtensionModule", "QVOUTLShutdownModule"}));
    EXPECT_EQ(made.ShutDownResult(), 1);
    EXPECT_EQ(made.GetCoreComponentManager(), nullptr);
    EXPECT_EQ(made.GetAddonComponentManager(), nullptr);
    EXPECT_EQ(made.GetPresetManager(), nullptr);
}

// OnPreShutDown is left out on purpose. OnShutDown then has to do that step's work itself, closing
// the dialog library and the tool callbacks before CgiShutdown.
TEST_F(WQZAppRunTime, ShutdownWithoutPreShutdownAlsoStopsTheToolCallbacks) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    made.OnFrameShow();
    ClearJournal();
    made.OnShutDown();
    EXPECT_TRUE(InOrder({"CIUIDlgManagerBase::ShutdownLib", "ShutdownBaseToolCoreCallbacks",
                         "ShutdownPICKToolCoreCallbacks", "CgiShutdown"}));
}

// UI_Init fails before the drawing engines are started, so OnShutDown must not stop the UDI, BMB
// or print libraries that never came up. The utility modules were initialised earlier and are
// still taken down.
TEST_F(WQZAppRunTime, ShutdownAfterAPartialStartUpOnlyUninitialisesTheUtilities) {
    Arm("UI_Init");
    WQZApp& made = CreateApp();
    EXPECT_FALSE(made.OnStartUp());
    ClearJournal();
    made.OnShutDown();
    EXPECT_TRUE(Contains("UTLUninitialize"));
    EXPECT_FALSE(Contains("UDIShutdown"));
    EXPECT_FALSE(Contains("PRNDestroyUiAppInstance"));
    EXPECT_FALSE(Contains("BMBShutdown"));
    EXPECT_TRUE(Contains("QVOUTLShutdownModule"));
}

TEST_F(WQZAppRunTime, ShutdownLetsThePoolFinishItsWorkAndJoinsIt) {
    WQZApp& made = CreateApp();
    // The tasks capture this counter by reference, so it is declared before the pool is used and
    // must outlive the tasks. The join inside OnShutDown guarantees that.
    std::atomic<int> done{0};
    auto pool = WQZApp::GetThreadPool();
    for (int i = 0; i < 4; ++i)
        pool->submit([&done] {
            // The delay makes it likely that work is still running or queued when OnShutDown
            // begins. A shutdown that dropped queued tasks would then leave the count below 4.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        });
    made.OnShutDown();
    EXPECT_EQ(done.load(), 4);
    EXPECT_EQ(pool->size(), 0u);
    EXPECT_NE(WQZApp::GetThreadPool(), pool);  // a later request gets a new pool
}

TEST_F(WQZAppRunTime, IdleCleansTheOleClientObjectsOnlyOnTheFirstCount) {
    WQZApp& made = CreateApp();
    // The cleanup count is not reset between tests, so the expectations are relative to its value
    // here: one more after OnIdle(1), and unchanged after OnIdle(2) and OnIdle(3).
    int before = OLEClientCleanupCount();
    EXPECT_FALSE(made.OnIdle(1));
    EXPECT_EQ(OLEClientCleanupCount(), before + 1);
    EXPECT_FALSE(made.OnIdle(2));
    EXPECT_FALSE(made.OnIdle(3));
    EXPECT_EQ(OLEClientCleanupCount(), before + 1);
}

TEST_F(WQZAppRunTime, IdleDeliversDeferredEventsBeforeAppIdle) {
    WQZApp& made = CreateApp();
    EventCounter deferred(L"TestDeferredEvent");
    EventCounter idle(L"AppIdle");
    // This queues the event instead of sending it, so the count stays 0 until an idle call. The
    // one OnIdle(1) below must then deliver both the queued event and AppIdle.
    IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(QvoString(L"TestDeferredEvent"));
    EXPECT_EQ(deferred.count, 0);
    made.OnIdle(1);
    EXPECT_EQ(deferred.count, 1);
    EXPECT_EQ(idle.count, 1);
}

namespace {
// The application recognises the Bezier tool by this state id. BezierState reports the same id
// that its factory is registered under, so EnterState(kBezier) gives the machine a state with that
// id.
const GUID kBezier = GuidFromString(L"{9462A0C7-BD9C-4972-869E-7A13352DC9CD}").value();
class BezierState : public BaseDrawState {
public:
    void GetStateId(GUID& id) const override { id = kBezier; }
};
}  // namespace

// One row of the key table: the message, the key held down, whether the Bezier state is active,
// and whether PumpMessage should swallow the message.
struct KeyCase {
    unsigned message;
    unsigned key;  // 0: none down
    bool bezier;
    bool swallowed;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "message " << c.message << " key " << (c.key ? std::string(1, static_cast<char>(c.key)) : std::string("none")) << (c.bezier ? " bezier" : " other tool"); }

class WQZAppPumpMessage : public AppTest, public ::testing::WithParamInterface<KeyCase> {};

// PumpMessage returns true in each case, because the host claims what it is offered. The number of
// offers is what tells the cases apart: message 260 with C down in the Bezier state gives 0, while
// message 256 with the same key and state gives 1.
TEST_P(WQZAppPumpMessage, SwallowsSystemKeysWithCOrSDownWhileTheBezierToolIsActive) {
    const KeyCase& c = GetParam();
    WQZApp& made = CreateApp();
    made.RegisterStateFactory(kBezier, std::make_unique<IDrawStateFactory<BezierState>>());
    DrawStateMachine machine;
    if (c.bezier) {
        ASSERT_TRUE(machine.EnterState(kBezier));
    }
    made.SetActiveDrawStateMachine(&machine);
    // Key states are static and shared between cases, so they are cleared before the wanted key is
    // set and again at the end.
    KeyContext::ReleaseAllKeys();
    if (c.key) KeyContext::SetKeyDown(c.key, true);
    // The macro host is offered every message that is not swallowed.
    struct Host : IMacroHostComponent {
        void OnIdleQuery(bool, bool&) override {}
        void Notify() override {}
        void OnActivate() override {}
        void PreTranslateMessage(MSG&, bool& handled) override {
            ++offered;
            handled = true;
        }
        int offered = 0;
    } host;
    made.SetMacroHostComponent(&host);
    MSG message;
    message.message = c.message;
    EXPECT_TRUE(made.PumpMessage(&message));
    EXPECT_EQ(host.offered, c.swallowed ? 0 : 1);
    KeyContext::ReleaseAllKeys();
    // The machine and the host are locals of this test, so the application must drop its pointers
    // to them before they go out of scope.
    made.SetActiveDrawStateMachine(nullptr);
    made.SetMacroHostComponent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, WQZAppPumpMessage,
                         ::testing::Values(KeyCase{260, 'C', true, true}, KeyCase{260, 'S', true, true},
                                           KeyCase{260, 'X', true, false}, KeyCase{260, 0, true, false},
                                           KeyCase{260, 'C', false, false}, KeyCase{256, 'C', true, false}));

// The filter claims the message, which is enough for PumpMessage to return true with no macro host
// set. It is also a local, so it is detached at the end.
TEST_F(WQZAppRunTime, AMessageFilterIsAskedFirst) {
    struct Filter : IAppMessageFilter {
        bool PreTranslateMessage(MSG&) override {
            ++asked;
            return true;
        }
        int asked = 0;
    } filter;
    WQZApp& made = CreateApp();
    made.SetMessageFilter(&filter);
    MSG message;
    message.message = 256;
    EXPECT_TRUE(made.PumpMessage(&message));
    EXPECT_EQ(filter.asked, 1);
    made.SetMessageFilter(nullptr);
}
