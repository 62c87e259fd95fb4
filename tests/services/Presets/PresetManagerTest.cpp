/*
 * Tests two preset managers: the application's CDrawPresetManager, which gives presets their
 * identifiers, finds their files and tracks current and changed presets, and CPresetManager, a
 * base driven by a configured list of kinds. An identifier comes first, information is then stored
 * under it, and only after that can the preset be deleted. User replies are queued in AnswerQueue
 * before the call that asks. Identifier counters and the queue are shared by the process, so SetUp
 * resets them, and a temporary home keeps the preset folders apart from the user's.
 */
#include "services/Presets/DrawPresetManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Framework/Answers.h"
#include "Utilities/Path.h"
#include "Xml/WXmlStringMap.h"
#include "../../platform/Utilities/TempHome.h"

namespace {

using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;

// Makes the folders first, since a new home does not have them yet. Only the file's existence
// matters here, not its content.
void Touch(const QvoString& path) {
    std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
    std::ofstream(path.ToUtf8()) << "x";
}

bool Exists(const QvoString& path) { return std::filesystem::exists(path.ToUtf8()); }

class PresetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this, exact values such as 0x10001 would depend on which tests ran earlier in
        // the process.
        PresetIds::Reset();
        AnswerQueue::Clear();
    }
    void TearDown() override { AnswerQueue::Clear(); }
    TempHome home;
    CDrawPresetManager manager;
};

// Accepts any pattern and remembers it, so a test sees what the manager would have searched for.
// If searched stays empty, the manager refused before asking.
class RecordingFinder : public IPresetFileFinder {
public:
    bool Search(const QvoString& pattern) override {
        searched = pattern;
        return true;
    }
    QvoString searched;
};

}  // namespace

TEST_F(PresetManagerTest, IdentifiersCountPerKindFromOne) {
    // The kind fills the upper 16 bits and a running number the lower 16: kind 1 gives 0x10001 and
    // then 0x10002. Kind 0x100F has its own counter and starts at 1 again.
    EXPECT_EQ(PresetIds::Allocate(1), 0x10001u);
    EXPECT_EQ(PresetIds::Allocate(1), 0x10002u);
    EXPECT_EQ(PresetIds::Allocate(kPresetDrawingProfile), 0x100F0001u);
}

TEST_F(PresetManagerTest, OneIdentifierPerPresetEvenWhenTheFileIsMissing) {
    PresetId first = 0, second = 0;
    // The identifier is handed out even though the call reports a missing file, and asking again
    // for the same kind and name must return it instead of taking a new number.
    EXPECT_EQ(manager.GetPresetId(kPresetShadow, L"Soft", nullptr, first), kPresetFileMissing);
    EXPECT_EQ(manager.GetPresetId(kPresetShadow, L"Soft", nullptr, second), kPresetFileMissing);
    EXPECT_EQ(first, 0x10001u);
    EXPECT_EQ(first, second);
    // An existing file of a kind the application does not load is "not supported".
    Touch(GetPresetKindFolder(kPresetShadow) + L"/Hard.pst");
    EXPECT_EQ(manager.GetPresetId(kPresetShadow, L"Hard", nullptr, second), kPresetNotSupported);
    EXPECT_EQ(second, 0x10002u);
}

TEST_F(PresetManagerTest, KindFoldersFollowTheirRules) {
    const QvoString root = GetUserPresetsRoot();
    struct Case {
        PresetKind kind;
        const wchar_t* folder;  // below the root; empty: the root itself
    } cases[] = {{kPresetShadow, L"Shadow"}, {kPresetBitmapExtrude, L"BitmapExtrude"}, {kPresetRollOver, L"Rollover"},
                 {kPresetDrawingProfile, L"DrawingProfile"}, {10, L""}, {5000, L""}};
    for (const Case& c : cases) {
        // The root already ends in a separator, so the folder name can be appended directly. Kinds
        // 10 and 5000 have no folder of their own and use the root.
        const QvoString folder = *c.folder ? root + c.folder : root;
        EXPECT_FALSE(manager.PresetFileExists(L"P", c.kind)) << c.kind;
        Touch(SystemIO::Path::AddBackslash(folder) + L"P.pst");
        EXPECT_TRUE(manager.PresetFileExists(L"P", c.kind)) << c.kind;
        // Needed because the last two kinds share the root: a P.pst left by kind 10 would make the
        // first check for kind 5000 fail.
        std::filesystem::remove(std::filesystem::path((SystemIO::Path::AddBackslash(folder) + L"P.pst").ToUtf8()));
    }
}

TEST_F(PresetManagerTest, NamesThatLeaveTheirFolderAreRefused) {
    // A real file one level above the kind folders, so "../Outside" would find something if the
    // name were simply joined. The refusal must come from the name itself.
    Touch(GetUserPresetsRoot() + L"Outside.pst");
    for (const wchar_t* name : {L"../Outside", L"..", L"a/b", L"a\\b", L""}) {
        QvoString path = L"unchanged";
        EXPECT_EQ(manager.BuildPresetPath(kPresetShadow, name, false, path), kPresetFailed) << name;
        // A refused name also empties the output, so the caller cannot go on with an old path.
        EXPECT_TRUE(path.IsEmpty());
        EXPECT_FALSE(manager.PresetFileExists(name, kPresetShadow)) << name;
    }
    RecordingFinder finder;
    EXPECT_FALSE(manager.FindPresetFiles(finder, L".."));
    EXPECT_TRUE(finder.searched.IsEmpty());
}

TEST_F(PresetManagerTest, EffectCategoriesAreMatchedExactly) {
    const QvoString root = GetUserPresetsRoot();
    // "blend" exists only as a folder directly below the root, while "Blend" is the exact name of
    // an effect kind and leads to that kind's folder. A name that is neither gives false.
    std::filesystem::create_directories((root + L"blend").ToUtf8());
    std::filesystem::create_directories(GetPresetKindFolder(kPresetBlend).ToUtf8());
    RecordingFinder lower, exact;
    EXPECT_TRUE(manager.FindPresetFiles(lower, L"blend"));
    EXPECT_EQ(lower.searched, root + L"blend/*.pst");
    EXPECT_TRUE(manager.FindPresetFiles(exact, L"Blend"));
    EXPECT_EQ(exact.searched, SystemIO::Path::AddBackslash(GetPresetKindFolder(kPresetBlend)) + L"*.pst");
    RecordingFinder none;
    EXPECT_FALSE(manager.FindPresetFiles(none, L"Missing"));
}

TEST_F(PresetManagerTest, ChangeMarksAndCurrentPresets) {
    IDrawPresetManager& presets = *manager.GetPresetInterface();
    EXPECT_FALSE(presets.IsChanged(7, true));
    presets.MarkChanged(7);
    EXPECT_TRUE(presets.IsChanged(7, false));
    // Passing true returns the mark and clears it, so the same question is answered with false
    // next time. Passing false only looks.
    EXPECT_TRUE(presets.IsChanged(7, true));
    EXPECT_FALSE(presets.IsChanged(7, true));
    manager.MarkKindChanged(3);  // only the roll-over kind is marked
    EXPECT_FALSE(presets.IsChanged(3, false));
    manager.MarkKindChanged(kPresetRollOver);
    EXPECT_TRUE(presets.IsChanged(kPresetRollOver, false));

    // Zero means that the kind has no current preset. Deleting it then fails, although no answer
    // has been queued.
    EXPECT_EQ(presets.GetCurrentPreset(4), 0u);
    EXPECT_EQ(manager.DeleteCurrentPreset(4), kPresetFailed);
    presets.SetCurrentPreset(4, 0x40001);
    EXPECT_EQ(presets.GetCurrentPreset(4), 0x40001u);
}

TEST_F(PresetManagerTest, DeletingAsksAndOnlyYesDeletes) {
    const QvoString file = GetPresetKindFolder(kPresetRollOver) + L"/Glow.pst";
    Touch(file);
    PresetId id = 0;
    EXPECT_EQ(manager.GetPresetId(kPresetRollOver, L"Glow", nullptr, id), kPresetFailed);  // nothing loads
    ASSERT_NE(id, 0u);
    // Having an identifier is not enough: with no information stored under it, the delete stops
    // early and the file stays.
    EXPECT_EQ(manager.DeletePreset(id), kPresetNotCached);
    EXPECT_TRUE(Exists(file));

    // Only the address matters, as a non-null pointer to store. It is static because the manager
    // belongs to the fixture and still holds the pointer after the test body has ended.
    static int info = 0;
    // Yes has to be the last step because it removes the file the others need. After No or Cancel
    // the preset remains current; after Yes the kind has no current preset.
    struct Step {
        AnswerKind answer;
        int result;
        bool fileLeft;
    } steps[] = {{AnswerKind::No, kPresetFailed, true}, {AnswerKind::Cancel, kPresetFailed, true},
                 {AnswerKind::Yes, kPresetOk, false}};
    for (const Step& step : steps) {
        ASSERT_EQ(manager.GetInfoManager()->Set(id, &info, false), kPresetOk);
        manager.SetCurrentPreset(kPresetRollOver, id);
        AnswerQueue::Push(Answer{step.answer, {}});
        EXPECT_EQ(manager.DeleteCurrentPreset(kPresetRollOver), step.result);
        EXPECT_EQ(Exists(file), step.fileLeft);
        EXPECT_EQ(manager.GetCurrentPreset(kPresetRollOver), step.result == kPresetOk ? 0u : id);
    }
}

TEST_F(PresetManagerTest, CachedInformationOfOtherKindsIsNotDestroyed) {
    static int info = 0;
    const PresetId id = PresetIds::Allocate(kPresetShadow);
    ASSERT_EQ(manager.GetInfoManager()->Set(id, &info, false), kPresetOk);
    EXPECT_EQ(manager.GetInfoManager()->Set(id, nullptr, false), kPresetOk);  // kept, not replaced
    // Information is stored this time, so the result is a plain failure and not the not-cached
    // code seen for a roll-over preset.
    EXPECT_EQ(manager.DeletePreset(id), kPresetFailed);
    // Nothing was ever stored under the next identifier, so this call fails where the one for the
    // known identifier succeeded.
    EXPECT_EQ(manager.GetInfoManager()->Set(id + 1, nullptr, true), kPresetFailed);
}

TEST_F(PresetManagerTest, LocalizedNamesComeFromTheStringMap) {
    const QvoString path = home.File("StringMap.xml");
    // The same kind of entry appears in two groups, but only the Preset group is searched. "Dim"
    // is therefore not found, and the output becomes the name itself instead of keeping the
    // earlier "Isometric".
    std::ofstream(path.ToUtf8()) << "<StringMap><Group name='Preset'><String name='Iso'>Isometric</String></Group>"
                                    "<Group name='Other'><String name='Dim'>Dimetric</String></Group></StringMap>";
    WXmlStringMap map;
    ASSERT_TRUE(map.Load(path));
    manager.SetStringMap(&map);
    QvoString text = L"old";
    EXPECT_TRUE(manager.GetLocalizedPresetName(L"Iso", text));
    EXPECT_EQ(text, L"Isometric");
    EXPECT_FALSE(manager.GetLocalizedPresetName(L"Dim", text));
    EXPECT_EQ(text, L"Dim");
}

TEST_F(PresetManagerTest, ReleaseNeverDestroysTheApplicationsManager) {
    IDrawPresetManager* presets = manager.GetPresetInterface();
    void* object = nullptr;
    EXPECT_EQ(presets->QueryInterface(IID_IDrawPresetManager, &object), S_OK);
    EXPECT_EQ(object, static_cast<void*>(presets));
    // The query above raised the count from 1 to 2, so this release is the matching one. A further
    // release would reach 0, but the count stops at 1 because the manager is a member of the
    // fixture and must not delete itself.
    EXPECT_EQ(presets->Release(), 1u);
    EXPECT_EQ(presets->Release(), 1u);  // unbalanced: the application's reference stays
    EXPECT_EQ(manager.GetReferenceCount(), 1u);
    EXPECT_EQ(presets->QueryInterface(IID_IDispatch, &object), E_NOINTERFACE);
    // A failed query must also clear the pointer, which still held the manager from the successful
    // query before it.
    EXPECT_EQ(object, nullptr);
}

TEST_F(PresetManagerTest, BuffersTakeTheFoldersUpToTheirCapacity) {
    // The capacity includes the terminating zero, so 8 leaves room for 7 characters. A longer
    // folder is cut and the call still succeeds, while a null buffer is refused.
    wchar_t buffer[8];
    EXPECT_FALSE(manager.GetUserPresetsFolder(nullptr, 8));
    ASSERT_TRUE(manager.GetUserPresetsFolder(buffer, 8));
    EXPECT_EQ(QvoString(buffer), QvoString(GetUserPresetsRoot().view().substr(0, 7)));
}

// ---- the kind-driven base ----

namespace {
// Gives each kind its own folder below the home, named by its number: kind 1 uses kinds/1. The
// folders are only named here, not created.
PresetConfiguration Configuration(const TempHome& home, bool requirePattern, bool allowTwice,
                                  std::vector<std::pair<PresetKind, const wchar_t*>> kinds) {
    PresetConfiguration configuration{requirePattern, allowTwice, {}};
    for (auto [kind, pattern] : kinds)
        configuration.kinds.push_back({kind, home.File("kinds") + L"/" + QvoString::Format(L"%u", kind), pattern, 0,
                                       L"Kind", 1});
    return configuration;
}
}  // namespace

TEST_F(PresetManagerTest, ConfigurationErrorsAbortTheConstruction) {
    // A kind listed twice is an error unless allowTwice is set, and an empty pattern is an error
    // only with requirePattern. The constructor throws, so no half-configured manager exists, and
    // code stays 0 when it succeeds.
    struct Case {
        bool requirePattern, allowTwice;
        std::vector<std::pair<PresetKind, const wchar_t*>> kinds;
        int code;  // 0: constructed
    } cases[] = {{true, false, {{1, L"*.pst"}, {2, L"*.x"}}, 0},
                 {true, false, {{1, L"*.pst"}, {1, L"*.pst"}}, kPresetKindTwice},
                 {true, true, {{1, L"*.pst"}, {1, L"*.pst"}}, 0},
                 {true, false, {{1, L""}}, kPresetNoPattern},
                 {false, false, {{1, L""}}, 0}};
    for (const Case& c : cases) {
        int code = 0;
        try {
            CPresetManager made(Configuration(home, c.requirePattern, c.allowTwice, c.kinds));
            EXPECT_TRUE(made.IsKindRegistered(c.kinds.front().first));
        } catch (const PresetConfigurationError& error) {
            code = error.GetCode();
        }
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(PresetManagerTest, BrowsingAndListingAKindsFiles) {
    CPresetManager base(Configuration(home, true, false, {{1, L"*.pst"}}));
    QvoString title, path;
    EXPECT_EQ(base.BrowseForPresetFile(99, title, path), kPresetUnknownKind);
    // With no answer queued, browsing counts as cancelled; the unknown kind above gets its own
    // code instead.
    EXPECT_EQ(base.BrowseForPresetFile(1, title, path), kPresetCancelled);
    // The chosen file is never created: browsing only returns the choice, with the file name
    // without extension as title.
    const QvoString chosen = home.File("kinds/1/Mine.pst");
    AnswerQueue::Push(Answer{AnswerKind::File, chosen});
    EXPECT_EQ(base.BrowseForPresetFile(1, title, path), kPresetOk);
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(title, L"Mine");

    CPresetDirectoryManager& folders = *base.GetDirectoryManager();
    EXPECT_EQ(folders.BeginEnumeration(1), kPresetNoFile);
    Touch(home.File("kinds/1/a.pst"));
    Touch(home.File("kinds/1/b.pst"));
    Touch(home.File("kinds/1/c.txt"));
    // Starting the enumeration already stands on the first match. With a.pst and b.pst matching
    // and c.txt left out, one NextFile succeeds and the second finds nothing more.
    EXPECT_EQ(folders.BeginEnumeration(1), kPresetOk);
    // Asking for an unregistered kind in between must not disturb the enumeration running for kind
    // 1.
    EXPECT_EQ(folders.NextFile(2), kPresetUnknownKind);
    EXPECT_EQ(folders.NextFile(1), kPresetOk);
    EXPECT_EQ(folders.NextFile(1), kPresetNoFile);
    EXPECT_EQ(folders.SetFolder(1, home.File("none")), kPresetNoFolder);
}
