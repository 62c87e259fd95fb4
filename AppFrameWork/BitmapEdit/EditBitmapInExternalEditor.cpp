/*
 * Converts a raster to the active document's colours and starts the external editor on it. The
 * call returns once the editor is launched, without waiting for its result. The caller's raster
 * stays converted even when the start fails.
 */
#include "AppFrameWork/BitmapEdit/EditBitmapInExternalEditor.h"

#include <memory>

#include "AppFrameWork/BitmapEdit/ExternalBitmapEditor.h"
#include "CommonUtil/TaskProgress.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawRenderer.h"
#include "Raster/RIPColors.h"
#include "ResourceLib/Resources.h"

namespace {

// "The edited bitmap could not be brought back from the bitmap editor."
constexpr const wchar_t* kCannotBringBack = L"d220675b-4ffa-4af9-9777-9931b979cb8b";

// The colours an acquired image arrives in.
ColorContext AcquiredImageContext() {
    ColorContext context;
    context.rgbProfile = L"sRGB-Placeholder!";
    context.renderingIntent = 1;
    return context;
}

}  // namespace

unsigned EditBitmapInExternalEditor(RIPImage* image) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    QvoUtl::ITaskProgressMgr& progress = QvoUtl::ITaskProgressMgr::GetInst();
    // The deleter releases the task on every way out, including the early return below.
    const std::unique_ptr<QvoUtl::ITaskProgress, void (*)(QvoUtl::ITaskProgress*)> task(
        progress.Create(document, 0), [](QvoUtl::ITaskProgress* p) { QvoUtl::ITaskProgressMgr::GetInst().Release(p); });
    if (!document || !image || !document->GetDrawModel()) return kBitmapEditFailed;

    // Source and target are the same raster. This must come before Start, which writes the pixels
    // to the file during the call.
    RIPConvertImageColors(AcquiredImageContext(), GetModelColorContext(*document->GetDrawModel()), image, image);
    if (ExternalBitmapEditor::Instance().Start(*document, *image)) return kBitmapEditStarted;
    // Start also refuses while an editor is already running or when no usable program is set, so
    // those cases show this message too.
    QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(kCannotBringBack));
    return kBitmapEditFailed;
}
