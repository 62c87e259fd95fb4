// The host's services for the effects library: bound to a document and the
// objects to work on, they hand out the objects' images, say where effects
// apply, and commit results as undo steps.
#pragma once

#include <memory>
#include <vector>

#include "Effects/BitmapFXObject.h"
#include "DocEngine/ConvertToBitmap.h"
#include "DocEngine/DrawTypes.h"
#include "Effects/IFXAppServices.h"

class CDrawlibDoc;
class CDrawlibView;
struct NodeData;
struct TRANSACTION;

// The working object of one run; it keeps the application alive for the
// effects library while it lives.
class WBitmapFXObject : public BitmapFXObject {
public:
    WBitmapFXObject();
    ~WBitmapFXObject() override;
};

class WBitmapFXServices : public IFXAppServices {
public:
    WBitmapFXServices();
    ~WBitmapFXServices() override;
    WBitmapFXServices(const WBitmapFXServices&) = delete;
    WBitmapFXServices& operator=(const WBitmapFXServices&) = delete;

    // Whether the node can take the effect of the code (-1: any): a group
    // whose children all can (no bitmaps among them) for the colour
    // effects, an embedded bitmap kept without separate inks, or another
    // object whose colours the colour effects may change.
    static bool IsNodeValidForEffect(CDrawlibDoc* document, const WNodeHandle& node, int code);

    HRESULT EndEffectTransaction(bool commit, bool notify) override;
    HRESULT BeginEffectTransaction(bool createLinkedBitmaps) override;
    HRESULT FlattenBitmap() override;
    HRESULT ValidateBitmap(bool synchronous) override;
    HRESULT GetObjectStyle(const Styles::PropertyKey& key, Styles::Style* style, bool flag) override;
    HRESULT RegisterStyleHandlers(const Styles::PropertyKey& key, bool unregisterOnly, bool stacked) override;
    HRESULT LogModifyStyle(const Styles::Style& style, std::unique_ptr<Styles::Style>& owned,
                           std::unique_ptr<PropertyPaths>& lists) override;
    HRESULT LogNonDestructiveEffect(const QvoString& name, std::unique_ptr<PropertyPaths>& lists, const Styles::Style& value,
                                    bool flag) override;
    void Release() override;
    int CanApplyEffect(int code) override;
    HRESULT BindTargets(IDrawDocComponent* document, bool noNode, const WNodeHandle* node) override;
    HRESULT IsOpaque() override;
    HRESULT ScrollView(int dx, int dy) override;
    HRESULT SetScrollingAndPanning(bool active) override;
    HRESULT ZoomInAt(POINT screen) override;
    HRESULT ZoomOut() override;
    HRESULT GetColorAtPoint(POINT device, CLR_COLORSPEC* color) override;
    HRESULT CheckOriginalImage() override;
    HRESULT CheckOriginalAlpha() override;
    HRESULT GetPercent(double part, double whole, double* percent) override;
    HRESULT GetInstanceHandle(HINSTANCE* instance) override;
    HRESULT GetResourceHandle(void** resources) override;
    HRESULT GetActiveView(CDrawlibView** view) override;
    HRESULT GetBackgroundColors(CLR_COLORSPEC* first, CLR_COLORSPEC* second) override;
    HRESULT IsMultitaskingAllowed() override;
    HRESULT GetDialogAutoPreviewMode(int* mode) override;
    HRESULT IsMainThread() override;
    HRESULT GetPageBackgroundColor(CLR_COLORSPEC* color) override;
    HRESULT GetSecondaryNodeColor(CLR_COLORSPEC* color) override;
    HRESULT GetHorizontalResolution(double* dpi) override;
    HRESULT GetVerticalResolution(double* dpi) override;
    HRESULT GetImageType(int* type) override;
    HRESULT HasAlpha() override;
    HRESULT GetOriginalAlpha(const RIPSampleImage** alpha) override;
    HRESULT SaveSelection() override;
    HRESULT RestoreSelection() override;
HRESULT DrawPointMarker(POINT point, const RECT& redraw) override;
        HRESULT ImagePointToView(POINT* view, POINT image) override;
    HRESULT ViewPointToImage(POINT* image, POINT view) override;
    HRESULT GetSourceImages(const RIPSampleImage** image, const RIPSampleImage** alpha) override;
    RIPSampleImage* DuplicateSourceImage(RIPSampleImage** alpha) override;
    HRESULT GetOriginalImageAndAlpha(const RIPSampleImage** image, const RIPSampleImage** alpha) override;
    RIPSampleImage* DuplicateOriginalImage(RIPSampleImage** alpha) override;
    HRESULT CopyOriginalImageAndAlpha(RIPSampleImage** image, RIPSampleImage** alpha) override;
    HRESULT GetImageRect(RIPRect* rect) override;
    HRESULT GetAlphaRect(RIPRect* rect) override;
    HRESULT CommitEffect(const QvoString& name, const QvoString& identifier, const RIPSampleImage* image,
                         const RIPSampleImage* alpha, const RIPSampleImage* result, const RIPRect* rect, unsigned rotation,
                         double angle) override;
    HRESULT ApplyEffectResult(const QvoString& name, const QvoString& identifier, const RIPSampleImage* image,
                              const RIPSampleImage* alpha, const RIPSampleImage* result, const RIPRect* rect,
                              unsigned rotation, double angle) override;
    HRESULT SetSuspended(bool suspended) override;
    HRESULT IsSuspended(bool* suspended) override;
    HRESULT ImportImageFile(const QvoString& folder, const QvoString& name, int imageType, RIPSampleImage** image,
                            int defaultFilter) override;
    HRESULT BrowseImportImageFile(const QvoString& text, QvoString& folder, QvoString& name, HWND parent,
                                  RIPSampleImage** image) override;
    HRESULT InvalidateImageRect(int mode) override;
    HRESULT InvalidateView() override;
    HRESULT EndTransactionKeepingResult(bool keep) override;
    HRESULT GetDocumentUnits(int* unit, int* flag) override;
    HRESULT SetWorkingImageType(unsigned type) override;
    HRESULT ConvertColorToImageType(CLR_COLORSPEC* out, const CLR_COLORSPEC& color) override;
    bool IsStackedEffectApplicable() override;
    bool HasEffects() override;
    std::shared_ptr<QvoUtils::thread_pool> GetThreadPool() override;
    HRESULT TrackFeature(const QvoString& name) override;
    HRESULT Reserved(int slot) override;

    // What BindTargets captured.
    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    const WNodeHandle& GetCurrentNode() const noexcept { return m_node; }
    const std::vector<WNodeHandle>& GetNodes() const noexcept { return m_nodes; }
    bool IsTransactionOpen() const noexcept { return !m_transactions.empty(); }
    // Bitmaps drawn from the objects that are not bitmaps, for this run.
    const std::vector<WNodeHandle>& GetLinkedBitmaps() const noexcept { return m_linkedBitmaps; }

private:
    WBitmapFXObject& GetWorkingObject();
    // The current bitmap's original with mask when it keeps one and no
    // working type is set; kept until the next request.
    const RIPSampleImage* MaskedOriginal(const RIPSampleImage** alpha);
    WNodeHandle GetImageNode() const;
    const NodeData* CurrentData() const;
    bool OpenTransaction();
    void CloseTransaction(bool commit);
    // How a bitmap that needs resampling is redrawn for effects.
    PxaCore::ConvertToBitmap ResamplingSettings(const WNodeHandle& node) const;
    // Slots 46 and 47: the image's resolution as sized, or the working
    // image's in no-node mode.
    HRESULT GetResolution(double* dpi, bool vertical);
    // The document's pixel resolution in dots per inch; 0 without one.
    int DocumentDpi() const;
    class WQZView* BoundView() const;
    // The image node's box in device pixels (left, top, right, bottom), the
    // image's size in pixels and the node's matrix; false without them.
    bool ImageGeometry(double box[4], double& width, double& height, MATRIX& matrix);

    WBitmapFXObject m_working;
    std::shared_ptr<QvoUtils::thread_pool> m_threadPool;
    WNodeHandle m_node;
    std::vector<WNodeHandle> m_nodes, m_savedSelection;
    CDrawlibDoc* m_document = nullptr;
    CDrawlibView* m_view = nullptr;
    unsigned m_workingType = 0;
    RIPSampleImage* m_converted = nullptr;       // the last conversion of a source image
    RIPSampleImage* m_convertedAlpha = nullptr;  // its alpha
    RIPSampleImage* m_maskedOriginal = nullptr;  // the last original bitmap with mask
    RIPSampleImage* m_maskedAlpha = nullptr;     // its mask
    // The open transactions, each with its sub-group: a second pair follows
    // bitmaps converted for the run.
    std::vector<std::pair<TRANSACTION*, TRANSACTION*>> m_transactions;
    bool m_convertedToBitmap = false;
    std::vector<WNodeHandle> m_linkedBitmaps;
    bool m_suspended = false;
    bool m_multitasking = false;
    bool m_background = false;
    bool m_noNode = false;
    bool m_hasFilterManager = false;
};
