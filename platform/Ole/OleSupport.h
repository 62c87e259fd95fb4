// OLE support as the application uses it: the class-factory registry (what
// is registered is visible, so tests can check templates), the template
// servers connecting document templates to class identifiers, the OLE
// client clean-up and the DDE server.
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

void PXAOleInitialize();
void PXAOLESetOleGuids(const GUID& exchangeClsid);
// The native document's and the exchange format's OLE class identifiers.
const GUID& GetDocOleClsid();
const GUID& GetYwlOleClsid();

// Cleans up the OLE client objects of a document (null: nothing).
void OLEClientCleanupObjectsList(void* document);
// How many clean-ups ran (tests).
int OLEClientCleanupCount();

// Runs a DDE command through the handler; the handler's answer, 0 without one.
int DDEServerExecuteCommand(const QvoString& command, const std::function<int(const QvoString&)>& handler);

class CDocTemplate2 {
public:
    explicit CDocTemplate2(const wchar_t* kind) : m_kind(kind ? kind : L"") {}
    const QvoString& Kind() const noexcept { return m_kind; }

private:
    QvoString m_kind;
};

// Connects a document template to a class identifier and owns the template.
class COleTemplateServer2 {
public:
    COleTemplateServer2() = default;
    ~COleTemplateServer2();
    COleTemplateServer2(const COleTemplateServer2&) = delete;
    COleTemplateServer2& operator=(const COleTemplateServer2&) = delete;

    void ConnectTemplate(const GUID& clsid, CDocTemplate2* docTemplate, bool multipleInstances);
    // Takes the factory out of the registry.
    void Revoke();
    bool IsConnected() const noexcept { return m_template != nullptr; }
    bool IsRegistered() const noexcept { return m_registered; }
    const GUID& GetClassID() const noexcept { return m_clsid; }

private:
    friend class COleObjectFactory;
    GUID m_clsid{};
    CDocTemplate2* m_template = nullptr;
    bool m_multiple = false;
    bool m_registered = false;
};

// The process's class factories: RegisterAll registers every connected
// template server that is not revoked-for-good.
class COleObjectFactory {
public:
    static bool RegisterAll();
    static void RevokeAll();
    // Class identifiers registered now.
    static std::vector<GUID> RegisteredClassIDs();
    static void Add(COleTemplateServer2* server);
    static void Remove(COleTemplateServer2* server);
};
