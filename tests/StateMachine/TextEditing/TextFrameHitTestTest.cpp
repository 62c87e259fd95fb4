/*
 * Checks what a device point hits: the kind of text an object would take there, whether the point
 * lies in a text frame or a chain of frames, and whether it is on a column edge. Add puts objects
 * straight into the draw model, and At turns the same pixel coordinates into device points through
 * the view's zoom, so both speak of the same place.
 */
#include "StateMachine/TextEditing/TextFrameHitTest.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "TextEngine/TextFrameGeometry.h"

namespace {

// Positions and sizes in screen pixels at 100 %.
class TextFrameHitTest : public ActiveViewTest {
protected:
    // Whatever the type, the object gets the same rectangular path. The node is created inside a
    // change bracket, without a transaction.
    WNodeHandle Add(ObjectType type, double x, double y, double w, double h, bool closed = true) {
        x = DocUnits::FromScreenPixels(x), y = DocUnits::FromScreenPixels(y);
        w = DocUnits::FromScreenPixels(w), h = DocUnits::FromScreenPixels(h);
        CDrawModel* model = document->GetDrawModel();
        NodeData data;
        data.objectType = type;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        data.geometry.x = (x + w / 2) - (w / 2), data.geometry.y = (y + h / 2) - (h / 2), data.geometry.w = 2 * (w / 2), data.geometry.h = 2 * (h / 2);
        for (auto [px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
            data.geometry.path.edit().push_back({px, py, data.geometry.path.IsEmpty() ? CurveNode::Move : CurveNode::Line});
        // Left open, the path has three sides, and the one from (x, y + h) back to (x, y) is
        // missing.
        if (closed) data.geometry.path.CloseLast();
        data.fill = Fill::Uniform(0xFF0000);
        data.outline = Outline::Solid(DocUnits::FromScreenPixels(1), 0);
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        return node;
    }
    DevicePoint At(double x, double y) const {
        return view->GetZoom().DocumentToDevice({DocUnits::FromScreenPixels(x), DocUnits::FromScreenPixels(y)});
    }
};

}  // namespace

TEST_F(TextFrameHitTest, ShapesBecomeTextInsideOnOutlinesOrOnPaths) {
    Add(OBJ_RECTANGLE, 10, 10, 100, 80);
    Add(OBJ_CURVE, 200, 10, 100, 80, false);  // an open path
    Add(OBJ_CURVE, 400, 10, 30, 30, true);    // a closed curve under half an inch (48 pixels)
    Add(OBJ_CURVE, 500, 10, 50, 50, true);    // a closed curve just over half an inch
    // The centre of the rectangle, (60, 50), gives outline text or inside text by the mode alone.
    // (250, 50) is 40 pixels from the nearest side of the open path and still counts as on it. The
    // curves of 30 and 50 pixels fall on either side of the 48 pixel limit.
    struct Case {
        // Holds pixels in spite of its type; At converts it.
        DocumentPoint at;
        int mode;
        int expected;
    } cases[] = {{{60, 50}, 0, kTextToolOnOutline},     {{60, 50}, kTextToolInsideShape, kTextToolInside},
                 {{250, 50}, 0, kTextToolOnPath},       {{415, 25}, kTextToolInsideShape, kTextToolNothing},
                 {{525, 35}, kTextToolInsideShape, kTextToolInside}, {{800, 500}, 0, kTextToolNothing}};
    for (const Case& c : cases) {
        WNodeHandle node;
        EXPECT_EQ(ClassifyObjectForTextTool(*view, At(c.at.x, c.at.y), c.mode, &node), c.expected)
            << c.at.x << "," << c.at.y << " mode " << c.mode;
        // The handle is set exactly when the answer is not kTextToolNothing.
        EXPECT_EQ(bool(node), c.expected != kTextToolNothing);
    }
    EXPECT_EQ(GetTextToolCursor(*view, At(60, 50), kTextToolInsideShape), L"2179944d-a5d5-53ba-46b2-f824cb9be0b1");
    EXPECT_EQ(GetTextToolCursor(*view, At(250, 50), 0), L"f67fd1da-d3be-1aa8-4a46-681337fe28f6");
    EXPECT_EQ(GetTextToolCursor(*view, At(800, 500), 0), L"b9971970-503f-ea98-46ed-6bcbfac0d5e6");
}

TEST_F(TextFrameHitTest, TheSelectedObjectModeTakesTheFirstSelected) {
    const WNodeHandle box = Add(OBJ_RECTANGLE, 10, 10, 100, 80);
    document->GetDrawModel()->Select(box);
    WNodeHandle node;
    // No object lies at (900, 900), so the answer can come from the selection alone.
    EXPECT_EQ(ClassifyObjectForTextTool(*view, At(900, 900), kTextToolSelectedObject, &node), kTextToolOnOutline);
    EXPECT_EQ(node, box);
}

TEST_F(TextFrameHitTest, APointTwoPixelsOutsideATextFrameIsStillInside) {
    const WNodeHandle text = Add(OBJ_PARAGRAPH_TEXT, 100, 100, 200, 50);
    const DevicePoint corner = At(300, 150);
    const int right = std::max(At(100, 100).x, corner.x);
    // Halfway up the frame, so that just the horizontal distance decides.
    const int y = (At(100, 100).y + corner.y) / 2;
    EXPECT_TRUE(IsPointInTextFrame(*view, text, DevicePoint{right + 2, y}));
    EXPECT_FALSE(IsPointInTextFrame(*view, text, DevicePoint{right + 3, y}));
    EXPECT_EQ(HitTestTextFrames(*view, text, DevicePoint{right, y}), text);
    // Nothing is edited on screen: no edited frame lies anywhere.
    EXPECT_FALSE(IsCurrentEditTextFrame(document));
    // The same point hits when the frame is passed in, as above, but not here, where the frame has
    // to come from an edit session.
    EXPECT_FALSE(FindTextFrameAtPoint(*view, DevicePoint{right, y}));
    // Starts at -1 to show that a miss still writes 0; the column pointer may be null.
    int part = -1;
    EXPECT_EQ(HitTestFrameColumnEdges(*view, DevicePoint{right, y}, &part, nullptr), 0);
    EXPECT_EQ(part, 0);
    // The middles of the top and bottom edges are a paragraph frame's flow handles.
    EXPECT_EQ(IsFrameFlowHandle(document, text, 2), 1);
    EXPECT_EQ(IsFrameFlowHandle(document, text, 6), 1);
    EXPECT_EQ(IsFrameFlowHandle(document, text, 4), 0);
    EXPECT_EQ(IsFrameFlowHandle(nullptr, text, 2), 0);
}

TEST_F(TextFrameHitTest, ChainedFramesAnswerInChainOrderAndSelectedFramesShowTheirColumnEdges) {
    // Two overlapping frames of one chain: the earlier one wins.
    const WNodeHandle first = Add(OBJ_PARAGRAPH_TEXT, 100, 100, 200, 100), second = Add(OBJ_PARAGRAPH_TEXT, 150, 100, 200, 100);
    CDrawModel* model = document->GetDrawModel();
    const std::uint32_t a = model->GetData(first)->objectId, b = model->GetData(second)->objectId;
    model->BeginChanges();
    // A link is stored on both frames, as the other's object id, and both halves change in one
    // bracket.
    model->ModifyData(first, [&](NodeData& d) { d.geometry.text.edit().nextFrame = b; });
    model->ModifyData(second, [&](NodeData& d) { d.geometry.text.edit().previousFrame = a; });
    model->EndChanges();
    // (200, 150) lies in both frames, since they share x from 150 to 300. The earlier one answers
    // even when the later one is passed in.
    EXPECT_EQ(HitTestTextFrames(*view, second, At(200, 150)), first);
    EXPECT_EQ(HitTestTextFrames(*view, first, At(320, 150)), second);
    EXPECT_FALSE(HitTestTextFrames(*view, first, At(500, 150)));
    // The right edge of the selected one-column frame.
    model->Select(first);
    int part = -1, column = -1;
    EXPECT_EQ(HitTestFrameColumnEdges(*view, At(300, 150), &part, &column), 1);
    EXPECT_EQ(part, kColumnEdgeRight);
    EXPECT_EQ(HitTestFrameColumnEdges(*view, At(200, 150), &part, &column), 0);
    // On the text's first character the left edge is the text's: the press places the caret.
    model->BeginChanges();
    model->ModifyData(first, [](NodeData& d) { d.geometry.text.edit().text = L"Word"; });
    model->EndChanges();
    const TextCaretShapes glyph = CaretShapesOf(*model, first, 0, 1);
    ASSERT_EQ(glyph.selection.size(), 1u);
    // Corners 0 and 2 are opposite, so their mean is the middle of the character's height.
    const double middleY = (glyph.selection[0][0].y + glyph.selection[0][2].y) / 2;
    const DevicePoint onText = view->GetZoom().DocumentToDevice({model->GetData(first)->geometry.x, middleY});
    EXPECT_EQ(HitTestFrameColumnEdges(*view, DevicePoint{onText.x + 1, onText.y}, &part, &column), 0);
    // geometry.y is the bottom of the frame, so y = 110 is 10 pixels above the bottom of a frame
    // that reaches up to 200, clear of the single line at the top.
    EXPECT_EQ(HitTestFrameColumnEdges(*view, At(100, 110), &part, &column), 1) << "below the line";
    EXPECT_EQ(part, kColumnEdgeLeft);
}
