/*
 * Covers the send-to folder from parsing to delivery: ParseDesktopExec splits a command line into
 * arguments with a marker where the file belongs, ReadSendToFolder turns folder entries into items
 * with a target, and SendFileToTarget runs the program or copies the file. The later tests use
 * temporary folders with real scripts and links, so results are checked on disk.
 */
#include "services/SendTo/SendToFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// The literal is split because a hex escape takes as many hex digits as follow: in one piece, the
// f of file would become part of the escape.
const std::string kFile("\x01" "file");

void Write(const fs::path& path, const std::string& text, bool executable = false) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    if (executable) ::chmod(path.c_str(), 0755);
}

std::string ReadWhenThere(const fs::path& path) {
    // Waits at most 200 times 10 ms, about two seconds, for a program that may still be running; a
    // file that stays away reads as an empty string.
    for (int i = 0; i < 200 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(SendToFolder, DesktopExecLines) {
    using Args = std::vector<std::string>;
    // Without a file field the marker is appended, %c and %i vanish, leaving --name= as it is, and
    // %% becomes one percent sign. An open quote, a file field in the program's place or an empty
    // line gives an empty list.
    struct Case {
        const char* exec;
        Args expected;
    } cases[] = {{"viewer %f", {"viewer", kFile}},
                 {"viewer --open %U --new", {"viewer", "--open", kFile, "--new"}},
                 {"viewer", {"viewer", kFile}},
                 {"\"/opt/my viewer/run\" -x %F", {"/opt/my viewer/run", "-x", kFile}},
                 {"viewer --name=%c %i %f", {"viewer", "--name=", kFile}},
                 {"viewer 100%%", {"viewer", "100%", kFile}},
                 {"\"unterminated %f", {}},
                 {"%f viewer", {}},
                 {"", {}}};
    for (const Case& c : cases) EXPECT_EQ(ParseDesktopExec(c.exec), c.expected) << c.exec;
}

TEST(SendToFolder, NineEntriesAtMostAndOnlyThoseThatTakeAFile) {
    TempHome home;
    const fs::path folder = fs::path(home.Path()) / "SendTo";
    for (int i = 0; i < 12; ++i)
        Write(folder / ("app" + std::to_string(10 + i) + ".desktop"),
              "[Desktop Entry]\nType=Application\nName=App " + std::to_string(21 - i) + "\nExec=true %f\n");
    std::optional<std::vector<SendToItem>> items = ReadSendToFolder(QvoString::FromUtf8(folder.string()), 9);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 9u);
    // File names and display names run in opposite order: app10 is App 21 and app18 is App 13. The
    // first nine files are kept, indexes 0 to 8, and sorting by name then puts App 13 first with
    // its index 8.
    EXPECT_EQ(items->front().displayName, L"App 13");  // sorted by name; the index stays the entry's
    EXPECT_EQ(items->front().index, 8u);

    fs::remove_all(folder);
    Write(folder / "a-no-exec.desktop", "[Desktop Entry]\nName=Nothing\n");
    Write(folder / "b-plain.txt", "not a program");
    fs::create_directories(folder / "c-subfolder");
    fs::create_directories(fs::path(home.Path()) / "Backups");
    fs::create_symlink(fs::path(home.Path()) / "Backups", folder / "d-backups");
    fs::create_symlink(fs::path(home.Path()) / "missing", folder / "e-dangling");
    items = ReadSendToFolder(QvoString::FromUtf8(folder.string()), 9);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->front().displayName, L"d-backups");
    EXPECT_EQ(items->front().target.kind, SendToTarget::Kind::Folder);
    // The first two files count as 0 and 1 although they are not listed, so the link gets 2.
    EXPECT_EQ(items->front().index, 2u);  // the subfolder is not an entry
}

TEST(SendToFolder, SendingRunsTheProgramOrCopiesIntoTheFolder) {
    TempHome home;
    const fs::path root(home.Path());
    const fs::path document = root / "Drawing One.qzd";
    Write(document, "drawing");
    // The script renames its finished output into place, so the waiting test cannot read a
    // half-written file.
    Write(root / "bin/record", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out.tmp\" && mv \"$0.out.tmp\" \"$0.out\"\n", true);

    SendToTarget program{SendToTarget::Kind::Program, ParseDesktopExec((root / "bin/record").string() + " --take %f"), {}};
    ASSERT_TRUE(SendFileToTarget(program, QvoString::FromUtf8(document.string())));
    EXPECT_EQ(ReadWhenThere(root / "bin/record.out"), "--take|" + document.string() + "|");

    fs::create_directories(root / "Backups");
    SendToTarget folder{SendToTarget::Kind::Folder, {}, (root / "Backups").string()};
    EXPECT_TRUE(SendFileToTarget(folder, QvoString::FromUtf8(document.string())));
    EXPECT_TRUE(fs::exists(root / "Backups/Drawing One.qzd"));
    EXPECT_FALSE(SendFileToTarget(folder, QvoString::FromUtf8(document.string())));  // never over a file

    SendToTarget missing{SendToTarget::Kind::Program, {(root / "bin/none").string(), kFile}, {}};
    EXPECT_FALSE(SendFileToTarget(missing, QvoString::FromUtf8(document.string())));
}
