// The application's drawing constraints: one snowflake, on the key the
// application preferences select.
#include "AppFrameWork/QZApp/WQZApp.h"

#include "DocEngine/DrawAppInterface.h"
#include "datasources/Constraints/ConstraintManager.h"

namespace {

// Set: constrain with the usual key; clear: with the alternative one.
bool ConstraintKeyPreference() {
    const IDrawAppInterface* app = DRAWGetAppInterface();
    return !app || app->GetConstrainPreference();
}

}  // namespace

IConstraintManager* WQZApp::GetConstraintManager() {
    if (!m_constraintManager) {
        m_constraintManager = std::make_unique<CConstraintManager>();
        m_constraintKeySeen = ConstraintKeyPreference();
        RegisterConstraints();
        return m_constraintManager.get();
    }
    const bool preference = ConstraintKeyPreference();
    if (preference != m_constraintKeySeen) {
        m_constraintManager->RemoveAll();
        m_constraintKeySeen = preference;
        RegisterConstraints();
    }
    return m_constraintManager.get();
}

void WQZApp::RegisterConstraints() {
    static ConstraintSnowFlake usual(L"656AF17B-7ACE-4e67-B12D-8ACD2F14D788", 0.0);
    static ConstraintSnowFlake alternative(L"5778B802-89B9-4b1e-8FFE-C83E6F710586", 0.0);
    if (!m_constraintManager) return;
    m_constraintManager->Register(m_constraintKeySeen ? &usual : &alternative);
}
