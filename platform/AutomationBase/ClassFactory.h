// The automation library's registry of creatable classes: each class name
// with the functions that give its class identifier, make its class factory
// and make its objects. RegisterClassObjects publishes the class factories
// so that other processes (here: callers of GetClassObject) can create them.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "COM/Unknown.h"
#include "Strings/QvoString.h"

namespace QvoAutomation {

// Answers the class identifier of the class (from the type library).
using ClassIdGetter = HRESULT (*)(const wchar_t* className, CLSID* clsid);
// Makes an object: outer object for aggregation (or null), interface, out pointer.
using ObjectCreator = HRESULT (*)(IUnknown* outer, const IID& iid, void** object);
// Makes a class factory that holds the object creator; answers it for the interface.
using ClassFactoryCreator = HRESULT (*)(ObjectCreator creator, const IID& iid, void** object);
// Module lock callback (true: lock, false: unlock); may be null.
using LockCallback = void (*)(bool lock);

class ClassFactory {
public:
    struct ClassInfo {
        QvoString name;
        ClassIdGetter classId = nullptr;
        ClassFactoryCreator factoryCreator = nullptr;
        ObjectCreator objectCreator = nullptr;
        LockCallback lock = nullptr;
    };

    static ClassFactory& GetInst();

    // Adds one registration; the same name may be added more than once (each
    // kept, in order).
    void AddClassInfo(const wchar_t* className, ClassIdGetter classId, ClassFactoryCreator factoryCreator,
                      ObjectCreator objectCreator, LockCallback lock);
    std::vector<ClassInfo> GetClassInfos() const;

    // Makes the class factory of every registered class and publishes it by
    // class identifier (the first registration of an identifier wins).
    // Answers the first failure, after trying every class.
    HRESULT RegisterClassObjects();
    // Withdraws and releases every published class factory.
    void RevokeClassObjects();
    bool AreClassObjectsRegistered() const;

    // The published class factory of a class identifier, for the interface.
    HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** object);
    // Creates an object of a registered class by name, through its creator.
    HRESULT CreateInstance(const QvoString& className, const IID& iid, void** object);

private:
    ClassFactory() = default;
    mutable std::mutex m_lock;
    std::vector<ClassInfo> m_infos;
    std::map<CLSID, IClassFactory*> m_published;
    bool m_registered = false;
};

}  // namespace QvoAutomation
