/*
 * Keeps the URL table as a vector that is searched linearly and only ever appended to, so an index
 * once given out stays good: "a" gets 0, "b" then 1, "a" again 0.
 */
#include "DocEngine/IntAncPropMgr.h"

#include <algorithm>

int IntAncPropMgr::FindURLStringIndex(const QvoString& url) const {
    if (url.IsEmpty()) return -1;
    const auto found = std::find(m_urls.begin(), m_urls.end(), url);
    return found == m_urls.end() ? -1 : static_cast<int>(found - m_urls.begin());
}

int IntAncPropMgr::INETGetURLStringIndex(const QvoString& url) {
    if (url.IsEmpty()) return -1;
    if (const int index = FindURLStringIndex(url); index >= 0) return index;
    m_urls.push_back(url);
    return static_cast<int>(m_urls.size()) - 1;
}

QvoString IntAncPropMgr::GetURLString(int index) const {
    return index >= 0 && index < GetURLCount() ? m_urls[size_t(index)] : QvoString();
}
