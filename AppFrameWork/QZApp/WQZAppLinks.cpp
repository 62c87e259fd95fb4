#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"

std::unique_ptr<IntAncPropMgr> WQZApp::CreateIntAncPropMgr(CDrawlibDoc* document) {
    return std::make_unique<DrawIntAncPropMgr>(document);
}
