/*
 * Chooses which registered constraint corrects a dragged point and remembers it in m_active. Given
 * a view, Update calls Start only when the choice changes, then Apply on every call that finds a
 * held key; when none is held, m_active is cleared and the point stays as it came.
 */
#include "datasources/Constraints/ConstraintManager.h"

#include "DocEngine/CDrawlibApp.h"
#include "Framework/IAppFramework.h"

bool CConstraintManager::Update(const Math::Point& origin, Math::Point& point) {
    const ICmnUI_ModifierKeyMgr* keys = ModifierKeys();
    IConstraint* chosen = nullptr;
    // Registration order is priority: when the keys of two constraints are held, the one
    // registered first wins.
    if (keys)
        for (IConstraint* constraint : m_constraints)
            if (constraint->Test(*keys)) {
                chosen = constraint;
                break;
            }
    if (!chosen) {
        m_active = nullptr;
        return true;
    }
    if (chosen != m_active) {
        m_active = chosen;
        if (CDrawlibView* view = ActiveView()) chosen->Start(view, origin, point);
    }
    m_active->Apply(origin, point);
    return true;
}

void CConstraintManager::Register(IConstraint* constraint) {
    if (!constraint) return;
    constraint->AddRef();
    m_constraints.push_back(constraint);
    // With nothing acting, the next Update that picks a constraint calls Start again, even for the
    // one that acted before.
    m_active = nullptr;
}

void CConstraintManager::RemoveAll() {
    // Must come before clear, since ReleaseAll walks the list.
    ReleaseAll();
    m_constraints.clear();
    m_active = nullptr;
}

void CConstraintManager::Deactivate() {
    if (const ICmnUI_ModifierKeyMgr* keys = ModifierKeys())
        for (IConstraint* constraint : m_constraints)
            if (constraint->Test(*keys)) constraint->Switch(false);
    m_active = nullptr;
}

void CConstraintManager::ActivateAll() {
    if (!ModifierKeys()) return;
    for (IConstraint* constraint : m_constraints) constraint->Switch(true);
}

void CConstraintManager::ReleaseAll() {
    for (IConstraint* constraint : m_constraints) constraint->Release();
}

const ICmnUI_ModifierKeyMgr* CConstraintManager::ModifierKeys() const {
    return IAppFramework::GetInstance()->GetModifierKeyMgr();
}

CDrawlibView* CConstraintManager::ActiveView() const {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveView() : nullptr;
}
