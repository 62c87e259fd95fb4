#include "Framework/RadialController.h"

#include <algorithm>

namespace Framework {

namespace {
RadialCtlManager* g_manager = nullptr;
}

void RadialCtlManager::AddItem(IRadialCtlItem* item, int) {
    if (!item || std::find(m_items.begin(), m_items.end(), item) != m_items.end()) return;
    m_items.push_back(item);
    if (!m_active) m_active = item;
}

void RadialCtlManager::RemoveItem(IRadialCtlItem* item) {
    std::erase(m_items, item);
    if (m_active == item) m_active = m_items.empty() ? nullptr : m_items.front();
}

IRadialCtlItem* RadialCtlManager::GetActiveItem() const { return m_active; }

void RadialCtlManager::SetActiveItem(IRadialCtlItem* item) {
    if (std::find(m_items.begin(), m_items.end(), item) != m_items.end()) m_active = item;
}

void RadialCtlManager::Rotate(double delta) {
    if (m_active && m_active->IsEnabled()) m_active->OnRadialRotate(delta);
}

RadialCtlManager* GetRadialCtlManager() { return g_manager; }
void SetRadialCtlManager(RadialCtlManager* manager) { g_manager = manager; }

}  // namespace Framework
