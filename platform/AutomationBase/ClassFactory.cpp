/*
 * Keeps class registrations in one process-wide registry and turns them into class factories.
 * Registrations are gathered first; RegisterClassObjects then makes a factory for each usable one
 * and files it by class identifier, where GetClassObject finds it until RevokeClassObjects empties
 * the map. CreateInstance works from the registrations alone, so it needs no publishing. One mutex
 * guards this state, and the functions of a registration are called with it released.
 */
#include "AutomationBase/ClassFactory.h"

namespace QvoAutomation {

ClassFactory& ClassFactory::GetInst() {
    // Never destroyed: the registrations are not withdrawn at exit.
    static ClassFactory* instance = new ClassFactory();
    return *instance;
}

void ClassFactory::AddClassInfo(const wchar_t* className, ClassIdGetter classId, ClassFactoryCreator factoryCreator,
                                ObjectCreator objectCreator, LockCallback lock) {
    if (!className || !*className) return;
    std::lock_guard guard(m_lock);
    m_infos.push_back(ClassInfo{className, classId, factoryCreator, objectCreator, lock});
}

std::vector<ClassFactory::ClassInfo> ClassFactory::GetClassInfos() const {
    std::lock_guard guard(m_lock);
    return m_infos;
}

HRESULT ClassFactory::RegisterClassObjects() {
    std::vector<ClassInfo> infos = GetClassInfos();
    HRESULT result = S_OK;
    for (const ClassInfo& info : infos) {
        // A registration lacking one of these three functions is passed over without counting as a
        // failure; the lock callback is not looked at.
        if (!info.classId || !info.factoryCreator || !info.objectCreator) continue;
        CLSID clsid;
        HRESULT hr = info.classId(info.name.c_str(), &clsid);
        if (FAILED(hr)) {
            if (SUCCEEDED(result)) result = hr;
            continue;
        }
        {
            std::lock_guard guard(m_lock);
            // A second registration of the same identifier stops here, and so does a repeated
            // call, which therefore adds just what is not yet published.
            if (m_published.count(clsid)) continue;
        }
        void* factory = nullptr;
        hr = info.factoryCreator(info.objectCreator, IID_IClassFactory, &factory);
        if (FAILED(hr) || !factory) {
            if (SUCCEEDED(result)) result = FAILED(hr) ? hr : E_FAIL;
            continue;
        }
        std::lock_guard guard(m_lock);
        // The map takes over the reference the creator handed out; RevokeClassObjects gives it
        // back.
        m_published.emplace(clsid, static_cast<IClassFactory*>(factory));
    }
    std::lock_guard guard(m_lock);
    m_registered = true;
    return result;
}

void ClassFactory::RevokeClassObjects() {
    std::map<CLSID, IClassFactory*> published;
    {
        std::lock_guard guard(m_lock);
        published.swap(m_published);
        m_registered = false;
    }
    for (auto& [clsid, factory] : published) factory->Release();
}

bool ClassFactory::AreClassObjectsRegistered() const {
    std::lock_guard guard(m_lock);
    return m_registered;
}

HRESULT ClassFactory::GetClassObject(const CLSID& clsid, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    IClassFactory* factory = nullptr;
    {
        std::lock_guard guard(m_lock);
        auto it = m_published.find(clsid);
        if (it == m_published.end()) return REGDB_E_CLASSNOTREG;
        factory = it->second;
        // Taken under the lock: otherwise a revoke on another thread could release the factory
        // before QueryInterface runs.
        factory->AddRef();
    }
    HRESULT hr = factory->QueryInterface(iid, object);
    factory->Release();
    return hr;
}

HRESULT ClassFactory::CreateInstance(const QvoString& className, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    ObjectCreator creator = nullptr;
    {
        std::lock_guard guard(m_lock);
        for (const ClassInfo& info : m_infos)
            if (info.name == className && info.objectCreator) {
                creator = info.objectCreator;
                break;
            }
    }
    if (!creator) return REGDB_E_CLASSNOTREG;
    return creator(nullptr, iid, object);
}

}  // namespace QvoAutomation
