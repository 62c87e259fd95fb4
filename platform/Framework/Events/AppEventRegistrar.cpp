#include "Framework/Events/AppEventRegistrar.h"

#include "Utilities/CallJournal.h"

WAppEventRegistrar& WAppEventRegistrar::GetInstance() {
    static WAppEventRegistrar registrar;
    return registrar;
}

void WAppEventRegistrar::RegisterAppEvents() {
    QvoUtils::JournalStep("RegisterAppEvents");
    if (QvoUtils::FailurePoint("WAppEventRegistrar")) throw std::runtime_error("the application events could not be registered");
    m_registered = true;
}

void WAppEventRegistrar::UnregisterAppEvents() {
    QvoUtils::JournalStep("UnregisterAppEvents");
    if (QvoUtils::FailurePoint("WAppEventRegistrar")) throw std::runtime_error("the application events could not be unregistered");
    m_registered = false;
}
