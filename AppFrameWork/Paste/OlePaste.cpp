/*
 * Turns an embedded object in pasted data into one node on the active layer, keeping its storage
 * bytes whole. The checks and the reading of class, link text and size come before the transaction
 * opens, so an early refusal leaves the document as it was. After that, a node that can't be
 * created cancels the transaction, and a created one becomes the sole selection before the
 * transaction is logged.
 */
#include "AppFrameWork/Paste/OlePaste.h"

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/PasteSpecial.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/OleObjects.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "Utilities/ByteReader.h"

using namespace QvoClip;

namespace {

// The descriptor's size in hundredths of a millimetre as document units; none
// when it gives none.
std::optional<std::pair<double, double>> DescriptorSize(const DataObject& data) {
    const Bytes* block = data.GetData(formats::ObjectDescriptor());
    if (!block) return std::nullopt;
    const ByteReader in(std::string_view(reinterpret_cast<const char*>(block->data()), block->size()));
    std::uint32_t cx = 0, cy = 0;
    if (!in.U32(24, cx) || !in.U32(28, cy)) return std::nullopt;
    // Both fields are signed, so a negative extent shows up as such and is refused below along
    // with zero. 2540 by 1270 becomes 254000 by 127000 units.
    const double w = double(std::int32_t(cx)) * 100, h = double(std::int32_t(cy)) * 100;
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    return std::make_pair(w, h);
}

}  // namespace

bool PasteOleObject(CDrawlibDoc* document, const DataPtr& holder, bool link, const std::optional<DocumentPoint>& point) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const std::shared_ptr<const DataObject> data = PasteDataOf(holder);
    const Bytes* embed = data ? data->GetData(formats::EmbedSource()) : nullptr;
    if (!model || !embed) return false;
    const std::string bytes(embed->begin(), embed->end());
    std::string error;
    // The parsed storage is dropped: parsing only proves the bytes readable, and the node is given
    // the bytes themselves.
    if (!CompoundStorage::ReadFromBuffer(bytes, error)) return false;
    const WNodeHandle layer = GetActiveLayer(document);
    if (layer.IsNull() || !layer.IsLayerSelectable()) return false;

    GUID clsid{};
    // Without a whole descriptor the class stays zero and the paste goes on.
    GetClipboardObjectClsid(DataPtr(data), clsid);
    const Bytes* source = link ? data->GetData(formats::LinkSource()) : nullptr;
    const QvoString linkSource = source ? ReadUtf16Text(*source) : QvoString();
    const auto size = DescriptorSize(*data).value_or(std::make_pair(kUnitsPerInch, kUnitsPerInch));
    const DocumentPoint centre = point.value_or(DocumentPoint{0, 0});
    // The point is the middle, so half of each extent comes off: 2000 by 1000 at the origin starts
    // at (-1000, -500).
    const NodeData object = MakeOleObject(bytes, clsid, linkSource, centre.x - size.first / 2,
                                          centre.y - size.second / 2, size.first, size.second);

    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kPaste, L"Paste");
    if (!step) return false;
    const WNodeHandle node = model->CreateNode(layer, object);
    if (node.IsNull()) {
        TRACancelTransaction(step);
        return false;
    }
    model->DeselectAll();
    model->Select(node);
    return TRALogTransaction(step);
}
