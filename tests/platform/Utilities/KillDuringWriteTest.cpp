// A save killed at any moment leaves the whole previous file or the whole
// new one: each file the program rewrites is saved by a child process that
// is killed (SIGKILL) at every step of the write, one after another.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>

#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/DocFileIO.h"
#include "Preferences/IniProfile.h"
#include "Utilities/Archive.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Win32/Registry.h"
#include "Xml/WXmlDoc.h"
#include "platform/Utilities/TempHome.h"

using SystemIO::File;

namespace {

// ---- stopping a write part way ----

std::vector<File::WriteStep> g_steps;
// The target's content after each write that finished (a save may write
// more than once).
QvoString g_target;
std::vector<std::string> g_versions;
// Set only in the child, after the fork, so the parent's copy stays 0.
size_t g_killAt = 0;

// Runs inside the save itself. At each Done the target is read back at once, so a save that writes
// twice leaves two entries in g_versions, and the last one is the final file.
void RecordStep(File::WriteStep step) {
    g_steps.push_back(step);
    if (step == File::WriteStep::Done) File::ReadAll(g_target, g_versions.emplace_back());
}
// Counts down over the steps of all writes in the save: with g_killAt at 3 the first two calls
// return and the third kills. SIGKILL cannot be caught, so no destructor or cleanup code of the
// child runs.
void KillAtStep(File::WriteStep) {
    if (--g_killAt == 0) ::kill(::getpid(), SIGKILL);
}

// The names are also the keys of the outcome table in the first test, which looks up "flushed" and
// "renamed" by the same spelling.
const char* StepName(File::WriteStep step) {
    switch (step) {
    case File::WriteStep::Created: return "created";
    case File::WriteStep::Wrote: return "wrote";
    case File::WriteStep::Flushed: return "flushed";
    case File::WriteStep::Renamed: return "renamed";
    case File::WriteStep::Done: return "done";
    }
    return "?";
}

// Runs `save` in a child killed at its write's step `step` (1-based);
// true when the child was killed, false when the save ended first.
bool SaveKilledAt(const std::function<void()>& save, size_t step) {
    // The child works on a copy of the parent's memory, so the hook and counter it sets, and what
    // the save changes in the documents, never reach the parent. Only the files are shared.
    const pid_t child = ::fork();
    if (child == 0) {
        g_killAt = step;
        File::SetWriteStepHook(KillAtStep);
        // If the save returns, it had fewer steps than asked. The child then leaves through _exit,
        // because a normal return would run the test's teardown and delete the home folder the
        // parent still uses.
        save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A plain exit and a death by another signal both give false, so a save that crashes by itself
    // is not taken for a kill.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The temporary files of writes to the target that were never finished.
size_t Leftovers(const QvoString& target) {
    // The six question marks stand for exactly six characters, so a name with a longer or shorter
    // suffix is not counted.
    return File::Find(SystemIO::Path::GetFolderName(target), SystemIO::Path::GetFileName(target) + L".tmp-??????").size();
}

// ---- the files the program rewrites ----

struct Writer {
    // More than a label: the first test compares it to choose the previous content, so a changed
    // name has to be changed there too.
    const char* name;
    QvoString target;
    std::function<void()> saveNew;  // as the program saves it
    std::function<void()> forget;   // what the process keeps of the file
};

// A preset as the preset files hold it: one archived object.
class PresetObject : public ArchiveObject {
public:
    void Read(ArchiveStream&) override {}
    void Write(ArchiveStream& stream) override { stream.Write(m_payload.data(), m_payload.size()); }
    const char* GetClassName() const override { return "Preset"; }

private:
    // Only the saved bytes are compared, never an object read back, which is why Read can stay
    // empty.
    std::string m_payload = std::string(300000, 'p');
};

// A drawing of many shapes and a picture that does not compress.
std::unique_ptr<CDrawlibDoc> LargeDrawing() {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    SampleDrawing::AddRectangles(*document, 2000);
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document.get(), 1);
    NodeData picture = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
    picture.geometry.w = picture.geometry.h = 100;
    BitmapContent& bitmap = picture.geometry.bitmap.edit();
    bitmap.pixelWidth = bitmap.pixelHeight = 400;
    // The fixed seed gives the same pixels in every run. 400 * 400 pixels of 4 bytes are 640,000
    // bytes, which is what makes this drawing too large for the 256k file system of the last test.
    std::mt19937 random(7);
    std::vector<std::uint32_t> pixels(400 * 400);
    for (std::uint32_t& pixel : pixels) pixel = static_cast<std::uint32_t>(random());
    bitmap.pixels = std::move(pixels);
    model.CreateNode(model.GetActiveLayer(), picture);
    TRALogTransaction(t);
    return document;
}

// Members are built in the order they are declared and destroyed in reverse, so home stands first:
// QZCORE_HOME is already redirected when the documents are made, and the folder goes only after
// them.
class KillDuringWriteTest : public ::testing::Test {
protected:
    TempHome home;
    std::unique_ptr<CDrawlibDoc> small = std::make_unique<CDrawlibDoc>();
    std::unique_ptr<CDrawlibDoc> large = LargeDrawing();
    WXmlDoc xml;

    void SetUp() override {
        small->OnNewDocument();
        SampleDrawing::AddEveryKind(*small);
        std::string big = "<Destinations>";
        for (int i = 0; i < 20000; ++i) big += "<Destination name=\"d" + std::to_string(i) + "\"/>";
        ASSERT_TRUE(xml.LoadFromText(QvoString::FromUtf8(big + "</Destinations>")));
    }

    // The paths are captured by value because these locals are gone when the saves run. The
    // drawing and destinations saves also hold the fixture's this pointer, so the list must not
    // outlive the fixture.
    std::vector<Writer> Writers() {
        const QvoString drawing = home.File("drawing.pxa"), ini = home.File("Preferences.ini"),
                        destinations = home.File("DocDestinations.xml"), preset = home.File("Outline.pst");
        return {
            {"native drawing", drawing, [this, drawing] { WIOSaveTuzmarFile(large.get(), drawing); }, [] {}},
            {"preference file", ini,
             [ini] {
                 // Lives until the lambda returns and so spans all thousand writes below.
                 QvoPref::IniProfile::DeferredWrites batch(ini);
                 const QvoString value = QvoString::FromUtf8(std::string(200, 'v'));
                 for (int i = 0; i < 1000; ++i) QvoPref::IniProfile::WriteString(L"Recent", QvoString::Format(L"k%d", i), value, ini);
             },
             [ini] { QvoPref::IniProfile::Forget(ini); }},
            {"registry file", QvoWin32::RegistryFilePath(),
             [] {
                 QvoWin32::RegWriteString(HKEY_CURRENT_USER, L"Software\\QZ", L"Big", QvoString::FromUtf8(std::string(300000, 'x')));
             },
             [] {}},
            {"destinations file", destinations, [this, destinations] { xml.SaveToFile(destinations); }, [] {}},
            {"preset file", preset,
             [preset] {
                 PresetObject object;
                 // The ArchiveCreator is a temporary, destroyed at the end of this statement, so
                 // whatever its destructor still does to the file happens before the save returns.
                 ArchiveCreator(preset, kPresetOperationWrite).WriteObject(object);
             },
             [] {}},
        };
    }
};

// Each writer goes through three stages: an undisturbed save records the steps and the finished
// versions, then the same save is repeated in a child once per step and killed there, and at last
// one more undisturbed save must produce the same bytes and clear the leftovers.
TEST_F(KillDuringWriteTest, AKillAtAnyStepLeavesTheWholePreviousOrTheWholeNewFile) {
    ASSERT_EQ(WIOSaveTuzmarFile(small.get(), home.File("reference.pxa")), WIO_OK);
    std::string previousDrawing;
    ASSERT_TRUE(File::ReadAll(home.File("reference.pxa"), previousDrawing));
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        // The previous file: a drawing before the drawing, an older text before the others.
        const std::string previous = std::string(writer.name) == "native drawing" ? previousDrawing
                                     : std::string(writer.name) == "registry file"
                                         ? R"({"HKEY_CURRENT_USER":{"name":"HKEY_CURRENT_USER","keys":[{"name":"Old"}]}})"
                                                                                    : "[Old]\nkey=value\n";
        // The file is replaced without the writer knowing, so forget has to follow the write;
        // otherwise the process could go on with what it kept from the save before.
        auto putPrevious = [&] {
            ASSERT_TRUE(File::WriteAll(writer.target, previous));
            writer.forget();
        };
        // The steps of a whole save, and the versions it leaves.
        putPrevious();
        g_steps.clear();
        g_versions.clear();
        g_target = writer.target;
        File::SetWriteStepHook(RecordStep);
        writer.saveNew();
        // Without this the closing save of the loop would be recorded too.
        File::SetWriteStepHook(nullptr);
        ASSERT_FALSE(g_versions.empty());
        const std::string next = g_versions.back();
        // The outcome table tells old from new by comparing with previous, so the two must differ.
        ASSERT_NE(next, previous);
        // One write that passes each of the five named steps once gives five.
        ASSERT_GE(g_steps.size(), 5u);
        const std::vector<File::WriteStep> steps = g_steps;
        // A save that writes more than once leaves complete versions in between; a kill may leave
        // any of these, not just the last.
        std::vector<std::string> whole = g_versions;
        whole.push_back(previous);

        std::map<std::string, std::array<int, 2>> outcome;  // per step: previous, new
        size_t leftovers = 0;
        for (size_t step = 1; step <= steps.size(); ++step) {
            putPrevious();
            // The child starts from the same previous file as the recorded save, so it should
            // reach the same steps. A false result means it ended before this one.
            ASSERT_TRUE(SaveKilledAt(writer.saveNew, step)) << "step " << step;
            std::string now;
            ASSERT_TRUE(File::ReadAll(writer.target, now));
            ASSERT_NE(std::find(whole.begin(), whole.end(), now), whole.end())
                << "killed after step " << step << " (" << StepName(steps[step - 1]) << "): " << now.size()
                << " bytes, no whole version";
            // The comparison is the index: false counts in slot 0, true in slot 1. A kill at
            // "flushed" that leaves the old file adds one to outcome["flushed"][0]; a missing
            // entry starts as two zeros.
            outcome[StepName(steps[step - 1])][now != previous] += 1;
            // The largest count is kept, since a kill at a late step may leave no temporary file.
            leftovers = std::max(leftovers, Leftovers(writer.target));
        }
        // Until the file is first replaced it is the previous one; from then on a new one.
        EXPECT_GT(outcome["flushed"][0], 0) << "killed before the first rename";
        // In a save with two writes, a kill at the second flush finds the first new version in
        // place. So "flushed" needs only some kills that left the previous file, while "renamed"
        // allows none.
        EXPECT_EQ(outcome["renamed"][0], 0) << "killed after a rename";
        EXPECT_GT(leftovers, 0u) << "kills mid-write leave their temporary files";
        // The next save removes them.
        putPrevious();
        writer.saveNew();
        EXPECT_EQ(Leftovers(writer.target), 0u);
        std::string saved;
        ASSERT_TRUE(File::ReadAll(writer.target, saved));
        EXPECT_EQ(saved, next);
        int keptPrevious = 0;
        for (const auto& [step, counts] : outcome) keptPrevious += counts[0];
        // RecordProperty adds the numbers to the test's report; they decide nothing.
        RecordProperty(std::string(writer.name) + " kills", static_cast<int>(steps.size()));
        RecordProperty(std::string(writer.name) + " kills that left the previous file", keptPrevious);
    }
}

TEST_F(KillDuringWriteTest, TheStartSweepRemovesLeftoversButNotAWriteInProgress) {
    const QvoString target = home.File("config/workspace/Preferences.ini");
    ASSERT_TRUE(SystemIO::Folder::Create(SystemIO::Path::GetFolderName(target)));
    const auto save = [&] { File::WriteAtomic(target, std::string(1 << 20, 'p')); };
    ASSERT_TRUE(SaveKilledAt(save, 2));  // after the first piece
    ASSERT_EQ(Leftovers(target), 1u);
    // Two names that only resemble leftovers: one has a single character after ".tmp-", the other
    // seven instead of six.
    File::WriteAll(home.File("config/workspace/notes.tmp-1"), "a user's file");
    File::WriteAll(home.File("config/workspace/Preferences.ini.tmp-abcdefg"), "not our naming");

    // A write that is still going on keeps its file.
    int ready[2];
    // The pipe tells the parent that the child is inside its write, without relying on timing.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        // A static can be used in the lambda without a capture, and only a lambda without captures
        // converts to a plain function pointer.
        static int s_ready = ready[1];
        File::SetWriteStepHook([](File::WriteStep) {
            // The child reports its first step and then sleeps inside the hook, so its write stays
            // unfinished until the parent kills it.
            if (::write(s_ready, "x", 1) == 1) ::pause();
        });
        File::WriteAtomic(home.File("config/other.ini"), "in progress");
        ::_exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // Only the killed child's file counts; the paused writer's temporary has a matching name but
    // is still locked.
    EXPECT_EQ(File::RemoveLeftoverTemporaries(home.File("config"), true), 1);
    EXPECT_EQ(Leftovers(target), 0u);
    EXPECT_EQ(Leftovers(home.File("config/other.ini")), 1u) << "locked by the writer";
    EXPECT_TRUE(File::Exists(home.File("config/workspace/notes.tmp-1")));
    EXPECT_TRUE(File::Exists(home.File("config/workspace/Preferences.ini.tmp-abcdefg")));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // Once the writer has been killed and waited for, its lock is gone, and the file spared before
    // is now an ordinary leftover.
    EXPECT_EQ(File::RemoveLeftoverTemporaries(home.File("config"), true), 1);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(KillDuringWriteTest, ASaveOntoAFullFileSystemReportsItAndKeepsThePreviousFile) {
    const QvoString drawing = home.File("full.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(small.get(), drawing), WIO_OK);
    std::string previous;
    ASSERT_TRUE(File::ReadAll(drawing, previous));
    // Stays armed until DisarmAll, so both the drawing save and the preference write below run
    // into it.
    QvoUtils::CallJournal::Instance().ArmFailure("SystemIO::File::WriteAtomic.full");
    EXPECT_EQ(WIOSaveTuzmarFile(large.get(), drawing), WIO_WRITE_ERROR);
    EXPECT_NE(WIOGetLastErrorText().Find(L"No space left"), QvoString::npos) << WIOGetLastErrorText().ToUtf8();
    std::string error;
    EXPECT_FALSE(QvoPref::IniProfile::WriteString(L"S", L"k", L"v", home.File("full.ini"), &error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    // The journal is shared through Instance(), so a failure left armed could reach later tests.
    // Only EXPECTs stand between arming and this line, so a failed check does not skip it.
    QvoUtils::CallJournal::Instance().DisarmAll();
    std::string now;
    ASSERT_TRUE(File::ReadAll(drawing, now));
    EXPECT_EQ(now, previous);
    EXPECT_EQ(Leftovers(drawing), 0u);
}

// A real full file system: a small one mounted in a mount namespace of a
// child's own, where that is allowed.
TEST_F(KillDuringWriteTest, ASaveOntoARealFullFileSystemKeepsThePreviousFile) {
    const std::string mountPoint = home.Path() + "/small";
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0700), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The new namespace keeps the mount to this child, and making "/" private first stops it
        // from spreading back where mounts are shared. The mount vanishes when the child ends,
        // leaving an empty folder for TempHome to remove.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
            ::_exit(77);
        const QvoString drawing = QvoString::FromUtf8(mountPoint + "/drawing.pxa");
        // Checks made in the child cannot fail the parent's test, so each one has its own exit
        // code, which the parent reads.
        if (WIOSaveTuzmarFile(small.get(), drawing) != WIO_OK) ::_exit(1);
        std::string previous, now;
        File::ReadAll(drawing, previous);
        if (WIOSaveTuzmarFile(large.get(), drawing) != WIO_WRITE_ERROR) ::_exit(2);
        if (WIOGetLastErrorText().Find(L"No space left") == QvoString::npos) ::_exit(3);
        if (!File::ReadAll(drawing, now) || now != previous) ::_exit(4);
        if (Leftovers(drawing) != 0) ::_exit(5);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit code means something only after a normal exit, so a child that died by a signal
    // fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 first save, 2 no failure, 3 no reason, 4 previous file changed, 5 leftovers";
}

}  // namespace
