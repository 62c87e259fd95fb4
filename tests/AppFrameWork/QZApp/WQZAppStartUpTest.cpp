/*
 * Checks that OnStartUp brings the libraries up in a fixed order, and that a failure at a given
 * step undoes what was already done. A test creates the application, optionally arms a named call
 * to fail, runs OnStartUp or one of its stages and compares the journal with the expected
 * sequence. After a successful start the application keeps the initialisation mutex; after a
 * failed one the mutex is free again and a close is requested. The tests at the end look at what
 * start-up leaves for other code, such as sound events, window classes and the interface pointer.
 */
#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "Component/AppInterface.h"
#include "AppFrameWork/QZApp/ModuleHandles.h"
#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "Ole/OleSupport.h"
#include "UiLibs/UiLibs.h"
#include "Config/Settings.h"
#include "Utilities/InterProcessMutex.h"

namespace {
// Another process's view of the initialisation mutex: free when it can be taken at once.
bool InitMutexIsFree() {
    // The name must be built just as the application builds it, a fixed prefix plus the full
    // version string. With another name the probe would take an unrelated mutex and report it as
    // free.
    QvoUtils::InterProcessMutex other(QvoString(L"QZInitinstance") + QvoBoxInfo::GetFullVersionString());
    if (!other.try_lock()) return false;
    other.unlock();
    return true;
}
}  // namespace

using WQZAppStartUp = AppTest;

// Success leaves the mutex locked, since OnFrameShow is what releases it. The mutex is taken just
// before the graphics and user interface libraries start, after the module initialisation and
// CDrawlibApp::OnStartUp.
TEST_F(WQZAppStartUp, BringsTheLibrariesUpInOrderAndKeepsTheMutex) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    EXPECT_TRUE(InOrder({"IGLB_UILanguage.LoadResourceLibrary", "UTLHelpInit", "IGLB_UILanguage.InitLanguage", "AfxOleInit", "QVOUTLInitModule", "BASETOOLCOREInitModule", "PXACOREInitModule",
                         "PXATRAInitModule", "QVOCTLInitModule", "CMNUIInitFrameworkModule",
                         "InitFrameworkObjectModelModule", "InitCustomizeUIModule", "DelayInitRegistrar.Open(false)", "PxaIUIInitModule",
                         "FltUIInitModule", "PxaPrnUIInitModule", "QVOFOMInitModule", "QVOFOMUIInitModule",
                         "PXATXTInitModule", "PXATXTUIInitModule", "QvoGenericUIInitModule", "UTLInitialize",
                         "CPaperTypeMgr::GetInstance", "PxaPdfInitModule", "PxaPdfUIInitModule", "EnableFlatLook(1)",
                         "InitGAPI", "GAPIInitialize", "CDrawlibApp::OnStartUp", "INIInitCommonIniFile",
                         "InitMutex taken", "CgiInitialize", "UI_Init", "PxaHlp_Hints::Init",
                         "UDIInitialize", "BMBInit", "TMPStartupTmpFileMgr", "FOMInitialize", "UFNStartupPSUserFnMan",
                         "FOMUIInitialize", "CDrawPresetManager::Initialise", "CCoreComponentManager::LoadComponents",
                         "InitAddOns", "InitializeBaseToolCoreCallbacks", "InitializePICKToolCoreCallbacks",
                         "CreateDragDropHandler", "IDMap::Set", "PXAOLESetOleGuids", "AfxInitExtensionModule", "QvoML::GetMLManager"}));
    EXPECT_TRUE(made.HoldsInitialisationMutex());
    EXPECT_FALSE(InitMutexIsFree());
    EXPECT_FALSE(made.IsCloseRequested());
    EXPECT_NE(made.GetCoreComponentManager(), nullptr);
    EXPECT_NE(made.GetAddonComponentManager(), nullptr);
    EXPECT_NE(made.GetDragDropHandler(), nullptr);
    EXPECT_NE(made.GetPresetManager(), nullptr);
    EXPECT_NE(made.GetTBItemsMgr(), nullptr);
    // Command ids are mapped as a block that keeps its offsets: 34753 goes to 43002, and 34753 +
    // 37 goes to 43002 + 37 = 43039. The id 33658 lies outside that block and is mapped on its
    // own.
    EXPECT_EQ(IDMap::Map(34753), 43002u);
    EXPECT_EQ(IDMap::Map(34753 + 37), 43039u);
    EXPECT_EQ(IDMap::Map(33658), 43045u);
    EXPECT_EQ(IDMap::Count(), 45);
}

// The call made to fail, the step number expected in the journal, and the clean-up that the
// failure must cause.
struct FailureCase {
    const char* point;
    int step;
    bool mutexWasTaken;
    bool enginesStopped;  // the document engine's engines were up and went down again
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.point; }

class WQZAppStartUpFailure : public AppTest, public ::testing::WithParamInterface<FailureCase> {};

// Each case checks the same end state: the mutex is free and a close is requested after the
// failure is journalled. What differs is the clean-up. A release is journalled just when the mutex
// had been taken, and the engines are stopped just when they had come up.
TEST_P(WQZAppStartUpFailure, ReleasesTheMutexStopsTheEnginesFromStep15AndAsksToClose) {
    const FailureCase& c = GetParam();
    Arm(c.point);
    WQZApp& made = CreateApp();
    EXPECT_FALSE(made.OnStartUp());
    EXPECT_TRUE(Contains("OnStartUp failed at step " + std::to_string(c.step)));
    EXPECT_TRUE(made.IsCloseRequested());
    EXPECT_FALSE(made.HoldsInitialisationMutex());
    EXPECT_TRUE(InitMutexIsFree());
    EXPECT_EQ(Contains("InitMutex released"), c.mutexWasTaken);
    EXPECT_EQ(Contains("CDrawlibApp::ShutdownDrawlibEngines"), c.enginesStopped);
    EXPECT_FALSE(Contains("InitInstance"));
    EXPECT_TRUE(InOrder({"OnStartUp failed at step " + std::to_string(c.step), "RequestClose"}));
}

// A failure at step 15 is the engine start itself, so nothing is stopped there, while failures
// from step 18 on do stop the engines. The mutex counts as taken from step 26. Two calls share
// step 12, so a step number stands for a stage and not for one call. Inserting a step in OnStartUp
// means renumbering these rows.
INSTANTIATE_TEST_SUITE_P(Steps, WQZAppStartUpFailure,
                         ::testing::Values(FailureCase{"AfxOleInit", 3, false, false},
                                           FailureCase{"QVOUTLInitModule", 4, false, false},
                                           FailureCase{"IGLB_UILanguage.LoadResourceLibrary", 12, false, false},
                                           FailureCase{"InitGAPI", 12, false, false},
                                           FailureCase{"CDrawlibApp::OnStartUp", 15, false, false},
                                           FailureCase{"INIInitCommonIniFile", 18, false, true},
                                           FailureCase{"InitMutex", 23, false, true},
                                           FailureCase{"UI_Init", 26, true, true},
                                           FailureCase{"UDIInitialize", 28, true, true},
                                           FailureCase{"CCoreComponentManager::LoadComponents", 32, true, true},
                                           FailureCase{"InitAddOns", 33, true, true}));

// Calls the stage directly, without OnStartUp. CgiInitialize had succeeded before UI_Init failed,
// so the stage has to undo it itself, after reporting the error.
TEST_F(WQZAppStartUp, UserInterfaceFailureUndoesTheGraphicsInterface) {
    Arm("UI_Init");
    WQZApp& made = CreateApp();
    EXPECT_FALSE(made.InitUserInterfaceLibraries());
    EXPECT_TRUE(InOrder({"CgiInitialize", "UI_Init", "UIMSG_FatalError 5000 2240 QZCore", "CgiShutdown"}));
}

// FOMInitialize is the fourth engine call, so the three before it are undone last first: TMP, BMB,
// then UDI. The error is reported after the clean-up, and the bitmap engine handle is null again
// so that nobody uses a closed engine.
TEST_F(WQZAppStartUp, DrawingEngineFailureUndoesTheEarlierEnginesInReverse) {
    Arm("FOMInitialize");
    WQZApp& made = CreateApp();
    EXPECT_FALSE(made.InitDrawingEngines());
    EXPECT_TRUE(InOrder({"UDIInitialize", "BMBInit", "TMPStartupTmpFileMgr", "FOMInitialize", "TMPShutdownTmpFileMgr",
                         "BMBShutdown", "UDIShutdown", "UIMSG_FatalError 5000 2342 QZCore"}));
    EXPECT_EQ(made.GetBitmapEngineHandle(), nullptr);
}

TEST_F(WQZAppStartUp, RegistersTheTwelveSoundEventsInOrder) {
    // The sound event list is shared by the process. Entries left by an earlier test would make
    // the count differ from twelve.
    CMNUIClearSoundEvents();
    WQZApp& made = CreateApp();
    EXPECT_EQ(made.RegisterSoundEvents(), 1);
    EXPECT_TRUE(CMNUISoundEventsEnabled());
    const auto& sounds = CMNUIRegisteredSoundEvents();
    ASSERT_EQ(sounds.size(), 12u);
    EXPECT_EQ(sounds.front().first, L"MouseOverNode");
    EXPECT_EQ(sounds.front().second, L"53ec11ef-68b9-4201-9a01-81df09bc902d");
    EXPECT_EQ(sounds.back().first, L"PaintBucketDrop");
}

// Both template servers get connected, but without the server flags no class factory may stay
// registered, so the list of class ids is empty.
TEST_F(WQZAppStartUp, OleTemplatesWithoutServerFlagsLeaveNoFactoryRegistered) {
    WQZApp& made = CreateApp();
    made.RegisterOleTemplates();
    EXPECT_TRUE(made.GetDocTemplateServer().IsConnected());
    EXPECT_TRUE(made.GetExchangeTemplateServer().IsConnected());
    EXPECT_TRUE(COleObjectFactory::RegisteredClassIDs().empty());
}

TEST_F(WQZAppStartUp, ReadingThePreferencesEndsTheFactorySettingsStart) {
    // Set before CreateApp because the application already reports the flag right after its
    // creation. Start-up reads the preferences and clears both the application's flag and the
    // global one, so a later start is an ordinary one.
    SetFactorySettingsStart(true);
    WQZApp& made = CreateApp();
    EXPECT_TRUE(made.GetFactoryFlag());
    ASSERT_TRUE(made.OnStartUp());
    EXPECT_FALSE(made.GetFactoryFlag());
    EXPECT_FALSE(IsFactorySettingsStart());
}

// The library handle must exist and be the same through the global function and both getters, so
// resources are loaded from one module whichever way a caller asks.
TEST_F(WQZAppStartUp, TheApplicationServesTheModulesResourceLibrary) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    EXPECT_NE(GetResourceLibraryHandle(), nullptr);
    EXPECT_EQ(made.GetResourceLibrary(), GetResourceLibraryHandle());
    EXPECT_EQ(made.GetResourceLibraryInstance(), GetResourceLibraryHandle());
}

// The classes must exist after start-up, because a window of an unregistered class cannot be
// created.
TEST_F(WQZAppStartUp, RegistersTheThreeControlClasses) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    for (const wchar_t* control : {L"WCtrlContainerList", L"WCellComboBox", L"WCmnUISliderCtrl"})
        EXPECT_TRUE(UIWindowClassExists(control)) << QvoString(control).ToUtf8();
}

TEST_F(WQZAppStartUp, TheApplicationIsTheProcesssInterfaceUntilItIsGone) {
    WQZApp& made = CreateApp();
    ASSERT_TRUE(made.OnStartUp());
    // The cast selects the CDrawlibApp part of the application, which is the address that was
    // registered.
    EXPECT_EQ(QvoComponent::GetAppInterface(), static_cast<CDrawlibApp*>(&made));
    DestroyApp();
    // Destroying the application must clear the process-wide pointer, or later callers would reach
    // a deleted object.
    EXPECT_EQ(QvoComponent::GetAppInterface(), nullptr);
}
