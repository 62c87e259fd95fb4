/*
 * Routes property-change notices to handlers through one process-wide map keyed by source and
 * property name. A listener keeps its own list of registrations and copies them into the map while
 * connected; DispatchPropertyChange looks the pair up and runs the handlers in the order they were
 * added. The map holds bare listener pointers, so a listener's entries must leave it before the
 * listener goes, which the destructor sees to. There is no locking, so calls must not overlap
 * between threads.
 */
#include "Binding/DataListener.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// (source name, property) -> the listeners watching it, with their handlers.
struct WatchKey {
    QvoString source;
    QvoString property;
    friend bool operator<(const WatchKey& a, const WatchKey& b) {
        if (a.source != b.source) return a.source < b.source;
        return a.property < b.property;
    }
};

struct Watch {
    DataListener* owner;
    DataListener::Handler handler;
};

// Never destroyed: a listener may be destroyed during exit after this file's statics.
std::map<WatchKey, std::vector<Watch>>& Watches() {
    static auto* watches = new std::map<WatchKey, std::vector<Watch>>();
    return *watches;
}

void RemoveOwner(DataListener* owner) {
    auto& watches = Watches();
    for (auto it = watches.begin(); it != watches.end();) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [owner](const Watch& w) { return w.owner == owner; }),
                   list.end());
        // Drops a key whose list became empty; erase answers the next position, so the loop never
        // steps from a removed one.
        it = list.empty() ? watches.erase(it) : std::next(it);
    }
}

}  // namespace

DataListener::~DataListener() { DisconnectFromDatasource(); }

bool DataListener::AddDataListener(const QvoString& sourceName, const QvoString& property, Handler handler) {
    if (sourceName.empty() || property.empty() || !handler) return false;
    for (const Registration& r : m_registrations)
        if (r.sourceName == sourceName && r.property == property && r.handler == handler) return true;
    m_registrations.push_back(Registration{sourceName, property, handler});
    // When connected, just the new entry goes into the map. Otherwise ConnectToDatasource copies
    // the whole list, the entry stored above included, so pushing it here too would run the
    // handler twice per notice.
    if (m_connected) Watches()[WatchKey{sourceName, property}].push_back(Watch{this, handler});
    else ConnectToDatasource();
    return true;
}

void DataListener::ConnectToDatasource() {
    if (m_connected) return;
    m_connected = true;
    for (const Registration& r : m_registrations)
        Watches()[WatchKey{r.sourceName, r.property}].push_back(Watch{this, r.handler});
}

void DataListener::DisconnectFromDatasource() {
    if (!m_connected) return;
    m_connected = false;
    // The registrations themselves stay, so a later ConnectToDatasource restores them.
    RemoveOwner(this);
}

void DataListener::NotifyDatasourceProviderDestroyed() {
    DisconnectFromDatasource();
    m_provider = nullptr;
}

namespace Binding {

void DispatchPropertyChange(const QvoString& sourceName, const QvoString& property) {
    auto it = Watches().find(WatchKey{sourceName, property});
    if (it == Watches().end()) return;
    // A handler may add or remove listeners: run a copy.
    std::vector<Watch> watches = it->second;
    for (const Watch& w : watches) w.handler();
}

bool HasPropertyListeners(const QvoString& sourceName, const QvoString& property) {
    auto it = Watches().find(WatchKey{sourceName, property});
    return it != Watches().end() && !it->second.empty();
}

}  // namespace Binding
