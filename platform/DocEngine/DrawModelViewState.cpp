// The view state the model keeps beside its tree.
#include "DocEngine/DrawModel.h"

std::uint8_t CDrawModel::GetViewFlags(const WNodeHandle& node) const {
    if (!Contains(node)) return 0;
    auto found = m_viewFlags.find(node);
    return found == m_viewFlags.end() ? 0 : found->second;
}

void CDrawModel::SetViewFlags(const WNodeHandle& node, std::uint8_t flags) {
    if (!Contains(node)) return;
    if (flags)
        m_viewFlags[node] = flags;
    else
        m_viewFlags.erase(node);
}
