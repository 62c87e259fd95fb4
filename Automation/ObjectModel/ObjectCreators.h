// The object creators handed to the automation class factory.
#pragma once

#include "COM/ComObject.h"

namespace AutomationCreators {

// Creates a T that refuses aggregation: with an outer object it answers
// CLASS_E_NOAGGREGATION; otherwise it creates the object and queries it.
template <typename T>
HRESULT CreateNonAggregated(IUnknown* outer, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    CComObject<T>* created = nullptr;
    HRESULT hr = CComObject<T>::CreateInstance(&created);
    if (FAILED(hr)) return hr;
    created->AddRef();
    hr = created->QueryInterface(iid, object);
    created->Release();  // gone again when the interface was not there
    return hr;
}

}  // namespace AutomationCreators
