#include "datasources/Constraints/ConstraintManager.h"

void CConstraintManager::Add(IConstraintKey* key) {
    if (!key) return;
    key->AddRef();
    m_entries.push_back(key);
}

void CConstraintManager::ReleaseAll() {
    std::vector<IConstraintKey*> entries;
    entries.swap(m_entries);
    for (IConstraintKey* key : entries) key->Release();
}
