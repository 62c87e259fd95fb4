/*
 * Stores a fill or outline by wrapping it in a one-rectangle drawing and sending that through the
 * native XML writer. Reading runs the native reader and accepts the result only if the active
 * layer holds exactly one rectangle. Fills and outlines share both paths; the part not asked for
 * is a default value when writing and is dropped when reading.
 */
#include "DocEngine/FillOutlineBytes.h"

#include "DocEngine/NativeXml.h"

namespace {

std::string HolderToBytes(const Fill& fill, const Outline& outline) {
    CDrawModel model;
    NodeData holder;
    holder.objectType = OBJ_RECTANGLE;
    holder.geometry.w = holder.geometry.h = 1;
    holder.fill = fill;
    holder.outline = outline;
    model.AppendLoaded(model.GetActiveLayer(), holder);
    // Layers are made with fresh identifiers; fixed ones make equal fills
    // give equal bytes.
    model.BeginChanges();
    // Counts on across pages, so the layers get 1, 2, 3 and stay distinct within the drawing.
    std::uint32_t number = 0;
    for (const WNodeHandle& page : model.GetChildren(model.GetRoot()))
        for (const WNodeHandle& layer : model.GetChildren(page))
            model.ModifyData(layer, [&](NodeData& data) { data.layerId = GUID{++number, 0, 0, {}}; });
    model.EndChanges();
    return DrawModelToXml(model, NativeDocumentInfo());
}

std::optional<NodeData> HolderFromBytes(std::string_view bytes, std::string* error) {
    NativeXmlReadResult read = DrawModelFromXml(bytes);
    const char* why = nullptr;
    // A copy, because the node's data belongs to `read.model`, which is gone once this returns.
    std::optional<NodeData> found;
    if (!read.model) {
        if (error) *error = read.error;
        return std::nullopt;
    }
    const WNodeHandle layer = read.model->GetActiveLayer();
    const WNodeHandle first = read.model->GetFirstChild(layer);
    if (layer.IsNull() || first.IsNull() || !read.model->GetNext(first).IsNull())
        why = "not one object";
    else if (const NodeData* data = read.model->GetData(first); data && data->objectType == OBJ_RECTANGLE)
        found = *data;
    else
        why = "not a rectangle";
    if (why && error) *error = why;
    return found;
}

}  // namespace

std::string FillToBytes(const Fill& fill) { return HolderToBytes(fill, Outline()); }

std::string OutlineToBytes(const Outline& outline) { return HolderToBytes(Fill(), outline); }

// Only the rectangle is checked, so bytes from OutlineToBytes also pass and give a default fill.
std::optional<Fill> FillFromBytes(std::string_view bytes, std::string* error) {
    std::optional<NodeData> holder = HolderFromBytes(bytes, error);
    if (!holder) return std::nullopt;
    return holder->fill;
}

std::optional<Outline> OutlineFromBytes(std::string_view bytes, std::string* error) {
    std::optional<NodeData> holder = HolderFromBytes(bytes, error);
    if (!holder) return std::nullopt;
    return holder->outline;
}
