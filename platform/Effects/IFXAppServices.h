// What the effects library asks of its host, in the order of the
// interface's slots. The host binds the services to a document and the
// objects to work on, hands out their source images, and commits results as
// undo steps. Slots the host leaves empty answer through Reserved.
#pragma once

#include <memory>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/WNodeHandle.h"
#include "Raster/RIPSampleImage.h"
#include "Styles/Style.h"
#include "Utilities/ThreadPool.h"
#include "Win32/GdiTypes.h"
#include "Win32/Guid.h"
#include "Win32/HResult.h"

class IDrawDocComponent;

// The service identifier the application is asked for.
inline constexpr GUID IID_IFXAppServices{0xCDD61BE5, 0xB2DD, 0xB4B5, {0x44, 0xEF, 0x3E, 0x68, 0x2E, 0x7A, 0xCF, 0x2A}};

// What CanApplyEffect answers.
enum FXApplicability : int { FX_APPLY_BITMAPS = 0, FX_APPLY_MIXED = 1, FX_APPLY_OBJECTS = 2, FX_APPLY_NONE = 3 };

// Bits of a committed result's rotation.
enum FXRotationFlags : unsigned { FX_ROTATE_90 = 1, FX_ROTATE_270 = 2, FX_ROTATE_ANGLE = 4 };

class IFXAppServices {
public:
    using PropertyPaths = std::vector<Styles::PropertyPath>;

    // Slot 0: releases everything the services hold.
    virtual ~IFXAppServices() = default;
    virtual HRESULT EndEffectTransaction(bool commit, bool notify) = 0;                                 // 1
    virtual HRESULT BeginEffectTransaction(bool createLinkedBitmaps) = 0;                               // 2
    virtual HRESULT FlattenBitmap() = 0;                                                                // 3
    virtual HRESULT ValidateBitmap(bool synchronous) = 0;                                               // 4
    virtual HRESULT GetObjectStyle(const Styles::PropertyKey& key, Styles::Style* style, bool flag) = 0;  // 5
    virtual HRESULT RegisterStyleHandlers(const Styles::PropertyKey& key, bool unregisterOnly, bool stacked) = 0;  // 6
    // 7: the owned style and the lists are freed.
    virtual HRESULT LogModifyStyle(const Styles::Style& style, std::unique_ptr<Styles::Style>& owned,
                                   std::unique_ptr<PropertyPaths>& lists) = 0;
    virtual HRESULT LogNonDestructiveEffect(const QvoString& name, std::unique_ptr<PropertyPaths>& lists,
                                            const Styles::Style& value, bool flag) = 0;  // 8
    virtual void Release() = 0;                                                          // 10
    virtual int CanApplyEffect(int code) = 0;                                            // 11
    virtual HRESULT BindTargets(IDrawDocComponent* document, bool noNode, const WNodeHandle* node) = 0;  // 12
    virtual HRESULT IsOpaque() = 0;                                                      // 13
    virtual HRESULT ScrollView(int dx, int dy) = 0;                                      // 14
    virtual HRESULT SetScrollingAndPanning(bool active) = 0;                             // 15
    virtual HRESULT ZoomInAt(POINT screen) = 0;                                          // 16
    virtual HRESULT ZoomOut() = 0;                                                       // 17
    // 18: the colour under the bound view's device point (a bitmap's pixel);
    // unchanged when no bitmap lies there.
    virtual HRESULT GetColorAtPoint(POINT device, CLR_COLORSPEC* color) = 0;
    virtual HRESULT CheckOriginalImage() = 0;                                            // 21
    virtual HRESULT CheckOriginalAlpha() = 0;                                            // 23
    virtual HRESULT GetPercent(double part, double whole, double* percent) = 0;          // 27
    virtual HRESULT GetInstanceHandle(HINSTANCE* instance) = 0;                          // 28
    virtual HRESULT GetResourceHandle(void** resources) = 0;                             // 29
    virtual HRESULT GetActiveView(class CDrawlibView** view) = 0;                        // 30
    virtual HRESULT GetBackgroundColors(CLR_COLORSPEC* first, CLR_COLORSPEC* second) = 0;  // 32
    virtual HRESULT IsMultitaskingAllowed() = 0;                                         // 39
    virtual HRESULT GetDialogAutoPreviewMode(int* mode) = 0;                             // 40
    virtual HRESULT IsMainThread() = 0;                                                  // 41
    virtual HRESULT GetPageBackgroundColor(CLR_COLORSPEC* color) = 0;                    // 43 (42 forwards)
    virtual HRESULT GetSecondaryNodeColor(CLR_COLORSPEC* color) = 0;                     // 45
    virtual HRESULT GetHorizontalResolution(double* dpi) = 0;                            // 46
    virtual HRESULT GetVerticalResolution(double* dpi) = 0;                              // 47
    virtual HRESULT GetImageType(int* type) = 0;                                         // 48
    virtual HRESULT HasAlpha() = 0;                                                      // 54
    // 55, 75, 77: a given effects object's, else the working object's.
    virtual HRESULT GetOriginalAlpha(const RIPSampleImage** alpha) = 0;                  // 55
    virtual HRESULT SaveSelection() = 0;                                                 // 58
    virtual HRESULT RestoreSelection() = 0;                                              // 59
    // 63: a cross over the point on the bound view's window, after the
    // rectangle has been drawn again.
    virtual HRESULT DrawPointMarker(POINT point, const RECT& redraw) = 0;           // 63
    // 64, 65: between the image's pixels and the bound view's device pixels.
    virtual HRESULT ImagePointToView(POINT* view, POINT image) = 0;                      // 64
    virtual HRESULT ViewPointToImage(POINT* image, POINT view) = 0;                      // 65
    // 66 to 70: images the caller owns come back as new copies; the others
    // stay the services'.
    virtual HRESULT GetSourceImages(const RIPSampleImage** image, const RIPSampleImage** alpha) = 0;  // 66
    virtual RIPSampleImage* DuplicateSourceImage(RIPSampleImage** alpha) = 0;                         // 67
    virtual HRESULT GetOriginalImageAndAlpha(const RIPSampleImage** image, const RIPSampleImage** alpha) = 0;  // 68
    virtual RIPSampleImage* DuplicateOriginalImage(RIPSampleImage** alpha) = 0;                       // 69
    virtual HRESULT CopyOriginalImageAndAlpha(RIPSampleImage** image, RIPSampleImage** alpha) = 0;    // 70
    virtual HRESULT GetImageRect(RIPRect* rect) = 0;                                     // 75 (78 forwards)
    virtual HRESULT GetAlphaRect(RIPRect* rect) = 0;                                     // 77 (76 forwards)
    virtual HRESULT CommitEffect(const QvoString& name, const QvoString& identifier, const RIPSampleImage* image,
                                 const RIPSampleImage* alpha, const RIPSampleImage* result, const RIPRect* rect,
                                 unsigned rotation, double angle) = 0;  // 79
    virtual HRESULT ApplyEffectResult(const QvoString& name, const QvoString& identifier, const RIPSampleImage* image,
                                      const RIPSampleImage* alpha, const RIPSampleImage* result, const RIPRect* rect,
                                      unsigned rotation, double angle) = 0;  // 80
    virtual HRESULT SetSuspended(bool suspended) = 0;                        // 83
    virtual HRESULT IsSuspended(bool* suspended) = 0;                        // 84
    // 85: the image file `name` in `folder`, as an image of the raster type
    // (owned by the caller); E_OUTOFMEMORY when nothing was imported.
    virtual HRESULT ImportImageFile(const QvoString& folder, const QvoString& name, int imageType, RIPSampleImage** image,
                                    int defaultFilter) = 0;
    // 86: an image file the user picks, replacing the one `image` holds; the
    // pick's folder and name come back. 0 when an image was imported, else 1.
    virtual HRESULT BrowseImportImageFile(const QvoString& text, QvoString& folder, QvoString& name, HWND parent,
                                          RIPSampleImage** image) = 0;
    virtual HRESULT InvalidateImageRect(int mode) = 0;                       // 87
    virtual HRESULT InvalidateView() = 0;                                    // 89
    virtual HRESULT EndTransactionKeepingResult(bool keep) = 0;              // 97
    // 100: the unit of the document's preferences, and 1.
    virtual HRESULT GetDocumentUnits(int* unit, int* flag) = 0;
    virtual HRESULT SetWorkingImageType(unsigned type) = 0;                  // 101
    virtual HRESULT ConvertColorToImageType(CLR_COLORSPEC* out, const CLR_COLORSPEC& color) = 0;  // 103
    virtual bool IsStackedEffectApplicable() = 0;                            // 104
    virtual bool HasEffects() = 0;                                           // 105
    virtual std::shared_ptr<QvoUtils::thread_pool> GetThreadPool() = 0;     // 108
    virtual HRESULT TrackFeature(const QvoString& name) = 0;                 // 109
    // The slots without an operation of their own: 0 (nothing done), E_FAIL
    // for 71 to 74.
    virtual HRESULT Reserved(int slot) = 0;
};
