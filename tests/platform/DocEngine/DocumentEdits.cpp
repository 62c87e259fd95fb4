/*
 * Turns an `Edit`, a kind and three numbers, into calls on a document, so that long random
 * sequences can be run against the engine. `RandomEdit` draws the kind by weight and fills in the
 * numbers; `Apply` sends each kind to its helper. The helpers look up their targets in the
 * document as it stands at that moment, with the numbers taken modulo what is found. Changes made
 * straight on the model mostly go through `InStep`, which wraps them in a transaction. `Grouped`
 * and `Cancelled` call `Apply` again for their inner edits, while `Undo` and `Redo` do nothing
 * here.
 */
#include "DocumentEdits.h"

#include <gtest/gtest.h>

#include <functional>

#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/DrawStyles.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransformCalls.h"
#include "DocEngine/LayerMoveLogger.h"
#include "DocEngine/TransactionMgr.h"

namespace DocumentEdits {

namespace {

// `MakeObject` answers 0 to 9 with cases and 10 with its default. `Apply` takes the same remainder
// to recognise guidelines (7), blends (8) and groups (10), so a new kind has to be fitted in at
// both places.
constexpr int kObjectKinds = 11;

// Nodes of the document in the order of a walk of its tree.
std::vector<WNodeHandle> Nodes(const CDrawModel& model, const std::function<bool(const NodeData&)>& wanted) {
    std::vector<WNodeHandle> found;
    const WNodeHandle root = model.GetRoot();
    // The walk starts at the root itself, so `wanted` is asked about it too. The order decides
    // what an index means in `PickOf`: the same document and the same number have to give the same
    // node when a sequence is replayed.
    for (WNodeHandle n = root; n; n = model.GetNextInTree(n, root))
        if (wanted(*model.GetData(n))) found.push_back(n);
    return found;
}
std::vector<WNodeHandle> Objects(const CDrawModel& model) {
    return Nodes(model, [](const NodeData& d) { return !IsStructuralTreeType(d.treeType); });
}
std::vector<WNodeHandle> OfTreeType(const CDrawModel& model, TreeNodeType type) {
    return Nodes(model, [type](const NodeData& d) { return d.treeType == type; });
}
// Goes by tree type, so a blend made by `MakeObject` counts as a holder and can get further
// children, while a symbol does not, though its object type is a group.
std::vector<WNodeHandle> Holders(const CDrawModel& model) {
    return Nodes(model, [](const NodeData& d) {
        return d.treeType == TREE_LAYER || d.treeType == TREE_GROUP || d.treeType == TREE_LINK_GROUP;
    });
}
std::vector<WNodeHandle> TextObjects(const CDrawModel& model) {
    return Nodes(model, [](const NodeData& d) { return IsTextObjectType(d.objectType); });
}
// Gives a null handle for an empty list, which also keeps the modulo from dividing by zero.
// Several callers pass that null on to the model or engine without a test; `Group`, `Ungroup`,
// `Reorder` and `Duplicate` stop on it. With three nodes, n = 7 picks index 1.
WNodeHandle PickOf(const std::vector<WNodeHandle>& nodes, std::uint32_t n) {
    return nodes.empty() ? WNodeHandle() : nodes[n % nodes.size()];
}
// A child of the parent to insert before, or null (on top).
WNodeHandle BeforeChild(const CDrawModel& model, const WNodeHandle& parent, std::uint32_t n) {
    std::vector<WNodeHandle> children = model.GetChildren(parent);
    // The extra null makes "on top" one of the choices and keeps the divisor above zero for a
    // parent without children. Two children give three places to insert.
    children.push_back(WNodeHandle());
    return children[n % children.size()];
}
// Page numbers count from 1: with three pages, n = 5 gives 1 + 2 = 3. The document must hold at
// least one page, as the count is the divisor.
int PageNumber(CDrawlibDoc& document, std::uint32_t n) { return 1 + static_cast<int>(n % PAGE_GetNumPages(&document)); }

// The product wraps at 32 bits and its low 24 bits are kept, which sets neighbouring numbers far
// apart: 0 gives 0, 1 gives 0x3779b1.
std::uint32_t Colour(std::uint32_t n) { return (n * 2654435761u) & 0xffffff; }
// Maps n onto the whole numbers from -range to range: with range 9, n = 0 gives -9, 18 gives 9 and
// 19 gives -9 again. The cast must come before the subtraction, or the unsigned result would wrap
// instead of going negative.
double Small(std::uint32_t n, int range) { return static_cast<int>(n % (2 * range + 1)) - range; }

// Builds the object from `v` alone, so the same pair of numbers makes the same object. `y` uses v
// / 7 so that it does not move in step with `x`: v = 130 gives x = 9 - 60 = -51 and y = 18 - 60 =
// -42.
NodeData MakeObject(std::uint32_t kind, std::uint32_t v) {
    const double x = Small(v, 60), y = Small(v / 7, 60);
    switch (kind % kObjectKinds) {
    case 0: {
        NodeData d = SampleDrawing::Rectangle(x, y, 1 + v % 20, 1 + v % 13);
        // A remainder of 0 leaves the corners square; the corner kind comes from the same
        // remainder, so radius and kind are tied together.
        d.geometry.radii.fill(v % 3);
        d.geometry.cornerKind = static_cast<Geometry::CornerKind>(v % 3);
        return d;
    }
    case 1: {
        NodeData d = SampleDrawing::Object(OBJ_ELLIPSE);
        d.geometry.x = x, d.geometry.y = y, d.geometry.w = 3 + v % 9, d.geometry.h = 2 + v % 5;
        d.geometry.arcKind = static_cast<Geometry::ArcKind>(v % 3);
        // Both angles use the same remainder, so the end lies 180 beyond the start whatever `v`
        // is.
        d.geometry.startAngle = v % 90, d.geometry.endAngle = 180 + v % 90;
        d.fill = Fill::Uniform(Colour(v));
        return d;
    }
    case 2: {
        NodeData d = SampleDrawing::Object(OBJ_CURVE);
        // One straight piece followed by one curve: the two control nodes belong to the `Curve`
        // node after them, so these three must stay together and in this order.
        d.geometry.path = std::vector<CurveNode>{{x, y, CurveNode::Move}, {x + 10, y, CurveNode::Line},
                                                 {x + 12, y + 1, CurveNode::Control}, {x + 12, y + 4, CurveNode::Control},
                                                 {x + 10, y + 5, CurveNode::Curve}};
        // Odd values close the path and even ones leave it open, so both sorts turn up.
        if (v % 2) d.geometry.path.CloseLast();
        d.outline = Outline::Solid(0.5, Colour(v));
        return d;
    }
    case 3:
    case 4: {
        NodeData d = SampleDrawing::Object(kind % kObjectKinds == 3 ? OBJ_ARTISTIC_TEXT : OBJ_PARAGRAPH_TEXT);
        // Text is placed by its matrix, unlike the shapes above, which carry their position in the
        // geometry. The geometry gives only the size of the frame.
        d.matrix = MATRIX::Translation(x, y);
        d.geometry.w = 40, d.geometry.h = 20;
        TextContent& text = d.geometry.text.edit();
        // Odd values bring letters beyond ASCII and a line break, even ones a plain single line.
        text.text = v % 2 ? L"Grüße\nzwei Zeilen" : L"text";
        text.base.size = 8 + v % 10;
        return d;
    }
    case 5: {
        NodeData d = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
        d.geometry.x = x, d.geometry.y = y, d.geometry.w = 4, d.geometry.h = 4;
        BitmapContent& bitmap = d.geometry.bitmap.edit();
        bitmap.pixelWidth = 2, bitmap.pixelHeight = 1;
        // Two pixels, to match the width of 2 and height of 1. A colour has 24 bits, so the shift
        // by 8 loses nothing and frees the low byte for 0xff: 0x3779b1 becomes 0x3779b1ff.
        bitmap.pixels = {Colour(v) << 8 | 0xff, 0x000000ff};
        return d;
    }
    case 6: {
        NodeData d = SampleDrawing::Object(OBJ_POLYGON);
        d.geometry.x = x, d.geometry.y = y, d.geometry.w = 6, d.geometry.h = 6;
        // Between 3 and 8 sides, so there is never a polygon with too few corners.
        d.geometry.sides = static_cast<std::uint16_t>(3 + v % 6);
        d.geometry.star = v % 2;
        d.geometry.sharpness = static_cast<std::uint8_t>(v % 100);
        return d;
    }
    case 7: {
        NodeData d = SampleDrawing::Object(OBJ_GUIDELINE);
        d.geometry.x = x, d.geometry.y = y, d.geometry.angle = v % 180;
        return d;
    }
    case 8: {
        NodeData d = SampleDrawing::Object(OBJ_BLEND_GROUP);
        // The tree type is what `Holders` looks at; the object type alone would not let later
        // edits put objects into the blend. The blend is empty here and gets its two members in
        // `Apply`.
        d.treeType = TREE_LINK_GROUP;
        d.geometry.link.edit().kind = LinkRecord::Blend;
        d.geometry.link.edit().settings[L"steps"] = QvoString::Format(L"%u", v % 20);
        return d;
    }
    case 9: {
        NodeData d = SampleDrawing::Object(OBJ_GROUP);
        // With this tree type `Ungroup` and `Holders` pass the node over, although its object type
        // is that of a group.
        d.treeType = TREE_SYMBOL;
        d.geometry.symbol = 1 + v % 5;
        d.matrix = MATRIX::Translation(x, y);
        return d;
    }
    // Reached by remainder 10 only: an empty group, which `Apply` fills.
    default: return SampleDrawing::Object(OBJ_GROUP);
    }
}

// Runs `change` in a transaction of its own (or inside the open one).
void InStep(CDrawlibDoc& document, int type, const wchar_t* name, const std::function<void(CDrawModel&)>& change) {
    TRANSACTION* t = TRACreateTransaction(&document, type, name);
    // When no transaction can be had, `change` is not run at all, so nothing is altered outside a
    // step. The callers are not told.
    if (!t) return;
    change(*document.GetDrawModel());
    TRALogTransaction(t);
}

// Gives a rotation, a scaling, a skew or a mirroring, chosen by `a`; `b` sets the amounts.
MATRIX SomeTransform(std::uint32_t a, std::uint32_t b) {
    switch (a % 4) {
    // Angles run from 15 to 345 in steps of 15, so a rotation never comes out as no turn or a full
    // one.
    case 0: return MATRIX::Rotation(15.0 * (1 + b % 23), Small(b, 20), Small(b / 3, 20));
    // The factors start at 0.5 and never reach zero, which would flatten the object for good. They
    // are drawn apart: b = 9 gives 0.5 + 2 * 0.25 = 1.0 across and 0.5 + 1 * 0.25 = 0.75 down.
    case 1: return MATRIX::Scaling(0.5 + (b % 7) * 0.25, 0.5 + (b / 7 % 5) * 0.25, Small(b, 10), 0);
    // The skew lies between -0.5 and 0.5. When b % 9 is 4 it is 0 and the matrix changes nothing,
    // so a transform without effect is tried as well.
    case 2: return MATRIX::FromRecord(1, 0.125 * Small(b, 4), 0, 0, 1, 0);
    default: return MATRIX::FromRecord(-1, 0, Small(b, 30), 0, 1, 0);  // mirrored
    }
}

Fill SomeFill(std::uint32_t a, std::uint32_t b) {
    switch (a % 4) {
    case 0: return Fill::None();
    case 1: return Fill::Uniform(Colour(b));
    case 2: {
        FountainFill fountain;
        // Types 1 to 4; the value 0 is left out.
        fountain.type = static_cast<FountainFill::Type>(1 + b % 4);
        fountain.angle = b % 360;
        // One stop at each end. Taking b + 1 for the second shifts the colour by a fixed amount
        // that is not zero in 24 bits, so the two ends always differ.
        fountain.stops = {{0, MakeRgbColorSpec(Colour(b))}, {1, MakeRgbColorSpec(Colour(b + 1))}};
        return Fill::Fountain(fountain);
    }
    default: {
        Fill fill;
        fill.kind = FILL_HATCH;
        // The spacing runs from 1 to 3 and so is never zero.
        fill.details.edit().hatch.angle = b % 90, fill.details.edit().hatch.spacing = 1 + b % 3;
        fill.details.edit().hatch.color = MakeRgbColorSpec(Colour(b));
        return fill;
    }
    }
}

Outline SomeOutline(std::uint32_t a, std::uint32_t b) {
    if (a % 4 == 0) return Outline();
    Outline outline = Outline::Solid(0.25 * (1 + b % 8), Colour(b));
    // Remainder 1 keeps a plain solid line; 2 and 3 add dashes and a cap, and only 3 scales with
    // the object.
    if (a % 4 >= 2) {
        OutlineStyle& style = outline.style.edit();
        style.dashes = {2, 1 + double(b % 3)};
        style.cap = static_cast<OutlineStyle::Cap>(b % 3);
        style.scaleWithObject = a % 4 == 3;
    }
    return outline;
}

void ChangeText(TextContent& text, std::uint32_t a, std::uint32_t b) {
    // The position may be the very end of the text, hence the + 1: in a text of length 4, b = 9
    // gives 9 % 5 = 4, behind the last character.
    const size_t at = text.text.length() ? b % (text.text.length() + 1) : 0;
    switch (a % 4) {
    case 0: text.text = text.text.Left(at) + QvoString(L"ab\n") + text.text.Mid(at); break;
    case 1:
        // At the end, or in an empty text, there is no character to take out and the text stays as
        // it is.
        if (at < text.text.length()) text.text = text.text.Left(at) + text.text.Mid(at + 1);
        break;
    case 2: {
        TextRun run;
        // Runs are added behind those already there, and their length of 1 to 4 is not fitted to
        // the text, so after many edits they can cover more characters than the text has.
        run.length = 1 + b % 4;
        run.attributes.bold = b % 2;
        run.attributes.size = 6 + b % 30;
        text.runs.push_back(run);
        break;
    }
    default: {
        ParagraphAttributes paragraph;
        paragraph.alignment = static_cast<ParagraphAttributes::Alignment>(b % 6);
        paragraph.lineSpacing = 80 + b % 60;
        text.paragraphs.push_back(paragraph);
        // This case also changes the base font, so one edit touches both the paragraphs and the
        // character attributes.
        text.base.font = b % 2 ? L"DejaVu Serif" : L"DejaVu Sans";
        break;
    }
    }
}

void Group(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle first = PickOf(Objects(model), edit.a);
    if (!first) return;
    std::vector<WNodeHandle> members{first};
    // Takes up to two following siblings and stops early at the last one. As they are siblings,
    // all members share the parent of `first`, and their order in the stack is kept in the list.
    for (std::uint32_t i = edit.b % 3; i > 0 && model.GetNext(members.back()); --i) members.push_back(model.GetNext(members.back()));
    InStep(document, 3, L"Group", [&](CDrawModel& m) {
        // The group has to be made first: `first` marks its place among the siblings, and that
        // holds only while it is still a child of this parent.
        const WNodeHandle group = m.CreateNode(m.GetParent(first), SampleDrawing::Object(OBJ_GROUP), first);
        m.MoveMany(members, group);
        m.DeselectAll();
        m.Select(group);
    });
}

void Ungroup(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle group = PickOf(OfTreeType(model, TREE_GROUP), edit.a);
    if (!group) return;
    InStep(document, 4, L"Ungroup", [&](CDrawModel& m) {
        // The list must be read before the move, which empties the group; it is needed again for
        // the selection.
        const std::vector<WNodeHandle> members = m.GetChildren(group);
        // Placed before the group, the members take over its place in the stack. They have to be
        // out before the group is deleted, or they would go with it.
        m.MoveMany(members, m.GetParent(group), group);
        m.DeleteNode(group);
        m.SelectMany(members);
    });
}

// Works out the sibling to insert before and then makes one move within the same parent; a null
// `before` means on top.
void Reorder(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle node = PickOf(Objects(model), edit.a);
    if (!node) return;
    const WNodeHandle parent = model.GetParent(node);
    WNodeHandle before;
    switch (edit.b % 4) {
    case 0: break;                                       // to front
    case 1: before = model.GetFirstChild(parent); break;  // to back
    // One up means before the sibling after the next: in A B C, moving A inserts it before C and
    // gives B A C. With fewer than two siblings above, the node goes on top.
    case 2: before = model.GetNext(node) ? model.GetNext(model.GetNext(node)) : WNodeHandle(); break;
    // The lowest node has nothing below it and is named as its own `before`. The same happens in
    // case 1 when the node is already the first child.
    default: before = model.GetPrevious(node) ? model.GetPrevious(node) : node; break;
    }
    InStep(document, 6, L"Order", [&](CDrawModel& m) { m.MoveNode(node, parent, before); });
}

void Select(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const std::vector<WNodeHandle> objects = Objects(model);
    InStep(document, 7, L"Select", [&](CDrawModel& m) {
        switch (edit.a % 4) {
        case 0: m.DeselectAll(); break;
        case 1:
            m.DeselectAll();
            m.Select(PickOf(objects, edit.b));
            break;
        // Reads the selection inside the step, as it stands then; with nothing selected the handle
        // is null.
        case 2: m.Deselect(PickOf(m.GetSelection(), edit.b)); break;
        default: {
            std::vector<WNodeHandle> some;
            // One to four picks, 7 apart in the list, which may meet the same object more than
            // once: with three objects and b = 0 the indexes are 0, 1, 2, 0.
            for (std::uint32_t i = 0; i < 1 + edit.c % 4; ++i) some.push_back(PickOf(objects, edit.b + i * 7));
            m.SelectMany(some);
            break;
        }
        }
    });
}

void Layers(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const std::vector<WNodeHandle> layers = OfTreeType(model, TREE_LAYER);
    const WNodeHandle layer = PickOf(layers, edit.a);
    switch (edit.kind) {
    case Kind::CreateLayer:
        InStep(document, 20, L"New Layer", [&](CDrawModel& m) {
            // The number runs from 0 to the page count inclusive, so 0 is asked for here too,
            // unlike with `PageNumber`. Only ten names exist, so layers with equal names come up.
            m.CreateLayer(m.GetPage(static_cast<int>(edit.a % (m.GetPageCount() + 1))), QvoString::Format(L"L%u", edit.b % 10));
        });
        break;
    case Kind::DeleteLayer: InStep(document, 21, L"Delete Layer", [&](CDrawModel& m) { m.DeleteNode(layer); }); break;
    default: {
        // One value of `c` in three takes a page by number, which may turn out to be the page the
        // layer is on already. `b` then chooses both the page and the place in it.
        const bool otherPage = edit.c % 3 == 0;
        const WNodeHandle page = otherPage ? model.GetPage(PageNumber(document, edit.b)) : model.GetParent(layer);
        InStep(document, 22, L"Layer Order", [&](CDrawModel& m) { m.MoveNode(layer, page, BeforeChild(m, page, edit.b)); });
        break;
    }
    }
}

// Calls the engine's page functions directly, without `InStep`. The page is picked by `a` for all
// kinds, though `AddPage` uses it only when `b` is odd.
void Pages(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const int page = PageNumber(document, edit.a);
    switch (edit.kind) {
    case Kind::InsertPages: InsertPages(&document, page, edit.b % 2, 1 + edit.c % 2); break;
    case Kind::AddPage: PAGE_CreateNode(&document, edit.b % 2 ? model.GetPage(page) : WNodeHandle(), 0, true); break;
    // The count is not cut to the pages that are left: page 3 of 3 with a count of 2 reaches past
    // the end.
    case Kind::DeletePages: LogPageDeleteTransaction(&document, page, 1 + edit.b % 2); break;
    case Kind::MovePage: MovePageTo(&document, page, PageNumber(document, edit.b), edit.c % 2); break;
    // One value in three passes an empty name; the others give P0 to P6, so pages can share a
    // name.
    case Kind::RenamePage: RenamePage(&document, page, edit.b % 3 ? QvoString::Format(L"P%u", edit.b % 7) : QvoString()); break;
    default: {
        PageProperties size;
        size.width = DocUnits::FromInches(1 + edit.b % 11);
        size.height = DocUnits::FromInches(1 + edit.c % 13);
        // Drawn from `b` and not from comparing the sides, so the flag may disagree with which
        // side is longer.
        size.landscape = edit.b % 2;
        LogPageSizeTransaction(&document, edit.a % 4 == 0 ? model.GetRoot() : model.GetPage(page), size);
        break;
    }
    }
}

void Change(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle object = PickOf(Objects(model), edit.a);
    switch (edit.kind) {
    case Kind::Fill:
        InStep(document, 8, L"Fill", [&](CDrawModel& m) { m.ModifyData(object, [&](NodeData& d) { d.fill = SomeFill(edit.b, edit.c); }); });
        break;
    case Kind::Outline:
        InStep(document, 9, L"Outline",
               [&](CDrawModel& m) { m.ModifyData(object, [&](NodeData& d) { d.outline = SomeOutline(edit.b, edit.c); }); });
        break;
    case Kind::Text: {
        // Picked anew among the text objects, since `object` above may be of a kind that has no
        // text.
        const WNodeHandle text = PickOf(TextObjects(model), edit.a);
        InStep(document, 10, L"Edit Text", [&](CDrawModel& m) {
            m.ModifyData(text, [&](NodeData& d) { ChangeText(d.geometry.text.edit(), edit.b, edit.c); });
        });
        break;
    }
    case Kind::Attributes:
        InStep(document, 11, L"Attributes", [&](CDrawModel& m) {
            m.ModifyData(object, [&](NodeData& d) {
                switch (edit.b % 4) {
                // Flips one of the lowest three bits, so the same edit applied twice to an object
                // puts its flags back.
                case 0: d.flags ^= 1u << (edit.c % 3); break;
                case 1: d.lockKind = static_cast<LockKind>(edit.c % 4); break;
                case 2: d.transparency = static_cast<std::uint8_t>(edit.c % 101); break;
                default: d.name = QvoString::Format(L"N%u", edit.c % 5); break;
                }
            });
        });
        break;
    default:
        InStep(document, 12, L"Property", [&](CDrawModel& m) {
            // One value in five sets the property on the root instead of an object. With three
            // keys and four values, edits often overwrite an earlier value or set the same one
            // again.
            m.SetProperty(edit.b % 5 ? object : m.GetRoot(), L"p" + std::to_wstring(edit.b % 3), QvoString::Format(L"%u", edit.c % 4));
        });
        break;
    }
}

}  // namespace

Edit RandomEdit(std::mt19937& random) {
    auto number = [&random] { return static_cast<std::uint32_t>(random()); };
    // Weights: edits of objects most often, history now and then.
    static const std::vector<std::pair<Kind, int>> kWeights = {
        {Kind::Create, 8},       {Kind::Duplicate, 2},    {Kind::Delete, 3},      {Kind::DeleteSelection, 2},
        {Kind::Move, 3},         {Kind::Transform, 3},    {Kind::TransformSelection, 2}, {Kind::Group, 3},
        {Kind::Ungroup, 3},      {Kind::Reorder, 3},      {Kind::MoveToLayer, 2}, {Kind::Fill, 3},
        {Kind::Outline, 2},      {Kind::Text, 3},         {Kind::Attributes, 2},  {Kind::Property, 1},
        {Kind::Style, 1},        {Kind::InsertPages, 2},  {Kind::AddPage, 1},     {Kind::DeletePages, 2},
        {Kind::MovePage, 2},     {Kind::RenamePage, 1},   {Kind::PageSize, 2},    {Kind::CreateLayer, 2},
        {Kind::DeleteLayer, 1},  {Kind::ReorderLayer, 2}, {Kind::Select, 5},      {Kind::ActivatePage, 2},
        {Kind::ActivateLayer, 1}, {Kind::Grouped, 2},     {Kind::Cancelled, 2},   {Kind::Undo, 8},
        {Kind::Redo, 6},
    };
    // Summed from the table once, on the first call, so a weight can be changed there without
    // touching anything else.
    static const int total = [] {
        int sum = 0;
        for (const auto& [kind, weight] : kWeights) sum += weight;
        return sum;
    }();
    int roll = static_cast<int>(number() % total);
    Edit edit;
    for (const auto& [kind, weight] : kWeights) {
        // Each weight takes its share of the roll until it falls below zero: a roll of 0 to 7 is
        // `Create`, while 9 goes to 1 and then to -1 and so is `Duplicate`. As the roll is below
        // the total, a kind is always found.
        if ((roll -= weight) < 0) {
            edit.kind = kind;
            break;
        }
    }
    // The commas fix the order of the draws, so a seed gives the same edits each time. All three
    // are drawn even for kinds that use fewer.
    edit.a = number(), edit.b = number(), edit.c = number();
    if (edit.kind == Kind::Grouped || edit.kind == Kind::Cancelled) {
        for (int i = 1 + static_cast<int>(number() % 3); i > 0; --i) {
            Edit inner;
            // Relies on the order of `Kind`: from `ActivatePage` on stand the kinds that may not
            // be inner edits, so drawn steps are never nested. A new kind that may be one has to
            // be declared before it. A rejected draw has still used up numbers of the generator.
            do inner = RandomEdit(random);
            while (inner.kind >= Kind::ActivatePage);
            edit.inner.push_back(inner);
        }
    }
    return edit;
}

bool ActivatesOutsideHistory(const Edit& edit) { return edit.kind == Kind::ActivatePage || edit.kind == Kind::ActivateLayer; }

void Apply(CDrawlibDoc& document, const Edit& edit) {
    CDrawModel& model = *document.GetDrawModel();
    switch (edit.kind) {
    case Kind::Create:
        InStep(document, 1, L"Create", [&](CDrawModel& m) {
            // A guideline goes into the first child of the master page; all other kinds go into a
            // layer, group or link group chosen by `b`.
            const WNodeHandle parent = edit.a % kObjectKinds == 7 ? m.GetFirstChild(m.GetMasterPage()) : PickOf(Holders(m), edit.b);
            const WNodeHandle node = m.CreateNode(parent, MakeObject(edit.a, edit.c), BeforeChild(m, parent, edit.c));
            // Groups and effects are made with what they hold.
            const std::uint32_t kind = edit.a % kObjectKinds;
            // The members are of kinds 0 and 1, a rectangle and an ellipse, so what is made here
            // goes no deeper than one level.
            if (kind == 8 || kind == 10)
                for (std::uint32_t i = 0; i < 2; ++i) m.CreateNode(node, MakeObject(i, edit.c + i));
            m.DeselectAll();
            m.Select(node);
        });
        break;
    case Kind::Duplicate: {
        const WNodeHandle object = PickOf(Objects(model), edit.a);
        const WNodeHandle layer = PickOf(OfTreeType(model, TREE_LAYER), edit.b);
        if (object)
            InStep(document, 2, L"Duplicate",
                   [&](CDrawModel& m) { CopyObjects(m, {object}, m, layer, MATRIX::Translation(Small(edit.c, 5), 1)); });
        break;
    }
    case Kind::Delete: OBJDeleteObject(&document, PickOf(Objects(model), edit.a)); break;
    case Kind::DeleteSelection:
        InStep(document, 5, L"Delete", [&](CDrawModel& m) {
            for (const WNodeHandle& node : m.GetSelection()) m.DeleteNode(node);
        });
        break;
    case Kind::Move:
        TRFApplyMatrix(&document, PickOf(Objects(model), edit.a), MATRIX::Translation(Small(edit.b, 9), Small(edit.c, 9)));
        break;
    case Kind::Transform: TRFApplyMatrix(&document, PickOf(Objects(model), edit.a), SomeTransform(edit.b, edit.c)); break;
    case Kind::TransformSelection:
        // One matrix serves the whole selection, so its objects keep their places relative to each
        // other.
        InStep(document, 2, L"Transform", [&](CDrawModel& m) { m.TransformMany(m.GetSelection(), SomeTransform(edit.b, edit.c)); });
        break;
    case Kind::Group: Group(document, edit); break;
    case Kind::Ungroup: Ungroup(document, edit); break;
    case Kind::Reorder: Reorder(document, edit); break;
    case Kind::MoveToLayer: LogLayerMoveTo(&document, PickOf(OfTreeType(model, TREE_LAYER), edit.a)); break;
    case Kind::Fill:
    case Kind::Outline:
    case Kind::Text:
    case Kind::Attributes:
    case Kind::Property: Change(document, edit); break;
    case Kind::Style: {
        DrawStyle style;
        style.kind = static_cast<StyleKind>(edit.a % kStyleKindCount);
        style.name = QvoString::Format(L"S%u", edit.b % 4);
        style.definition = QvoString::Format(L"size=%u", edit.c % 50);
        // One value in three names S0 as the base, whether or not such a style has been set; the
        // style may even be S0 itself.
        style.base = edit.c % 3 ? QvoString() : QvoString(L"S0");
        STYSetStyle(&document, style);
        break;
    }
    case Kind::InsertPages:
    case Kind::AddPage:
    case Kind::DeletePages:
    case Kind::MovePage:
    case Kind::RenamePage:
    case Kind::PageSize: Pages(document, edit); break;
    case Kind::CreateLayer:
    case Kind::DeleteLayer:
    case Kind::ReorderLayer: Layers(document, edit); break;
    case Kind::Select: Select(document, edit); break;
    // This and the next case run without `InStep`, which is why `ActivatesOutsideHistory` names
    // both kinds.
    case Kind::ActivatePage: SetActivePageNumber(&document, PageNumber(document, edit.a)); break;
    case Kind::ActivateLayer: model.SetActiveLayer(PickOf(OfTreeType(model, TREE_LAYER), edit.a)); break;
    case Kind::Grouped: {
        CTransactionGrouper group(document.GetTransactionMgr(), L"Grouped");
        // If the group cannot be started, none of the inner edits run.
        if (!group.Start()) break;
        // A command stops when a part of it cancelled the whole group.
        for (const Edit& inner : edit.inner)
            if (document.GetTransactionMgr()->IsOpen()) Apply(document, inner);
        // Asked once more because the last inner edit may have been the one that ended the
        // transaction; there would be nothing left to commit.
        if (document.GetTransactionMgr()->IsOpen()) group.Commit();
        break;
    }
    case Kind::Cancelled: {
        TRANSACTION* t = TRACreateTransaction(&document, 99, L"Cancelled");
        if (!t) break;
        for (const Edit& inner : edit.inner)
            if (document.GetTransactionMgr()->IsOpen()) Apply(document, inner);
        // `t` is used again only while a transaction is still open, as an inner edit may have
        // ended it already.
        if (document.GetTransactionMgr()->IsOpen()) TRACancelTransaction(t);
        break;
    }
    case Kind::Undo:
    case Kind::Redo: break;  // the caller keeps the history
    }
}

std::string Describe(const Edit& edit) {
    // Indexed by the value of `Kind`, so the names must stand in the order of the enum, one for
    // each kind. A kind added in the middle of one list only would shift all the names after it.
    static const char* const kNames[] = {
        "Create",     "Duplicate",   "Delete",     "DeleteSelection", "Move",        "Transform",    "TransformSelection",
        "Group",      "Ungroup",     "Reorder",    "MoveToLayer",     "Fill",        "Outline",      "Text",
        "Attributes", "Property",    "Style",      "InsertPages",     "AddPage",     "DeletePages",  "MovePage",
        "RenamePage", "PageSize",    "CreateLayer", "DeleteLayer",    "ReorderLayer", "Select",      "ActivatePage",
        "ActivateLayer", "Grouped",  "Cancelled",  "Undo",            "Redo",
    };
    // Inner edits follow in braces, written by the same function: "Grouped 5 6 7 { Fill 1 2 3;
    // Move 4 5 6 }".
    std::string text = std::string(kNames[static_cast<int>(edit.kind)]) + " " + std::to_string(edit.a) + " " +
                       std::to_string(edit.b) + " " + std::to_string(edit.c);
    if (!edit.inner.empty()) {
        text += " {";
        for (size_t i = 0; i < edit.inner.size(); ++i) text += (i ? "; " : " ") + Describe(edit.inner[i]);
        text += " }";
    }
    return text;
}

}  // namespace DocumentEdits
