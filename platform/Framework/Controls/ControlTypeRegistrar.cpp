/*
 * Keeps one process-wide list of factory-factories, in registration order, and searches it by type
 * name. The list holds addresses and owns nothing, so an object must be removed before it goes
 * away.
 */
#include "Framework/Controls/ControlTypeRegistrar.h"

#include <algorithm>

bool IControlFactory::CreateControl(const WXmlNode&, IDataContext*) { return false; }

WControlTypeRegistrar& WControlTypeRegistrar::GetInstance() {
    // Never destroyed: static factories remove themselves during exit.
    static WControlTypeRegistrar* instance = new WControlTypeRegistrar();
    return *instance;
}

bool WControlTypeRegistrar::AddControlFactory(IControlFactoryFactory* factory) {
    if (!factory || !factory->Name()) return false;
    // Names are compared as strings, not by pointer, so two objects with equal names clash. This
    // keeps each listed name unique, and FindControlFactory has at most one match.
    for (IControlFactoryFactory* f : m_factories)
        if (f == factory || QvoString(f->Name()) == factory->Name()) return false;
    m_factories.push_back(factory);
    return true;
}

void WControlTypeRegistrar::RemoveControlFactory(IControlFactoryFactory* factory) {
    // Removing an object that was never added, or was refused, changes nothing.
    m_factories.erase(std::remove(m_factories.begin(), m_factories.end(), factory), m_factories.end());
}

IControlFactoryFactory* WControlTypeRegistrar::FindControlFactory(const QvoString& typeName) const {
    for (IControlFactoryFactory* f : m_factories)
        if (typeName == f->Name()) return f;
    return nullptr;
}

std::vector<QvoString> WControlTypeRegistrar::GetControlTypeNames() const {
    std::vector<QvoString> names;
    for (IControlFactoryFactory* f : m_factories) names.emplace_back(f->Name());
    return names;
}
