// The data source of the facing-pages controls of the active document:
// whether it shows facing pages, the side they start on, and whether the
// page layout offers either; each change is one page-setup step.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

class WPageLayoutDataSource : public DataSource<WPageLayoutDataSource>, public AppEventListener {
public:
    static constexpr const wchar_t* kStartOnRight = L"3656bd60-9eca-4f72-9dfa-64fd767f4e88";  // flag 0
    static constexpr const wchar_t* kStartOnLeft = L"a60f8b1e-2b8c-40d7-82f1-7ebc3d3e4798";   // flag 1

    WPageLayoutDataSource();
    void InitEventMap() override;

private:
    void BuildTable();
    void Refresh();
    void MarkStale();
    int GetFacingPages();
    void SetFacingPages(const int& value);
    int GetFacingPagesEnable();
    QvoString GetFacingPagesStartOn();
    void SetFacingPagesStartOn(const QvoString& value);
    int GetFacingPagesStartOnEnable();

    QvoString m_startOn = kStartOnRight;
    bool m_stale = true;
    bool m_facing = false;
    bool m_facingEnabled = false;
    bool m_startOnEnabled = false;
};
