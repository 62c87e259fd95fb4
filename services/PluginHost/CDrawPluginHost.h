// The host of Photoshop-compatible plug-ins: one process-wide object, made
// when the library is loaded with its lists empty. It finds its plug-ins when
// first asked for them (with a later issue).
#pragma once

#include <vector>

#include "Platform/QvoString.h"

// A plug-in file found by the host and what it offers.
struct CPluginModule {
    QvoString path;
    QvoString name;
    QvoString category;
};

class CPluginHost {
public:
    virtual ~CPluginHost() = default;
    const std::vector<CPluginModule>& GetModules() const noexcept { return m_modules; }
    const std::vector<CPluginModule>& GetFilters() const noexcept { return m_filters; }

protected:
    std::vector<CPluginModule> m_modules;
    std::vector<CPluginModule> m_filters;
};

class CDrawPluginHost : public CPluginHost {
public:
    CDrawPluginHost() = default;
    // The process-wide host.
    static CDrawPluginHost& GetInstance();
};
