// The view's entry into and exit from the page sorter: the view switches its
// own mode (frame layout, off-screen image, the event), the sorter comes and
// goes with it.
#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZView/WQZView.h"

IPageImageManager* WQZView::GetPageImageManager() const { return ViewPageSorter::GetManager(this); }

bool WQZView::EnterPageSorter() {
    if (GetPageImageManager() || !GetDrawlibDocument()) return false;
    ShowPageSorter();
    const int size = GetPageSorterThumbnailSize();
    if (!ViewPageSorter::Enter(this, size > 0 ? size : ViewPageSorter::kDefaultThumbnailSize)) {
        HidePageSorter();
        return false;
    }
    return true;
}

void WQZView::LeavePageSorter() {
    if (!GetPageImageManager()) return;
    ViewPageSorter::Leave(this);
    // A view that is going (its machine leaves the sorter as it is torn down)
    // has nothing left to switch back.
    // TODO: ~WQZView should leave the page sorter before it tears down.
    if (GetViewImageManager()) HidePageSorter();
    else SetPageSorter(false);
}
