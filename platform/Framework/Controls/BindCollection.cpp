/*
 * Maps names to bind pointers, deleting them only when the collection owns them.
 */
#include "Framework/Controls/BindCollection.h"

WBindCollection::~WBindCollection() {
    if (!m_owning) return;
    for (auto& [name, bind] : m_binds) delete bind;
}

void WBindCollection::Set(const QvoString& name, Framework::IDataBind* bind) {
    auto it = m_binds.find(name);
    if (it != m_binds.end()) {
        // Must come before the delete, or storing the same bind again would destroy it and keep a
        // dangling pointer.
        if (it->second == bind) return;
        if (m_owning) delete it->second;
        it->second = bind;
        return;
    }
    m_binds.emplace(name, bind);
}

Framework::IDataBind* WBindCollection::Get(const QvoString& name) const {
    auto it = m_binds.find(name);
    return it == m_binds.end() ? nullptr : it->second;
}
