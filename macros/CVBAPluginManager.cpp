#include "macros/CVBAPluginManager.h"

#include "Utilities/CallJournal.h"

CVBAPluginManager& CVBAPluginManager::GetInstance() {
    static CVBAPluginManager manager;
    return manager;
}

size_t CVBAPluginManager::ScanPlugins() {
    QvoUtils::JournalStep("CVBAPluginManager::ScanPlugins");
    // TODO: the add-on packages of the add-ons folder (the plug-in manager).
    return m_attached;
}

void CVBAPluginManager::ActivateAll() { QvoUtils::JournalStep("CVBAPluginManager::ActivateAll"); }
void CVBAPluginManager::DeactivateAll() { QvoUtils::JournalStep("CVBAPluginManager::DeactivateAll"); }

void CVBAPluginManager::DetachAll() {
    QvoUtils::JournalStep("CVBAPluginManager::DetachAll");
    m_attached = 0;
}
