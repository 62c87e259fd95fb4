/*
 * Drives the preference store through CPrefStore's typed helpers, with in-memory policies in the
 * role of files. Text comes in through LoadAll or the storage passed to the constructor, becomes a
 * typed value once its key is added, and goes out as text through SaveAll or the last
 * ReleaseEntry. The order of add, load, set and save decides the outcome, because a value equal to
 * its default is written or left out depending on whether its key was found in a file. Each test
 * builds its own store, so nothing carries over.
 */
#include <gtest/gtest.h>

#include "Preferences/CPrefStore.h"
#include "Preferences/GenericPrefs.h"

using QvoPref::GenericPrefs;
using QvoPref::MemoryIoPolicy;

namespace {
// A writer that records what it was asked to write and can refuse.
class RecordingWriter : public QvoPref::Writer {
public:
    // Records the text before answering, so even a refused write shows up in written, and a later
    // write of the same key replaces the earlier text.
    bool Write(const QvoString& key, const QvoString& text) override {
        written[key] = text;
        return !refuse;
    }
    std::map<QvoString, QvoString> written;
    bool refuse = false;
};

MemoryIoPolicy FileWith(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texts) {
    MemoryIoPolicy file;
    for (auto [key, text] : texts) file.Write(key, text);
    return file;
}
}  // namespace

TEST(GenericPrefsTest, ADefaultNeverInTheFileIsNotWrittenButAReadOneIsWrittenBack) {
    GenericPrefs store;
    CPrefStore::Add<int>(store, L"S/fresh", 5, 0, nullptr);
    CPrefStore::Add<int>(store, L"S/known", 5, 0, nullptr);
    // Only S/known is in the file, with a text equal to its default. That presence alone makes
    // SaveAll write it, although both entries hold 5.
    store.LoadAll(FileWith({{L"S/known", L"5"}}));
    CPrefStore::Set<int>(store, L"S/fresh", 5);  // set, but still the default
    RecordingWriter writer;
    ASSERT_TRUE(store.SaveAll(writer));
    EXPECT_EQ(writer.written.count(L"S/fresh"), 0u);
    EXPECT_EQ(writer.written.at(L"S/known"), QvoString(L"5"));
    CPrefStore::Set<int>(store, L"S/fresh", 6);
    ASSERT_TRUE(store.SaveAll(writer));
    EXPECT_EQ(writer.written.at(L"S/fresh"), QvoString(L"6"));
}

TEST(GenericPrefsTest, TextThatDoesNotConvertKeepsTheStoredValue) {
    // The storage supplies 0 and 7 when the keys are added. The defaults true and 1 differ from
    // them, so the checks can tell which source won.
    GenericPrefs store(std::make_unique<MemoryIoPolicy>(FileWith({{L"S/flag", L"0"}, {L"S/count", L"7"}})));
    CPrefStore::Add<bool>(store, L"S/flag", true, 0, nullptr);
    CPrefStore::Add<int>(store, L"S/count", 1, 0, nullptr);
    // Neither text converts: the word "true" is no stored form of a flag, and "42x" has a
    // character left over after its digits.
    store.LoadAll(FileWith({{L"S/flag", L"true"}, {L"S/count", L"42x"}}));
    EXPECT_FALSE(CPrefStore::GetBool(store, L"S/flag", nullptr, true));  // stored "0", not the default
    EXPECT_EQ(CPrefStore::GetInt(store, L"S/count", nullptr, 1), 7);
}

TEST(GenericPrefsTest, AnAbsentKeyFallsBackToTheObjectsValueOrProvider) {
    GenericPrefs store;
    CPrefStore::Add<int>(store, L"S/k", 3, 0, nullptr);
    store.LoadAll(MemoryIoPolicy());
    EXPECT_EQ(CPrefStore::GetInt(store, L"S/k", nullptr, 3), 3);
    // A provider beats the last argument, so the answer is 9 and not 3.
    EXPECT_EQ(CPrefStore::GetInt(store, L"S/k", [] { return 9; }, 3), 9);
}

TEST(GenericPrefsTest, KeysNobodyRegisteredAreWrittenBackUnchanged) {
    GenericPrefs store;
    CPrefStore::Add<int>(store, L"S/mine", 1, 0, nullptr);
    // The true argument keeps texts of unregistered keys as pending. Keys compare without case, so
    // s/MINE belongs to S/mine and one of the two texts is left over.
    store.LoadAll(FileWith({{L"Plugin/Setting", L"keep me"}, {L"s/MINE", L"2"}}), true);
    EXPECT_EQ(store.GetPendingValues().size(), 1u);  // the other spelling of a registered key is not pending
    RecordingWriter writer;
    ASSERT_TRUE(store.SaveAll(writer));
    EXPECT_EQ(writer.written.at(L"Plugin/Setting"), QvoString(L"keep me"));
    EXPECT_EQ(writer.written.count(L"s/MINE"), 0u);

    // A component loaded later picks its value up from the pending text.
    CPrefStore::Add<QvoString>(store, L"Plugin/Setting", QvoString(L"default"), 0, nullptr);
    EXPECT_EQ(CPrefStore::Get<QvoString>(store, L"Plugin/Setting", nullptr, L"default"), QvoString(L"keep me"));
    EXPECT_TRUE(store.GetPendingValues().empty());
}

TEST(GenericPrefsTest, AFailedWriteIsReportedAndTriedAgainNextTime) {
    GenericPrefs store;
    CPrefStore::Add<int>(store, L"S/k", 1, 0, nullptr);
    CPrefStore::Set<int>(store, L"S/k", 2);
    RecordingWriter writer;
    writer.refuse = true;
    EXPECT_FALSE(store.SaveAll(writer));
    // The flag stays set after a refusal and is cleared by the write that succeeds, so the second
    // SaveAll still has something to do.
    EXPECT_TRUE(store.FindEntry(L"S/k")->notInFile);
    writer.refuse = false;
    EXPECT_TRUE(store.SaveAll(writer));
    EXPECT_FALSE(store.FindEntry(L"S/k")->notInFile);
}

TEST(GenericPrefsTest, UnknownKeysThrowPrefNotFound) {
    GenericPrefs store;
    // The fallback argument does not help here: it serves registered keys without a value, while
    // an unregistered key throws.
    EXPECT_THROW(CPrefStore::GetBool(store, L"No/Such", nullptr, false), QvoPref::PrefNotFound);
    EXPECT_THROW(CPrefStore::SetInt(store, L"No/Such", 1), QvoPref::PrefNotFound);
    EXPECT_THROW(store.SetEntryValue(L"No/Such", QvoUtils::Any(1)), QvoPref::PrefNotFound);
}

TEST(GenericPrefsTest, TheLastReleaseWritesTheValueToTheOwnStorage) {
    auto own = std::make_unique<MemoryIoPolicy>();
    // The store takes over the policy, so this pointer is good only while the store lives.
    MemoryIoPolicy* file = own.get();
    GenericPrefs store(std::move(own));
    CPrefStore::Add<int>(store, L"S/k", 1, 0, nullptr);
    CPrefStore::Add<int>(store, L"S/k", 1, 0, nullptr);  // a second object of the same key
    CPrefStore::Set<int>(store, L"S/k", 4);
    // Two adds need two releases. The first leaves the entry and the storage alone; the second
    // writes 4 and removes the entry.
    store.ReleaseEntry(L"S/k", true);
    EXPECT_TRUE(file->Texts().empty());
    store.ReleaseEntry(L"S/k", true);
    EXPECT_EQ(file->Texts().at(L"S/k"), QvoString(L"4"));
    EXPECT_EQ(store.FindEntry(L"S/k"), nullptr);
}

TEST(GenericPrefsTest, SetEntryValueWithNothingResetsToTheStoredValue) {
    GenericPrefs store(std::make_unique<MemoryIoPolicy>(FileWith({{L"S/k", L"8"}})));
    CPrefStore::Add<int>(store, L"S/k", 1, 0, nullptr);
    store.SetEntryValue(L"S/k", QvoUtils::Any(3));
    EXPECT_EQ(CPrefStore::GetInt(store, L"S/k", nullptr, 1), 3);
    // An empty Any drops the 3 and goes back to the stored 8, not to the default 1.
    store.SetEntryValue(L"S/k", QvoUtils::Any());
    EXPECT_EQ(CPrefStore::GetInt(store, L"S/k", nullptr, 1), 8);
}

TEST(GenericPrefsTest, TextAccessConvertsAndHidesSecrets) {
    GenericPrefs store;
    CPrefStore::Add<int>(store, L"S/k", 1, 0, nullptr);
    CPrefStore::Add<QvoString>(store, L"S/hidden", QvoString(L"PROD"), QvoPref::kEntrySecret, nullptr);
    std::string error;
    EXPECT_FALSE(store.SetEntryText(L"S/k", L"one", &error));
    EXPECT_NE(error.find("one"), std::string::npos);
    ASSERT_TRUE(store.SetEntryText(L"S/k", L"12"));
    QvoString text;
    ASSERT_TRUE(store.GetEntryText(L"S/k", text));
    EXPECT_EQ(text, QvoString(L"12"));
    EXPECT_FALSE(store.GetEntryText(L"S/hidden", text));
}
