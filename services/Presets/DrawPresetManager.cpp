#include "services/Presets/DrawPresetManager.h"

#include <new>

#include "Utilities/CallJournal.h"

CDrawPresetManager* CDrawPresetManager::Initialise() {
    QvoUtils::JournalStep("CDrawPresetManager::Initialise");
    if (QvoUtils::FailurePoint("CDrawPresetManager::Initialise")) return nullptr;
    return new (std::nothrow) CDrawPresetManager();
}

void CDrawPresetManager::Shutdown() {
    QvoUtils::JournalStep("CDrawPresetManager::Shutdown");
    m_shutDown = true;
}
