// The common base of the object model's classes: a COM object answering
// IUnknown and IDispatch. Each class's own interfaces come with its subsystem.
#pragma once

#include "COM/ComObject.h"

template <typename T>
class coQZDispatchObject : public CComObjectRoot, public IDispatch {
public:
    HRESULT _InternalQueryInterface(const IID& iid, void** object) {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
            return S_OK;
        }
        return E_NOINTERFACE;
    }
};
