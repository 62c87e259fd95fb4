// Binding names (compared exactly) to data binds.
#pragma once

#include <cstddef>
#include <map>

#include "Framework/Controls/DataBind.h"
#include "Strings/QvoString.h"

class WBindCollection {
public:
    explicit WBindCollection(bool owning = true) : m_owning(owning) {}
    ~WBindCollection();
    WBindCollection(const WBindCollection&) = delete;
    WBindCollection& operator=(const WBindCollection&) = delete;

    // Stores the bind under the name. An owning collection destroys an
    // earlier, different bind of that name; storing the same bind keeps it.
    void Set(const QvoString& name, Framework::IDataBind* bind);
    Framework::IDataBind* Get(const QvoString& name) const;
    std::size_t Size() const noexcept { return m_binds.size(); }

private:
    bool m_owning;
    std::map<QvoString, Framework::IDataBind*> m_binds;
};
