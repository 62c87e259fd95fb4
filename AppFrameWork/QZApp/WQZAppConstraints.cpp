// The application's constraint keys.
#include "AppFrameWork/QZApp/WQZApp.h"

#include "DocEngine/DrawAppInterface.h"
#include "datasources/Constraints/ConstraintManager.h"

namespace {

uint32_t CurrentConstraintMode() {
    IDrawAppInterface* app = DRAWGetAppInterface();
    IDrawAppSettings* settings = app ? app->GetSettings() : nullptr;
    return settings ? settings->GetConstraintMode() : 1;
}

uint32_t& CachedConstraintMode() {
    static uint32_t mode = CurrentConstraintMode();
    return mode;
}

}  // namespace

IConstraintManager* WQZApp::GetConstraintManager() {
    uint32_t& cached = CachedConstraintMode();
    if (!m_constraintManager) {
        m_constraintManager = std::make_unique<CConstraintManager>();
        RegisterConstraintSnowflakes();
    }
    const uint32_t mode = CurrentConstraintMode();
    if (mode == cached) return m_constraintManager.get();
    cached = mode;
    if (auto* own = dynamic_cast<CConstraintManager*>(m_constraintManager.get())) own->ReleaseAll();
    else m_constraintManager->Clear();
    RegisterConstraintSnowflakes();
    return m_constraintManager.get();
}

void WQZApp::RegisterConstraintSnowflakes() {
    static ConstraintSnowFlake first(L"656AF17B-7ACE-4e67-B12D-8ACD2F14D788", 0.0);
    static ConstraintSnowFlake second(L"5778B802-89B9-4b1e-8FFE-C83E6F710586", 0.0);
    IConstraintManager* manager = GetConstraintManager();
    IDrawAppInterface* app = DRAWGetAppInterface();
    if (!app || app->GetConstrainPreference()) manager->Add(&first);
    manager->Add(&second);
}
