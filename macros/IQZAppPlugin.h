// What an add-on plug-in package ("*.wyj", a shared library) offers: an
// extern "C" export "AttachPlugin" that stores a new plug-in object and
// answers kAttachPluginAccepted.
#pragma once

#include <cstdint>

#include "COM/Unknown.h"

namespace QZCore {

class IQZAppPlugin : public IUnknown {
public:
    // Reserved for the plug-in's own use; the application never calls them.
    virtual HRESULT Reserved0() = 0;
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
    virtual HRESULT Reserved3() = 0;
    // Receives the application's automation object.
    virtual HRESULT Connect(IUnknown* application) = 0;
    virtual HRESULT Activate() = 0;
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT Disconnect() = 0;

protected:
    ~IQZAppPlugin() = default;
};

}  // namespace QZCore

inline constexpr unsigned long kAttachPluginAccepted = 0x100;

extern "C" {
typedef unsigned long (*AttachPluginProc)(QZCore::IQZAppPlugin** plugin);
}
