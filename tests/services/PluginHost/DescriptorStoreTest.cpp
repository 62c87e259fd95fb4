/*
 * These tests check the store that keeps plug-in descriptors under numbers and registers them
 * under names. A test makes a descriptor, fills it through the pointer from GetDescriptor,
 * registers it either in memory or in the registry, and gets it back under a new index.
 * ResetForTesting drops what is in memory but not the registry, so a Get after it proves that the
 * values were really saved. The store is a single shared instance, hence the reset around each
 * test.
 */
#include <gtest/gtest.h>

#include "Win32/Registry.h"
#include "platform/Utilities/TempHome.h"
#include "services/PluginHost/DescriptorStore.h"

namespace {

class DescriptorStoreTest : public ::testing::Test {
protected:
    TempHome home;
    DescriptorStore& store = DescriptorStore::Instance();

    void SetUp() override { store.ResetForTesting(); }
    void TearDown() override { store.ResetForTesting(); }

    // Fills a new descriptor through Set, so a key given twice would leave a single entry. The
    // index stays with the caller until Register is called with false, which takes it over.
    int32_t MakeWith(std::initializer_list<DescriptorEntry> entries) {
        const int32_t index = store.MakeDescriptor();
        for (const DescriptorEntry& entry : entries) store.GetDescriptor(index)->Set(entry.key, entry.value);
        return index;
    }
};

// The first index after a reset is 1, which leaves 0 and negative numbers to mean no descriptor.
// Freeing an index twice, or one that was never given out, has no effect.
TEST_F(DescriptorStoreTest, IndexesStartAtOneAndBadOnesFindNothing) {
    EXPECT_EQ(store.GetDescriptor(0), nullptr);
    const int32_t index = store.MakeDescriptor();
    EXPECT_EQ(index, 1);
    EXPECT_NE(store.GetDescriptor(index), nullptr);
    store.FreeDescriptor(index);
    EXPECT_EQ(store.GetDescriptor(index), nullptr);
    store.FreeDescriptor(index);  // twice: nothing
    store.FreeDescriptor(99);
    EXPECT_EQ(store.GetDescriptor(-1), nullptr);
}

TEST_F(DescriptorStoreTest, SettingAKeyTwiceKeepsOneEntryInItsPlace) {
    PluginDescriptor descriptor;
    // The type of the argument decides the type stored: int32_t{1} is an integer, 2.0 a double.
    // Setting the key again replaces the value where it stands, so "radi" stays ahead of "amnt".
    descriptor.Set(L"radi", int32_t{1});
    descriptor.Set(L"amnt", 2.0);
    descriptor.Set(L"radi", int32_t{5});
    ASSERT_EQ(descriptor.entries.size(), 2u);
    EXPECT_EQ(descriptor.entries[0].key, L"radi");
    EXPECT_EQ(*descriptor.Get<int32_t>(L"radi"), 5);
    EXPECT_EQ(descriptor.Get<double>(L"radi"), nullptr);  // never converted
    descriptor.EraseKey(L"radi");
    EXPECT_EQ(descriptor.Find(L"radi"), nullptr);
}

TEST_F(DescriptorStoreTest, RegisteringInMemoryTwiceKeepsTheFirst) {
    const int32_t first = MakeWith({{L"valu", int32_t{1}}});
    const int32_t second = MakeWith({{L"valu", int32_t{2}}});
    // Registering in memory uses up the descriptor: its index finds nothing afterwards. That holds
    // for the second one too, which is dropped although the call answers 0, so success does not
    // mean the new values were kept.
    EXPECT_EQ(store.Register(L"Blur", first, false), 0);
    EXPECT_EQ(store.GetDescriptor(first), nullptr);
    EXPECT_EQ(store.Register(L"Blur", second, false), 0);
    EXPECT_EQ(store.GetDescriptor(second), nullptr);
    const int32_t got = store.Get(L"Blur");
    ASSERT_GT(got, 0);
    EXPECT_EQ(*store.GetDescriptor(got)->Get<int32_t>(L"valu"), 1);
    // An index without a descriptor is refused with -1, even though the name is already
    // registered.
    EXPECT_EQ(store.Register(L"Blur", 999, false), -1);
}

// What Get hands out is a copy: freeing it leaves the registration whole.
TEST_F(DescriptorStoreTest, GetHandsOutACopy) {
    ASSERT_EQ(store.Register(L"Blur", MakeWith({{L"valu", int32_t{7}}}), false), 0);
    const int32_t first = store.Get(L"Blur");
    // Only the copy becomes 8; the next Get must still find the registered 7.
    store.GetDescriptor(first)->Set(L"valu", int32_t{8});
    store.FreeDescriptor(first);
    const int32_t second = store.Get(L"Blur");
    ASSERT_NE(store.GetDescriptor(second), nullptr);
    EXPECT_EQ(*store.GetDescriptor(second)->Get<int32_t>(L"valu"), 7);
    EXPECT_EQ(store.Get(L"Unknown"), -1);
}

TEST_F(DescriptorStoreTest, PersistentRegistrationSurvivesTheMemory) {
    // The 0 in the middle and the 255 show that the bytes are saved by length and without a change
    // of sign.
    std::vector<uint8_t> bytes{1, 2, 0, 255};
    // Nine entries of eight value types, each of which has to come back with its own type. The
    // value 1 << 40 does not fit in 32 bits, so a path that narrowed it would lose it.
    const int32_t index = MakeWith({
        {L"intg", int32_t{-5}},
        {L"tiny", 0.0000001},
        {L"half", 1.5},
        {L"text", QvoString(L"caf\u00E9")},
        {L"flag", true},
        {L"unit", DescriptorUnitFloat{0x23506E74, 2.25}},
        {L"enum", DescriptorEnumerated{0x11, 0x22}},
        {L"larg", int64_t{1} << 40},
        {L"data", bytes},
    });
    ASSERT_EQ(store.Register(L"Sharpen", index, true), 0);
    EXPECT_NE(store.GetDescriptor(index), nullptr);  // stays with the caller
    store.ResetForTesting();                         // as after a restart

    // The store keeps the address of this array rather than a copy, so the array must live as long
    // as the descriptor is read.
    uint32_t keys[] = {0};
    const int32_t read = store.Get(L"Sharpen", keys);
    ASSERT_GT(read, 0);
    const PluginDescriptor& d = *store.GetDescriptor(read);
    EXPECT_EQ(d.readPosition, 0);
    EXPECT_EQ(d.keyArray, keys);
    ASSERT_EQ(d.entries.size(), 9u);
    // The entries keep the order in which they were set. A listing sorted by name would put "data"
    // first.
    EXPECT_EQ(d.entries[0].key, L"intg");
    EXPECT_EQ(*d.Get<int32_t>(L"intg"), -5);
    // Doubles are saved with six decimals, so 0.0000001 comes back as zero while 1.5 survives
    // exactly.
    EXPECT_EQ(*d.Get<double>(L"tiny"), 0.0);  // six decimals
    EXPECT_EQ(*d.Get<double>(L"half"), 1.5);
    EXPECT_EQ(*d.Get<QvoString>(L"text"), L"caf\u00E9");
    EXPECT_TRUE(*d.Get<bool>(L"flag"));
    EXPECT_EQ(*d.Get<DescriptorUnitFloat>(L"unit"), (DescriptorUnitFloat{0x23506E74, 2.25}));
    EXPECT_EQ(*d.Get<DescriptorEnumerated>(L"enum"), (DescriptorEnumerated{0x11, 0x22}));
    EXPECT_EQ(*d.Get<int64_t>(L"larg"), int64_t{1} << 40);
    EXPECT_EQ(*d.Get<std::vector<uint8_t>>(L"data"), bytes);
}

TEST_F(DescriptorStoreTest, PersistentRegistrationReplacesTheEarlierOne) {
    // A persistent registration replaces the earlier one as a whole: only "new " is left, not a
    // mix of both. This is the opposite of registering in memory, where the first one stays.
    ASSERT_EQ(store.Register(L"Blur", MakeWith({{L"old ", int32_t{1}}}), true), 0);
    ASSERT_EQ(store.Register(L"Blur", MakeWith({{L"new ", int32_t{2}}}), true), 0);
    store.ResetForTesting();
    const int32_t read = store.Get(L"Blur");
    ASSERT_GT(read, 0);
    ASSERT_EQ(store.GetDescriptor(read)->entries.size(), 1u);
    EXPECT_EQ(store.GetDescriptor(read)->entries[0].key, L"new ");
}

TEST_F(DescriptorStoreTest, UnreadableRegistryEntriesAreLeftOut) {
    ASSERT_EQ(store.Register(L"Blur", MakeWith({{L"good", int32_t{1}}, {L"bad ", int32_t{2}}}), true), 0);
    // Each entry has its own registry key below the plug-in's, with its type in a value named
    // "type". The blank at the end belongs to the four-character key.
    const QvoString badKey = DescriptorStore::PluginDataKey() + L"\\Blur\\bad ";
    // A type number the store does not know. Only the entry that has it is dropped; the rest of
    // the registration still loads.
    const DWORD wrongType = 42;
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, badKey.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    RegSetValueExW(key, L"type", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wrongType), sizeof wrongType);
    RegCloseKey(key);
    // Empties the memory so that Get has to read the altered registry.
    store.ResetForTesting();
    const int32_t read = store.Get(L"Blur");
    ASSERT_GT(read, 0);
    ASSERT_EQ(store.GetDescriptor(read)->entries.size(), 1u);
    EXPECT_EQ(store.GetDescriptor(read)->entries[0].key, L"good");
}

// Erase tells whether it removed something.
TEST_F(DescriptorStoreTest, EraseAnswersItsRealResult) {
    EXPECT_EQ(store.Erase(L"Nothing"), -1);
    ASSERT_EQ(store.Register(L"Blur", MakeWith({{L"valu", int32_t{1}}}), true), 0);
    EXPECT_EQ(store.Erase(L"Blur"), 0);
    // No reset comes before this, so the -1 here and from Get show that the registration is gone
    // from memory and registry alike.
    EXPECT_EQ(store.Erase(L"Blur"), -1);
    EXPECT_EQ(store.Get(L"Blur"), -1);
}

TEST_F(DescriptorStoreTest, RegistryKeyNamesCannotNameOtherKeys) {
    // Separators and control characters become underscores, so a name cannot reach into another
    // key. Names that are nothing but "." or ".." get an underscore in front; dots inside a longer
    // name stay, as in "Blur_.._Other".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Blur", L"Blur"},          {L"Blur\\..\\Other", L"Blur_.._Other"}, {L"a/b", L"a_b"},
        {L"..", L"_.."},             {L".", L"_."},                          {L"", L"_"},
        {L"tab\there", L"tab_here"}, {L"Art Gaussian", L"Art Gaussian"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DescriptorStore::RegistryKeyName(text), expected) << text;

    // A title with separators stays one registration below "PluginData".
    ASSERT_EQ(store.Register(L"..\\..\\Escape", MakeWith({{L"a/b\\", int32_t{3}}}), true), 0);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (DescriptorStore::PluginDataKey() + L"\\.._.._Escape").c_str(), 0,
                            KEY_READ, &key),
              ERROR_SUCCESS);
    if (key) RegCloseKey(key);
    store.ResetForTesting();
    // Get turns the title into the same key name as Register did, so the original title still
    // finds it. The entry's key is not turned back: "a/b\\" was saved, and is read, as "a_b_".
    const int32_t read = store.Get(L"..\\..\\Escape");
    ASSERT_GT(read, 0);
    EXPECT_EQ(*store.GetDescriptor(read)->Get<int32_t>(L"a_b_"), 3);
}

TEST_F(DescriptorStoreTest, PluginDataLivesBelowThePreferencesKey) {
    const QvoString key = DescriptorStore::PluginDataKey();
    EXPECT_TRUE(key.EndsWith(L"\\Application Preferences\\PluginData")) << key.ToUtf8();
    // The path has no root in it because callers pass HKEY_CURRENT_USER separately to the registry
    // functions.
    EXPECT_FALSE(key.StartsWith(L"HKEY_"));
}

TEST_F(DescriptorStoreTest, KeysAndStringIdentifiers) {
    // A code is read from its highest byte down: 0x48, 0x73, 0x74, 0x56 give "HstV".
    EXPECT_EQ(store.KeyText(0x48737456), L"HstV");
    // The identifier shares the number space of the codes, and KeyText returns its full text.
    // KeyCode works on the text alone and uses just its first four characters.
    const int32_t radius = store.AddStringIdentifier(L"radius");
    EXPECT_EQ(store.KeyText(static_cast<uint32_t>(radius)), L"radius");
    EXPECT_NE(store.AddStringIdentifier(L"radius"), radius);  // always a new identifier
    EXPECT_EQ(DescriptorStore::KeyCode(L"radius"), 0x72616469u);  // "radi"
    const int32_t empty = store.AddStringIdentifier(L"");
    EXPECT_EQ(store.KeyText(static_cast<uint32_t>(empty)).length(), 4u);
}

TEST_F(DescriptorStoreTest, LimitedHostQuestion) {
    const int32_t reference = store.MakeReference();
    const int32_t limited = store.AddStringIdentifier(L"limited");
    // With these two fields set, the answer holds a false boolean under the identifier's text.
    store.GetReference(reference)->fields[4] = 1;
    store.GetReference(reference)->fields[5] = limited;
    const int32_t answer = store.GetForReference(reference);
    ASSERT_NE(store.GetDescriptor(answer), nullptr);
    ASSERT_NE(store.GetDescriptor(answer)->Get<bool>(L"limited"), nullptr);
    EXPECT_FALSE(*store.GetDescriptor(answer)->Get<bool>(L"limited"));

    // A reference without those fields, and even an unknown one, still yields a valid descriptor,
    // only an empty one. Callers therefore need not handle a failed index in these cases.
    const int32_t plain = store.GetForReference(store.MakeReference());
    EXPECT_TRUE(store.GetDescriptor(plain)->entries.empty());
    const int32_t invalid = store.GetForReference(1234);
    EXPECT_TRUE(store.GetDescriptor(invalid)->entries.empty());
    store.FreeReference(reference);
    EXPECT_EQ(store.GetReference(reference), nullptr);
}

}  // namespace
