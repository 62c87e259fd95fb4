// The object-data field list: one row per field of the object the
// selection controls, in the columns its host chooses, ordered by sort
// order or by the element tree. Cells are edited in place; every edit goes
// to the document as an undo step, so the list keeps nothing past a refresh.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFunctionalCore/ObjectData/HierarchicalList.h"
#include "AppFunctionalCore/ObjectData/ODMColumns.h"
#include "Controls/CtrlList.h"
#include "DocEngine/UserData.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

class WCtrlContainerODMList : public WCtrlContainerList {
public:
    // Notices to the host (WM_NOTIFY codes).
    static constexpr UINT kNameWidthChanged = 2025, kValueWidthChanged = 2026, kConstraintWidthChanged = 2027;
    static constexpr UINT kOpenFieldEditor = 2028, kCellChanged = 1030;

    WCtrlContainerODMList(CWnd* owner, std::vector<ODMColumnSpec> columns);

    // Makes the columns of the specs; answers how many (0 for none).
    int CreateColumns();
    void RefreshList(int unused = 0);
    // Fills the rows from the document; with `force` even for the object
    // the rows were last filled for.
    virtual void CollectFields(bool force);
    std::uint16_t GetRowFieldKey(int row) const;
    void SelectRowByName(const QvoString& name);
    void ClearFieldRecords() { m_rows.clear(); }

    // What the host sets before it refreshes.
    int m_showTypes01 = 1, m_showTypes23 = 1, m_onlyFieldsWithValue = 0, m_showStaticId = 1;
    QvoString m_targetFilter;
    int m_orderDirty = 0, m_treeDirty = 1, m_hierarchical = 0;

    // What the columns use.
    const std::vector<USERDATA>& GetRows() const noexcept { return m_rows; }
    const USERDATA* RowField(int row) const;
    const std::vector<ODMColumnSpec>& GetSpecs() const noexcept { return m_specs; }
    CDrawlibDoc* Document() const;
    WNodeHandle CurrentObject() const;
    // The element tree, built from the rows when it holds nothing yet, so an
    // element change sees sub-elements also in the flat order.
    CHierarchicalList& TreeForEdits();
    CHierarchicalList& Tree() noexcept { return m_tree; }
    void Refresh() { RefreshList(); }
    // Whether the object's value of the field may be changed here.
    bool CanEditValue(std::uint16_t key) const;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    bool IsFieldShown(const USERDATA& field, const WNodeHandle& object) const;
    void SortBySortOrder();

    CWnd* m_owner;
    std::vector<ODMColumnSpec> m_specs;
    std::vector<USERDATA> m_rows;
    CHierarchicalList m_tree;
    // The object every list last filled its rows for.
    static WNodeHandle s_lastObject;
};
