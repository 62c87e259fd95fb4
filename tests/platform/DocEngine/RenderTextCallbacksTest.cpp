// What the renderer asks the application about texts it draws into a
// document's active view: whether a paragraph text shows (before its
// layout) and the index of a text's link in the document's URL table.
#include <gtest/gtest.h>

#include <functional>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DisplayClasses.h"
#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/TextCallbacks.h"
#include "DocEngine/TextLayout.h"
#include "Raster/RIPDraw.h"

namespace {

// Draws short texts into a small off-screen image and checks which questions the renderer puts to
// the application, and what it does with the answers. AnsweringApp counts the questions and gives
// a preset answer. The texts live in a model of the fixture's own; the document is handed to a
// drawing only to stand for the view, and holds the URL table. Place adds a text, then Draw
// renders page 1 and tells whether it left ink. A separate test compares TextFrameReach with the
// laid-out ink without drawing.
constexpr int kSize = 200;  // pixels, 100 per inch

double In(double inches) { return DocUnits::FromInches(inches); }

// Says what the test wants and counts the questions.
class AnsweringApp : public CDrawlibApp {
public:
    bool TextIsRectVisible(TextRectVisibleParams* params) override {
        ++visibilityQuestions;
        // Keeps just the latest rectangle; an earlier question's is overwritten.
        asked = params->rect;
        params->visible = answerVisible;
        return true;
    }
    bool TextGetUrlIndex(TextUrlIndexParams* params) override {
        ++urlQuestions;
        // The index comes from the table of the document named as link source, the same table the
        // URL test searches afterwards.
        params->urlIndex = params->linkSource->GetIntAncPropMgr()->INETGetURLStringIndex(params->url);
        return true;
    }
    bool answerVisible = true;
    int visibilityQuestions = 0, urlQuestions = 0;
    RECT asked{};
};

NodeData Text(ObjectType type) {
    NodeData data;
    data.objectType = type;
    data.geometry.text.edit().text = L"HHHH";
    data.geometry.text.edit().base.size = 24;
    data.geometry.x = In(0.2), data.geometry.y = In(0.2);
    // Only paragraph text gets a frame. It runs from 0.2 to 1.8 inches each way, which is 20 to
    // 180 in pixels.
    if (type == OBJ_PARAGRAPH_TEXT) data.geometry.w = In(1.6), data.geometry.h = In(1.6);
    return data;
}

class RenderTextCallbacks : public ::testing::Test {
protected:
    void SetUp() override {
        // Two inches over 200 pixels gives 100 per inch, with the origin at the lower left corner.
        image.SetImageAttributes({{0, In(2), In(2), 0}, kSize, kSize, 1});
        ASSERT_TRUE(image.ConvertToType(1));
        document = new CDrawlibDoc();
        app.AddDocument(document);
    }
    void Place(const NodeData& data) {
        ASSERT_TRUE(model->BeginChanges());
        model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
    }
    // Draws the page afresh; true when any ink shows.
    bool Draw(CDrawlibDoc* viewDocument) {
        // The image is shared by successive draws, so it is painted white first; otherwise ink
        // from an earlier one would count as drawn.
        RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF);
        CNormalDisplay display(model.get(), nullptr, nullptr, &image);
        display.SetPage(model->GetPage(1));
        // Null means the drawing is for no view, and then the application must not be asked
        // anything.
        display.SetViewDocument(viewDocument);
        EXPECT_TRUE(display.StartDisplay(nullptr));
        EXPECT_EQ(display.DoDisplay(nullptr), 1);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (RIPGetPixel(image.GetRaster(), x, y) != RGB(255, 255, 255)) return true;
        return false;
    }

    AnsweringApp app;
    CDrawlibDoc* document = nullptr;
    std::unique_ptr<CDrawModel> model = std::make_unique<CDrawModel>();
    WOffScreenViewImage image;
};

TEST_F(RenderTextCallbacks, AParagraphTextDrawnForAViewShowsAsTheApplicationSays) {
    struct Case {
        const char* what;
        ObjectType type;
        bool forView, answer;
        int questions;
        bool drawn;
    };
    const Case cases[] = {
        {"drawn for no view: nobody is asked", OBJ_PARAGRAPH_TEXT, false, false, 0, true},
        {"out of sight: not drawn", OBJ_PARAGRAPH_TEXT, true, false, 1, false},
        {"in sight: drawn", OBJ_PARAGRAPH_TEXT, true, true, 1, true},
        {"artistic text has no frame to ask about", OBJ_ARTISTIC_TEXT, true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each case leaves exactly one text on the page, so ink and questions can
        // only come from that one.
        model = std::make_unique<CDrawModel>();
        Place(Text(c.type));
        app.answerVisible = c.answer;
        // The counter lives in the fixture's app and would otherwise add up across cases.
        app.visibilityQuestions = 0;
        EXPECT_EQ(Draw(c.forView ? document : nullptr), c.drawn);
        EXPECT_EQ(app.visibilityQuestions, c.questions);
    }
    // The rectangle asked about covers the frame's pixels (20..180 each way).
    EXPECT_LE(app.asked.left, 20);
    // The rectangle is still the one from the third case, as the artistic text after it asks
    // nothing. The checks are one-sided because the reach may be larger than the frame.
    EXPECT_LE(app.asked.top, 20);
    EXPECT_GE(app.asked.right, 180);
    EXPECT_GE(app.asked.bottom, 180);
}

// The reach is found before layout, so it must enclose whatever layout could ink; too small a box
// would let visible text be skipped. Each case pushes ink out of the frame another way: the indent
// of -1.5 inches, say, moves a line's start from 0.2 to -1.3.
TEST(TextFrameReach, HoldsAllTheInkOfAParagraphText) {
    struct Case {
        const char* what;
        std::function<void(TextContent&)> change;
    };
    const Case cases[] = {
        {"plain text", [](TextContent&) {}},
        {"characters raised far", [](TextContent& t) { t.runs = {{2, t.base}}; t.runs[0].attributes.baselineShift = 150; }},
        {"characters moved right", [](TextContent& t) { t.runs = {{1, t.base}}; t.runs[0].attributes.horizontalShift = 250; }},
        {"lines indented out of the frame",
         [](TextContent& t) { t.paragraphs = {ParagraphAttributes()}; t.paragraphs[0].leftIndent = t.paragraphs[0].firstIndent = -In(1.5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodeData text = Text(OBJ_PARAGRAPH_TEXT);
        c.change(text.geometry.text.edit());
        const std::optional<TextExtents::Box> reach = TextFrameReach(text);
        const std::optional<TextExtents> extents = GetTextExtents(text);
        // Both are optional and are dereferenced next, so a missing one must end the test.
        ASSERT_TRUE(reach && extents);
        EXPECT_LE(reach->left, extents->ink.left);
        EXPECT_LE(reach->bottom, extents->ink.bottom);
        EXPECT_GE(reach->right, extents->ink.right);
        EXPECT_GE(reach->top, extents->ink.top);
    }
    NodeData unbounded = Text(OBJ_PARAGRAPH_TEXT);
    unbounded.geometry.h = 0;
    EXPECT_FALSE(TextFrameReach(unbounded)) << "a frame of no height does not end";
    // Artistic text has no frame, so there is no reach to give, which fits with its never being
    // asked about.
    EXPECT_FALSE(TextFrameReach(Text(OBJ_ARTISTIC_TEXT)));
}

TEST_F(RenderTextCallbacks, ATextsLinkEntersTheDocumentsUrlTableOnce) {
    NodeData linked = Text(OBJ_ARTISTIC_TEXT);
    linked.extras.edit().url = L"http://a.example";
    Place(linked);
    // The second text has no link. It must not raise a question of its own, which would make the
    // count 2.
    Place(Text(OBJ_ARTISTIC_TEXT));
    Draw(nullptr);
    EXPECT_EQ(app.urlQuestions, 0) << "not drawn for a view";
    Draw(document);
    Draw(document);
    EXPECT_EQ(app.urlQuestions, 1) << "a URL the table holds is not asked again";
    // Index 0 shows that the URL is the first entry in the document's table.
    EXPECT_EQ(document->GetIntAncPropMgr()->FindURLStringIndex(L"http://a.example"), 0);
}

}  // namespace
