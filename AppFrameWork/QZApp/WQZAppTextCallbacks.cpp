// The application's answers to text layout and drawing: what of a view
// shows, the background under text, drawing ports and the URLs of links.
#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZApp/RecentValueLists.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/TextCallbacks.h"
#include "Win32/RectOps.h"

namespace {

// Gives null when the document has no active view or when that view is not a WQZView, so callers
// test the result.
WQZView* ActiveViewOf(CDrawlibDoc& document) { return dynamic_cast<WQZView*>(document.GetActiveView()); }

// One state for every port made without a state of its own, taking its
// values from the first request's source.
const KBN_GRAPHICSTATE& SharedDefaultState(const KBN_GRAPHICSTATE* source) {
    // The initializer runs on the first call only, so a later call with a different source gets
    // the first state back. Static storage keeps the returned reference valid after the call.
    static const KBN_GRAPHICSTATE state = [source] {
        KBN_GRAPHICSTATE made;
        FillInDefaultKBNStruct(made, source);
        return made;
    }();
    return state;
}

}  // namespace

// The return value says whether the question was answered, and the answer itself goes into
// params->visible. It starts as true, so while printing, or without a window or image host to
// measure against, text counts as visible.
bool WQZApp::TextIsRectVisible(TextRectVisibleParams* params) {
    if (!params) return false;
    params->visible = true;
    CDrawlibDoc* document = params->document;
    if (!document || document->IsPrinting()) return true;
    WQZView* view = ActiveViewOf(*document);
    if (!view || !view->GetViewWindow() || !view->GetViewImageHost()) return true;
    params->visible = Rects::Overlap(view->GetViewImageHost()->GetVisibleRect(), params->rect);
    return true;
}

// On screen this draws only when the caller asks for the image and the image is not dirty.
// Printing skips the view and fills the rectangle with white.
bool WQZApp::TextEraseBackground(TextEraseBackgroundParams* params) {
    try {
        if (!params || !params->document) return false;
        if (params->document->IsPrinting()) {
            if (!params->device) return false;
            return UDIFillRect(*params->device, params->rect, KBN_FILL{MakeRgbColorSpec(255, 255, 255)});
        }
        WQZView* view = ActiveViewOf(*params->document);
        ViewImage::WViewImageMgr* images = view ? view->GetViewImageManager() : nullptr;
        if (!images) return false;
        const bool valid = !images->IsImageDirty();
        if (params->fromImage && valid) {
            WOffScreenViewImage* image = images->GetOffScreenImage();
            if (!params->device || !image) return false;
            image->BlitRectToDC(params->device->target, params->rect);
            return true;
        }
        // Nothing was drawn here: a dirty image gives false, and a clean one that the caller did
        // not ask to copy gives true.
        return valid;
    } catch (...) {
        // An exception is reported as false and does not reach the caller.
        return false;
    }
}

bool WQZApp::TextCreatePort(TextCreatePortParams* params) {
    if (!params) return false;
    const bool own = params->state != nullptr;
    // A caller's own state wins, and defaultSource is looked at only without one.
    const KBN_GRAPHICSTATE* state = own ? params->state : &SharedDefaultState(params->defaultSource);
    const ColorContext context = params->colourManaged ? *params->colourManaged : ColorContext();
    params->port = UDICreatePort(own ? UDI_PORT_OWN_STATE : UDI_PORT_SHARED_STATE, state, context);
    UDISetDrawMode(*params->port, UDI_DRAWMODE_COVER);
    return true;
}

bool WQZApp::TextGetUrlIndex(TextUrlIndexParams* params) {
    IntAncPropMgr* anchors = params && params->linkSource ? params->linkSource->GetIntAncPropMgr() : nullptr;
    if (!anchors) return false;
    const QvoString url = params->url;
    if (url.IsEmpty()) return false;
    params->urlIndex = anchors->INETGetURLStringIndex(url);
    // The index is already set by now, so a missing recent list does not change the result.
    if (CFRWFileList* recent = GetFileList(RecentValueLists::kRecentUrls)) {
        recent->AddFile(url);
        recent->WriteList();
    }
    return true;
}
