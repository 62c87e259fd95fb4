// The generic class factory: holds an object creator and makes objects
// through it. Not counted in the module's lock count.
#pragma once

#include "COM/ComObject.h"

using ComObjectCreator = HRESULT (*)(IUnknown* outer, const IID& iid, void** object);

class CComClassFactory : public CComObjectRoot, public IClassFactory {
public:
    void SetCreator(ComObjectCreator creator) noexcept { m_creator = creator; }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!m_creator) return E_FAIL;
        return m_creator(outer, iid, object);
    }
    HRESULT LockServer(bool) override { return S_OK; }

    HRESULT _InternalQueryInterface(const IID& iid, void** object) {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        return E_NOINTERFACE;
    }

private:
    ComObjectCreator m_creator = nullptr;
};

// Makes a factory of class F (a CComClassFactory) holding the creator and
// answers it for the interface.
template <typename F = CComClassFactory>
HRESULT CreateClassFactory(ComObjectCreator creator, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    CComObject<F>* factory = nullptr;
    HRESULT hr = CComObject<F>::CreateInstance(&factory);
    if (FAILED(hr)) return hr;
    factory->SetCreator(creator);
    factory->AddRef();
    hr = factory->QueryInterface(iid, object);
    factory->Release();
    return hr;
}
