/*
 * Keeps one process-wide service that remembers a single AppServices pointer and never deletes it;
 * the frame and add-on steps only write a journal entry.
 */
#include "Macro/VbaIntegration.h"

#include "Utilities/CallJournal.h"

PxaVba::IVbaIntegration& PxaVba::IVbaIntegration::GetInstance() {
    static IVbaIntegration integration;
    return integration;
}

void PxaVba::IVbaIntegration::RegisterAppServices(AppServices* services) { m_services = services; }

void PxaVba::IVbaIntegration::UnregisterAppServices(AppServices* services) {
    // Clears only the pointer now registered: if B replaced A, a late unregister of A leaves B in
    // place.
    if (m_services == services) m_services = nullptr;
}

void PxaVba::IVbaIntegration::OnFrameHideFirst() { QvoUtils::JournalStep("IVbaIntegration::OnFrameHideFirst"); }
void PxaVba::IVbaIntegration::OnFrameHideSecond() { QvoUtils::JournalStep("IVbaIntegration::OnFrameHideSecond"); }
void PxaVba::IVbaIntegration::BeforeAddOnsStart() { QvoUtils::JournalStep("IVbaIntegration::BeforeAddOnsStart"); }
void PxaVba::IVbaIntegration::AfterAddOnsStart() { QvoUtils::JournalStep("IVbaIntegration::AfterAddOnsStart"); }
