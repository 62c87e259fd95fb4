/*
 * Turns the coded parts of a field record into usable values and back: type numbers and their
 * texts, the column width packed into the flags, and the format text looked up as a table id.
 */
#include "DocEngine/UserData.h"

#include <algorithm>
#include <array>

#include "DocUtil/FormatTable.h"

namespace {

// The index is the type number, so the order must match TypeEnum.
constexpr std::array<const wchar_t*, 4> kTypeTexts{L"String", L"Number", L"Event", L"Action"};

}  // namespace

const wchar_t* const USERDATA::m_kszNonTransGeneral = L"General";

int USERDATA::GetFormatId() const { return FMTLoadFormatString(m_field.format.IsEmpty() ? QvoString(L"General") : m_field.format); }

QvoString USERDATA::GetXMLAttributeForType(int type) {
    return type >= 0 && type < int(kTypeTexts.size()) ? QvoString(kTypeTexts[size_t(type)]) : QvoString();
}

bool USERDATA::SetTypeAsXmlAttribute(const QvoString& text) {
    for (size_t i = 0; i < kTypeTexts.size(); ++i) {
        if (text.CompareNoCase(kTypeTexts[i]) != 0) continue;
        m_field.type = int(i);
        return true;
    }
    return false;
}

int USERDATA::GetColumnWidth() const noexcept {
    using namespace ObjectDataFieldFlags;
    return int((m_field.flags & kColumnWidthMask) >> kColumnWidthShift);
}

void USERDATA::SetColumnWidth(int width) noexcept {
    using namespace ObjectDataFieldFlags;
    // A width of 300 becomes 255, so the shifted value stays inside bits 8 to 15; 100 is stored as
    // 0x6400.
    const auto clamped = std::uint32_t(std::clamp(width, 0, 255));
    m_field.flags = (m_field.flags & ~kColumnWidthMask) | (clamped << kColumnWidthShift);
}

bool TargetsAreEqual(const QvoString& a, const QvoString& b) { return a.CompareNoCase(b) == 0; }
