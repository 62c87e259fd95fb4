// The drawing kept in a compound-file storage: created, loaded and saved
// with its extents beside it, in the native form (the native document in
// the data stream) or the exchange form (native bytes in the exchange
// stream). While a storage is loaded or created no listener sees the
// half-built document.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "AppFrameWork/QZApp/EventSuppressionScope.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/OleStorageIO.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/HResult.h"

namespace {

GUID& ExchangeClsid() {
    static GUID clsid{};
    return clsid;
}

// A centre this close to the origin is left where it is.
constexpr std::int64_t kCentreTolerance = 10;
// The square of a new embedding: three inches across, centred.
constexpr EmbeddedStreams::Extents kDefaultExtents{-381000, 381000, 381000, -381000};

bool ReadExchangeStream(CDrawlibDoc& document, const std::string& bytes) {
    std::unique_ptr<CDrawModel> model = WIOReadDrawingFromBuffer(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    if (!model) return false;
    document.ResetDrawing(std::move(model));
    return true;
}

// The objects of every page, the master page's too; guidelines are not
// part of the drawing's area.
std::vector<WNodeHandle> DrawingObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    for (int page = 0; page <= model.GetPageCount(); ++page)
        for (const WNodeHandle& layer : model.GetChildren(page == 0 ? model.GetMasterPage() : model.GetPage(page)))
            for (const WNodeHandle& object : model.GetChildren(layer))
                if (const NodeData* data = model.GetData(object); data && data->objectType != OBJ_GUIDELINE)
                    objects.push_back(object);
    return objects;
}

std::optional<DrawBox> DrawingArea(const CDrawModel& model) {
    std::optional<DrawBox> area;
    for (const WNodeHandle& object : DrawingObjects(model))
        if (const auto box = SubtreeWorldBounds(model, object)) area = area ? UnionOf(*area, *box) : *box;
    return area;
}

std::int32_t Clamp32(double value) {
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return std::int32_t(std::llround(value));
}

}  // namespace

const GUID& WQZDoc::GetYwlOleClsid() { return ExchangeClsid(); }
void WQZDoc::SetYwlOleClsid(const GUID& clsid) { ExchangeClsid() = clsid; }

bool WQZDoc::IsExchangeOleClass() const {
    return ExchangeClsid() != GUID_NULL && m_instanceClsid == ExchangeClsid();
}

void WQZDoc::OnNewEmbedding(std::shared_ptr<CompoundStorage::Storage> storage) {
    if (!storage) return;
    m_extents = kDefaultExtents;
    {
        EventSuppressionScope quiet(true, EventSuppressionScope::DeepFreeze::On);
        OnNewDocument();
    }
    m_rootStorage = storage;
    if (IsExchangeOleClass() && storage->HasStream(EmbeddedStreams::kBudiStream)) {
        OnOpenEmbedding(storage, std::string());
        return;
    }
    SetPathName(QvoString(), false);
    m_embedded = true;
    // A new storage-based drawing is not yet in its storage.
    SetModifiedFlag(true);
}

HRESULT WQZDoc::OnOpenEmbedding(std::shared_ptr<CompoundStorage::Storage> storage, const std::string& name) {
    if (!storage) return E_FAIL;
    const bool itemStorage = EmbeddedStreams::IsItemStorageName(name);
    m_embedded = !itemStorage;
    bool read = false;
    bool converted = false;
    {
        EventSuppressionScope quiet(true, EventSuppressionScope::DeepFreeze::On);
        StartInhibitPainting();
        OnNewDocument();
        if (!itemStorage) m_rootStorage = storage;
        if (IsExchangeOleClass()) {
            const std::string* budi = storage->Stream(EmbeddedStreams::kBudiStream);
            read = budi && ReadExchangeStream(*this, *budi);
        } else {
            read = ReadEmbeddedDocStreams(this, *storage, converted) == 1;
        }
        // Painting goes on whether the drawing was read or not: a failed
        // load must not leave the views frozen.
        EndInhibitPainting();
    }
    if (!read) return E_FAIL;
    SetPathName(QvoString(), false);

    if (const auto stored = EmbeddedStreams::ReadExtents(*storage)) {
        m_extents = *stored;
    } else {
        ComputeAndCentreExtents();
    }
    SetModifiedFlag(converted || itemStorage);
    return S_OK;
}

HRESULT WQZDoc::OnSaveEmbedding(std::shared_ptr<CompoundStorage::Storage> storage) {
    if (!storage && !m_sameAsLoad) return E_FAIL;
    ComputeAndCentreExtents();
    const std::shared_ptr<CompoundStorage::Storage> remembered = m_rootStorage;
    if (!m_sameAsLoad) m_rootStorage = storage;
    if (!m_rootStorage) {
        m_rootStorage = remembered;
        return E_FAIL;
    }
    // The storage keeps the drawing, not the edit levels open on it.
    if (CDrawModel* model = GetDrawModel(); model && GetEditContentsLevel(*model) >= 0) {
        model->BeginChanges();
        while (CloseEditContentsLevel(*model)) {
        }
        model->EndChanges();
    }
    if (CTransactionMgr* transactions = GetTransactionMgr()) transactions->ClearHistory();

    int written = WIO_BAD_ARGUMENT;
    if (IsExchangeOleClass()) {
        std::vector<unsigned char> bytes;
        written = GetDrawModel() ? WIOWriteDrawingToBuffer(*GetDrawModel(), bytes) : WIO_BAD_ARGUMENT;
        if (written == WIO_OK) m_rootStorage->streams[EmbeddedStreams::kBudiStream].assign(bytes.begin(), bytes.end());
    } else {
        written = WIOWriteTuzmarOLE2Storage(this, *m_rootStorage);
    }
    if (written == WIO_OK) EmbeddedStreams::WriteExtents(*m_rootStorage, m_extents);
    m_rootStorage = remembered;
    return written == WIO_OK ? S_OK : E_FAIL;
}

void WQZDoc::ComputeAndCentreExtents() {
    CDrawModel* model = GetDrawModel();
    const auto area = model ? DrawingArea(*model) : std::nullopt;
    if (!area) return;
    auto extentsOf = [](const DrawBox& box) {
        return EmbeddedStreams::Extents{Clamp32(box.minX), Clamp32(box.maxY), Clamp32(box.maxX), Clamp32(box.minY)};
    };
    m_extents = extentsOf(*area);
    // Integer halves of the extents, as they are stored.
    const std::int64_t cx = std::int64_t(m_extents.left) + (std::int64_t(m_extents.right) - m_extents.left) / 2;
    const std::int64_t cy = std::int64_t(m_extents.bottom) + (std::int64_t(m_extents.top) - m_extents.bottom) / 2;
    if (std::llabs(cx) <= kCentreTolerance && std::llabs(cy) <= kCentreTolerance) return;
    const bool moved = LogChangeInOneStep(*this, TransactionKind::kMove, [&](CDrawModel& m) {
        const std::vector<WNodeHandle> objects = DrawingObjects(m);
        m.ReplaceSelection(objects);
        return !objects.empty() && m.TransformMany(objects, MATRIX::Translation(double(-cx), double(-cy))) > 0;
    });
    if (!moved) return;
    if (const auto again = DrawingArea(*model)) m_extents = extentsOf(*again);
}
