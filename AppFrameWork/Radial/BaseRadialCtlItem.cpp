/*
 * Adds the item to the radial manager on request and removes it on destruction, doing neither
 * without a manager.
 */
#include "AppFrameWork/Radial/BaseRadialCtlItem.h"

BaseRadialCtlItem::~BaseRadialCtlItem() {
    if (Framework::RadialCtlManager* manager = Framework::GetRadialCtlManager()) manager->RemoveItem(this);
}

void BaseRadialCtlItem::JoinRadialController() {
    if (Framework::RadialCtlManager* manager = Framework::GetRadialCtlManager()) manager->AddItem(this, 0);
}
