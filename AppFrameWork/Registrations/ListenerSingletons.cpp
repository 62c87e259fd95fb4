// The process-wide event listeners exist from load time: their static
// initialisers create them here, in this order.
#include "AppFrameWork/Rulers/UpdateRulersOnNotify.h"
#include "StateMachine/States/ShutdownListener.h"
#include "snapping/GridSnap.h"
#include "snapping/ObjectSnap.h"
#include "snapping/PixelSnap.h"

namespace {

struct ListenerSingletons {
    ListenerSingletons() {
        ShutdownListener::Instance();
        UpdateRulersOnNotify::Create();
        CObjectSnap::NotifyShutdown::Instance();
        CGridSnap::CGridSnapFeedBack::NotifyShutdown::Instance();
        PixelSnap::NotifyShutdown::Instance();
    }
};
const ListenerSingletons s_listenerSingletons;

}  // namespace
