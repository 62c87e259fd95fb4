/*
 * Implements three separate helpers of the snap kinds: building a caption with its key hint,
 * passing a draw request on to the current tool, and keeping a list of distinct points. The point
 * list owns its array and keeps the count at or below the capacity.
 */
#include "snapping/SnapRecords.h"

#include <algorithm>

#include "Framework/IAppFramework.h"
#include "Framework/ModifierKeyMgr.h"
#include "ResourceLib/Resources.h"

namespace {
// "%s" with the key's text: the hint that follows a caption.
constexpr const wchar_t* kModifierHintGuid = L"e3a7bde0-87d1-4c79-babc-b943d78b4ba1";
}  // namespace

void CSnapPrefsInfo::FormatCaption(const QvoString& captionGuid, const QvoString& commandGuid) {
    // Without the framework's key manager the caption stays as it was.
    const ICmnUI_ModifierKeyMgr* keys = IAppFramework::GetInstance()->GetModifierKeyMgr();
    if (!keys) return;
    const QvoString keyText = keys->GetModifierKeyText(commandGuid);
    const QvoString hint = keyText.empty() ? QvoString()
                                           : QvoString::Format(Framework::Resources::GetString(kModifierHintGuid).c_str(),
                                                               keyText.c_str());
    // The resource text serves as the format and gets exactly one string. An empty hint is still
    // passed, so the placeholder disappears.
    m_caption = QvoString::Format(Framework::Resources::GetString(captionGuid).c_str(), hint.c_str());
}

bool CTransientSnapping::Display(Transient::ISurface* surface, int /*displayType*/) {
    // The tool is not owned, so it must be taken out with SetTool before it is destroyed. Without
    // a tool nothing is drawn and the answer is still true.
    if (m_tool) m_tool->DrawFeedback(surface);
    return true;
}

CDirectionalPtInfo::CDirectionalPtInfo() : m_capacity(2), m_points(new POINT[2]{}) {}

// With the other list's capacity allocated up front, the assignment finds enough room and does not
// allocate again.
CDirectionalPtInfo::CDirectionalPtInfo(const CDirectionalPtInfo& other)
    : m_capacity(other.m_capacity), m_points(new POINT[other.m_capacity]{}) {
    *this = other;
}

CDirectionalPtInfo& CDirectionalPtInfo::operator=(const CDirectionalPtInfo& other) {
    if (this == &other) return *this;
    // The room is compared with the count and never shrinks: a capacity of 2 receiving three
    // points from a capacity of 4 becomes 4, while 8 stays 8.
    if (m_capacity < other.m_count) {
        m_points.reset(new POINT[other.m_capacity]{});
        m_capacity = other.m_capacity;
    }
    m_count = other.m_count;
    // Clears the slots past the new count, which could otherwise keep old points.
    std::fill(m_points.get(), m_points.get() + m_capacity, POINT{});
    std::copy(other.m_points.get(), other.m_points.get() + other.m_count, m_points.get());
    return *this;
}

bool CDirectionalPtInfo::Holds(POINT point) const {
    return std::any_of(m_points.get(), m_points.get() + m_count,
                       [&](POINT p) { return p.x == point.x && p.y == point.y; });
}

void CDirectionalPtInfo::Grow(uint32_t capacity) {
    // The new array is filled before the old one is released, so a failed allocation leaves the
    // list intact. The capacity must not be below the count.
    std::unique_ptr<POINT[]> points(new POINT[capacity]{});
    std::copy(m_points.get(), m_points.get() + m_count, points.get());
    m_points = std::move(points);
    m_capacity = capacity;
}

void CDirectionalPtInfo::Add(POINT point) {
    if (Holds(point)) return;
    // The fifth distinct point grows the room from 4 to 8. Zero needs its own case, as doubling it
    // would stay zero.
    if (m_count == m_capacity) Grow(m_capacity ? m_capacity * 2 : 2);
    m_points[m_count++] = point;
}

void CDirectionalPtInfo::Merge(const CDirectionalPtInfo& other) {
    // A copy, so that merging a list into itself reads what it held.
    const CDirectionalPtInfo source = other;
    for (uint32_t i = 0; i < source.m_count; ++i) Add(source.m_points[i]);
}
