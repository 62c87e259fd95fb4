// One drawing holding every kind the selection facts tell apart, for the
// selection analysis and its data source.
#pragma once

#include "DocEngine/CDrawlibDoc.h"
#include "platform/DocEngine/SampleDrawing.h"

struct SelectionScene {
    CDrawlibDoc document;
    WNodeHandle rectangle, second, locked, controlA, controlB, blend, spareA, spareB, otherBlend, bitmapGroup, artistic, paragraph;
    WNodeHandle guide1, guide2, openGroup, emptyGroup, clone, hiddenHolder, shadowControl, shadow;

    SelectionScene() {
        document.OnNewDocument();
        CDrawModel& model = Model();
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        rectangle = model.CreateNode(layer, SampleDrawing::Rectangle(0, 0, 10, 10));
        second = model.CreateNode(layer, SampleDrawing::Rectangle(20, 0, 10, 10));
        NodeData lockedData = SampleDrawing::Rectangle(40, 0, 10, 10);
        lockedData.flags |= NODE_LOCKED;
        locked = model.CreateNode(layer, lockedData);
        controlA = model.CreateNode(layer, Ellipse(0, 50));
        controlB = model.CreateNode(layer, Ellipse(40, 50));
        blend = model.CreateNode(layer, Blend(controlA, controlB));
        spareA = model.CreateNode(layer, Ellipse(0, 70));
        spareB = model.CreateNode(layer, Ellipse(40, 70));
        otherBlend = model.CreateNode(layer, Blend(spareA, spareB));
        bitmapGroup = model.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
        NodeData bitmap = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
        bitmap.geometry.w = bitmap.geometry.h = 10;
        bitmap.geometry.bitmap.edit().pixelWidth = bitmap.geometry.bitmap.edit().pixelHeight = 1;
        bitmap.geometry.bitmap.edit().pixels = {0xff0000ff};
        model.CreateNode(bitmapGroup, bitmap);
        artistic = model.CreateNode(layer, Text(OBJ_ARTISTIC_TEXT));
        paragraph = model.CreateNode(layer, Text(OBJ_PARAGRAPH_TEXT));
        NodeData guide = SampleDrawing::Object(OBJ_GUIDELINE);
        guide1 = model.CreateNode(layer, guide);
        guide.geometry.angle = 90;
        guide2 = model.CreateNode(layer, guide);
        openGroup = model.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
        model.CreateNode(openGroup, SampleDrawing::Rectangle(0, 80, 5, 5));
        emptyGroup = model.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
        NodeData cloneData = SampleDrawing::Rectangle(60, 0, 10, 10);
        cloneData.geometry.cloneOf = Id(rectangle);
        clone = model.CreateNode(layer, cloneData);
        hiddenHolder = model.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
        NodeData hidden = SampleDrawing::Rectangle(0, 90, 5, 5);
        hidden.flags |= NODE_HIDDEN;
        model.CreateNode(hiddenHolder, hidden);
        shadowControl = model.CreateNode(layer, Ellipse(60, 50));
        NodeData shadowData = Blend(shadowControl, shadowControl);
        shadowData.geometry.link.edit() = LinkRecord{LinkRecord::DropShadow, {Id(shadowControl)}, {}, {}};
        shadow = model.CreateNode(layer, shadowData);
        model.EndChanges();
    }

    CDrawModel& Model() { return *document.GetDrawModel(); }
    std::uint32_t Id(const WNodeHandle& node) { return Model().GetData(node)->objectId; }

    void Select(const std::vector<WNodeHandle>& nodes) {
        Model().DeselectAll();
        Model().SelectMany(nodes);
    }

private:
    static NodeData Ellipse(double x, double y) {
        NodeData data = SampleDrawing::Object(OBJ_ELLIPSE);
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = data.geometry.h = 10;
        data.outline = Outline::Solid(0.5, 0x000000);
        return data;
    }
    NodeData Blend(const WNodeHandle& from, const WNodeHandle& to) {
        NodeData data = SampleDrawing::Object(OBJ_BLEND_GROUP);
        data.treeType = TREE_LINK_GROUP;
        data.geometry.link.edit().controls = {Id(from), Id(to)};
        return data;
    }
    static NodeData Text(ObjectType type) {
        NodeData data = SampleDrawing::Object(type);
        data.geometry.text.edit().text = L"Text";
        data.geometry.w = data.geometry.h = 20;
        return data;
    }
};
