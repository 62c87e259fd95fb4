// The engine's showcase drawing opened from the command line: what the view
// shows at 100 % and 400 %, what PNG and PDF exports hold (the PDF rendered
// back to pixels), a click that picks a rotated group, and a save that gives
// the same drawing back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "EngineDrawingFixture.h"
#include "Filter/BitmapCodec.h"
#include "LauncherRun.h"
#include "SnapshotImage.h"
#include "platform/DocEngine/DrawingComparison.h"
#include "platform/Utilities/TempHome.h"

namespace {

using namespace EngineDrawing;

// Page places (pixels at 100 % from page 1's top-left) onto an image's
// pixels, read off the two markers.
struct Mapping {
    double scale = 0, ox = 0, oy = 0;

    // Reads scale and origin off the markers' centres. In a view at 100 % whose page starts 16
    // pixels in, kMarkerA shows at x 402 and kMarkerB at 592, so the scale is (592 - 402) / 190 =
    // 1 and ox is 402 - 386 = 16. False when a marker is missing.
    static bool From(const Image& image, Mapping& m) {
        double ax, ay, bx, by;
        if (!image.CentreOf(kMarkerA.rgb, ax, ay) || !image.CentreOf(kMarkerB.rgb, bx, by)) return false;
        m.scale = (bx - ax) / (kMarkerB.x - kMarkerA.x);
        m.ox = ax - kMarkerA.x * m.scale, m.oy = ay - kMarkerA.y * m.scale;
        // The vertical scale, taken over the markers' 140 pixels of height, must agree with the
        // horizontal one within 2 %. A scale of zero or less fails too, since the bound is then
        // not positive.
        return std::abs((by - ay) / (kMarkerB.y - kMarkerA.y) - m.scale) < 0.02 * m.scale;
    }
    std::uint32_t At(const Image& image, double x, double y) const {
        // Rounding goes down on both sides of zero: a place at -0.5 is pixel -1, where a bare cast
        // would give pixel 0.
        return image.At(int(std::floor(ox + x * scale)), int(std::floor(oy + y * scale)));
    }
};

int Channel(std::uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }
// The tolerance counts per channel and includes its bound: against 0x2040C0 with 24, red may run
// from 8 to 56.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}
// All three channels must be under 90, so a saturated colour such as 0x0000FF is not dark, and
// coloured fills do not count as ink or handles.
bool Dark(std::uint32_t rgb) { return Channel(rgb, 16) < 90 && Channel(rgb, 8) < 90 && Channel(rgb, 0) < 90; }
bool Blank(std::uint32_t rgb) { return Near(rgb, 0xFFFFFF, 8); }

// What the cluster must show, a pixel or more inside every edge.
struct Probe {
    // Names the expectation in the failure message, so one bad pixel can be told from the others.
    const char* what;
    double x, y;
    std::function<bool(std::uint32_t)> holds;
};
const std::vector<Probe>& Probes() {
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // Places are page pixels at 100 %, like the markers'; one list therefore serves every scale.
    static const std::vector<Probe> probes = {
        {"rounded rectangle's inside", 418, 313, [](std::uint32_t c) { return Near(c, 0x2040C0, 24); }},
        {"rounded rectangle's corner notch is blank", 401.5, 291.5, Blank},
        {"pie's inside", 450, 325, [](std::uint32_t c) { return Near(c, 0xC02020, 24); }},
        {"pie's missing quarter is blank", 468, 298, Blank},
        {"holed curve's body", 484, 313, [](std::uint32_t c) { return Near(c, 0x20A020, 24); }},
        {"holed curve's hole is blank", 494, 309, Blank},
        {"Bézier's midpoint is inked", 538, 306, Dark},
        {"Bézier's chord midpoint is blank", 538, 333, Blank},
        {"a dash is inked at half its width", 408, 368, Dark},
        {"a dash leaves a gap", 420, 370, Blank},
        {"fountain's start is its start colour", 482.5, 368, [](std::uint32_t c) { return Near(c, 0xFF0000, 40); }},
        {"fountain's end is its end colour", 553.5, 368, [](std::uint32_t c) { return Near(c, 0x0000FF, 40); }},
    };
    return probes;
}

// Maps each probe's place through this image's own markers and tests the pixel found there. The
// ASSERT lines leave only this function, so an image that fails to load does not keep the test
// from checking its next target; the trace tells which one failed.
void CheckProbes(const Image& image, const char* target) {
    SCOPED_TRACE(target);
    ASSERT_TRUE(image.Loaded());
    Mapping map;
    ASSERT_TRUE(Mapping::From(image, map)) << "both markers show, at one scale";
    for (const Probe& p : Probes()) {
        const std::uint32_t colour = map.At(image, p.x, p.y);
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06x", colour);
        EXPECT_TRUE(p.holds(colour)) << p.what << ": #" << hex;
    }
}

// The centre of the dark pixels within `radius` of (x, y); false when none.
bool DarkCentreNear(const Image& image, double x, double y, int radius, double& cx, double& cy) {
    // Averages the centres of the dark pixels in a square window of 2 * radius + 1 a side: dark
    // columns 10 to 14 give 12.5. Other ink inside the window pulls the result towards it. The
    // results are left untouched when nothing is dark, and as x and y come by value, a caller may
    // pass the same variables in and out.
    double sx = 0, sy = 0;
    int n = 0;
    for (int py = int(y) - radius; py <= int(y) + radius; ++py)
        for (int px = int(x) - radius; px <= int(x) + radius; ++px)
            if (Dark(image.At(px, py))) sx += px + 0.5, sy += py + 0.5, ++n;
    if (n == 0) return false;
    cx = sx / n, cy = sy / n;
    return true;
}

std::unique_ptr<CDrawlibDoc> Open(const std::string& path) {
    auto document = std::make_unique<CDrawlibDoc>();
    // A failed read gives null, which the caller must rule out before it asks for the model.
    if (WIOReadTuzmarFile(document.get(), QvoString::FromUtf8(path)) != WIO_OK) return nullptr;
    return document;
}

}  // namespace

TEST(EngineDrawingLauncherTest, TheDrawingShowsExportsPicksAndSavesAsDrawn) {
    TempHome home;
    const std::string drawing = home.Path() + "/showcase.pxa";
    ASSERT_TRUE(EngineDrawing::Write(drawing));
    // The script's mouse places count from the view, where page 1's corner lies 16 pixels in at
    // 100 %: the group's centre is clicked at (166, 536).
    const int clickX = 16 + int(kGroupX), clickY = 16 + int(kGroupY);
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the launcher reads it. Its order matters: the first snapshot precedes any selection,
    // each answer stands ahead of the command it serves, and the last click picks the holed curve
    // so that its handles show at 400 %.
    std::ofstream(home.Path() + "/showcase.qzs") << "snapshot view-100.png\n"
                                                    "tool pick\n"
                                                    "mouse down " << clickX << ' ' << clickY << "\n"
                                                    "mouse up " << clickX << ' ' << clickY << "\n"
                                                    "snapshot picked.png\n"
                                                    "answer file export.png\n"
                                                    "saveas\n"
                                                    "answer file export.pdf\n"
                                                    "saveas\n"
                                                    "answer file resaved.pxa\n"
                                                    "saveas\n"
                                                    "mouse down " << 16 + 484 << ' ' << 16 + 313 << "\n"
                                                    "mouse up " << 16 + 484 << ' ' << 16 + 313 << "\n"
                                                    "zoom in\n"
                                                    "zoom in\n"
                                                    "snapshot view-400.png\n"
                                                    "answer no\n"
                                                    "quit\n";
    // Starts at a failing value, so a status that was never set cannot pass for success.
    int exitCode = -1;
    const std::string output =
        RunLauncherIn(home.Path(), "'" + drawing + "' --strict --script showcase.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    CheckProbes(Image::Load(home.Path() + "/view-100.png"), "the view at 100 %");
    CheckProbes(Image::Load(home.Path() + "/view-400.png"), "the view at 400 %");
    CheckProbes(Image::Load(home.Path() + "/export.png"), "the PNG export");
    // At 96 dots per inch a PDF pixel equals a screen pixel at 100 %, so the sizes below can be
    // compared exactly. pdftoppm adds the page number to the given prefix, which makes pdf-1.png
    // and pdf-2.png.
    ASSERT_EQ(std::system(("pdftoppm -r 96 -png '" + home.Path() + "/export.pdf' '" + home.Path() + "/pdf'").c_str()), 0);
    CheckProbes(Image::Load(home.Path() + "/pdf-1.png"), "the PDF export");

    // Page 2 is a landscape page of its own size, under the master layer's object.
    const Image page1 = Image::Load(home.Path() + "/pdf-1.png"), page2 = Image::Load(home.Path() + "/pdf-2.png");
    ASSERT_TRUE(page2.Loaded()) << "a second PDF page";
    EXPECT_EQ(page1.width, 816);  // Letter at 96 dots per inch
    EXPECT_EQ(page2.width, 576);  // 6 x 4 inches across
    EXPECT_EQ(page2.height, 384);
    double x, y;
    EXPECT_TRUE(page2.CentreOf(0xFF00FF, x, y)) << "the master layer's object on page 2";
    // 288 is half of the page's 576 pixels, so the object must be centred across page 2.
    EXPECT_NEAR(x, 288, 2);
    EXPECT_TRUE(page1.CentreOf(0xFF00FF, x, y)) << "and on page 1";

    // A click picked the rotated group where it is drawn: its handles stand
    // at the corners of its turned box.
    const Image before = Image::Load(home.Path() + "/view-100.png"), picked = Image::Load(home.Path() + "/picked.png");
    // This mapping also serves the snapshot taken before the click, as nothing in the script
    // scrolls or zooms between the two.
    Mapping view;
    ASSERT_TRUE(Mapping::From(picked, view));
    const double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
    // Half the width and height of the upright box around an 80 x 30 box turned by 30 degrees:
    // 34.6 + 7.5 = 42.1 across and 20 + 13 = 33 down. At 100 % the corners of that upright box lie
    // about 13 pixels from the turned box's nearest edge, so its outline stays out of the search
    // windows.
    const double halfW = 40 * c + 15 * sn, halfH = 40 * sn + 15 * c;
    for (double dx : {-halfW, halfW})
        for (double dy : {-halfH, halfH}) {
            const double px = view.ox + (kGroupX + dx) * view.scale, py = view.oy + (kGroupY + dy) * view.scale;
            double hx, hy;
            EXPECT_TRUE(DarkCentreNear(picked, px, py, 5, hx, hy)) << "a handle at " << px << ", " << py;
            EXPECT_FALSE(DarkCentreNear(before, px, py, 3, hx, hy)) << "not there before the click";
        }

    // At 400 % the picked square's drawn corner lies within a pixel of its handle.
    const Image zoomed = Image::Load(home.Path() + "/view-400.png");
    // Zooming moves the page's origin as well as its scale, so the mapping is read again from this
    // image.
    Mapping near;
    ASSERT_TRUE(Mapping::From(zoomed, near));
    const double cornerX = near.ox + 480 * near.scale, cornerY = near.oy + 290 * near.scale;
    double hx, hy;
    ASSERT_TRUE(DarkCentreNear(zoomed, cornerX, cornerY, 6, hx, hy));
    EXPECT_NEAR(hx, cornerX, 1.0);
    EXPECT_NEAR(hy, cornerY, 1.0);
    int edge = -1;
    // Scans a row 12 pixels below the corner, clear of the dark handle that covers the corner
    // itself, and stops at the first green pixel from the left. With no green in the 20 pixels,
    // edge stays -1.
    for (int px = int(cornerX) - 10; px < int(cornerX) + 10 && edge < 0; ++px)
        if (Near(zoomed.At(px, int(cornerY) + 12), 0x20A020, 24)) edge = px;
    EXPECT_NEAR(edge, cornerX, 1.0) << "the square's left edge";

    // Saved again, the drawing reads back the same.
    const auto written = Open(drawing), resaved = Open(home.Path() + "/resaved.pxa");
    ASSERT_TRUE(written && resaved);
    // An empty string is the comparison's answer for two equal models; otherwise the text names
    // the difference in the failure.
    EXPECT_EQ(DrawingComparison::FirstDifference(*written->GetDrawModel(), *resaved->GetDrawModel()), "");
}

TEST(EngineDrawingLauncherTest, TheSelectionBoxFollowsADraggedObject) {
    TempHome home;
    const std::string folder = home.Path() + "/config/Workspaces/Default";
    // The folder has to exist first, as an output stream creates files but no folders. The
    // settings must be in place before the launcher starts, since the script holds no answer for a
    // new-document dialog.
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    std::ofstream(folder + "/Preferences.ini") << "[New Documents Settings Dialog]\nShowDialog=0\n";
    // The second drag starts at the rectangle's centre, (360, 250), and ends at (460, 350), so
    // everything selected should move by 100 pixels both ways.
    std::ofstream(home.Path() + "/drag.qzs") << "tool rectangle\n"
                                                "mouse down 300 200\n"
                                                "mouse move 360 250 left\n"
                                                "mouse up 420 300\n"
                                                "snapshot drawn.png\n"
                                                "tool pick\n"
                                                "mouse down 360 250\n"
                                                "mouse move 400 300 left\n"
                                                "mouse up 460 350\n"
                                                "snapshot dragged.png\n"
                                                "answer no\n"
                                                "quit\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "-MIN --strict --script drag.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const Image drawn = Image::Load(home.Path() + "/drawn.png"), dragged = Image::Load(home.Path() + "/dragged.png");
    ASSERT_TRUE(drawn.Loaded() && dragged.Loaded()) << output;
    // The drawn rectangle is selected: a handle marks its corner. Find it
    // near where the window put the view (its rulers take a few pixels).
    double hx = 0, hy = 0;
    bool found = false;
    // Steps down the diagonal from (300, 200) to (340, 240). Windows of 9 pixels every 4 pixels
    // overlap, so no place on the diagonal is skipped.
    for (int offset = 0; offset <= 40 && !found; offset += 4)
        found = DarkCentreNear(drawn, 300 + offset, 200 + offset, 4, hx, hy);
    ASSERT_TRUE(found) << "a handle at the drawn rectangle's corner";
    // Settle on the handle's own centre: the first window may hold only its edge.
    for (int i = 0; i < 3; ++i) DarkCentreNear(drawn, hx, hy, 4, hx, hy);
    double mx = hx + 100, my = hy + 100;
    ASSERT_TRUE(DarkCentreNear(dragged, mx, my, 4, mx, my)) << "the handle moved with the rectangle";
    for (int i = 0; i < 3; ++i) DarkCentreNear(dragged, mx, my, 4, mx, my);
    EXPECT_NEAR(mx, hx + 100, 1.0);
    EXPECT_NEAR(my, hy + 100, 1.0);
    // Comes last because a hit would overwrite mx and my, which the checks above still need.
    EXPECT_FALSE(DarkCentreNear(dragged, hx, hy, 3, mx, my)) << "and left its old place";
}

TEST(EngineDrawingLauncherTest, TheScrollBarsShowWhereTheViewIs) {
    TempHome home;
    std::ofstream(home.Path() + "/scroll.qzs") << "answer ok\n"
                                                  "AppDS New\n"
                                                  "snapshot top.png\n"
                                                  "scroll vertical pagedown\n"
                                                  "scroll vertical pagedown\n"
                                                  "tick 2000\n"
                                                  "snapshot lower.png\n"
                                                  "answer no\n"
                                                  "quit\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script scroll.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const Image top = Image::Load(home.Path() + "/top.png"), lower = Image::Load(home.Path() + "/lower.png");
    ASSERT_TRUE(top.Loaded() && lower.Loaded()) << output;
    // The thumb of the vertical bar, down the window's right edge.
    auto thumbStart = [](const Image& image) {
        const int x = image.width - 8;
        for (int y = 0; y < image.height; ++y)
            if (image.At(x, y) == 0xA8A8A8) return y;
        return -1;
    };
    const int before = thumbStart(top), after = thumbStart(lower);
    // Without this check a thumb missing at first, -1, would make any later position look like a
    // move down.
    ASSERT_GE(before, 0) << "the vertical bar shows its thumb";
    EXPECT_GT(after, before) << "and the thumb moved down with the view";
}
