/*
 * Forwards to the view's ShowNavigator, giving false for a null view.
 */
#include "AppFrameWork/ViewTools/ShowNavigatorDialog.h"

#include "AppFrameWork/QZView/WQZView.h"

bool ShowNavigatorDialog(WQZView* view, const POINT& point) { return view && view->ShowNavigator(point); }
