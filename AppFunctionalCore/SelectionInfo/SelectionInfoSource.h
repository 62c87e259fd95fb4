// "SelectionInfoDatasource": the selection analysis' facts for the user
// interface, for the document of its data context. Read-only properties;
// most facts are kept here and announced only when they change, the others
// are asked of the analysis at each read and announced on every refresh.
// Reactions run only while the served document is the active one.
#pragma once

#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

class CDrawlibDoc;
class IDrawSelectionInfo;

class SelectionInfoDatasource : public DataSource<SelectionInfoDatasource>, public AppEventListener {
public:
    SelectionInfoDatasource();
    ~SelectionInfoDatasource() override;

    void InitEventMap() override;

    // The reactions to the application events.
    void OnSelectionChange() { FullRefresh(); }
    void OnActiveViewChange() { FullRefresh(); }
    void OnBaseStateChange();
    void OnObjectTransformed();
    void OnCurveEditedChange();
    // A full refresh from the given analysis (null: none): kept facts are
    // announced when they change, the others and the scale pair always.
    void RefreshFrom(IDrawSelectionInfo* info);

    double GetScaleX() { return m_scaleX; }
    double GetScaleY() { return m_scaleY; }

    // One property: how it is kept and how it is read from the analysis.
    struct Fact;

private:
    struct Getter;
    void RegisterProperties();
    CDrawlibDoc* ServedDocument() const;
    // The analysis of the served document; null without one.
    IDrawSelectionInfo* Analysis() const;
    // False when another document is active (the reaction does nothing).
    bool ServedIsActive() const;
    void FullRefresh();
    // Recomputes a kept fact and announces it when it changed.
    void RefreshKept(size_t index, IDrawSelectionInfo* info);
    void AnnounceScale(IDrawSelectionInfo* info);
    int Read(size_t index) const;
    size_t IndexOf(const wchar_t* name) const;

    std::vector<int> m_kept;
    double m_scaleX = 1.0, m_scaleY = 1.0;
    std::vector<std::unique_ptr<Getter>> m_getters;
};
