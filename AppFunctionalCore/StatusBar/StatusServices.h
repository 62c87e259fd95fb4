// The application's services to the drawing state machine for the status
// bar: the tools' cursor position, move and box readouts, and selection
// refreshes reach the status texts through them.
#pragma once

#include "ToolBase/IStateMachineApp.h"

class StatusServices : public IStateMachineApp {
public:
    void SetStatusBarCategoryText(const QvoString& text, int category) override;
    void SetCustomCategoryText(const QvoString& text, int category) override;
    void SetSelectionStatusText(IDrawViewComponent* view) override;
    void ShowCursorPosition(IDrawViewComponent* view, double x, double y) override;
    void ShowMoveStatus(IDrawViewComponent* view, double dx, double dy) override;
    void ShowBoxStatus(IDrawViewComponent* view, double width, double height) override;
};
