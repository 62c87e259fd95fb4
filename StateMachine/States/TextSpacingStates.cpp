#include "StateMachine/States/TextSpacingStates.h"

void CStateTextManualKern::InitEventMap() {
    EventRegister0<CStateTextManualKern>::Create(*this, L"NodeSizeChange", this,
                                                 &CStateTextManualKern::OnNodeSizeChange);
}

void CStateTextManualKern::OnNodeSizeChange() {
    // The kerning handles are refreshed by on-canvas text editing; nothing to do without it.
}
