/*
 * Allocates the viewItemCtrl factory without throwing; running out of memory yields null.
 */
#include "AppFrameWork/ViewItemCtrl/ViewItemControl.h"

#include <new>

IControlFactory* viewItemCtrl_factoryfactory::Create(ControlFactoryArgument argument) {
    return new (std::nothrow) viewItemCtrl_factory(argument);
}
