// examples/links.qzs through the launcher, with a loopback web server for
// the first link and a closed port for the second: with checking on, the
// links docker lists both on page 1, the first with the web link's icon and
// the second with the broken-link icon, in its list and on screen, beside
// the picture imported as a linked file; the undo takes the picture and its
// entry off again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "LauncherRun.h"
#include "SnapshotImage.h"
#include "../platform/Utilities/TempHome.h"
#include "platform/Internet/LoopbackPeers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWebIcon = "guid://081da2a3-1bc8-008c-4ae4-6fae588ed2d7";
constexpr const char* kBrokenIcon = "guid://588b868b-837e-7a84-4ae3-855ba6e50365";
// The badges the docker draws for them.
constexpr std::uint32_t kWebBadge = 0x286ED2, kBrokenBadge = 0xD21E1E;

// Each print of the list, its lines up to the blank line that ends it.
std::vector<std::string> ListPrints(const std::string& output) {
    std::vector<std::string> prints;
    std::istringstream lines(output);
    const std::string prefix = "WLinksAndAnchorsDS.List = ";
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) {
            prints.push_back(line.substr(prefix.size()));
            inside = true;
        } else if (inside && !line.empty() && line.rfind("WLinksAndAnchorsDS.", 0) != 0) {
            prints.back() += line;
        } else {
            inside = false;
        }
    }
    return prints;
}

struct Entry {
    std::string name, page, icon, kind, guid;
};
std::vector<Entry> EntriesOf(const std::string& print) {
    std::vector<Entry> entries;
    const std::regex item("<itemData[^>]*>");
    const auto attribute = [](const std::string& tag, const std::string& name) {
        std::smatch m;
        return std::regex_search(tag, m, std::regex(" " + name + "=\"([^\"]*)\"")) ? m[1].str() : std::string();
    };
    for (auto it = std::sregex_iterator(print.begin(), print.end(), item); it != std::sregex_iterator(); ++it) {
        const std::string tag = it->str();
        entries.push_back({attribute(tag, "name"), attribute(tag, "page"), attribute(tag, "icon"), attribute(tag, "objtype"),
                           attribute(tag, "guid")});
    }
    return entries;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(LinksLauncherTest, TheDockerShowsAnAnsweredAndABrokenLinkOnPageOne) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    InternetTest::LoopbackServer server;
    const int closed = InternetTest::LoopbackSocket(false);
    const std::string answered = "127.0.0.1:" + std::to_string(server.Port()) + "/";
    const std::string refused = "127.0.0.1:" + std::to_string(InternetTest::PortOf(closed)) + "/";
    std::ifstream example(fs::path(QZ_SOURCE_DIR) / "examples" / "links.qzs");
    std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    ASSERT_NE(script.find("127.0.0.1:8/"), std::string::npos);
    ASSERT_NE(script.find("127.0.0.1:9/"), std::string::npos);
    script = ReplaceAll(ReplaceAll(script, "127.0.0.1:8/", answered), "127.0.0.1:9/", refused);
    std::ofstream(home.Path() + "/links.qzs") << script;

    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script links.qzs", &exitCode);
    ::close(closed);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_GE(server.Requests(), 1) << "the answered link was probed";

    const std::vector<std::string> prints = ListPrints(output);
    ASSERT_EQ(prints.size(), 2u) << output;
    const std::vector<Entry> checked = EntriesOf(prints[0]);
    ASSERT_EQ(checked.size(), 3u) << prints[0];
    int webRow = -1, brokenRow = -1, pictureRow = -1;
    for (size_t row = 0; row < checked.size(); ++row) {
        const Entry& e = checked[row];
        EXPECT_EQ(e.page, "1") << e.name;
        if (e.name == "http://" + answered + "ok") {
            EXPECT_EQ(e.icon, kWebIcon);
            webRow = int(row);
        } else if (e.name == "http://" + refused) {
            EXPECT_EQ(e.icon, kBrokenIcon);
            brokenRow = int(row);
        } else {
            EXPECT_EQ(e.name, (fs::path(home.Path()) / "examples" / "picture.png").string());
            EXPECT_EQ(e.kind, "4") << "a linked file";
            EXPECT_EQ(e.icon, e.guid) << "it shows itself";
            pictureRow = int(row);
        }
    }
    ASSERT_NE(webRow, -1);
    ASSERT_NE(brokenRow, -1);
    ASSERT_NE(pictureRow, -1);
    const std::vector<Entry> undone = EntriesOf(prints[1]);
    ASSERT_EQ(undone.size(), 2u) << prints[1];
    for (const Entry& e : undone) EXPECT_NE(e.kind, "4") << "the import was the last step";

    // The docker stands along the window's right edge, 240 pixels wide: its
    // caption, the list's header, then a row of 20 pixels per entry, the
    // icon at its left.
    const Image snapshot = Image::Load(home.Path() + "/links.png");
    ASSERT_TRUE(snapshot.Loaded());
    const int left = snapshot.width - 240;
    auto badgeOfRow = [&](int row) { return snapshot.At(left + 4, 40 + row * 20 + 4); };
    EXPECT_EQ(badgeOfRow(brokenRow), kBrokenBadge);
    EXPECT_EQ(badgeOfRow(webRow), kWebBadge);
    EXPECT_NE(badgeOfRow(pictureRow), kWebBadge);
    EXPECT_NE(badgeOfRow(pictureRow), kBrokenBadge);
    EXPECT_NE(badgeOfRow(3), kWebBadge) << "no fourth row";
}
