/*
 * Gives the fallback answers of the keyed service: requests and notices go unanswered, while
 * attributes live in the object's own map.
 */
#include "DocEngine/EngineRequests.h"

bool IMavikCmn_BaseImpl::Request(const GUID&, const QvoUtils::Any&, QvoUtils::Any&) { return false; }

bool IMavikCmn_BaseImpl::CanRequest(const GUID&) const { return false; }

bool IMavikCmn_BaseImpl::HasAttribute(const GUID& key) const { return m_attributes.count(key) != 0; }

// An unknown key leaves `value` untouched, so a default the caller put there survives.
bool IMavikCmn_BaseImpl::GetAttribute(const GUID& key, QvoUtils::Any& value) const {
    auto found = m_attributes.find(key);
    if (found == m_attributes.end()) return false;
    value = found->second;
    return true;
}

bool IMavikCmn_BaseImpl::SetAttribute(const GUID& key, const QvoUtils::Any& value) {
    m_attributes[key] = value;
    return true;
}

// False when the key held nothing.
bool IMavikCmn_BaseImpl::RemoveAttribute(const GUID& key) { return m_attributes.erase(key) != 0; }

void IMavikCmn_BaseImpl::Notify(const GUID&, const QvoUtils::Any&) {}
