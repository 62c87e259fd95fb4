// Keeps the application's deep freeze on for the life of the scope, so
// every path out of document creation and opening switches it off again.
#pragma once

#include "AppFrameWork/QZApp/WQZApp.h"

class DeepFreezeScope {
public:
    explicit DeepFreezeScope(WQZApp& app) : m_app(app) { m_app.SetDeepFreeze(true); }
    ~DeepFreezeScope() { m_app.SetDeepFreeze(false); }
    DeepFreezeScope(const DeepFreezeScope&) = delete;
    DeepFreezeScope& operator=(const DeepFreezeScope&) = delete;

private:
    WQZApp& m_app;
};
