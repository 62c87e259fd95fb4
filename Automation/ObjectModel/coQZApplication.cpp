/*
 * Creates the Application object and queries it for the requested interface.
 */
#include "Automation/ObjectModel/coQZApplication.h"

HRESULT coQZApplication::CreateInstance(IUnknown* /*outer*/, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    CComObject<coQZApplication>* application = nullptr;
    HRESULT hr = CComObject<coQZApplication>::CreateInstance(&application);
    if (FAILED(hr)) return hr;
    // Held across the query, so that Release destroys the object if the query fails.
    application->AddRef();
    hr = application->QueryInterface(iid, object);
    application->Release();
    return hr;
}
