/*
 * Keeps one process-wide table from a transaction kind and interface identifier to the handler
 * that applies the data. Registration, removal and lookup share one mutex. Lookup copies the
 * handler out, so passing data runs it after the mutex is released and a handler may itself use
 * these functions.
 */
#include "DocEngine/TransactionParameters.h"

#include "DocEngine/EnginePerformers.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct Key {
    int type;
    GUID iid;
    // Orders by kind first, so that all interfaces of one kind lie together;
    // TRAOffersAnyParameterInterface depends on this.
    bool operator<(const Key& other) const {
        if (type != other.type) return type < other.type;
        return std::memcmp(&iid, &other.iid, sizeof(GUID)) < 0;
    }
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// The engine's own performers are there from the start.
std::map<Key, TransactionParameterHandler>& Handlers() {
    // Filled on first use, while the caller already holds Lock(). The engine's performers
    // therefore go in through the callback: registering them with TRARegisterParameterInterface
    // here would lock the same mutex twice.
    static std::map<Key, TransactionParameterHandler> handlers = [] {
        std::map<Key, TransactionParameterHandler> engine;
        AddEnginePerformers([&](int kind, const GUID& iid, TransactionParameterHandler performer) {
            engine[Key{kind, iid}] = std::move(performer);
        });
        return engine;
    }();
    return handlers;
}

TransactionParameterHandler Find(int type, const GUID& iid) {
    std::lock_guard<std::mutex> guard(Lock());
    auto it = Handlers().find(Key{type, iid});
    return it == Handlers().end() ? TransactionParameterHandler() : it->second;
}

}  // namespace

void TRARegisterParameterInterface(int transactionType, const GUID& iid, TransactionParameterHandler handler) {
    std::lock_guard<std::mutex> guard(Lock());
    // An empty handler removes the entry, which is how unregistering works.
    if (handler) Handlers()[Key{transactionType, iid}] = std::move(handler);
    else Handlers().erase(Key{transactionType, iid});
}

void TRAUnregisterParameterInterface(int transactionType, const GUID& iid) {
    TRARegisterParameterInterface(transactionType, iid, {});
}

bool TRAHasParameterInterface(const TRANSACTION* transaction, const GUID& iid) {
    return transaction && Find(transaction->type, iid);
}

bool TRAOffersParameterInterface(int transactionType, const GUID& iid) {
    return static_cast<bool>(Find(transactionType, iid));
}

bool TRAOffersAnyParameterInterface(int transactionType) {
    std::lock_guard<std::mutex> guard(Lock());
    // Lands on the kind's first key, or on a later kind's when it has none: with kinds 5 and 9
    // registered, asking for 7 finds a key of 9 and answers false.
    auto it = Handlers().lower_bound(Key{transactionType, GUID{}});
    return it != Handlers().end() && it->first.type == transactionType;
}

TransactionParameterHandler TRAFindParameterInterface(int transactionType, const GUID& iid) {
    return Find(transactionType, iid);
}

bool TRAPerform(TRANSACTION* transaction) { return TRAPassParameter(transaction, GUID_NULL, QvoUtils::Any()); }

bool TRAPassParameter(TRANSACTION* transaction, const GUID& iid, QvoUtils::Any&& data) {
    if (!transaction) return false;
    // The copy keeps the handler alive even if it is replaced or unregistered during its own call.
    const TransactionParameterHandler handler = Find(transaction->type, iid);
    return handler && handler(*transaction, std::move(data));
}
