/*
 * Supplies a sample object for an effect preview by copying it out of a preset file.
 * CreatePresetObject first checks the document and the kind, then looks for the kind in m_cache;
 * on a miss it reads the file into a private document and stores that. Hit or miss, FindSample
 * then picks the object and CopyObjects places a copy in the active layer. Failed reads are not
 * cached, so the next request tries the file again. Once ForgetDocument has run, requests answer
 * null before they reach the cache.
 */
#include "services/Presets/SpNodeManager.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectCopy.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "services/Presets/DrawPresetManager.h"

namespace {

constexpr const wchar_t* kSampleFile = L"Samples.pxa";

// The range test relies on the three kinds being consecutive: 1 to 3 pass, 0 and 4 do not.
bool IsEffectKind(std::uint32_t kind) { return kind >= kEffectDropShadow && kind <= kEffectExtrude; }

// Whether the effect can take the object: any drawn object for a shadow; a
// vector shape (no bitmap) for a contour or an extrusion. Guidelines never.
bool Qualifies(const CDrawModel& model, const WNodeHandle& node, std::uint32_t kind) {
    const NodeData* data = model.GetData(node);
    if (!data || (data->treeType != TREE_OBJECT && data->treeType != TREE_GROUP)) return false;
    // Must come before the kind test, which would otherwise accept a guideline for a shadow.
    if (data->objectType == OBJ_GUIDELINE) return false;
    return kind == kEffectDropShadow || data->objectType != OBJ_BITMAP_IMAGE;
}

// The first suitable object of the pages and layers under `node`, in order.
WNodeHandle FindSample(const CDrawModel& model, const WNodeHandle& node, std::uint32_t kind) {
    for (const WNodeHandle& child : model.GetChildren(node)) {
        const int type = child.GetTreeNodeType();
        // Only pages and layers are searched inside; a group is judged as a whole, so its members
        // are never returned on their own.
        if (type == TREE_PAGE || type == TREE_LAYER) {
            if (WNodeHandle found = FindSample(model, child, kind)) return found;
        } else if (Qualifies(model, child, kind)) {
            return child;
        }
    }
    return WNodeHandle();
}

}  // namespace

QvoString GetPresetFolderPath(std::uint32_t kind) {
    if (!IsEffectKind(kind)) return QvoString();
    const QvoString folder = GetPresetKindFolder(kind);
    return folder.IsEmpty() ? QvoString() : SystemIO::Path::Combine(folder, kSampleFile);
}

QvoUtils::comlike_ptr<CSpNodeManager> CSpNodeManager::Create(CDrawlibDoc* document) {
    return QvoUtils::comlike_ptr<CSpNodeManager>(new CSpNodeManager(document));
}

CSpNodeManager::CSpNodeManager(CDrawlibDoc* document) : m_document(document) {}
CSpNodeManager::~CSpNodeManager() = default;

HRESULT CSpNodeManager::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDrawPresetUtils) {
        *object = static_cast<IDrawPresetUtils*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CSpNodeManager::AddRef() { return ++m_references; }

ULONG CSpNodeManager::Release() {
    // The new count is kept in a local because the member no longer exists after the delete.
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
}

WNodeHandle CSpNodeManager::CreatePresetObject(std::uint32_t kind) {
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    // Tested before the cache, so no file is read when the copy would have nowhere to go or no
    // open step to belong to.
    if (!model || !IsEffectKind(kind) || !model->IsRecording() || !model->GetData(model->GetActiveLayer()))
        return WNodeHandle();
    auto cached = m_cache.find(kind);
    if (cached == m_cache.end()) {
        const QvoString path = GetPresetFolderPath(kind);
        if (path.IsEmpty() || !SystemIO::File::Exists(path)) return WNodeHandle();
        auto sample = std::make_unique<CDrawlibDoc>();
        // The native reader checks the file; a damaged one yields nothing.
        if (WIOReadTuzmarFile(sample.get(), path) != WIO_OK || !sample->GetDrawModel()) return WNodeHandle();
        const CDrawModel& read = *sample->GetDrawModel();
        // Only drawings with a suitable object enter the cache, so the search after a cache hit
        // has something to find.
        if (FindSample(read, read.GetRoot(), kind).IsNull()) return WNodeHandle();
        cached = m_cache.emplace(kind, std::move(sample)).first;
    }
    const CDrawModel& from = *cached->second->GetDrawModel();
    // The cache holds the whole drawing and no handle, so the object is looked up again for each
    // request.
    const WNodeHandle sample = FindSample(from, from.GetRoot(), kind);
    const std::vector<WNodeHandle> copies = CopyObjects(from, {sample}, *model, model->GetActiveLayer());
    return copies.empty() ? WNodeHandle() : copies.front();
}

void CSpNodeManager::DeleteCachedPresetObjects() { m_cache.clear(); }

void CSpNodeManager::ForgetDocument() noexcept {
    m_document = nullptr;
    m_cache.clear();
}
