/*
 * Keeps a process-wide list of template servers and the identifiers the application registers
 * under. ConnectTemplate puts a server on the list, RegisterAll flags the connected ones, and
 * RegisteredClassIDs reports those flagged at that moment. The list holds plain pointers it does
 * not own, so each server removes itself when destroyed. Nothing here takes a lock.
 */
#include "Ole/OleSupport.h"

#include <algorithm>

#include "Utilities/CallJournal.h"

namespace {
// Our own class identifiers of the native document and the exchange format.
const GUID kDocClsid = GuidFromString(L"{D6C2B6A1-3E4F-4F1B-9C0A-5B7E2A1D8C01}").value_or(GUID{});
// value_or leaves an all-zero identifier if the text cannot be parsed.
const GUID kExchangeClsid = GuidFromString(L"{D6C2B6A1-3E4F-4F1B-9C0A-5B7E2A1D8C02}").value_or(GUID{});
GUID g_oleExchangeClsid{};
int g_cleanups = 0;

// Built on first use, so a server connected during static initialisation already finds a usable
// list.
std::vector<COleTemplateServer2*>& Servers() {
    static std::vector<COleTemplateServer2*> servers;
    return servers;
}
}  // namespace

void PXAOleInitialize() { QvoUtils::JournalStep("PXAOleInitialize"); }
void PXAOLESetOleGuids(const GUID& exchangeClsid) {
    QvoUtils::JournalStep("PXAOLESetOleGuids");
    g_oleExchangeClsid = exchangeClsid;
}
const GUID& GetDocOleClsid() { return kDocClsid; }
const GUID& GetYwlOleClsid() { return kExchangeClsid; }

void OLEClientCleanupObjectsList(void*) { ++g_cleanups; }
int OLEClientCleanupCount() { return g_cleanups; }

int DDEServerExecuteCommand(const QvoString& command, const std::function<int(const QvoString&)>& handler) {
    return handler ? handler(command) : 0;
}

COleTemplateServer2::~COleTemplateServer2() {
    // Leaves the list first, so no later walk over it meets a destroyed server.
    COleObjectFactory::Remove(this);
    delete m_template;
}

void COleTemplateServer2::ConnectTemplate(const GUID& clsid, CDocTemplate2* docTemplate, bool multipleInstances) {
    // The server owns its template: a different one replaces and deletes the old, while passing
    // the same pointer again keeps it alive and only updates the other values.
    if (m_template != docTemplate) delete m_template;
    m_clsid = clsid;
    m_template = docTemplate;
    m_multiple = multipleInstances;
    COleObjectFactory::Add(this);
}

void COleTemplateServer2::Revoke() { m_registered = false; }

bool COleObjectFactory::RegisterAll() {
    QvoUtils::JournalStep("COleObjectFactory::RegisterAll");
    // Servers without a template are passed over and keep the flag they had.
    for (COleTemplateServer2* server : Servers())
        if (server->m_template) server->m_registered = true;
    return true;
}

void COleObjectFactory::RevokeAll() {
    // Clears flags only; the servers stay listed, so a later RegisterAll can flag them again.
    for (COleTemplateServer2* server : Servers()) server->m_registered = false;
}

std::vector<GUID> COleObjectFactory::RegisteredClassIDs() {
    std::vector<GUID> ids;
    for (COleTemplateServer2* server : Servers())
        if (server->m_registered) ids.push_back(server->m_clsid);
    return ids;
}

void COleObjectFactory::Add(COleTemplateServer2* server) {
    auto& servers = Servers();
    // A server connected twice is listed once, so its identifier is not reported twice.
    if (std::find(servers.begin(), servers.end(), server) == servers.end()) servers.push_back(server);
}

void COleObjectFactory::Remove(COleTemplateServer2* server) {
    auto& servers = Servers();
    servers.erase(std::remove(servers.begin(), servers.end(), server), servers.end());
}
