/*
 * Drives a plug-in host end to end: tests point the process-wide search settings at fixture
 * libraries or at modules built on the spot, call Start, and check the lists, log and message
 * records that result. Other tests skip discovery and call the property, progress, error and
 * colour answers directly. Each fixture test has its own host, but the search settings and the
 * armed failures of CallJournal are shared by the process, so they are undone after use.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

#include "platform/Utilities/TempHome.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/PluginFolders.h"
#include "services/PluginHost/PluginHandles.h"
#include "Utilities/CallJournal.h"
#include "services/PluginHost/PluginTestImages.h"

using PluginTestImages::Code;
using PluginTestImages::PropertyList;
namespace fs = std::filesystem;

namespace {

const char* const kFixtureDir = QZ_PLUGIN_FIXTURE_DIR;

// The automation fixture keeps the messages it received; the test holds the
// library so the log outlives the host's own handle.
class AutomationLog {
public:
    // Opening the library by path again adds a reference to the copy the host uses, so both see
    // one log. Clearing it drops messages from an earlier load, so this object must be created
    // before Start.
    AutomationLog() {
        m_handle = ::dlopen((std::string(kFixtureDir) + "/fixture_automation.so").c_str(), RTLD_NOW);
        if (m_handle) reinterpret_cast<void (*)()>(::dlsym(m_handle, "FixtureAutomationClearLog"))();
    }
    ~AutomationLog() {
        if (m_handle) ::dlclose(m_handle);
    }
    std::string Text() const {
        return m_handle ? reinterpret_cast<const char* (*)()>(::dlsym(m_handle, "FixtureAutomationLog"))() : "";
    }

private:
    void* m_handle = nullptr;
};

class PluginHostTest : public ::testing::Test {
protected:
    TempHome home;
    CDrawPluginHost host;

    // The search settings do not belong to the host, so folders or patterns set by one test would
    // otherwise reach the next.
    void TearDown() override { PxaIUI::ResetPluginSearchSettings(); }

    QvoString Folder(const char* name) {
        const fs::path path = fs::path(home.Path()) / name;
        fs::create_directories(path);
        return QvoString::FromUtf8(path.string());
    }
    void CopyFixture(const QvoString& folder, const char* as, const char* fixture = "fixture_filter.so") {
        // copy_file throws when the target exists, so names that differ only in case need a file
        // system that tells them apart.
        fs::copy_file(std::string(kFixtureDir) + "/" + fixture, fs::path(folder.ToUtf8()) / as);
    }
    std::vector<std::wstring> FilterTitles() const {
        std::vector<std::wstring> titles;
        for (const auto& module : host.GetList(PluginKind::Filter)) titles.push_back(module->title.wstr());
        return titles;
    }
};

TEST_F(PluginHostTest, DiscoveryListsTheFixturePlugins) {
    AutomationLog log;
    PxaIUI::SetPluginSearchPaths({QvoString::FromUtf8(kFixtureDir)});
    EXPECT_EQ(host.Start(), 1);
    EXPECT_TRUE(host.ArePluginsLoaded());
    ASSERT_EQ(host.GetList(PluginKind::Filter).size(), 1u);
    const CPluginModule& filter = *host.GetList(PluginKind::Filter).front();
    EXPECT_EQ(filter.title, L"Fixture Blur");
    EXPECT_EQ(filter.category, L"Fixture Tests");
    ASSERT_EQ(host.GetList(PluginKind::Automation).size(), 1u);
    EXPECT_EQ(host.GetList(PluginKind::Automation).front()->title, L"Fixture SP");
    // The persistent automation plug-in was loaded and started.
    EXPECT_EQ(log.Text(), "SP Access/Reload;SP Interface/Startup");
    ASSERT_EQ(host.GetMessageRecords().size(), 1u);
    EXPECT_EQ(host.GetMessageRecords()[0]->message.SPCheck, 0x5350436B);
    // A second request does not scan again.
    EXPECT_EQ(host.Start(), 1);
    EXPECT_EQ(host.GetList(PluginKind::Filter).size(), 1u);

    EXPECT_EQ(host.Shutdown(true), 1);
    // The log can still be read after the host has let go of the plug-in, because the test's own
    // handle keeps the library mapped.
    EXPECT_EQ(log.Text(), "SP Access/Reload;SP Interface/Startup;SP Interface/Shutdown;SP Access/Unload");
    EXPECT_FALSE(host.ArePluginsLoaded());
    EXPECT_TRUE(host.GetList(PluginKind::Filter).empty());
    EXPECT_TRUE(host.GetList(PluginKind::Automation).empty());
    EXPECT_TRUE(host.GetMessageRecords().empty());
}

TEST_F(PluginHostTest, AutomationPluginWithoutPersistenceIsNotStarted) {
    const QvoString folder = Folder("auto");
    PropertyList list;
    // Without a prst property the module is listed but its library stays null and no message
    // record appears. The file holds only resources, so there is no code in it to run.
    list.AddCode(Code("kind"), Code("8LIZ")).Add(Code("8664"), "AutoMain");
    PluginTestImages::WriteFile(folder.ToUtf8() + "/auto.8li",
                                PluginTestImages::WindowsModule({{u"PiPL", 1, {}, list.Resource()}}));
    PxaIUI::SetPluginSearchPaths({folder});
    EXPECT_EQ(host.Start(), 1);
    ASSERT_EQ(host.GetList(PluginKind::Automation).size(), 1u);
    EXPECT_EQ(host.GetList(PluginKind::Automation).front()->library, nullptr);
    EXPECT_TRUE(host.GetMessageRecords().empty());
}

TEST_F(PluginHostTest, WithoutFoldersOrPatternsNothingIsScannedAndTheNextCallAsksAgain) {
    PxaIUI::SetPluginSearchPaths({});
    // An answer of 0 leaves the host unloaded, so a later Start looks again. One host makes all
    // three calls, to show that neither empty setting blocks the successful scan.
    EXPECT_EQ(host.Start(), 0);
    EXPECT_FALSE(host.ArePluginsLoaded());
    PxaIUI::SetPluginSearchPaths({QvoString::FromUtf8(kFixtureDir)});
    PxaIUI::SetPluginFileExtensions({});
    EXPECT_EQ(host.Start(), 0);
    PxaIUI::SetPluginFileExtensions({L"*.so"});
    EXPECT_EQ(host.Start(), 1);
    EXPECT_EQ(host.GetList(PluginKind::Filter).size(), 1u);
}

TEST_F(PluginHostTest, EachFileIsReadOnceAndNeverLoadedNamesAreSkipped) {
    const QvoString folder = Folder("plugins");
    CopyFixture(folder, "blur.so");
    CopyFixture(folder, "BLUR.so");      // differs only in case
    CopyFixture(folder, "LibQzCore.SO");  // never a plug-in, whatever its case
    // The folder is given twice, so three files in two listings come down to a scan count of 1.
    PxaIUI::SetPluginSearchPaths({folder, folder});
    EXPECT_EQ(host.Start(), 1);
    EXPECT_EQ(host.GetList(PluginKind::Filter).size(), 1u);
    EXPECT_EQ(host.GetScanFileCount(), 1);
}

TEST_F(PluginHostTest, ListsAreSortedByCategoryThenTitleInCodeUnitOrder) {
    const QvoString folder = Folder("sorted");
    struct Entry {
        const char* file;
        const char* category;
        const char* title;
    };
    // Code unit order puts capitals first: Art (0x41) precedes Blur (0x42), and both precede art
    // (0x61). Files 4 and 5 tie on category and title, so each module carries its file name as
    // INFOLINE to tell them apart.
    const Entry entries[] = {{"1.8bf", "Blur", "Zoom"}, {"2.8bf", "art", "Ink"}, {"3.8bf", "Art", "Pencil"},
                             {"4.8bf", "Blur", "Motion"}, {"5.8bf", "Blur", "Motion"}};
    for (const Entry& entry : entries) {
        PropertyList list;
        list.AddCode(Code("kind"), Code("8BFM")).AddPascal(Code("name"), entry.title);
        list.AddPascal(Code("catg"), entry.category).Add(Code("mode"), std::string("\x10\0", 2)).Add(Code("8664"), "E");
        PluginTestImages::WriteFile(folder.ToUtf8() + "/" + entry.file,
                                    PluginTestImages::WindowsModule({{u"PiPL", 1, {}, list.Resource()},
                                                                     {u"INFOLINE", 1, {}, std::string(entry.file) + '\0'}}));
    }
    PxaIUI::SetPluginSearchPaths({folder});
    ASSERT_EQ(host.Start(), 1);
    const auto& filters = host.GetList(PluginKind::Filter);
    ASSERT_EQ(filters.size(), 5u);
    std::vector<std::wstring> order;
    for (const auto& module : filters) order.push_back(module->category.wstr() + L"/" + module->title.wstr());
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Art/Pencil", L"Blur/Motion", L"Blur/Motion", L"Blur/Zoom", L"art/Ink"}));
    // Equal category and title keep the order they were found in.
    EXPECT_EQ(filters[1]->infoLine, L"4.8bf");
    EXPECT_EQ(filters[2]->infoLine, L"5.8bf");
    EXPECT_EQ(filters[1]->fileIndex + 1, filters[2]->fileIndex);
}

TEST_F(PluginHostTest, PropertiesTheHostAnswers) {
    using namespace FilterPluginApi;
    intptr_t simple = 0;
    Handle complex = nullptr;
    // An unknown key gives -30900 while propURL gives -30901. An unknown host signature also gives
    // -30900, even for a key that is answered under another signature.
    EXPECT_EQ(host.GetProperty(kAnyHost, FourCC("zzzz"), 0, &simple, &complex), -30900);
    EXPECT_EQ(host.GetProperty(kAnyHost, propURL, 0, &simple, &complex), -30901);
    EXPECT_EQ(host.GetProperty(0x12345678, propImageMode, 0, &simple, &complex), -30900);
    host.SetImageMode(plugInModeRGBColor);
    EXPECT_EQ(host.GetProperty(kPhotoshopHost, propImageMode, 0, &simple, &complex), 0);
    EXPECT_EQ(simple, plugInModeRGBColor);
    EXPECT_EQ(host.GetProperty(kOwnHostSignature, propHostSignature, 0, &simple, &complex), 0);
    EXPECT_EQ(simple, static_cast<intptr_t>(kOwnHostSignature));

    // The answer is a handle the caller must dispose of. For index 12 it holds exactly two
    // characters and no terminator, so the text is built with an explicit length.
    ASSERT_EQ(host.GetProperty(kAnyHost, propChannelName, 12, &simple, &complex), 0);
    ASSERT_NE(complex, nullptr);
    EXPECT_EQ(PluginHandles::GetSize(complex), 2);
    EXPECT_EQ(std::string(PluginHandles::Lock(complex), 2), "12");
    PluginHandles::Dispose(complex);
    complex = nullptr;

    // This answer uses only the complex output, so a null simple pointer is accepted. When the
    // complex pointer is null too, the result is -109.
    ASSERT_EQ(host.GetProperty(kOwnHostSignature, FourCC("sTtl"), 0, nullptr, &complex), 0);
    ASSERT_NE(complex, nullptr);
    EXPECT_EQ(std::string(PluginHandles::Lock(complex)), "QZCore");
    PluginHandles::Dispose(complex);
    EXPECT_EQ(host.GetProperty(kOwnHostSignature, FourCC("sTtl"), 0, nullptr, nullptr), -109);
}

TEST_F(PluginHostTest, SuiteTitleWithoutMemoryIsAnError) {
    QvoUtils::CallJournal::Instance().ArmFailure("PluginHost::NewHandle");
    FilterPluginApi::Handle complex = nullptr;
    EXPECT_EQ(host.GetProperty(FilterPluginApi::kOwnHostSignature, FilterPluginApi::FourCC("sTtl"), 0, nullptr, &complex),
              FilterPluginApi::memFullErr);
    EXPECT_EQ(complex, nullptr);
    // The journal is one instance for the process, so an armed failure would reach later tests.
    // EXPECT does not return early, so this line is reached even when a check above fails.
    QvoUtils::CallJournal::Instance().DisarmAll();
}

TEST_F(PluginHostTest, WatermarkProperty) {
    host.SetProperty(0, FilterPluginApi::propWatermark, 0, 1, nullptr);
    EXPECT_TRUE(host.IsWatermarkSet());
    EXPECT_TRUE(host.GetWatermarkValue());
    // Setting an unknown key answers 0, whereas GetProperty answers -30900 for one.
    EXPECT_EQ(host.SetProperty(0, FilterPluginApi::FourCC("xxxx"), 0, 0, nullptr), 0);
}

// Writes into a vector and a counter owned by RecordingProgress, because the host owns the task
// and may destroy it before the test looks at the results. The referenced objects must outlive the
// task.
class RecordingTask : public PluginProgressTask {
public:
    explicit RecordingTask(std::vector<int>& percents, int& ended) : m_percents(percents), m_ended(ended) {}
    void SetPercent(int percent) override { m_percents.push_back(percent); }
    void End() override { ++m_ended; }

private:
    std::vector<int>& m_percents;
    int& m_ended;
};

class RecordingProgress : public PluginProgressService {
public:
    std::unique_ptr<PluginProgressTask> Open(IDrawDocComponent*) override {
        ++opened;
        return std::make_unique<RecordingTask>(percents, ended);
    }
    std::vector<int> percents;
    int opened = 0;
    int ended = 0;
};

TEST_F(PluginHostTest, ProgressIsReportedForTheOwnerOnly) {
    RecordingProgress progress;
    host.SetProgressService(&progress);
    host.UpdateProgress(-1, 100);
    EXPECT_EQ(progress.opened, 0);  // no owner

    // The cast address is not a real component; it only has to be non-null, and
    // RecordingProgress::Open ignores it.
    host.SetProgressOwner(reinterpret_cast<IDrawDocComponent*>(&progress));
    host.UpdateProgress(-1, 0);
    EXPECT_EQ(progress.opened, 0);  // total 0
    // Negative values are commands and not amounts: after -2 and -1 one task is open and no
    // percentage has been recorded.
    host.UpdateProgress(-2, 200);
    host.UpdateProgress(-1, 200);
    EXPECT_EQ(progress.opened, 1);
    host.UpdateProgress(50, 200);
    host.UpdateProgress(300, 200);
    host.UpdateProgress(1, 3);
    // 50 of 200 gives 25, 300 of 200 is held at 100, and 1 of 3 is cut from 33.3 to 33.
    EXPECT_EQ(progress.percents, (std::vector<int>{25, 100, 33}));
    host.UpdateProgress(-3, 200);
    EXPECT_EQ(progress.ended, 1);
    EXPECT_FALSE(host.HasProgressTask());
    host.SetProgressOwner(nullptr);
}

TEST_F(PluginHostTest, PluginAnswersMapToLastErrors) {
    // The last case is 65408, or 0xFF80, whose low 16 bits read as a signed number are -128, so it
    // maps to 8 like -128 itself. An answer with no code of its own, such as -42, gives -1.
    const std::pair<int32_t, int32_t> cases[] = {
        {-148, 1},    {-30101, 7},  {-30913, 7},  {-128, 8},    {5, 8},       {-30000, 9},  {-1715, 9},
        {-30916, 9},  {-30900, 10}, {-30902, 10}, {-30901, 11}, {-30904, 12}, {-30910, 13}, {-30001, 14},
        {-30002, 14}, {-30501, 15}, {-42, -1},    {0x10000 - 128, 8},
    };
    for (const auto& [answer, code] : cases) {
        // No case expects 0, so an answer that leaves the code untouched is noticed.
        host.SetLastError(0);
        host.MapPluginResult(answer);
        EXPECT_EQ(host.GetLastError(), code) << answer;
    }
}

TEST_F(PluginHostTest, FixedAnswers) {
    FilterPluginApi::RGBColor first, second;
    host.GetCheckerboardColors(first, second);
    EXPECT_EQ(second.red, 192);
    host.GetForegroundColor(first);
    host.GetBackgroundColor(second);
    EXPECT_EQ(first.red, 0);
    EXPECT_EQ(second.blue, 255);
    FilterPluginApi::PlugInMonitor monitor;
    host.GetMonitor(monitor);
    EXPECT_EQ(monitor.gamma, 117964);
    EXPECT_EQ(monitor.ambient, 32768);
    EXPECT_EQ(host.GetOperationMap().size(), 4u);
}

// This test avoids the fixture, whose own host would already be the current one. Building a
// CDrawPluginHost makes it the process-wide host, and destroying it gives the place back to
// GetInstance.
TEST(PluginHostInstanceTest, ProcessWideHostExists) {
    EXPECT_EQ(CPluginHost::GetHost(), &CDrawPluginHost::GetInstance());
    {
        CDrawPluginHost local;
        EXPECT_EQ(CPluginHost::GetHost(), &local);
    }
    EXPECT_EQ(CPluginHost::GetHost(), &CDrawPluginHost::GetInstance());
}

}  // namespace
