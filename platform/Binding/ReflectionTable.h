// The reflection table of a data source: named entries, each a delegate (held
// as an Any) or a bare type record, found by name and type.
//
// Entry names used by the data sources: "get_<Prop>", "put_<Prop>",
// "get_arged_<Prop>", "put_arged_<Prop>", the bare property name for its
// value type (const T marks a read-only property), and a command's own name.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Strings/QvoString.h"
#include "Utilities/Any.h"
#include "Utilities/RuntimeType.h"

// A lookup: the entry name and the type the caller can use (null: any); on success the
// entry's delegate is copied to *result.
struct DelegateRequest {
    QvoString name;
    const runtime_type_base* type = nullptr;
    QvoUtils::Any* result = nullptr;
};

template <typename Interface>
class IReflectableImpl {
public:
    struct Entry {
        QvoString name;
        QvoUtils::Any delegate;                    // empty for a type entry
        const runtime_type_base* type = nullptr;   // the exact descriptor registered
    };

    // Adds (or replaces) a delegate entry.
    void _AddDelegate(const QvoString& name, QvoUtils::Any delegate, const runtime_type_base& type) {
        Put(name, std::move(delegate), type);
    }
    // Adds (or replaces) a type entry.
    void _AddType(const QvoString& name, const runtime_type_base& type) { Put(name, QvoUtils::Any(), type); }

    // True when an entry of that name exists with a delegate of the requested
    // type (descriptors compared with IsSameType); copies it to the result.
    bool _GetDelegate(const DelegateRequest& request) const {
        const Entry* entry = Find(request.name);
        if (!entry || !entry->delegate.has_value() || !entry->type) return false;
        if (request.type && !entry->type->IsSameType(*request.type)) return false;
        if (request.result) *request.result = entry->delegate;
        return true;
    }

    const Entry* Find(const QvoString& name) const {
        auto it = m_index.find(name);
        return it == m_index.end() ? nullptr : &m_entries[it->second];
    }
    // The type descriptor of an entry, or null.
    const runtime_type_base* _GetType(const QvoString& name) const {
        const Entry* entry = Find(name);
        return entry ? entry->type : nullptr;
    }
    // Entries in registration order (a replaced entry keeps its first place).
    const std::vector<Entry>& Entries() const noexcept { return m_entries; }
    size_t size() const noexcept { return m_entries.size(); }

    // Keeps a helper object (such as a value adapter a delegate points at)
    // alive as long as the table.
    void _KeepAlive(std::shared_ptr<void> helper) { m_helpers.push_back(std::move(helper)); }

private:
    void Put(const QvoString& name, QvoUtils::Any delegate, const runtime_type_base& type) {
        auto it = m_index.find(name);
        if (it != m_index.end()) {
            m_entries[it->second].delegate = std::move(delegate);
            m_entries[it->second].type = &type;
            return;
        }
        m_index.emplace(name, m_entries.size());
        m_entries.push_back(Entry{name, std::move(delegate), &type});
    }

    std::vector<Entry> m_entries;
    std::map<QvoString, size_t> m_index;
    std::vector<std::shared_ptr<void>> m_helpers;
};
