// The views example on a drawing of three pages: rulers, a guideline from the
// ruler, zoom and scroll, and the page sorter's move, rename and undo, checked
// through the pixels of the snapshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "NativeDrawingFixture.h"
#include "Win32/Gdi.h"
#include "Win32/GdiPng.h"
#include "../platform/Utilities/TempHome.h"

namespace {

class Snapshot {
public:
    explicit Snapshot(const std::string& path) : m_bitmap(GdiLoadBitmapPng(path)) {
        if (!m_bitmap) return;
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Snapshot() {
        if (!m_dc) return;
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    bool Loaded() const { return m_dc != nullptr; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
    int Count(COLORREF colour) const {
        int count = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) count += At(x, y) == colour;
        return count;
    }
    // The pixels of a rectangle, for comparing two snapshots.
    std::string Region(int left, int top, int right, int bottom) const {
        std::string bytes;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) bytes += std::to_string(At(x, y)) + ",";
        return bytes;
    }

private:
    HBITMAP m_bitmap;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

}  // namespace

TEST(PagesLauncherTest, RulersGuidelineAndThePageSorterAsAPersonSeesThem) {
    TempHome home;
    const std::string drawing = home.Path() + "/three.pxa";
    ASSERT_TRUE(WriteNativeDrawingWithPages(drawing, {0xFF0000, 0x00C000, 0x0000FF}));
    const std::string command = "cd '" + home.Path() + "' && QZCORE_HOME='" + home.Path() + "' '" + QZ_LAUNCHER_PATH +
                                "' '" + drawing + "' --strict --script '" + QZ_SOURCE_DIR + "/examples/pages.qzs' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ASSERT_EQ(::pclose(pipe), 0) << output;

    // The view: rulers along the top and the left, the guideline across.
    Snapshot view(home.Path() + "/pages-view.png");
    ASSERT_TRUE(view.Loaded()) << output;
    EXPECT_NE(view.At(500, 5), RGB(255, 255, 255)) << "the horizontal ruler";
    EXPECT_NE(view.At(5, 400), RGB(255, 255, 255)) << "the vertical ruler";
    EXPECT_GT(view.Count(RGB(0, 0, 255)), 900) << "a guideline across the view";

    // The sorter before and after the move: the blue page comes first.
    Snapshot sorter(home.Path() + "/pages-sorter.png"), moved(home.Path() + "/pages-moved.png");
    ASSERT_TRUE(sorter.Loaded() && moved.Loaded()) << output;
    EXPECT_EQ(sorter.At(110, 128), RGB(255, 0, 0));
    EXPECT_EQ(sorter.At(670, 128), RGB(0, 0, 255));
    EXPECT_EQ(moved.At(110, 128), RGB(0, 0, 255));
    EXPECT_EQ(moved.At(390, 128), RGB(255, 0, 0));
    EXPECT_EQ(moved.At(670, 128), RGB(0, 0xC0, 0));

    // The rename shows under the first page; undo gives the old name back.
    Snapshot renamed(home.Path() + "/pages-renamed.png"), undone(home.Path() + "/pages-undone.png");
    ASSERT_TRUE(renamed.Loaded() && undone.Loaded()) << output;
    const auto label = [](const Snapshot& shot) { return shot.Region(46, 276, 300, 298); };
    EXPECT_NE(label(renamed), label(moved));
    EXPECT_EQ(label(undone), label(moved));
    EXPECT_EQ(undone.At(110, 128), RGB(0, 0, 255)) << "the move stays";
}
