// One list of the undo history as the user interface shows it: rows
// ("itemData" elements, the caption as text) numbered by "rowIndex", each
// with its "icon" and, once greying ran, "greyed"; one row is active.
// Rows above the active one, and below the first reachable row when that
// bound is set, are greyed.
#pragma once

#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class UndoHistoryList {
public:
    UndoHistoryList() { Reset(); }

    // An empty container, no active row, both bounds cleared.
    void Reset();
    WXmlNode GetContainer() const { return m_doc.GetRootElement(); }
    int GetRowCount() const;
    // The row of that index, or the null node.
    WXmlNode FindRow(int index) const;
    // The row of that index, made with the caption when missing; its icon set.
    WXmlNode SetRow(int index, const QvoString& caption, const QvoString& iconGuid);
    bool DeleteRow(int index);
    // Deletes the oldest `count` rows that follow row 0, then numbers every
    // row from 0 in document order.
    void DeleteOldestRows(int count);

    WXmlNode GetActiveRow() const { return m_active; }
    // The active row's index; -1 when none.
    int GetActiveIndex() const { return IndexOf(m_active); }
    // False when the row is already the active one.
    bool SetActiveRow(const WXmlNode& row);
    // Makes the row of that index active (greying it with refresh); false
    // when there is no such row or it is active already.
    bool SelectRow(int index, bool refresh);
    void UpdateGreyed();

    // The reachable range the page sorter sets; -1 when unset.
    int firstReachable = -1;
    int lastReachable = -1;

    // A row's "rowIndex"; -1 for the null node or a row without one.
    static int IndexOf(const WXmlNode& row);

private:
    WXmlDoc m_doc;
    WXmlNode m_active;
};
