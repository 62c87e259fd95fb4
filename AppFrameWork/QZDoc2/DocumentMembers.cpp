#include "AppFrameWork/QZDoc2/DocumentMembers.h"

#include "DocEngine/CDrawlibDoc.h"

std::int32_t DocumentDrawingInfo::GetAnswered(int index) const {
    if (index < 0 || index >= kAnsweredValues) return 0;
    // The sixth stored value is not answered by any query.
    return m_values[static_cast<size_t>(index < 5 ? index : index + 1)];
}

void DocumentDrawingInfo::SetValue(int slot, std::int32_t value) {
    if (slot >= 0 && slot < static_cast<int>(m_values.size())) m_values[static_cast<size_t>(slot)] = value;
}
