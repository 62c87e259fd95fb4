/*
 * Follows a single preference entry from registration to release. RegisterPref keeps the first
 * record of a key and fills its value from a pending text if there is one, otherwise from the
 * storage, with the default as the fallback; SaveEntry and the last ReleaseEntry turn the value
 * into text again. The tests look into the entry itself, because unset and registrations cannot be
 * seen from the value. An entry that is still unset saves nothing, which ties loading, validation
 * and saving together.
 */
#include <gtest/gtest.h>

#include "Preferences/GenericPrefs.h"

using QvoPref::GenericPrefs;
using QvoPref::MemoryIoPolicy;

namespace {
const QvoString kKey = L"QZDoc Pref Settings/KeepDesktopObjectsOnLayer";

std::unique_ptr<MemoryIoPolicy> StorageWith(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texts) {
    auto storage = std::make_unique<MemoryIoPolicy>();
    for (auto [key, text] : texts) storage->Write(key, text);
    return storage;
}

// The key must be registered, since FindEntry returns null for an unknown one. It reads the held
// value directly, without the fallbacks of a getter.
int HeldInt(const GenericPrefs& store, const QvoString& key) {
    return QvoUtils::any_cast<int>(store.FindEntry(key)->current);
}

// Accepts values up to a limit; a larger one is rejected as it stands.
class AtMost final : public QvoPref::BaseValidator<int> {
public:
    explicit AtMost(int limit) : m_limit(limit) {}
    // The value could be changed through the reference, but it is only compared, so a rejected 50
    // is still 50 afterwards.
    bool ValidateTyped(int& value, const int&) const override { return value <= m_limit; }
    std::shared_ptr<Validator> Clone() const override { return std::make_shared<AtMost>(m_limit); }

private:
    int m_limit;
};
}  // namespace

struct StoredIntCase {
    const wchar_t* text;
    int expected;
};

class StoredIntTextTest : public ::testing::TestWithParam<StoredIntCase> {};

TEST_P(StoredIntTextTest, LoadsAsTheNumberOrTheFallbackAndBecomesSavable) {
    GenericPrefs store(StorageWith({{kKey.c_str(), GetParam().text}}));
    store.RegisterPref<int>(kKey, 5, 0, QvoPref::MakeNullValidatorPtr());
    EXPECT_EQ(HeldInt(store, kKey), GetParam().expected);
    // Holds for the bad texts too: a stored text that falls back to 5 clears unset just as a good
    // number does.
    EXPECT_FALSE(store.FindEntry(kKey)->unset);
}

// An optional sign and digits must fill the whole text and fit an int: 2147483647 loads, while
// 2147483648 falls back to 5. The smallest int is spelled as a subtraction because 2147483648 does
// not fit an int before the minus is applied. The last case uses Arabic-Indic digits, which do not
// count as digits here.
INSTANTIATE_TEST_SUITE_P(PrefEntry, StoredIntTextTest,
                         ::testing::Values(StoredIntCase{L"+12", 12}, StoredIntCase{L"-0", 0}, StoredIntCase{L"007", 7},
                                           StoredIntCase{L"-2147483648", -2147483647 - 1},
                                           StoredIntCase{L"2147483647", 2147483647}, StoredIntCase{L"", 5},
                                           StoredIntCase{L"+", 5}, StoredIntCase{L"+-1", 5}, StoredIntCase{L"12 ", 5},
                                           StoredIntCase{L" 12", 5}, StoredIntCase{L"1.5", 5},
                                           StoredIntCase{L"2147483648", 5}, StoredIntCase{L"-2147483649", 5},
                                           StoredIntCase{L"\x0661\x0662", 5}));

// At least one digit has to follow the optional sign and nothing may come after the digits, so
// 0000 passes and 1e3 does not.
TEST(PrefEntryTest, DecimalNumberTextsAreSignAndDigitsOnly) {
    for (const wchar_t* yes : {L"0", L"+1", L"-99", L"0000"}) EXPECT_TRUE(QvoPref::Detail::IsDecimalNumberString(yes)) << yes;
    for (const wchar_t* no : {L"", L"-", L"++1", L"1-", L"1 ", L"0x1", L"1e3"})
        EXPECT_FALSE(QvoPref::Detail::IsDecimalNumberString(no)) << no;
}

TEST(PrefEntryTest, ANameWithNoStoredTextStaysUnsetAndSavesNothing) {
    GenericPrefs store(std::make_unique<MemoryIoPolicy>());
    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    EXPECT_TRUE(store.FindEntry(kKey)->unset);
    MemoryIoPolicy out;
    // True means that nothing failed, not that something was written; the empty output shows the
    // difference.
    EXPECT_TRUE(GenericPrefs::SaveEntry(kKey, *store.FindEntry(kKey), out));
    EXPECT_TRUE(out.Texts().empty());
}

TEST(PrefEntryTest, TwoRegistrationsShareOneEntryUntilTheLastRelease) {
    // The store owns and deletes the policy. The plain pointer is kept only to look at the texts
    // while the store lives.
    auto* storage = new MemoryIoPolicy;
    GenericPrefs store{std::unique_ptr<MemoryIoPolicy>(storage)};
    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    store.RegisterPref<int>(kKey, 99, 0, nullptr);  // the first record stays
    EXPECT_EQ(store.FindEntry(kKey)->registrations, 2);
    EXPECT_EQ(QvoUtils::any_cast<int>(store.FindEntry(kKey)->defaultValue), 5);
    store.SetEntryValue(kKey, QvoUtils::Any(8));

    store.ReleaseEntry(kKey, true);
    ASSERT_NE(store.FindEntry(kKey), nullptr);
    EXPECT_TRUE(storage->Texts().empty());

    store.ReleaseEntry(kKey, true);
    EXPECT_EQ(store.FindEntry(kKey), nullptr);
    EXPECT_EQ(storage->Texts().at(kKey), QvoString(L"8"));
    store.ReleaseEntry(kKey, true);  // no entry: nothing happens
}

TEST(PrefEntryTest, ASecondRegistrationKeepsAValueNotYetSaved) {
    GenericPrefs store(StorageWith({{kKey.c_str(), L"3"}}));
    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    store.SetEntryValue(kKey, QvoUtils::Any(8));
    // The storage still holds 3. Loading again for the second registration would lose the unsaved
    // 8.
    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    EXPECT_EQ(HeldInt(store, kKey), 8);
}

TEST(PrefEntryTest, APendingTextIsAppliedAtRegistrationInsteadOfALoad) {
    GenericPrefs store(StorageWith({{kKey.c_str(), L"3"}}));
    // The key is not registered yet, so 11 waits as pending while the store's own storage holds 3.
    // The two numbers show which source the registration uses.
    store.LoadAll(*StorageWith({{kKey.c_str(), L"11"}}), true);
    ASSERT_EQ(store.GetPendingValues().count(kKey), 1u);
    // A waiting text without an entry to take it is an error. With no waiting text the call just
    // returns false, registered or not, as the last check shows.
    EXPECT_THROW(store.ApplyPendingValue(kKey), QvoPref::PrefNotFound);

    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    EXPECT_EQ(HeldInt(store, kKey), 11);
    EXPECT_FALSE(store.FindEntry(kKey)->unset);
    EXPECT_EQ(store.GetPendingValues().count(kKey), 0u);
    EXPECT_FALSE(store.ApplyPendingValue(L"S/never registered"));
}

TEST(PrefEntryTest, ADefaultIsNotWrittenUntilTheEntryWasWrittenOnce) {
    GenericPrefs store(std::make_unique<MemoryIoPolicy>());
    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    QvoPref::PrefEntry& entry = *store.FindEntry(kKey);
    MemoryIoPolicy out;
    store.SetEntryValue(kKey, QvoUtils::Any(5));
    ASSERT_TRUE(GenericPrefs::SaveEntry(kKey, entry, out));
    EXPECT_TRUE(out.Texts().empty());

    store.SetEntryValue(kKey, QvoUtils::Any(6));
    ASSERT_TRUE(GenericPrefs::SaveEntry(kKey, entry, out));
    // Back at the default, but the output now holds 6. Leaving 5 out this time would bring the 6
    // back at the next load.
    store.SetEntryValue(kKey, QvoUtils::Any(5));
    ASSERT_TRUE(GenericPrefs::SaveEntry(kKey, entry, out));
    EXPECT_EQ(out.Texts().at(kKey), QvoString(L"5"));
}

TEST(PrefEntryTest, TheFallbackComesFromTheDefaultsReader) {
    GenericPrefs store(StorageWith({{kKey.c_str(), L"bad"}}));
    // Has to come before the registration, which is when the fallback is needed: "bad" does not
    // convert, and the reader's 21 beats the registered 5.
    store.SetDefaultsReader(StorageWith({{kKey.c_str(), L"21"}}));
    store.RegisterPref<int>(kKey, 5, 0, nullptr);
    EXPECT_EQ(HeldInt(store, kKey), 21);
}

TEST(PrefEntryTest, ARejectedStoredValueIsHeldButTheEntryStaysUnsavable) {
    GenericPrefs store(StorageWith({{kKey.c_str(), L"50"}}));
    // The limit of 10 rejects the stored 50. The value is held all the same, but unset stays true.
    store.RegisterPref<int>(kKey, 5, 0, std::make_shared<AtMost>(10));
    EXPECT_EQ(HeldInt(store, kKey), 50);
    EXPECT_TRUE(store.FindEntry(kKey)->unset);
}

TEST(PrefEntryTest, ATypedValidatorRejectsAValueOfAnotherType) {
    AtMost validator(10);
    QvoUtils::Any text = QvoString(L"1");
    // A text is turned down because of its type, before the limit matters. An empty Any as the
    // second argument does not stop a good value, as the last check shows.
    EXPECT_FALSE(validator.Validate(text, QvoUtils::Any(1)));
    QvoUtils::Any small = 3;
    EXPECT_TRUE(validator.Validate(small, QvoUtils::Any()));
}
