/*
 * Checks what CopyObjects does with the ids by which objects refer to each other. LinkedObjects
 * builds a drawing with each kind of link, and the tests copy parts of it into a second document
 * or back into the same one. A reference to an object copied along is turned to the copy. A
 * reference to one left behind is dropped in another document but kept within the same one.
 */
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ObjectCopy.h"
#include "SampleDrawing.h"

namespace {

// A master and its clone, a text frame linked to a second, and a blend
// whose controls are the master and an object left out of the copy.
struct LinkedObjects {
    CDrawlibDoc document;
    WNodeHandle master, clone, frame1, frame2, blend, outsider;

    LinkedObjects() {
        document.OnNewDocument();
        CDrawModel& model = *document.GetDrawModel();
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        master = model.CreateNode(layer, SampleDrawing::Rectangle(0, 0, 10, 10));
        outsider = model.CreateNode(layer, SampleDrawing::Rectangle(50, 0, 10, 10));
        NodeData copy = SampleDrawing::Rectangle(20, 0, 10, 10);
        // References hold object ids and not handles, so the object referred to has to be created
        // first.
        copy.geometry.cloneOf = Id(master);
        clone = model.CreateNode(layer, copy);
        frame1 = model.CreateNode(layer, SampleDrawing::Object(OBJ_PARAGRAPH_TEXT));
        NodeData second = SampleDrawing::Object(OBJ_PARAGRAPH_TEXT);
        second.geometry.text.edit().previousFrame = Id(frame1);
        frame2 = model.CreateNode(layer, second);
        // The two frames name each other, so one link has to wait: the first frame can point
        // forward only once the second has an id.
        model.ModifyData(frame1, [&](NodeData& d) { d.geometry.text.edit().nextFrame = Id(frame2); });
        NodeData effect = SampleDrawing::Object(OBJ_BLEND_GROUP);
        effect.treeType = TREE_LINK_GROUP;
        effect.geometry.link.edit().controls = {Id(master), Id(outsider)};
        blend = model.CreateNode(layer, effect);
        model.EndChanges();
    }
    std::uint32_t Id(const WNodeHandle& node) const { return document.GetDrawModel()->GetData(node)->objectId; }
};

// Takes only nodes the model holds, since the result is dereferenced at once.
const NodeData& Data(const CDrawModel& model, const WNodeHandle& node) { return *model.GetData(node); }

TEST(ObjectCopyTest, CopiesInAnotherDocumentPointAtEachOther) {
    LinkedObjects source;
    CDrawlibDoc target;
    target.OnNewDocument();
    CDrawModel& to = *target.GetDrawModel();
    to.BeginChanges();
    // The copies come back in the order of the list, so copies[0] is the master and copies[4] the
    // blend. The checks below rely on this.
    const auto copies = CopyObjects(*source.document.GetDrawModel(),
                                    {source.master, source.clone, source.frame1, source.frame2, source.blend}, to,
                                    to.GetActiveLayer(), MATRIX::Translation(5, 0));
    to.EndChanges();
    ASSERT_EQ(copies.size(), 5u);
    // The copy's id in the target is what the other copies must name, whatever id the master had
    // in the source.
    const std::uint32_t master = Data(to, copies[0]).objectId;
    EXPECT_EQ(Data(to, copies[1]).geometry.cloneOf, master);
    EXPECT_EQ(Data(to, copies[2]).geometry.text->nextFrame, Data(to, copies[3]).objectId);
    EXPECT_EQ(Data(to, copies[3]).geometry.text->previousFrame, Data(to, copies[2]).objectId);
    // The control that stayed behind is not named in the other document.
    EXPECT_EQ(Data(to, copies[4]).geometry.link->controls, std::vector<std::uint32_t>{master});
    // The move is given to the copy's matrix, and the rectangle's geometry is not involved.
    EXPECT_EQ(Data(to, copies[0]).matrix, MATRIX::Translation(5, 0));
}

TEST(ObjectCopyTest, ACopyInTheSameDocumentKeepsItsReferencesOutside) {
    LinkedObjects drawing;
    CDrawModel& model = *drawing.document.GetDrawModel();
    model.BeginChanges();
    // The master and the outsider are not in the list, so the references to them point outside the
    // copied set.
    const auto copies = CopyObjects(model, {drawing.clone, drawing.blend}, model, model.GetActiveLayer());
    model.EndChanges();
    ASSERT_EQ(copies.size(), 2u);
    // A copy in the same document needs an id of its own, or references by id could not tell it
    // from its source.
    EXPECT_NE(Data(model, copies[0]).objectId, drawing.Id(drawing.clone));
    EXPECT_EQ(Data(model, copies[0]).geometry.cloneOf, drawing.Id(drawing.master));
    // Both controls are kept, in the same order, since both objects still exist in this document.
    EXPECT_EQ(Data(model, copies[1]).geometry.link->controls,
              (std::vector<std::uint32_t>{drawing.Id(drawing.master), drawing.Id(drawing.outsider)}));
}

}  // namespace
