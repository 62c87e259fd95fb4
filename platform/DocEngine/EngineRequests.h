// The engine's generic, GUID-keyed service of an object: requests (do
// something with a type-erased argument and result) and attributes (named
// values). The base keeps attributes in a map and answers no request; the
// program's objects answer their own keys and pass the rest here.
#pragma once

#include <map>

#include "Utilities/Any.h"
#include "Win32/Guid.h"

class IMavikCmn_BaseImpl {
public:
    virtual ~IMavikCmn_BaseImpl() = default;

    // True when the key was handled; `result` holds its answer.
    virtual bool Request(const GUID& key, const QvoUtils::Any& argument, QvoUtils::Any& result);
    virtual bool CanRequest(const GUID& key) const;
    virtual bool HasAttribute(const GUID& key) const;
    virtual bool GetAttribute(const GUID& key, QvoUtils::Any& value) const;
    virtual bool SetAttribute(const GUID& key, const QvoUtils::Any& value);
    virtual bool RemoveAttribute(const GUID& key);
    virtual void Notify(const GUID& key, const QvoUtils::Any& argument);

private:
    std::map<GUID, QvoUtils::Any> m_attributes;
};
