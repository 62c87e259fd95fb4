// The application's answers to text layout and drawing, on a document shown
// in a framed view: visibility, the background under text, drawing ports
// and the URLs of links.
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/RecentValueLists.h"
#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFrameWork/ViewFrame/FramedViewTest.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/TextCallbacks.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Raster/RIPDraw.h"
#include "Win32/RectOps.h"

namespace {

// Red marks pixels that nothing has painted yet. It differs from the white background used for
// printing, so a test can tell painted from untouched areas.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct RasterDeleter {
    // The raster comes from the RIP library and has to go back through RIPDestroyImage, not
    // through delete.
    void operator()(RIPImage* image) const { RIPDestroyImage(image); }
};
using Raster = std::unique_ptr<RIPImage, RasterDeleter>;

// Shows a document in an active view and keeps the view's visible area. Tests call the
// application's text callbacks directly and judge the result by reading pixels, either from a red
// raster behind a port or from the view's own off-screen image.
class TextCallbacksTest : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        view->Activate();
        SnapshotPixels(view->GetViewHandle());  // the first paint makes the image valid
        visible = view->GetViewImageHost()->GetVisibleRect();
        ASSERT_FALSE(Rects::IsEmpty(visible));
    }
    // A port onto red pixels the size of the view.
    std::unique_ptr<UDIPort> RedPort() {
        // The raster reaches to the right and bottom of the visible area, so view coordinates can
        // be used on it unchanged. Resetting the target destroys the previous raster, so a port
        // from an earlier call must not be drawn to any more.
        target.reset(RIPCreateImageEx(1, visible.right, visible.bottom, 96, 96, 2, kRed));
        auto port = UDICreatePort(UDI_PORT_SHARED_STATE, nullptr, ColorContext());
        // The port gets a plain pointer and the fixture keeps the ownership, so the fixture has to
        // outlive the port.
        port->target = target.get();
        return port;
    }
    // The port's pixel at device (x, y), rows from the top.
    COLORREF At(int x, int y) const { return RIPGetPixel(target.get(), x, RIPGetHeight(target.get()) - 1 - y); }
    // Raster rows are counted from the bottom, so y is turned round: in an image 100 pixels high,
    // y = 15 reads row 100 - 1 - 15 = 84.
    COLORREF ImageAt(int x, int y) {
        RIPImage* image = view->GetViewImageManager()->GetOffScreenImage()->GetRaster();
        return RIPGetPixel(image, x, RIPGetHeight(image) - 1 - y);
    }

    RECT visible{};
    Raster target;
};

TEST_F(TextCallbacksTest, ARectangleShowsWhenItMeetsTheActiveViewsVisibleArea) {
    // Moves the area to the right by its own right edge plus 10. An area from 0 to 800 becomes 810
    // to 1610, which cannot meet the visible one.
    const RECT beyond = Rects::Offset(visible, visible.right + 10, 0);
    struct Case {
        const char* what;
        RECT rect;
        bool printing, visible;
    };
    const Case cases[] = {
        {"inside the view", {10, 10, 20, 20}, false, true},
        {"across the view's edge", {visible.right - 5, 10, visible.right + 50, 20}, false, true},
        {"beyond the view", beyond, false, false},
        {"beyond the view while printing", beyond, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // While printing, the view's visible area does not limit the answer, so the same rectangle
        // that is hidden on screen counts as visible.
        if (c.printing) document->BeginPrinting();
        // The answer field starts as the opposite of the expected value, so a callback that
        // returns true without writing it fails the test.
        TextRectVisibleParams asked{document, c.rect, !c.visible};
        EXPECT_TRUE(app->TextIsRectVisible(&asked));
        EXPECT_EQ(asked.visible, c.visible);
        if (c.printing) document->EndPrinting();
    }
    // Without a document there is no view to compare with, and the callback answers visible, so
    // that text is drawn rather than lost. Just a null parameter block is refused.
    TextRectVisibleParams noDocument{nullptr, beyond, false};
    EXPECT_TRUE(app->TextIsRectVisible(&noDocument));
    EXPECT_TRUE(noDocument.visible);
    EXPECT_FALSE(app->TextIsRectVisible(nullptr));
}

TEST_F(TextCallbacksTest, TheBackgroundComesFromTheViewsImageOrIsWhiteWhilePrinting) {
    // The callback copies from the view's image, which must be valid first; the last check of this
    // test shows what a dirty one gives.
    ASSERT_FALSE(view->GetViewImageManager()->IsImageDirty());
    const RECT area{10, 10, 30, 30};
    std::unique_ptr<UDIPort> port = RedPort();

    document->BeginPrinting();
    // The first field asks for painting. With false, as further down, the callback just says
    // whether a background is available and leaves the pixels alone.
    TextEraseBackgroundParams printing{true, document, port.get(), area};
    EXPECT_TRUE(app->TextEraseBackground(&printing));
    document->EndPrinting();
    EXPECT_EQ(At(15, 15), kWhite) << "painted white, not blitted";
    EXPECT_EQ(At(35, 15), kRed) << "only the rectangle";

    // A fresh red port for each request, so that pixels from the previous one cannot pass for a
    // result of this one.
    port = RedPort();
    TextEraseBackgroundParams onScreen{true, document, port.get(), area};
    EXPECT_TRUE(app->TextEraseBackground(&onScreen));
    EXPECT_EQ(At(15, 15), ImageAt(15, 15)) << "the view's image under the text";
    EXPECT_EQ(At(35, 15), kRed);

    port = RedPort();
    TextEraseBackgroundParams askOnly{false, document, port.get(), area};
    EXPECT_TRUE(app->TextEraseBackground(&askOnly)) << "the image is valid";
    EXPECT_EQ(At(15, 15), kRed) << "nothing painted";

    // Painting needs both a port and a document. Missing either one gives false, which tells the
    // caller that no background was painted.
    TextEraseBackgroundParams noDevice{true, document, nullptr, area};
    EXPECT_FALSE(app->TextEraseBackground(&noDevice));
    TextEraseBackgroundParams noDocument{true, nullptr, port.get(), area};
    EXPECT_FALSE(app->TextEraseBackground(&noDocument));
    // The same parameters that succeeded above now fail, because a dirty image may no longer match
    // the document.
    view->GetViewImageManager()->SetImageDirty(true);
    EXPECT_FALSE(app->TextEraseBackground(&onScreen)) << "an image to be redrawn is no background";
}

TEST_F(TextCallbacksTest, APortDrawsFromTheTextsStateOrTheSharedDefault) {
    KBN_GRAPHICSTATE own;
    // A width unlike the default 0 makes it visible at the end if the text's own state had leaked
    // into the shared one.
    own.outlineWidth = 7;
    ColorContext managed;
    managed.rgbProfile = L"sRGB";
    struct Case {
        const char* what;
        const KBN_GRAPHICSTATE* state;
        const ColorContext* colours;
        int kind;
    };
    const Case cases[] = {
        {"without a state", nullptr, nullptr, UDI_PORT_SHARED_STATE},
        {"with the text's state", &own, &managed, UDI_PORT_OWN_STATE},
    };
    const KBN_GRAPHICSTATE* shared = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case asks twice. Without a state, the first port's state pointer is remembered and
        // the second must have the same one, so the default is not created anew for each port.
        for (int request = 0; request < 2; ++request) {
            TextCreatePortParams made{c.colours, nullptr, c.state};
            ASSERT_TRUE(app->TextCreatePort(&made));
            ASSERT_NE(made.port, nullptr);
            EXPECT_EQ(made.port->kind, c.kind);
            EXPECT_EQ(made.port->drawMode, UDI_DRAWMODE_COVER);
            EXPECT_EQ(made.port->colourContext, c.colours ? *c.colours : ColorContext());
            // The pointers are compared, not the contents: the port refers to the caller's state,
            // which must therefore live as long as the port uses it.
            if (c.state) EXPECT_EQ(made.port->state, c.state);
            else if (shared) EXPECT_EQ(made.port->state, shared) << "one default state for all";
            else shared = made.port->state;
        }
    }
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->outlineWidth, 0);
    EXPECT_FALSE(app->TextCreatePort(nullptr));
}

// A known URL gets its old index back, so the answers run 0, 1, 0 and the table ends with two
// entries. The repeated URL still moves to the front of the recent links. An empty URL is refused
// and changes nothing.
TEST_F(TextCallbacksTest, EachDistinctUrlGetsOneIndexAndBecomesTheMostRecentLink) {
    struct Case {
        const char* what;
        const wchar_t* url;
        bool answer;
        int index;  // -7: left as it was
    };
    const Case cases[] = {
        {"a first URL", L"http://a.example", true, 0},
        {"another URL", L"http://b.example", true, 1},
        {"the first URL again", L"http://a.example", true, 0},
        {"an empty URL", L"", false, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The index starts at -7, which is not a valid index, so a refused request can be seen to
        // leave the field alone.
        TextUrlIndexParams link{document, c.url, -7};
        EXPECT_EQ(app->TextGetUrlIndex(&link), c.answer);
        EXPECT_EQ(link.urlIndex, c.index);
        if (c.answer) EXPECT_EQ(app->GetFileList(RecentValueLists::kRecentUrls)->Items().front(), c.url);
    }
    EXPECT_EQ(document->GetIntAncPropMgr()->GetURLCount(), 2);
    // Without a document there is no table to store the URL in, so the request fails even though
    // the URL itself is usable.
    TextUrlIndexParams noSource{nullptr, L"http://c.example", -7};
    EXPECT_FALSE(app->TextGetUrlIndex(&noSource));
    EXPECT_EQ(noSource.urlIndex, -7);
    EXPECT_FALSE(app->TextGetUrlIndex(nullptr));
}

// Covers the whole path instead of one callback: the test itself never asks for an index, so the
// table entry has to come from drawing the text.
TEST_F(TextCallbacksTest, ALinkedTextShownInTheViewEntersTheDocumentsUrlTable) {
    NodeData text = BoxOver({20, 20, 120, 60}, 0);
    text.objectType = OBJ_ARTISTIC_TEXT;
    text.geometry.w = text.geometry.h = 0;
    text.geometry.text.edit().text = L"Link";
    text.extras.edit().url = L"http://shown.example";
    CDrawModel* model = document->GetDrawModel();
    // The node is created between opening and logging a transaction, so the new text becomes one
    // recorded step of the document.
    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate, L"Text");
    model->CreateNode(model->GetActiveLayer(), text);
    TRALogTransaction(step);
    // Taking the snapshot makes the view paint. The painted text brings its URL into the table,
    // where it is the first entry and so has index 0.
    SnapshotPixels(view->GetViewHandle());
    EXPECT_EQ(document->GetIntAncPropMgr()->FindURLStringIndex(L"http://shown.example"), 0);
}

}  // namespace
