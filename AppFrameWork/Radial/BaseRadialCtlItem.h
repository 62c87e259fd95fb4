// The default item of the radial controller: a data source that takes part
// in the dial derives from it, overrides the answers that differ and joins
// the dial's manager when it is ready (leaving it when it goes).
#pragma once

#include "Framework/RadialController.h"

class BaseRadialCtlItem : public Framework::IRadialCtlItem {
public:
    ~BaseRadialCtlItem() override;

    int GetFirstIntAttribute() override { return 0; }
    int GetItemKind() override { return 5; }
    Framework::RadialIcon GetIcon() override { return {L"Segoe MDL2 Assets", QvoString()}; }
    QvoString GetStringAttribute() override { return QvoString(); }
    QvoString GetCaption() override { return L" "; }
    bool GetFirstBoolAttribute() override { return false; }
    int GetSecondIntAttribute() override { return -1; }
    bool IsEnabled() override { return true; }
    double GetRealAttribute() override { return 10.0; }
    bool GetSecondBoolAttribute() override { return false; }
    bool GetThirdBoolAttribute() override { return true; }
    bool GetFourthBoolAttribute() override { return false; }
    bool GetFifthBoolAttribute() override { return false; }
    void OnRadialRotate(double) override {}

    // "OnRadialCtlMgrReady": joins the manager when there is one.
    void JoinRadialController();
};
