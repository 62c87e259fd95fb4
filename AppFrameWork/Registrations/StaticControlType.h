// A control type registered with the framework's control-type registrar for
// the life of the library.
#pragma once

#include "Framework/Controls/ControlTypeRegistrar.h"

template <typename FactoryFactory>
class StaticControlType {
public:
    StaticControlType() { WControlTypeRegistrar::GetInstance().AddControlFactory(&m_factory); }
    // An exception escaping the removal ends the process (noexcept).
    ~StaticControlType() { WControlTypeRegistrar::GetInstance().RemoveControlFactory(&m_factory); }
    StaticControlType(const StaticControlType&) = delete;
    StaticControlType& operator=(const StaticControlType&) = delete;

    FactoryFactory& Factory() noexcept { return m_factory; }

private:
    FactoryFactory m_factory;
};
