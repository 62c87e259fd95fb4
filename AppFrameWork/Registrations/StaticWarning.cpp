#include "AppFrameWork/Registrations/StaticWarning.h"

#include "Framework/Warnings/WarningManager.h"

StaticWarning::StaticWarning(const wchar_t* name, const wchar_t* guidText) : m_name(name) {
    // The outcome is not ours to act on: a refused name only means no warning.
    Framework::WarningManager::Register(m_name.c_str(), QvoString(guidText), false);
}

StaticWarning::~StaticWarning() { Framework::WarningManager::Unregister(m_name.c_str()); }
