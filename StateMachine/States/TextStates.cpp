#include "StateMachine/States/TextStates.h"

void CStateTextEditBulkText::InitEventMap() {
    EventRegister0<CStateTextEditBulkText>::Create(*this, L"ViewQualityChange", this,
                                                   &CStateTextEditBulkText::OnViewQualityChange);
}

void CStateTextEditBulkText::OnViewQualityChange() {
    // The bulk text is redrawn by on-canvas text editing; nothing to refresh without it.
}
