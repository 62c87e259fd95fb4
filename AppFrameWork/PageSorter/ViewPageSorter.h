// A view's page sorter: made when the view enters the page-sorter mode and
// destroyed when it leaves it. It shows in a child window over the view's
// client area, which paints the thumbnails.
#pragma once

#include "Strings/QvoString.h"

class IDrawViewComponent;
class WPageImageMgr;
class WQZView;

namespace ViewPageSorter {

inline constexpr int kDefaultThumbnailSize = 250;

// The thumbnail size of a page-sorter zoom level: 150, 250 or 350 (250 for
// an unknown level).
int ThumbnailSizeForLevel(const QvoString& levelId);

// The manager of a view in the sorter; null otherwise.
WPageImageMgr* GetManager(const IDrawViewComponent* view);
// Makes the view's sorter; false when the view has no document, or it is
// in the sorter already.
bool Enter(WQZView* view, int thumbnailSize = kDefaultThumbnailSize);
// Destroys the view's sorter, when it has one.
void Leave(WQZView* view);
// Destroys the sorter of a view that is going (its window may be gone).
void Forget(const IDrawViewComponent* view);

}  // namespace ViewPageSorter
