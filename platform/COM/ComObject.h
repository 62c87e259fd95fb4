// Reference-counted COM objects in the ATL manner:
//
//   class coQZColor : public CComObjectRoot, public IDispatch {
//   public:
//       HRESULT _InternalQueryInterface(const IID& iid, void** object);
//   };
//   CComObject<coQZColor>* color = nullptr;
//   HRESULT hr = CComObject<coQZColor>::CreateInstance(&color);  // count 0
//
// The class answers _InternalQueryInterface with the address of the part for
// an interface it has (without adding a reference) or E_NOINTERFACE.
#pragma once

#include <atomic>
#include <new>

#include "Win32/HResult.h"
#include "COM/Unknown.h"

class CComObjectRoot {
public:
    // Second construction step after the count exists; a failure destroys the object.
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

protected:
    std::atomic<ULONG> m_refCount{0};
};

// Counts of live COM objects, so tests can see that none leaked.
namespace ComObjectCount {
long Live() noexcept;
void Add(long delta) noexcept;
}  // namespace ComObjectCount

template <typename Base>
class CComObject final : public Base {
public:
    template <typename... Args>
    explicit CComObject(Args&&... args) : Base(std::forward<Args>(args)...) {
        ComObjectCount::Add(1);
    }
    ~CComObject() {
        this->FinalRelease();
        ComObjectCount::Add(-1);
    }

    // A new object with a count of zero (the caller's first QueryInterface
    // or AddRef takes the first reference).
    static HRESULT CreateInstance(CComObject** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        auto* object = new (std::nothrow) CComObject();
        if (!object) return E_OUTOFMEMORY;
        object->m_refCount = 1;  // keep alive through FinalConstruct
        HRESULT hr = object->FinalConstruct();
        object->m_refCount = 0;
        if (FAILED(hr)) {
            delete object;
            return hr;
        }
        *out = object;
        return S_OK;
    }

    ULONG AddRef() override { return ++this->m_refCount; }
    ULONG Release() override {
        ULONG count = --this->m_refCount;
        if (count == 0) delete this;
        return count;
    }
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        HRESULT hr = this->_InternalQueryInterface(iid, object);
        if (SUCCEEDED(hr) && *object) AddRef();
        return hr;
    }
};
