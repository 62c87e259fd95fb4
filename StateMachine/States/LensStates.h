// Placing a lens's view point on the canvas (the lens docker's WLensDS).
// CStateLensViewPoint shows the point as an icon (a feedback object of the
// view) and nudges it with the nudge commands; a press on the icon pushes
// CStateLensMoveViewPoint, which drags it; a press elsewhere puts the point
// back to its default and passes the press on to the state below.
#pragma once

#include <memory>

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class LensViewPointIcon;

class CStateLensMoveViewPoint : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD6);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_MoveLensViewpoint"; }
    bool OnMessage(const StateMessage& msg) override;

private:
    void MoveTo(IDrawViewComponent* view, int64_t lParam);

    DocumentPoint m_grab;  // the view point less the press point
};

class CStateLensViewPoint : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD7);
    static constexpr const wchar_t* kCursorOverPoint = L"ed7e5c5f-ebb0-3781-4e1a-745a73a8c1ca";
    static constexpr const wchar_t* kCursorOnEnter = L"c6d5611c-42bf-ec9d-4a57-3726e74db5b0";
    static constexpr const wchar_t* kCursorElsewhere = L"f623bc17-8ba3-228b-48b6-c1be26dd34b2";

    CStateLensViewPoint();
    ~CStateLensViewPoint() override;
    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_AddLensViewpoint"; }
    bool OnMessage(const StateMessage& msg) override;

    // The icon at the docker's view point; hidden with `show` false.
    static void ShowIcon(IDrawViewComponent* view, bool show);
    // Whether the icon is shown, and where (document units).
    static bool IconShown();
    static DocumentPoint IconPosition();

private:
    // Ends editing the point (back to the default with `reset`) and leaves.
    void EndEditing(IDrawViewComponent* view, bool reset);
};
