/*
 * Checks the services the application offers to other code: value lists, attributes, interface
 * lookup, stored values, automation, add-ons and the event registrar. Most tests need no start-up;
 * they create the application through the fixture and call one service directly. Output arguments
 * are often preset to a marker value, which shows whether a refused call left them alone. Objects
 * lent to the application or to the output sink are local to a test and are detached before it
 * ends.
 */
#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "COM/Unknown.h"
#include "Win32/Modules.h"
#include "Framework/Events/AppEventRegistrar.h"
#include "Framework/ConsoleOutput.h"
#include "Binding/DataSourceAccess.h"

namespace {
GUID Id(const wchar_t* text) { return GuidFromString(text).value(); }
}  // namespace

using WQZAppServices = AppTest;

// A text to parse and the value and flag pairs expected from it, in the order of the text.
struct ParseCase {
    const wchar_t* text;
    std::vector<std::pair<double, bool>> pairs;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << QvoString(c.text).ToUtf8() << '"'; }

class WQZAppValueFlags : public AppTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(WQZAppValueFlags, ParsesValueFlagPairs) {
    WQZApp& made = CreateApp();
    EXPECT_TRUE(made.ParseValueFlagList(GetParam().text));
    EXPECT_EQ(made.GetValueFlagList(), GetParam().pairs);
}

// A value without a flag gets false, so "1.5:true:2" gives (1.5, true) and (2.0, false). Empty
// parts are skipped and the flag ignores case, so "::3::TrUe:" gives the single pair (3.0, true).
// A flag word other than TRUE, as in "4:yes", counts as false.
INSTANTIATE_TEST_SUITE_P(Texts, WQZAppValueFlags,
                         ::testing::Values(ParseCase{L"1.5:true:2", {{1.5, true}, {2.0, false}}},
                                           ParseCase{L"1.00:TRUE:2.50:FALSE", {{1.0, true}, {2.5, false}}},
                                           ParseCase{L"::3::TrUe:", {{3.0, true}}}, ParseCase{L"", {}},
                                           ParseCase{L"4:yes", {{4.0, false}}}));

// Values are written with two decimals and flags in capitals, so the text "1:TRUE" comes back as
// "1.00:TRUE".
TEST_F(WQZAppServices, FormatsPairsAndCutsAtTheCapacity) {
    WQZApp& made = CreateApp();
    made.ParseValueFlagList(L"1:TRUE:2.5:FALSE");
    wchar_t buffer[64];
    EXPECT_TRUE(made.FormatValueFlagList(buffer, 64));
    EXPECT_STREQ(buffer, L"1.00:TRUE:2.50:FALSE");
    made.ParseValueFlagList(L"1:TRUE");
    // The capacity counts the terminator: five characters hold "1.00" and the closing zero. The
    // rest of "1.00:TRUE" is cut off, and the call still reports success.
    wchar_t small[5];
    EXPECT_TRUE(made.FormatValueFlagList(small, 5));
    EXPECT_STREQ(small, L"1.00");
    EXPECT_TRUE(made.FormatValueFlagList(nullptr, 10));
    // A null text is accepted and leaves the list as it was, so the pair parsed from "1:TRUE" is
    // still there.
    EXPECT_TRUE(made.ParseValueFlagList(nullptr));
    EXPECT_EQ(made.GetValueFlagList().size(), 1u);
}

// The application answers these three ids itself. HasAttribute is true for them, but setting and
// removing are refused, so callers cannot replace them in the base store.
TEST_F(WQZAppServices, TheOwnAttributesAreReadOnly) {
    WQZApp& made = CreateApp();
    for (const wchar_t* own : {L"{98715706-CD6C-42BB-4B35-DDC4765C2D8C}", L"{C027A920-DB73-7AA0-4831-4D9538030B7A}",
                               L"{5F3D1849-A26B-4B18-990A-F58453A1F1A1}"}) {
        EXPECT_TRUE(made.HasAttribute(Id(own)));
        EXPECT_FALSE(made.SetAttribute(Id(own), QvoUtils::Any(1)));
        EXPECT_FALSE(made.RemoveAttribute(Id(own)));
    }
    QvoUtils::Any table;
    EXPECT_TRUE(made.GetAttribute(Id(L"{98715706-CD6C-42BB-4B35-DDC4765C2D8C}"), table));
    // Without an extension manager the attribute yields nothing.
    QvoUtils::Any manager;
    // HasAttribute being true does not promise a value: this id is known, yet GetAttribute returns
    // false while there is no extension manager.
    EXPECT_FALSE(made.GetAttribute(Id(L"{5F3D1849-A26B-4B18-990A-F58453A1F1A1}"), manager));
}

// An id the application does not claim can be set, read, removed and then no longer found, which
// shows that the refusals above are limited to its own ids.
TEST_F(WQZAppServices, OtherAttributesGoToTheBaseStore) {
    WQZApp& made = CreateApp();
    const GUID other = Id(L"{11111111-2222-3333-4444-555555555555}");
    EXPECT_TRUE(made.SetAttribute(other, QvoUtils::Any(7)));
    QvoUtils::Any value;
    ASSERT_TRUE(made.GetAttribute(other, value));
    EXPECT_EQ(std::any_cast<int>(value), 7);
    EXPECT_TRUE(made.RemoveAttribute(other));
    EXPECT_FALSE(made.HasAttribute(other));
}

TEST_F(WQZAppServices, OnlyTheBitmapEffectServicesCanBeCreated) {
    WQZApp& made = CreateApp();
    QvoUtils::Any holder;
    EXPECT_TRUE(made.CanCreateServiceObject(Id(L"{CDD61BE5-B2DD-B4B5-44EF-3E682E7ACF2A}")));
    EXPECT_FALSE(made.CanCreateServiceObject(Id(L"{11111111-2222-3333-4444-555555555555}")));
    EXPECT_FALSE(made.CreateServiceObject(Id(L"{11111111-2222-3333-4444-555555555555}"), holder));
}

TEST_F(WQZAppServices, TheThreadPoolIsSharedUntilItStops) {
    auto first = WQZApp::GetThreadPool();
    EXPECT_EQ(first, WQZApp::GetThreadPool());
}

TEST_F(WQZAppServices, FindInterfaceByIIDAnswersItsPartsAndPassesOthersOn) {
    WQZApp& made = CreateApp();
    void* result = nullptr;
    // A known id with a null output pointer is refused, so callers can pass null without a write
    // through it.
    EXPECT_FALSE(made.FindInterfaceByIID(Id(L"{347EF39B-2B18-4B7C-95A8-73943D726753}"), nullptr));
    ASSERT_TRUE(made.FindInterfaceByIID(Id(L"{347EF39B-2B18-4B7C-95A8-73943D726753}"), &result));
    // The result is a void pointer, so it must already hold the address of the requested base
    // part. With several bases these addresses can differ, and a caller casting back to the
    // interface would otherwise reach the wrong part.
    EXPECT_EQ(result, static_cast<IFrameWnd*>(&made));
    ASSERT_TRUE(made.FindInterfaceByIID(Id(L"{33F7BA40-CA64-4E12-89B2-7968F42BAA62}"), &result));
    EXPECT_EQ(result, static_cast<PenTablet::IPenTabletAppHandler*>(&made));
    // The last lookup left a pointer here. Clearing it lets the final check show that an unknown
    // id writes nothing.
    result = nullptr;
    EXPECT_FALSE(made.FindInterfaceByIID(Id(L"{11111111-2222-3333-4444-555555555555}"), &result));
    EXPECT_EQ(result, nullptr);
}

// Writing slot 2 must leave slots 0, 1 and 3 at their initial 0. Reading an index out of range
// also gives 0.
TEST_F(WQZAppServices, StoredValuesAreIndependent) {
    WQZApp& made = CreateApp();
    made.SetStoredValue(2, 42);
    EXPECT_EQ(made.GetStoredValue(2), 42);
    EXPECT_EQ(made.GetStoredValue(0), 0);
    EXPECT_EQ(made.GetStoredValue(1), 0);
    EXPECT_EQ(made.GetStoredValue(3), 0);
    made.SetStoredValue(9, 1);  // out of range: ignored
    EXPECT_EQ(made.GetStoredValue(9), 0);
}

// Disabling calls nest. Two calls with false bring the counter to 2, the first true lowers it to 1
// with input still off, and the second reaches 0 and turns input on.
TEST_F(WQZAppServices, InputIsEnabledWhileTheCounterIsZero) {
    WQZApp& made = CreateApp();
    made.EnableInput(false);
    made.EnableInput(false);
    EXPECT_FALSE(made.IsInputEnabled());
    made.EnableInput(true);
    EXPECT_FALSE(made.IsInputEnabled());
    made.EnableInput(true);
    EXPECT_TRUE(made.IsInputEnabled());
    made.EnableInput(true);  // never below zero
    EXPECT_TRUE(made.IsInputEnabled());
}

TEST_F(WQZAppServices, WithoutAutomationObjectTheApplicationObjectIsNotImplemented) {
    WQZApp& made = CreateApp();
    // A marker address that is compared but not dereferenced by the test. It shows that the
    // failing call leaves the caller's pointer untouched.
    IUnknown* object = reinterpret_cast<IUnknown*>(0x1);
    EXPECT_EQ(made.GetApplicationObject(&object), static_cast<long>(0x80004001u));
    EXPECT_EQ(object, reinterpret_cast<IUnknown*>(0x1));
    EXPECT_EQ(made.FireAutomationEvent(20, {}), 0);
}

// The manager is null until InitAddOns creates it, so code running before that step has to expect
// null.
TEST_F(WQZAppServices, AddOnsCreateTheAddOnComponentManager) {
    WQZApp& made = CreateApp();
    EXPECT_EQ(made.GetAddonComponentManager(), nullptr);
    EXPECT_EQ(made.InitAddOns(), 1);
    EXPECT_NE(made.GetAddonComponentManager(), nullptr);
    EXPECT_FALSE(made.OnIdleMacroEvents());
}

TEST_F(WQZAppServices, TheSelectionEventCanBeHeldBack) {
    WQZApp& made = CreateApp();
    made.DisableSelectionChangeEvent();
    // Sent while the event is disabled, so it is held back and shows up as pending instead of
    // being lost.
    IAppEventBroadcaster::GetInstance().NotifyListeners(QvoString(L"SelectionChange"));
    bool pending = false;
    EXPECT_TRUE(made.AnyPendingDisableEvents(&pending));
    EXPECT_TRUE(pending);
    // The log is emptied so that the comparison below sees just the one entry written by
    // EnableSelectionChangeEvent.
    made.ClearPropertyChangeLog();
    made.EnableSelectionChangeEvent(true);
    EXPECT_EQ(made.GetPropertyChangeLog(), (std::vector<QvoString>{L"DocumentFromSelectionEnabled"}));
}

namespace {
// Counts references without deleting itself at zero, so it can live on the stack and its count
// stays readable. It starts at 1 for the reference held by the test.
class CountedObject final : public IUnknown {
public:
    HRESULT QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    ULONG references = 1;
};
}  // namespace

// The count goes from 1 to 2 when the application stores the object, and to 3 when it hands out a
// pointer with a reference for the caller. Passing null releases the stored one, which leaves 2.
TEST_F(WQZAppServices, TheApplicationObjectIsHandedOutWithAReference) {
    WQZApp& made = CreateApp();
    CountedObject object;
    made.SetAutomationApplication(&object);
    EXPECT_EQ(object.references, 2u);
    IUnknown* result = nullptr;
    EXPECT_EQ(made.GetApplicationObject(&result), 0);
    EXPECT_EQ(result, &object);
    EXPECT_EQ(object.references, 3u);
    EXPECT_EQ(made.GetApplicationObject(nullptr), static_cast<long>(0x80004003u));
    made.SetAutomationApplication(nullptr);
    EXPECT_EQ(object.references, 2u);
}

// Query 0 yields the process module with kind 1, and query 1 yields kind 2. Query 2 is refused and
// must leave both output arguments as they were, which the preset values show.
TEST_F(WQZAppServices, TheModuleResourceQueryKnowsTwoKinds) {
    WQZApp& made = CreateApp();
    HMODULE module = nullptr;
    int kind = 0;
    ASSERT_TRUE(made.QueryModuleResource(0, module, kind));
    EXPECT_EQ(module, GetModuleHandleW(nullptr));
    EXPECT_EQ(kind, 1);
    ASSERT_TRUE(made.QueryModuleResource(1, module, kind));
    EXPECT_EQ(kind, 2);
    HMODULE untouched = reinterpret_cast<HMODULE>(0x1234);
    int kept = 7;
    EXPECT_FALSE(made.QueryModuleResource(2, untouched, kept));
    EXPECT_EQ(untouched, reinterpret_cast<HMODULE>(0x1234));
    EXPECT_EQ(kept, 7);
}

TEST_F(WQZAppServices, ExternalConnectionsAreCountedUpAndDown) {
    WQZApp& made = CreateApp();
    // The connection count is static and may not be zero here, so the test compares with this
    // starting value.
    const long before = WQZApp::GetExternalConnectionCount();
    EXPECT_EQ(made.AddExternalConnection(), before + 1);
    EXPECT_EQ(made.ReleaseExternalConnection(), before);
}

TEST_F(WQZAppServices, TheAboutCommandShowsTheAboutBoxWithTheProductTitle) {
    WQZApp& made = CreateApp();
    std::vector<QvoString> printed;
    Framework::SetOutputSink([&](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
    ASSERT_TRUE(Binding::InvokeCommand(made, L"About").ok);
    // The sink captures the local vector by reference, so it is removed before that vector goes
    // out of scope.
    Framework::SetOutputSink(nullptr);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].StartsWith((L"[about] " + made.GetProductTitleText()).view()));
}

// An armed registrar failure must not escape RegisterAppEvents, because it is also called during
// shutdown, where an exception would skip the remaining steps. The attempt is still journalled.
// Once the failure is disarmed, a second call with false does unregister the events.
TEST_F(WQZAppServices, TheRegistrarsFailuresNeitherStopStartUpNorShutdown) {
    WQZApp& made = CreateApp();
    made.RegisterAppEvents(true);
    EXPECT_TRUE(WAppEventRegistrar::GetInstance().AreAppEventsRegistered());
    Arm("WAppEventRegistrar");
    EXPECT_NO_THROW(made.RegisterAppEvents(false));
    EXPECT_TRUE(Contains("UnregisterAppEvents"));
    QvoUtils::CallJournal::Instance().DisarmAll();
    made.RegisterAppEvents(false);
    EXPECT_FALSE(WAppEventRegistrar::GetInstance().AreAppEventsRegistered());
}
