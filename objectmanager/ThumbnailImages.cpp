#include "objectmanager/ThumbnailImages.h"

namespace ObjectManager {

namespace {
std::wstring NodePart(const WNodeHandle& node) { return QvoString::Format(L"%p(", reinterpret_cast<void*>(node.GetId())).wstr(); }
}  // namespace

QvoString ThumbnailKey(std::size_t row, const WNodeHandle& node, const QvoString& name) {
    return QvoString::Format(L"%zu-", row) + QvoString(NodePart(node)) + name + L")";
}

std::wstring ObjectManagerImageList::CacheKey(const QvoString& key) {
    const std::size_t dash = key.Find(L'-');
    return dash == QvoString::npos ? key.wstr() : std::wstring(key.view().substr(dash + 1));
}

ThumbnailPtr ObjectManagerImageList::GetItem(const QvoString& key) {
    if (key.IsEmpty()) return nullptr;
    const std::wstring cacheKey = CacheKey(key);
    if (auto found = m_items.find(cacheKey); found != m_items.end()) return found->second;
    const std::size_t dash = key.Find(L'-');
    ThumbnailPtr image = m_maker ? m_maker(dash == QvoString::npos ? key : QvoString(key.view().substr(0, dash))) : nullptr;
    if (image) m_items[cacheKey] = image;
    return image;
}

bool ObjectManagerImageList::ItemExists(const QvoString& key) const { return m_items.count(CacheKey(key)) != 0; }

void ObjectManagerImageList::RemoveItem(const QvoString& key) { m_items.erase(CacheKey(key)); }

void ObjectManagerImageList::RemoveNode(const WNodeHandle& node) {
    const std::wstring prefix = NodePart(node);
    for (auto it = m_items.lower_bound(prefix); it != m_items.end() && it->first.starts_with(prefix);) it = m_items.erase(it);
}

}  // namespace ObjectManager
