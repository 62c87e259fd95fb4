/*
 * Gives the effects library access to the document: pixels, transactions, styles and the view.
 * BindTargets comes first, since it chooses the document, the view, the current object m_node and
 * the list m_nodes that the other methods work on. Pixel queries go through MaskedOriginal or the
 * working object, which is filled at first need. A change runs from BeginEffectTransaction through
 * CommitEffect to EndEffectTransaction, with the open transactions kept as a stack of pairs. The
 * view methods convert between image pixels, document units and view pixels.
 */
#include "dockers/BitmapEffects/WBitmapFXServices.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "CommonUtil/Units.h"
#include "DocEngine/ApplicationStyleManager.h"
#include "DocEngine/BitmapBaseImage.h"
#include "DocEngine/BitmapEffectSteps.h"
#include "DocEngine/BitmapMask.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ConvertToBitmap.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectColours.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/FeatureUse.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Effects/Checkerboard.h"
#include "Effects/EffectQueue.h"
#include "Effects/LinkedBitmaps.h"
#include "Filter/BitmapCodec.h"
#include "Filter/WDrawFilterManager.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/MessageBox.h"
#include "Graphics/GraphicsEngines.h"
#include "MFC/ModuleState.h"
#include "Math/Units.h"
#include "Raster/BitmapModes.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"
#include "dockers/EffectsPreferences.h"
#include "find/BitmapEffects/BitmapEffectStyleCallbacks.h"
#include "objectmanager/LinkedObjectQueries.h"
#include "snapping/NodeEdit/NodeDisplayPreferences.h"

namespace {

// Effects that change colours of objects other than bitmaps.
bool IsColorEffect(int code) {
    for (int colorCode : {6, 19, 47, 56, 86, 141})
        if (code == colorCode) return true;
    return false;
}

bool IsBitmapData(const NodeData& data) { return data.treeType == TREE_OBJECT && data.objectType == OBJ_BITMAP_IMAGE; }

bool IsAcceptableColor(const CLR_COLORSPEC& color, bool allModels) { return allModels || color.model == CLR_MODEL_RGB; }

// With `allModels` false, a single colour that is not RGB is enough to refuse the object.
bool AreColorsAcceptable(const NodeData& data, bool allModels) {
    return EveryObjectColour(data, [&](const CLR_COLORSPEC& color) { return IsAcceptableColor(color, allModels); });
}

// Without an application the answer is no, so RGB colours alone pass.
bool AllowsAllColorModels() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app && app->GetAppPrefs().GetAllowAllColorModels();
}

// Import paths are bounded like the file system's.
constexpr size_t kLongestImportPath = 4096;

// Raster resolution (dots per 1000 m) in dots per inch.
double RasterDpi(int resolution) { return resolution * 0.0254 / 1000.0; }

// Takes over `image` and destroys what was held. `image` must therefore not be the held raster
// itself, and pointers to the old one handed out earlier are dead afterwards.
void Replace(RIPSampleImage*& held, RIPSampleImage* image) {
    RIPDestroyImage(held);
    held = image;
}

}  // namespace

// AfxOleLockApp raises MFC's count of live objects, which keeps the application from shutting down
// under them. Each constructor's lock is matched by one unlock in the destructor.
WBitmapFXObject::WBitmapFXObject() { AfxOleLockApp(); }
WBitmapFXObject::~WBitmapFXObject() { AfxOleUnlockApp(); }

WBitmapFXServices::WBitmapFXServices() : m_threadPool(WQZApp::GetThreadPool()) { AfxOleLockApp(); }

WBitmapFXServices::~WBitmapFXServices() {
    AfxOleUnlockApp();
    // A run still open is cancelled, so the document does not keep half an effect when the
    // services go away.
    if (!m_transactions.empty()) CloseTransaction(false);
    RIPDestroyImage(m_converted);
    RIPDestroyImage(m_convertedAlpha);
    RIPDestroyImage(m_maskedOriginal);
    RIPDestroyImage(m_maskedAlpha);
}

// Works for instances made with `new`, as the factory at the end of the services does. The pointer
// must not be used after this call.
void WBitmapFXServices::Release() { delete this; }

// Null when there is no document or no model, or when the model has no data for m_node. Callers
// take null as "no current object".
const NodeData* WBitmapFXServices::CurrentData() const {
    return m_document && m_document->GetDrawModel() ? m_document->GetDrawModel()->GetData(m_node) : nullptr;
}

// The node that carries the pixels: the object itself when it is a bitmap, otherwise the first
// child of its linked effect group. An object with no such group gives an empty handle.
WNodeHandle WBitmapFXServices::GetImageNode() const {
    const NodeData* data = CurrentData();
    if (!data) return WNodeHandle();
    if (IsBitmapData(*data)) return m_node;
    const WNodeHandle group = LNKGetPluginEffectLinkGroup(m_node);
    return group ? m_document->GetDrawModel()->GetFirstChild(group) : WNodeHandle();
}

// The bitmap as it was under its mask, or null when that does not apply; callers then fall back on
// the working object. A working type rules it out, because this raster is not converted. Each
// successful call builds both rasters anew and destroys the previous pair, so a pointer from here
// lasts until the next such call, including one made through GetImageRect or GetImageType. On
// null, `alpha` is not written.
const RIPSampleImage* WBitmapFXServices::MaskedOriginal(const RIPSampleImage** alpha) {
    const NodeData* data = CurrentData();
    if (m_workingType || !data || !IsBitmapData(*data) || !HasOriginalBitmapWithMask(*data)) return nullptr;
    RIPSampleImage* mask = nullptr;
    Replace(m_maskedOriginal, BMPGetOriginalBitmapWithMask(*data, &mask));
    Replace(m_maskedAlpha, mask);
    if (alpha) *alpha = m_maskedAlpha;
    return m_maskedOriginal;
}

// Filled once and then returned as it stands, so the pointers taken from it refer to the same
// object from call to call. The type check on the early path is needed because SetWorkingImageType
// merely stores the type and may be called after the filling.
WBitmapFXObject& WBitmapFXServices::GetWorkingObject() {
    if (m_working.GetOriginalImage()) {
        // A working type set after the object was filled converts it too.
        if (m_workingType && RIPGetImageType(m_working.GetOriginalImage()) != int(m_workingType))
            m_working.ConvertOriginalImage(int(m_workingType));
        return m_working;
    }
    // With no object to work on, a checkerboard of 100 by 100 pixels stands in as the image,
    // without alpha.
    if (m_noNode) {
        m_working.Initialize(RIPCreateTransparencyCheckerboard(100, 100), nullptr);
    } else if (const NodeData* data = m_document ? m_document->GetDrawModel()->GetData(GetImageNode()) : nullptr) {
        const BitmapContent& bitmap = data->geometry.bitmap.get();
        m_working.Initialize(UDIIMGGetBaseImage(bitmap), UDIIMGGetBaseAlpha(bitmap));
    }
    if (m_workingType) m_working.ConvertOriginalImage(int(m_workingType));
    return m_working;
}

// Decides by the kind of object. A group needs a colour effect and children that all pass, nested
// groups being checked by recursion. Another object that is not a bitmap needs a colour effect and
// colours in an accepted model.
bool WBitmapFXServices::IsNodeValidForEffect(CDrawlibDoc* document, const WNodeHandle& node, int code) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return false;
    if (data->objectType == OBJ_GROUP && data->treeType == TREE_GROUP) {
        if (!IsColorEffect(code)) return false;
        // Every child must take the effect; a bitmap among them keeps the
        // whole group out, and so does an empty group.
        const std::vector<WNodeHandle> children = model->GetChildren(node);
        if (children.empty()) return false;
        for (const WNodeHandle& child : children) {
            const NodeData* childData = model->GetData(child);
            if (!childData || IsBitmapData(*childData) || !IsNodeValidForEffect(document, child, code)) return false;
        }
        return true;
    }
    // For a bitmap the effect code plays no part, which is why GetImageType can ask with -1. A
    // bitmap linked to an outside file or in DeviceN colour is refused.
    if (IsBitmapData(*data)) return data->geometry.bitmap->linkedFile.IsEmpty() && !IsDeviceNBitmap(*data);
    if (!IsColorEffect(code)) return false;
    return AreColorsAcceptable(*data, AllowsAllColorModels());
}

// Takes the given document, or the active one when none is given. Fails without a document and its
// model, and also when an object is wanted but neither `node` nor the selection provides one. With
// `noNode` both m_node and m_nodes stay empty and the call succeeds.
HRESULT WBitmapFXServices::BindTargets(IDrawDocComponent* document, bool noNode, const WNodeHandle* node) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    m_document = document ? document->GetDrawlibDoc() : app ? app->GetActiveDocument() : nullptr;
    m_view = m_document ? m_document->GetActiveView() : app ? app->GetActiveView() : nullptr;
    m_noNode = noNode;
    if (!m_document || !m_document->GetDrawModel()) {
        m_document = nullptr;
        return E_FAIL;
    }
    CDrawModel& model = *m_document->GetDrawModel();
    m_nodes.clear();
    m_node = WNodeHandle();
    if (!noNode) {
        const std::vector<WNodeHandle> selection = model.GetSelection();
        // An explicit node wins over the selection. It sets m_node alone: m_nodes below is still
        // gathered from the selection.
        m_node = node && *node ? *node : selection.empty() ? WNodeHandle() : selection.front();
        for (const WNodeHandle& selected : selection) {
            const NodeData* data = model.GetData(selected);
            if (!data) continue;
            if (data->treeType == TREE_OBJECT || data->treeType == TREE_GROUP) {
                m_nodes.push_back(selected);
            } else if (data->treeType == TREE_LINK_GROUP) {
                // A selected link group stands for its control object. The search skips a control
                // already listed, since a second entry would have it handled twice.
                const WNodeHandle control = ObjectManager::GetControlNodeOf(selected);
                if (control && std::find(m_nodes.begin(), m_nodes.end(), control) == m_nodes.end()) m_nodes.push_back(control);
            }
        }
    }
    const NodeData* current = CurrentData();
    // Depends on the current object, so it has to follow the choice of m_node. Objects other than
    // bitmaps do not multitask, whatever the preference says.
    m_multitasking = current && IsBitmapData(*current) && app && app->GetAppPrefs().GetMultiTasking();
    // Every document has a filter manager here; the handle is taken and given back at once.
    m_hasFilterManager = true;
    if (noNode) return S_OK;
    return m_node ? S_OK : E_FAIL;
}

// Sorts every listed object into 0 (a valid bitmap), 2 (another valid object, or a valid bitmap
// under a strict code) or 1 (not valid for the effect itself). One refused object makes the whole
// answer FX_APPLY_NONE. If all agree, their common number is returned, otherwise FX_APPLY_MIXED. A
// bitmap and a recoloured curve give 0 and 2, hence mixed.
int WBitmapFXServices::CanApplyEffect(int code) {
    if (!m_document || code == -1) return FX_APPLY_NONE;
    if (m_nodes.empty()) return m_noNode ? FX_APPLY_MIXED : FX_APPLY_NONE;
    const bool strict = code == 113 || code == 68;
    const auto* document = dynamic_cast<WQZDoc*>(m_document);
    const bool kind27 = document && document->GetSelectionInfo() && document->GetSelectionInfo()->AnySelectedIsType27();
    // IsStackedEffectApplicable and GetImageRect look at m_node, so the loop points it at each
    // object in turn. Each way out after this must put it back.
    const WNodeHandle saved = m_node;
    int result = -1;
    for (const WNodeHandle& node : m_nodes) {
        m_node = node;
        const NodeData* data = CurrentData();
        const bool valid = !kind27 && IsNodeValidForEffect(m_document, node, code);
        int r = 1;
        if (valid) r = data && IsBitmapData(*data) && !strict ? 0 : 2;
        bool refused = false;
        // A bitmap needs pixels to work on as well as a style that takes the effect. An invalid
        // object may still pass through its style, but not under a strict code. Class 2 has no
        // further test.
        if (r == 0) {
            RIPRect rect;
            refused = !IsStackedEffectApplicable() || GetImageRect(&rect) != S_OK || rect.IsEmpty();
        } else if (r == 1) {
            refused = strict || !IsStackedEffectApplicable();
        }
        if (refused) {
            m_node = saved;
            return FX_APPLY_NONE;
        }
        // -1 marks the first object. Once two classes differ the result stays mixed, whatever
        // follows.
        result = result < 0 ? r : result != r ? FX_APPLY_MIXED : result;
    }
    m_node = saved;
    return result;
}

// Opens two nested groups and pushes them as one pair. If the inner one cannot be made the outer
// is cancelled, so m_transactions holds complete pairs and CloseTransaction can close both halves
// without checking.
bool WBitmapFXServices::OpenTransaction() {
    TRANSACTION* outer = TRACreateTransaction(m_document, TransactionKind::kGroup);
    if (!outer) return false;
    TRANSACTION* inner = TRACreateTransaction(m_document, TransactionKind::kGroup);
    if (!inner) {
        TRACancelTransaction(outer);
        return false;
    }
    m_transactions.push_back({outer, inner});
    return true;
}

// 0 means unknown, when the document is no WQZDoc. Callers put 300 in its place.
int WBitmapFXServices::DocumentDpi() const {
    const auto* document = dynamic_cast<WQZDoc*>(m_document);
    return document ? DpiFromResolution(document->GetDocPrefs().GetResolutionX()) : 0;
}

// The node must be a bitmap with data in the model: its content is used here without a check.
// BeginEffectTransaction sees to that before calling.
PxaCore::ConvertToBitmap WBitmapFXServices::ResamplingSettings(const WNodeHandle& node) const {
    PxaCore::ConvertToBitmap settings;
    int dpi = DocumentDpi();
    const NodeData* data = m_document->GetDrawModel()->GetData(node);
    const BitmapContent& bitmap = data->geometry.bitmap.get();
    // The bitmap's own resolution as sized on the page, when it is lower.
    const BitmapDpi sized = BitmapResolutionAsSized(*data, WorldMatrixOf(*m_document->GetDrawModel(), node));
    // The weaker axis counts. With the document at 300 dpi, a bitmap sized to 150 by 200 is
    // redrawn at 150, while one at 600 is redrawn at 300. If neither resolution is known, 300 is
    // used.
    const int own = int(std::min(std::lround(sized.x), std::lround(sized.y)));
    if (own > 0 && (dpi <= 0 || own < dpi)) dpi = own;
    settings.dpiX = dpi > 0 ? dpi : 300;
    // The bitmap keeps its colour mode through the redraw. A mode not listed here becomes RGB.
    switch (bitmap.colorMode) {
        case BitmapModes::kCmyk: settings.colorMode = PxaCore::ConvertToBitmap::kCmyk; break;
        case BitmapModes::kGrey: settings.colorMode = PxaCore::ConvertToBitmap::kGrayscale; break;
        case BitmapModes::kBlackWhite: settings.colorMode = PxaCore::ConvertToBitmap::kBlackWhite; break;
        case BitmapModes::kPaletted: settings.colorMode = PxaCore::ConvertToBitmap::kPaletted; break;
        default: settings.colorMode = PxaCore::ConvertToBitmap::kRgb; break;
    }
    settings.SetSpecificTargetNodes({node});
    settings.Prepare(m_document, m_view, node, 0);
    // A turned bitmap does not cover the corners of its upright box; those stay transparent
    // instead of being painted.
    settings.transparentBackground = true;
    return settings;
}

// Starts a run: opens the first pair, redraws turned or mirrored bitmaps upright, and on request
// makes linked bitmaps for the objects that are not bitmaps. With a pair already open it returns
// at once, so a repeated call does not nest runs.
HRESULT WBitmapFXServices::BeginEffectTransaction(bool createLinkedBitmaps) {
    if (!m_document) return E_FAIL;
    if (!m_transactions.empty()) return S_OK;
    if (!OpenTransaction()) return E_FAIL;
    // The transaction keeps the selection as it is now: undoing it gives
    // the selection back with the objects.
    CDrawModel& model = *m_document->GetDrawModel();
    std::vector<WNodeHandle> kept;
    bool converted = false;
    for (const WNodeHandle& node : m_nodes) {
        const NodeData* data = model.GetData(node);
        if (!data || !IsBitmapData(*data)) continue;
        if (!PxaCore::ConvertToBitmap::NeedsResampling(model, node)) {
            kept.push_back(node);
            continue;
        }
        // Effects work on the pixels as they look: a turned or mirrored
        // bitmap is redrawn upright first.
        model.ReplaceSelection({node});
        PxaCore::ConvertToBitmap settings = ResamplingSettings(node);
        if (LogConvertToBitmap(m_document, settings, true, nullptr)) {
            const std::vector<WNodeHandle> selection = model.GetSelection();
            // The old handle no longer stands for the bitmap once it is converted, so m_node has
            // to follow to the new one. If the conversion fails the old node stays in the list.
            if (m_node == node) m_node = selection.back();
            kept.push_back(selection.back());
            converted = true;
        } else {
            kept.push_back(node);
        }
    }
    if (converted) {
        m_nodes = kept;
        // The loop left a single object selected; this selects the whole list again.
        model.ReplaceSelection(m_nodes);
        m_convertedToBitmap = true;
        // A second pair sets the effect itself apart from the conversion. Both sit inside the
        // first pair, so cancelling that one brings back the unconverted bitmaps too.
        OpenTransaction();
    }
    // An existing list means the bitmaps were made earlier in this run and must not be made twice.
    if (createLinkedBitmaps && m_linkedBitmaps.empty()) {
        const int dpi = DocumentDpi();
        for (const WNodeHandle& node : m_nodes) {
            const NodeData* data = model.GetData(node);
            if (!data || IsBitmapData(*data)) continue;
            // An object for which no bitmap could be made is left out, and the run goes on.
            if (const WNodeHandle bitmap = Effects::CreateLinkedBitmap(m_document, node, dpi > 0 ? dpi : 300))
                m_linkedBitmaps.push_back(bitmap);
        }
    }
    return S_OK;
}

// With two pairs open and `commit` false, pair 1 is logged inner then outer, then the inner half
// of pair 0 is logged and its outer half cancelled, which undoes all of it. With `commit` true
// every half is logged. The list is empty afterwards, so the destructor and a later end find
// nothing left to close.
void WBitmapFXServices::CloseTransaction(bool commit) {
    // The innermost pair first; the later pairs join the first, whose
    // cancelling gives back everything at once.
    for (size_t pair = m_transactions.size(); pair-- > 0;) {
        TRALogTransaction(m_transactions[pair].second);
        if (commit || pair > 0) TRALogTransaction(m_transactions[pair].first);
        else TRACancelTransaction(m_transactions[pair].first);
    }
    m_transactions.clear();
    m_convertedToBitmap = false;
}

// Closes the run and, with `notify`, tells the application that the selection changed. A cancelled
// run without `notify` ends right after the transactions.
HRESULT WBitmapFXServices::EndEffectTransaction(bool commit, bool notify) {
    // Must be worked out before CloseTransaction, which empties the list and clears
    // m_convertedToBitmap.
    const bool changed = !m_transactions.empty() ? notify : m_convertedToBitmap && notify;
    if (!m_transactions.empty()) CloseTransaction(commit);
    if (!commit) {
        if (!changed) return S_OK;
        if (m_document) {
            CDrawModel& model = *m_document->GetDrawModel();
            // Bitmaps made for this run and still there (a cancelled run
            // took them away with it) go.
            std::vector<WNodeHandle> left;
            // Cancelling may already have removed these bitmaps with the objects, so each handle
            // is tested before it is used for a deletion.
            for (const WNodeHandle& bitmap : m_linkedBitmaps)
                if (CDrawModel::IsAlive(bitmap)) left.push_back(bitmap);
            // The removal gets a transaction of its own, because the pairs of the run are closed
            // by now. None is made when nothing is left to delete.
            if (TRANSACTION* removal = left.empty() ? nullptr : TRACreateTransaction(m_document, TransactionKind::kDelete)) {
                for (const WNodeHandle& bitmap : left) model.DeleteNode(bitmap);
                TRALogTransaction(removal);
            }
            // The drawn results follow the pixels given back.
            for (const WNodeHandle& node : model.GetSelection()) {
                // A bitmap is validated directly. For another object it is the first child of its
                // linked effect group, the same node GetImageNode would give.
                const NodeData* data = model.GetData(node);
                if (data && IsBitmapData(*data)) BMPValidateLogicalBitmapPath(node, true, true);
                else if (const WNodeHandle group = LNKGetPluginEffectLinkGroup(node))
                    BMPValidateLogicalBitmapPath(model.GetFirstChild(group), true, true);
            }
        }
        m_linkedBitmaps.clear();
    }
    if (changed) IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange");
    return S_OK;
}

// Commits the open pairs when both multitasking and `keep` hold, and cancels them otherwise.
// m_background remembers the commit, so that a CommitEffect that follows does not log the same
// result a second time.
HRESULT WBitmapFXServices::EndTransactionKeepingResult(bool keep) {
    if (m_multitasking) m_background = false;
    if (!m_transactions.empty()) {
        m_background = m_multitasking && keep;
        CloseTransaction(m_background);
    }
    return S_OK;
}

// Logs one finished effect as a record with source, alpha, result and position, and turns the
// object afterwards if `rotation` asks for it. It returns early with success when
// EndTransactionKeepingResult has already committed the result.
HRESULT WBitmapFXServices::CommitEffect(const QvoString& name, const QvoString& identifier, const RIPSampleImage* image,
                                        const RIPSampleImage* alpha, const RIPSampleImage* result, const RIPRect* rect,
                                        unsigned rotation, double angle) {
    if (m_multitasking && m_background) return S_OK;
    if (!m_document) return E_FAIL;
    BmpFxRecord record;
    record.identifier = identifier;
    record.name = name;
    record.inTransaction = !m_transactions.empty();
    // An object that is not a bitmap takes the result in its linked bitmap.
    record.node = GetImageNode();
    if (rect) record.hasPosition = true, record.left = rect->x0, record.bottom = rect->y0;
    record.source = CopyRaster(image);
    record.alpha = CopyRaster(alpha);
    record.result = CopyRaster(result);
    // The quarter turn and the free angle add up: FX_ROTATE_90 with FX_ROTATE_ANGLE and 15 gives
    // 105 degrees. If both quarter flags are set, 90 wins.
    double turn = rotation & FX_ROTATE_90 ? 90 : rotation & FX_ROTATE_270 ? 270 : 0;
    if (rotation & FX_ROTATE_ANGLE) turn += angle;
    // A turn adds a second logged step, and the group holds it together with the effect. Without a
    // turn no group is needed.
    TRANSACTION* subGroup = turn != 0 ? TRACreateTransaction(m_document, TransactionKind::kGroup) : nullptr;
    Math::Point centre;
    // Measured before the result is logged, as the result may change the bounds; the turn goes
    // about the centre the object had until then.
    if (const std::optional<DrawBox> box = ObjectWorldBounds(*m_document->GetDrawModel(), m_node))
        centre = {(box->minX + box->maxX) / 2, (box->minY + box->maxY) / 2};
    const int logged = LogBmpFxTransaction(m_document, std::move(record));
    if (subGroup) {
        // The angle is passed in millionths of a degree: 105 degrees becomes 105000000.
        LogDistortRotate(m_document, std::llround(turn * 1e6), centre, false);
        TRALogTransaction(subGroup);
    }
    return logged || subGroup ? S_OK : E_FAIL;
}

// Applies a result from a clean start: what the open run did so far is cancelled, a new run
// begins, and the result is committed into it. The new transaction stays open until
// EndEffectTransaction is called.
HRESULT WBitmapFXServices::ApplyEffectResult(const QvoString& name, const QvoString& identifier, const RIPSampleImage* image,
                                             const RIPSampleImage* alpha, const RIPSampleImage* result, const RIPRect* rect,
                                             unsigned rotation, double angle) {
    // A flag left over from an earlier background commit would make CommitEffect return without
    // logging.
    if (m_multitasking) m_background = false;
    if (!m_transactions.empty()) EndEffectTransaction(false, false);
    // Placed after the cancelling on purpose to be noticed: while suspended, the open run is still
    // given back, but nothing new is logged.
    if (m_suspended) return S_OK;
    BeginEffectTransaction(false);
    return CommitEffect(name, identifier, image, alpha, result, rect, rotation, angle);
}

HRESULT WBitmapFXServices::FlattenBitmap() { return S_OK; }

HRESULT WBitmapFXServices::ValidateBitmap(bool synchronous) {
    const NodeData* data = CurrentData();
    if (!data) return E_FAIL;
    if (IsBitmapData(*data)) BMPValidateLogicalBitmapPath(m_node, synchronous, true);
    else EFCValidateLogicalBitmapPath(m_node, synchronous, nullptr, nullptr);
    return S_OK;
}

// Success does not mean that a style was found. If the object has none for `key`, `style` keeps
// what the caller put in it. The leading `::` calls the free function of the same name; without it
// the method would be meant.
HRESULT WBitmapFXServices::GetObjectStyle(const Styles::PropertyKey& key, Styles::Style* style, bool flag) {
    if (!style) return E_FAIL;
    if (std::optional<Styles::Style> own = ::GetObjectStyle(m_document, m_node, key, flag)) *style = std::move(*own);
    return S_OK;
}

// The old registration goes first in every case, so handlers are replaced and do not pile up.
// `unregisterOnly` ends the call there unless `stacked` is set, in which case the handlers that
// know plug-ins are registered after all.
HRESULT WBitmapFXServices::RegisterStyleHandlers(const Styles::PropertyKey& key, bool unregisterOnly, bool stacked) {
    PxaCore::ApplicationStyleManager::ClearRegisterObjectStyle(key);
    if (unregisterOnly && !stacked) return S_OK;
    PxaCore::ApplicationStyleManager::RegisterObjectStyle(
        key, kBitmapEffectStyleName, stacked ? ValidateBitmapEffectObjectWithPlugins : ValidateBitmapEffectObject,
        RenderBitmapEffectPreview);
    return S_OK;
}

// Takes both pointers off the caller: they are null on return, even when there is no document and
// nothing was logged. Missing `lists` count as an empty set of paths.
HRESULT WBitmapFXServices::LogModifyStyle(const Styles::Style& style, std::unique_ptr<Styles::Style>& owned,
                                          std::unique_ptr<PropertyPaths>& lists) {
    if (m_document) ::LogModifyStyle(m_document, style, lists ? *lists : PropertyPaths(), m_nodes);
    owned.reset();
    lists.reset();
    return S_OK;
}

// Fails when no listed object changed, so the caller can tell an effect that had no target.
// `lists` is released either way.
HRESULT WBitmapFXServices::LogNonDestructiveEffect(const QvoString& name, std::unique_ptr<PropertyPaths>& lists,
                                                   const Styles::Style& value, bool) {
    const int changed = m_document ? ::LogNonDestructiveEffect(m_document, name, value, m_nodes) : 0;
    lists.reset();
    return changed ? S_OK : E_FAIL;
}

// Answers through the result code, like the other yes-or-no queries here: S_OK means yes and
// E_FAIL no. An image is opaque when it has no alpha raster at all; the alpha's values are not
// looked at.
HRESULT WBitmapFXServices::IsOpaque() { return GetWorkingObject().GetOriginalAlpha() ? E_FAIL : S_OK; }

// An object that is not a bitmap passes without an image, since its pixels are made later in a
// linked bitmap.
HRESULT WBitmapFXServices::CheckOriginalImage() {
    if (!m_view || !m_document) return E_FAIL;
    const NodeData* data = CurrentData();
    if (!data || !IsBitmapData(*data)) return S_OK;
    return GetWorkingObject().GetOriginalImage() ? S_OK : E_FAIL;
}

HRESULT WBitmapFXServices::CheckOriginalAlpha() { return GetWorkingObject().GetOriginalAlpha() ? S_OK : E_FAIL; }

HRESULT WBitmapFXServices::GetPercent(double part, double whole, double* percent) {
    if (!percent) return E_FAIL;
    *percent = part / whole * 100;
    return S_OK;
}

HRESULT WBitmapFXServices::GetInstanceHandle(HINSTANCE* instance) {
    if (!instance) return E_FAIL;
    *instance = AfxGetInstanceHandle();
    return S_OK;
}

HRESULT WBitmapFXServices::GetResourceHandle(void** resources) {
    if (!resources) return E_FAIL;
    *resources = DRAWGetBinResourceHandle();
    return S_OK;
}

// `view` is written even on failure, then with null.
HRESULT WBitmapFXServices::GetActiveView(CDrawlibView** view) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibView* active = app ? app->GetActiveView() : nullptr;
    if (view) *view = active;
    return view && active ? S_OK : E_FAIL;
}

HRESULT WBitmapFXServices::GetBackgroundColors(CLR_COLORSPEC* first, CLR_COLORSPEC* second) {
    if (first && second) {
        GetPageBackgroundColor(first);
        GetPageBackgroundColor(second);
    }
    return S_OK;
}

// Pages here have no background of their own: the colour stays as given.
HRESULT WBitmapFXServices::GetPageBackgroundColor(CLR_COLORSPEC*) { return S_OK; }

HRESULT WBitmapFXServices::IsMultitaskingAllowed() { return m_multitasking ? S_OK : E_FAIL; }

HRESULT WBitmapFXServices::GetDialogAutoPreviewMode(int* mode) {
    if (!mode) return E_FAIL;
    *mode = QZPrefs::EffectsDialogAutoPreviewMode.GetValue();
    return S_OK;
}

HRESULT WBitmapFXServices::IsMainThread() {
    const WQZApp* app = WQZApp::Get();
    // The application keeps its thread's identifier in this form.
    const auto current = static_cast<unsigned long>(std::hash<std::thread::id>()(std::this_thread::get_id()));
    // The hash is cut to the width of the stored identifier, so both sides must be formed the same
    // way for the comparison to hold.
    return app && app->GetMainThreadId() == current ? S_OK : E_FAIL;
}

HRESULT WBitmapFXServices::GetSecondaryNodeColor(CLR_COLORSPEC* color) {
    if (!color) return E_FAIL;
    const COLORREF chosen = COLORREF(prefNodeColorScheme.GetValue() == kCustomColorScheme ? prefCustomSecondaryNodeColor.GetValue()
                                                                                         : prefDefaultSecondaryNodeColor.GetValue());
    *color = MakeRgbColorSpec(GetRValue(chosen), GetGValue(chosen), GetBValue(chosen));
    return S_OK;
}

HRESULT WBitmapFXServices::GetDocumentUnits(int* unit, int* flag) {
    if (!unit || !flag || !m_document) return E_FAIL;
    *unit = CDocPrefs(*m_document).GetUnit();
    *flag = 1;
    return S_OK;
}

// Without an object the answer comes from the raster's own header, in dots per 1000 m: 11811024 *
// 0.0254 / 1000 is 300 dpi. With an object it is the resolution at the size the bitmap has on the
// page, so enlarging the object lowers it.
HRESULT WBitmapFXServices::GetResolution(double* dpi, bool vertical) {
    if (!dpi) return E_FAIL;
    if (m_noNode) {
        const RIPSampleImage* image = GetWorkingObject().GetOriginalImage();
        *dpi = RasterDpi(vertical ? RIPGetVRes(image) : RIPGetHRes(image));
        return S_OK;
    }
    const NodeData* data = m_document ? m_document->GetDrawModel()->GetData(GetImageNode()) : nullptr;
    if (!data) return E_FAIL;
    const BitmapDpi sized = BitmapResolutionAsSized(*data, data->matrix);
    *dpi = vertical ? sized.y : sized.x;
    return S_OK;
}

HRESULT WBitmapFXServices::GetHorizontalResolution(double* dpi) { return GetResolution(dpi, false); }
HRESULT WBitmapFXServices::GetVerticalResolution(double* dpi) { return GetResolution(dpi, true); }

// Tries the sources in order: duotone bitmap, masked original, working object. A bitmap linked to
// an outside file has no type to report and fails.
HRESULT WBitmapFXServices::GetImageType(int* type) {
    if (!type) return E_FAIL;
    const NodeData* data = CurrentData();
    if (data && IsBitmapData(*data) && !data->geometry.bitmap->linkedFile.IsEmpty()) return E_FAIL;
    // The duotone answer has to come before the rasters, whose own type would be reported
    // otherwise. It is skipped while a working type is set, because the image is then handed out
    // converted.
    if (data && IsBitmapData(*data) && !m_workingType && IsNodeValidForEffect(m_document, m_node, -1) &&
        data->geometry.bitmap->duotone) {
        *type = 16;
        return S_OK;
    }
    if (data && IsBitmapData(*data) && IsNodeValidForEffect(m_document, m_node, -1))
        if (const RIPSampleImage* original = MaskedOriginal(nullptr)) {
            *type = RIPGetImageType(original);
            return S_OK;
        }
    *type = RIPGetImageType(GetWorkingObject().GetOriginalImage());
    return S_OK;
}

HRESULT WBitmapFXServices::GetOriginalAlpha(const RIPSampleImage** alpha) {
    if (!alpha) return E_FAIL;
    *alpha = GetWorkingObject().GetOriginalAlpha();
    return S_OK;
}

HRESULT WBitmapFXServices::HasAlpha() {
    const RIPSampleImage* alpha = nullptr;
    return GetOriginalAlpha(&alpha) == S_OK && alpha ? S_OK : E_FAIL;
}

// One selection is remembered; saving again overwrites it. RestoreSelection does not clear it, so
// it can be restored more than once.
HRESULT WBitmapFXServices::SaveSelection() {
    if (!m_document) return E_FAIL;
    m_savedSelection = m_document->GetDrawModel()->GetSelection();
    return S_OK;
}

HRESULT WBitmapFXServices::RestoreSelection() {
    if (!m_document) return E_FAIL;
    m_document->GetDrawModel()->ReplaceSelection(m_savedSelection);
    return S_OK;
}

// Makes a fresh pair of rasters from the document on each call, where GetWorkingObject keeps its
// first one. Both outputs are null when it fails.
HRESULT WBitmapFXServices::GetSourceImages(const RIPSampleImage** image, const RIPSampleImage** alpha) {
    if (!image || !alpha) return E_FAIL;
    *image = *alpha = nullptr;
    RIPSampleImage* source = nullptr;
    RIPSampleImage* sourceAlpha = nullptr;
    if (const NodeData* data = m_document ? m_document->GetDrawModel()->GetData(GetImageNode()) : nullptr) {
        source = UDIIMGGetBaseImage(data->geometry.bitmap.get());
        sourceAlpha = UDIIMGGetBaseAlpha(data->geometry.bitmap.get());
    } else if (m_noNode) {
        // The working object keeps its rasters, so copies are taken here: the code below destroys
        // or stores `source` as its own.
        source = RIPDuplicateImage(GetWorkingObject().GetOriginalImage());
        sourceAlpha = RIPDuplicateImage(GetWorkingObject().GetOriginalAlpha());
    }
    if (!source) {
        RIPDestroyImage(sourceAlpha);
        return E_FAIL;
    }
    // The image alone is converted; the alpha keeps its type. On failure the alpha is freed here,
    // as nobody else holds it yet.
    if (m_workingType) {
        RIPSampleImage* converted = RIPCreateConvertedImage(source, int(m_workingType));
        RIPDestroyImage(source);
        if (!converted) {
            RIPDestroyImage(sourceAlpha);
            return E_FAIL;
        }
        source = converted;
    }
    // The services keep what they hand out until the next request.
    Replace(m_converted, source);
    Replace(m_convertedAlpha, sourceAlpha);
    *image = m_converted;
    *alpha = m_convertedAlpha;
    return S_OK;
}

// The copies belong to the caller and outlive the next GetSourceImages call. If there is no
// source, null is returned and `alpha` is not written.
RIPSampleImage* WBitmapFXServices::DuplicateSourceImage(RIPSampleImage** alpha) {
    const RIPSampleImage *image = nullptr, *imageAlpha = nullptr;
    if (GetSourceImages(&image, &imageAlpha) != S_OK) return nullptr;
    if (alpha) *alpha = RIPDuplicateImage(imageAlpha);
    return RIPDuplicateImage(image);
}

// Hands out rasters the services still own. The caller must not destroy them, and those of a
// masked original last until MaskedOriginal runs again. DuplicateOriginalImage gives copies to
// keep.
HRESULT WBitmapFXServices::GetOriginalImageAndAlpha(const RIPSampleImage** image, const RIPSampleImage** alpha) {
    if (!image || !alpha) return E_FAIL;
    if (const RIPSampleImage* original = MaskedOriginal(alpha)) {
        *image = original;
        return S_OK;
    }
    *image = GetWorkingObject().GetOriginalImage();
    *alpha = GetWorkingObject().GetOriginalAlpha();
    return S_OK;
}

RIPSampleImage* WBitmapFXServices::DuplicateOriginalImage(RIPSampleImage** alpha) {
    const RIPSampleImage *image = nullptr, *imageAlpha = nullptr;
    GetOriginalImageAndAlpha(&image, &imageAlpha);
    if (!image) return nullptr;
    if (alpha) *alpha = RIPDuplicateImage(imageAlpha);
    return RIPDuplicateImage(image);
}

// Both outputs must hold null or a raster the caller owns, since Replace destroys what it finds
// there. The mask is not considered here: the copies come from the working object.
HRESULT WBitmapFXServices::CopyOriginalImageAndAlpha(RIPSampleImage** image, RIPSampleImage** alpha) {
    if (!image || !alpha) return E_FAIL;
    Replace(*image, RIPDuplicateImage(GetWorkingObject().GetOriginalImage()));
    Replace(*alpha, RIPDuplicateImage(GetWorkingObject().GetOriginalAlpha()));
    return S_OK;
}

HRESULT WBitmapFXServices::GetImageRect(RIPRect* rect) {
    if (!rect) return E_FAIL;
    if (const RIPSampleImage* original = MaskedOriginal(nullptr)) {
        RIPGetClipRect(original, rect);
        return S_OK;
    }
    *rect = GetWorkingObject().GetImageRect();
    return S_OK;
}

// An image without alpha still gives S_OK and leaves `rect` as it was, so the caller should set it
// beforehand. When an alpha of the working object has no clip rectangle, its full bounds are used.
HRESULT WBitmapFXServices::GetAlphaRect(RIPRect* rect) {
    if (!rect) return E_FAIL;
    const RIPSampleImage* maskAlpha = nullptr;
    if (MaskedOriginal(&maskAlpha) && maskAlpha) {
        RIPGetClipRect(maskAlpha, rect);
        return S_OK;
    }
    if (const RIPSampleImage* alpha = GetWorkingObject().GetOriginalAlpha())
        if (!RIPGetClipRect(alpha, rect)) *rect = RIPGetBounds(alpha);
    return S_OK;
}

// Looked at by ApplyEffectResult, which then logs nothing; CommitEffect called directly does not
// ask.
HRESULT WBitmapFXServices::SetSuspended(bool suspended) {
    m_suspended = suspended;
    return S_OK;
}

HRESULT WBitmapFXServices::IsSuspended(bool* suspended) {
    if (!suspended) return E_FAIL;
    *suspended = m_suspended;
    return S_OK;
}

// The type takes effect at the next GetWorkingObject or GetSourceImages, and 0 stands for no
// conversion. Any other value also switches MaskedOriginal off. Going back to 0 does not restore a
// working object that has been converted.
HRESULT WBitmapFXServices::SetWorkingImageType(unsigned type) {
    m_workingType = type;
    return S_OK;
}

// Brings a colour to the model of the image it will be used on. Without an image, for an empty
// colour, or for an image type not handled below, the colour comes back as given.
HRESULT WBitmapFXServices::ConvertColorToImageType(CLR_COLORSPEC* out, const CLR_COLORSPEC& color) {
    if (!out) return E_FAIL;
    *out = color;
    const RIPSampleImage* image = MaskedOriginal(nullptr);
    if (!image) image = GetWorkingObject().GetOriginalImage();
    if (!image || color.model == CLR_MODEL_NONE) return S_OK;
    const std::uint32_t rgb = ColorToRgb(color);
    switch (RIPGetImageType(image)) {
        case RIP_TYPE_RGB: *out = MakeRgbColorSpec(rgb); break;
        case RIP_TYPE_GRAY:
        case RIP_TYPE_GRAY16: {
            CLR_COLORSPEC grey;
            grey.model = CLR_MODEL_GREY;
            // The weights add up to 1000, so white stays 255, and the 500 rounds to nearest: pure
            // red gives (255 * 299 + 500) / 1000 = 76.
            grey.components[0] = int((((rgb >> 16) & 0xFF) * 299 + ((rgb >> 8) & 0xFF) * 587 + (rgb & 0xFF) * 114 + 500) / 1000);
            *out = grey;
            break;
        }
        default: break;
    }
    return S_OK;
}

bool WBitmapFXServices::IsStackedEffectApplicable() {
    return m_node && IsStyleCategoryApplicable(m_document, m_node, kStackedBitmapEffects, true);
}

bool WBitmapFXServices::HasEffects() {
    const NodeData* data = CurrentData();
    return data && IsEffectsOnNode(*data);
}

std::shared_ptr<QvoUtils::thread_pool> WBitmapFXServices::GetThreadPool() { return m_threadPool; }

HRESULT WBitmapFXServices::TrackFeature(const QvoString& name) {
    ::TrackFeature(name);
    return S_OK;
}

HRESULT WBitmapFXServices::Reserved(int slot) { return slot >= 71 && slot <= 74 ? E_FAIL : S_OK; }

// The effects library reaches the services through its factory.
[[maybe_unused]] const bool kFactoryInstalled = [] {
    // Runs while the program starts, the variable existing so that its initialiser is executed.
    // The factory ignores the document it is given; BindTargets chooses one later. The caller ends
    // the object's life with Release.
    QvoFX::SetAppServicesFactory([](IDrawDocComponent*) -> IFXAppServices* { return new WBitmapFXServices(); });
    return true;
}();

// ---- the bound view ----

WQZView* WBitmapFXServices::BoundView() const { return dynamic_cast<WQZView*>(m_view); }

// BoundView is null when no view was bound or when it is of another class than WQZView. The view
// methods then fail without touching anything.
HRESULT WBitmapFXServices::ScrollView(int dx, int dy) {
    WQZView* view = BoundView();
    if (!view) return E_FAIL;
    view->GetZoom().ScrollBy(dx, dy);
    return S_OK;
}

HRESULT WBitmapFXServices::SetScrollingAndPanning(bool active) {
    WQZView* view = BoundView();
    if (!view) return E_FAIL;
    view->GetZoom().SetScrollingActive(active);
    view->GetZoom().SetPanningActive(active);
    return S_OK;
}

HRESULT WBitmapFXServices::ZoomInAt(POINT screen) {
    WQZView* view = BoundView();
    if (!view) return E_FAIL;
    ScreenToClient(view->GetViewHandle(), &screen);
    WQZZoomManager& zoom = view->GetZoom();
    // The point is taken in document units before zooming, so both steps hold the same spot in
    // place. Read again after the first step, the same pixel could be slightly off through
    // rounding.
    const ZoomPoint at = zoom.DPtoLP(screen.x, screen.y);
    // The scale is read anew in each step, so the two multiply to the square of kZoomStep.
    for (int step = 0; step < 2; ++step) zoom.ZoomAbout(zoom.GetScale() * WZoomManager::kZoomStep, at);
    view->InvalidateView();
    return S_OK;
}

HRESULT WBitmapFXServices::ZoomOut() {
    WQZView* view = BoundView();
    if (!view) return E_FAIL;
    view->ZoomOut();
    return S_OK;
}

HRESULT WBitmapFXServices::InvalidateImageRect(int mode) {
    WQZView* view = BoundView();
    double box[4], width = 0, height = 0;
    MATRIX matrix;
    if (!view || !ImageGeometry(box, width, height, matrix)) return E_FAIL;
    // The corners may come in either order, hence min and max. Rounding outwards takes in pixels
    // covered in part, and the extra one allows for the right and bottom edges, which a RECT
    // leaves out: 10.2 to 20.3 becomes 10 to 22.
    const RECT rect{LONG(std::floor(std::min(box[0], box[2]))), LONG(std::floor(std::min(box[1], box[3]))),
                    LONG(std::ceil(std::max(box[0], box[2]))) + 1, LONG(std::ceil(std::max(box[1], box[3]))) + 1};
    view->InvalidateRect(&rect, mode == 1);
    return S_OK;
}

HRESULT WBitmapFXServices::DrawPointMarker(POINT point, const RECT& redraw) {
    WQZView* view = BoundView();
    HWND window = view ? view->GetViewHandle() : nullptr;
    if (!window) return E_FAIL;
    // Repaints `redraw` before returning, which wipes an earlier marker. Done later, or left to
    // the next paint message, it would wipe the new marker as well.
    RedrawWindow(window, &redraw, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(window);
    if (!dc) return E_FAIL;
    const int x = point.x, y = point.y;
    // R2_BLACK and R2_WHITE draw in their colour whatever pen is selected, so no pen has to be
    // made. The old mode is kept and put back before the DC is released.
    const int mode = SetROP2(dc, R2_BLACK);
    MoveToEx(dc, x, y - 8, nullptr);
    LineTo(dc, x, y + 8);
    MoveToEx(dc, x - 8, y, nullptr);
    LineTo(dc, x + 8, y);
    // A white rim round the cross keeps it visible on dark images.
    SetROP2(dc, R2_WHITE);
    // Follows the outline of the cross one pixel away from its arms. The thirteenth point repeats
    // the first to close the line.
    const POINT rim[] = {{x + 1, y - 8}, {x + 1, y - 1}, {x + 8, y - 1}, {x + 8, y + 1}, {x + 1, y + 1},
                         {x + 1, y + 8}, {x - 1, y + 8}, {x - 1, y + 1}, {x - 8, y + 1}, {x - 8, y - 1},
                         {x - 1, y - 1}, {x - 1, y - 8}, {x + 1, y - 8}};
    Polyline(dc, rim, 13);
    SetROP2(dc, mode);
    ReleaseDC(window, dc);
    return S_OK;
}

HRESULT WBitmapFXServices::InvalidateView() {
    WQZView* view = BoundView();
    if (!view) return E_FAIL;
    view->InvalidateView();
    return S_OK;
}

// Gives the image box in view pixels, its size in image pixels, and the object's matrix. The box
// is that of the untransformed object, so callers apply the matrix themselves. False also for a
// box without width or height, which protects the divisions in the two conversions below.
bool WBitmapFXServices::ImageGeometry(double box[4], double& width, double& height, MATRIX& matrix) {
    WQZView* view = BoundView();
    const NodeData* data = m_document && !m_noNode ? m_document->GetDrawModel()->GetData(GetImageNode()) : nullptr;
    if (!view || !data || !data->geometry.bitmap.IsSet()) return false;
    const Geometry& g = data->geometry;
    const WQZZoomManager& zoom = view->GetZoom();
    // Document y grows upwards, so the top left corner is at g.y + g.h. box[0] and box[1] hold
    // left and top, box[2] and box[3] right and bottom.
    zoom.LPtoDP({g.x, g.y + g.h}, &box[0], &box[1]);
    zoom.LPtoDP({g.x + g.w, g.y}, &box[2], &box[3]);
    const RIPRect rect = GetWorkingObject().GetImageRect();
    // The rectangle's bounds are inclusive: 0 to 99 is 100 pixels.
    width = std::abs(rect.x1 - rect.x0) + 1;
    height = std::abs(rect.y1 - rect.y0) + 1;
    matrix = data->matrix;
    return box[2] != box[0] && box[3] != box[1];
}

// Image y counts from the bottom row up, view y downwards. The point is first placed in the
// untransformed box, then taken to document units, where the matrix applies, and back to the view.
HRESULT WBitmapFXServices::ImagePointToView(POINT* out, POINT image) {
    double box[4], width = 0, height = 0;
    MATRIX matrix;
    if (!out || !ImageGeometry(box, width, height, matrix)) return E_FAIL;
    const double left = box[0], top = box[1], right = box[2], bottom = box[3];
    // For a box from 100 to 300 across and 50 to 250 down, and an image of 100 by 100, the point
    // (50, 25) lands at x = 100 + 100 = 200 and y = 250 - 50 = 200.
    const double x = std::trunc(image.x * (right - left) / width) + left;
    const double y = bottom - std::trunc((bottom - top) / height * image.y);
    const WQZZoomManager& zoom = BoundView()->GetZoom();
    const ZoomPoint onDocument = zoom.DPtoLP(x, y);
    const Math::Point turned = matrix.Apply({onDocument.x, onDocument.y});
    double dx = 0, dy = 0;
    zoom.LPtoDP({turned.x, turned.y}, &dx, &dy);
    *out = {LONG(std::lround(dx)), LONG(std::lround(dy))};
    return S_OK;
}

// Undoes ImagePointToView in reverse order: the inverse matrix comes first, in document units,
// then the scaling. Fails for a matrix that has no inverse. The result is not limited to the
// image, so a point outside the box gives coordinates below 0 or beyond the size. With the box of
// that example and an identity matrix, (200, 200) gives (50, 25) again.
HRESULT WBitmapFXServices::ViewPointToImage(POINT* out, POINT view) {
    double box[4], width = 0, height = 0;
    MATRIX matrix;
    if (!out || !ImageGeometry(box, width, height, matrix)) return E_FAIL;
    const std::optional<MATRIX> inverse = matrix.Inverse();
    if (!inverse) return E_FAIL;
    const double left = box[0], top = box[1], right = box[2], bottom = box[3];
    const WQZZoomManager& zoom = BoundView()->GetZoom();
    const ZoomPoint onDocument = zoom.DPtoLP(view.x, view.y);
    const Math::Point own = inverse->Apply({onDocument.x, onDocument.y});
    double x = 0, y = 0;
    zoom.LPtoDP({own.x, own.y}, &x, &y);
    *out = {LONG(std::trunc((x - left) * width / (right - left))), LONG(std::trunc(height / (bottom - top) * (bottom - y)))};
    return S_OK;
}

// ---- image files ----

HRESULT WBitmapFXServices::ImportImageFile(const QvoString& folder, const QvoString& name, int imageType,
                                           RIPSampleImage** image, int defaultFilter) {
    // E_OUTOFMEMORY is the answer to every later failure here, such as an empty name, an unfit
    // filter or a file that cannot be decoded, and so does not point to a lack of memory. On
    // success the caller owns the raster. What `image` held before is overwritten without being
    // destroyed.
    if (!image) return E_FAIL;
    *image = nullptr;
    if (name.IsEmpty()) return E_OUTOFMEMORY;
    QvoString path = folder;
    if (!path.IsEmpty() && path.view().back() != L'/') path += L"/";
    path += name;
    if (path.length() > kLongestImportPath) return E_OUTOFMEMORY;
    int filter = WDrawFilterManager::AutosenseFile(path);
    // The caller's filter is a fallback for a file whose format is not recognised; it does not
    // override a recognised one.
    if (!filter) filter = defaultFilter;
    const FilterInfo* info = WDrawFilterManager::GetFilterInfo(filter);
    // Only the raster filters bring images.
    if (!info || !info->canImport || (filter != FILTER_PNG && filter != FILTER_JPEG)) return E_OUTOFMEMORY;
    DecodedBitmap decoded;
    std::string error;
    if (!DecodeBitmapFile(path, decoded, error)) return E_OUTOFMEMORY;
    BitmapContent content;
    content.pixelWidth = decoded.width, content.pixelHeight = decoded.height;
    content.pixels = std::move(decoded.pixels);
    RIPSampleImage* read = UDIIMGGetBaseImage(content);
    // An `imageType` of 0 keeps the type as read. A failed conversion leaves `read` null, which is
    // reported as a failure below.
    if (read && imageType && RIPGetImageType(read) != imageType) {
        RIPSampleImage* converted = RIPCreateConvertedImage(read, imageType);
        RIPDestroyImage(read);
        read = converted;
    }
    *image = read;
    return read ? S_OK : E_OUTOFMEMORY;
}

HRESULT WBitmapFXServices::BrowseImportImageFile(const QvoString& text, QvoString& folder, QvoString& name, HWND,
                                                 RIPSampleImage** image) {
    QvoString path = folder.IsEmpty() ? name : folder + (folder.view().back() == L'/' ? L"" : L"/") + name;
    // S_FALSE covers a cancelled dialog as well as a failed import, so callers must compare with
    // S_OK; SUCCEEDED would accept both.
    if (!image || !Framework::FileDialog::AskOpenFile(text, path)) return S_FALSE;
    const size_t slash = path.view().rfind(L'/');
    // The folder and name of the pick replace those given (its folder ends in "/").
    folder = slash == std::wstring_view::npos ? QvoString() : QvoString(std::wstring(path.view().substr(0, slash + 1)).c_str());
    // "/a/b.png" splits into the folder "/a/" and the name "b.png". Both are updated before the
    // import is tried and stay so if it fails.
    name = QvoString(std::wstring(slash == std::wstring_view::npos ? path.view() : path.view().substr(slash + 1)).c_str());
    // Imported into a separate pointer, because ImportImageFile clears its output first. The
    // caller's old image is thus destroyed by Replace and not before a new one is there.
    RIPSampleImage* imported = nullptr;
    if (ImportImageFile(folder, name, RIP_TYPE_RGB, &imported, 0) != S_OK) return S_FALSE;
    Replace(*image, imported);
    return S_OK;
}

// S_OK does not promise a colour. When the point hits no bitmap, or a bitmap whose pixels cannot
// be read, `color` stays as the caller set it.
HRESULT WBitmapFXServices::GetColorAtPoint(POINT device, CLR_COLORSPEC* color) {
    WQZView* view = BoundView();
    if (!color || !view || !m_document) return E_FAIL;
    CDrawModel& model = *m_document->GetDrawModel();
    const ZoomPoint at = view->GetZoom().DPtoLP(device.x, device.y);
    // The topmost object there; groups answer through their members.
    const std::vector<WNodeHandle> hits = model.ObjectsAt(at.x, at.y, 0);
    const NodeData* data = hits.empty() ? nullptr : model.GetData(hits.back());
    if (!data || !IsBitmapData(*data)) return S_OK;
    const std::optional<MATRIX> inverse = data->matrix.Inverse();
    const BitmapContent& bitmap = data->geometry.bitmap.get();
    const Geometry& g = data->geometry;
    // Width and height must be positive for the divisions below, and the pixel count must match
    // the dimensions before a row and column can be used as an index.
    if (!inverse || g.w <= 0 || g.h <= 0 || bitmap.pixels.size() != size_t(bitmap.pixelWidth) * size_t(bitmap.pixelHeight))
        return S_OK;
    // The inverse matrix brings the point back to the upright object, where rows and columns run
    // along the axes.
    const Math::Point own = inverse->Apply({at.x, at.y});
    // For an object 50 wide starting at x = 10 with 200 pixels across, x = 35 gives 25 / 50 * 200
    // = column 100.
    const int column = int(std::floor((own.x - g.x) / g.w * bitmap.pixelWidth));
    const int row = int(std::floor((g.y + g.h - own.y) / g.h * bitmap.pixelHeight));  // rows from the top
    // A point exactly on the right edge gives a column equal to pixelWidth, one past the last, so
    // the edges need this test even for a point that hit the object.
    if (column < 0 || row < 0 || column >= bitmap.pixelWidth || row >= bitmap.pixelHeight) return S_OK;
    *color = MakeRgbColorSpec(bitmap.pixels.get()[size_t(row) * size_t(bitmap.pixelWidth) + size_t(column)] >> 8);
    return S_OK;
}
