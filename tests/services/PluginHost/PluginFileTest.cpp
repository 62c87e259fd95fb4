/*
 * Checks how plug-in files are told apart, how module descriptions are read from them, and how a
 * listed module later loads its code. Most files are built byte by byte by the helpers in
 * PluginTestImages and written to a temporary folder, while the shared objects are real fixtures.
 * LoadPluginFile adds what it finds to the host's lists, so a test reads the modules from there.
 * Listing and loading are separate steps: a file is first read as data, and its library is opened
 * only when Load is called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Utilities/TempHome.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/PluginFile.h"
#include "services/PluginHost/PluginTestImages.h"
#include "services/PluginHost/PropertyListReader.h"

using PluginTestImages::Code;
using PluginTestImages::PropertyList;
using PluginTestImages::Resource;
using PluginTestImages::U16;
using PluginTestImages::U32;

namespace {

QvoString FixturePlugin(const char* name) { return QvoString::FromUtf8(std::string(QZ_PLUGIN_FIXTURE_DIR) + "/" + name); }

// The modes are bytes that may contain zeros, so the string is built with an explicit length; from
// a plain literal it would end at the first zero. The 8664 entry names the function to call in
// 64-bit code.
PropertyList FilterList(const std::string& title, const std::string& modes = std::string("\x10\0", 2)) {
    PropertyList list;
    list.AddCode(Code("kind"), Code("8BFM")).AddPascal(Code("name"), title).Add(Code("mode"), modes);
    list.Add(Code("8664"), "PluginMain");
    return list;
}

std::string InfoLine(const char* text) { return std::string(text) + '\0'; }

// A "PiMI" record: two unread bytes, category, versions, six unread bytes, modes, required host.
std::string PiMIRecord(const std::string& category, int16_t major, uint32_t host = 0x20202020) {
    // Fields follow each other without a length, so those after the category shift with its size
    // and its closing zero. The default host of four spaces asks for no particular one, and a
    // negative major version is stored as its 16-bit pattern.
    return std::string(2, '\0') + category + '\0' + U16(uint16_t(major)) + U16(0) + std::string(6, '\0') +
           std::string("\x10\0", 2) + U32(host);
}

class PluginFileTest : public ::testing::Test {
protected:
    TempHome home;
    CDrawPluginHost host;

    QvoString Write(const char* name, const std::string& bytes) {
        const QvoString path = home.File(name);
        PluginTestImages::WriteFile(path.ToUtf8(), bytes);
        return path;
    }
    // Counts over all kinds, so a module filed under the wrong one is noticed too.
    size_t ModuleCount() const {
        size_t count = 0;
        for (int kind = 0; kind < kPluginKindCount; ++kind) count += host.GetList(static_cast<PluginKind>(kind)).size();
        return count;
    }
    // Gives null past the end of the list or when the entry is not a filter.
    CFilterPlugin* Filter(size_t index = 0) {
        auto& list = host.GetList(PluginKind::Filter);
        return index < list.size() ? dynamic_cast<CFilterPlugin*>(list[index].get()) : nullptr;
    }
};

struct FileCase {
    const char* name;
    std::string bytes;
    PluginFileClass fileClass;
    // 0 does not mean that a module was found: files that are no modules at all return it too. 2
    // is for a module file whose descriptions are missing or cannot be read.
    int result;
    size_t modules;
};

TEST_F(PluginFileTest, ClassifiesAndReadsFiles) {
    std::string mzPastEnd(64, '\0');
    mzPastEnd[0] = 'M';
    mzPastEnd[1] = 'Z';
    // The four bytes at offset 60 say where the newer header starts. 4096 lies far beyond this
    // 64-byte file, so that header must not be read.
    mzPastEnd.replace(60, 4, U32(4096));
    std::string newExecutable = mzPastEnd + "NE" + std::string(62, '\0');
    // Here the offset is 64, exactly where the NE mark was appended.
    newExecutable.replace(60, 4, U32(64));
    const std::string rgbFilter = FilterList("Blur").Resource();
    // The list already holds an 8664 entry, so this case shows that a wx86 entry keeps the module
    // out even next to it.
    const std::string x86Filter = FilterList("Old").Add(Code("wx86"), "PluginMain").Resource();

    const FileCase cases[] = {
        {"empty", "", PluginFileClass::NotExecutable, 0, 0},
        {"garbage", std::string(200, 'x'), PluginFileClass::NotExecutable, 0, 0},
        {"short mz", "MZ" + std::string(20, '\0'), PluginFileClass::NotExecutable, 0, 0},
        {"mz offset past end", mzPastEnd, PluginFileClass::LegacyExecutable, 0, 0},
        {"new executable", newExecutable, PluginFileClass::LegacyExecutable, 0, 0},
        {"pe with a filter", PluginTestImages::WindowsModule({{u"PiPL", 16000, {}, rgbFilter}}), PluginFileClass::WindowsModule, 0, 1},
        {"pe of 32-bit code", PluginTestImages::WindowsModule({{u"PiPL", 1, {}, x86Filter}}), PluginFileClass::WindowsModule, 0, 0},
        {"pe without descriptions", PluginTestImages::WindowsModule({{u"OTHER", 1, {}, "data"}}), PluginFileClass::WindowsModule, 2, 0},
        {"pe cut short", PluginTestImages::WindowsModule({{u"PiPL", 1, {}, rgbFilter}}).substr(0, 0x220), PluginFileClass::WindowsModule, 2, 0},
    };
    for (const FileCase& c : cases) {
        // The host is shared by all cases, and without this the modules of earlier ones would be
        // counted again. Clearing the filter list is enough because the cases describe filters
        // only.
        host.GetList(PluginKind::Filter).clear();
        const QvoString path = Write("case.8bf", c.bytes);
        EXPECT_EQ(ClassifyPluginFile(path), c.fileClass) << c.name;
        EXPECT_EQ(LoadPluginFile(path), c.result) << c.name;
        EXPECT_EQ(ModuleCount(), c.modules) << c.name;
    }
    // A missing file counts as nothing to load and not as an error.
    EXPECT_EQ(LoadPluginFile(home.File("missing.8bf")), 0);
}

TEST_F(PluginFileTest, SharedObjectWithPropertySectionIsListed) {
    const QvoString path = FixturePlugin("fixture_filter.so");
    EXPECT_EQ(ClassifyPluginFile(path), PluginFileClass::SharedObject);
    EXPECT_EQ(LoadPluginFile(path), 0);
    ASSERT_NE(Filter(), nullptr);
    EXPECT_EQ(Filter()->title, L"Fixture Blur");
    EXPECT_EQ(Filter()->category, L"Fixture Tests");
    EXPECT_EQ(Filter()->infoLine, L"Blurs for the tests");
    EXPECT_EQ(Filter()->entryPointName, "PluginMain");
    EXPECT_EQ(Filter()->resourceNumber, 1);
    EXPECT_TRUE(Filter()->valid);
    EXPECT_EQ(Filter()->library, nullptr);  // read as data only
}

TEST_F(PluginFileTest, SharedObjectWithoutPropertySectionAddsNothing) {
    const QvoString path = FixturePlugin("fixture_not_a_plugin.so");
    EXPECT_EQ(ClassifyPluginFile(path), PluginFileClass::SharedObject);
    EXPECT_EQ(LoadPluginFile(path), 2);
    EXPECT_EQ(ModuleCount(), 0u);
}

TEST_F(PluginFileTest, PropertyListWinsOverOlderDescription) {
    // The older pair is complete and would be listed by itself, as the next test shows, so its
    // absence here is due to the property list.
    const QvoString path = Write("both.8bf", PluginTestImages::WindowsModule({
        {u"PiPL", 1, {}, FilterList("New").Resource()},
        {u"PiMI", 1, {}, PiMIRecord("Old", 4)},
        {u"_8BFM", 1, {}, std::string(2, '\0') + "Old" + '\0'},
    }));
    EXPECT_EQ(LoadPluginFile(path), 0);
    ASSERT_EQ(ModuleCount(), 1u);
    EXPECT_EQ(Filter()->title, L"New");
}

TEST_F(PluginFileTest, OlderDescriptionsAreListedButNeverRun) {
    // An older description needs a PiMI and a companion with the same number. Only 7 qualifies: 8
    // has no companion, 9 has a negative version, and 10 requires a host other than this one.
    const QvoString path = Write("old.8bf", PluginTestImages::WindowsModule({
        {u"PiMI", 7, {}, PiMIRecord("Classic", 4)},
        {u"_8BFM", 7, {}, std::string(2, '\0') + "Emboss" + '\0'},
        {u"INFOLINE", 7, {}, InfoLine("Raises edges")},
        {u"PiMI", 8, {}, PiMIRecord("Nothing", 4)},  // no companion: no module
        {u"PiMI", 9, {}, PiMIRecord("Negative", -1)},
        {u"_8BFM", 9, {}, std::string(2, '\0') + "Negative" + '\0'},
        {u"PiMI", 10, {}, PiMIRecord("Foreign", 1, Code("ABCD"))},
        {u"_8BEM", 10, {}, std::string(2, '\0') + "Foreign" + '\0'},
    }));
    EXPECT_EQ(LoadPluginFile(path), 0);
    ASSERT_EQ(ModuleCount(), 1u);
    EXPECT_EQ(Filter()->title, L"Emboss");
    EXPECT_EQ(Filter()->category, L"Classic");
    EXPECT_EQ(Filter()->infoLine, L"Raises edges");
    EXPECT_EQ(Filter()->versionMajor, 4);
    EXPECT_EQ(Filter()->resourceNumber, 7);
    // The mode byte 0x10 is read from its top bit down, where RGB is the fourth bit, and so
    // becomes 1 << 3.
    EXPECT_EQ(Filter()->modeMask, 0x0008);
    EXPECT_FALSE(Filter()->valid);
    EXPECT_FALSE(Filter()->Load());
}

TEST_F(PluginFileTest, FilterOutsideAndResourceNumbers) {
    // FILTEROUTSIDE 2 applies to PiPL 16001 and not to PiPL 5, so the pairing does not need equal
    // numbers, while the module keeps 16001 as its own. A resource with a name in place of a
    // number is listed as 1.
    const QvoString path = Write("outside.8bf", PluginTestImages::WindowsModule({
        {u"PiPL", 16001, {}, FilterList("Far").Resource()},
        {u"FILTEROUTSIDE", 2, {}, "1"},
        {u"PiPL", 0, u"NAMED", FilterList("Named").Resource()},
        {u"PiPL", 5, {}, FilterList("Inside").Resource()},
    }));
    EXPECT_EQ(LoadPluginFile(path), 0);
    ASSERT_EQ(ModuleCount(), 3u);
    // Looks modules up by title, so the test does not depend on their order in the list.
    std::map<std::wstring, CFilterPlugin*> byTitle;
    for (size_t i = 0; i < 3; ++i) byTitle[Filter(i)->title.wstr()] = Filter(i);
    EXPECT_EQ(byTitle[L"Far"]->filterOutside, 1);
    EXPECT_EQ(byTitle[L"Far"]->resourceNumber, 16001);
    EXPECT_EQ(byTitle[L"Named"]->resourceNumber, 1);
    EXPECT_EQ(byTitle[L"Inside"]->filterOutside, 0);
}

TEST_F(PluginFileTest, FilterWithoutInfoLineOffersNoBitmapOrIndexedModes) {
    const std::string modes("\xB0\x00", 2);  // bitmap, indexed colour, RGB
    const QvoString path = Write("modes.8bf", PluginTestImages::WindowsModule({
        {u"PiPL", 1, {}, FilterList("Bare", modes).Resource()},
        {u"PiPL", 2, {}, FilterList("Described", modes).Resource()},
        {u"INFOLINE", 2, {}, InfoLine("With a line")},
    }));
    EXPECT_EQ(LoadPluginFile(path), 0);
    ASSERT_EQ(ModuleCount(), 2u);
    // 0xB0 has the bits for bitmap, indexed and RGB set, which read from the top give 1 + 4 + 8 =
    // 0x0D. Without an info line the first two are removed and 8 remains.
    EXPECT_EQ(Filter(0)->modeMask, 0x0008);
    EXPECT_EQ(Filter(1)->modeMask, 0x000D);
}

TEST_F(PluginFileTest, WindowsModuleIsListedButDoesNotLoad) {
    const QvoString path = Write("win.8bf", PluginTestImages::WindowsModule({{u"PiPL", 1, {}, FilterList("Win").Resource()}}));
    ASSERT_EQ(LoadPluginFile(path), 0);
    ASSERT_NE(Filter(), nullptr);
    // The description alone makes the module valid; the flag falls once Load has tried the library
    // and failed.
    EXPECT_TRUE(Filter()->valid);
    EXPECT_FALSE(Filter()->Load());
    EXPECT_FALSE(Filter()->valid);
}

TEST_F(PluginFileTest, ModuleLoadsItsLibraryOnceAndResolvesItsEntry) {
    ASSERT_EQ(LoadPluginFile(FixturePlugin("fixture_filter.so")), 0);
    CFilterPlugin* filter = Filter();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->Load());
    // Remembers the library's address, so that a second Load which opened it again would be
    // noticed.
    QvoUtils::QvoLibrary* first = filter->library.get();
    ASSERT_NE(filter->entryPoint, nullptr);
    EXPECT_TRUE(filter->Load());
    EXPECT_EQ(filter->library.get(), first);
    // Starts at -1, so the 0 checked below must have been written by the entry point itself.
    int16_t result = -1;
    reinterpret_cast<FilterPluginApi::PluginEntry>(filter->entryPoint)(0, nullptr, &filter->pluginData, &result);
    EXPECT_EQ(result, 0);
    filter->Unload();
    EXPECT_EQ(filter->entryPoint, nullptr);
    EXPECT_EQ(filter->library, nullptr);
}

TEST_F(PluginFileTest, MissingEntryPointMakesTheModuleInvalid) {
    ASSERT_EQ(LoadPluginFile(FixturePlugin("fixture_filter.so")), 0);
    CFilterPlugin* filter = Filter();
    // The name is changed before the first Load, so the library opens but the lookup fails. The
    // library must then be released again, not kept half loaded.
    filter->entryPointName = "NoSuchEntry";
    EXPECT_FALSE(filter->Load());
    EXPECT_FALSE(filter->valid);
    EXPECT_EQ(filter->library, nullptr);
}

// Only the scanned file may run: a same-named library one or two folders up is never loaded.
TEST_F(PluginFileTest, LibraryIsLoadedOnlyFromItsOwnFolder) {
    namespace fs = std::filesystem;
    // Copies go into a and a/b while a/b/c stays empty, so a search that climbed one or two
    // folders would find one.
    const fs::path root(home.Path());
    fs::create_directories(root / "a" / "b" / "c");
    fs::copy_file(QZ_PLUGIN_FIXTURE_DIR "/fixture_filter.so", root / "a" / "fixture_filter.so");
    fs::copy_file(QZ_PLUGIN_FIXTURE_DIR "/fixture_filter.so", root / "a" / "b" / "fixture_filter.so");
    EXPECT_EQ(LoadPluginLibrary(QvoString::FromUtf8((root / "a" / "b" / "c" / "fixture_filter.so").string())), nullptr);
    // Loading a copy from its own folder works, which shows that the null above comes from the
    // missing file and not from a bad copy.
    EXPECT_NE(LoadPluginLibrary(QvoString::FromUtf8((root / "a" / "b" / "fixture_filter.so").string())), nullptr);
}

}  // namespace
