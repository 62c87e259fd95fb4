// The automation Application object, the root of the object model.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"
#include "COM/ClassFactoryImpl.h"

class coQZApplication : public coQZDispatchObject<coQZApplication> {
public:
    // Creates the object and queries it for the interface. The outer object
    // is not looked at; E_POINTER for a null out pointer.
    static HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object);
};

// The Application class's own class factory.
class CComQZAppClassFactory : public CComClassFactory {};
