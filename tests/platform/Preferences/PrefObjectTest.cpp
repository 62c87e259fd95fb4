/*
 * Covers preference objects, typed handles that register their key with a manager when made and
 * give it up when destroyed. Values live in the manager's store; a set that changes the value
 * tells the listeners, and the kind of manager decides whether it reaches the storage at once or
 * at release. The managers are single instances shared by all these tests, so the fixture drops
 * their storage before and after each one, and a test removes the listeners it adds.
 */
#include <gtest/gtest.h>

#include "Preferences/PrefObject.h"

namespace {
// Every test starts with managers that store nothing and leaves them so.
class PrefObjectTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        CAppPrefManager::GetInstance().SetStorage(nullptr);
        CBoxPrefManager::GetInstance().SetStorage(nullptr);
    }
};
}  // namespace

TEST_F(PrefObjectTest, AnObjectRegistersWhenMadeAndUnregistersWhenGone) {
    CAppPrefManager& manager = CAppPrefManager::GetInstance();
    {
        CAppPrefObject<int> object(L"Test Section", L"Count", 3);
        EXPECT_EQ(object.GetKey(), QvoString(L"Test Section/Count"));
        // The manager hands out the object itself, not a copy, so the object must be unregistered
        // before its memory goes away.
        EXPECT_EQ(manager.FindObject(L"Test Section/Count"), &object);
        EXPECT_TRUE(object.IsAttached());
        EXPECT_EQ(object.GetValue(), 3);
    }
    EXPECT_EQ(manager.FindObject(L"Test Section/Count"), nullptr);
    EXPECT_EQ(manager.GetStore().FindEntry(L"Test Section/Count"), nullptr);
}

TEST_F(PrefObjectTest, SettingAValueTellsTheListenersOnceAndOnlyOnChange) {
    CAppPrefObject<bool> object(L"Test Section", L"Flag", false);
    std::vector<QvoString> told;
    // The listener refers to a local vector, so it has to be removed before the test ends.
    const int id = CAppPrefManager::GetInstance().AddChangeListener([&](const QvoString& key) { told.push_back(key); });
    object = true;
    // Already true, so nobody is told. The later change to false comes after the listener is gone,
    // which leaves one entry in told.
    object.SetValue(true);
    CAppPrefManager::GetInstance().RemoveChangeListener(id);
    object = false;
    EXPECT_TRUE(object.GetValue() == false);
    EXPECT_EQ(told, (std::vector<QvoString>{L"Test Section/Flag"}));
}

TEST_F(PrefObjectTest, ADetachedObjectAnswersItsProviderOrItsOwnValue) {
    CAppPrefObject<int> object(L"Test Section", L"Detached", 4);
    CAppPrefManager::GetInstance().Unregister(&object);
    EXPECT_FALSE(object.IsAttached());
    EXPECT_EQ(object.GetValue(), 4);
    // While detached, GetValueOr answers its argument, where GetValue answers the object's own 4.
    EXPECT_EQ(object.GetValueOr(8), 8);
    object.SetValue(5);  // nothing happens while detached
    EXPECT_EQ(object.GetValue(), 4);
    // Once set, the provider goes before the object's own value, so GetValue gives 6 and no longer
    // 4.
    object.SetProvider([] { return 6; });
    EXPECT_EQ(object.GetValue(), 6);
}

TEST_F(PrefObjectTest, DelegatesReachTheObject) {
    CAppPrefObject<int> object(L"Test Section", L"Delegated", 1);
    // The delegate type in the cast must match what GetSetter stored, down to the const int&
    // parameter.
    auto setter = QvoUtils::any_cast<QvoUtils::Delegate<void(const int&)>>(object.GetSetter());
    auto getter = QvoUtils::any_cast<QvoUtils::Delegate<int()>>(object.GetGetter());
    setter(7);
    EXPECT_EQ(getter(), 7);
    EXPECT_TRUE(object.GetValueType().IsSameType(runtime_type<int>::Instance()));
}

TEST_F(PrefObjectTest, TheApplicationWritesBackAtReleaseButDialogSettingsAreStoredAtOnce) {
    auto appFile = std::make_unique<QvoPref::MemoryIoPolicy>();
    auto boxFile = std::make_unique<QvoPref::MemoryIoPolicy>();
    // Taken before the policies move into the managers, which own them from then on.
    QvoPref::MemoryIoPolicy* app = appFile.get();
    QvoPref::MemoryIoPolicy* box = boxFile.get();
    CAppPrefManager::GetInstance().SetStorage(std::move(appFile));
    CBoxPrefManager::GetInstance().SetStorage(std::move(boxFile));
    {
        CAppPrefObject<int> appObject(L"Test Section", L"AppValue", 1);
        CBoxPrefObject<bool> boxObject(L"Test Dialog", L"FirstTime", true);
        appObject = 2;
        boxObject = false;
        // Both objects have changed, but only the dialog value has been stored, as "0" for false.
        // The application value follows when appObject is destroyed at the closing brace.
        EXPECT_TRUE(app->Texts().empty());
        EXPECT_EQ(box->Texts().at(L"Test Dialog/FirstTime"), QvoString(L"0"));
    }
    EXPECT_EQ(app->Texts().at(L"Test Section/AppValue"), QvoString(L"2"));
}

TEST_F(PrefObjectTest, AHiddenSettingIsNeverHandedOutAsText) {
    CSecretAppPrefObject<QvoString> secret(L"Test Section", L"Hidden", QvoString(L"PROD"));
    CAppPrefManager& manager = CAppPrefManager::GetInstance();
    EXPECT_TRUE(manager.IsSecret(L"Test Section/Hidden"));
    QvoString text;
    EXPECT_FALSE(manager.GetValueText(L"Test Section/Hidden", text));
    // Only access as text is blocked; the typed getter still returns the value.
    EXPECT_EQ(secret.GetValue(), QvoString(L"PROD"));
}

TEST_F(PrefObjectTest, TextAccessByKeyNotifiesLikeASetter) {
    CAppPrefObject<int> object(L"Test Section", L"ByText", 1);
    int told = 0;
    const int id = CAppPrefManager::GetInstance().AddChangeListener([&](const QvoString&) { ++told; });
    std::string error;
    // The text does not convert, so the call fails without telling the listener, and told ends at
    // 1 instead of 2.
    EXPECT_FALSE(CAppPrefManager::GetInstance().SetValueText(L"Test Section/ByText", L"x", &error));
    EXPECT_TRUE(CAppPrefManager::GetInstance().SetValueText(L"Test Section/ByText", L"5", &error));
    CAppPrefManager::GetInstance().RemoveChangeListener(id);
    EXPECT_EQ(object.GetValue(), 5);
    EXPECT_EQ(told, 1);
}
