/*
 * Forwards the state machine's status requests to the free status functions, turning the view into
 * its document on the way. A missing view or a document of another type becomes null, which those
 * functions answer by doing nothing.
 */
#include "AppFunctionalCore/StatusBar/StatusServices.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "ToolBase/IDrawViewComponent.h"

namespace {
WQZDoc* DocumentOf(IDrawViewComponent* view) { return view ? dynamic_cast<WQZDoc*>(view->GetDrawlibDocument()) : nullptr; }
}  // namespace

// The leading :: is needed, because the unqualified name would find this member instead of the
// free function.
void StatusServices::SetStatusBarCategoryText(const QvoString& text, int category) {
    ::SetStatusBarCategoryText(text, category);
}

void StatusServices::SetCustomCategoryText(const QvoString& text, int category) { ::SetStatusBarCategoryText(text, category); }

void StatusServices::SetSelectionStatusText(IDrawViewComponent* view) { ::SetSelectionStatusText(DocumentOf(view)); }

void StatusServices::ShowCursorPosition(IDrawViewComponent* view, double x, double y) {
    ShowCursorPositionStatus(DocumentOf(view), x, y);
}

void StatusServices::ShowMoveStatus(IDrawViewComponent* view, double dx, double dy) {
    ::ShowMoveStatus(DocumentOf(view), dx, dy);
}

void StatusServices::ShowBoxStatus(IDrawViewComponent* view, double width, double height) {
    ::ShowBoxStatus(DocumentOf(view), width, height);
}
