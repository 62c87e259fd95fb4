/*
 * Keeps one undo history list as an XML tree and answers lookups by each row's "rowIndex"
 * attribute rather than by position. m_active is a handle to a row of that tree, so the deleting
 * methods clear it when its row goes. Greying depends on the active row and the reachable bound
 * and is recomputed only when UpdateGreyed runs.
 */
#include "datasources/UndoHistory/UndoHistoryList.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kRow = L"itemData";
constexpr const wchar_t* kIndex = L"rowIndex";

}  // namespace

void UndoHistoryList::Reset() {
    m_doc = WXmlDoc();
    m_doc.CreateRootElement(L"itemList");
    m_active = WXmlNode();
    firstReachable = lastReachable = -1;
}

int UndoHistoryList::IndexOf(const WXmlNode& row) {
    if (row.IsNull() || !row.HasAttribute(kIndex)) return -1;
    const QvoString text = row.GetAttribute(kIndex);
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.c_str(), &end, 10);
    // Rejects empty text, trailing characters such as "12a", negatives and anything above a
    // million, so the cast to int cannot overflow.
    if (text.empty() || !end || *end != L'\0' || value < 0 || value > 1'000'000) return -1;
    return static_cast<int>(value);
}

int UndoHistoryList::GetRowCount() const { return static_cast<int>(GetContainer().GetChildren(kRow).size()); }

WXmlNode UndoHistoryList::FindRow(int index) const {
    if (index < 0) return {};
    return GetContainer().SelectSingleNode(QvoString::Format(L"itemData[@rowIndex='%d']", index));
}

WXmlNode UndoHistoryList::SetRow(int index, const QvoString& caption, const QvoString& iconGuid) {
    WXmlNode row = FindRow(index);
    if (row.IsNull()) {
        row = GetContainer().AppendChild(kRow);
        row.SetText(caption);
    }
    row.SetAttribute(kIndex, QvoString::Format(L"%d", index));
    row.SetAttribute(L"icon", L"guid://" + iconGuid);
    return row;
}

// The other rows keep their numbers, so a gap remains.
bool UndoHistoryList::DeleteRow(int index) {
    WXmlNode row = FindRow(index);
    if (row.IsNull()) return false;
    if (row == m_active) m_active = WXmlNode();
    return GetContainer().RemoveChild(row);
}

void UndoHistoryList::DeleteOldestRows(int count) {
    std::vector<WXmlNode> rows = GetContainer().GetChildren(kRow);
    // Works on a list taken before any removal, so positions do not shift. With five rows and a
    // count of 2, rows 1 and 2 go, and the former 3 and 4 become 1 and 2.
    for (int i = 0; i < count && static_cast<size_t>(i) + 1 < rows.size(); ++i) {
        if (rows[i + 1] == m_active) m_active = WXmlNode();
        GetContainer().RemoveChild(rows[i + 1]);
    }
    int index = 0;
    for (WXmlNode& row : GetContainer().GetChildren(kRow)) row.SetAttribute(kIndex, QvoString::Format(L"%d", index++));
}

bool UndoHistoryList::SetActiveRow(const WXmlNode& row) {
    if (row == m_active) return false;
    m_active = row;
    return true;
}

bool UndoHistoryList::SelectRow(int index, bool refresh) {
    WXmlNode row = FindRow(index);
    if (row.IsNull() || !SetActiveRow(row)) return false;
    if (refresh) UpdateGreyed();
    return true;
}

void UndoHistoryList::UpdateGreyed() {
    const int active = GetActiveIndex();
    const int rows = GetRowCount();
    // Needs rows numbered from 0 without gaps. With row 3 active and firstReachable 2, rows 0, 1
    // and those above 3 are greyed; without an active row all are.
    for (int i = 0; i < rows; ++i) {
        WXmlNode row = FindRow(i);
        const bool greyed = (firstReachable != -1 && i < firstReachable) || i > active;
        row.SetAttribute(L"greyed", greyed ? L"true" : L"false");
    }
}
